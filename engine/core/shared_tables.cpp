#include "engine/core/shared_tables.h"

float MP_SharedFloatTable[MP_SHARED_TABLE_ENTRIES];
float MP_PowerLUT[MP_SHARED_TABLE_ENTRIES];
float MP_SplineLUT[MP_SHARED_TABLE_ENTRIES];
float MP_DiffLUT[MP_SHARED_SIGNED_TABLE_ENTRIES];
float MP_DiffWeightLUT[MP_SHARED_SIGNED_TABLE_ENTRIES];
