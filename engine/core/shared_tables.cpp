/*
 * Binds each shared table reference to an array obtained from MP_Table; a reference cannot be
 * reseated, so the names stay usable as plain arrays for the whole run.
 */
#include "engine/core/shared_tables.h"
#include "engine/core/table_storage.h"

float (&MP_SharedFloatTable)[MP_SHARED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_TABLE_ENTRIES]>();
float (&MP_PowerLUT)[MP_SHARED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_TABLE_ENTRIES]>();
float (&MP_SplineLUT)[MP_SHARED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_TABLE_ENTRIES]>();
// Index 65536 + d runs from 1 to 131071, so entry 0 is unused.
float (&MP_DiffLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_SIGNED_TABLE_ENTRIES]>();
float (&MP_DiffWeightLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_SIGNED_TABLE_ENTRIES]>();
float (&MP_PowerLUT2)[MP_SHARED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_TABLE_ENTRIES]>();
int (&MP_IntLUT)[MP_SHARED_TABLE_ENTRIES] = MP_Table<int[MP_SHARED_TABLE_ENTRIES]>();
