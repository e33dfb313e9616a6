/*
 * Turns 16-bit RGB pictures into 8-bit screen words or packed RGB24, and composes zoomed views of
 * two pictures. The banded entry points check their arguments, pass a parameter record to
 * DisplayBands::Run and return once the bands have finished. Each band function casts the context
 * back to its record type and writes only its own rows, so bands need no locking. The scaled draw
 * works alone on the calling thread and may rebuild the shared gamma table first.
 */
#include "engine/display/display_conversion.h"

#include <cmath>
#include <cstddef>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/display/display_bands.h"
#include "engine/primitives/bilinear.h"

// Has one entry for each 16-bit channel value, so lookups by unsigned short need no range check.
int (&g_DisplayGammaTable)[65536] = MP_Table<int[65536]>();

namespace {

// Dropping the low byte before shifting keeps the channels apart. Inputs must fit 16 bits, or they
// spill into the next channel.
inline uint32_t plainWord(unsigned r, unsigned g, unsigned b) {
  return 0xFF000000u | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

inline uint32_t gammaWord(const unsigned short *p) {
  return 0xFF000000u | (static_cast<uint32_t>(g_DisplayGammaTable[p[0]] >> 8) << 16) |
         (static_cast<uint32_t>(g_DisplayGammaTable[p[1]] >> 8) << 8) |
         static_cast<uint32_t>(g_DisplayGammaTable[p[2]] >> 8);
}

// Lives on the entry point's stack and is only read by the bands. Source and destination rows are
// both packed.
struct ConvertJob {
  int width;
  const unsigned short *source;
  uint32_t *destination;
};

// Unlike ConvertJob it carries a source stride; the destination rows are packed.
struct Rgb24Job {
  int width;
  int srcStride;
  const unsigned short *source;
  unsigned char *destination;
};

// Bands of MP_ConvertRGB48ToRGB24: small pictures on many threads get fewer.
int rgb24BandCount(int width, int height) {
  const int threads = MP_UI_GetThreadCount();
  const long long pixels = static_cast<long long>(width) * height;
  // Tested from the smallest limit up, so the first match is the tightest cap. With 64 threads,
  // 200000 pixels get 8 bands, 960000 get 16 and 1200000 get 32.
  if (threads > 8 && pixels < 250000) return 8;
  if (threads > 16 && pixels < 1000000) return 16;
  if (threads > 32 && pixels < 1500000) return 32;
  // A count of 0 is passed on as it is; Run then chooses the number of bands itself and uses at
  // least one.
  return threads;
}

// One fetch of the zoomed view: bilinear or nearest, coordinates clamped
// into the picture. Picture A and picture B use their own fetch functions
// (B the unsigned-clamp members of the display rendering), which agree
// inside the picture.
inline uint32_t sample(const unsigned short *image, int w, int h, float x, float y, int interpolation, bool isA) {
  if (interpolation == 1) {
    // The half-pixel shift puts whole coordinates on pixel centres: x = 0.5 in a picture 100 wide
    // gives 49.5.
    float fx = static_cast<float>(w) * x - 0.5f;
    float fy = static_cast<float>(h) * y - 0.5f;
    // Written as a negation so that NaN also becomes 0.
    if (!(fx >= 0.0f)) fx = 0.0f;
    if (!(fy >= 0.0f)) fy = 0.0f;
    if (fx > static_cast<float>(w)) fx = static_cast<float>(w);
    if (fy > static_cast<float>(h)) fy = static_cast<float>(h);
    // The two fetches differ in output type, hence the separate variables and the casts for
    // picture B.
    if (isA) {
      unsigned short r, g, b;
      MP_getBilinearPixel16Short(fx, fy, w, h, image, &r, &g, &b);
      return plainWord(r, g, b);
    }
    int r, g, b;
    MP_getBilinearPixel16IntUClamp(fx, fy, w, h, image, &r, &g, &b);
    return plainWord(static_cast<unsigned>(r), static_cast<unsigned>(g), static_cast<unsigned>(b));
  }
  // No half-pixel shift here, and both pictures use the same fetch, so `isA` matters only for
  // bilinear.
  float fx = static_cast<float>(w) * x;
  float fy = static_cast<float>(h) * y;
  if (!(fx >= 0.0f)) fx = 0.0f;
  if (!(fy >= 0.0f)) fy = 0.0f;
  if (fx > static_cast<float>(w)) fx = static_cast<float>(w);
  if (fy > static_cast<float>(h)) fy = static_cast<float>(h);
  int r, g, b;
  MP_getNearestPixel16IntUClamp(fx, fy, w, h, image, &r, &g, &b);
  return plainWord(static_cast<unsigned>(r), static_cast<unsigned>(g), static_cast<unsigned>(b));
}

}  // namespace

// Costs 65536 powers per call and overwrites the table in place, so no other draw may be reading
// it meanwhile. With gamma 0.5, entry 16384 becomes 32767, and a channel that would show as 64
// shows as 127.
void MP_UI_BuildDisplayGammaTable() {
  const float gamma = MP_UI_GetGamma();
  for (int i = 0; i < 65536; ++i)
    g_DisplayGammaTable[i] = static_cast<int>(std::pow(static_cast<float>(i) / 65535.0f, gamma) * 65535.0f);
}

uint32_t MP_UI_ClippingColour(unsigned red, unsigned green, unsigned blue) {
  const unsigned l = (red + 2 * green + blue) >> 2;
  // For 16-bit input the shifted difference covers 0..255, so green cannot drop below 0. L =
  // 0xF000 gives 255 - 128 = 127.
  if (l >= 0xE000u) return 0xFFFF0000u | ((255u - ((l - 0xE000u) >> 5)) << 8);
  // L is below 0x2000 here, so L >> 5 fits a byte: 0x1000 gives red 128.
  if (l < 0x2000u) return 0xFF0000FFu | ((l >> 5) << 16);
  return 0xFF000000u | (l >> 8) * 0x010101u;
}

// ---------------------------------------------------------------------------

void MP_UI_ConvertRGB48ToARGBBand(TaskFuncParams band) {
  const auto *job = static_cast<const ConvertJob *>(band.context);
  // Widened to size_t so that the row offsets below are not computed in int.
  const size_t width = static_cast<size_t>(job->width);
  for (int y = band.firstRow; y < band.endRow; ++y) {
    const unsigned short *p = job->source + static_cast<size_t>(y) * width * 3;
    uint32_t *out = job->destination + static_cast<size_t>(y) * width;
    for (size_t x = 0; x < width; ++x, p += 3) out[x] = plainWord(p[0], p[1], p[2]);
  }
}

void MP_UI_ConvertRGB48ToARGB(int width, int height, const unsigned short *source, uint32_t *destination) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  // A local record is enough because Run waits for its bands before returning.
  const ConvertJob job{width, source, destination};
  DisplayBands::Run(MP_UI_ConvertRGB48ToARGBBand, &job, height);
}

void MP_UI_DrawRGB48Scaled(float dstWf, float dstHf, float dstStrideF, float srcStrideF, float, float x0, float y0,
                           float x1, float y1, const unsigned short *source, uint32_t *destination, int gamma) {
  // Sizes are truncated before the check, so 0.9 counts as empty.
  const int dstW = static_cast<int>(dstWf);
  const int dstH = static_cast<int>(dstHf);
  if (!source || !destination || dstW <= 0 || dstH <= 0) return;
  const size_t stride = static_cast<size_t>(dstStrideF);
  const size_t srcStride = static_cast<size_t>(srcStrideF);
  const float stepX = (x1 - x0) / static_cast<float>(dstW);
  const float stepY = (y1 - y0) / static_cast<float>(dstH);
  // Columns step in fixed point with 14 fraction bits. A step of 1.5 is 24576 and reads columns 0,
  // 1, 3, 4; 64-bit values keep large positions from overflowing.
  const long long fx0 = static_cast<long long>(x0 * 16384.0f);
  const long long dx = static_cast<long long>(stepX * 16384.0f);
  const bool limits = MP_show_limits != 0;
  // Clipping colours win over gamma, and the table is then not rebuilt.
  const bool mapped = !limits && gamma != 0;
  if (mapped) MP_UI_BuildDisplayGammaTable();
  for (int i = 0; i < dstH; ++i) {
    // Computed from the row number instead of by adding steps, so rounding errors do not build up
    // down the picture.
    const size_t sy = static_cast<size_t>(y0 + static_cast<float>(i) * stepY);
    const unsigned short *row = source + sy * srcStride * 3;
    uint32_t *out = destination + static_cast<size_t>(i) * stride;
    long long fx = fx0;
    for (int j = 0; j < dstW; ++j, fx += dx) {
      const unsigned short *p = row + static_cast<size_t>(fx >> 14) * 3;
      out[j] = limits ? MP_UI_ClippingColour(p[0], p[1], p[2]) : mapped ? gammaWord(p) : plainWord(p[0], p[1], p[2]);
    }
  }
}

// ---------------------------------------------------------------------------

void MP_ConvertRGB48ToRGB24Band(TaskFuncParams band) {
  const auto *job = static_cast<const Rgb24Job *>(band.context);
  const size_t width = static_cast<size_t>(job->width);
  for (int y = band.firstRow; y < band.endRow; ++y) {
    const unsigned short *p = job->source + static_cast<size_t>(y) * job->srcStride * 3;
    unsigned char *out = job->destination + static_cast<size_t>(y) * width * 3;
    // Counts channels, not pixels; both sides keep the order red, green, blue.
    for (size_t k = 0; k < width * 3; ++k) out[k] = static_cast<unsigned char>(p[k] >> 8);
  }
}

void MP_ConvertRGB48ToRGB24(int width, int height, int srcStride, int, const unsigned short *source,
                            unsigned char *destination) {
  if (!source || !destination || width <= 0 || height <= 0 || srcStride <= 0) return;
  const Rgb24Job job{width, srcStride, source, destination};
  DisplayBands::Run(MP_ConvertRGB48ToRGB24Band, &job, height, rgb24BandCount(width, height));
}

// ---------------------------------------------------------------------------

void MP_UI_DrawZoomedViewBand(TaskFuncParams band) {
  const auto *v = static_cast<const SZoomedView *>(band.context);
  const int w = v->destinationWidth;
  // One step is the region width over the full destination width, in side-by-side modes too. A
  // split in the middle therefore shows the left half of the region twice, at unchanged scale.
  const float step = (v->right - v->left) / static_cast<float>(w);
  const float rowStep = (v->bottom - v->top) / static_cast<float>(v->destinationHeight);
  const bool sideBySide = v->mode == 2 || v->mode == 3;
  // Which picture the columns left of the split show: B in modes 0 and 2.
  const bool leftIsB = v->mode == 0 || v->mode == 2;
  for (int i = band.firstRow; i < band.endRow; ++i) {
    const float y = v->top + rowStep * static_cast<float>(i);
    uint32_t *out = v->destination + static_cast<size_t>(i) * w;
    for (int k = 0; k < w; ++k) {
      const bool left = k < v->split;
      // True for B on its own side: in mode 0 the left columns match, in mode 1 the right ones do,
      // since both flags are then false.
      const bool useB = left == leftIsB;
      // Restarts the count at the split: with split 400, destination column 500 reads as column
      // 100.
      const int column = sideBySide && !left ? k - v->split : k;
      const float x = v->left + static_cast<float>(column) * step;
      // The negation sends NaN here too. Only x is tested; rows beyond the picture, and columns in
      // modes 0 and 1, are clamped by `sample` instead.
      if (sideBySide && !(x >= 0.0f && x <= 1.0f)) {
        out[k] = 0;
        continue;
      }
      out[k] = useB ? sample(v->imageB, v->widthB, v->heightB, x, y, v->interpolation, false)
                    : sample(v->imageA, v->widthA, v->heightA, x, y, v->interpolation, true);
    }
  }
}

int MP_UI_DrawZoomedView(const SZoomedView *view) {
  // Pointers are checked before sizes, so a null picture is reported even when the view is empty.
  if (!view || !view->destination || !view->imageA || !view->imageB) return MP_ZEROPOINTER;
  if (view->destinationWidth <= 0 || view->destinationHeight <= 0 || view->widthA <= 0 || view->heightA <= 0 ||
      view->widthB <= 0 || view->heightB <= 0)
    return MP_SUCCESS;
  // The caller's own structure serves as the job record, so it must stay unchanged until this
  // returns.
  DisplayBands::Run(MP_UI_DrawZoomedViewBand, view, view->destinationHeight);
  return MP_SUCCESS;
}
