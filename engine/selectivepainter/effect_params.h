#pragma once
// The selective painter's effect parameter record: the one record through
// which the painter hands its masks and their settings to the effect stack
// (MP_UI_CalcSPEffects, effect_stack.h). The post-processing stage and the
// RAW geometry adjustment copy it whole; it owns nothing it points to.
//
// Images are RGB48, masks Grey16 (0 no effect, 65535 full effect). All masks
// and composite images of one record share the mask size, which need not be
// the image size: every image pixel reads its mask through the column and
// row maps of the stack.
//
// Every slot group is stored array by array (all mask pointers first, then
// all active flags, ...); element i of every array belongs to slot i.
//
// Value ranges as the painter fills them: composite zoom 0.5..1.5, scroll
// -1..1, luminance and aspect 0.1..1.9, contrast, saturation and temperature
// 0..1; texture index 0..1279 (-1 none), quality 0..4, scale 1..20,
// specularity 1..256, luminance and image structure 0..2, gamma and colour
// source 0..1, the other texture values -1..1. A step runs only for an
// active flag of exactly 1 and a strength above 0. The reserved fields are
// carried and never read by the engine.

#include <cstdint>

struct SSePa_EffectParams {
  static constexpr int kStandardSlots = 15;
  static constexpr int kColorFilterSlots = 10;
  static constexpr int kCompositeSlots = 8;
  static constexpr int kTextureSlots = 16;
  static constexpr int kCompositeReserved = 5;

  int32_t BrushX = -1;  // centre of the area to recompute in mask pixels; -1: whole image
  int32_t BrushY = -1;
  float BrushScale = 0.0f;  // half side of the area in units of 707 mask pixels
  uint32_t Width = 0;  // size of the reference, source and destination images
  uint32_t Height = 0;
  unsigned short *Reference = nullptr;  // the unprocessed image the blends return to
  unsigned short *Source = nullptr;     // the image the effects start from
  unsigned short *Destination = nullptr;  // may be the source itself
  int32_t MaskWidth = 0;  // size of every mask plane and composite image
  uint32_t MaskHeight = 0;

  // Standard effects, one slot per effect number (MP_SPStandardEffect).
  unsigned short *StandardMask[kStandardSlots] = {};
  int32_t StandardActive[kStandardSlots] = {};
  float StandardStrength[kStandardSlots] = {};
  int32_t StandardSmartMode[kStandardSlots] = {};

  // Colour filters, one slot per filter layer (MP_SPColorFilterLayer).
  unsigned short *ColorFilterMask[kColorFilterSlots] = {};
  int32_t ColorFilterActive[kColorFilterSlots] = {};
  float ColorFilterStrength[kColorFilterSlots] = {};

  // Composite masks: an RGB48 image of the mask size laid over the picture.
  unsigned short *CompositeMask[kCompositeSlots] = {};
  unsigned short *CompositeImage[kCompositeSlots] = {};
  int32_t CompositeActive[kCompositeSlots] = {};
  float CompositeStrength[kCompositeSlots] = {};
  float CompositeZoom[kCompositeSlots] = {};
  float CompositeScrollH[kCompositeSlots] = {};
  float CompositeScrollV[kCompositeSlots] = {};
  int32_t CompositeTiling[kCompositeSlots] = {};
  float CompositeLuminance[kCompositeSlots] = {};
  float CompositeContrast[kCompositeSlots] = {};
  float CompositeSaturation[kCompositeSlots] = {};
  float CompositeTemperature[kCompositeSlots] = {};
  float CompositeReserved[kCompositeReserved][kCompositeSlots] = {};
  int32_t CompositeAutoAspect[kCompositeSlots] = {};
  float CompositeAspect[kCompositeSlots] = {};
  int32_t CompositeOriginalWidth[kCompositeSlots] = {};
  int32_t CompositeOriginalHeight[kCompositeSlots] = {};
  int32_t CompositeLayerEffect[kCompositeSlots] = {};  // below 1: plain placement

  // Texture masks: a texture of the engine texture slots, lit by the relief.
  unsigned short *TextureMask[kTextureSlots] = {};
  int32_t TextureActive[kTextureSlots] = {};
  float TextureStrength[kTextureSlots] = {};
  int32_t TextureIndex[kTextureSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t TextureQuality[kTextureSlots] = {};
  int32_t TextureReserved[kTextureSlots] = {};
  float TextureScale[kTextureSlots] = {};
  float TextureScaleH[kTextureSlots] = {};
  float TextureScaleV[kTextureSlots] = {};
  float TexturePerspectiveH[kTextureSlots] = {};
  float TexturePerspectiveV[kTextureSlots] = {};
  float TextureOffsetH[kTextureSlots] = {};
  float TextureOffsetV[kTextureSlots] = {};
  float TextureLuminance[kTextureSlots] = {};
  float TextureContrast[kTextureSlots] = {};
  float TextureGammaR[kTextureSlots] = {};
  float TextureGammaG[kTextureSlots] = {};
  float TextureGammaB[kTextureSlots] = {};
  float TextureColorSource[kTextureSlots] = {};
  float TextureSpecularity[kTextureSlots] = {};
  float TextureImageStructure[kTextureSlots] = {};
  float TextureDistortH[kTextureSlots] = {};
  float TextureDistortV[kTextureSlots] = {};
  int32_t TextureLayerEffect[kTextureSlots] = {};  // 0 or below: plain placement
};

// Standard effect numbers: the slot index and the painter's mask subtype.
enum MP_SPStandardEffect {
  MP_SP_ORIGINALBLEND = 0,   // paint the reference image back in
  MP_SP_DARKEN = 1,
  MP_SP_BRIGHTEN = 2,
  MP_SP_SATURATION_UP = 3,
  MP_SP_SATURATION_DOWN = 4,
  MP_SP_COLORSHIFT = 5,      // take the reference image's colour
  MP_SP_SHARPEN = 6,
  MP_SP_BLUR = 7,
  MP_SP_DETAILS_UP = 8,
  MP_SP_DETAILS_DOWN = 9,
  MP_SP_CONTRAST_UP = 10,
  MP_SP_CONTRAST_DOWN = 11,
  MP_SP_REDEYES = 12,
  MP_SP_BEAUTY = 13,         // smooth skin
  MP_SP_EFFECTBLEND = 14,    // keep the processed image only where painted
};

// The step name of a standard effect (the timing log), or null outside 0..14.
const char *MP_SPStandardEffectName(int effect);
// True for the effects with a smart kernel variant.
bool MP_SPStandardEffectHasSmartVariant(int effect);

// Colour-filter layer 0..9: the filter's hue in degrees and its width.
struct MP_SPColorFilterLayer {
  float hue;
  float width;
};
// The layer's entry; a layer outside 0..9 gives hue 0 and width 0.
MP_SPColorFilterLayer MP_SPColorFilterLayerOf(int layer);
