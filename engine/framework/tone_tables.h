#pragma once
// Engine-wide look-up tables of 65,536 entries that replace per-pixel powers
// in hot kernels. Each is filled in bands on the task pool; the two tone
// tables are refilled only when their inputs change, and a fill that the
// engine cancel flag stopped counts as none (the next call fills again).

// Damping table (edge protection): entry i = 1 - (i / 65535)^exponent * strength.
// Nothing is computed for a strength below 0.001 (kernels do not read the
// table then); the pair is remembered either way.
void MP_calcTMDampTable(float exponent, float strength);
const float *MP_GetTMDampTable();

// Power table (contrast shaping): entry i = (i / 65535)^(x * 0.999 + 1.001).
void MP_calcTMPowerTable(float x);
const float *MP_GetTMPowerTable();

// Signed response table applied to the signed manual weight map: entry i
// belongs to v = (i - 32768) / 32768; refilled on every call.
void MP_calcSignedCurveTable(float strength);
const short *MP_GetSignedCurveTable();
