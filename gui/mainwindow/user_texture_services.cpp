// The user's own textures (slots 800..863) as the main window offers them:
// the files and databases of model/user_textures.h and their file dialogs.
// Making textures is in texture_creation.cpp.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFileDialog>

#include "kit/save_dialog.h"
#include "services/helper_services.h"
#include "services/progress.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "model/user_textures.h"

namespace {

QString databaseFilter() { return HDRMainWindow::tr("Texture Database (*.tdb)"); }

void setError(int *error, ETextureFileError value) {
  if (error != nullptr) *error = value;
}

// Progress steps of the database save and load.
constexpr int kSaveDatabaseStep = 29;
constexpr int kLoadDatabaseStep = 30;

// Where the database save or load posts its progress.
TextureDatabaseProgress poster(const ProgressStepRun &run) {
  const int step = run.step();
  return [step](float value) { ProgressValue(step, value); };
}

}  // namespace

bool HDRMainWindow::hasTextureDataFile(int slot) const { return HasUserTextureFile(m_sDataFolder, slot); }

int HDRMainWindow::deleteTextureDataFile(int slot) { return RemoveUserTextureFile(m_sDataFolder, slot); }

void HDRMainWindow::deleteAllTextureDataFiles() { RemoveAllUserTextureFiles(m_sDataFolder); }

QStringList HDRMainWindow::reloadTextureDatabase() { return ReloadUserTextures(m_sDataFolder); }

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
  const QString path = GUI::GetSaveFileName(this, tr("Texturdatenbank speichern"),
                                            folder + QLatin1Char('/') + tr("My Texturdatabase"), databaseFilter());
  if (!path.isEmpty() && remember) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  return path;
}

int HDRMainWindow::loadTextureDatabaseFile(QString path, int *error) {
  setError(error, eTFE_NONE);
  if (path.isEmpty()) path = selectTextureDatabaseToLoad();
  if (path.isEmpty()) return eUTX_NO_PATH;
  ETextureFileError reason = eTFE_NONE;
  const ProgressStepRun progress(kLoadDatabaseStep, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank einladen"));
  const int result = LoadTextureDatabase(m_sDataFolder, TextureDatabasePath(path), &reason, poster(progress));
  setError(error, reason);
  return result;
}

int HDRMainWindow::saveTextureDatabase(QString path, int *error) {
  setError(error, eTFE_NONE);
  if (path.isEmpty()) path = askTextureDatabaseFile();
  if (path.isEmpty()) return eUTX_NO_PATH;
  ETextureFileError reason = eTFE_NONE;
  const ProgressStepRun progress(kSaveDatabaseStep, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank speichern"));
  const int result = SaveTextureDatabase(m_sDataFolder, TextureDatabasePath(path), &reason, nullptr, poster(progress));
  setError(error, reason);
  return result;
}
