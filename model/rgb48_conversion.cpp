/*
 * Turns a FreeImage bitmap into interleaved 16-bit RGB. Both public converters go through
 * convertPixels, which rejects bad input before it writes and then picks a branch by pixel type.
 * FreeImage keeps the bottom row first, so the loops that write output read scan line height - 1 -
 * r for row r. ConvertBitmapToRGB48 adds a closing step that must come last, because the luminance
 * weights may be estimated from the finished pixels.
 */
#include "model/rgb48_conversion.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/settings.h"
#include "engine/primitives/bitmap_transfer.h"
#include "engine/measure/estimators.h"
#include "model/hosts/panel_hosts.h"

namespace {

// Without a QCoreApplication there is no GUI thread to compare with, so every caller counts as
// being on it and the closing step still runs.
bool onGuiThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

// Clamps before the cast, since casting a float outside the target's range is undefined. The
// fraction is dropped: 32767.5 becomes 32767.
unsigned short toSample(float v) {
  // NaN ends at 0 as well.
  return static_cast<unsigned short>(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f);
}

// Float samples of `channels` colour channels out of `stride` floats per
// pixel, normalised to the picture's own range. Negative (and non-finite)
// samples are set to 0 in the bitmap itself before the range is measured.
void normaliseFloats(FIBITMAP *bitmap, int width, int height, int stride, int channels,
                     unsigned short *destination) {
  // The range is measured over all colour channels together, so one lo and one d serve R, G and B
  // and their proportions are not stretched separately. A fourth float per pixel is skipped by the
  // stride and never enters the range.
  float lo = 1e8f;
  float hi = 0.0f;
  for (int y = 0; y < height; ++y) {
    float *s = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, y));
    for (int x = 0; x < width; ++x, s += stride) {
      for (int c = 0; c < channels; ++c) {
        if (!std::isfinite(s[c]) || s[c] < 0.0f) s[c] = 0.0f;
        lo = std::min(lo, s[c]);
        hi = std::max(hi, s[c]);
      }
    }
  }
  // A flat picture has no range to divide by. With all samples at 0.5, d becomes about 0.001 and
  // each sample maps to 0.
  if (lo >= hi) hi = lo + 0.001f;
  const float d = hi - lo;
  // Wide ranges get a larger gamma, which lifts the dark parts. At d = 1 the formula gives 0, so
  // it joins the d <= 1 case without a jump. For d = 100, log(100) + 1 is 5.605 and its log 1.72;
  // a gamma of 2.2 then becomes 3.92 and the exponent 0.255.
  const float add = d <= 1.0f ? 0.0f : static_cast<float>(std::log(std::log(static_cast<double>(d)) + 1.0));
  if (MP_UI_GetLogOutput()) std::printf("Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);
  const float exponent = 1.0f / (MP_UI_GetGamma() + add);
  for (int r = 0; r < height; ++r) {
    const float *s = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
    unsigned short *out = destination + static_cast<size_t>(r) * width * 3;
    for (int x = 0; x < width; ++x, s += stride, out += 3) {
      for (int c = 0; c < 3; ++c) {
        // A single-channel picture repeats its one sample in R, G and B.
        const float v = s[channels == 1 ? 0 : c];
        out[c] = toSample(std::pow((v - lo) / d, exponent) * 65535.0f);
      }
    }
  }
}

void convertBitmap8(FIBITMAP *bitmap, int width, int height, bool parallel, unsigned short *destination) {
  const int pitch = static_cast<int>(FreeImage_GetPitch(bitmap));
  if (parallel) {
    MP_FreeImageBitmapToRGB48(width, height, bitmap, pitch, destination);
    return;
  }
  // FreeImage_GetLine counts the row's bytes without padding, so this gives 3 for 24-bit and 4 for
  // 32-bit pixels. The pitch would include the padding and could give a wrong step.
  const int bytesPerPixel = static_cast<int>(FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap));
  for (int r = 0; r < height; ++r) {
    const BYTE *s = FreeImage_GetScanLine(bitmap, height - 1 - r);
    unsigned short *out = destination + static_cast<size_t>(r) * width * 3;
    for (int x = 0; x < width; ++x, s += bytesPerPixel, out += 3) {
      // The FI_RGBA_ indices hide the platform's byte order (B, G, R on little-endian machines).
      // Shifting makes 255 into 65280, not 65535, so 8-bit white stays just below full scale.
      out[0] = static_cast<unsigned short>(s[FI_RGBA_RED] << 8);
      out[1] = static_cast<unsigned short>(s[FI_RGBA_GREEN] << 8);
      out[2] = static_cast<unsigned short>(s[FI_RGBA_BLUE] << 8);
    }
  }
}

}  // namespace

namespace {

// Shared by convertPixels and RGB48ConversionTakes so that both accept the same types. A type
// added here also needs a case in convertPixels, or that function would report success without
// writing a pixel.
bool typeTaken(FREE_IMAGE_TYPE type) {
  switch (type) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF:
      return true;
    default:
      return false;  // FIT_UNKNOWN, FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX
  }
}

// The pixels alone; `isFloat` tells whether the bitmap held floats.
bool convertPixels(FIBITMAP *bitmap, unsigned short *destination, bool parallel, bool *isFloatOut) {
  if (!bitmap || !destination || !FreeImage_HasPixels(bitmap)) return false;
  const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
  if (!typeTaken(type)) return false;
  const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
  const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
  if (width <= 0 || height <= 0) return false;

  bool isFloat = false;
  switch (type) {
    case FIT_BITMAP: {
      const unsigned bpp = FreeImage_GetBPP(bitmap);
      const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
      // Bit depth alone is not enough: a 32-bit CMYK bitmap has four bytes per pixel too, but they
      // are not R, G, B. It goes through the 24-bit copy, as palette, grey and 16-bit bitmaps do.
      const bool direct = (bpp == 24 || bpp == 32) && (colour == FIC_RGB || colour == FIC_RGBALPHA);
      if (direct) {
        convertBitmap8(bitmap, width, height, parallel, destination);
      } else {
        FIBITMAP *copy = FreeImage_ConvertTo24Bits(bitmap);
        // Nothing has been written yet, so the destination is still untouched on this failure.
        if (!copy) return false;
        convertBitmap8(copy, width, height, parallel, destination);
        FreeImage_Unload(copy);
      }
      break;
    }
    case FIT_UINT16:
      for (int r = 0; r < height; ++r) {
        const unsigned short *s =
            reinterpret_cast<const unsigned short *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
        unsigned short *out = destination + static_cast<size_t>(r) * width * 3;
        for (int x = 0; x < width; ++x, out += 3) out[0] = out[1] = out[2] = s[x];
      }
      break;
    case FIT_RGB16:
      if (parallel) {
        MP_FreeImageRGB16ToRGB48(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)), destination);
      } else {
        // Copied row by row because the row order is reversed and scan lines may carry padding. A
        // pixel is three 16-bit samples, hence 6 bytes.
        for (int r = 0; r < height; ++r)
          std::memcpy(destination + static_cast<size_t>(r) * width * 3, FreeImage_GetScanLine(bitmap, height - 1 - r),
                      static_cast<size_t>(width) * 6);
      }
      break;
    case FIT_RGBA16:
      for (int r = 0; r < height; ++r) {
        const unsigned short *s =
            reinterpret_cast<const unsigned short *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
        unsigned short *out = destination + static_cast<size_t>(r) * width * 3;
        // The source advances four samples and the output three, which drops alpha without
        // blending it in.
        for (int x = 0; x < width; ++x, s += 4, out += 3) {
          out[0] = s[0];
          out[1] = s[1];
          out[2] = s[2];
        }
      }
      break;
    case FIT_FLOAT:
      isFloat = true;
      // This changes the caller's bitmap: negative and non-finite samples stay 0 in it afterwards.
      normaliseFloats(bitmap, width, height, 1, 1, destination);
      break;
    case FIT_RGBF:
      isFloat = true;
      if (parallel) {
        MP_FreeImageRGBFToRGB48(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)), destination);
      } else {
        // No range is measured here: 1.0 is full scale and brighter samples clip at 65535. With a
        // gamma of 2, a sample of 0.25 becomes 0.5 and is stored as 32767.
        const float exponent = 1.0f / MP_UI_GetGamma();
        for (int r = 0; r < height; ++r) {
          const float *s = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, height - 1 - r));
          unsigned short *out = destination + static_cast<size_t>(r) * width * 3;
          for (int k = 0; k < width * 3; ++k) {
            const float v = s[k];
            // The test comes before the power, so negative samples and NaN give 0 without reaching
            // std::pow.
            out[k] = (v > 0.0f) ? toSample(std::pow(v, exponent) * 65535.0f) : 0;
          }
        }
      }
      break;
    case FIT_RGBAF:
      isFloat = true;
      normaliseFloats(bitmap, width, height, 4, 3, destination);
      break;
    default:
      break;
  }
  *isFloatOut = isFloat;
  return true;
}

}  // namespace

bool ConvertBitmapPixelsToRGB48(FIBITMAP *bitmap, unsigned short *destination, bool parallel) {
  bool isFloat = false;
  return convertPixels(bitmap, destination, parallel, &isFloat);
}

bool ConvertBitmapToRGB48(FIBITMAP *bitmap, unsigned short *destination, bool parallel) {
  bool isFloat = false;
  if (!convertPixels(bitmap, destination, parallel, &isFloat)) return false;
  const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
  const int height = static_cast<int>(FreeImage_GetHeight(bitmap));

  // The closing step writes process-wide engine state and reads the options
  // window: only the GUI thread does it.
  if (onGuiThread()) {
    // Set for integer pictures too, so that the flag of an earlier float picture does not linger.
    MP_UI_SetFloatSource(isFloat ? 1 : 0);
    if (OptionsLuminanceAuto())
      MP_UI_CalcLuminanceWeights(destination, width, height, parallel ? 1 : 0);
    else
      OptionsApplyLuminanceWeights();
  }
  return true;
}

// Looks at the type only. A header-only bitmap of an accepted type gives true here, yet its
// conversion fails for lack of pixels.
bool RGB48ConversionTakes(FIBITMAP *bitmap) { return bitmap != nullptr && typeTaken(FreeImage_GetImageType(bitmap)); }
