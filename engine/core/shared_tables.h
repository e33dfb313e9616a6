#pragma once
// Process-wide float tables that a filter kernel fills at the start of its
// run (in table jobs on the task pool) and reads in its row jobs during that
// run. Any kernel may refill any of them; nothing of a table survives from
// one kernel run to the next in a way a kernel may rely on. They are not
// locked: the engine runs one kernel at a time.

#define MP_SHARED_TABLE_ENTRIES 65536
// Tables indexed 65536 + d for a signed 16-bit difference d = -65535..65535.
#define MP_SHARED_SIGNED_TABLE_ENTRIES 131072

// The artistic kernels' table (sine, power or curve, as the kernel fills it).
extern float (&MP_SharedFloatTable)[MP_SHARED_TABLE_ENTRIES];

// The effect kernels' tables: powers and a curve, 65,536 entries each.
extern float (&MP_PowerLUT)[MP_SHARED_TABLE_ENTRIES];
extern float (&MP_SplineLUT)[MP_SHARED_TABLE_ENTRIES];
// A function of a signed luminance difference, entry 65536 + d.
extern float (&MP_DiffLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES];
// A second one: the edge enhancers' range weight beside their signed power.
extern float (&MP_DiffWeightLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES];
// A second power table (the window light's darkening of unlit areas).
extern float (&MP_PowerLUT2)[MP_SHARED_TABLE_ENTRIES];
// An int table (the spot light's gamma curve over 16-bit values).
extern int (&MP_IntLUT)[MP_SHARED_TABLE_ENTRIES];
