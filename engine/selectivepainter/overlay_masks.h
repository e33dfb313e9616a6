#pragma once
// Composite and texture masks of the selective effect stack: foreign pixels
// laid over the painted area of the record's destination, over the region
// of work [x0, x1) x [y0, y1) with the stack's column and row maps.
//
// A composite mask lays the slot's composite image (RGB48 of the mask size)
// over the picture: placed by zoom, scroll and aspect, optionally tiled,
// changed in contrast, saturation, temperature and luminance, and blended
// plainly or by a layer blend method. Its two blend weights add up to 16383,
// so even a neutral composite keeps a trace of 16383/16384.
//
// A texture mask lays a texture of the engine texture slots (three bytes per
// texel) over the picture: tiled, scaled, offset, put in perspective,
// distorted by the picture's brightness, supersampled (quality 0..4: 1, 5,
// 9, 13 or 21 samples), adjusted in contrast and gamma, lit by the relief of
// the picture and of the texture, and either modulating the picture's colour
// or bringing its own.
//
// The tables used here (composite luminance, temperature) and those of
// relief_maps.h are engine-wide and rebuilt for every slot; none of these
// functions is re-entrant, and each holds the engine run lock.

struct SSePa_EffectParams;

// Composite luminance table of the slot (65536 entries): luminance 1 is the
// identity, below 1 darkens, above 1 brightens.
void MP_CalcSPCompositeTable(const SSePa_EffectParams *params, int slot);
const int *MP_SPCompositeLuminanceTable();

// Temperature tables of the slot and the blend of its composite image into
// the destination. Without tiling, pixels whose source lies outside the
// composite image keep their value.
void MP_CalcSPCompositeMask(const SSePa_EffectParams *params, int slot, int x0, int y0, int x1, int y1,
                            const int *columns, const int *rows);

// Contrast (factor 1024 neutral) and saturation (0 neutral) step of a
// composite colour, then the current temperature tables.
struct MP_SPColor3i {
  int r;
  int g;
  int b;
};
MP_SPColor3i MP_SPCompositeColor(int r, int g, int b, int contrastFactor, int saturationFactor);

// The perspective profiles of a texture slot: `columns` holds width values
// from perspective H, `rows` height values from perspective V.
void MP_CalcSPPerspectiveProfiles(float *columns, float *rows, int width, int height,
                                  const SSePa_EffectParams *params, int slot);

// Samples per pixel of a texture quality (0..4; another value counts as 0).
int MP_SPTextureSamples(int quality);

// Lays the slot's texture into the destination. relief: the stack's scratch
// plane with the luminance and gradient planes (relief_maps.h); uvMap: the
// slot's UV map. Returns MP_SUCCESS, MP_ZEROPOINTER when the texture slot
// is empty or the UV map or relief is missing, MP_OUTOFMEMORY when the
// perspective profiles cannot be allocated; the destination is unchanged in
// both failure cases.
int MP_CalcSPTextureMask(const SSePa_EffectParams *params, int slot, int x0, int y0, int x1, int y1, int width,
                         int height, const int *columns, const int *rows, const unsigned short *relief,
                         const unsigned char *uvMap);
