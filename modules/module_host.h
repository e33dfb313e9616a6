#pragma once
// What the module windows need of the program's main window, as the main
// window offers it to them. The main window implements the host
// (gui/mainwindow/module_host.cpp) and installs it while it exists; the
// module windows ask for it at every use and go without it when there is
// none (a module window on its own, as in the module tests), exactly as they
// did without a main window.
//
// Every call runs on the GUI thread.

#include <QtCore/QString>
#include <QtCore/QStringList>

class HDRStatistic;
class QWidget;
struct SCropData;

class ModuleHost {
 public:
  virtual ~ModuleHost() = default;

  // The main window the host stands for; module windows built by it have it
  // as their parent.
  virtual QWidget *window() const = 0;

  // ---- dialogs and options ----
  // The folder remembered under the key (the module windows use
  // "lastDialogPath"), and remembering one: the path's folder when
  // stripFileName is set.
  virtual QString lastDialogPath(const QString &key) const = 0;
  virtual void setLastDialogPath(const QString &path, const QString &key, bool stripFileName) = 0;
  // The options' project folder (the current directory when that folder does
  // not exist); empty without an options window or with an empty option.
  virtual QString projectFolderOption() const = 0;
  // The options' "ask before" switch: true when it is checked and when there
  // is no options window.
  virtual bool confirmationsOn() const = 0;
  // Remembered open states of collapsible sections by key (open when none).
  virtual bool collapsibleState(const QString &key) const = 0;
  virtual void setCollapsibleState(const QString &key, bool open) = 0;

  // ---- images of the current project (RGB48, not copied, not passed on) ----
  // Both outputs are written in every case (null and 0 x 0 without an image).
  // The series' merged result.
  virtual unsigned short *seriesImage(int &width, int &height) const = 0;
  // The merged result while the exposure panel is shown, else the
  // post-processing result with the series size.
  virtual unsigned short *currentImage(int &width, int &height) const = 0;
  // The post-processing result with its own size, only while the exposure
  // panel is hidden and a stack is current.
  virtual unsigned short *postProcessingResult(int &width, int &height) const = 0;
  // The pixel size of `data`'s crop of the current series' full size (the
  // size its crops are cut from, also while the series is merged at preview
  // size); false and 0 x 0 without a series.
  virtual bool cropSizeForSeries(const SCropData &data, int &width, int &height) const = 0;

  // ---- picture files (the main window's asset services) ----
  // Results: 0, -1 not decodable, -2 no target, -7 a size below 1, -8 no
  // path; a target is written only on success and nothing is shown.
  // The size of an image file; the outputs (each may be null) stay as they
  // are when it cannot be read.
  virtual void readImageSize(const QString &path, int *width, int *height) = 0;
  // The picture stretched to width x height into an RGB48 target; its own
  // size into the outputs (each may be null); with showProgress behind the
  // progress window "Bild einladen".
  virtual int loadImageToRGB48(const QString &path, int width, int height, unsigned short *target,
                               int *decodedWidth, int *decodedHeight, bool showProgress) = 0;
  // The picture's grey values stretched over a width x height mask, behind
  // the progress window "Bild einladen".
  virtual int loadImageToGrey16(const QString &path, int width, int height, unsigned short *mask) = 0;
  // The gradient picture 1..88 drawn over the whole mask: mode 0 replace,
  // 1 maximum, 2 minimum; nothing for another number or no mask.
  virtual void addGradientToGrey16(int number, unsigned short *mask, int width, int height, int mode) = 0;

  // ---- masks and composing images ----
  // Asks for a file and writes the 16-bit mask there.
  virtual void saveMask(int width, int height, const unsigned short *mask) = 0;
  // The AI sky mask and depth map of the current image into `mask`; engine
  // result codes.
  virtual int calcAISkyMask(int width, int height, unsigned short *mask) = 0;
  virtual int calcAIDepthMap(int width, int height, unsigned short *mask) = 0;
  // Asks for a file and writes the composing image there: 0 written (or
  // nothing to write), MP_NOPATH no path chosen, -99 cancelled at the
  // composing warning, MP_OUTOFMEMORY, or the main window's write failure.
  virtual int saveComposingImage(const unsigned short *image, int width, int height) = 0;

  // ---- the per-user data folder and the user textures (slots 800..863) ----
  virtual QString dataFolderPath() const = 0;
  virtual bool hasTextureDataFile(int slot) const = 0;
  virtual int deleteTextureDataFile(int slot) = 0;
  virtual void deleteAllTextureDataFiles() = 0;
  // The names of the files that exist but could not be loaded.
  virtual QStringList reloadTextureDatabase() = 0;
  virtual QString selectImageFileToLoad() = 0;
  // The image open dialog starting in `startFolder`; with useLastPath an
  // empty folder means the remembered one, and the chosen file's folder is
  // remembered. Empty when cancelled.
  virtual QString selectImageFileToLoadFrom(const QString &startFolder, bool useLastPath) = 0;
  virtual int loadTextureWithEdgeMatching(const QString &path, int slot, int *error) = 0;
  // Asks for a file and writes the slot's texture there (results as
  // saveComposingImage, -10 for a slot outside 800..863).
  virtual int saveTexture(int slot) = 0;
  virtual QString selectTextureDatabaseToLoad() = 0;
  virtual QString askTextureDatabaseFile() = 0;
  virtual int loadTextureDatabaseFile(const QString &path, int *error) = 0;
  virtual int saveTextureDatabase(const QString &path, int *error) = 0;
  // The number of textures made.
  virtual int generateTextures(int *error) = 0;

  // ---- the image history ----
  // The valid entry files of the saved projects and of the processed images,
  // by entry number, read from the history store anew under a progress window.
  virtual void historyLists(QStringList *projects, QStringList *images) = 0;
  // Deletes every entry of the history store.
  virtual void clearHistory() = 0;

  // ---- the info dock, which dialogs borrow while they are open ----
  // Its text; empty without an info dock, where setting it does nothing.
  virtual QString infoText() const = 0;
  virtual void setInfoText(const QString &html) = 0;

  // ---- what the program knows of itself ----
  // The usage statistic; null while there is none.
  virtual HDRStatistic *usageStatistic() const = 0;
  virtual QString operatingSystemName() const = 0;
  virtual QString openCLVersionText() const = 0;
};

// The host of the program's main window; null while there is none.
ModuleHost *CurrentModuleHost();
// The host whose window is `widget` (a module window's parent); null for any
// other widget and for null.
ModuleHost *ModuleHostOf(const QWidget *widget);

// Installs a host (it becomes the current one and is found by its window)
// and removes it again (it is no longer found; no host is current afterwards
// if it was the current one). The caller keeps the host; it must be removed
// before it is destroyed.
void InstallModuleHost(ModuleHost *host);
void RemoveModuleHost(ModuleHost *host);
