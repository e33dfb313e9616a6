// The current result on paper and on the clipboard: printing at full size,
// centred on the page with a margin, and copying the picture the view shows.

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/display/display_conversion.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/dialogs.h"
#include "services/progress.h"

namespace {
// Prints the current result and copies the shown picture to the clipboard. Printing switches the
// view to the normal full-size picture, fetches the pixels, converts them to ARGB and draws them
// into a rectangle fitted to the page; afterwards it restores the preview mode and view. That
// restoring also runs when the dialog is cancelled. Copying takes the preview label's pixmap as it
// stands and changes no mode.
constexpr int kPrintProgressStep = 31;
// The printer's resolution: the painter's viewport is measured in these units.
constexpr int kPrintResolution = 2;
}  // namespace

// Fits the image into the viewport, then leaves 5 % of the fitted size free on each side. A 2000 x
// 1000 image in a 1000 x 1000 viewport fits as 1000 x 500 and gives x 50, y 250 + 25 = 275, size
// 900 x 450. If either size is empty, the viewport comes back unchanged.
QRect HDRMainWindow::printTargetRect(const QRect &viewport, const QSize &image) {
  if (image.isEmpty() || viewport.isEmpty()) return viewport;
  const QSize fitted = image.scaled(viewport.size(), Qt::KeepAspectRatio);
  const int sw = fitted.width();
  const int sh = fitted.height();
  return QRect(viewport.x() + (viewport.width() - sw) / 2 + sw * 5 / 100,
               viewport.y() + (viewport.height() - sh) / 2 + sh * 5 / 100, sw * 90 / 100, sh * 90 / 100);
}

void HDRMainWindow::printResultImage() {
  recordEventCode(QStringLiteral("0119_PrintResultImage"));

  // The normal picture, at full size.
  auto *lumMap = m_pImagePreview != nullptr ? m_pImagePreview->m_pLuminanceMapButton : nullptr;
  // click() also emits clicked(), which setChecked() would not.
  if (lumMap != nullptr && lumMap->isChecked()) lumMap->click();
  auto *previewButton = m_pImagePreview != nullptr ? m_pImagePreview->m_pPreviewModeButton : nullptr;
  const bool previewWasOn = previewButton != nullptr && previewButton->isChecked();
  // Saved before the preview button is toggled and restored after it is toggled back, so both
  // happen in the same mode.
  if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
  if (previewWasOn) previewButton->toggle();
  const bool postProcessingMode = postProcessingAct != nullptr && postProcessingAct->isChecked();
  if (postProcessingMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();

  QPrinter printer(QPrinter::ScreenResolution);
  int width = 0;
  int height = 0;
  const unsigned short *image = nullptr;
  if (m_pCurrentSeries != nullptr) {
    // Must follow the toggle above, as the pixels and their size are meant to be the full-size
    // ones.
    image = getCurrentImage(width, height);
    if (height < width) printer.setPageOrientation(QPageLayout::Landscape);
  }
  printer.setResolution(kPrintResolution);

  std::unique_ptr<uint32_t[]> buffer;
  // A failed allocation gives null instead of an exception and ends in the memory message below.
  // The product is formed in size_t because 50000 * 50000 would overflow an int.
  if (image != nullptr && width > 0 && height > 0)
    buffer.reset(new (std::nothrow) uint32_t[static_cast<size_t>(width) * static_cast<size_t>(height)]);

  QPrintDialog dialog(&printer, nullptr);
  if (dialog.exec() == QDialog::Accepted) {
    if (buffer != nullptr && image != nullptr) {
      HDRProgressThread progress(1, 0);
      ProgressBeginStep(kPrintProgressStep);
      ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
      ProgressPost(kPrintProgressStep, QString(), 0, 0.0f);
      MP_UI_ConvertRGB48ToARGB(width, height, image, buffer.get());
      ProgressPost(kPrintProgressStep, QString(), 0, 0.05f);
      // The QImage only borrows the buffer, which therefore has to live until the pixmap is made
      // from it.
      const QImage wrapped(reinterpret_cast<const uchar *>(buffer.get()), width, height, width * 4,
                           QImage::Format_ARGB32);
      CThreadSafePixmap pixmap(&wrapped);
      ProgressPost(kPrintProgressStep, QString(), 0, 0.1f);
      QPainter painter;
      if (painter.begin(&printer)) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setViewport(printTargetRect(painter.viewport(), QSize(width, height)));
        // The window is set to the image's own pixels, so drawing at 0, 0 fills the target
        // rectangle and the painter does the scaling.
        painter.setWindow(pixmap.pixmap.rect());
        ProgressPost(kPrintProgressStep, QString(), 0, 0.15f);
        painter.drawPixmap(0, 0, pixmap.pixmap);
        ProgressPost(kPrintProgressStep, QString(), 0, 0.95f);
        painter.end();
      }
      ProgressPost(kPrintProgressStep, QString(), 0, 1.0f);
      ProgressFinish(&progress);
    } else {
      HDRMessageBox box(nullptr, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                        QString(), tr("Ok"));
      box.setStyleSheet(GUI::OneButtonBoxSheet());
      box.exec();
    }
  }

  // The pixels are released before the view is rebuilt, which keeps the peak memory down.
  buffer.reset();
  if (previewWasOn && !previewButton->isChecked()) previewButton->toggle();
  if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
  if (postProcessingMode && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
}

// Without a preview label nothing is copied and no event is recorded.
void HDRMainWindow::clipboardResultImage() {
  QLabel *label = m_pImagePreview != nullptr ? static_cast<QLabel *>(m_pImagePreview->m_pPreviewLabel) : nullptr;
  if (label == nullptr) return;
  recordEventCode(QStringLiteral("0118_CopyToClipboard"));
  const QPixmap shown = label->pixmap();
  if (QClipboard *clipboard = QApplication::clipboard()) clipboard->setPixmap(shown, QClipboard::Clipboard);
}
