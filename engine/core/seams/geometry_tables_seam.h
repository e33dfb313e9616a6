#pragma once
// Seam for the filter framework's geometry tables until the framework
// lands and replaces this file: engine start-up and shutdown free them.

// Frees all geometry tables and zeroes their allocation records.
void MP_freeGeometryTables();
