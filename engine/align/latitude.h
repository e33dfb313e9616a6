#pragma once
// Exposure optimisation of one exposure: a power curve v^e (the latitude
// exponent e) applied to every channel so that the exposure's mean luminance
// approaches a target. The exponent is found by bisection on a sampled copy
// of the preview and then applied to the full-size image and to the preview.
// Each call keeps its table to itself and runs on the calling thread, so
// several exposures may be optimised at once on different threads.

// Arguments: full size w x h, preview size w2 x h2, the current and the
// target mean luminance (0..1), full-size source and destination, preview
// source and destination (RGB48; source and destination may be the same
// buffer, a null full-size pair leaves the full-size image alone).
// Returns MP_SUCCESS (also when |current - target| <= 0.001: nothing
// changes), MP_OUTOFMEMORY when the table cannot be had, MP_ZEROPOINTER for
// a null preview, MP_NORESOLUTION for a size without pixels. Images change
// only on success.
int MP_FindLatitudeExponent(int w, int h, int w2, int h2, float current, float target, unsigned short *source,
                            unsigned short *destination, unsigned short *previewSource,
                            unsigned short *previewDestination);

// The exponent MP_FindLatitudeExponent would apply to an RGB48 picture of
// w x h pixels for the target (engine luminance weights); 1 for a picture
// without pixels. Clamped to 1/16 .. 16.
float MP_CalcLatitudeExponent(int w, int h, const unsigned short *image, float target);
