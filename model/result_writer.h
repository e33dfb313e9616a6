#pragma once
// The one writer through which the program turns an RGB48 image into an
// image file: results, masks, exports, undo and history snapshots.
//
// The extension of the target path alone decides format and depth:
//   8 bits  ".tif" ".pn8" (written as ".png") ".jpg" ".webp"
//   16 bits ".tiff" ".png" ".jp2" ".ppm"
//   32-bit float ".hdr" ".exr" ".tif32" (written as ".tif") ".pfm"
// (compared without case). Before converting, a crop description may cut,
// subtitle and scale the image (model/result_crop.h). Metadata, ICC profile
// and resolution come from a master image file for every format but ".ppm",
// ".hdr", ".exr" and ".pfm"; ".tif", ".jpg", ".webp" and ".tiff" get a
// thumbnail (model/image_metadata.h). The file appears only complete: it is
// written beside the target and renamed over it (freeImageSave).
//
// The writer may run on any thread. Everything it reads of the options and of
// the main window comes in the value records below, filled on the GUI thread;
// the HDR-fusion source and the subtitle painter are GUI-thread hooks that a
// worker leaves empty. It releases the engine's scratch buffer on entry, so
// no other engine computation may run at the same time.

#include <QtCore/QString>

#include <functional>

#include "model/result_crop.h"

struct FIBITMAP;

enum class EResultFormat {
  eNONE,
  eTIF8, ePNG8, eJPG, eWEBP,           // 8 bits per channel
  eTIFF16, ePNG16, eJP2, ePPM,         // 16 bits per channel
  eHDR, eEXR, eTIF32, ePFM,            // 32-bit float
};

// The format of a path by its extension; eNONE for any other.
EResultFormat ResultFormatForPath(const QString &path);
int ResultBitsPerChannel(EResultFormat format);  // 8, 16, 32; 0 for eNONE
// The progress text that follows the path ("wird als 8-Bit .tif gespeichert.").
QString ResultFormatText(EResultFormat format);
// Whether the format keeps copied metadata (and so opens the master file),
// and whether it gets a thumbnail.
bool ResultFormatTakesMetadata(EResultFormat format);
bool ResultFormatTakesThumbnail(EResultFormat format);
// The path written to disk: a trailing ".pn8" becomes ".png" and a trailing
// ".tif32" ".tif" (folders of the path are left alone).
QString ResultPathOnDisk(const QString &path);

// The options dialog's file-format values, copied on the GUI thread.
struct SResultWriteOptions {
  int jpegQuality = 95;          // slider 10..100
  bool jpegOptimize = false;
  bool jpegProgressive = false;
  int tiffCompression = 0;       // combo index: none, Packbits, Deflate, LZW
  int pngCompression = 0;        // combo index: none, fast, normal, maximal
  bool pngInterlace = false;
  int webpQuality = 75;          // slider 1..100
  bool webpLossless = false;
  // Resolution recorded for the current series' master exposure, dots per
  // inch; 0 or below when there is none (the file then gets 300 dpi).
  int masterDpi = 0;
};

// FreeImage save flags.
int ResultTiffFlags(int comboIndex);                // 0x0800, 0x0100, 0x0200, 0x4000; other 0
int ResultPngFlags(int comboIndex, bool interlace);  // 0x0100, 1, 6, 9 (+0x0200); other 0
// The JPEG quality argument in 1..99 is used as it is; any other value takes
// the slider.
int ResultJpegFlags(int qualityArgument, const SResultWriteOptions &options);
int ResultWebpFlags(const SResultWriteOptions &options);

struct SResultWriteRequest {
  QString path;
  const unsigned short *image = nullptr;  // RGB48, width x height, top row first
  int width = 0;
  int height = 0;
  int jpegQuality = 100;
  // The 32-bit formats may come from floatImage or, without one, from the
  // HDR fusion hook instead of from the 16-bit image (never with a crop).
  bool hdrSourceAllowed = false;
  const float *floatImage = nullptr;  // RGB float, width x height, top row first
  QString masterPath;                 // metadata source; empty: none
  const SCropData *crop = nullptr;    // crop, subtitle, target size; null: none
};

struct SResultWriteHooks {
  // Posts to the saving step of the progress reporting: text (may be empty),
  // type 0 information / 2 error, progress value (negative: none).
  std::function<void(const QString &text, int type, float progress)> report;
  // Rebuilds the float image from the current series' exposures into the
  // FIT_RGBF bitmap of the request's size; false when it cannot. With a
  // refusal text set the writer reports it as an error and writes nothing;
  // without one it widens the 16-bit image instead.
  std::function<bool(FIBITMAP *bitmap, QString *refusal)> fuseHdr;
  SubtitlePainter paintSubtitle;
};

// Writes one file; true when it was written. Every outcome is reported
// through hooks.report: an unknown extension, a shortage of memory and a
// file that could not be created as errors (type 2), success as
// "Speichern erfolgreich".
bool WriteResultImage(const SResultWriteRequest &request, const SResultWriteOptions &options,
                      const SResultWriteHooks &hooks = {});

// Writes a FIT_RGBF bitmap (the caller keeps it) as ".hdr", ".exr"
// (uncompressed half floats), ".tif32" (32-bit TIFF with LZW, stored as
// ".tif") or ".pfm"; any other ending writes and reports nothing. Without a
// bitmap the shortage of memory is reported. Reports as WriteResultImage:
// the path with the format text, then success or the file error naming the
// path on disk. True when the file was written.
bool WriteHdrBitmap(const QString &path, FIBITMAP *bitmap, const SResultWriteHooks &hooks);
