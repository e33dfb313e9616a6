#pragma once
// The strip at the top of the selective painter window: the seven tool
// buttons (five brushes, pick, fill), the brush-mode and pick-mode buttons,
// the sliders of the selected mask's brush (size or pick tolerance, opacity,
// edge detection, softness) and the buttons that save and load a brush in a
// brush-settings file. Owns the brush of every mask slot.
//
// SigUpdate flags: 4 rebuild the brush cursor, 8 refresh the pick preview,
// 32 repaint only the brush area (36 = a brush slider, 44 = the tolerance).

#include <QtCore/QString>

#include <array>
#include <exception>
#include <functional>

#include "kit/labels_frames.h"
#include "modules/selectivepainter/paint_param_table.h"

class QButtonGroup;
class QShortcut;
class CSePa_MaskContainer;
class CSePa_Painter;
class ShortcutSettings;

namespace GUI {
class CButtonGroup;
class CPushButton;
class COpacityPushButton;
class CSlider;
class CSliderHideCapsule;
class CPushButtonHideCapsule;
}  // namespace GUI

// The questions and file dialogs of the brush-settings buttons; the window
// installs the program's own, tests their answers.
struct SSePa_PaintControlsDialogs {
  // Start folder of both dialogs.
  std::function<QString()> startFolder;
  // The file to save to (proposed file, filter, title); empty when cancelled.
  std::function<QString(const QString &proposed, const QString &filter, const QString &title)> saveFile;
  // The file to load (start folder, filter, title); empty when cancelled.
  std::function<QString(const QString &folder, const QString &filter, const QString &title)> openFile;
  // Asks whether the brush may be overwritten (title, text, yes, no).
  std::function<bool(const QString &, const QString &, const QString &, const QString &)> confirm;
  // Remembers the folder of a loaded file.
  std::function<void(const QString &file)> rememberFolder;
  // Shows a caught error in the "Critical Error" box.
  std::function<void(const std::exception &)> showError;

  static SSePa_PaintControlsDialogs Defaults(QWidget *parent);
};

class CSePa_PaintControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  static constexpr int ToolCount = 7;

  CSePa_PaintControls(QWidget *parent, CSePa_Painter *painter, CSePa_MaskContainer *masks, int windowWidth = 0);
  ~CSePa_PaintControls() override;

  void SetDialogs(const SSePa_PaintControlsDialogs &dialogs) { m_Dialogs = dialogs; }
  // Whether the central controls show the image (tools work only there).
  void SetImageModeSource(std::function<bool()> imageMode) { m_ImageMode = std::move(imageMode); }

  CSePa_PaintParamTable &Brushes() { return m_Brushes; }
  CSePa_PaintParam *GetPaintParam(const CSePa_MaskDescription &description);
  CSePa_PaintParam *SelectedPaintParam();

  // Every brush back to its defaults (a new project).
  void ResetPaintParams();
  // The brush radius limits for the current image (size 0: no image) and no
  // tool button checked.
  void Init(int imageWidth, int imageHeight);

  // The tool, brush-mode and slider shortcuts of the settings' current
  // group; an action without a key gets none. Nothing without settings.
  void SetShortcuts(ShortcutSettings *settings);

  // The controls from the selected mask's brush, then their visibility.
  void UpdateControls();
  void UpdateControlVisibility();

  // For inspection.
  GUI::CPushButton *ToolButton(int id) const { return m_ToolButtons[static_cast<size_t>(id)]; }
  GUI::COpacityPushButton *BrushModeButton(int i) const { return m_BrushModeButtons[static_cast<size_t>(i)]; }
  GUI::COpacityPushButton *PickModeButton(int i) const { return m_PickModeButtons[static_cast<size_t>(i)]; }
  GUI::CSlider *SizeSlider() const { return m_pSize; }
  GUI::CSlider *ToleranceSlider() const { return m_pTolerance; }
  GUI::CSlider *OpacitySlider() const { return m_pOpacity; }
  GUI::CSlider *EdgeDetectSlider() const { return m_pEdgeDetect; }
  GUI::CSlider *SoftnessSlider() const { return m_pSoftness; }
  bool IsEscapeEnabled() const;

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnEdit(int id);
  void OnStopPainting();
  void OnBrushMode(int id);
  void OnPickMode(int id);
  void OnBrushSize();
  void OnTolerance();
  void OnOpacity();
  void OnEdgeDetect();
  void OnSoftness();
  void OnRestoreEditFocus();
  void OnSave();
  void OnLoad();

 private:
  void CreateToolButtons(class QHBoxLayout *layout);
  void CreateModeButtons(class QHBoxLayout *layout);
  void CreateSliders(class QHBoxLayout *layout);
  void CreateFileButtons(class QHBoxLayout *layout);
  GUI::CSlider *MakeSlider(const QString &title, const QString &unit, int max, const QString &tooltip);
  void SetRel(float SSePa_PaintValues::*field, GUI::CSlider *slider, const char *name, quint32 flags);

  CSePa_Painter *m_pPainter;
  CSePa_MaskContainer *m_pMasks;
  CSePa_PaintParamTable m_Brushes;
  SSePa_PaintControlsDialogs m_Dialogs;
  std::function<bool()> m_ImageMode;

  GUI::CButtonGroup *m_pToolGroup = nullptr;
  std::array<GUI::CPushButton *, ToolCount> m_ToolButtons{};
  QButtonGroup *m_pBrushModeGroup = nullptr;
  QButtonGroup *m_pPickModeGroup = nullptr;
  std::array<GUI::CPushButtonHideCapsule *, 3> m_ButtonCapsules{};
  std::array<GUI::COpacityPushButton *, 3> m_BrushModeButtons{};
  std::array<GUI::COpacityPushButton *, 3> m_PickModeButtons{};
  int m_iBrushModePage = 0;
  int m_iPickModePage = 1;
  std::array<GUI::CSliderHideCapsule *, 4> m_SliderCapsules{};
  GUI::CSlider *m_pSize = nullptr;
  GUI::CSlider *m_pTolerance = nullptr;
  GUI::CSlider *m_pOpacity = nullptr;
  GUI::CSlider *m_pEdgeDetect = nullptr;
  GUI::CSlider *m_pSoftness = nullptr;
  int m_iSizePage = 0;
  int m_iTolerancePage = 1;
  QShortcut *m_pEscape = nullptr;
};
