#pragma once
// Image file input through FreeImage, shared by the series loader, the
// exposures' reload, the pixmaps and the metadata readers.
//
// Paths are Qt texts handed to FreeImage's narrow-character calls as UTF-8
// (QFile::encodeName); FreeImage's wide-character calls do nothing here.
// Only regular files are opened: a folder, a device or a pipe is answered
// as "not an image" instead of being read (a pipe could block forever).
//
// Every function may run on any thread: it touches only its own file and
// bitmap (FreeImage's plugins are initialised once, before the first use).
// A corrupt or truncated file gives no bitmap (or whatever FreeImage could
// decode of it), never a crash of ours.

#include <QtCore/QString>

struct FIBITMAP;

// FreeImage format of the file by its content (FREE_IMAGE_FORMAT as int);
// -1 when the file is not recognised, cannot be opened or is no regular
// file. `size` is handed to FreeImage (0: FreeImage's own default).
int freeImageGetFileType(const QString &path, int size = 0);
// FreeImage format by the file name's extension; -1 when not recognised.
// The file itself is not touched.
int freeImageGetFileTypeFromName(const QString &path);
// The bitmap of the file in the given format with FreeImage's load flags;
// null for an unknown or unreadable format, a file that is not a regular
// readable file, or a failed decoding. Before decoding pixels the header is
// checked (model/image_file_guard.h): a refused picture or an incomplete
// decode gives null with the reason in `refusal` (when given).
FIBITMAP *freeImageLoad(int format, const QString &path, int flags, QString *refusal = nullptr);
// The format a file is read with: by its content, else by its name; -1 when
// FreeImage cannot read that format or the file is empty or no regular
// readable file.
int freeImageReadableFormat(const QString &path);
// Writes the bitmap in the given format with FreeImage's save flags. The file
// is written beside the target and renamed over it only when complete, so a
// failed save leaves an existing file as it was. False when the format cannot
// be written, the bitmap is null or the file could not be written.
// `encoded` (when given) is called with `context` once FreeImage has
// finished with the bitmap, before the file is flushed to the disk and
// renamed, so that a caller can start handing the bitmap's memory back
// while the disk catches up; it is not called when the encoding failed.
// On failure `error` (when given) receives the cause in words: the system's
// reason (a missing or read-only folder, a full disk), or what FreeImage's
// plug-in reported; the cause is also printed on standard error.
bool freeImageSave(int format, FIBITMAP *bitmap, const QString &path, int flags,
                   void (*encoded)(void *context) = nullptr, void *context = nullptr, QString *error = nullptr);

// The EXIF "Orientation" value (1..8) of a loaded bitmap; 0 when it has none.
int exifOrientation(FIBITMAP *bitmap);
// Sets the bitmap's EXIF "Orientation" tag; false when it could not be set.
bool setExifOrientation(FIBITMAP *bitmap, int orientation);
// With `autoRotate` and an EXIF orientation of 2..8, the bitmap turned
// upright: mirrored or flipped in place, or rotated into a new bitmap (the
// old one released). The turned bitmap's "Orientation" tag is set to 1, so a
// second call never turns it again. Without `autoRotate`, without a tag, or
// when FreeImage cannot rotate the pixel type, the bitmap is returned
// unchanged. Null stays null.
FIBITMAP *applyExifOrientation(FIBITMAP *bitmap, bool autoRotate);
// The same with the loading options' "automatische Drehung" (read through
// CurrentLoadingOptions, so only on the thread that owns the dialog).
FIBITMAP *applyExifOrientation(FIBITMAP *bitmap);
