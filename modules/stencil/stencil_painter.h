#pragma once
// The stencil painter: the modal window in which the user removes dust and
// small defects from the current post-processing result with clone stencils
// ("Korrekturen"). The large view and the overview sit beside a column of
// controls: zoom, the variation view that makes defects stand out, the
// switch between the image with and without the corrections, all source
// circles, the search quality, new stencils and their size, the selected
// stencil's size, automatic source and deletion, recalculating and deleting
// all stencils, export and import, and Finish.
//
// The window applies the stencils to nothing itself: the list outlasts every
// opening; the processing run takes the copy list, the project reads and
// writes the stencils through the accessors.

#include <QtCore/QMetaType>
#include <QtCore/QSize>
#include <QtGui/QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/dialogs.h"
#include "modules/stencil/stencil_list.h"
#include "modules/stencil/stencil_radar_view.h"
#include "modules/stencil/stencil_view.h"

class QBoxLayout;
class QPushButton;
class QShortcut;
class HDRSlider;
class ShortcutSettings;
namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CPushButton;
class CSlider;
}  // namespace GUI

class CStencilPainter : public GUI::CDialog, public IStencilViewOwner, public IStencilRadarOwner {
  Q_OBJECT

 public:
  enum EQualities { eFAST = 0, eGOOD = 1, eEXCELLENT = 2, eWIDERANGE = 3, eULTRAWIDERANGE = 4 };
  Q_ENUM(EQualities)

  // Radius range of a stencil (fraction of the shorter image side) and the
  // size sliders' fraction of it.
  static constexpr float kMinRadius = 0.009f;
  static constexpr float kMaxRadius = 0.05f;
  static float RadiusFromFraction(float fraction);
  static float FractionFromRadius(float radius);

  explicit CStencilPainter(QWidget *parent);
  ~CStencilPainter() override;

  // Runs the window modally on an RGB48 image, which is only read. False
  // without pixels or with a zero size (nothing shown) and when the program
  // closed the window; true for Finish and the close button.
  bool Show(const unsigned short *pixels, int width, int height);
  // Every stencil removed, the switches and the template back to their
  // defaults; the search quality stays.
  void Clear();
  // The keys of the group "StencilPainter" (an action without a configured
  // key sequence gets none); they stay blocked until the pointer is over the
  // window.
  void createShortcuts(ShortcutSettings *settings);
  static QString shortcutGroup() { return QStringLiteral("StencilPainter"); }
  bool ShortcutsCreated() const { return m_bShortcutsCreated; }

  // The stencils, for the project and the processing run.
  unsigned GetStencilCount() const;
  SStencil GetStencil(int index) const;
  // Copies the record into slot index (> 499 ignored); no clamp, no search.
  void SetStencil(unsigned index, const SStencil &stencil);
  // The copy list of the stencils as they stand (GUI thread); it is also
  // published for runs on other threads.
  const SStencilCopyList &BuildCopyList();
  // The copy list as last published, copied under a lock: what a run on
  // another thread reads while the user edits the stencils. It is published
  // with every BuildCopyList, when the window closes, after Clear and
  // SetStencil.
  SStencilCopyList PublishedCopyList() const;

  // The preview pixmaps, rebuilt when marked dirty: 0 the view's (with the
  // corrections and the variation view), 1 the overview's (the plain image).
  // Null for another index and while no image is open.
  const QPixmap *CreatePixmap(unsigned index);

  // IStencilListOwner
  const quint16 *StencilImage() const override { return m_Image.pixels; }
  QSize StencilImageSize() const override { return m_Image.size; }
  int StencilQuality() const override { return m_eQuality; }
  SStencil GetDefaultStencil() const override { return m_NewStencil; }
  // IStencilViewOwner
  const QPixmap *ViewPixmap() override { return CreatePixmap(0); }
  bool MouseInside() const override { return m_bMouseInside; }
  bool NewStencilMode() const override { return m_bNewStencilMode; }
  bool ShowSources() const override { return m_bShowSources; }
  // IStencilRadarOwner
  Helper::SImageRef RadarImage() const override { return m_Image; }
  const QPixmap *RadarPixmap() override { return CreatePixmap(1); }
  QRectF VisibleRectRel() const override { return m_pStencilLabel->GetVisibleRectRel(); }

  // Parts and state, for the tests and the screenshot tool.
  CStencilLabel *View() const { return m_pStencilLabel; }
  CStencilPainterRadarLabel *Radar() const { return m_pRadarLabel; }
  enum EButton {
    eVARIATION, eSTENCILS_ACTIVE, eSHOW_SOURCES, eNEW_STENCIL, eRECALC_ALL, eDELETE_ALL, eBEST_MATCH, eDELETE,
    eEXPORT, eIMPORT, eFINISH, eBUTTONS
  };
  QPushButton *Button(EButton which) const { return m_Buttons[which]; }
  GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
  HDRSlider *VariationSlider() const { return m_pVariationSlider; }
  GUI::CSlider *NewSizeSlider() const { return m_pNewSizeSlider; }
  GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
  GUI::CComboBox *QualityComboBox() const { return m_pQualityComboBox; }
  GUI::COpacityGroupBox *CountBox() const { return m_pCountBox; }
  float VariationIntensity() const { return m_fVariationIntensity; }
  bool ShowVariation() const { return m_bShowVariation; }
  bool StencilsActive() const { return m_bStencilsActive; }
  bool PixmapsDirty() const { return m_bRecreatePixmap; }
  // The shortcut of an action name (with the modifier variant 0 none, 1
  // Shift, 2 Ctrl for the move keys); null when it was not created.
  QShortcut *Shortcut(const QString &name, int variant = 0) const;
  void SetMouseInside(bool inside);
  // Asks for the export or import file (the file dialog when unset):
  // save, caption, start path, filter; an empty answer cancels.
  std::function<QString(bool, const QString &, const QString &, const QString &)> fileDialog;

 public slots:
  void OnUpdate();
  void OnSetNewStencil(bool on);
  void OnCreatePixmap();
  void OnZoomUpdated();
  void OnEnableVariation(bool on);
  void OnVariationIntensityUpdated();
  void OnEnableStencils(bool on);
  void OnShowSources(bool on);
  void OnRecalcAll();
  void OnDeleteAll();
  void OnNewStencil(bool on);
  void OnNewSizeUpdated();
  void OnSizeUpdated();
  void OnSizeUpdateFinished();
  void OnBestMatch();
  void OnToggleBestMatch();
  void OnDeleteSelected();
  void OnExport();
  void OnImport();
  void OnFinish();
  void OnSelectOther(int mode);
  void OnMoveStencil(int index);
  void OnSizePlus();
  void OnSizeMinus();
  void OnQualitySelected(int index);

 protected:
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void BuildControls(QBoxLayout *column, int columnWidth);
  void UpdateAll();
  void UpdateControls();
  void UpdateShortcuts();
  void CreateBuffers(int width, int height);
  void ReleaseBuffers();
  void ApplySelectedSize(bool finished);
  void SetSelectedBestMatch(bool toggle);
  bool AskConfirmations() const;
  QString AskFile(bool save, const QString &caption, const QString &start);

  QSize m_WindowSize;
  float m_fVariationIntensity = 0.5f;
  bool m_bShortcutsCreated = false;
  bool m_bRecreatePixmap = true;
  bool m_bMouseInside = false;
  bool m_bNewStencilMode = false;
  bool m_bShowVariation = false;
  bool m_bStencilsActive = true;
  bool m_bShowSources = false;
  EQualities m_eQuality = eGOOD;
  Helper::SImageRef m_Image;
  SStencil m_NewStencil;
  std::vector<quint32> m_ARGBBuffer;
  std::vector<quint16> m_RGBBuffer;
  std::array<std::unique_ptr<QPixmap>, 2> m_pPixmaps;
  CStencilLabel *m_pStencilLabel = nullptr;
  CStencilPainterRadarLabel *m_pRadarLabel = nullptr;

  std::array<QPushButton *, eBUTTONS> m_Buttons{};
  GUI::CSlider *m_pZoomSlider = nullptr;
  HDRSlider *m_pVariationSlider = nullptr;
  GUI::CSlider *m_pNewSizeSlider = nullptr;
  GUI::CSlider *m_pSizeSlider = nullptr;
  GUI::CComboBox *m_pQualityComboBox = nullptr;
  GUI::COpacityGroupBox *m_pParameterBox = nullptr;
  GUI::COpacityGroupBox *m_pCountBox = nullptr;
  GUI::COpacityGroupBox *m_pSelectionBox = nullptr;

  // Always free: zoomIn, zoomOut. While the pointer is over the window:
  // enableStencils. While it is there and the view is editable: the others.
  QShortcut *m_pZoomIn = nullptr;
  QShortcut *m_pZoomOut = nullptr;
  QShortcut *m_pEnableStencils = nullptr;
  std::vector<std::pair<QString, QShortcut *>> m_EditShortcuts;

  void PublishCopyList();
  mutable std::mutex m_PublishedLock;
  std::unique_ptr<SStencilCopyList> m_pPublished = std::make_unique<SStencilCopyList>();
};


