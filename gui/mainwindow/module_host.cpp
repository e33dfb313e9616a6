/*
 * Adapts the main window to the ModuleHost interface, so that module windows can reach its
 * dialogs, image loading, textures and history without knowing its class. The adapter holds only a
 * pointer to the window and forwards calls with little logic of its own, mostly fallbacks for a
 * missing options window, info dock or series. InstallMainWindowModuleHost() creates and registers
 * it, and RemoveMainWindowModuleHost() has to run while the window pointer is still usable as a
 * lookup key.
 */
#include "gui/mainwindow/module_host.h"

#include <QtWidgets/QCheckBox>

#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"
#include "modules/module_host.h"

namespace {

// Every call goes to the main window, its options window or its info dock
// as the module windows reached them directly before.
class MainWindowModuleHost : public ModuleHost {
 public:
  // The methods use this pointer without a null check; InstallMainWindowModuleHost() turns a null
  // window away before it gets here.
  explicit MainWindowModuleHost(HDRMainWindow *window) : m_pWindow(window) {}

  QWidget *window() const override { return m_pWindow; }

  QString lastDialogPath(const QString &key) const override { return m_pWindow->getLastDialogPath(key); }
  void setLastDialogPath(const QString &path, const QString &key, bool stripFileName) override {
    m_pWindow->setLastDialogPath(path, key, stripFileName);
  }
  // Empty when the window has no options window, so a caller needs its own fallback folder.
  QString projectFolderOption() const override {
    return m_pWindow->m_pOptionsWindow != nullptr ? m_pWindow->m_pOptionsWindow->pathOption(0) : QString();
  }
  // Falls back to true: with no options window or no check box, the user is asked rather than not
  // asked. Only an existing, unchecked box turns confirmations off.
  bool confirmationsOn() const override {
    const QCheckBox *ask = g_pOptionsWindow != nullptr ? g_pOptionsWindow->m_pAutoSafeBoxCheckBox : nullptr;
    return ask == nullptr || ask->isChecked();
  }
  bool collapsibleState(const QString &key) const override { return m_pWindow->collapsibleState(key); }
  void setCollapsibleState(const QString &key, bool open) override { m_pWindow->setCollapsibleState(key, open); }

  // The three image getters hand on the main window's pointer as it is. The adapter makes no copy
  // and frees nothing, and the size comes back through the two references.
  unsigned short *seriesImage(int &width, int &height) const override {
    return m_pWindow->getSeriesImage(width, height);
  }
  unsigned short *currentImage(int &width, int &height) const override {
    return m_pWindow->getCurrentImage(width, height);
  }
  unsigned short *postProcessingResult(int &width, int &height) const override {
    return m_pWindow->getPostProcessingResult(width, height);
  }
  bool cropSizeForSeries(const SCropData &data, int &width, int &height) const override {
    const CExposureSeries *series = m_pWindow->m_pCurrentSeries;
    // Cleared before the test, so a caller that ignores a false result reads 0 x 0 and not
    // leftover values.
    width = height = 0;
    // The crop is worked out for the current series, so there must be one and both its sides must
    // be at least 1.
    if (series == nullptr || series->Width < 1 || series->Height < 1) return false;
    m_pWindow->cropSizeForSeries(data, &width, &height);
    return true;
  }

  void readImageSize(const QString &path, int *width, int *height) override {
    m_pWindow->readImageSize(path, width, height);
  }
  int loadImageToRGB48(const QString &path, int width, int height, unsigned short *target, int *decodedWidth,
                       int *decodedHeight, bool showProgress) override {
    return m_pWindow->loadImageToRGB48(path, width, height, target, decodedWidth, decodedHeight, showProgress);
  }
  int loadImageToGrey16(const QString &path, int width, int height, unsigned short *mask) override {
    return m_pWindow->loadImageToGrey16(path, width, height, mask);
  }
  void addGradientToGrey16(int number, unsigned short *mask, int width, int height, int mode) override {
    m_pWindow->addGradientToGrey16(number, mask, width, height, mode);
  }

  void saveMask(int width, int height, const unsigned short *mask) override {
    m_pWindow->saveMask(width, height, mask);
  }
  int calcAISkyMask(int width, int height, unsigned short *mask) override {
    return m_pWindow->calcAISkyMask(width, height, mask);
  }
  int calcAIDepthMap(int width, int height, unsigned short *mask) override {
    return m_pWindow->calcAIDepthMap(width, height, mask);
  }
  int saveComposingImage(const unsigned short *image, int width, int height) override {
    return m_pWindow->saveComposingImage(QString(), image, width, height);
  }

  QString dataFolderPath() const override { return m_pWindow->dataFolderPath(); }
  bool hasTextureDataFile(int slot) const override { return m_pWindow->hasTextureDataFile(slot); }
  int deleteTextureDataFile(int slot) override { return m_pWindow->deleteTextureDataFile(slot); }
  void deleteAllTextureDataFiles() override { m_pWindow->deleteAllTextureDataFiles(); }
  QStringList reloadTextureDatabase() override { return m_pWindow->reloadTextureDatabase(); }
  QString selectImageFileToLoad() override { return m_pWindow->selectImageFileToLoad(); }
  QString selectImageFileToLoadFrom(const QString &startFolder, bool useLastPath) override {
    return m_pWindow->selectImageFileToLoadFrom(startFolder, useLastPath);
  }
  // Here and in the texture database calls below, the error pointer is passed through untouched;
  // the adapter never writes to it.
  int loadTextureWithEdgeMatching(const QString &path, int slot, int *error) override {
    return m_pWindow->loadTextureWithEdgeMatching(path, slot, error);
  }
  int saveTexture(int slot) override { return m_pWindow->saveTexture(QString(), slot); }
  QString selectTextureDatabaseToLoad() override { return m_pWindow->selectTextureDatabaseToLoad(); }
  QString askTextureDatabaseFile() override { return m_pWindow->askTextureDatabaseFile(); }
  int loadTextureDatabaseFile(const QString &path, int *error) override {
    return m_pWindow->loadTextureDatabaseFile(path, error);
  }
  int saveTextureDatabase(const QString &path, int *error) override {
    return m_pWindow->saveTextureDatabase(path, error);
  }
  int generateTextures(int *error) override { return m_pWindow->generateTextures(error); }

  // The three flags are fixed here, so every module gets its lists built under the same settings.
  void historyLists(QStringList *projects, QStringList *images) override {
    m_pWindow->CreateHistoryLists(projects, images, true, true, true);
  }
  void clearHistory() override { m_pWindow->clearHistory(); }

  // Reads as empty without an info dock, and setInfoText() then drops its text. A module can
  // therefore not rely on reading back what it has set.
  QString infoText() const override {
    return g_pInfoDockWidget != nullptr ? g_pInfoDockWidget->m_strInfoText : QString();
  }
  void setInfoText(const QString &html) override {
    if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(html);
  }

  HDRStatistic *usageStatistic() const override { return m_pWindow->m_pHDRStatistic; }
  QString operatingSystemName() const override { return m_pWindow->operatingSystemName(); }
  QString openCLVersionText() const override { return m_pWindow->openCLVersionText(); }

 private:
  // Not owned. The window must outlive this adapter, which is why its destructor removes the host.
  HDRMainWindow *m_pWindow;
};

}  // namespace

void InstallMainWindowModuleHost(HDRMainWindow *window) {
  if (window == nullptr) return;
  // The window's constructors may call this more than once. A host that already exists is
  // installed again instead of being replaced, so there is one adapter per window and none leaks.
  ModuleHost *host = ModuleHostOf(window);
  InstallModuleHost(host != nullptr ? host : new MainWindowModuleHost(window));
}

void RemoveMainWindowModuleHost(HDRMainWindow *window) {
  ModuleHost *host = ModuleHostOf(window);
  // Taken out of the registration before it is deleted; the other way round, the registration
  // would for a moment hold a freed pointer. Deleting a null host does nothing.
  RemoveModuleHost(host);
  delete host;
}
