#pragma once
// Every file the program writes goes through CheckedSaveFile: a temporary
// file beside the target, renamed over it at the end, whose writes are all
// checked. The first short or refused write, a failed
// flush of the buffer or a failed sync cancels the whole write, so the file
// named keeps its previous content byte for byte and no temporary file is
// left beside it.
//
// QSaveFile is not used: its commit() flushes the buffer while
// closing, ignores a failure of that flush and renames the short temporary
// file over the target (Qt 6.4: 10,000 bytes onto a full disk over a
// 5,000-byte file leave 0 bytes, commit() true).
//
// The temporary file ("<target>.XXXXXX") is announced in the staging
// register before it is created (engine/core/staging_mark.h), so that a
// start after a kill removes it, and nothing else of that look.

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <functional>

class CheckedSaveFile {
 public:
  explicit CheckedSaveFile(const QString &path);
  CheckedSaveFile(const CheckedSaveFile &) = delete;
  CheckedSaveFile &operator=(const CheckedSaveFile &) = delete;
  // Cancels the write when it was not committed.
  ~CheckedSaveFile();

  // Creates the temporary file beside the target. False with the reason in
  // errorString() when it cannot be created.
  bool open(QIODevice::OpenMode extra = {});

  // Writes all `count` bytes or fails; after a failure every further write
  // and the commit fail and the write is cancelled.
  bool write(const char *data, qint64 count);
  bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

  // Hands the buffered bytes to the system; false (and the write cancelled)
  // when it refuses them.
  bool flush();

  // Flushes, syncs and renames the temporary file over the target. False,
  // with the target as it was and the temporary file removed, after any
  // failure of this write.
  bool commit();

  // Drops the temporary file; the target stays as it was.
  void cancel();

  bool failed() const { return !m_error.isEmpty(); }
  // The reason of the first failure (the system's text where it gave one).
  QString errorString() const;

  // The temporary file for position, seek and handle queries; writes go
  // through write() so that they are checked.
  QFile &file() { return m_file; }

 private:
  bool fail(const QString &reason);
  // Closes and removes the temporary file and its register entry.
  void drop();

  QString m_target;  // the file replaced at the commit (a link's target for a link)
  QFile m_file;
  QString m_entry;
  QString m_error;
  bool m_done = false;
};

class QSettings;

// Writes `bytes` to `path` through a CheckedSaveFile. False, with the reason
// in `error` and the file as it was, on any failure.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Writes a file-backed QSettings and reads the file back: false when the
// sync failed or the file on disk lacks a key or holds another text for a
// plain value (QSettings writes through a QSaveFile and meets the same
// ignored flush on a full disk).
bool SyncSettingsChecked(QSettings &settings);

// Builds a settings file through QSettings in a scratch folder
// (CScratchFolder: the next start removes it should the program be killed
// meanwhile), checks it as SyncSettingsChecked does, and writes its text to
// `path` through a CheckedSaveFile. `fill` sets the values; `arrange`, when
// given, may reorder the finished text. False, with the file as it was and
// the reason in `error`, on any failure.
bool WriteSettingsAtomically(const QString &path, const std::function<void(QSettings &)> &fill,
                             QString *error = nullptr,
                             const std::function<QByteArray(const QByteArray &)> &arrange = {});
