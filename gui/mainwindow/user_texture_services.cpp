// The user's own textures (slots 800..863) as the main window offers them:
// the files and databases of model/user_textures.h, the file dialogs, and
// an image turned into a texture. Edge matching and the blending of the
// texture generation are least forms until the texture tools exist: an
// image is scaled to 1024 x 1024 as it is, and new textures blend the
// readable ones by their distance in the grid.

#include <QtWidgets/QFileDialog>

#include <vector>

#include "services/helper_services.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "model/user_textures.h"

namespace {

QString databaseFilter() { return HDRMainWindow::tr("Texture Database (*.tdb)"); }

void setError(int *error, ETextureFileError value) {
  if (error != nullptr) *error = value;
}

}  // namespace

bool HDRMainWindow::hasTextureDataFile(int slot) const { return HasUserTextureFile(m_sDataFolder, slot); }

int HDRMainWindow::deleteTextureDataFile(int slot) { return RemoveUserTextureFile(m_sDataFolder, slot); }

void HDRMainWindow::deleteAllTextureDataFiles() { RemoveAllUserTextureFiles(m_sDataFolder); }

QStringList HDRMainWindow::reloadTextureDatabase() { return ReloadUserTextures(m_sDataFolder); }

QString HDRMainWindow::selectImageFileToLoad() {
  QString folder = getLastDialogPath(QStringLiteral("lastDialogPath"));
  if (folder.isEmpty()) folder = Helper::PicturesFolder();
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Bild einladen"), folder,
      tr("Bilder") + QStringLiteral(" (*.jpg *.jpeg *.png *.tif *.tiff *.bmp *.webp *.exr *.hdr *.jp2 *.psd)"));
  if (!path.isEmpty()) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  return path;
}

int HDRMainWindow::loadTextureWithEdgeMatching(QString path, int slot, int *error) {
  setError(error, eTFE_NONE);
  if (!IsUserTextureSlot(slot)) return eUTX_INVALID_SLOT;
  if (path.isEmpty()) path = selectImageFileToLoad();
  if (path.isEmpty()) return eUTX_NO_PATH;
  std::vector<unsigned short> pixels(static_cast<size_t>(kUserTextureSide) * kUserTextureSide * 3);
  if (!loadImageToRGB48(path, kUserTextureSide, kUserTextureSide, pixels.data(), true)) {
    setError(error, eTFE_UNREADABLE);
    return eUTX_FAILED;
  }
  ETextureFileError written = eTFE_NONE;
  if (WriteUserTextureFile(m_sDataFolder, slot, pixels.data(), &written) != eUTX_OK) {
    setError(error, written);
    return eUTX_FAILED;
  }
  LoadUserTexture(m_sDataFolder, slot);
  return eUTX_OK;
}

// The start folder of the database dialogs: the last dialog folder, or the
// presets folder of the options while the single-images folder is set; the
// chosen folder is remembered only without that option.
static QString databaseStartFolder(const HDRMainWindow *w, bool *remember) {
  const bool optionFolder = g_pOptionsWindow != nullptr && !g_pOptionsWindow->singleImagePath().isEmpty();
  *remember = !optionFolder;
  return optionFolder ? g_pOptionsWindow->presetsPath() : w->getLastDialogPath(QStringLiteral("lastDialogPath"));
}

QString HDRMainWindow::selectTextureDatabaseToLoad() {
  bool remember = true;
  const QString folder = databaseStartFolder(this, &remember);
  const QString path = QFileDialog::getOpenFileName(this, tr("Texturdatenbank einladen"), folder, databaseFilter());
  if (!path.isEmpty() && remember) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  return path;
}

QString HDRMainWindow::askTextureDatabaseFile() {
  bool remember = true;
  const QString folder = databaseStartFolder(this, &remember);
  const QString path = QFileDialog::getSaveFileName(this, tr("Texturdatenbank speichern"),
                                                    folder + QLatin1Char('/') + tr("My Texturdatabase"),
                                                    databaseFilter());
  if (!path.isEmpty() && remember) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  return path;
}

int HDRMainWindow::loadTextureDatabaseFile(QString path, int *error) {
  setError(error, eTFE_NONE);
  if (path.isEmpty()) path = selectTextureDatabaseToLoad();
  if (path.isEmpty()) return eUTX_NO_PATH;
  ETextureFileError reason = eTFE_NONE;
  const int result = LoadTextureDatabase(m_sDataFolder, TextureDatabasePath(path), &reason);
  setError(error, reason);
  return result;
}

int HDRMainWindow::saveTextureDatabase(QString path, int *error) {
  setError(error, eTFE_NONE);
  if (path.isEmpty()) path = askTextureDatabaseFile();
  if (path.isEmpty()) return eUTX_NO_PATH;
  ETextureFileError reason = eTFE_NONE;
  const int result = SaveTextureDatabase(m_sDataFolder, TextureDatabasePath(path), &reason);
  setError(error, reason);
  return result;
}

int HDRMainWindow::generateTextures(int *error) {
  ETextureFileError reason = eTFE_NONE;
  const int made = GenerateUserTextures(m_sDataFolder, &reason);
  setError(error, reason);
  return made;
}
