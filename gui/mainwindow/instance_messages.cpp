// Files from outside: the program's command line, messages of a second start
// and drops on the window. Command line and messages go through one
// interpreter that knows projects, hand-over files and image files by their
// endings and decides whether the RAW development dialog takes part.

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QCheckBox>

#include <iostream>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/open_rules.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "kit/when_shown.h"
#include "model/handover_file.h"
#include "model/text_utils.h"
#include "modules/batch/batch_window.h"
#include "modules/raw/raw_development_window.h"
#include "services/hdr_statistic.h"
#include "services/progress.h"
#include "services/single_instance.h"

namespace {

const char kRule[] = "---------------------------------------------------------------";

// The engine switches one interpretation changes, restored on every way out.
class MessageSwitches {
 public:
  MessageSwitches()
      : m_iRawDevelop(MP_UI_GetRawDevelopOnLoad()),
        m_iAskForSave(MP_UI_GetAskForSave()),
        m_iMessageProcessing(MP_UI_GetMessageProcessing()) {}
  // Runs at the end of the enclosing block, including on an early return or an exception, and puts
  // back the values read by the constructor.
  ~MessageSwitches() {
    MP_UI_SetMessageProcessing(m_iMessageProcessing);
    MP_UI_SetAskForSave(m_iAskForSave);
    MP_UI_SetRawDevelopOnLoad(m_iRawDevelop);
  }
  // A copy would write the saved values back a second time, at a moment nobody expects.
  MessageSwitches(const MessageSwitches &) = delete;
  MessageSwitches &operator=(const MessageSwitches &) = delete;

 private:
  int m_iRawDevelop;
  int m_iAskForSave;
  int m_iMessageProcessing;
};

// The suffixes (without dot) a message from another process may name.
QStringList acceptedMessageSuffixes() {
  QStringList suffixes{QStringLiteral("lif"), QStringLiteral("lmvProject")};
  // mid(1) drops the leading dot, so ".jpg" becomes "jpg" like the two suffixes above.
  for (const QString &ending : OpenRules::MessageImageEndings()) suffixes.append(ending.mid(1));
  return suffixes;
}

// std::endl flushes each line, so the output is up to date even while a long load follows.
void print(const QString &line) { std::cout << line.toStdString() << std::endl; }

}  // namespace

// The message is decoded here only to print it readably. The raw text is passed on and decoded
// again by the interpreter, where false marks it as coming from another process.
void HDRMainWindow::receiveMessage(QString message) {
  const std::optional<QStringList> list = SingleInstance::decodeArguments(message);
  print(QStringLiteral("Message received: ") + (list ? list->join(QLatin1Char(' ')) : message));
  InterpretReceivedMessage(message, false);
}

// Refuses the message during a calculation or in filter plugin mode, otherwise splits it into
// paths and tries them in order: a single project, a single hand-over file, then images. fromStart
// means the program's own command line, whose arguments are not limited to known suffixes and
// whose unusable files are reported to the user.
void HDRMainWindow::InterpretReceivedMessage(QString message, bool fromStart) {
  QElapsedTimer timer;
  timer.start();
  // A message that arrives while a long operation shows its progress would
  // start a second load inside the first.
  if (g_ProgressThread.load() != nullptr) {
    HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                      tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
    return;
  }
  // In filter plugin mode the message is dropped after checkPluginMode; nothing is queued for
  // later.
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  {
    // The question about unsaved changes stays: a message must not drop the
    // open project's work silently.
    const MessageSwitches switches;
    if (!message.isEmpty()) {
      MP_UI_SetMessageProcessing(1);
      // True when the option for automatic RAW development on import is ticked. The RAW window's
      // group states are then left alone throughout, so saving and restoring them both depend on
      // this value.
      const bool importSteps = m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox != nullptr &&
                               m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
      HDRRAWDevelopmentWindow *raw = m_pRAWDevelopmentWindow;
      // Saved before uncheckAllGroups below can change them. Each later restoreGroupStates relies
      // on this call having been made.
      if (!importSteps && raw != nullptr) raw->saveGroupStates();

      // A message that does not decode as an argument list is treated as plain text and split by
      // rules of its own.
      const std::optional<QStringList> list = SingleInstance::decodeArguments(message);
      OpenRules::SMessageParts parts =
          list ? OpenRules::MessagePartsOfList(*list) : OpenRules::SplitMessageText(message);
      // Another process may only name files of the known kinds.
      if (!fromStart) {
        // The RAW development switch was already taken out of the paths. It is put back in front
        // so that the check sees the complete argument list, and the checked list is then split
        // again.
        QStringList arguments = parts.paths;
        if (parts.rawDevelopment) arguments.prepend(QLatin1String(SingleInstance::kRawDevelopmentSwitch));
        parts = OpenRules::MessagePartsOfList(
            SingleInstance::checkedMessageArguments(arguments, acceptedMessageSuffixes()));
      }
      // The RAW dialog takes part if the message carries the switch or the import option is
      // ticked. Otherwise it is turned off for this message and its groups are unchecked.
      // MessageSwitches later resets the engine switch, but not the groups.
      if (parts.rawDevelopment) {
        MP_UI_SetRawDevelopOnLoad(1);
      } else if (importSteps) {
        MP_UI_SetRawDevelopOnLoad(1);
      } else {
        MP_UI_SetRawDevelopOnLoad(0);
        if (raw != nullptr) raw->uncheckAllGroups();
      }
      const QString text = parts.paths.join(QLatin1Char(' '));
      print(text);

      bool handled = false;
      // Projects and hand-over files are recognised only when they are the sole path. Among
      // several paths they go through the image sorting below.
      if (parts.paths.size() == 1 && parts.paths.first().endsWith(QLatin1String(".lmvProject"))) {
        const QString project = parts.paths.first();
        print(QStringLiteral("OpenProject: ") + project);
        activateWindow();
        raise();
        m_iWelcomeShown = 1;
        openProject(project);
        handled = true;
      }
      if (!handled) {
        print(QStringLiteral("Command Line Load:") + text);
        print(QStringLiteral("Command Line Lower:") + text.toLower());
      }
      if (!handled && parts.paths.size() == 1 && parts.paths.first().endsWith(QLatin1String(".lif")))
        handled = openHandoverFile(parts.paths.first(), fromStart);

      QStringList images;
      QStringList unopened;  // files of the program's own command line it cannot open
      // Only the command line is tested for existing files and collects unopened ones. With the
      // arguments "-x", "a.jpg" and a missing "b.jpg", "-x" is just printed, "b.jpg" is reported
      // and "a.jpg" is loaded as a single image.
      if (!handled)
        for (const QString &path : parts.paths) {
          if (OpenRules::MessageImageEnding(path).isEmpty()) {
            print(QStringLiteral("Not an image ending: ") + path);
            // Words with a leading "-" are switches the program does not know.
            if (fromStart && !path.startsWith(QLatin1Char('-'))) unopened.append(path);
          } else if (fromStart && !QFileInfo(path).isFile()) {
            print(QStringLiteral("No such file: ") + path);
            unopened.append(path);
          } else {
            images.append(path);
          }
        }
      // At the start the window is not up yet: the message waits for it.
      if (!unopened.isEmpty()) GUI::RunWhenShown(this, [this, unopened] { reportUnopenedArguments(unopened); });
      if (images.size() == 1) {
        activateWindow();
        raise();
        m_iWelcomeShown = 1;
        // With a series open, newProject decides whether loading may go on. If it returns false,
        // the image is not loaded and the open series stays current. Without a series there is
        // nothing to ask.
        bool reset = true;
        if (m_pCurrentSeries != nullptr) {
          reset = newProject();
        }
        if (reset) {
          countUse("m_iSingleImagesLoaded", "0101_LoadSingleImage");
          loadExposureLatitude(images, true);
          if (OpenRules::IsPluginImageEnding(OpenRules::MessageImageEnding(images.first())) &&
              m_pHDRStatistic != nullptr)
            m_pHDRStatistic->add(QStringLiteral("m_iImagesFromPlugin"), 1);
        }
      } else if (images.size() > 1) {
        // For several images the user's groups come back before the load is called. A single image
        // is loaded with the groups still unchecked and gets them back only at the end.
        if (!importSteps && raw != nullptr) raw->restoreGroupStates();
        activateWindow();
        raise();
        m_iWelcomeShown = 1;
        loadExposureLatitude(images, true);
      }
      // The condition mirrors the branch that unchecked the groups. With the switch or the import
      // option they were not unchecked, so there is nothing to give back here.
      if (!importSteps && !parts.rawDevelopment && raw != nullptr) raw->restoreGroupStates();
    }
  }
  // Printed after the inner block has closed, so the engine switches are already restored. The
  // refusals above return without this line.
  print(QStringLiteral("InterpretReceivedMessage: %1 ms").arg(timer.elapsed()));
}

// Sorts the paths into two lists and shows both in one box, each under its own heading; an empty
// list adds no heading.
void HDRMainWindow::reportUnopenedArguments(const QStringList &paths) {
  // A name the system handed over in bytes that are no UTF-8 cannot be
  // looked up at all: it is named apart, not as missing.
  QStringList missing, unreadable;
  for (const QString &path : paths)
    (FileNameUnreadable(path) ? unreadable : missing) << QDir::toNativeSeparators(path);
  QStringList parts;
  if (!missing.isEmpty())
    parts << tr("Diese Dateien gibt es nicht, oder sie sind keine Bilder, Projekte oder Übergabedateien:") +
                 QStringLiteral("\n\n") + missing.join(QLatin1Char('\n'));
  if (!unreadable.isEmpty())
    parts << tr("Diese Dateinamen sind kein gültiges UTF-8; das Programm kann sie nicht lesen und die Dateien "
                "nicht öffnen. Bitte benennen Sie die Dateien um:") +
                 QStringLiteral("\n\n") + unreadable.join(QLatin1Char('\n'));
  HDRMessageBox box(this, QMessageBox::Warning, tr("Datei kann nicht geöffnet werden"),
                    parts.join(QStringLiteral("\n\n")), QString(), tr("Ok"));
  // File names are shown literally. As rich text, a name containing "<" or "&" could be taken for
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// Returns true once the file's images were passed on for loading. It returns false for a FILTER
// file that reaches a running program; the caller then treats the path like any other, and the
// image sorting prints it if its ending is no image ending.
bool HDRMainWindow::openHandoverFile(const QString &path, bool fromStart) {
  print(QLatin1String(kRule));
  print(QStringLiteral("Open .lif File: ") + path);
  const bool importSteps = m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox != nullptr &&
                           m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
  // The caller may have unchecked the groups for this message. They are restored before loading,
  // so that the hand-over images meet the user's own settings.
  if (!importSteps && m_pRAWDevelopmentWindow != nullptr) m_pRAWDevelopmentWindow->restoreGroupStates();

  const SHandoverFile file = ReadHandoverFile(path);
  print(QStringLiteral("SourceApplication: ") + file.sourceApplication);
  print(QStringLiteral("ImageCount: ") + QString::number(file.imageCount));
  print(QStringLiteral("ImportPath: ") + file.importPath);
  print(QStringLiteral("ExportPath: ") + file.exportPath);
  print(QStringLiteral("SourcePath: ") + file.sourcePath);
  print(QStringLiteral("PluginType: ") + file.pluginType);
  print(QStringLiteral("ExportFile: ") + file.exportImage);
  if (!file.refusedExportImage.isEmpty())
    print(QStringLiteral("ExportImage refused (not a bare result file name): ") + file.refusedExportImage);
  for (qsizetype i = 0; i < file.imagePaths.size(); ++i)
    print(QStringLiteral("Path of Image %1: %2").arg(i).arg(file.imagePaths[i]));
  print(QLatin1String(kRule));

  activateWindow();
  raise();
  // Filter mode can only be entered at the start. Later, checkPluginMode is called and the method
  // leaves before statistics, mode text or plugin paths change.
  const bool filter = file.pluginType == QLatin1String("FILTER");
  if (filter && !fromStart) {
    checkPluginMode(4);
    return false;
  }
  m_iWelcomeShown = 1;
  if (m_pHDRStatistic != nullptr) {
    m_pHDRStatistic->add(QStringLiteral("m_iLIFImports"), 1);
    m_pHDRStatistic->add(QStringLiteral("m_iLIFImagesLoaded"), static_cast<int>(file.imagePaths.size()));
  }
  m_sModeText = file.pluginType;
  if (filter) recordEventCode(QStringLiteral("0002_StartAsFilterPlugin"));
  if (file.sourceApplication == QLatin1String("Lightroom")) recordEventCode(QStringLiteral("0116_ImportFromLightroom"));
  loadExposureLatitude(file.imagePaths, true);
  // Paths, export file and source application are stored after the load call, and the window title
  // is refreshed last, once all of them are set. Keep this order when adding fields.
  m_sPluginSourcePath = HandoverSourceFolder(file.sourcePath);
  m_sPluginExportFile = file.exportImage;
  m_sPluginInputPath = file.importPath;
  m_sPluginOutputPath = file.exportPath;
  setImportApplication(file.sourceApplication, file.pluginType);
  refreshWindowTitle();
  return true;
}

// A single file is handled by its kind, while several files are loaded together as one series
// without being classified. In filter plugin mode the drop is turned away before the event is
// accepted.
void HDRMainWindow::dropEvent(QDropEvent *event) {
  if (isFilterPluginMode()) {
    checkPluginMode(1);
    return;
  }
  const QMimeData *data = event->mimeData();
  if (data == nullptr || !data->hasUrls()) return;
  event->acceptProposedAction();
  activateWindow();
  raise();
  QStringList paths;
  // URLs that are not local files are skipped. If none remain, neither branch below applies and
  // the drop has no further effect.
  for (const QUrl &url : data->urls())
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  if (paths.size() == 1) {
    const QString path = paths.first();
    print(path);
    switch (OpenRules::ClassifyDrop(path)) {
      case OpenRules::EDropKind::Project:
        countUse("m_iDragDropLoadProject", "0115_DragDropLoadProject");
        openProject(path);
        break;
      case OpenRules::EDropKind::AddonPackage: {
        // Installing changes the program: only after the user agreed.
        HDRMessageBox box(this, QMessageBox::Question, tr("Add-on installieren"),
                          tr("Wollen Sie das Add-on %1 installieren?").arg(QFileInfo(path).fileName()), tr("Ja"),
                          tr("Nein"));
        box.setStyleSheet(GUI::TwoButtonBoxSheet());
        box.exec();
        if (box.isYesClicked()) installAddonPackage(path);
        break;
      }
      case OpenRules::EDropKind::HandoverFile:
        // Takes the same way as a message from another process. It is therefore refused during a
        // calculation, and a FILTER file is not opened.
        InterpretReceivedMessage(path, false);
        break;
      case OpenRules::EDropKind::Folder:
        countUse("m_iDragDropLoadFolder", "0114_DragDropLoadFolder");
        // The folder must be set before the timer fires, as exposureSeriesBrowse is called without
        // arguments. The 10 ms delay lets this handler return first, so the drop is finished when
        // browsing begins.
        if (m_pBatchWindow != nullptr) m_pBatchWindow->setDroppedFolder(path);
        QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        break;
      case OpenRules::EDropKind::Image:
        countUse("m_iDragDropLoadImage", "0112_DragDropLoadImage");
        loadImage(path, true);
        break;
    }
  } else if (paths.size() > 1) {
    // The size is a qsizetype; the cast gives both statistic calls the same plain int.
    const int n = static_cast<int>(paths.size());
    if (m_pHDRStatistic != nullptr) {
      m_pHDRStatistic->add(QStringLiteral("m_iDragDropLoadSeries"), 1);
      m_pHDRStatistic->add(QStringLiteral("m_iExposureSeriesImagesLoaded"), n);
      m_pHDRStatistic->add(QStringLiteral("m_iSeriesHighestImageAmount"), n);
    }
    recordEventCode(QStringLiteral("0102_LoadImageSeries"));
    recordEventCode(QStringLiteral("0113_DragDropLoadSeries"));
    loadExposureLatitude(paths, true);
  }
}
