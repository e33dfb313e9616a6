#pragma once
// Relief lighting of the picture's luminance: the slope of the luminance
// around every pixel is estimated with a distance-weighted kernel (rows from
// the record's half widths lx), the surface is lit by a directional light
// and the cosine between slope normal and light, raised to a power, shades
// the picture.
//
// Wax relief ("Wachsbild", MP_calcPixelWaxPaint) multiplies the colour by the
// shading; the polygon look and painting looks call it directly with records
// filled in code. Foil relief ("Folie", MP_calcPixelPlastics) lays the
// shading over the picture as a specular highlight, keeping per channel the
// brighter of pixel and highlight.
//
// Rows of both: 0 radius (K = p * 50 * previewscalingfactor *
// unit_kernel_multiplier, 1..500), 1 light exponent (e = p * 2 + 0.001),
// 2 light position (L = (x - 0.5, y - 0.5, 0.1)), 3 layer method and
// opacity, 4 geometry sets.
//
// The luminance plane lives in the engine scratch buffer (width x height x 2
// bytes); each output pixel reads only its own source pixel besides the
// plane, so source and destination may be the same buffer. Columns wrap
// around the width in panorama mode; rows are always cut at the edges.
// Returns MP_SUCCESS, MP_ZEROPOINTER for a null buffer or record, or
// MP_OUTOFMEMORY (destination untouched) when the scratch buffer cannot be
// had.

struct MP_Params;

int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Largest kernel radius of the relief and edge kernels: the half-width table
// lx and the gradient weights cover offsets -500..500.
#define MP_RELIEF_MAX_RADIUS 500

// Gradient weights of offsets -500..500 (entry 500 + d): the signed weight
// sign(d) * r / (|d| + 1) (0 at d = 0) and its absolute value.
struct MP_GradientWeights {
  float weight[2 * MP_RELIEF_MAX_RADIUS + 1];
  float magnitude[2 * MP_RELIEF_MAX_RADIUS + 1];
};

// Fills every entry of `w` for radius r (held to 1..500).
void MP_fillGradientWeights(int radius, MP_GradientWeights* w);

// A kernel radius `value` (pixels, as computed from a slider) held to
// 1..500; a non-number gives 1.
int MP_reliefRadius(float value);
