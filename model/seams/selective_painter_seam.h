#pragma once
// Seam: the selective painter's effect parameter record and the painter
// window that hands it out. The selective painting engine replaces the
// record with its full form and the painter window installs itself here when
// it is constructed (and removes itself when it goes). Until then there is
// no painter and the series finds no planes to carry along.
//
// The record does not own anything it points to; every pointer may be null.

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

// What the series reads of the selective painter window.
class SelectivePainterSeam {
 public:
  virtual ~SelectivePainterSeam() = default;
  // CSelectivePainter::GetEffectParams: the painter's record, valid while
  // the painter lives.
  virtual const SSePa_EffectParams *GetEffectParams() = 0;
};

void SetSelectivePainterSeam(SelectivePainterSeam *painter);
// Null while there is no painter window.
SelectivePainterSeam *SelectivePainter();
