#pragma once
// The crop window's scale-and-save dialog: before a result is saved, the user
// may shrink it with a size preset (area fractions, widths and heights for web
// services and monitors, pixel counts) or a free percentage, width or height.
// It never enlarges: the side that is set lies between a minimum of 32 pixels
// (or 1 % of that side of the crop, whichever is larger) and the crop's own
// size, and the other side follows in proportion.
//
// Its state is the scale part of the crop window's current crop record: the
// crop's pixel size (source), the factor, the target size, the list index of
// the chosen preset and the target at the last finished entry. Accepting the
// dialog is the order to save at the target size.

#include "kit/dialogs.h"
#include "model/crop_data.h"
#include "modules/crop/scale_presets.h"

class QPushButton;
class QShowEvent;
class QWidget;

namespace GUI {
class CComboBox;
class CSpinBox;
}  // namespace GUI

class CScaleAndSaveWindow : public GUI::CDialog {
  Q_OBJECT

 public:
  using EScalePreset = CScalePresetValues::EScalePreset;

  // Edits *data, which must outlive the window; a null record makes the
  // window keep its own.
  CScaleAndSaveWindow(SCropData *data, QWidget *parent);
  ~CScaleAndSaveWindow() override;

  // Unsets the scale part of the record: no source, target or last size,
  // factor 1, no scaling, no preset.
  void Reset();
  // Rebuilds the preset list for the record's source size: "None" and "User"
  // always, any other preset only when it neither enlarges nor goes below
  // the minimum sides, with a separator before each group that offers
  // something.
  void UpdatePresets();

  // The smallest target sides: 32 pixels or 1 % of the source side.
  int MinimumWidth() const;
  int MinimumHeight() const;
  // The factor raised so that neither side falls below its minimum; with a
  // source size not yet set, at least 1. Not a number counts as too small.
  float ClampScale(float factor) const;
  // Whether UpdatePresets offers the identifier for the current source size.
  bool IsOffered(int id) const;

  const SCropData &Data() const { return *m_pData; }
  GUI::CComboBox *PresetBox() const { return m_pPresetBox; }
  GUI::CSpinBox *ScaleBox() const { return m_pScaleBox; }
  GUI::CSpinBox *WidthBox() const { return m_pWidthBox; }
  GUI::CSpinBox *HeightBox() const { return m_pHeightBox; }
  QPushButton *SaveButton() const;
  QPushButton *BackButton() const;

 public slots:
  void OnSave();
  void OnBack();
  void OnScaleFinished();
  void OnWidthFinished();
  void OnHeightFinished();
  void OnPresetSelected(int index);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  class CNestedBottomControls;

  bool IsWidthOffered(int width) const;
  bool IsHeightOffered(int height) const;
  bool IsFactorOffered(float factor) const;
  void SetTargetWidth(int width);
  void SetTargetHeight(int height);
  void SetScaleFactor(float factor);
  void TargetToSource();
  // A width (horizontal) or height entry was finished in its box.
  void FinishSideEntry(bool horizontal);
  void FinishEntry();
  void UpdateControls();
  void FocusSaveButton();

  SCropData m_OwnData;
  SCropData *m_pData;
  const CScalePresetValues m_Presets;
  GUI::CComboBox *m_pPresetBox = nullptr;
  GUI::CSpinBox *m_pScaleBox = nullptr;
  GUI::CSpinBox *m_pWidthBox = nullptr;
  GUI::CSpinBox *m_pHeightBox = nullptr;
  QWidget *m_pFiller = nullptr;
  CNestedBottomControls *m_pBottom = nullptr;
};
