/*
 * Holds two constant tables, the step names with smart flags of the standard effects and the hues
 * with widths of the colour filters, and answers lookups by number with a neutral result for
 * numbers outside the table.
 */
#include "engine/selectivepainter/effect_params.h"

namespace {

struct StandardEffectEntry {
  const char *name;
  bool smart;
};

// The position is the effect number, so the order has to follow MP_SPStandardEffect: entry 7 is
// the blur, without a smart variant.
constexpr StandardEffectEntry kStandardEffects[SSePa_EffectParams::kStandardSlots] = {
    {"MP_CalcSPEffects_OriginalBlend", false},      {"MP_CalcSPEffects_Expose_Neg", true},
    {"MP_CalcSPEffects_Expose", true},              {"MP_CalcSPEffects_ColorIntensity", true},
    {"MP_CalcSPEffects_ColorIntensity_Neg", true},  {"MP_CalcSPEffects_ColorShift", false},
    {"MP_CalcSPEffects_Sharpen", true},             {"MP_CalcSPEffects_Blur", false},
    {"MP_CalcSPEffects_Details", true},             {"MP_CalcSPEffects_Details_Neg", true},
    {"MP_CalcSPEffects_Contrast", true},            {"MP_CalcSPEffects_Contrast_Neg", true},
    {"MP_CalcSPEffects_Redeyes", false},            {"MP_CalcSPEffects_Beauty", true},
    {"MP_CalcSPEffects_EffectBlend", false},
};

constexpr MP_SPColorFilterLayer kColorFilters[SSePa_EffectParams::kColorFilterSlots] = {
    {0.0f, 0.45f},   {30.0f, 0.55f},  {60.0f, 0.6f},   {90.0f, 0.55f}, {120.0f, 0.45f},
    {180.0f, 0.6f},  {210.0f, 0.5f},  {240.0f, 0.45f}, {300.0f, 0.6f}, {330.0f, 0.5f},
};

}  // namespace

const char *MP_SPStandardEffectName(int effect) {
  if (effect < 0 || effect >= SSePa_EffectParams::kStandardSlots) return nullptr;
  // Points to a string literal, which stays valid for the whole run and must not be freed.
  return kStandardEffects[effect].name;
}

bool MP_SPStandardEffectHasSmartVariant(int effect) {
  if (effect < 0 || effect >= SSePa_EffectParams::kStandardSlots) return false;
  return kStandardEffects[effect].smart;
}

MP_SPColorFilterLayer MP_SPColorFilterLayerOf(int layer) {
  if (layer < 0 || layer >= SSePa_EffectParams::kColorFilterSlots) return {0.0f, 0.0f};
  return kColorFilters[layer];
}
