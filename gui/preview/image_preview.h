#pragma once
// The central image view of the main window. It shows the pixmap the main
// window renders (merge result, an exposure, a weight map or the
// post-processing result) at the chosen zoom, keeps the engine's display
// switches in step with its buttons and reports commands through signals.
// Its controls go into the two tool bars the main window hands over: the
// display controls into the first, the brush and weight controls into the
// second; without tool bars they sit in rows above the view.
//
// Files: image_preview.cpp (construction, modes, switches, image),
// preview_zoom.cpp (zoom, scrolling, view state, image swap),
// preview_scroll_area.*, preview_label.*.

#include <QtCore/QString>
#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtGui/QRgb>
#include <QtWidgets/QWidget>

#include <functional>

#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QLabel;
class QToolBar;
class QVBoxLayout;
class HDRSlider;
class PreviewHost;
class _QScrollArea;
class _QPreviewLabel;
namespace GUI {
class CComboBox;
}  // namespace GUI

class HDRImagePreview : public QWidget, public RadiusCaptionTarget {
  Q_OBJECT

 public:
  // mainWindow is the parent and the receiver of the mode, refresh, crop
  // and geometry commands; firstBar takes the display controls, secondBar
  // (a tool bar) the brush and weight controls. host gives the window's
  // services (gui/preview/preview_host.h); without one the preview asks the
  // installed host, and the second bar gets no window actions.
  HDRImagePreview(QObject *mainWindow, QToolBar *firstBar, QWidget *secondBar, PreviewHost *host = nullptr);
  ~HDRImagePreview() override;

  // ---- image ----
  // Shows a new image; a null or empty pixmap shows nothing. An image of the
  // size of the previous one keeps the visible section.
  void setImage(const QPixmap &pixmap);
  // Removes the image and resets zoom, fit, weight slider and status bar.
  void clearImage();
  int imageWidth() const { return m_iImageWidth; }
  int imageHeight() const { return m_iImageHeight; }

  // ---- modes ----
  // On: the project counts as modified; the refresh button follows `on`
  // unless the last run was cancelled (then it stays once).
  void setRefreshEnabled(bool on);
  bool isRefreshEnabled() const;
  void setCancelledState(bool cancelled) { m_bCancelled = cancelled; }
  // The controls' start state for a new project.
  void resetControls();
  void setPreviewModeButtonVisible(bool visible);
  void showShowLimitsButton();
  // Unchecks the show-limits button and switches clipping display off
  // without a showLimitsClicked(); hides the button.
  void hideShowLimitsButton();
  void showLuminanceMapButton();
  void hideLuminanceMapButton();

  // ---- weight painting (preview_brush_input.cpp) ----
  // On: the view collects strokes under `cursor` and the label draws the
  // brush with that size factor, opacity and colour. Off: dragging again
  // under the open hand, size factor and opacity 1, colour black. Either
  // way the stroke in progress is dropped.
  void setBrushMode(bool on, const QCursor &cursor, float sizeFactor, float opacity, int red, int green, int blue);

  // ---- sliders as fractions 0..1 ----
  float getWeightSliderValue() const;
  float getBrushOpacityValue() const;
  float getBrushSizeValue() const;

  // ---- captions drawn by the label ----
  void setRealtimeCaption(const QString &text) { m_sRealtimeCaption = text; }
  QString realtimeCaption() const { return m_sRealtimeCaption; }
  void setRadiusCaption(const QString &text) override { m_sRadiusCaption = text; }
  QString radiusCaption() const { return m_sRadiusCaption; }

  // ---- view state (preview_zoom.cpp) ----
  void saveViewState();
  void restoreViewState();
  // Runs a change of the image's pixel size that the user did not ask for
  // (the preview-mode switch turned by a dialog that computes at full size)
  // without moving the view: a fitted image is fitted again, otherwise the
  // image keeps its size on screen and its visible part.
  void keepViewAcross(const std::function<void()> &change);
  // Centres the relative image position (0..1) as far as the scroll range allows.
  void scrollToRelativePosition(float x, float y);
  // Fits once when the histogram flag changes, then stores it.
  void setFitToScreen(bool histogram);
  // Fits and checks the fit button.
  void fitToScreen();
  // True while the view shows a histogram put there by the main window.
  bool histogramFit() const { return m_bHistogramFit; }
  // Zoom in percent (the zoom slider).
  int zoom() const;

  // ---- frame colour ----
  bool frameColorOwn() const { return m_bAmbient; }
  const unsigned char *frameColor() const { return m_FrameColor; }

  QAbstractButton *additionalButton() const;

  // ---- widgets ----
  GUI::CPushButton *m_pPreviewModeButton = nullptr;
  QAction *m_pPreviewModeAction = nullptr;
  GUI::CPushButton *m_pRealtimeModeButton = nullptr;
  GUI::CPushButton *m_pRefreshButton = nullptr;
  GUI::CPushButton *m_pDisplayQualityButton = nullptr;
  QAction *m_pDisplayQualityAction = nullptr;
  GUI::CPushButton *m_pShowLimitsButton = nullptr;
  QAction *m_pShowLimitsAction = nullptr;
  GUI::CPushButton *m_pLuminanceMapButton = nullptr;
  QAction *m_pLuminanceMapAction = nullptr;
  HDRSlider *m_pZoomSlider = nullptr;
  GUI::CPushButton *m_pActualSizeButton = nullptr;
  GUI::CPushButton *m_pFitToScreenButton = nullptr;
  GUI::CPushButton *m_pAdditionalButton = nullptr;
  QWidget *m_pAdditionalSpacer = nullptr;
  QAction *m_pAdditionalSpacerAction = nullptr;
  GUI::CPushButton *m_pCropButton = nullptr;
  GUI::CPushButton *m_pMirrorButton = nullptr;
  GUI::CPushButton *m_pFlipButton = nullptr;
  GUI::CPushButton *m_pRotateLeftButton = nullptr;
  GUI::CPushButton *m_pRotateRightButton = nullptr;
  GUI::CPushButton *m_pAlignScrollButton = nullptr;
  GUI::CPushButton *m_pAlignRotateButton = nullptr;
  GUI::CPushButton *m_pAlignZoomButton = nullptr;
  GUI::CPushButton *m_pAlignMikroButton = nullptr;
  HDRSlider *m_pWeightSlider = nullptr;
  GUI::CPushButton *m_pWeightZeroButton = nullptr;
  GUI::CPushButton *m_pWeightFullButton = nullptr;
  HDRSlider *m_pBrushOpacitySlider = nullptr;
  GUI::CComboBox *m_pBrushTypeComboBox = nullptr;
  HDRSlider *m_pBrushSlider = nullptr;
  _QScrollArea *m_pScrollArea = nullptr;
  _QPreviewLabel *m_pPreviewLabel = nullptr;
  QWidget *m_pStatusBar = nullptr;
  // The status bar's texts (preview_status_bar.cpp).
  QLabel *m_pStatusNameLabel = nullptr;
  QLabel *m_pStatusCameraLabel = nullptr;
  QLabel *m_pStatusNoteLabel = nullptr;
  QLabel *m_pStatusPositionLabel = nullptr;
  QLabel *m_pStatusCoordinateLabel = nullptr;
  QLabel *m_pStatusRedLabel = nullptr;
  QLabel *m_pStatusGreenLabel = nullptr;
  QLabel *m_pStatusBlueLabel = nullptr;
  QLabel *m_pStatusColorLabel = nullptr;
  // The additional commands' tool-bar actions (crop to the last alignment
  // button with their separators), shown with the additional button.
  QList<QAction *> m_AdditionalActions;

 signals:
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked();
  void alignScrollClicked();
  void alignRotateClicked();
  void alignZoomClicked();
  void alignDetailClicked();
  void alignMikroClicked();
  void weightSliderUpdated();
  void brushOpacitySliderUpdated();
  void brushSliderUpdated();

 public slots:
  // Zoom and scrolling (preview_zoom.cpp).
  void zoomOutClicked();
  void zoomInClicked();
  void actualSizeClicked();
  void fitToScreenClicked();
  void fitToScreenResize();
  void wheelZoom(qint32 delta, QPoint position);
  void cursorDrag(qint32 dx, qint32 dy, quint32 startHorizontal, quint32 startVertical);
  void doubleClick();
  // Modes.
  void previewModeToggled(bool on);
  void realTimeModeClicked();
  void realTimeModeToggled(bool on);
  // Zoom slider and label size (preview_zoom.cpp).
  void sliderValueUpdated();
  void resizeLabel(bool keepRelativePosition);
  void resizeLabel();
  // Display switches and commands.
  void updateFrameColor(bool ambient);
  void updateDisplayQuality();
  void updateShowLimits();
  void updateShowHeatmap();
  void updateMirror();
  void updateFlip();
  void updateRotateLeft();
  void updateRotateRight();
  void updateAlignScroll();
  void updateAlignRotate();
  void updateAlignZoom();
  void updateAlignDetail();
  void updateAlignMikro();
  void weightZeroClicked();
  void weightFullClicked();
  void brushTypeIndexChanged();
  void weightSliderValueUpdated();
  void brushOpacitySliderValueUpdated();
  void brushSliderValueUpdated();
  // Status bar (preview_status_bar.cpp): the source, the pointer's position
  // in full-resolution pixels (from a pixmap position) and the colour there.
  // Without a current series nothing changes.
  void updateStatusBar(QPoint position, QRgb colour);
  void clearStatusBar();
  // A message in place of the source until the pointer moves over the image
  // again (the outcome of a run, such as a cancelled merge).
  void showStatusMessage(const QString &text);
  QString statusMessage() const;
  // A note that stands beside the source while the pointer moves and
  // leaves, until it is replaced or emptied (what the last run could not
  // apply).
  void showStatusNote(const QString &text);
  QString statusNote() const;
  void additionalButtonToggled(bool checked);
  // Image swap (preview_zoom.cpp).
  void OnSwapImage(bool showSource);

 private:
  GUI::CPushButton *makeButton(const char *objectName, const char *icon, const char *tooltipKey, int side);
  QAction *addToBar(QToolBar *bar, QHBoxLayout *row, QWidget *widget);
  void addSeparator(QToolBar *bar, QHBoxLayout *row);
  void updateModeIcons();
  void buildFirstBar(QToolBar *bar, int side, bool veryLarge, int screenWidth);
  void buildSecondBar(QToolBar *bar, int side, bool veryLarge);
  void buildStatusBar();
  void setZoom(int zoom);
  // The host handed over, else the installed one (may be null).
  PreviewHost *host() const;

  QObject *m_pMainWindow;
  PreviewHost *m_pHost = nullptr;
  QVBoxLayout *m_pMainLayout = nullptr;
  // Rows of the controls when no tool bars are given.
  QWidget *m_pAdditionalGroup = nullptr;
  bool m_bCancelled = false;
  unsigned char m_FrameColor[3] = {46, 46, 46};
  int m_iImageWidth = -1;
  int m_iImageHeight = -1;
  bool m_bHistogramFit = false;
  bool m_bAmbient = false;
  float m_fSavedZoom = 0.0f;
  qint32 m_iSavedHorizontal = 0;
  qint32 m_iSavedVertical = 0;
  QString m_sRealtimeCaption;
  QString m_sRadiusCaption;
};

// The one view and its label (null before the view is built).
extern HDRImagePreview *g_pImagePreview;
extern _QPreviewLabel *g_pPreviewLabel;
