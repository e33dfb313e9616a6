/*
 * Holds two kernels that mix something into the image: one a second picture, the other a fixed
 * colour scaled by the pixel's luminance. Both entries start with MP_colourBegin, add their own
 * scalars to the job block and finish with MP_colourRun. The records read those scalars when a row
 * task builds them. The picture blend also needs its mask table filled first, and it treats the
 * destination as input, so that buffer must already hold the current image.
 */
#include "engine/filters/tone/colour_mix.h"

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/gradation_curve.h"

namespace {

constexpr int kMaskRow = 1;
constexpr int kColourRow = 1;
constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;
// Three equal channels whose vector has a length of about 1.
constexpr float kNeutral = 0.57734996f;

// Job block of the blend: scalar[0] c; MP_LUTFloat2 the mask table.
struct OriginalBlend {
  const MP_Params* params;
  float c = MP_KernelJob.scalar[0];
  // Mask weight at the luminance of the current colour d on the 16-bit scale.
  float mask(float r, float g, float b) const {
    // Expects channels on the 16-bit scale. MP_lutIndex holds the result inside the table.
    return MP_LUTFloat2[MP_lutIndex(params->lumr * r + params->lumg * g + params->lumb * b)];
  }
  // Equals d + k c (o - d), so it works on either scale as long as d and o share it. With k = 1, d
  // = 0.2 and o = 0.6, c = 0.5 gives 0.4 and c = -1 gives -0.2, which the fast worker stores as 0.
  float mix(float k, float d, float o) const { return (1.0f - k) * d + k * ((1.0f - c) * d + c * o); }
  // The base colour comes from the destination, so a pixel outside the geometry keeps the current
  // image rather than the unprocessed one.
  MP_Color3 input(const uint16_t*, const uint16_t* dst) const { return MP_readPixel16(dst); }
  MP_Color3 colour(const MP_Color3& d, const uint16_t* src, const uint16_t*) const {
    const MP_Color3 o = MP_readPixel16(src);
    const float k = mask(d.r * 65535.0f, d.g * 65535.0f, d.b * 65535.0f);
    return {mix(k, d.r, o.r), mix(k, d.g, o.g), mix(k, d.b, o.b)};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    // All six samples are taken before the first write, because the mask and each mix need the old
    // values.
    const float dr = dst[0], dg = dst[1], db = dst[2];
    const float orr = src[0], og = src[1], ob = src[2];
    const float k = mask(dr, dg, db);
    dst[0] = MP_rawToSample16(mix(k, dr, orr));
    dst[1] = MP_rawToSample16(mix(k, dg, og));
    dst[2] = MP_rawToSample16(mix(k, db, ob));
  }
};

template <bool Full>
void originalBlendRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, OriginalBlend{task.params});
}

// Job block of the colour mix: scalar[0] s, scalar[1..3] the mix colour,
// scalar[4] the colour factor k.
struct ColourMix : MP_PlainInput {
  const MP_Params* params;
  const float* s = MP_KernelJob.scalar;
  MP_Color3 mixed(const MP_Color3& c) const {
    // The factor s[4] already contains the strength, so l is not multiplied by s[0] again.
    const float l = (params->lumr * c.r + params->lumg * c.g + params->lumb * c.b) * s[4];
    // With s = 0.5, a white mix colour and luminance weights that sum to 1, a grey of 0.4 becomes
    // 0.2 + 0.4 x 0.5 / 1.001, about 0.4. The brightness is nearly kept while the tint changes.
    const float keep = 1.0f - s[0];
    return {keep * c.r + l * s[1], keep * c.g + l * s[2], keep * c.b + l * s[3]};
  }
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const { return mixed(c); }
  void fast(const uint16_t* src, uint16_t* dst) const { MP_writePixel16(dst, mixed(MP_readPixel16(src))); }
};

template <bool Full>
void colourMixRows(TaskFuncParams task) {
  // The empty braces initialise the base MP_PlainInput, which comes before params in the
  // aggregate.
  MP_colourRows<Full>(task, ColourMix{{}, task.params});
}

}  // namespace

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  // The slider's middle, 0.5, gives c = 0 and leaves the image unchanged.
  MP_KernelJob.scalar[0] = params->p[0][0] * 2.0f - 1.0f;
  const MP_CurvePoints mask = MP_readCurvePoints(params, kMaskRow, false);
  MP_fillCurveTables(MP_LUTFloat2, &mask, 1, false);
  MP_colourRun(originalBlendRows<false>, originalBlendRows<true>, params, blend, height, 8);
  return MP_SUCCESS;
}

int MP_calcPixelColorMix(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  float* s = MP_KernelJob.scalar;
  s[0] = params->p[0][0];
  float cr = params->p[kColourRow][2], cg = params->p[kColourRow][3], cb = params->p[kColourRow][4];
  // A black colour (or one that is not a number) mixes in the neutral colour.
  if (!(cr * cr + cg * cg + cb * cb > 0.0f)) cr = cg = cb = kNeutral;
  s[1] = cr;
  s[2] = cg;
  s[3] = cb;
  // Dividing by the mix colour's luminance makes its brightness matter little, only its
  // proportions. The 0.001 keeps the divisor above 0 for a colour of very low luminance. It must
  // follow the neutral replacement, as it uses the final channels.
  s[4] = s[0] / (cr * params->lumr + cg * params->lumg + cb * params->lumb + 0.001f);
  MP_colourRun(colourMixRows<false>, colourMixRows<true>, params, blend, height, 8);
  return MP_SUCCESS;
}
