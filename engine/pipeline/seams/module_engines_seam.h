#pragma once
// Seam: what the processing run's module and focus-peaking stages need of the
// selective painting engine (subsystem 19) and the display renderer's focus
// peaking (subsystem 9), until those land and replace this file. The names,
// argument lists and the selective painter's record are theirs; the behaviour here is the least form: the
// effect engines change nothing, focus peaking is a plain gradient test.

#include <cstdint>

struct SSePa_EffectParams {
  static constexpr int kStandardSlots = 15;
  static constexpr int kColorFilterSlots = 10;
  static constexpr int kCompositeSlots = 8;
  static constexpr int kTextureSlots = 16;

  int32_t BrushX = -1;  // -1: whole image
  int32_t BrushY = -1;
  float BrushScale = 0.0f;
  uint32_t Width = 0;  // size of the reference, source and destination images
  uint32_t Height = 0;
  unsigned short *Reference = nullptr;
  unsigned short *Source = nullptr;
  unsigned short *Destination = nullptr;
  int32_t MaskWidth = 0;  // size of every mask plane and composite image
  uint32_t MaskHeight = 0;
  // Grey16 planes of the mask size.
  unsigned short *StandardMask[kStandardSlots] = {};
  int32_t StandardActive[kStandardSlots] = {};
  float StandardStrength[kStandardSlots] = {};
  int32_t StandardSmartMode[kStandardSlots] = {};
  unsigned short *ColorFilterMask[kColorFilterSlots] = {};
  int32_t ColorFilterActive[kColorFilterSlots] = {};
  float ColorFilterStrength[kColorFilterSlots] = {};
  unsigned short *CompositeMask[kCompositeSlots] = {};
  unsigned short *CompositeImage[kCompositeSlots] = {};  // RGB48 of the mask size
  int32_t CompositeActive[kCompositeSlots] = {};
  float CompositeStrength[kCompositeSlots] = {};
  unsigned short *TextureMask[kTextureSlots] = {};
  int32_t TextureActive[kTextureSlots] = {};
  float TextureStrength[kTextureSlots] = {};
};

// Computes the selective painter's effect stack on the block's source image
// into its destination; bits 1, 2, 4 and 8 select its four parts. Returns
// MP_ZEROPOINTER (-2) without images. Least form: the destination becomes a
// copy of the source.
int MP_UI_CalcSPEffects(SSePa_EffectParams *params, int parts);

// Marks the sharp areas of the RGB48 image with the colour (r, g, b; 0..255):
// a pixel whose luminance gradient (largest absolute difference to its right
// and lower neighbours, 16-bit scale) reaches the threshold takes the colour.
void MP_CalcFocusPeaking(int width, int height, unsigned short *image, int r, int g, int b, int threshold);
