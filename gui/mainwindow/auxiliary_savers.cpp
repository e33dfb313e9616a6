// Saving the images other windows make: the depth map, the focus-peaking
// mask, painted masks, engine textures and composing images. Each asks for
// a file with the short list of 8- and 16-bit formats (unless a path is
// given), remembers the folder and hands an RGB48 image to the result writer
// without master file, HDR source or crop.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdlib>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "model/exposure_series.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {

// Writes pixels that other windows hold to an image file the user picks. Control runs the same way
// in each saver: askAuxiliaryPath settles the path, an empty path ends the save, and
// writeResultImage does the writing. Sources that are not RGB48 with equal channels are first
// converted into a temporary buffer from allocRGB48, while the focus-peaking mask and the
// composing image go to the writer as they come. The depth-map and mask savers return nothing and
// run inside a SaverProgress; saveTexture and saveComposingImage open no progress run of their own
// and return a code. The filters that callers preselect repeat entries of this list word for word.
const char *const kAuxiliaryFilters =
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";

// Lets unique_ptr release the buffer with std::free instead of delete, so every early return in
// the savers gives the memory back.
struct FreeBuffer {
  void operator()(unsigned short *p) const { std::free(p); }
};
using Buffer = std::unique_ptr<unsigned short, FreeBuffer>;

// Six bytes per pixel are three 16-bit channels, so 4000 x 3000 pixels need 72,000,000 bytes. The
// result is empty when MP_PixelBytes rejects the size or the allocation gives null; callers test
// it before they write into it.
Buffer allocRGB48(int width, int height) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return Buffer();
  return Buffer(static_cast<unsigned short *>(MP_FrameworkAlloc(bytes)));
}

// A progress run of the depth-map and mask savers.
struct SaverProgress {
  // Opens step 4 in the constructor and closes it in the destructor, so the step also ends when a
  // saver returns early for missing data or memory. Create it after the file dialog, or the
  // progress would already run while the user is still choosing.
  SaverProgress(const QString &text, const char *title) : thread(1, 0) {
    ProgressBeginStep(4);
    ProgressText(4, text, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    ProgressValue(4, 0.0f);
  }
  ~SaverProgress() {
    ProgressValue(4, 1.0f);
    ProgressFinish(&thread);
  }
  // Being a member, it still exists while the destructor body passes its address to
  // ProgressFinish.
  HDRProgressThread thread;
};

}  // namespace

// The start folder of the saver dialogs: the last folder, or the results
// folder of the options; the chosen folder is remembered when no results
// folder is set. `preferred` (the hand-over source of the mask saver) wins.
static QString askAuxiliaryPath(HDRMainWindow *w, const QString &caption, const QString &name,
                                const QString &selected, const QString &preferred = QString()) {
  // Each later test overrides the one before: the last dialog folder is the base, the results
  // folder replaces it, and `preferred` replaces both. The pictures folder serves only when all
  // three are empty.
  const QString results = g_pOptionsWindow != nullptr ? g_pOptionsWindow->resultsPath() : QString();
  QString folder = w->getLastDialogPath(QStringLiteral("lastDialogPath"));
  if (!results.isEmpty()) folder = results;
  if (!preferred.isEmpty()) folder = preferred;
  if (folder.isEmpty()) folder = Helper::PicturesFolder();
  const QString path = AskResultSavePath(w, caption, folder + QLatin1Char('/') + name,
                                         QString::fromLatin1(kAuxiliaryFilters), selected);
  // With a results folder set in the options, the remembered folder stays as it was, so a save
  // here does not move the start folder of the other dialogs that share this key.
  if (!path.isEmpty() && results.isEmpty()) w->setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  // A folder that is gone or takes no files is said now, before anything
  // is made; the save then counts as not chosen.
  if (!path.isEmpty() && !ResultSaveUsable(w, path, false)) return QString();
  return path;
}

// Proposes the file name without suffix. No series, or a series with an empty result name, gives
// the translated "MyImage", so the proposal is never just "_mask" or "_depthmap".
static QString seriesBaseName(const CExposureSeries *series) {
  const QString name = series != nullptr ? series->GetResultFileName(30, false) : QString();
  return name.isEmpty() ? HDRMainWindow::tr("MyImage") : name;
}

// Does nothing without a current series. The map's pointer and size are checked only after the
// dialog, within the progress run.
void HDRMainWindow::saveDepthMap() {
  CExposureSeries *series = m_pCurrentSeries;
  if (series == nullptr) return;
  const QString path = askAuxiliaryPath(this, tr("Tiefenkarte speichern"),
                                        seriesBaseName(series) + QStringLiteral("_depthmap"),
                                        QStringLiteral("TIFF 16-Bit (*.tiff)"));
  if (path.isEmpty()) return;
  SaverProgress progress(tr("Tiefenkarte wird gespeichert"),
                         QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"));
  const int w = series->DepthMapWidth, h = series->DepthMapHeight;
  if (series->DepthMap == nullptr || w < 1 || h < 1) return;
  Buffer image = allocRGB48(w, h);
  if (!image) {
    ProgressText(4, tr("Nicht genug RAM zum Speichern verfügbar."), 2);
    return;
  }
  // The cast comes first so that the product is computed in size_t: 50000 x 50000 is 2,500,000,000
  // and would overflow an int.
  const size_t n = static_cast<size_t>(w) * h;
  for (size_t i = 0; i < n; ++i) {
    // The map holds three interleaved values per pixel. The middle one is taken as the grey value
    // and written to all three channels, so pixel 2 reads element 7 and fills elements 6 to 8.
    const unsigned short g = series->DepthMap[i * 3 + 1];
    image.get()[i * 3] = image.get()[i * 3 + 1] = image.get()[i * 3 + 2] = g;
  }
  writeResultImage(path, image.get(), 100, false, nullptr, w, h, QString(), nullptr);
}

// The mask must already be RGB48, width * height * 3 values, because it goes to the writer without
// conversion. saveMask differs: it takes one value per pixel.
void HDRMainWindow::saveFocusPeakingMask(int width, int height, const unsigned short *mask) {
  if (mask == nullptr || width < 1 || height < 1) return;
  const QString path = askAuxiliaryPath(this, tr("Focus-Peaking Maske speichern"), tr("Focus Peaking Maske"),
                                        QStringLiteral("TIF 8-Bit (*.tif)"));
  if (path.isEmpty()) return;
  // The writer says in the progress window why a file was not written.
  SaverProgress progress(tr("Maske wird gespeichert"), QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"));
  writeResultImage(path, mask, 100, false, nullptr, width, height, QString(), nullptr);
}

// Takes a Grey16 mask with one value per pixel. The dialog starts in the plugin source folder when
// there is one, ahead of the results folder.
void HDRMainWindow::saveMask(int width, int height, const unsigned short *mask) {
  const QString path = askAuxiliaryPath(this, tr("Maske speichern"),
                                        seriesBaseName(m_pCurrentSeries) + QStringLiteral("_mask"),
                                        QStringLiteral("TIFF 16-Bit (*.tiff)"), m_sPluginSourcePath);
  if (path.isEmpty()) return;
  SaverProgress progress(tr("Maske wird gespeichert"), QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"));
  if (mask == nullptr || width < 1 || height < 1) return;
  Buffer image = allocRGB48(width, height);
  if (!image) {
    ProgressText(4, tr("Nicht genug RAM zum Speichern verfügbar."), 2);
    return;
  }
  const size_t n = static_cast<size_t>(width) * height;
  // Spreads each grey value over three equal channels: mask[2] = 500 sets elements 6, 7 and 8 to
  // 500.
  for (size_t i = 0; i < n; ++i) image.get()[i * 3] = image.get()[i * 3 + 1] = image.get()[i * 3 + 2] = mask[i];
  writeResultImage(path, image.get(), 100, false, nullptr, width, height, QString(), nullptr);
}

// Saves one engine texture; a non-empty `path` skips the dialog, and with it the folder memory and
// the check of the target. Returns -10 for a slot outside the range, MP_NOPATH without a file,
// MP_OUTOFMEMORY without a buffer, kSaveWriteFailed when the writer fails, and otherwise 0, also
// for a slot that has no pixels.
int HDRMainWindow::saveTexture(QString path, int slot) {
  // The 64 slots 800 to 863 are accepted. The proposed name counts from zero, so slot 812 becomes
  // "Texture_012".
  if (slot < 800 || slot > 863) return -10;
  if (path.isEmpty())
    path = askAuxiliaryPath(this, tr("Textur als Bilddatei speichern"), QString::asprintf("Texture_%03d", slot - 800),
                            QStringLiteral("Jpeg 8-Bit (*.jpg)"));
  if (path.isEmpty()) return MP_NOPATH;
  const auto *data = static_cast<const unsigned char *>(MP_UI_GetTextureData(slot));
  const int w = MP_UI_GetTextureWidth(slot), h = MP_UI_GetTextureHeight(slot);
  if (data == nullptr || w < 1 || h < 1) return 0;
  Buffer image = allocRGB48(w, h);
  if (!image) {
    ProgressText(4, tr("Nicht genug RAM zum Speichern verfügbar."), 2);
    return MP_OUTOFMEMORY;
  }
  const size_t n = static_cast<size_t>(w) * h * 3;
  // Moves each 8-bit value into the high byte: 128 becomes 32768 and 255 becomes 65280. The
  // texture is read as three bytes per pixel without gaps between rows.
  for (size_t i = 0; i < n; ++i) image.get()[i] = static_cast<unsigned short>(data[i] << 8);
  return writeResultImage(path, image.get(), 100, false, nullptr, w, h, QString(), nullptr) ? 0 : kSaveWriteFailed;
}

// The image must be RGB48 and is passed on without a copy. Returns -99 when the user cancels the
// warning, MP_NOPATH without a file, 0 for a written file or an empty image, and kSaveWriteFailed
// when writing fails.
int HDRMainWindow::saveComposingImage(QString path, const unsigned short *image, int width, int height) {
  if (m_bComposingWarning) {
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(QCoreApplication::translate("CExposureSeries", "Composingbild speichern"));
    box.setInformativeText(QCoreApplication::translate("CExposureSeries", "Composingbild speichern Warnung"));
    QPushButton *accept =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Akzeptieren"), QMessageBox::RejectRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    setGreenButtonStyle(accept);
    setRedButtonStyle(cancel);
    box.setStyleSheet(replaceStylePlaceholders(GUI::StyledBoxSheet(220, 30)));
    box.exec();
    if (box.clickedButton() == cancel) return -99;
    // Accepting switches the warning off for later calls on this window; cancelling leaves it on,
    // so it appears again at the next save.
    if (box.clickedButton() == accept) m_bComposingWarning = false;
  }
  if (path.isEmpty())
    path = askAuxiliaryPath(this, tr("Composingbild speichern"), tr("Mein Composingbild"),
                            QStringLiteral("Jpeg 8-Bit (*.jpg)"));
  if (path.isEmpty()) return MP_NOPATH;
  if (image == nullptr || width < 1 || height < 1) return 0;
  return writeResultImage(path, image, 100, false, nullptr, width, height, QString(), nullptr) ? 0 : kSaveWriteFailed;
}
