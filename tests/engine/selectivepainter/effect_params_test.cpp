/*
 * Pins down the effect parameter record and the lookup tables beside it. The first test reads a
 * freshly constructed record, the second compares effect names, smart variants and colour filter
 * layers with literal values, including numbers outside the tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/selectivepainter/effect_params.h"

namespace {

TEST(EffectParams, ResetStateNamesNothing) {
  const SSePa_EffectParams p;
  // Unset positions and texture indices are -1, because 0 would be a real coordinate or index.
  EXPECT_EQ(p.BrushX, -1);
  EXPECT_EQ(p.BrushY, -1);
  EXPECT_EQ(p.BrushScale, 0.0f);
  EXPECT_EQ(p.Width, 0u);
  EXPECT_EQ(p.MaskWidth, 0);
  EXPECT_EQ(p.Reference, nullptr);
  EXPECT_EQ(p.Source, nullptr);
  EXPECT_EQ(p.Destination, nullptr);
  for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i) {
    EXPECT_EQ(p.TextureIndex[i], -1) << i;
    EXPECT_EQ(p.TextureMask[i], nullptr);
    EXPECT_EQ(p.TextureQuality[i], 0);
    EXPECT_EQ(p.TextureSpecularity[i], 0.0f);
  }
  for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i) {
    EXPECT_EQ(p.CompositeImage[i], nullptr);
    EXPECT_EQ(p.CompositeActive[i], 0);
    // The reserved values are indexed by row first and composite slot second.
    for (int r = 0; r < SSePa_EffectParams::kCompositeReserved; ++r) EXPECT_EQ(p.CompositeReserved[r][i], 0.0f);
  }
}

TEST(EffectParams, EffectAndColourFilterTables) {
  struct Effect {
    int number;
    const char *name;
    bool smart;
  };
  const Effect effects[] = {
      {0, "MP_CalcSPEffects_OriginalBlend", false}, {1, "MP_CalcSPEffects_Expose_Neg", true},
      {2, "MP_CalcSPEffects_Expose", true},         {5, "MP_CalcSPEffects_ColorShift", false},
      {6, "MP_CalcSPEffects_Sharpen", true},        {7, "MP_CalcSPEffects_Blur", false},
      {12, "MP_CalcSPEffects_Redeyes", false},      {13, "MP_CalcSPEffects_Beauty", true},
      {14, "MP_CalcSPEffects_EffectBlend", false},
  };
  for (const Effect &e : effects) {
    SCOPED_TRACE(e.number);
    // Wrapping the name in std::string compares the text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(std::string(MP_SPStandardEffectName(e.number)), e.name);
    EXPECT_EQ(MP_SPStandardEffectHasSmartVariant(e.number), e.smart);
  }
  int smart = 0;
  for (int i = 0; i < SSePa_EffectParams::kStandardSlots; ++i) smart += MP_SPStandardEffectHasSmartVariant(i);
  // The table above holds four of the ten, so six more must come from numbers it does not list.
  EXPECT_EQ(smart, 10);
  EXPECT_EQ(MP_SPStandardEffectName(-1), nullptr);
  EXPECT_EQ(MP_SPStandardEffectName(15), nullptr);

  // The hues are not evenly spaced: steps of 30 and 60 degrees alternate irregularly, so a layer
  // cannot be computed from its index.
  const float hues[] = {0, 30, 60, 90, 120, 180, 210, 240, 300, 330};
  const float widths[] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.5f, 0.45f, 0.6f, 0.5f};
  for (int i = 0; i < SSePa_EffectParams::kColorFilterSlots; ++i) {
    EXPECT_EQ(MP_SPColorFilterLayerOf(i).hue, hues[i]);
    EXPECT_EQ(MP_SPColorFilterLayerOf(i).width, widths[i]);
  }
  // An index past the ten layers yields width 0.
  EXPECT_EQ(MP_SPColorFilterLayerOf(10).width, 0.0f);
}

}  // namespace
