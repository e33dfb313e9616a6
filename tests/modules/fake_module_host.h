/*
 * Answers a module window's questions to its host from plain public members, so a test steers the
 * window by assignment and reads the effects back from the same object. The constructor registers
 * the object through InstallModuleHost and the destructor takes it out again, so it has to outlive
 * the windows that use it. Image and size queries share one convention: without a picture, width
 * and height become 0 and the answer is null or false. Reading image files runs the model's real
 * loaders, whereas sky mask, depth map and texture requests get fixed replies and leave their
 * buffers alone.
 */
#pragma once
// A module host for tests of module windows without a main window: a plain
// widget stands for the main window, the answers are fields the test sets,
// and the calls that change something are counted. It installs itself for
// its lifetime.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "model/asset_images.h"
#include "model/crop_data.h"
#include "modules/module_host.h"

// The overrides stay virtual, so a test can derive from this class and replace a single answer, as
// a host with its own current image does.
class FakeModuleHost : public ModuleHost {
 public:
  // The members are built before this body runs, among them a QWidget, so a QApplication must
  // exist first. Overrides of a derived class take effect only once its own constructor has
  // started.
  FakeModuleHost() { InstallModuleHost(this); }
  ~FakeModuleHost() override { RemoveModuleHost(this); }
  // Registration goes by address: a copy would never have been installed, yet its destructor would
  // still call RemoveModuleHost.
  FakeModuleHost(const FakeModuleHost &) = delete;
  FakeModuleHost &operator=(const FakeModuleHost &) = delete;

  // The const_cast lets a const query hand out a widget that can serve as a parent. Qt deletes
  // children along with their parent, so a dialog still parented here goes when the host does.
  QWidget *window() const override { return const_cast<QWidget *>(&mainWindow); }

  // Just one key is remembered. Any other key reads as an empty path, and storing under it is
  // dropped.
  QString lastDialogPath(const QString &key) const override { return key == lastDialogKey ? lastDialog : QString(); }
  void setLastDialogPath(const QString &path, const QString &key, bool) override {
    if (key == lastDialogKey) lastDialog = path;
  }
  QString projectFolderOption() const override { return projectFolder; }
  bool confirmationsOn() const override { return confirmations; }
  bool collapsibleState(const QString &) const override { return true; }
  void setCollapsibleState(const QString &, bool) override {}

  unsigned short *seriesImage(int &width, int &height) const override { return noImage(width, height); }
  unsigned short *currentImage(int &width, int &height) const override {
    if (current == nullptr) return noImage(width, height);
    width = currentWidth;
    height = currentHeight;
    return current;
  }
  unsigned short *postProcessingResult(int &width, int &height) const override { return noImage(width, height); }
  // Both sizes are zeroed before the check, so a false answer leaves no old numbers behind. With a
  // series size set, the result comes from the real computeCropRect and follows the crop data.
  bool cropSizeForSeries(const SCropData &data, int &width, int &height) const override {
    width = height = 0;
    if (seriesWidth < 1 || seriesHeight < 1) return false;
    computeCropRect(data, seriesWidth, seriesHeight, nullptr, nullptr, nullptr, nullptr, &width, &height);
    return true;
  }

  // The pictures come from the model's loaders, without progress windows.
  void readImageSize(const QString &path, int *width, int *height) override {
    ReadAssetImageSize(path, width, height);
  }
  int loadImageToRGB48(const QString &path, int width, int height, unsigned short *target, int *decodedWidth,
                       int *decodedHeight, bool) override {
    return LoadAssetImageToRGB48(path, width, height, target, decodedWidth, decodedHeight);
  }
  int loadImageToGrey16(const QString &path, int width, int height, unsigned short *mask) override {
    ++greyLoads;
    return LoadAssetImageToGrey16(path, width, height, mask);
  }
  // Nothing is drawn into the mask; the call is only noted, in call order.
  void addGradientToGrey16(int number, unsigned short *, int, int, int mode) override {
    gradients.push_back({number, mode});
  }

  void saveMask(int, int, const unsigned short *) override { ++savedMasks; }
  int calcAISkyMask(int, int, unsigned short *) override { return MP_ZEROPOINTER; }
  int calcAIDepthMap(int, int, unsigned short *) override { return MP_ZEROPOINTER; }
  int saveComposingImage(const unsigned short *, int, int) override { return MP_NOPATH; }

  QString dataFolderPath() const override { return dataFolder; }
  bool hasTextureDataFile(int) const override { return false; }
  int deleteTextureDataFile(int) override { return MP_NOPATH; }
  void deleteAllTextureDataFiles() override {}
  QStringList reloadTextureDatabase() override { return {}; }
  QString selectImageFileToLoad() override { return chosenImageFile; }
  // The path is remembered only if the caller asks for it and a file was chosen, so an empty
  // choice, which stands for a cancelled dialog, keeps the old one. It is written directly,
  // without the key check of setLastDialogPath.
  QString selectImageFileToLoadFrom(const QString &, bool useLastPath) override {
    if (useLastPath && !chosenImageFile.isEmpty()) lastDialog = chosenImageFile;
    return chosenImageFile;
  }
  int loadTextureWithEdgeMatching(const QString &, int, int *) override { return MP_NOPATH; }
  int saveTexture(int) override { return MP_NOPATH; }
  QString selectTextureDatabaseToLoad() override { return {}; }
  QString askTextureDatabaseFile() override { return {}; }
  int loadTextureDatabaseFile(const QString &, int *) override { return MP_NOPATH; }
  int saveTextureDatabase(const QString &, int *) override { return MP_NOPATH; }
  int generateTextures(int *) override { return 0; }

  void historyLists(QStringList *projects, QStringList *images) override {
    // Counted even when both pointers are null; each list is filled only if wanted.
    ++historyReads;
    if (projects != nullptr) *projects = historyProjects;
    if (images != nullptr) *images = historyImages;
  }
  void clearHistory() override { ++historyClears; }

  QString infoText() const override { return info; }
  void setInfoText(const QString &html) override { info = html; }

  HDRStatistic *usageStatistic() const override { return statistic; }
  QString operatingSystemName() const override { return systemName; }
  QString openCLVersionText() const override { return openCLVersion; }

  QWidget mainWindow;
  QString lastDialogKey = QStringLiteral("lastDialogPath");
  QString lastDialog;
  QString projectFolder;
  bool confirmations = true;
  QString dataFolder;
  QStringList historyProjects;
  QStringList historyImages;
  QString info;
  QString systemName;
  QString openCLVersion;
  // The current image (RGB48, not owned); none while null.
  unsigned short *current = nullptr;
  int currentWidth = 0;
  int currentHeight = 0;
  // The series' full size; no series while either side is 0.
  int seriesWidth = 0;
  int seriesHeight = 0;
  // Not owned, and null until a test points it at its own object.
  HDRStatistic *statistic = nullptr;
  int savedMasks = 0;
  // The answer of the image file dialog.
  QString chosenImageFile;
  int greyLoads = 0;
  // The gradients drawn, as (number, mode).
  std::vector<std::pair<int, int>> gradients;
  int historyReads = 0;
  int historyClears = 0;

 private:
  // Shared reply of the image queries that have no picture to give.
  static unsigned short *noImage(int &width, int &height) {
    width = height = 0;
    return nullptr;
  }
};
