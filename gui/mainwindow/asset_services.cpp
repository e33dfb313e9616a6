// The picture and file services the main window offers its windows: image
// files read at any size into RGB48 buffers and Grey16 masks, the gradient
// pictures drawn into masks, and the file dialogs for images and curve files
// with the remembered folder "lastDialogPath". The pixel work lives in
// model/asset_images.h; here are the progress windows and the dialogs.

#include <QtCore/QCoreApplication>

#include "kit/save_dialog.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "model/asset_images.h"
#include "modules/selectivepainter/mask_sources.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {

constexpr int kAssetProgressStep = 1;

QString lastDialogKey() { return QStringLiteral("lastDialogPath"); }

QString optionFolder(QString (HDROptionsWindow::*option)() const) {
  return g_pOptionsWindow != nullptr ? (g_pOptionsWindow->*option)() : QString();
}

// The image load's progress run and where its loader posts.
const char *const kImageLoadTitle = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild einladen");
void postImageLoad(float value) { ProgressValue(kAssetProgressStep, value); }

}  // namespace

void HDRMainWindow::readImageSize(const QString &path, int *width, int *height) {
  if (path.isEmpty()) return;
  ReadAssetImageSize(path, width, height);
  ProgressValue(kAssetProgressStep, 0.7f);
}

int HDRMainWindow::loadImageToRGB48(const QString &path, int width, int height, unsigned short *target,
                                    int *decodedWidth, int *decodedHeight, bool showProgress) {
  if (target == nullptr || width < 1 || height < 1 || path.isEmpty())
    return LoadAssetImageToRGB48(path, width, height, target);
  if (!showProgress) return LoadAssetImageToRGB48(path, width, height, target, decodedWidth, decodedHeight);
  const ProgressStepRun progress(kAssetProgressStep, kImageLoadTitle);
  return LoadAssetImageToRGB48(path, width, height, target, decodedWidth, decodedHeight, &postImageLoad);
}

int HDRMainWindow::loadImageToGrey16(const QString &path, int width, int height, unsigned short *target) {
  if (target == nullptr || width < 1 || height < 1 || path.isEmpty())
    return LoadAssetImageToGrey16(path, width, height, target);
  const ProgressStepRun progress(kAssetProgressStep, kImageLoadTitle);
  return LoadAssetImageToGrey16(path, width, height, target, &postImageLoad);
}

void HDRMainWindow::addGradientToGrey16(int number, unsigned short *target, int width, int height, int mode) {
  if (target == nullptr || number < 1 || number > kGradientPictureCount) return;
  AddGradientPictureToGrey16(SePa_ThemeGradientPicture(number), target, width, height, mode);
}

QString HDRMainWindow::selectImageFileToLoad() { return selectImageFileToLoadFrom(QString(), true); }

QString HDRMainWindow::selectImageFileToLoadFrom(const QString &startFolder, bool useLastPath) {
  const QString singleFolder = optionFolder(&HDROptionsWindow::singleImagePath);
  QString start = startFolder;
  if (useLastPath && start.isEmpty()) {
    start = getLastDialogPath(lastDialogKey());
    if (!singleFolder.isEmpty()) start = singleFolder;
  }
  if (start.isEmpty()) start = Helper::PicturesFolder();
  // A host program's hand-over names the folder its picture came from.
  if (!m_sPluginSourcePath.isEmpty()) start = m_sPluginSourcePath;
  const SImageFileChoice choice =
      RunImageFileDialog(this, tr("Bild einladen"), start, m_sImageFilter, QString(), false);
  const QString path = choice.files.isEmpty() ? QString() : choice.files.first();
  if (useLastPath && !path.isEmpty() && singleFolder.isEmpty()) setLastDialogPath(path, lastDialogKey(), true);
  return path;
}

// The start folder of the curve dialogs: the remembered folder, or the
// options' presets folder when one is set, or the data folder.
static QString curveStartFolder(const HDRMainWindow *window, bool *remember) {
  const QString presets = optionFolder(&HDROptionsWindow::presetsPath);
  *remember = presets.isEmpty();
  QString start = presets.isEmpty() ? window->getLastDialogPath(lastDialogKey()) : presets;
  if (start.isEmpty()) start = window->dataFolderPath();
  return start;
}

QString HDRMainWindow::selectCurveFileToLoad() {
  bool remember = true;
  const QString start = curveStartFolder(this, &remember);
  const SImageFileChoice choice = RunImageFileDialog(this, tr("Kurvendatei einladen"), start,
                                                     tr("Kuvendatei") + QStringLiteral(" (*.ini)"), QString(), false);
  const QString path = choice.files.isEmpty() ? QString() : choice.files.first();
  if (!path.isEmpty() && remember) setLastDialogPath(path, lastDialogKey(), true);
  return path;
}

QString HDRMainWindow::selectCurveFileToSave() {
  bool remember = true;
  const QString start = curveStartFolder(this, &remember);
  const QString filter = tr("Kuvendatei") + QStringLiteral(" (*.ini)");
  const QString path = GUI::PathForFilter(
      RunResultFileDialog(this, tr("Kurvendatei speichern"), start + QLatin1Char('/') + tr("My Curve"), filter, QString()),
      filter);
  if (!path.isEmpty() && remember) setLastDialogPath(path, lastDialogKey(), true);
  return path;
}
