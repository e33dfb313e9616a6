/*
 * Builds four tool buttons and keeps a zoom number, without showing any picture. The zoom slots
 * change m_iZoom in steps of 25, with 0 standing for a fitted image, and uncheck the fit button
 * whenever they set a percentage.
 */
#include "gui/preview/image_preview_standin.h"

#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "gui/mainwindow/main_window.h"

namespace {
// Without a bar the button stays a plain child of owner; with one, addWidget() moves it into the
// bar.
QToolButton *makeButton(QToolBar *bar, QWidget *owner, const char *icon, const QString &tip, bool checkable) {
  auto *button = new QToolButton(owner);
  button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  button->setToolTip(tip);
  button->setCheckable(checkable);
  if (bar != nullptr) bar->addWidget(button);
  return button;
}
}  // namespace

HDRImagePreview::HDRImagePreview(HDRMainWindow *main, QToolBar *toolBarImage, QToolBar *)
    : QWidget(main) {
  m_pRealtimeModeButton = makeButton(toolBarImage, this, "RealtimeMode", tr("Echtzeitberechnung an/aus"), true);
  m_pActualSizeButton = makeButton(toolBarImage, this, "Zoom1to1", tr("Originalgröße"), false);
  m_pFitToScreenButton = makeButton(toolBarImage, this, "ZoomFit2Screen", tr("passende Größe"), true);
  m_pAdditionalButton = makeButton(toolBarImage, this, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), true);
  m_pAdditionalButton->setChecked(true);
  connect(m_pActualSizeButton, &QAbstractButton::clicked, this, &HDRImagePreview::actualSizeClicked);
  connect(m_pFitToScreenButton, &QAbstractButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
}

void HDRImagePreview::zoomInClicked() {
  // Goes to the next multiple of 25: 60 gives 75, 100 gives 125, and a fitted 0 gives 25.
  m_iZoom = (std::max(m_iZoom, 0) / 25 + 1) * 25;
  m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::zoomOutClicked() {
  // Subtracting 1 first makes an exact multiple step down: 100 gives 99 / 25 * 25 = 75. The result
  // stays at 25 or above.
  m_iZoom = std::max(25, (std::max(m_iZoom, 25) - 1) / 25 * 25);
  m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::actualSizeClicked() {
  m_iZoom = 100;
  m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::fitToScreenClicked() {
  // clicked() arrives after the button has toggled, so isChecked() is the new state.
  if (m_pFitToScreenButton->isChecked()) m_iZoom = 0;
}

void HDRImagePreview::realTimeModeClicked() { m_pRealtimeModeButton->click(); }
