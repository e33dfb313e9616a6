// The selective painter's part of a project: the folder "SelectivePainter"
// in the project's data folder with the settings file "SelectivePainter.ini"
// (version 2.1) and one buffer file per occupied mask or composite image.
//
// Saving writes everything into a fresh folder beside the old one and
// swaps it in only when every file was written: a failed save keeps the
// previous painter data, and files of others in the old folder move over to
// the new one. A link in place of the folder is never followed.

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "engine/core/folder_descriptor.h"
#include "engine/core/staging_mark.h"
#include "kit/dialogs.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "model/image_file_guard.h"
#include "model/project_save.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/settings_file.h"

namespace {

const QString kFolder = QStringLiteral("SelectivePainter");
constexpr int kMaxSide = 65535;

QString PainterFolder(const QString &dataFolder) { return dataFolder + QStringLiteral("/") + kFolder; }

// The marks that prove a fresh folder and a set-aside folder the painter's
// own (engine/core/staging_mark.h): a folder of those names without one is
// left as it is.
const QString kFreshKind = QStringLiteral("painter");
const QString kPreviousKind = QStringLiteral("painter-previous");

SStagingRecord MarkOf(const QString &kind, const QString &path, const QString &folder) {
  return {kind, QFileInfo(folder).absoluteFilePath(), QFileInfo(path).absoluteFilePath()};
}

QString NameOf(const QString &path) { return QFileInfo(path).fileName(); }

// The folder that holds `path`, opened once: every look into the
// painter's folders, rename and removal goes through it, so that the data
// folder swapped with a link meanwhile leads none of them elsewhere.
CFolderDescriptor OpenFolderOf(const QString &path) {
  return CFolderDescriptor::OpenResolved(QFileInfo(path).path());
}

// A stored working size the painter may allocate: both sides 1..65535 and
// the picture within the engine's limit.
bool AcceptableSize(const QSize &size) {
  return size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
         static_cast<long long>(size.width()) * size.height() <= kImageMaxPixels;
}

// The system's words for `error`; empty for none.
QString SystemReason(int error) { return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString(); }

// Renames with the system's reason in `why` when it fails.
bool RenamePath(const QString &from, const QString &to, QString *why) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  *why = SystemReason(errno);
  return false;
}

// Settles the set-aside folder `name` of `data`, opened as `previous`,
// beside the painter's folder `current`: the painter's own files in it are
// outdated and go, files of others move over unless a file of their name
// is there already, and the folder goes once nothing but its mark is left.
void SettlePrevious(const CFolderDescriptor &data, const QString &name, const CFolderDescriptor &previous,
                    const CFolderDescriptor &current) {
  const std::optional<struct stat> opened = previous.status();
  if (!opened) return;
  bool moved = true;
  for (const QString &entry : previous.names().value_or(QStringList())) {
    if (entry == QLatin1String(kStagingMarkName)) continue;  // goes with the folder
    const std::optional<struct stat> state = previous.statusOf(entry);
    if (SePa_IsOwnFileName(entry) && state && S_ISREG(state->st_mode)) {
      previous.removeFile(entry);
      continue;
    }
    moved = previous.rename(entry, current, entry, false) && moved;
  }
  // Whatever could not be moved stays in the previous folder.
  const std::optional<QStringList> left = previous.names();
  if (!moved || !left || left->size() > 1 || (left->size() == 1 && left->first() != QLatin1String(kStagingMarkName)))
    return;
  const std::optional<struct stat> state = data.statusOf(name);
  if (MP_RemoveStagingMark(previous) && state && MP_SameItem(*state, *opened)) data.removeEmptyFolder(name);
}

// Puts the freshly written folder in place of the old one; files of others
// in the old folder move along. False, with the old folder as it was and
// the system's reason in `why` (empty when it gave none), when the swap
// failed: the set-aside mark finds no room on a full disk.
bool SwapInFolder(const QString &fresh, const QString &folder, QString *why) {
  const CFolderDescriptor data = OpenFolderOf(folder);
  if (!data.isValid()) {
    *why = SystemReason(data.error());
    return false;
  }
  const QString name = NameOf(folder), freshName = NameOf(fresh);
  const std::optional<struct stat> state = data.statusOf(name);
  // A link is removed, never followed: what it points to stays untouched.
  if (state && S_ISLNK(state->st_mode) && !data.removeFile(name)) {
    *why = SystemReason(errno);
    return false;
  }
  QString old;
  if (state && !S_ISLNK(state->st_mode)) {
    if (!S_ISDIR(state->st_mode)) {
      *why = SystemReason(ENOTDIR);
      return false;
    }
    // A name of its own: whatever an interrupted save left behind stays.
    for (int attempt = 0; attempt < 100 && old.isEmpty(); ++attempt) {
      const QString candidate =
          name + QStringLiteral(".previous-") + QString::number(QRandomGenerator::global()->generate(), 36);
      if (!data.statusOf(candidate) && errno == ENOENT) old = candidate;
    }
    if (old.isEmpty()) {
      *why = SystemReason(EEXIST);
      return false;
    }
    const CFolderDescriptor current = data.openFolder(name);
    errno = 0;
    if (!MP_WriteStagingMark(current, MarkOf(kPreviousKind, folder, folder))) {
      *why = SystemReason(current.isValid() ? errno : current.error());
      return false;
    }
    if (!data.rename(name, data, old, false)) {
      *why = SystemReason(errno);
      MP_RemoveStagingMark(current);
      return false;
    }
  }
  if (!data.rename(freshName, data, name, false)) {
    *why = SystemReason(errno);
    if (!old.isEmpty() && data.rename(old, data, name, false)) MP_RemoveStagingMark(data.openFolder(name));
    return false;
  }
  // In place: from here on it is the painter's folder, not a fresh one.
  const CFolderDescriptor placed = data.openFolder(name);
  MP_RemoveStagingMark(placed);
  if (!old.isEmpty()) SettlePrevious(data, old, data.openFolder(old), placed);
  return true;
}

// What a save that was cut short left beside the painter's folder, each
// only where its mark proves it the painter's: a fresh folder not yet
// swapped in is thrown away; a previous folder is put back when the cut
// came between the two renames (no painter folder), else its files of
// others move over (the painter's own are outdated) and it goes once
// empty. Links are never followed nor removed. Every look and removal goes
// through one descriptor of the data folder.
void RemoveLeftovers(const QString &dataFolder) {
  const CFolderDescriptor data = CFolderDescriptor::OpenResolved(dataFolder);
  const QString saving = kFolder + QStringLiteral(".saving-"), previousStem = kFolder + QStringLiteral(".previous-");
  for (const QString &name : data.names().value_or(QStringList())) {
    // Only what the painter's mark proves its own: anything else of those
    // names (a link among them) stays as it is.
    if (name.startsWith(saving)) {
      MP_RemoveStagedFolder(data, name, kFreshKind, kFolder);
      continue;
    }
    if (!name.startsWith(previousStem)) continue;
    const CFolderDescriptor previous = data.openFolder(name);
    if (!MP_IsStagedFolder(previous, kPreviousKind, kFolder)) continue;
    const std::optional<struct stat> current = data.statusOf(kFolder);
    if (!current) {
      if (errno == ENOENT && data.rename(name, data, kFolder, false)) MP_RemoveStagingMark(previous);
      continue;
    }
    if (!S_ISDIR(current->st_mode)) continue;
    SettlePrevious(data, name, previous, data.openFolder(kFolder));
  }
}

// A new folder beside the painter's folder, with the permissions of any
// folder the user creates (unlike a temporary folder, which only its owner
// may read); removed again unless kept.
struct SFreshFolder {
  SFreshFolder(const QString &stem, const QString &folder) {
    for (int attempt = 0; attempt < 100 && m_Path.isEmpty(); ++attempt) {
      const QString candidate = stem + QString::number(QRandomGenerator::global()->generate(), 36);
      if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) continue;
      errno = 0;
      if (!QDir().mkdir(candidate)) {
        if (errno == EEXIST) continue;  // taken meanwhile
        m_Error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
        break;
      }
      // Marked before anything goes in; without the mark it is given up.
      errno = 0;
      if (MP_WriteStagingMark(candidate, MarkOf(kFreshKind, candidate, folder))) {
        m_Path = candidate;
      } else {
        m_Error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
        QDir().rmdir(candidate);
        break;
      }
    }
  }
  ~SFreshFolder() {
    // Only the folder that holds the fresh mark goes.
    if (!m_Path.isEmpty() && m_bAutoRemove)
      MP_RemoveStagedFolder(OpenFolderOf(m_Path), NameOf(m_Path), kFreshKind, kFolder);
  }
  bool isValid() const { return !m_Path.isEmpty(); }
  QString path() const { return m_Path; }
  // The system's reason when the folder could not be made or marked.
  QString errorString() const { return m_Error; }
  void setAutoRemove(bool on) { m_bAutoRemove = on; }

 private:
  QString m_Path;
  QString m_Error;
  bool m_bAutoRemove = true;
};

}  // namespace

QString CSelectivePainter::SettingsFile(const QString &folder) {
  return folder + QStringLiteral("/") + QStringLiteral("SelectivePainter.ini");
}

void CSelectivePainter::SaveProject(QSettings &, const QString &dataFolder) {
  GUI::LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataFolder);
  m_bLastProjectSaveOk = false;
  // What failed is named where the project keeps it (not in the folders the
  // save is staged in), with the system's reason.
  const QString painterFolder = PainterFolder(dataFolder);
  QString failedFile, reason;
  const auto fail = [&](const QString &name, const QString &why) {
    failedFile = name.isEmpty() ? painterFolder : painterFolder + QStringLiteral("/") + name;
    reason = why;
    throw Helper::CExceptionIOFailure();
  };
  try {
    if (!QFileInfo(dataFolder).isDir()) fail(QString(), tr("Der Datenordner des Projekts fehlt"));
    RemoveLeftovers(dataFolder);
    SFreshFolder fresh(dataFolder + QStringLiteral("/") + kFolder + QStringLiteral(".saving-"), painterFolder);
    if (!fresh.isValid())
      fail(QString(), fresh.errorString().isEmpty() ? tr("Der Ordner konnte nicht angelegt werden") : fresh.errorString());
    QList<SSePa_DataFile> files;
    QString why;
    const bool written = SettingsFiles::WriteSettingsFile(
        SettingsFile(fresh.path()),
        [&](QSettings &settings) {
          GUI::LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V2.1"));
          WriteProjectState(settings, fresh.path(), &files);
        },
        &why);
    if (!written) fail(QFileInfo(SettingsFile(fresh.path())).fileName(), why);
    QString name;
    if (!SePa_WriteDataFiles(files, m_DataFileWriter, &name, &why)) fail(name, why);
    why.clear();
    if (!SwapInFolder(fresh.path(), painterFolder, &why))
      fail(QString(), why.isEmpty() ? tr("Der neue Ordner konnte nicht an seine Stelle gebracht werden") : why);
    fresh.setAutoRemove(false);
    m_bLastProjectSaveOk = true;
  } catch (const std::exception &e) {
    GUI::LogLine(
        QStringLiteral("CSelectivePainter::SaveProject() -> failed: %1 %2 %3").arg(e.what(), failedFile, reason));
    const QString where = failedFile.isEmpty()
                              ? QString()
                              : QStringLiteral("\n") + QDir::toNativeSeparators(ProjectPathAsSaved(failedFile)) +
                                    (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    if (m_StorageMessage)
      m_StorageMessage(tr("Selective Painter"),
                       tr("Die Daten des Selective Painters konnten nicht gespeichert werden; die zuvor gespeicherten "
                          "Daten bleiben erhalten.") +
                           where);
  }
}

void CSelectivePainter::WriteProjectState(QSettings &settings, const QString &folder, QList<SSePa_DataFile> *files) {
  settings.setValue(QStringLiteral("VersionMajor"), 2);
  settings.setValue(QStringLiteral("VersionMinor"), 1);
  m_pMasks->tSave(&settings, folder, files);
  m_pImages->tSave(&settings, folder, files);
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::tSave()"));
  m_pPaintControls->Brushes().SaveToProject(&settings);
  m_pMaskControls->tSave(&settings);
  m_pMaskDisplayControls->tSave(&settings);
}

QByteArray CSelectivePainter::ProjectStateDigest() {
  // The settings as a project file gets them, written to a file of their
  // own, and the buffers the project would write beside them.
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/lumivane-painter-XXXXXX.ini"));
  if (!file.open()) return {};
  QList<SSePa_DataFile> files;
  {
    QSettings settings(file.fileName(), QSettings::IniFormat);
    WriteProjectState(settings, QString(), &files);
    settings.sync();
    if (settings.status() != QSettings::NoError) return {};
  }
  // Read by its name: the settings replace the file as they write it.
  QFile written(file.fileName());
  if (!written.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash digest(QCryptographicHash::Sha256);
  digest.addData(written.readAll());
  for (const SSePa_DataFile &data : files) {
    digest.addData(data.path.toUtf8());
    const qint64 values[3] = {data.width, data.height, data.bytesPerPixel};
    digest.addData(QByteArrayView(reinterpret_cast<const char *>(values), sizeof(values)));
    if (data.data == nullptr || data.width <= 0 || data.height <= 0) continue;
    // A fast hash of the values: the pixels of a large mask pass in a few
    // milliseconds.
    const size_t bytes = static_cast<size_t>(data.width) * static_cast<size_t>(data.height) * data.bytesPerPixel;
    const size_t hash = qHashBits(data.data, bytes, 0x5e9a);
    digest.addData(QByteArrayView(reinterpret_cast<const char *>(&hash), sizeof(hash)));
  }
  return digest.result();
}

void CSelectivePainter::LoadProject(QSettings &, const QString &dataFolder) {
  GUI::LogLine(QStringLiteral("CSelectivePainter::LoadProject() -> ") + dataFolder);
  Clear();
  if (QFileInfo(dataFolder).isDir() && !QFileInfo(dataFolder).isSymLink()) RemoveLeftovers(dataFolder);
  const QString folder = PainterFolder(dataFolder);
  const QString path = SettingsFile(folder);
  if (!QFileInfo(folder).isDir() || !QFileInfo::exists(path)) return;
  if (!SettingsFiles::IsReadableSettingsFile(path)) return;
  QSettings settings(path, QSettings::IniFormat);
  const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
  const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
  GUI::LogLine(QStringLiteral("CSelectivePainter::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
  if (major < 1 || major > 2) return;
  const SSePa_DataVersion version{major, minor};
  QStringList failures;
  try {
    QList<SSePa_DataFile> files;
    m_pMasks->tLoad(&settings, folder, version, AcceptableSize, &files);
    m_pImages->tLoad(&settings, folder, version, AcceptableSize, &files);
    GUI::LogLine(QStringLiteral("CSePa_PaintControls::tLoad()"));
    m_pPaintControls->Brushes().LoadFromProject(&settings, major, minor);
    m_pMaskControls->tLoad(&settings, major, minor);
    m_pMaskDisplayControls->tLoad(&settings);
    failures = SePa_ReadDataFiles(files);
    PrepareExternalData();
  } catch (const std::exception &e) {
    Clear();
    ShowCriticalError(e);
    return;
  }
  if (!failures.isEmpty() && m_StorageMessage)
    m_StorageMessage(tr("Selective Painter"),
                     tr("Einige Masken oder Bilder des Selective Painters konnten nicht vollständig gelesen werden; "
                        "was fehlt, bleibt leer.") +
                         QStringLiteral("\n") + failures.join(QStringLiteral("\n")));
}
