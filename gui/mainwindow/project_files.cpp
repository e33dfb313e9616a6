// Project files: the ".lmvProject" INI file with its ".data" folder, written
// and read by the main window together with every registered project
// participant; save, save as, open, the example projects, the question about
// unsaved changes, the crash-recovery save and the folder utilities.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "engine/core/checked_save_file.h"
#include "engine/core/regular_file.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/project_queries.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "lmv_version.h"
#include "model/exposure_series.h"
#include "model/hosts/project_frame_host.h"
#include "model/project_registry.h"
#include "model/project_save.h"
#include "model/series_persistence.h"
#include "modules/colormodule/color_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/viewers/sequence_player.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"
#include "services/settings_file.h"

namespace {
constexpr int kSaveStep = 9;
constexpr int kLoadStep = 10;
constexpr int kUndoRecoveryStep = 16;
constexpr int kFileVersion = 200;
constexpr int kVersionMajor = LMV_VERSION_MAJOR;
constexpr int kVersionMinor = LMV_VERSION_MINOR;
constexpr int kVersionBuild = LMV_VERSION_BUILD;
constexpr int kSaveModeWritten = MP_STORAGE_PROJECT_MODE;
constexpr int kSaveModeUnmarked = 3;
// Undo levels a data folder may carry; the writer never goes further.
constexpr int kMaxUndoFolders = 50000;
const char *const kProjectExtension = ".lmvProject";

void logPath(const char *what, const QString &a, const QString &b = QString()) {
  std::cout << what << a.toLatin1().constData();
  if (!b.isNull()) std::cout << " -> " << b.toLatin1().constData();
  std::cout << std::endl;
}

QString progressTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// A folder that is really there: no link, no file.
bool isRealFolder(const QString &path) {
  const QFileInfo info(path);
  return info.exists() && info.isDir() && !info.isSymLink();
}

QString withForwardSlashes(const QString &path) { return QDir::fromNativeSeparators(path); }

// Why the project file `path` cannot be written into `folder` (made here
// when missing), in the system's words: a file where a folder should be, a
// folder of the file's name, a folder the program may not write to (a
// read-only disk). Empty when it can.
QString projectFolderRefusal(const QString &folder, const QString &path) {
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), made);
  if (made) return QString::fromLocal8Bit(made.message());
  if (QFileInfo(path).isDir()) return QString::fromLocal8Bit(std::strerror(EISDIR));
  if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) return QString::fromLocal8Bit(std::strerror(errno));
  return QString();
}

// Copies a regular file to a new file `target` with its permissions; a FIFO
// or device in the source's place is not copied (nor waited on). The kernel
// copies (undo steps hold whole pictures): nothing passes through this
// process unless the file system refuses, then it is read and written here.
bool copyRegularFile(const QString &source, const QString &target) {
  QFile in;
  if (!MP_OpenRegularFile(in, source)) return false;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const int from = in.handle(), to = out.handle();
  bool ok = true;
  bool kernel = true;
  std::vector<char> chunk;
  for (;;) {
    if (kernel) {
      const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t{1} << 30, 0);
      if (n > 0) continue;
      if (n == 0) break;
      if (errno == EINTR) continue;
      if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM) {
        ok = false;
        break;
      }
      kernel = false;  // both offsets stand where the kernel stopped
      chunk.resize(size_t{4} << 20);
    }
    const ssize_t got = ::read(from, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    for (ssize_t done = 0; ok && done < got;) {
      const ssize_t put = ::write(to, chunk.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) ok = false;
      else done += put;
    }
    if (!ok) break;
  }
  out.close();
  if (!ok || out.error() != QFileDevice::NoError) {
    QFile::remove(target);
    return false;
  }
  out.setPermissions(QFile::permissions(source));
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Paths, version and key order

QString HDRMainWindow::projectDataFolder(const QString &projectPath) {
  return ProjectDataFolder(withForwardSlashes(projectPath));
}

QString HDRMainWindow::dataFolderMarkerName() { return QStringLiteral(".lmvProjectData"); }

qint64 HDRMainWindow::projectVersionNumber(qint64 major, qint64 minor, qint64 build) {
  return major * 10000000LL + minor * 100000LL + build;
}

bool HDRMainWindow::orderProjectFileKeys(const QString &path, QString *error) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error != nullptr) *error = in.errorString();
    return false;
  }
  const QList<QByteArray> lines = in.readAll().split('\n');
  in.close();

  struct Section {
    QByteArray header;
    QList<QByteArray> lines;
  };
  QList<Section> sections;
  for (const QByteArray &raw : lines) {
    const QByteArray line = raw.endsWith('\r') ? raw.left(raw.size() - 1) : raw;
    if (line.startsWith('[') && line.endsWith(']')) {
      sections.append({line, {}});
      continue;
    }
    if (line.trimmed().isEmpty()) continue;
    if (sections.isEmpty()) sections.append({QByteArray(), {}});
    sections.last().lines.append(line);
  }
  const auto keyOf = [](const QByteArray &line) { return line.left(line.indexOf('=')).trimmed(); };
  const auto sortLines = [&keyOf](Section &section, const QList<QByteArray> &order) {
    std::stable_sort(section.lines.begin(), section.lines.end(), [&](const QByteArray &a, const QByteArray &b) {
      const qsizetype ia = order.indexOf(keyOf(a)), ib = order.indexOf(keyOf(b));
      return (ia < 0 ? order.size() : ia) < (ib < 0 ? order.size() : ib);
    });
  };
  const QList<QByteArray> generalOrder = {"Version",         "VersionMajor",        "VersionMinor",  "VersionBuild",
                                          "PostProcessing",  "SaveMode",            "IsActualProjectUndo",
                                          "VideoIsLoaded",   "VideoFilePath",       "VideoFrameNr",  "VideoDuration"};
  const QList<QByteArray> playerOrder = {"ePlayMode", "bImageBlend",     "fSpeed",
                                         "fDir",      "fSequencePosRel", "fWeightBlendRel"};
  int general = -1, player = -1;
  for (int i = 0; i < sections.size(); ++i) {
    if (sections[i].header == "[General]") general = i;
    if (sections[i].header == "[SequencePlayer]") player = i;
  }
  if (general >= 0) sortLines(sections[general], generalOrder);
  if (player >= 0) {
    sortLines(sections[player], playerOrder);
    // The player's keys follow the main window's own.
    Section moved = sections.takeAt(player);
    if (general > player) --general;
    sections.insert(general >= 0 ? general + 1 : 0, moved);
  }

  QByteArray text;
  for (int i = 0; i < sections.size(); ++i) {
    if (i > 0) text += '\n';
    if (!sections[i].header.isEmpty()) text += sections[i].header + '\n';
    for (const QByteArray &line : sections[i].lines) text += line + '\n';
  }
  return WriteFileAtomically(path, text, error);
}

// ---------------------------------------------------------------------------
// Folder utilities

bool HDRMainWindow::copyDir(const QString &source, const QString &destination, bool overwrite) {
  if (!isRealFolder(source)) return false;
  const QDir from(source);
  if (!QDir(destination).exists() && !QDir().mkpath(destination)) return false;
  bool ok = true;
  const QFileInfoList folders =
      from.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  for (const QFileInfo &info : folders) {
    if (info.isSymLink()) continue;  // links are neither followed nor copied
    const QString target = destination + QStringLiteral("/") + info.fileName();
    if (!QDir().mkpath(target)) {
      ok = false;
      continue;
    }
    if (!copyDir(info.filePath(), target, overwrite)) ok = false;
  }
  const QFileInfoList files = from.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
  for (const QFileInfo &info : files) {
    if (info.isSymLink() || info.isDir()) continue;
    const QString target = destination + QStringLiteral("/") + info.fileName();
    if (overwrite && (QFileInfo::exists(target) || QFileInfo(target).isSymLink())) QFile::remove(target);
    if (!copyRegularFile(info.filePath(), target)) ok = false;
  }
  return ok;
}

bool HDRMainWindow::removeDir(const QString &path) {
  if (path.isEmpty()) return false;
  const QFileInfo self(path);
  // A link named like a folder is removed as a link; what it points to stays.
  if (self.isSymLink()) return QFile::remove(path);
  if (!self.exists()) return true;
  if (!self.isDir()) return false;
  const QDir dir(path);
  const QFileInfoList entries = dir.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
  for (const QFileInfo &info : entries) {
    bool ok;
    if (info.isSymLink())
      ok = QFile::remove(info.filePath());
    else if (info.isDir())
      ok = removeDir(info.filePath());
    else
      ok = QFile::remove(info.filePath());
    if (!ok) return false;
  }
  return QDir().rmdir(path);
}

// ---------------------------------------------------------------------------
// Writing

bool HDRMainWindow::writeProjectFile() {
  // 1 - 2
  m_iSaveMode = kSaveModeWritten;
  SetProjectSaveMode(m_iSaveMode);
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kSaveStep);
  ProgressSetTitle(progressTitle("Projekt speichern"));
  ProgressValue(kSaveStep, 0.001f);
  // The path once, and the system's reason (when known) on the line below.
  const auto fileError = [](const QString &what, const QString &reason = QString()) {
    ProgressText(kSaveStep, tr("Dateifehler:") + QStringLiteral(" ") + what + QStringLiteral(" ") +
                                tr("konnte nicht erstellt werden") +
                                (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason),
                 2);
  };

  const QString path = withForwardSlashes(m_sProjectPath);
  const QString dataFolder = projectDataFolder(path);
  const int slash = dataFolder.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash >= 0 ? dataFolder.left(slash) : QStringLiteral(".");

  // A save of this project that was cut short is finished or thrown away
  // first, so the checks below see one complete project.
  if (!path.isEmpty()) RecoverProjectSave(path, dataFolder);

  // A folder of that name that no project of this name wrote is not ours
  // to replace: the project file must exist beside it, or the writer's mark
  // must be in it.
  const QFileInfo dataInfo(dataFolder);
  const bool dataExists = dataInfo.exists() || dataInfo.isSymLink();
  if (dataExists && (dataInfo.isSymLink() || !dataInfo.isDir() ||
                     (!QFileInfo::exists(path) && !QFileInfo::exists(dataFolder + QStringLiteral("/") +
                                                                      dataFolderMarkerName())))) {
    ProgressText(kSaveStep, tr("Dateifehler:") + QStringLiteral(" ") + dataFolder + QStringLiteral(" ") +
                                tr("gehört nicht zu diesem Projekt und wird nicht überschrieben"),
                 2);
    ProgressFinish(&progress);
    return false;
  }

  // 3: the new file and data folder are written beside the old ones and
  // replace them only once complete (see model/project_save.h).
  const QString refusal = path.isEmpty() ? QString() : projectFolderRefusal(folder, path);
  if (path.isEmpty() || !refusal.isEmpty()) {
    fileError(path, refusal);
    ProgressFinish(&progress);
    return false;
  }
  CProjectSave save(path, dataFolder);
  if (!save.Begin()) {
    if (!save.InTheWay().isEmpty()) {
      // A folder of the name the save works in holds what no save of this
      // project left there: it stays, and every save would stop at it.
      ProgressText(kSaveStep, tr("Dateifehler:") + QStringLiteral(" ") + save.InTheWay() + QStringLiteral(" ") +
                                  tr("gehört nicht zu diesem Projekt und wird nicht überschrieben") +
                                  QStringLiteral("\n") +
                                  tr("Das Speichern braucht diesen Namen für seinen Arbeitsordner. Verschieben oder "
                                     "löschen Sie den Ordner, oder speichern Sie das Projekt unter einem anderen "
                                     "Namen."),
                   2);
    } else {
      // Said once with the system's reason (a full disk refuses the first file).
      fileError(dataFolder, save.ErrorString());
    }
    ProgressFinish(&progress);
    return false;
  }
  const QString staging = save.StagingFolder();
  bool ok = true;
  {
    QSettings settings(save.StagedProjectFile(), QSettings::IniFormat);
    if (!settings.isWritable()) {
      fileError(path);
      ProgressFinish(&progress);
      return false;
    }
    // 4
    settings.clear();
    settings.setValue(QStringLiteral("Version"), kFileVersion);
    settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    settings.setValue(QStringLiteral("PostProcessing"),
                      m_pExposureSeriesDock == nullptr || !m_pExposureSeriesDock->isVisibleTo(this));
    settings.setValue(QStringLiteral("SaveMode"), m_iSaveMode);
    settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bWritingUndo);
    settings.setValue(QStringLiteral("VideoIsLoaded"), m_bVideoLoaded);
    settings.setValue(QStringLiteral("VideoFilePath"), m_sVideoFilePath);
    settings.setValue(QStringLiteral("VideoFrameNr"), MP_UI_GetVideoFrameNr());
    settings.setValue(QStringLiteral("VideoDuration"), static_cast<double>(MP_UI_GetVideoDuration()));
    if (m_pSequencePlayer != nullptr) {
      const SSequencePlayerSettings player = m_pSequencePlayer->settings();
      settings.setValue(QStringLiteral("SequencePlayer/ePlayMode"), PlayModeToString(player.ePlayMode));
      settings.setValue(QStringLiteral("SequencePlayer/bImageBlend"), player.bImageBlend);
      settings.setValue(QStringLiteral("SequencePlayer/fSpeed"), static_cast<double>(player.fSpeed));
      settings.setValue(QStringLiteral("SequencePlayer/fDir"), static_cast<double>(player.fDir));
      settings.setValue(QStringLiteral("SequencePlayer/fSequencePosRel"),
                        static_cast<double>(player.fSequencePosRel));
      settings.setValue(QStringLiteral("SequencePlayer/fWeightBlendRel"),
                        static_cast<double>(player.fWeightBlendRel));
    }
    // 6: the files of the old data folder are not taken over, its
    // sub-folders are (the undo copies among them).
    if (dataExists && !save.CarryOverFolders()) {
      fileError(folder);
      ok = false;
    }
    QString markerError;
    if (ok && !WriteFileAtomically(staging + QStringLiteral("/") + dataFolderMarkerName(), QByteArray(), &markerError)) {
      // The first file of the data folder could not be written (a full
      // disk): said once with its reason; the participants' files would
      // only fail alike.
      fileError(dataFolder, markerError);
      ok = false;
    }
    if (ok) {
      // 7
      IProject::SaveAll(settings, staging);
      if (m_pCurrentSeries != nullptr && !m_pCurrentSeries->LastProjectSaveOk()) ok = false;
      if (m_pColorModule != nullptr && !m_pColorModule->LastProjectSaveOk()) ok = false;
      if (m_pSelectivePainter != nullptr && !m_pSelectivePainter->LastProjectSaveOk()) ok = false;
      // 8
      if (MP_UI_GetUndoSave() != 0) {
        const int level = m_iUndoLevel;
        for (int i = 0; ok && i <= level; ++i) {
          const QString source = m_sDataFolder + QStringLiteral("temp%1").arg(i);
          const QString target = staging + QStringLiteral("/temp%1").arg(i);
          logPath("copyDir: ", source, dataFolder + QStringLiteral("/temp%1").arg(i));
          removeDir(target);
          // An undo step that was never written has no folder to copy.
          if (isRealFolder(source) && !copyDir(source, target, true)) {
            fileError(dataFolder + QStringLiteral("/temp%1").arg(i));
            ok = false;
          }
          ProgressValue(kSaveStep, 0.75f + 0.25f * static_cast<float>(i + 1) / static_cast<float>(level + 1));
        }
        for (int index = level + 1; index < kMaxUndoFolders; ++index) {
          const QString stale = staging + QStringLiteral("/temp%1").arg(index);
          const QFileInfo info(stale);
          if (!info.exists() && !info.isSymLink()) break;
          logPath("removeDir: ", dataFolder + QStringLiteral("/temp%1").arg(index));
          removeDir(stale);
        }
        // Built aside and written through a checked file, so that a full
        // disk is named with its reason.
        QString timelineError;
        if (ok && !WriteSettingsAtomically(
                      staging + QStringLiteral("/timeline.ini"),
                      [level](QSettings &timeline) { timeline.setValue(QStringLiteral("undolevel"), level); },
                      &timelineError)) {
          fileError(dataFolder + QStringLiteral("/timeline.ini"), timelineError);
          ok = false;
        }
      }
      // 9
      ProgressValue(kSaveStep, 1.0f);
      if (ok && !SyncSettingsChecked(settings)) {
        fileError(path);
        ok = false;
      }
    }
  }
  QString orderError;
  if (ok && !orderProjectFileKeys(save.StagedProjectFile(), &orderError)) {
    fileError(path, orderError);
    ok = false;
  }
  if (ok) {
    if (!save.Commit()) {
      fileError(path);
      ok = false;
    }
  }
  if (ok) ProgressText(kSaveStep, tr("Projekt gespeichert"), 0);
  ProgressFinish(&progress);
  if (!ok) return false;
  if (saveProjectAct != nullptr) saveProjectAct->setEnabled(false);
  refreshWindowTitle();
  return true;
}

// ---------------------------------------------------------------------------
// Reading

void HDRMainWindow::showProjectMessage(QMessageBox::Icon icon, const QString &title, const QString &text) {
  HDRMessageBox box(this, icon, title, text, QString(), tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

// Why a project cannot be read (a null text when nothing is in the way): a
// missing or unusable project file, data folder or data file, named with
// what is wrong with it.
QString HDRMainWindow::incompleteProjectCause(const QString &path, const QString &dataFolder) {
  if (path.isEmpty()) return QStringLiteral("");
  QString why;
  if (!MP_IsRegularFile(path, &why)) return QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
  const QFileInfo folder(dataFolder);
  const QString folderName = QDir::toNativeSeparators(dataFolder) + QStringLiteral(": ");
  if (folder.isSymLink())
    return folderName + tr("der Datenordner ist eine Verknüpfung; ein Projekt liest nur einen echten Ordner");
  if (!folder.exists()) return folderName + tr("der Datenordner fehlt");
  if (!folder.isDir()) return folderName + tr("der Datenordner ist kein Ordner");
  const QSettings project(path, QSettings::IniFormat);
  if (!SeriesProjectHoldsExposures(project))
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + tr("die Projektdatei nennt keine Belichtungen");
  if (!SeriesProjectDataComplete(project, dataFolder, &why)) return why;
  return QString();
}

bool HDRMainWindow::readProjectFile() {
  m_bLastProjectLoadOk = false;
  // 1 - 2
  const QString path = withForwardSlashes(m_sProjectPath);
  const QString dataFolder = projectDataFolder(path);
  // A save that was cut short is finished (or thrown away) before reading.
  if (!path.isEmpty()) RecoverProjectSave(path, dataFolder);
  const QFileInfo fileInfo(path);
  // A file beyond the bounds is refused before anything of it is read.
  if (!path.isEmpty() && fileInfo.isFile()) {
    QString key;
    const SettingsFiles::ESettingsFileCheck check =
        SettingsFiles::CheckSettingsFile(path, kMaxProjectFileBytes, kMaxProjectLineBytes, &key);
    QString why;
    const QString name = QDir::toNativeSeparators(path);
    switch (check) {
      case SettingsFiles::ESettingsFileCheck::eFileTooLarge:
        why = tr("Die Projektdatei %1 ist %2 MB groß; geöffnet werden Projektdateien bis %3 MB.")
                  .arg(name)
                  .arg(QString::number(static_cast<double>(fileInfo.size()) / (1 << 20), 'f', 1))
                  .arg(kMaxProjectFileBytes >> 20);
        break;
      case SettingsFiles::ESettingsFileCheck::eValueTooLarge:
        why = tr("Die Projektdatei %1 enthält einen Eintrag über %2 MB (%3) und wird nicht geöffnet.")
                  .arg(name)
                  .arg(kMaxProjectLineBytes >> 20)
                  .arg(key);
        break;
      case SettingsFiles::ESettingsFileCheck::eUnsafeVariant:
        why = tr("Die Projektdatei %1 enthält einen Eintrag, den ein Projekt nicht enthalten kann (%2), und wird "
                 "nicht geöffnet.")
                  .arg(name, key);
        break;
      default:
        break;
    }
    if (!why.isEmpty()) {
      std::cout << "Project refused: " << why.toLocal8Bit().constData() << std::endl;
      showProjectMessage(QMessageBox::Warning, tr("Warnung"), why);
      m_sProjectPath.clear();
      refreshWindowTitle();
      return false;
    }
  }
  // The project file, its data folder and the series' data files must be
  // there and hold what the project file claims, checked before anything is
  // allocated for it; a FIFO or device in a file's place is refused unopened.
  const QString cause = incompleteProjectCause(path, dataFolder);
  if (!cause.isNull()) {
    std::cout << "Project data incomplete: " << cause.toLocal8Bit().constData() << std::endl;
    // The cause below the usual line, as plain text: a name never turns into
    // markup or a line break.
    QMessageBox box(QMessageBox::Warning, tr("Warnung"),
                    cause.isEmpty() ? tr("Projektdateien unvollständig.")
                                    : tr("Projektdateien unvollständig.") + QStringLiteral("\n\n") +
                                          GUI::ShownName(cause),
                    QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    m_sProjectPath.clear();
    refreshWindowTitle();
    return false;
  }
  // 3
  QSettings settings(path, QSettings::IniFormat);
  m_iSaveMode = kSaveModeUnmarked;
  if (settings.contains(QStringLiteral("SaveMode"))) {
    bool ok = false;
    const int mode = settings.value(QStringLiteral("SaveMode")).toInt(&ok);
    if (ok) m_iSaveMode = mode;
  }
  SetProjectSaveMode(m_iSaveMode);
  std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
  // 4 - 5
  const auto number = [&settings](const char *key) {
    return settings.value(QLatin1String(key), 0).toLongLong();
  };
  if (number("Version") > kFileVersion) {
    showProjectMessage(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."));
    m_sProjectPath.clear();
    return false;
  }
  if (projectVersionNumber(number("VersionMajor"), number("VersionMinor"), number("VersionBuild")) >
      projectVersionNumber(kVersionMajor, kVersionMinor, kVersionBuild)) {
    showProjectMessage(QMessageBox::Warning, tr("Warnung"), tr("Projektversion ist nicht kompatibel."));
    m_sProjectPath.clear();
    return false;
  }
  // 6
  m_bVideoLoaded = settings.value(QStringLiteral("VideoIsLoaded"), false).toBool();
  m_sVideoFilePath = settings.value(QStringLiteral("VideoFilePath"), QString()).toString();
  MP_UI_SetVideoFrameNr(settings.value(QStringLiteral("VideoFrameNr"), 0).toInt());
  {
    bool ok = false;
    const float duration = settings.value(QStringLiteral("VideoDuration"), 1.0).toFloat(&ok);
    MP_UI_SetVideoDuration(ok ? duration : 1.0f);
  }
  if (m_pSequencePlayer != nullptr) {
    SSequencePlayerSettings player;
    const auto readFloat = [&settings](const char *key, float &field) {
      const QString k = QStringLiteral("SequencePlayer/") + QLatin1String(key);
      if (!settings.contains(k)) return;
      bool ok = false;
      const float v = settings.value(k).toFloat(&ok);
      if (ok) field = v;
    };
    if (settings.contains(QStringLiteral("SequencePlayer/ePlayMode")))
      player.ePlayMode = PlayModeFromString(settings.value(QStringLiteral("SequencePlayer/ePlayMode")).toString());
    if (settings.contains(QStringLiteral("SequencePlayer/bImageBlend")))
      player.bImageBlend = settings.value(QStringLiteral("SequencePlayer/bImageBlend")).toBool();
    readFloat("fSpeed", player.fSpeed);
    readFloat("fDir", player.fDir);
    readFloat("fSequencePosRel", player.fSequencePosRel);
    readFloat("fWeightBlendRel", player.fWeightBlendRel);
    m_pSequencePlayer->setSettings(player);
  }
  // 7
  // The EXIF dock lets go of the old series' metadata with it.
  if (m_pExifDock != nullptr) m_pExifDock->clearImageInfo();
  if (m_pCurrentSeries != nullptr) DeleteSeries(m_pCurrentSeries);
  m_pCurrentSeries = new CExposureSeries();
  // 8
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(kLoadStep);
    ProgressSetTitle(progressTitle("Projekt laden"));
    ProgressValue(kLoadStep, 0.001f);
    IProject::LoadAll(settings, dataFolder);
    ProgressFinish(&progress);
  }
  // 9
  if (m_pHDROperatorDock != nullptr) {
    m_pCurrentSeries->MergeKernel = m_pHDROperatorDock->getCurrentKernelName();
    m_pHDROperatorDock->getParameters(&m_pCurrentSeries->MergeParameters[0][0]);
  }
  // 10
  if (m_pCurrentSeries->Exposures.isEmpty()) {
    newProject();
    return true;
  }
  const bool seriesOk = m_pCurrentSeries->LastProjectLoadOk();
  // 11
  {
    HDRProgressThread progress(1, getProgressDelay());
    m_pCurrentSeries->HasMergeStateChanged(true);
    m_pCurrentSeries->CreateHDR(true);
    ProgressFinish(&progress);
  }
  // 12 - 13
  setupLoadedSeries(true, settings.value(QStringLiteral("PostProcessing"), false).toBool());
  if (saveProjectAct != nullptr) saveProjectAct->setEnabled(false);
  // 14
  if (QFileInfo::exists(dataFolder + QStringLiteral("/timeline.ini"))) restoreUndoHistory(dataFolder);
  // 15
  refreshWindowTitle();
  m_bLastProjectLoadOk = seriesOk;
  return true;
}

bool HDRMainWindow::restoreUndoHistory(const QString &dataFolder) {
  const bool previews = postProcessingAct != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget;
  // a
  if (previews) m_pPresetsDockWidget->stopPreviews();
  // The stored level only counts the folders that are really there, one
  // after the other, and no more points than the options keep (the newest
  // ones are taken).
  // A timeline file that is no regular file restores nothing, and says why.
  const QString timelinePath = dataFolder + QStringLiteral("/timeline.ini");
  QString refusal;
  qint64 stored = -1;
  if (MP_IsRegularFile(timelinePath, &refusal)) {
    QSettings timeline(timelinePath, QSettings::IniFormat);
    bool ok = false;
    stored = timeline.value(QStringLiteral("undolevel"), -1).toLongLong(&ok);
    if (!ok) stored = -1;
  } else {
    refusal = tr("Der Rückgängig-Verlauf des Projekts wurde nicht wiederhergestellt") + QLatin1Char('\n') +
              GUI::ShownName(QDir::toNativeSeparators(timelinePath) + QStringLiteral(": ") + refusal);
  }
  int present = 0;
  while (present < kMaxUndoFolders && isRealFolder(dataFolder + QStringLiteral("/temp%1").arg(present))) ++present;
  const int limit = m_pOptionsWindow != nullptr ? m_pOptionsWindow->undoMaxAmount() : kMaxUndoFolders;
  // Clamped before it is counted up: the largest number a file may hold
  // must not wrap round to none.
  const int available = static_cast<int>(std::clamp<qint64>(stored, -1, present - 1) + 1);
  const int count = std::min(available, std::max(limit, 1));
  const int offset = available - count;
  const int level = count - 1;
  // b - c
  setUndoLevel(level);
  if (level >= 0 && timelineWindowAct != nullptr && !timelineWindowAct->isChecked()) timelineWindowAct->trigger();
  // d - e
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kUndoRecoveryStep);
  ProgressSetTitle(tr("Undo recovery"));
  ProgressValue(kUndoRecoveryStep, 0.0f);
  if (!refusal.isEmpty()) ProgressText(kUndoRecoveryStep, refusal, 2);
  for (int i = 0; i <= level; ++i) {
    const QString source = dataFolder + QStringLiteral("/temp%1").arg(offset + i);
    const QString target = undoFolderPath(i).chopped(1);
    logPath("copyDir: ", source, target);
    removeDir(target);
    copyDir(source, target, true);
    ProgressValue(kUndoRecoveryStep, 0.8f * static_cast<float>(i + 1) / static_cast<float>(level + 1));
  }
  // f - g
  if (m_pTimelineDock != nullptr) m_pTimelineDock->clearEntries();
  for (int i = 0; i <= level; ++i) {
    const QString source = dataFolder + QStringLiteral("/temp%1").arg(offset + i);
    QByteArray thumbnail;
    const QString datPath = source + QStringLiteral("/undo.dat");
    QFile dat;
    if (!QFileInfo(datPath).isSymLink() && MP_OpenRegularFile(dat, datPath) && dat.size() == kUndoThumbBytes)
      thumbnail = dat.read(kUndoThumbBytes);
    if (thumbnail.size() != kUndoThumbBytes) {
      // A missing or damaged thumbnail shows the style background instead.
      thumbnail = QByteArray(static_cast<int>(kUndoThumbBytes), 0);
      const unsigned int colour = MP_UI_GetStyleBackgroundColor();
      auto *pixels = reinterpret_cast<unsigned short *>(thumbnail.data());
      for (int p = 0; p < kUndoThumbWidth * kUndoThumbHeight; ++p) {
        pixels[p * 3] = static_cast<unsigned short>(((colour >> 16) & 0xFF) << 8);
        pixels[p * 3 + 1] = static_cast<unsigned short>(((colour >> 8) & 0xFF) << 8);
        pixels[p * 3 + 2] = static_cast<unsigned short>((colour & 0xFF) << 8);
      }
    }
    QString text;
    const QString iniPath = source + QStringLiteral("/datetime.ini");
    if (MP_IsRegularFile(iniPath))
      text = QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("datetime")).toString();
    if (m_pTimelineDock != nullptr) m_pTimelineDock->addEntry(thumbnail.constData(), i, text, i == level);
    ProgressValue(kUndoRecoveryStep, 0.8f + 0.2f * static_cast<float>(i + 1) / static_cast<float>(level + 1));
  }
  // h
  ProgressValue(kUndoRecoveryStep, 1.0f);
  ProgressFinish(&progress);
  // i - j
  cleanupUndoStorage(false);
  if (previews) m_pPresetsDockWidget->restartPreviews(true);
  return true;
}

// ---------------------------------------------------------------------------
// Save, save as, open

bool HDRMainWindow::saveProjectAsWritten() {
  // 1
  QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
  const QString fixedFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->pathOption(0) : QString();
  if (!fixedFolder.isEmpty()) start = fixedFolder;
  if (start.isEmpty()) start = Helper::PicturesFolder();
  // 2
  QString name;
  if (m_bVideoLoaded) {
    QString video = withForwardSlashes(m_sVideoFilePath);
    const int dot = video.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) video = video.left(dot);
    name = video.mid(video.lastIndexOf(QLatin1Char('/')) + 1);
  } else {
    name = SeriesResultFileName(m_pCurrentSeries, 30, false);
  }
  if (name.isEmpty()) name = tr("MyProject");
  // 3
  QString path = RunProjectFileDialog(this, true, tr("Projekt speichern"), start + QStringLiteral("/") + name,
                                      m_sProjectFilter[0]);
  // 5
  if (path.isEmpty()) return false;
  // 4
  path = withForwardSlashes(path);
  if (fixedFolder.isEmpty()) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  if (!path.endsWith(QLatin1String(kProjectExtension))) path += QLatin1String(kProjectExtension);
  const QString previous = m_sProjectPath;
  m_sProjectPath = path;
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iProjectsSaved"), 1);
  recordEventCode(QStringLiteral("0105_SaveProject"));
  if (!writeProjectFile()) {
    // The title keeps naming the file that really holds the work.
    m_sProjectPath = previous;
    refreshWindowTitle();
    return false;
  }
  addHistoryEntry(true);
  return true;
}

bool HDRMainWindow::saveProjectWritten(bool showExampleRefusal) {
  if (m_sProjectPath.isEmpty()) return saveProjectAsWritten();
  if (m_bExampleProject) {
    if (showExampleRefusal)
      showProjectMessage(QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                         tr("Beispielprojekte können nicht überschrieben werden."));
    return false;
  }
  if (!writeProjectFile()) return false;
  addHistoryEntry(true);
  return true;
}

void HDRMainWindow::saveProjectAs() { saveProjectAsWritten(); }

void HDRMainWindow::saveProject() { saveProjectWritten(true); }

void HDRMainWindow::saveProjectUndo() {
  if (!m_sProjectPath.isEmpty())
    writeProjectFile();
  else
    saveProjectAs();
}

bool HDRMainWindow::saveProjectTo(const QString &path) {
  if (saveProjectAsAct == nullptr || !saveProjectAsAct->isEnabled() || path.isEmpty()) return false;
  QString target = withForwardSlashes(path);
  if (!target.endsWith(QLatin1String(kProjectExtension))) target += QLatin1String(kProjectExtension);
  m_sProjectPath = target;
  // The recovery copy is written also while an example is open, and no box
  // may wait for the user inside the crash handling.
  const bool example = m_bExampleProject;
  m_bExampleProject = false;
  const bool written = saveProjectWritten(false);
  m_bExampleProject = example;
  return written;
}

void HDRMainWindow::openProject() { openProject(QString()); }

void HDRMainWindow::openProject(QString path) {
  // 1
  if (m_pCurrentSeries != nullptr) {
    if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(false, false);
    if (!reset) return;
  }
  // 2
  if (path.isEmpty()) {
    QString start = getLastDialogPath(QStringLiteral("lastDialogPath"));
    const QString fixedFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->pathOption(0) : QString();
    if (!fixedFolder.isEmpty()) start = fixedFolder;
    if (start.isEmpty()) start = Helper::PicturesFolder();
    path = RunProjectFileDialog(this, false, tr("Projekt laden"), start, m_sProjectFilter[0]);
    if (!path.isEmpty() && fixedFolder.isEmpty())
      setLastDialogPath(withForwardSlashes(path), QStringLiteral("lastDialogPath"), true);
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iProjectsLoaded"), 1);
    recordEventCode(QStringLiteral("0104_LoadProject"));
  }
  // 3
  if (!path.isEmpty()) {
    m_sProjectPath = withForwardSlashes(path);
    readProjectFile();
  }
}

void HDRMainWindow::openProjectFromAction() { openProjectFromAction(QString()); }

void HDRMainWindow::openProjectFromAction(QString path) {
  if (isFilterPluginMode()) {
    checkPluginMode(true);
    return;
  }
  openProject(path);
}

void HDRMainWindow::exampleProject() {
  if (isFilterPluginMode()) {
    checkPluginMode(true);
    return;
  }
  const QObject *action = sender();
  QString number;
  if (action == exampleProject1Act) number = QStringLiteral("1");
  else if (action == exampleProject2Act) number = QStringLiteral("2");
  else if (action == exampleProject3Act) number = QStringLiteral("3");
  else return;
  const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/") + QStringLiteral("hdr/") +
                       number + QLatin1String(kProjectExtension);
  openProject(path);
  // The example is kept from being overwritten while it stays open.
  if (m_sProjectPath == withForwardSlashes(path)) m_bExampleProject = true;
}

// ---------------------------------------------------------------------------
// Unsaved changes

int HDRMainWindow::askSaveChanges(bool withCancel) {
  // 1: a deliberate shortcut: without confirmations nothing is asked.
  if (m_bExampleProject) return eSAVE_DISCARDED;
  if (m_pOptionsWindow == nullptr || !m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) return eSAVE_DISCARDED;
  int answer = eSAVE_DISCARDED;
  if (withCancel) {
    // 2
    QMessageBox box;
    QPushButton *yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
    setRedButtonStyle(cancel);
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    const bool wide = MP_UI_GetScreenWidth() >= 3840;
    box.setStyleSheet(replaceStylePlaceholders(wide ? GUI::StyledBoxSheet(115, 30) : GUI::StyledBoxSheet(85, 20)));
    box.exec();
    if (box.clickedButton() == yes)
      answer = eSAVE_WRITTEN;
    else if (box.clickedButton() == cancel)
      answer = eSAVE_CANCELLED;
  } else {
    // 3
    HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::TwoButtonBoxSheet());
    box.exec();
    answer = box.isYesClicked() ? eSAVE_WRITTEN : eSAVE_DISCARDED;
  }
  // 4: "Ja" counts only when the project really reached the disk; a
  // cancelled file dialog or a failed write keeps the work where it is.
  if (answer == eSAVE_WRITTEN) return saveProjectWritten(true) ? eSAVE_WRITTEN : eSAVE_CANCELLED;
  return answer;
}
