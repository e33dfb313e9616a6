#pragma once
// The type settings of one mask slot: the smart mode of a standard mask, the
// image, switches, source size and slider positions of a composite mask, the
// texture, quality and slider positions of a texture mask.
//
// Every float ending in "Rel" is the relative position 0..1 of its slider;
// its descriptor (minimum, maximum, default in effect units) gives the
// default position (default - minimum) / (maximum - minimum), clamped to
// 0..1. The five balance values are edited but never stored.

#include <QtCore/QString>

#include "modules/selectivepainter/buffer_params.h"

class QSettings;

// A relative field of the record with its descriptor.
struct SSePa_RelDescriptor {
  float minimum;
  float maximum;
  float defaultValue;
  // (default - minimum) / (maximum - minimum) in 0..1; 0 for an empty range.
  float DefaultRel() const;
};

struct SSePa_MaskTypeParam {
  static constexpr int kTextureQualityMax = 4;

  // Data id 1..6 of the slot's type (0 in a comparison record), index = slot.
  SSePa_DataKey key;

  bool bSTD_SmartMode = true;

  QString strCOM_ImagePath;
  bool bCOM_Tiling = false;
  bool bCOM_AutoAspect = false;
  int iCOM_OriginalWidth = 0;
  int iCOM_OriginalHeight = 0;
  float fCOM_ZoomRel = 0.5f;
  float fCOM_ScrollHRel = 0.5f;
  float fCOM_ScrollVRel = 0.5f;
  float fCOM_LuminanceRel = 0.5f;
  float fCOM_ContrastRel = 0.5f;
  float fCOM_SaturationRel = 0.5f;
  float fCOM_TemperaturRel = 0.35f;
  float fCOM_BalanceRedRel = 0.5f;
  float fCOM_BalanceGrnRel = 0.5f;
  float fCOM_BalanceBluRel = 0.5f;
  float fCOM_BalanceLightRel = 0.5f;
  float fCOM_BalanceShadowRel = 0.5f;
  float fCOM_AspectRel = 0.5f;

  int iTXT_TextureIdx = -1;
  int iTXT_TextureQuality = 0;
  float fTXT_ScaleRel = 0.0f;
  float fTXT_ScaleHRel = 0.5f;
  float fTXT_ScaleVRel = 0.5f;
  float fTXT_OffsetHRel = 0.5f;
  float fTXT_OffsetVRel = 0.5f;
  float fTXT_PerspectiveHRel = 0.5f;
  float fTXT_PerspectiveVRel = 0.5f;
  float fTXT_SpecularityRel = 0.0f;
  float fTXT_LuminanceRel = 0.5f;
  float fTXT_ContrastRel = 0.5f;
  float fTXT_GammaRRel = 0.5f;
  float fTXT_GammaGRel = 0.5f;
  float fTXT_GammaBRel = 0.5f;
  float fTXT_ImageStructureRel = 0.2f;
  float fTXT_DistortHRel = 0.5f;
  float fTXT_DistortVRel = 0.5f;
  float fTXT_ColorSourceRel = 0.5f;

  SSePa_MaskTypeParam();
  SSePa_MaskTypeParam(int dataId, int index);

  // The descriptor of a relative field (by member), null for another member.
  static const SSePa_RelDescriptor *Descriptor(float SSePa_MaskTypeParam::*field);

  // Smart mode on, every relative field at its default, quality 0; the key,
  // image path, switches, source size and texture index stay.
  void SetDefaults();
  // Also empties the image path, switches off tiling and automatic aspect,
  // sets the source size to 0 x 0 and the texture index to -1.
  void Clear();
  // True when smart mode, a composite or texture relative value or the
  // texture quality differs from `other`. Floats compare exactly (a
  // non-number differs), the temperature within 1.1920929e-6. Image path,
  // switches, source size and texture index are not compared.
  bool DiffersFromDefaults(const SSePa_MaskTypeParam &other) const;

  // Writes the keys of the record's kind into its Type group.
  void tSave(QSettings *settings) const;
  // Clears the record, then reads the keys of its kind from its Type group
  // (a missing "bSTD_SmartMode" reads as false), each checked: relative
  // values clamped to 0..1 (a non-number takes its default), the quality to
  // 0..4, the source size to 0 or more, an unknown texture index to -1.
  void tLoad(QSettings *settings);
};
