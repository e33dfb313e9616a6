#pragma once
// Checks of an image file around its decoding, so that a hostile or damaged
// file costs no memory and never becomes an exposure:
// - before FreeImage reads anything of a JPEG, a Photoshop, a TIFF or an
//   OpenEXR file, its structure is walked (model/jpeg_metadata_check.h,
//   model/psd_header_check.h, model/tiff_header_check.h,
//   model/exr_header_check.h), and so are the metadata segments of every
//   JPEG embedded in a camera's raw file (its previews, one of which the raw
//   decoder hands to FreeImage's JPEG reader with any load); a damaged one
//   is refused with the cause;
// - before any pixel is decoded, the size the header claims (read by
//   FreeImage without pixels where the format's plug-in can, from the
//   format's own header otherwise) must stay within the engine's picture
//   limit (kImageMaxPixels) and within the memory that is available for the
//   decoded bitmap and its RGB48 copy; the file must also be long enough for
//   that size in its format (an uncompressed format needs all its bytes, a
//   compressed one at least a generous fraction of them);
// - during the decoding, a report of FreeImage's decoders that the data
//   ended early makes the result count as incomplete; a decoder that gives
//   up has its own words in the refusal;
// - FreeImage reads the file through stdio, with a read that the file
//   cannot fill leaving zeros in the plug-in's buffer, never what the
//   buffer held before.
// - the memory a decode takes (the bitmap, its RGB48 copy, what the
//   decoder keeps besides) is weighed against the memory at hand, which is
//   also bounded by the process's address-space limit; a picture beyond
//   it is called too large;
// - an allocation that fails inside a decoder ends that decode with a
//   refusal instead of leaving the decoder as an exception.
// Refusals are user-visible texts naming the file and the claimed size.

#include <QtCore/QString>

struct FIBITMAP;

// The engine's largest picture in pixels (the limit of its picture-size
// reduction).
constexpr long long kImageMaxPixels = 536870911LL;

struct SImageHeader {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // of the bitmap FreeImage decodes; 0 when unknown
  bool known = false;    // false: the size could not be read from the file
};

// The size the file's header claims in FreeImage format `format`.
SImageHeader ReadImageHeader(int format, const QString &path);

// Empty when the file may be decoded; otherwise why it may not.
QString ImageHeaderRefusal(int format, const QString &path);

// Decodes through FreeImage after the header check; null with the reason in
// `refusal` (when given) for a refused header, an incomplete decode or a
// decoder that gave up with a message. The path must name a readable
// regular file. Header-only loads (FIF_LOAD_NOPIXELS) get the structure
// check only.
FIBITMAP *LoadCheckedImage(int format, const QString &path, int flags, QString *refusal = nullptr);

// What a copy of `bitmap` at width x height pixels of `bitsPerPixel` takes:
// its pixels and the values of its metadata, which FreeImage copies along
// (the figure of a refusal when such a copy runs out of memory).
double BitmapCopyBytes(FIBITMAP *bitmap, double width, double height, unsigned bitsPerPixel);

// "name: Datei konnte nicht gelesen werden (cause)": the refusal of a file
// whose loading ended with `cause`.
QString UnreadableRefusal(const QString &path, const QString &cause);

// "nicht genug Arbeitsspeicher" with the figures: what the failed step
// needed (when known, above 0) and what is at hand, the system's free memory
// or, where the process's address-space limit binds first, how much of it
// the program has already mapped.
QString OutOfMemoryCause(double neededBytes = 0.0);

// The refusal of a file whose loading ran out of memory, with that cause
// (for a loader thread that catches the allocation failure around its whole
// work, and the steps after the decoding).
QString OutOfMemoryRefusal(const QString &path, double neededBytes = 0.0);

// Installs the process-wide FreeImage message handler that prints the
// decoders' messages and lets LoadCheckedImage notice an incomplete decode,
// and libtiff's handlers, which print each of its texts once among the
// program's log lines instead of on standard error (done once, also by the
// first LoadCheckedImage and the first FreeImageMessageCapture).
void InstallFreeImageMessageHandler();

// Collects every message FreeImage's plug-ins report on this thread while
// the object lives (for example why an encoder gave up), so that a failed
// write can name its cause. Objects of one thread may not nest.
class FreeImageMessageCapture {
 public:
  FreeImageMessageCapture();
  ~FreeImageMessageCapture();
  FreeImageMessageCapture(const FreeImageMessageCapture &) = delete;
  FreeImageMessageCapture &operator=(const FreeImageMessageCapture &) = delete;
  // The messages so far, joined by "; "; empty when there were none.
  QString messages() const;
};
