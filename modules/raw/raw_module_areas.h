#pragma once
// The options and information areas at the top of the RAW module window's
// right-hand column. Options: the preview-mode switch (preview images or
// full-size images) and the zoom and display brightness of the preview,
// which change only the view. Information: the recording data of the
// series' master image.

#include "kit/collapsible.h"

class QLabel;
class CExposure;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CRawModuleOptionsAera : public HDRCollapsible {
  Q_OBJECT
 public:
  explicit CRawModuleOptionsAera(QWidget *window);

  void UpdateControls();
  bool IsPreviewMode() const { return m_bPreviewMode; }
  void SetPreviewMode(bool on) { m_bPreviewMode = on; }

  // Slider position 0..1 → display brightness factor 0.36..3.8416 (1 in the
  // middle), and back.
  static float BrightnessFromSlider(float x);
  static float SliderFromBrightness(float f);

  GUI::CPushButton *PreviewModeButton() const { return m_pPreviewMode; }
  GUI::CSlider *ZoomSlider() const { return m_pZoom; }
  GUI::CSlider *BrightnessSlider() const { return m_pBrightness; }

 signals:
  void SigResetZoom();
  void SigUpdate(quint32 flags);

 public slots:
  void OnPreviewModeEnable(bool on);
  void OnZoom();
  void OnBrightness();

 private:
  bool m_bPreviewMode = false;
  GUI::CPushButton *m_pPreviewMode = nullptr;
  GUI::CSlider *m_pZoom = nullptr;
  GUI::CSlider *m_pBrightness = nullptr;
};

class CRawModuleInformationAera : public HDRCollapsible {
  Q_OBJECT
 public:
  explicit CRawModuleInformationAera(QWidget *window);

  // The master image's data of the current series.
  void UpdateInfoField();
  // The texts of the fields ("---" when a value is missing).
  static QString ResolutionText(int width, int height);
  static QString ExposureTimeText(float seconds);
  static QString FocalLengthText(const QString &focalLength);
  static QString IsoText(int iso);

  QLabel *ResolutionLabel() const { return m_pResolution; }
  QLabel *FNumberLabel() const { return m_pFNumber; }
  QLabel *ExposureTimeLabel() const { return m_pExposureTime; }
  QLabel *FocalLengthLabel() const { return m_pFocalLength; }
  QLabel *IsoLabel() const { return m_pIso; }

 private:
  QWidget *m_pWindow;
  QLabel *m_pResolution = nullptr;
  QLabel *m_pFNumber = nullptr;
  QLabel *m_pExposureTime = nullptr;
  QLabel *m_pFocalLength = nullptr;
  QLabel *m_pIso = nullptr;
};

// Width of the right-hand column: 370 + 80, 150 or 250 by screen class.
int RawModuleColumnWidth();
// A content widget for an area: expanding, transparent, with a vertical
// layout without margins and the area's top spacing.
QWidget *CreateRawAreaContent(HDRCollapsible *area);
