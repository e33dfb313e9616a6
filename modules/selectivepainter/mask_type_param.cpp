#include "modules/selectivepainter/mask_type_param.h"

#include <QtCore/QSettings>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/slots.h"
#include "modules/selectivepainter/stored_values.h"

namespace {

using RelField = float SSePa_MaskTypeParam::*;

struct SRelField {
  RelField field;
  const char *key;  // null: never stored
  SSePa_RelDescriptor descriptor;
};

// The composite values, then the texture values, in record order.
const SRelField kComposite[] = {
    {&SSePa_MaskTypeParam::fCOM_ZoomRel, "fCOM_ZoomRel", {0.5f, 1.5f, 1.0f}},
    {&SSePa_MaskTypeParam::fCOM_ScrollHRel, "fCOM_ScrollHRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fCOM_ScrollVRel, "fCOM_ScrollVRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fCOM_LuminanceRel, "fCOM_LuminanceRel", {0.1f, 1.9f, 1.0f}},
    {&SSePa_MaskTypeParam::fCOM_ContrastRel, "fCOM_ContrastRel", {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_SaturationRel, "fCOM_SaturationRel", {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_TemperaturRel, "fCOM_TemperaturRel", {0.0f, 1.0f, 0.35f}},
    {&SSePa_MaskTypeParam::fCOM_BalanceRedRel, nullptr, {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_BalanceGrnRel, nullptr, {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_BalanceBluRel, nullptr, {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_BalanceLightRel, nullptr, {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_BalanceShadowRel, nullptr, {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fCOM_AspectRel, "fCOM_AspectRel", {0.1f, 1.9f, 1.0f}},
};

const SRelField kTexture[] = {
    {&SSePa_MaskTypeParam::fTXT_ScaleRel, "fTXT_ScaleRel", {1.0f, 20.0f, 1.0f}},
    {&SSePa_MaskTypeParam::fTXT_ScaleHRel, "fTXT_ScaleHRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_ScaleVRel, "fTXT_ScaleVRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_OffsetHRel, "fTXT_OffsetHRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_OffsetVRel, "fTXT_OffsetVRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_PerspectiveHRel, "fTXT_PerspectiveHRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_PerspectiveVRel, "fTXT_PerspectiveVRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_SpecularityRel, "fTXT_SpecularityRel", {1.0f, 256.0f, 1.0f}},
    {&SSePa_MaskTypeParam::fTXT_LuminanceRel, "fTXT_LuminanceRel", {0.0f, 2.0f, 1.0f}},
    {&SSePa_MaskTypeParam::fTXT_ContrastRel, "fTXT_ContrastRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_GammaRRel, "fTXT_GammaRRel", {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fTXT_GammaGRel, "fTXT_GammaGRel", {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fTXT_GammaBRel, "fTXT_GammaBRel", {0.0f, 1.0f, 0.5f}},
    {&SSePa_MaskTypeParam::fTXT_ImageStructureRel, "fTXT_ImageStructureRel", {0.0f, 2.0f, 0.4f}},
    {&SSePa_MaskTypeParam::fTXT_DistortHRel, "fTXT_DistortHRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_DistortVRel, "fTXT_DistortVRel", {-1.0f, 1.0f, 0.0f}},
    {&SSePa_MaskTypeParam::fTXT_ColorSourceRel, "fTXT_ColorSourceRel", {0.0f, 1.0f, 0.5f}},
};

template <typename F>
void ForEachRel(F f) {
  for (const SRelField &r : kComposite) f(r);
  for (const SRelField &r : kTexture) f(r);
}

// The kind of a record: 1 Standard .. 6 Colorize.
int Kind(const SSePa_DataKey &key) { return key.iDataId; }

}  // namespace

float SSePa_RelDescriptor::DefaultRel() const {
  const float range = maximum - minimum;
  if (!(range > 0.0f)) return 0.0f;
  return std::clamp((defaultValue - minimum) / range, 0.0f, 1.0f);
}

SSePa_MaskTypeParam::SSePa_MaskTypeParam() { Clear(); }

SSePa_MaskTypeParam::SSePa_MaskTypeParam(int dataId, int index) {
  key.iDataId = dataId;
  key.iIdx = index;
  Clear();
}

const SSePa_RelDescriptor *SSePa_MaskTypeParam::Descriptor(float SSePa_MaskTypeParam::*field) {
  const SSePa_RelDescriptor *found = nullptr;
  ForEachRel([&](const SRelField &r) {
    if (r.field == field) found = &r.descriptor;
  });
  return found;
}

void SSePa_MaskTypeParam::SetDefaults() {
  bSTD_SmartMode = true;
  ForEachRel([this](const SRelField &r) { this->*r.field = r.descriptor.DefaultRel(); });
  iTXT_TextureQuality = 0;
}

void SSePa_MaskTypeParam::Clear() {
  strCOM_ImagePath.clear();
  bCOM_Tiling = false;
  bCOM_AutoAspect = false;
  iCOM_OriginalWidth = 0;
  iCOM_OriginalHeight = 0;
  iTXT_TextureIdx = -1;
  SetDefaults();
}

bool SSePa_MaskTypeParam::DiffersFromDefaults(const SSePa_MaskTypeParam &other) const {
  if (bSTD_SmartMode != other.bSTD_SmartMode || iTXT_TextureQuality != other.iTXT_TextureQuality) return true;
  bool differs = false;
  ForEachRel([&](const SRelField &r) {
    const float a = this->*r.field;
    const float b = other.*r.field;
    if (r.field == &SSePa_MaskTypeParam::fCOM_TemperaturRel) {
      if (!(std::fabs(a - b) < 1.1920929e-6f)) differs = true;
    } else if (!(a == b)) {
      differs = true;
    }
  });
  return differs;
}

void SSePa_MaskTypeParam::tSave(QSettings *settings) const {
  if (!key.BeginGroup(settings)) return;
  auto saveRel = [&](const SRelField &r) {
    if (r.key != nullptr) settings->setValue(QLatin1String(r.key), static_cast<double>(this->*r.field));
  };
  switch (Kind(key)) {
    case 1:
      settings->setValue("bSTD_SmartMode", bSTD_SmartMode);
      break;
    case 2:
      settings->setValue("strCOM_ImagePath", strCOM_ImagePath);
      settings->setValue("bCOM_Tiling", bCOM_Tiling);
      settings->setValue("bCOM_AutoAspect", bCOM_AutoAspect);
      settings->setValue("iCOM_OriginalWidth", iCOM_OriginalWidth);
      settings->setValue("iCOM_OriginalHeight", iCOM_OriginalHeight);
      for (const SRelField &r : kComposite) saveRel(r);
      break;
    case 3:
      settings->setValue("iTXT_TextureIdx", iTXT_TextureIdx);
      settings->setValue("iTXT_TextureQuality", iTXT_TextureQuality);
      for (const SRelField &r : kTexture) saveRel(r);
      break;
    default:
      break;
  }
  settings->endGroup();
}

void SSePa_MaskTypeParam::tLoad(QSettings *settings) {
  Clear();
  if (!key.BeginGroup(settings)) return;
  auto loadRel = [&](const SRelField &r) {
    if (r.key != nullptr)
      this->*r.field = SePa_ReadRel(settings, r.key, this->*r.field, r.descriptor.DefaultRel());
  };
  switch (Kind(key)) {
    case 1:
      bSTD_SmartMode = SePa_ReadBool(settings, "bSTD_SmartMode", false);
      break;
    case 2:
      strCOM_ImagePath = SePa_ReadString(settings, "strCOM_ImagePath", strCOM_ImagePath);
      bCOM_Tiling = SePa_ReadBool(settings, "bCOM_Tiling", bCOM_Tiling);
      bCOM_AutoAspect = SePa_ReadBool(settings, "bCOM_AutoAspect", bCOM_AutoAspect);
      iCOM_OriginalWidth = std::max(0, SePa_ReadInt(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth));
      iCOM_OriginalHeight = std::max(0, SePa_ReadInt(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight));
      for (const SRelField &r : kComposite) loadRel(r);
      break;
    case 3: {
      const int index = SePa_ReadInt(settings, "iTXT_TextureIdx", iTXT_TextureIdx);
      iTXT_TextureIdx = (index >= 0 && index < MP_TEXTURE_SLOTS) ? index : -1;
      iTXT_TextureQuality = std::clamp(SePa_ReadInt(settings, "iTXT_TextureQuality", iTXT_TextureQuality), 0,
                                       kTextureQualityMax);
      for (const SRelField &r : kTexture) loadRel(r);
      break;
    }
    default:
      break;
  }
  settings->endGroup();
}
