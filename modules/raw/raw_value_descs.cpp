/*
 * Supplies the descriptors of the spin boxes and check boxes, the map from item ids to control
 * kinds, and the container that joins all descriptors. The constructors fill the lists once; after
 * that, lookups go by item id, while DefaultData() walks the lists to build a record, writing each
 * default under the descriptor's eValue. MarkActive() links a descriptor to the content lists,
 * with one specialisation for float values and one for bool values.
 */
#include "modules/raw/raw_value_descs.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>

#include "model/raw_content_lists.h"

// Float and bool values are kept in separate active lists, so each enum type needs its own
// version.
template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::MarkActive() {
  RawContent::AddActiveFloatValue(eValue);
}

template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::MarkActive() {
  RawContent::AddActiveBoolValue(eValue);
}

// Takes the ids from a ready value descriptor and adds range and texts. The range and default are
// display positions; StoredDefault() converts them later.
SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &ids, int min,
                                           int max, int defaultPosition, const QString &caption,
                                           const QString &minText, const QString &maxText, const QString &unit,
                                           const QString &gradient, const QString &toolTip)
    : strGradient(gradient),
      strCaption(caption),
      strMinText(minText),
      strMaxText(maxText),
      strUnit(unit),
      strToolTip(toolTip) {
  // These members belong to base classes, so they cannot stand in the initialiser list and are
  // assigned here.
  iItemId = ids.iItemId;
  iMinImageSize = ids.iMinImageSize;
  eValue = ids.eValue;
  iMin = min;
  iMax = max;
  iDefault = defaultPosition;
}

// The special ids are sorted out first, because several lie inside the slider range: 86 is a
// slider, 87 a check box. Of 0 to 100, seven ids are taken this way, which leaves 94 sliders. 101
// lies outside the range and needs its own case; 102 to 125 give None. A new non-slider control
// with an id up to 100 must get a case here, or it counts as a slider.
ERawItemKind RawItemKindOf(int itemId) {
  switch (itemId) {
    case 1:
    case 2:
    case 3:
      return ERawItemKind::SpinBox;
    case kRawItemColorPicker:
      return ERawItemKind::ColorPicker;
    case kRawItemGridControl:
      return ERawItemKind::GridControl;
    case kRawItemRotatePicker:
      return ERawItemKind::RotatePicker;
    case 87:
    case 101:
      return ERawItemKind::CheckBox;
    case kRawItemSeparator:
      return ERawItemKind::Separator;
    case kRawItemHeadline:
      return ERawItemKind::Headline;
    default:
      break;
  }
  return itemId >= 0 && itemId <= 100 ? ERawItemKind::Slider : ERawItemKind::None;
}

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer() {
  struct Row {
    int id;
    unsigned rgb;
  };
  // The colour only paints the border of the box; the id serves both as item id and, by the cast
  // below, as the value's enum number, so the two must stay equal.
  static const Row kRows[] = {{SRawModuleData::eWHITEBALANCE_RED, 0xbf2f2fu},
                              {SRawModuleData::eWHITEBALANCE_GREEN, 0x1f6f1fu},
                              {SRawModuleData::eWHITEBALANCE_BLUE, 0x3f3fdfu}};
  for (const Row &row : kRows) {
    SRawModuleSpinBoxDesc desc;
    desc.strToolTip = QCoreApplication::translate("CRawModuleSpinBoxDescContainer",
                                                  "tooltip Raw Adjust Window Weißabgleich Farbe");
    desc.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                             .arg(QColor(QRgb(row.rgb)).name());
    desc.iItemId = row.id;
    desc.eValue = static_cast<SRawModuleData::EValueFloat>(row.id);
    // Zero or less passes PassesMinImageSize() for any image.
    desc.iMinImageSize = -1;
    desc.iMin = 0;
    desc.iMax = 255;
    desc.iDefault = 255;
    Append(desc);
  }
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer() {
  SRawModuleCheckBoxDesc autofit;
  autofit.strToolTip = QCoreApplication::translate("CRawModuleCheckBoxDescContainer",
                                                   "tooltip Raw Adjust Window DistortionAutofit");
  autofit.strCaption = QCoreApplication::translate("CRawModuleCheckBoxDescContainer", "Automatisch einpassen");
  // 87 here and 101 below must match the check box cases in RawItemKindOf().
  autofit.iItemId = 87;
  autofit.iMinImageSize = -1;
  autofit.eValue = SRawModuleData::eDISTORTION_AUTOFIT;
  autofit.bDefault = true;
  Append(autofit);

  SRawModuleCheckBoxDesc panorama;
  panorama.strToolTip =
      QCoreApplication::translate("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode");
  panorama.strCaption = QCoreApplication::translate("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus");
  panorama.iItemId = 101;
  panorama.iMinImageSize = -1;
  panorama.eValue = SRawModuleData::ePANORAMA_MODE;
  panorama.bDefault = false;
  Append(panorama);
}

CRawModuleValueContainer::CRawModuleValueContainer(QObject *parent) : QObject(parent) {}

// Check boxes are not searched, so 87 gives null, as does an unknown id. The pointer leads into
// this object's containers and must not outlive it.
const SRawModuleValueFloatDesc *CRawModuleValueContainer::FindFloatByItemId(int itemId) const {
  if (const SRawModuleSliderDesc *slider = m_Sliders.FindByItemId(itemId)) return slider;
  return m_SpinBoxes.FindByItemId(itemId);
}

SRawModuleData CRawModuleValueContainer::DefaultData() const {
  SRawModuleData data;
  for (int i = 0; i < m_Sliders.Count(); ++i) {
    const SRawModuleSliderDesc &desc = m_Sliders.At(i);
    // Sliders and spin boxes define defaults in display units, but the record holds stored
    // fractions, hence StoredDefault() instead of iDefault. Check box defaults need no conversion.
    data.SetValue(desc.eValue, desc.StoredDefault());
  }
  for (int i = 0; i < m_SpinBoxes.Count(); ++i) {
    const SRawModuleSpinBoxDesc &desc = m_SpinBoxes.At(i);
    data.SetValue(desc.eValue, desc.StoredDefault());
  }
  for (int i = 0; i < m_CheckBoxes.Count(); ++i) {
    const SRawModuleCheckBoxDesc &desc = m_CheckBoxes.At(i);
    data.SetBoolValue(desc.eValue, desc.bDefault);
  }
  return data;
}
