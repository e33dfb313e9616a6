#pragma once
// Detail and micro alignment: a regular grid of control points is laid over
// the exposure, each point moves to where a small diamond-sampled window of
// the exposure's threshold bitmap best matches the master's reference
// bitmap, the displacements are smoothed, and the exposure is warped with
// the mesh of triangles spanned by the displaced grid. Conventions (work
// buffer, task group, reference, result codes, acceptance) are those of the
// global stages in global_align.h; no valid rectangle is reported.

// quality 0..1 sets the window half-size (10 + 54 * quality, at most 64),
// radius the search reach (4 + (w + h) / 2 * 0.01 * radius pixels), spacing
// the grid's approximate cell size in pixels, acceptance the share of
// window samples a candidate must match (0.8..0.9999999). start is written
// when non-null; end once the warp was tried.
int AlignDetail(int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w, int h,
                int interpolation, float quality, float radius, int spacing, float acceptance, float *start,
                float *end, const unsigned char *reference);

// AlignDetail with quality 0, radius 0, spacing 10 and acceptance 0.9.
int AlignMikro(int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w, int h,
               int interpolation, float *start, float *end, const unsigned char *reference);

// Control points per side for a w x h picture at the given spacing: 2..101.
int MP_DetailGridSize(int w, int h, int spacing);
