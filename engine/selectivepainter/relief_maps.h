#pragma once
// Auxiliary planes and tables of the selective effect stack: the luminance
// plane of the destination image, the gradient plane derived from it (the
// picture's own relief), the lighting and gamma tables of one texture slot
// and the UV map of a texture (its grey value and bump gradient).
//
// Planes: the luminance plane is Grey16 of the image size at the start of
// `plane`; the gradient plane follows it, one (x, y) pair of unsigned 16-bit
// values per pixel, each the signed gradient plus 32768 (32768 is flat). The
// caller's plane therefore holds width x height x 3 values.
//
// The tables and the UV map are engine-wide (the UV map lives in the engine
// scratch buffer) and rebuilt before each use; like the whole stack these
// functions are not re-entrant: each holds the engine run lock (the stack's
// own hold covers them, the lock is recursive).

struct SSePa_EffectParams;

// Luminance ((R + G + B) x 5461) >> 14 of the record's destination over
// the region [x0, x1) x [y0, y1) widened by margin on every side, cut at the
// image borders (white gives 65531).
void MP_CalcSPLuminanceMap(const SSePa_EffectParams *params, unsigned short *plane, int x0, int y0, int x1, int y1,
                           int margin);

// Sobel-like gradients of the luminance plane at `plane` over the widened
// region, with neighbours wrapping around the image borders, stored as
// (trunc(g x scale) >> 4) + 32768 behind the luminance plane.
void MP_CalcGradientFromLuminanceMap(const SSePa_EffectParams *params, unsigned short *plane, int x0, int y0, int x1,
                                     int y1, int margin, float scale);

// Exponents of a texture slot's tables: the lighting exponent
// P = image area / (mask area + 1) x (255 e + 1) x 0.2 + 1 with
// e = ((specularity - 1) / 255)^1.5, and the three gamma exponents, each
// channel corrected against the other two and kept to 0..4.
float MP_SPLightingExponent(const SSePa_EffectParams *params, int slot);
void MP_SPGammaExponents(const SSePa_EffectParams *params, int slot, float exponents[3]);

// Fills the lighting table (x^P + 0.5) and the three gamma tables (x^e) of
// texture slot 0..15, entry i for x = i / 65535.
void MP_CalcSPPhongTable(const SSePa_EffectParams *params, int slot);
const float *MP_SPLightingTable();
const float *MP_SPGammaTable(int channel);  // 0 R, 1 G, 2 B

// The UV map of the slot's texture in the engine scratch buffer: three bytes
// per texel, x bump gradient, grey value, y bump gradient (gradients as a
// signed value plus 128). The texture tiles, so the bump window (9 x 9 for
// textures wider than 499, else 7 x 7) wraps. Null when the scratch buffer
// cannot be had or the slot holds no 3-byte texture. Valid until the next
// user of the scratch buffer.
unsigned char *MP_CalcSPUVMap(const SSePa_EffectParams *params, int slot);
