// Seam: the filter framework replaces this file with its own. No geometry
// tables exist yet, so there is nothing to free.
#include "engine/core/seams/geometry_tables_seam.h"

void MP_freeGeometryTables() {}
