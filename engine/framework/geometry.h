#pragma once
// Geometry sets and filter opacity.
//
// An operator can be limited to regions of the picture by up to 32 soft
// shapes (diamond through ellipse to near-rectangle), stored as geometry sets
// of eight floats in one parameter row (the kernel's geometry row): set i
// occupies slots 8i..8i+7 = direction (0 none, 1 additive, 2 subtractive),
// half width, half height (fractions of the picture), sharpness, shape,
// strength, centre x, centre y (fractions). Additive sets let the filter act
// inside them, subtractive sets take the effect away again.
//
// On the host the per-pixel opacity comes from tables that
// MP_prepareGeometryTables builds once per kernel run; the device program
// evaluates the same shapes per pixel (MP_calcGeometryMethodOpacity in
// resources/kernels/MP_calc.cl). Both agree up to the quantisation of the
// host tables (distance terms to 2^-28, the falloff to 1/16384) and the host's
// half-size mapping w * 0.999 + 0.001.
//
// The tables are process-wide: they belong to one kernel run at a time (the
// engine runs one kernel at a time). They live from the first run to engine
// shutdown and only grow; the falloff table of a set index is refilled only
// when that set's sharpness, shape or strength change.

#include "engine/core/params.h"
#include "engine/framework/layer_blend.h"

#define MP_GEOMETRY_TERM_ONE (1 << 28)      // fixed-point 1.0 of the distance terms
#define MP_GEOMETRY_TERM_OUTSIDE (1 << 29)  // marks a position outside the shape
#define MP_GEOMETRY_FALLOFF_ENTRIES 16384

// Prepares the geometry of one kernel run, before any of its bands start:
// fills geometry_addidx / geometry_addam, geometry_subidx / geometry_subam and
// geometry_needed (the number of sets with a non-zero direction), builds the
// tables, and rewrites slots 1..4, 6 and 7 of every non-empty set in place
// into their derived form (inverse half sizes in pixels, edge exponent, shape
// exponent, centre in pixels). The record therefore serves one kernel run: a
// caller that runs a second kernel on it fills its geometry row again first.
// Returns MP_SUCCESS, or MP_OUTOFMEMORY when a table cannot be allocated; the
// kernel then returns MP_OUTOFMEMORY too, and until a later preparation
// succeeds every opacity lookup answers 0 (the filter leaves pixels alone).
int MP_prepareGeometryTables(int width, int height, int geometryRow, MP_Params* params);

// Opacity 0..1 of pixel (x, y) from the tables of the last preparation
// (width, height and the row are not read again). Pixels outside the picture
// of the preparation count as covered by no set.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int geometryRow,
                                   const MP_Params* params);

// (1 - opacity) * color0 + opacity * colore per channel; also left in colore.
MP_Color3 MP_calcGeometryMethod(const MP_Color3& color0, MP_Color3& colore, float opacity);

// Makes the distance tables at least max(width, height) entries long, the
// row lists at least `height` rows and the 32 falloff tables exist (a table
// too small is freed and made anew; contents are not kept). MP_SUCCESS or
// MP_OUTOFMEMORY.
int MP_allocGeometryTables(int width, int height);

// Frees all tables and zeroes the allocation records. Engine start-up and
// shutdown call it.
void MP_freeGeometryTables();

// Diagnostics: how many falloff tables have been filled since the process
// started (a fill happens only when a set's triple changes).
int MP_GeometryFalloffFillCount();
