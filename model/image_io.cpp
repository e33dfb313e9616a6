#include "model/image_io.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <fcntl.h>

#include "engine/core/checked_save_file.h"
#include "engine/core/thread_start.h"
#include "model/exif_block.h"
#include "model/image_file_guard.h"
#include "model/loading_options.h"

namespace {

// A regular file that this process may read.
bool readableRegularFile(const QString &path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.isFile() && info.isReadable();
}

// FreeImage's output through a checked save file. Once a large file has grown by
// kWriteBehind bytes past what was last handed on, that part is passed to
// the disk while FreeImage goes on encoding, so the flush before the rename
// finds little left to write. Passing it on can wait for the disk's queue,
// so a thread of its own does that, started with the first part.
constexpr qint64 kWriteBehind = qint64(8) << 20;

class WriteBehind {
 public:
  explicit WriteBehind(int fd) : m_fd(fd) {}
  WriteBehind(const WriteBehind &) = delete;
  WriteBehind &operator=(const WriteBehind &) = delete;
  ~WriteBehind() { finish(); }

  // The file's bytes up to `end` are written to the kernel: start writing
  // them to the disk.
  void handOn(qint64 end) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_requested = end;
    }
    if (m_thread.joinable()) {
      m_wake.notify_one();
      return;
    }
    if (!MP_StartStdThread(m_thread, [this] { run(false); }))
      run(true);  // no thread to be had: pass this part on here
  }

  // Waits for the thread; parts not yet passed on are left to the flush.
  // Called before the file is flushed, renamed or dropped.
  void finish() {
    if (!m_thread.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
  }

 private:
  // Passes on what is requested; unless `once`, then waits for more until
  // told to stop.
  void run(bool once) {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop && m_requested > m_done) {
      const qint64 from = m_done, to = m_requested;
      lock.unlock();
#if defined(__linux__)
      // Only starts the writing; the flush at commit still waits for it. A
      // failure here costs nothing but that head start.
      ::sync_file_range(m_fd, from, to - from, SYNC_FILE_RANGE_WRITE);
#endif
      lock.lock();
      m_done = to;
      if (once) return;
      m_wake.wait(lock, [this] { return m_stop || m_requested > m_done; });
    }
  }

  const int m_fd;
  std::thread m_thread;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  qint64 m_requested = 0;  // guarded by m_mutex
  qint64 m_done = 0;       // guarded by m_mutex
  bool m_stop = false;     // guarded by m_mutex
};

struct SaveTarget {
  CheckedSaveFile *file = nullptr;
  qint64 handedOn = 0;  // bytes from the start already handed on
  std::unique_ptr<WriteBehind> behind = nullptr;
  QString writeError;   // the first refused write's reason
  // Once a write was refused, the encoder goes on into nothing: its writes
  // and seeks succeed on this position alone. libtiff, told of a refused
  // scan line, reads past FreeImage's row buffer on the next one (seen on a
  // disk that fills up during a TIFF); the save fails all the same, with
  // the first reason.
  qint64 position = 0;
};

// After a refused write: the encoder's position moves as if it wrote.
void refuseFromNowOn(SaveTarget &target, const QString &reason) {
  if (!target.writeError.isEmpty()) return;
  target.writeError = reason;
  target.position = target.file->file().pos();
}

void writeBehind(SaveTarget &target) {
  const qint64 end = target.file->file().pos() / kWriteBehind * kWriteBehind;
  if (end <= target.handedOn) return;
  if (!target.file->flush()) {
    // The disk refused the data (full, gone): the save has failed, and the
    // checked file takes no further write.
    refuseFromNowOn(target, target.file->errorString());
    return;
  }
  if (!target.behind) target.behind = std::make_unique<WriteBehind>(target.file->file().handle());
  target.behind->handOn(end);
  target.handedOn = end;
}

unsigned DLL_CALLCONV writeProc(void *buffer, unsigned size, unsigned count, fi_handle handle) {
  auto &target = *static_cast<SaveTarget *>(handle);
  const qint64 bytes = static_cast<qint64>(size) * count;
  if (!target.writeError.isEmpty()) {
    target.position += bytes;
    return count;
  }
  if (bytes == 0) return count;
  const qint64 at = target.file->file().pos();
  if (!target.file->write(static_cast<const char *>(buffer), bytes)) {
    refuseFromNowOn(target, target.file->errorString());
    target.position = at + bytes;
    return count;
  }
  if (target.file->file().pos() - target.handedOn >= kWriteBehind) writeBehind(target);
  return count;
}
unsigned DLL_CALLCONV readProc(void *, unsigned, unsigned, fi_handle) { return 0; }
int DLL_CALLCONV seekProc(fi_handle handle, long offset, int origin) {
  auto &save = *static_cast<SaveTarget *>(handle);
  CheckedSaveFile *checked = save.file;
  // What is buffered goes out first, so that a refused write (a full disk)
  // is seen here: QFileDevice::size() would answer 0 for it, the seek to
  // "the end" would then land at the start and clear the error, and the
  // encoder would go on overwriting the file's beginning.
  if (save.writeError.isEmpty() && !checked->flush()) refuseFromNowOn(save, checked->errorString());
  if (!save.writeError.isEmpty()) {
    qint64 target = offset;
    if (origin == SEEK_CUR) target += save.position;
    else if (origin == SEEK_END) target += save.position;  // nothing lies past it
    if (target < 0) return -1;
    save.position = target;
    return 0;
  }
  QFile *file = &checked->file();
  qint64 target = offset;
  if (origin == SEEK_CUR) target += file->pos();
  else if (origin == SEEK_END) target += file->size();
  return target >= 0 && file->seek(target) ? 0 : -1;
}
long DLL_CALLCONV tellProc(fi_handle handle) {
  const auto &target = *static_cast<SaveTarget *>(handle);
  return static_cast<long>(target.writeError.isEmpty() ? target.file->file().pos() : target.position);
}

// A picture encoded in memory. libtiff leaves a byte out before a
// directory that would start at an odd offset; FreeImage's own memory
// stream hands that gap over as whatever its grown buffer held, so the same
// picture could be saved as different files. Here every byte that is not
// written is 0.
struct MemoryTarget {
  QByteArray bytes;
  qint64 position = 0;
};

unsigned DLL_CALLCONV memoryWriteProc(void *buffer, unsigned size, unsigned count, fi_handle handle) {
  auto &target = *static_cast<MemoryTarget *>(handle);
  const qint64 bytes = static_cast<qint64>(size) * count;
  if (bytes <= 0) return count;
  const char *from = static_cast<const char *>(buffer);
  try {
    if (target.position > target.bytes.size()) target.bytes.resize(target.position, '\0');  // the gap
    const qint64 inside = std::min(bytes, target.bytes.size() - target.position);
    if (inside > 0) std::memcpy(target.bytes.data() + target.position, from, static_cast<size_t>(inside));
    if (bytes > inside) target.bytes.append(from + inside, bytes - inside);
  } catch (const std::bad_alloc &) {
    return 0;  // memory refused: a short write, which fails the save
  }
  target.position += bytes;
  return count;
}
unsigned DLL_CALLCONV memoryReadProc(void *buffer, unsigned size, unsigned count, fi_handle handle) {
  auto &target = *static_cast<MemoryTarget *>(handle);
  if (size == 0) return 0;
  const qint64 left = std::max<qint64>(0, target.bytes.size() - target.position);
  const unsigned items = static_cast<unsigned>(std::min<qint64>(count, left / size));
  std::memcpy(buffer, target.bytes.constData() + target.position, static_cast<size_t>(items) * size);
  target.position += static_cast<qint64>(items) * size;
  return items;
}
int DLL_CALLCONV memorySeekProc(fi_handle handle, long offset, int origin) {
  auto &target = *static_cast<MemoryTarget *>(handle);
  qint64 at = offset;
  if (origin == SEEK_CUR) at += target.position;
  else if (origin == SEEK_END) at += target.bytes.size();
  if (at < 0) return -1;
  target.position = at;
  return 0;
}
long DLL_CALLCONV memoryTellProc(fi_handle handle) {
  return static_cast<long>(static_cast<const MemoryTarget *>(handle)->position);
}

// FreeImage hands a TIFF's IPTC block (tag 33723) to libtiff with a count
// of 4-byte words, which libtiff takes as bytes: only the first quarter of
// the block would reach the file. The block is built again from the
// bitmap's IPTC tags (IIM datasets of record 2) and put in place of the cut
// one.
constexpr WORD kTiffIptcTag = 33723;
// The IPTC block and the EXIF directories put behind a TIFF take far less
// than this (an EXIF block holds at most 64 KB).
constexpr qsizetype kMetadataRoom = qsizetype(1) << 20;

void appendDataset(QByteArray &block, WORD id, const QByteArray &value) {
  if (value.size() > 0x7FFF) return;
  block.append(char(0x1C));
  block.append(char(id >> 8));
  block.append(char(id & 0xFF));
  block.append(char((value.size() >> 8) & 0xFF));
  block.append(char(value.size() & 0xFF));
  block.append(value);
}

QByteArray iptcBlock(FIBITMAP *bitmap) {
  QByteArray block;
  appendDataset(block, 0x0200, QByteArray("\x00\x02", 2));  // record version 2
  FITAG *tag = nullptr;
  FIMETADATA *handle = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
  if (!handle) return block;
  do {
    const WORD id = FreeImage_GetTagID(tag);
    if (id == 0x0200 || (id >> 8) != 2 || FreeImage_GetTagType(tag) != FIDT_ASCII) continue;
    const char *text = static_cast<const char *>(FreeImage_GetTagValue(tag));
    if (!text) continue;
    const QByteArray value(text, static_cast<qsizetype>(strnlen(text, FreeImage_GetTagLength(tag))));
    // Keywords and supplemental categories hold one dataset per entry.
    if (id == 0x0219 || id == 0x0214) {
      for (const QByteArray &entry : value.split(';'))
        if (!entry.isEmpty()) appendDataset(block, id, entry);
    } else {
      appendDataset(block, id, value);
    }
  } while (FreeImage_FindNextMetadata(handle, &tag));
  FreeImage_FindCloseMetadata(handle);
  return block;
}

// Points the first directory's IPTC entry at `block`, appended to the file.
void replaceTiffIptc(QByteArray &file, const QByteArray &block) {
  if (file.size() < 8) return;
  const bool little = file.startsWith("II");
  const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
  const auto read16 = [&](qsizetype at) {
    return little ? quint32(bytes[at] | bytes[at + 1] << 8) : quint32(bytes[at] << 8 | bytes[at + 1]);
  };
  const auto read32 = [&](qsizetype at) {
    return little ? read16(at) | read16(at + 2) << 16 : read16(at) << 16 | read16(at + 2);
  };
  const auto write32 = [&](qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) file[at + i] = char(little ? (v >> (8 * i)) & 0xFF : (v >> (8 * (3 - i))) & 0xFF);
  };
  const qsizetype directory = read32(4);
  if (directory < 8 || directory + 2 > file.size()) return;
  const quint32 entries = read16(directory);
  for (quint32 i = 0; i < entries; ++i) {
    const qsizetype entry = directory + 2 + qsizetype(i) * 12;
    if (entry + 12 > file.size()) return;
    if (read16(entry) != kTiffIptcTag) continue;
    if (file.size() % 2 != 0) file.append('\0');
    const quint32 offset = static_cast<quint32>(file.size());
    file.append(block);
    file[entry + 2] = char(little ? 7 : 0);  // UNDEFINED
    file[entry + 3] = char(little ? 0 : 7);
    write32(entry + 4, static_cast<quint32>(block.size()));
    write32(entry + 8, offset);
    return;
  }
}

bool setOrientationTag(FIBITMAP *bitmap, WORD value) {
  FITAG *tag = FreeImage_CreateTag();
  if (!tag) return false;
  bool ok = FreeImage_SetTagKey(tag, "Orientation") && FreeImage_SetTagID(tag, 0x0112) &&
            FreeImage_SetTagType(tag, FIDT_SHORT) && FreeImage_SetTagCount(tag, 1) &&
            FreeImage_SetTagLength(tag, sizeof(WORD)) && FreeImage_SetTagValue(tag, &value);
  if (ok) ok = FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
  FreeImage_DeleteTag(tag);
  return ok;
}

}  // namespace

int freeImageGetFileType(const QString &path, int size) {
  if (!readableRegularFile(path)) return FIF_UNKNOWN;
  const QByteArray name = QFile::encodeName(path);
  return static_cast<int>(FreeImage_GetFileType(name.constData(), size));
}

int freeImageGetFileTypeFromName(const QString &path) {
  if (path.isEmpty()) return FIF_UNKNOWN;
  const QByteArray name = QFile::encodeName(path);
  return static_cast<int>(FreeImage_GetFIFFromFilename(name.constData()));
}

FIBITMAP *freeImageLoad(int format, const QString &path, int flags, QString *refusal) {
  if (refusal) refusal->clear();
  if (format < 0 || format >= FreeImage_GetFIFCount()) return nullptr;
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  if (!FreeImage_FIFSupportsReading(fif) || !readableRegularFile(path)) return nullptr;
  FIBITMAP *bitmap = LoadCheckedImage(format, path, flags, refusal);
  // A Portable Floatmap stores its rows from the bottom up; FreeImage's
  // reader takes the first row of the file for the top.
  if (bitmap != nullptr && fif == FIF_PFM && FreeImage_HasPixels(bitmap)) FreeImage_FlipVertical(bitmap);
  return bitmap;
}

int freeImageReadableFormat(const QString &path) {
  const QFileInfo info(path);
  if (!readableRegularFile(path) || info.size() <= 0) return FIF_UNKNOWN;
  int format = freeImageGetFileType(path, 0);
  if (format < 0) format = freeImageGetFileTypeFromName(path);
  if (format < 0 || format >= FreeImage_GetFIFCount()) return FIF_UNKNOWN;
  return FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format)) ? format : FIF_UNKNOWN;
}

namespace {

QString ioText(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

// Why the file beside `path` could not be opened for writing: the folder's
// state where it tells, else the system's reason.
QString openFailure(const QString &path, const CheckedSaveFile &file) {
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.exists()) return ioText("der Ordner existiert nicht");
  if (!folder.isDir()) return ioText("der Ordnerpfad ist kein Ordner");
  const QString reason = file.errorString();
  if (!folder.isWritable() && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
    return ioText("keine Schreibberechtigung im Ordner");
  return reason.isEmpty() ? ioText("die Datei lässt sich nicht anlegen") : reason;
}

// The cause of a failed save: the system's reason for a refused write or
// flush, else FreeImage's own messages, else a plain fallback.
QString saveFailure(const QString &writeError, const CheckedSaveFile &file, const FreeImageMessageCapture &messages) {
  if (!writeError.isEmpty()) return writeError;
  if (file.failed()) return file.errorString();
  const QString reported = messages.messages();
  if (!reported.isEmpty()) return QStringLiteral("FreeImage: ") + reported;
  return ioText("der Encoder von FreeImage hat abgebrochen");
}

bool failed(const QString &path, const QString &cause, QString *error) {
  std::fprintf(stderr, "Saving %s failed: %s\n", QFile::encodeName(path).constData(), cause.toLocal8Bit().constData());
  std::fflush(stderr);
  if (error) *error = cause;
  return false;
}

}  // namespace

bool freeImageSave(int format, FIBITMAP *bitmap, const QString &path, int flags, void (*encoded)(void *),
                   void *context, QString *error) {
  if (error) error->clear();
  if (!bitmap) return failed(path, ioText("kein Bild zum Speichern"), error);
  if (path.isEmpty()) return failed(path, ioText("kein Dateiname"), error);
  if (format < 0 || format >= FreeImage_GetFIFCount() ||
      !FreeImage_FIFSupportsWriting(static_cast<FREE_IMAGE_FORMAT>(format)))
    return failed(path, ioText("FreeImage kann dieses Format nicht schreiben"), error);
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  CheckedSaveFile file(path);
  if (!file.open()) return failed(path, openFailure(path, file), error);
  const FreeImageMessageCapture messages;
  // FreeImage cuts a TIFF's IPTC block and writes none of its EXIF: both are
  // put in after it wrote the file.
  const bool iptc = FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) > 0;
  const bool exif = FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap) > 0 ||
                    FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, bitmap) > 0 ||
                    FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) > 0;
  // These are encoded in memory first: a TIFF whose metadata goes in after
  // FreeImage wrote it, and a JPEG, whose encoder loses a row buffer when
  // the file refuses bytes (a full disk). The file then gets the whole
  // picture or nothing.
  const bool tiffMetadata = fif == FIF_TIFF && (iptc || exif);
  if (tiffMetadata || fif == FIF_JPEG) {
    FreeImageIO io{memoryReadProc, memoryWriteProc, memorySeekProc, memoryTellProc};
    MemoryTarget memory;
    // Room for the whole picture unpacked and the metadata put in behind it,
    // so that neither the encoding nor adding the metadata copies the file
    // again (a 24-megapixel TIFF: 144 MB); what is not written is never
    // touched.
    try {
      memory.bytes.reserve(static_cast<qsizetype>(FreeImage_GetLine(bitmap)) * FreeImage_GetHeight(bitmap) +
                           (tiffMetadata ? kMetadataRoom : 0));
    } catch (const std::bad_alloc &) {
      // It grows as it is written.
    }
    bool ok = FreeImage_SaveToHandle(fif, bitmap, &io, static_cast<fi_handle>(&memory), flags);
    if (ok) {
      QByteArray &bytes = memory.bytes;
      if (tiffMetadata && iptc) replaceTiffIptc(bytes, iptcBlock(bitmap));
      if (tiffMetadata && exif) AddExifToTiff(bytes, bitmap);
      if (encoded) encoded(context);
      ok = file.write(bytes);
    }
    if (!ok) {
      const QString cause = saveFailure(QString(), file, messages);
      file.cancel();
      return failed(path, cause, error);
    }
    if (!file.commit()) return failed(path, file.errorString(), error);
    return true;
  }
  FreeImageIO io{readProc, writeProc, seekProc, tellProc};
  SaveTarget target;
  target.file = &file;
  // A Portable Floatmap stores its rows from the bottom up, and FreeImage's
  // writer begins with the top row: the picture is turned for the write
  // and back again after it, so the caller's bitmap stays as it was.
  const bool bottomUp = fif == FIF_PFM && FreeImage_FlipVertical(bitmap);
  const bool saved = FreeImage_SaveToHandle(fif, bitmap, &io, static_cast<fi_handle>(&target), flags) &&
                     target.writeError.isEmpty() && !file.failed();
  if (bottomUp) FreeImage_FlipVertical(bitmap);
  if (target.behind) target.behind->finish();
  if (!saved) {
    const QString cause = saveFailure(target.writeError, file, messages);
    file.cancel();
    return failed(path, cause, error);
  }
  if (encoded) encoded(context);
  if (!file.commit()) return failed(path, file.errorString(), error);
  return true;
}

int exifOrientation(FIBITMAP *bitmap) {
  if (!bitmap) return 0;
  FITAG *tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return 0;
  const void *value = FreeImage_GetTagValue(tag);
  if (!value || FreeImage_GetTagCount(tag) < 1) return 0;
  int orientation = 0;
  switch (FreeImage_GetTagType(tag)) {
    case FIDT_SHORT: orientation = *static_cast<const WORD *>(value); break;
    case FIDT_LONG: orientation = static_cast<int>(*static_cast<const DWORD *>(value)); break;
    case FIDT_BYTE: orientation = *static_cast<const BYTE *>(value); break;
    default: return 0;
  }
  return orientation >= 1 && orientation <= 8 ? orientation : 0;
}

bool setExifOrientation(FIBITMAP *bitmap, int orientation) {
  if (!bitmap || orientation < 1 || orientation > 8) return false;
  return setOrientationTag(bitmap, static_cast<WORD>(orientation));
}

FIBITMAP *applyExifOrientation(FIBITMAP *bitmap, bool autoRotate) {
  if (!bitmap || !autoRotate) return bitmap;
  const int orientation = exifOrientation(bitmap);
  if (orientation < 2) return bitmap;
  // FreeImage_Rotate turns counter-clockwise for a positive angle; the
  // flips work in place on the picture as it is seen.
  FIBITMAP *result = bitmap;
  bool ok = true;
  switch (orientation) {
    case 2: ok = FreeImage_FlipHorizontal(bitmap); break;
    case 3: result = FreeImage_Rotate(bitmap, 180.0); break;
    case 4: ok = FreeImage_FlipVertical(bitmap); break;
    case 5:  // transpose
      result = FreeImage_Rotate(bitmap, 90.0);
      if (result) ok = FreeImage_FlipVertical(result);
      break;
    case 6: result = FreeImage_Rotate(bitmap, -90.0); break;
    case 7:  // transverse
      result = FreeImage_Rotate(bitmap, -90.0);
      if (result) ok = FreeImage_FlipVertical(result);
      break;
    case 8: result = FreeImage_Rotate(bitmap, 90.0); break;
    default: break;
  }
  if (!result) return bitmap;  // a pixel type FreeImage cannot rotate stays as it is
  if (result != bitmap) {
    // The new bitmap carries the old one's metadata (also its orientation).
    // A copy of the metadata that runs out of memory throws: the new bitmap
    // goes, and the caller keeps its picture as it was.
    try {
      FreeImage_CloneMetadata(result, bitmap);
      if (ok) setOrientationTag(result, 1);
    } catch (...) {
      FreeImage_Unload(result);
      throw;
    }
    FreeImage_Unload(bitmap);
    return result;
  }
  if (ok) setOrientationTag(result, 1);
  return result;
}

FIBITMAP *applyExifOrientation(FIBITMAP *bitmap) {
  return applyExifOrientation(bitmap, CurrentLoadingOptions().OrientationCheckBox);
}
