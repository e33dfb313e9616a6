#pragma once
// The crop window's top bar: the aspect choice with its reset button and the
// two sides of a user-defined ratio, the centre-crop switch, the four
// help-line buttons (none, golden section, thirds, golden spiral), the centre
// mark and the spiral's mirroring. The bar writes straight into the window's
// current crop data and announces every change with SigUpdate (refresh the
// bars, move the focus out of the value boxes); the window decides which of
// its controls are enabled.

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include "kit/labels_frames.h"

class CCropWindow;
class QButtonGroup;
class QLabel;
struct SCropData;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  // Help-line button ids in their exclusive group.
  enum EHelper { eHELPER_NONE = 0, eHELPER_GOLDEN_SECTION = 1, eHELPER_THIRDS = 2, eHELPER_SPIRAL = 3 };

  explicit CCropTopControls(CCropWindow *window);
  ~CCropTopControls() override;

  // Rebuilds the aspect choice: only the free ratio while the crop view is
  // not enabled (the image is too small), otherwise every preset with its
  // separators, once for the window's lifetime; the first full list selects
  // the image's own ratio.
  void SetUpAspectRatios();
  // Shows the data's preset, help lines and switches without announcing them,
  // then starts the crop view over.
  void SetFromData(const SCropData &data);

  GUI::CComboBox *AspectBox() const { return m_pAspectBox; }
  GUI::CDoubleSpinBox *ValueBoxA() const { return m_pValueA; }
  GUI::CDoubleSpinBox *ValueBoxB() const { return m_pValueB; }
  QLabel *ValueSeparator() const { return m_pColon; }
  GUI::CPushButton *AspectResetButton() const { return m_pAspectReset; }
  GUI::CPushButton *CenterMarkingButton() const { return m_pCenterMarking; }
  GUI::CPushButton *CenterCropButton() const { return m_pCenterCrop; }
  GUI::CPushButton *FlipXButton() const { return m_pFlipX; }
  GUI::CPushButton *FlipYButton() const { return m_pFlipY; }
  GUI::CPushButton *HelperButton(int id) const;
  // The preset of each listed entry and its row in the choice.
  const QVector<int> &ListedRatios() const { return m_ListedRatios; }
  const QVector<int> &ListedPositions() const { return m_ListedPositions; }
  bool IsListComplete() const { return m_bListComplete; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnAspectSelected(int index);
  // which: 0 side A was typed, 1 side B.
  void OnAspectValueChanged(int which);
  void OnAspectReset();
  void OnHelperChanged(int id);
  void OnEnableCenter(bool on);
  void OnCenterCrop(bool on);
  void OnHelperFlipX(bool on);
  void OnHelperFlipY(bool on);

 private:
  GUI::CPushButton *AddToggle(const QString &icon, const QString &tooltip, int width, int height);

  CCropWindow *m_pWindow;
  GUI::CPushButton *m_pAspectReset = nullptr;
  GUI::CPushButton *m_pCenterMarking = nullptr;
  GUI::CPushButton *m_pCenterCrop = nullptr;
  GUI::CPushButton *m_pFlipX = nullptr;
  GUI::CPushButton *m_pFlipY = nullptr;
  GUI::CComboBox *m_pAspectBox = nullptr;
  QLabel *m_pColon = nullptr;
  QButtonGroup *m_pHelperGroup = nullptr;
  GUI::CDoubleSpinBox *m_pValueA = nullptr;
  GUI::CDoubleSpinBox *m_pValueB = nullptr;
  GUI::CPushButton *m_pHelpers[4] = {};
  QVector<int> m_ListedRatios;
  QVector<int> m_ListedPositions;
  bool m_bListComplete = false;
};
