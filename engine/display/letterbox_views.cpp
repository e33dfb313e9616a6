/*
 * Draws a picture or texture centred in a W x H panel with its proportions kept, as a crop view, a
 * two-image comparison, a geometry preview or a texture view. Each drawing call works out the
 * fitted rectangle, fills the whole panel with the background colour, packs its inputs into a job
 * on its stack and runs a band function over the displayed rows. Band rows count from the top of
 * that rectangle, and the band functions write only inside it. Tables a band function reads must
 * therefore be ready before the run and stay alive until it returns. Two further functions report
 * the rectangle as fractions of the panel, without drawing.
 */
#include "engine/display/letterbox_views.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/taskpool.h"
#include "engine/display/display_bands.h"
#include "engine/display/display_conversion.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/masked_blend.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kTextureSlots = MP_TEXTURE_SLOTS;

// Edges in panel pixels, right and bottom exclusive. The default is an empty rectangle, for which
// no band is run.
struct Fit {
  int left = 0, top = 0, right = 0, bottom = 0;
  int dw() const { return right - left; }
  int dh() const { return bottom - top; }
};

// For a 3000 x 2000 picture in an 800 x 600 panel the full height would need a width of 900, so
// the width limits: the height becomes 533, top 33 and bottom 566.
Fit fitOf(int W, int H, int w, int h) {
  Fit f;
  if (W <= 0 || H <= 0) return f;
  // Without a picture size there are no proportions to keep, so the whole panel is returned.
  if (w <= 0 || h <= 0) return {0, 0, W, H};
  const float fw = std::trunc(static_cast<float>(H) * static_cast<float>(w) / static_cast<float>(h));
  if (static_cast<float>(W) < fw) {
    const int fh = static_cast<int>(static_cast<float>(W) * static_cast<float>(h) / static_cast<float>(w));
    f.top = (H - fh) / 2;
    f.bottom = f.top + fh;
    f.left = 0;
    f.right = W;
  } else {
    const int ifw = static_cast<int>(std::min(fw, static_cast<float>(W)));
    // An odd remainder goes to the right-hand bar, as the division rounds down.
    f.left = (W - ifw) / 2;
    f.right = f.left + ifw;
    f.top = 0;
    f.bottom = H;
  }
  // Extremely flat or narrow pictures can round to a height or width of 0, for example 3000 x 1 in
  // 800 x 600; the result is then empty but still lies inside the panel.
  f.top = std::clamp(f.top, 0, H);
  f.bottom = std::clamp(f.bottom, 0, H);
  f.left = std::clamp(f.left, 0, W);
  f.right = std::clamp(f.right, 0, W);
  return f;
}

void putFractions(const Fit &f, int W, int H, float *left, float *top, float *right, float *bottom) {
  // A panel without a size divides by 1 instead of 0. Null outputs are skipped, so a caller may
  // ask for some edges only.
  const float fw = W > 0 ? static_cast<float>(W) : 1.0f, fh = H > 0 ? static_cast<float>(H) : 1.0f;
  if (left) *left = static_cast<float>(f.left) / fw;
  if (top) *top = static_cast<float>(f.top) / fh;
  if (right) *right = static_cast<float>(f.right) / fw;
  if (bottom) *bottom = static_cast<float>(f.bottom) / fh;
}

void fillBackground(uint32_t *destination, int W, int H) {
  // The panel has no separate stride: its rows are W words each and follow one another. The alpha
  // byte is forced to opaque whatever the style colour holds.
  std::fill(destination, destination + static_cast<size_t>(W) * H,
            0xFF000000u | (MP_UI_GetStyleBackgroundColor() & 0xFFFFFFu));
}

// Nothing is masked, so each part must be 0..255 or it spills into the next channel.
inline uint32_t rgbWord(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// Picks the nearest pixel without interpolation. The fit must not be empty, because both of its
// sizes are divisors.
inline const unsigned short *sourcePixel(const unsigned short *image, int w, int h, const Fit &f, int i, int j) {
  // The float product can round up to h for the last rows, and the minimum keeps it on the last
  // source row.
  const int row = std::min(h - 1, static_cast<int>(static_cast<float>(i - f.top) / static_cast<float>(f.dh()) *
                                                   static_cast<float>(h)));
  // The product is formed in 64 bits so that wide panels and pictures do not overflow; column 799
  // of 800 maps to 2996 of 3000.
  const int column = std::min(w - 1, static_cast<int>(static_cast<int64_t>(j - f.left) * w / f.dw()));
  return image + (static_cast<size_t>(row) * w + column) * 3;
}

// Runs the band worker over the displayed rows [top, bottom).
void runDisplayed(TaskFunc func, const void *job, const Fit &f) {
  // An empty rectangle stops here, which spares the band functions a division by zero.
  if (f.dh() > 0 && f.dw() > 0) DisplayBands::Run(func, job, f.dh());
}

// ---- crop ------------------------------------------------------------------

struct CropJob {
  Fit fit;
  int W, w, h;
  const unsigned short *source;
  uint32_t *destination;
  // Panel coordinates of the crop lines. A pixel must lie strictly between them to count as
  // inside.
  int cropLeft, cropTop, cropRight, cropBottom;
};

// The clamp holds the value in a range that lround can return on every platform.
int nearest(float v) { return static_cast<int>(std::lround(std::clamp(v, -1e8f, 1e8f))); }

// ---- compare ---------------------------------------------------------------

struct CompareJob {
  Fit fit;
  int W, w, h;
  // Both images share the size w x h, so one fitted rectangle serves both. Columns before the
  // split show a, the others b.
  const unsigned short *a, *b;
  int gammaA, gammaB, colorMode;
  const int *split;              // per displayed row
  const unsigned char *flagged;  // 65,536 luminance flags
  uint32_t *destination;
};

// ---- geometry --------------------------------------------------------------

struct GeometryJob {
  Fit fit;
  int W, w, h;
  const unsigned short *source;
  const MP_Params *record;  // null without geometry values
  // Weight of the geometry opacity in 256ths, 0..256; the picture gets the remainder.
  int v;
  uint32_t *destination;
};

// ---- texture ---------------------------------------------------------------

struct TextureJob {
  Fit fit;
  // A bytesPerPixel of 3 selects 8-bit reading and any other value 16-bit; tag selects how the
  // values become colours.
  int W, tw, th, bytesPerPixel, tag;
  const void *pixels;
  uint32_t *destination;
};

}  // namespace

int MP_UI_CalcFitRectInt(int W, int H, int w, int h, float *left, float *top, float *right, float *bottom) {
  // These fractions come from whole pixels and so match the area that the drawing functions fill.
  putFractions(fitOf(W, H, w, h), W, H, left, top, right, bottom);
  return 1;
}

// The same fit without rounding to pixels: for 3000 x 2000 in 800 x 600 the top is 33.33 / 600,
// where the integer form gives 33 / 600. Sizes that are not positive are left to the integer form.
int MP_UI_CalcFitRect(int W, int H, int w, int h, float *left, float *top, float *right, float *bottom) {
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return MP_UI_CalcFitRectInt(W, H, w, h, left, top, right, bottom);
  const float fW = static_cast<float>(W), fH = static_cast<float>(H);
  float l, t, r, b;
  const float lw = static_cast<float>(w) * fH / static_cast<float>(h);
  if (fW >= lw) {
    l = (fW - lw) / 2.0f, r = l + lw, t = 0.0f, b = fH;
  } else {
    const float fh = fW * static_cast<float>(h) / static_cast<float>(w);
    t = (fH - fh) / 2.0f, b = t + fh, l = 0.0f, r = fW;
  }
  if (left) *left = std::min(std::max(l, 0.0f), fW) / fW;
  if (top) *top = std::min(std::max(t, 0.0f), fH) / fH;
  if (right) *right = std::min(std::max(r, 0.0f), fW) / fW;
  if (bottom) *bottom = std::min(std::max(b, 0.0f), fH) / fH;
  return 1;
}

void MP_UI_DrawCropViewBand(TaskFuncParams band) {
  const auto &job = *static_cast<const CropJob *>(band.context);
  // Bands cover separate rows, so they can write to the destination without locking.
  for (int i = job.fit.top + band.firstRow; i < job.fit.top + band.endRow; ++i) {
    uint32_t *out = job.destination + static_cast<size_t>(i) * job.W;
    const bool rowInside = i > job.cropTop && i < job.cropBottom;
    for (int j = job.fit.left; j < job.fit.right; ++j) {
      const unsigned short *p = sourcePixel(job.source, job.w, job.h, job.fit, i, j);
      const unsigned r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
      if (rowInside && j > job.cropLeft && j < job.cropRight) {
        out[j] = rgbWord(r, g, b);
      } else {
        // Outside the crop the picture turns grey with its contrast halved and a small lift: white
        // becomes (255 + 32) / 2 = 143 and black 16.
        const unsigned grey = (((r + 2 * g + b) >> 2) + 32) >> 1;
        out[j] = rgbWord(grey, grey, grey);
      }
    }
  }
}

int MP_UI_DrawCropView(int W, int H, uint32_t *destination, int w, int h, const unsigned short *source,
                       float cropLeft, float cropTop, float cropRight, float cropBottom, float *left, float *top,
                       float *right, float *bottom) {
  if (!destination || !source) {
    // Without an image the requested edges are set to -1, a value no real fraction takes.
    for (float *out : {left, top, right, bottom})
      if (out) *out = -1.0f;
    return 0;
  }
  const Fit fit = fitOf(W, H, w, h);
  // Passing all four outputs makes this a pure query: the fractions are filled in and nothing is
  // drawn. With any of them null the view is drawn instead.
  if (left && top && right && bottom) {
    putFractions(fit, W, H, left, top, right, bottom);
    return 1;
  }
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return 1;
  fillBackground(destination, W, H);
  // One less than the size, so that a fraction of 1 falls on the last displayed pixel.
  const float dw1 = static_cast<float>(fit.dw() - 1), dh1 = static_cast<float>(fit.dh() - 1);
  // NaN and infinities become 0, since they have no usable rounded position.
  const auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
  cropLeft = finite(cropLeft), cropTop = finite(cropTop), cropRight = finite(cropRight),
  cropBottom = finite(cropBottom);
  // The shift by one offsets the strict comparison in the band. With 800 columns, a left and right
  // edge of 0.5 both round to 400; the lines become 399 and 401, and column 400 stays in colour.
  const CropJob job{fit,
                    W,
                    w,
                    h,
                    source,
                    destination,
                    fit.left + nearest(dw1 * cropLeft) - (cropLeft >= 0.5f ? 1 : 0),
                    fit.top + nearest(dh1 * cropTop) - (cropTop >= 0.5f ? 1 : 0),
                    fit.left + nearest(dw1 * cropRight) + (cropRight <= 0.5f ? 1 : 0),
                    fit.top + nearest(dh1 * cropBottom) + (cropBottom <= 0.5f ? 1 : 0)};
  runDisplayed(MP_UI_DrawCropViewBand, &job, fit);
  return 1;
}

void MP_UI_DrawCompareViewBand(TaskFuncParams band) {
  const auto &job = *static_cast<const CompareJob *>(band.context);
  for (int i = job.fit.top + band.firstRow; i < job.fit.top + band.endRow; ++i) {
    uint32_t *out = job.destination + static_cast<size_t>(i) * job.W;
    // A sloped split line may run outside the picture, so its column is brought back into the
    // displayed range.
    const int split = std::clamp(job.split[i - job.fit.top], job.fit.left, job.fit.right - 1);
    for (int j = job.fit.left; j < job.fit.right; ++j) {
      const bool isA = j < split;
      const unsigned short *p = sourcePixel(isA ? job.a : job.b, job.w, job.h, job.fit, i, j);
      const bool gamma = isA ? job.gammaA != 0 : job.gammaB != 0;
      int c[3];
      // The table is indexed with the full 16-bit value and only its result is cut to 8 bits,
      // which keeps the dark tones apart.
      for (int k = 0; k < 3; ++k) c[k] = (gamma ? g_DisplayGammaTable[p[k]] : p[k]) >> 8;
      // Taken from the source values before gamma, so the highlighted tones do not change with the
      // gamma flags. The result is at most 65535 and fits the flag table.
      const int luminance = (p[0] + 2 * p[1] + p[2]) >> 2;
      // Inverts two crossing diagonals, 6 of each 4 x 4 block of pixels, so the picture stays
      // readable under the hatching.
      if (job.flagged[luminance] && ((j & 3) == (i & 3) || ((i + j) & 3) == 2))
        for (int &v : c) v = 255 - v;
      if (job.colorMode != 0) {
        out[j] = rgbWord(static_cast<unsigned>(c[0]), static_cast<unsigned>(c[1]), static_cast<unsigned>(c[2]));
      } else {
        const unsigned grey = static_cast<unsigned>((c[0] + c[1] + c[2]) / 3);
        out[j] = rgbWord(grey, grey, grey);
      }
    }
  }
}

int MP_UI_DrawCompareView(int W, int H, uint32_t *destination, int w, int h, const unsigned short *imageA,
                          const unsigned short *imageB, int gammaA, int gammaB, float x1, float y1, float x2, float y2,
                          int swap, float level1, float level2, int highlightMode, int colorMode) {
  if (!destination || !imageA || !imageB) return 0;
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return 1;
  // Besides removing NaN, the limit keeps the products with the panel size small enough for the
  // int conversions below.
  const auto finite = [](float v) { return std::isfinite(v) ? std::clamp(v, -1e4f, 1e4f) : 0.0f; };
  x1 = finite(x1), y1 = finite(y1), x2 = finite(x2), y2 = finite(y2);
  // The end points are ordered from top to bottom, which the interpolation below relies on; x
  // moves along with y.
  if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
  // The gamma flags travel with their images.
  if (swap) std::swap(imageA, imageB), std::swap(gammaA, gammaB);
  const Fit fit = fitOf(W, H, w, h);
  // The split column of each displayed row and the luminance flags are this
  // call's own tables.
  std::unique_ptr<int, decltype(&std::free)> split(
      static_cast<int *>(MP_FrameworkAllocArray(static_cast<uint64_t>(std::max(1, fit.dh())), sizeof(int))),
      &std::free);
  std::unique_ptr<unsigned char, decltype(&std::free)> flagged(
      static_cast<unsigned char *>(MP_FrameworkAllocArray(65536, 1)), &std::free);
  // Checked before the background is filled, so a failed allocation leaves the panel unchanged.
  if (!split || !flagged) return 0;
  fillBackground(destination, W, H);
  const float H1 = static_cast<float>(fit.dh() - 1), W1 = static_cast<float>(fit.dw() - 1);
  const int t1 = static_cast<int>(H1 * y1);
  for (int r = 0; r < fit.dh(); ++r) {
    const int i = fit.top + r;
    int s;
    // A nearly level line has no single column per row: rows above it get the right edge as split
    // and show A, the rest get the left edge and show B.
    if (std::fabs(y2 - y1) <= 0.01f) {
      s = i < fit.top + t1 ? fit.right : fit.left;
    } else if (std::fabs(x2 - x1) <= 0.01f) {
      s = fit.left + static_cast<int>(W1 * x1);
    } else {
      // Interpolates the split column between the end points and extends the line past them. With
      // 401 x 101 displayed pixels at the panel's left edge, a line from (0.25, 0) to (0.75, 1)
      // runs from column 100 to 300, and row 50 gets 201.
      const float m1 = static_cast<float>(fit.left + static_cast<int>(W1 * x1));
      const float m2 = static_cast<float>(fit.left + static_cast<int>(W1 * x2));
      const int D = static_cast<int>(H1 * y2) - t1 - 1;
      // End points on the same or neighbouring rows would make D zero or negative.
      const float u = D <= 0 ? 1.0f : 1.0f / static_cast<float>(D);
      const float L = static_cast<float>(r - t1);
      s = static_cast<int>(std::clamp((1.0f - L * u) * m1 + L * u * m2, -1e8f, 1e8f));
    }
    split.get()[r] = s;
  }
  const float d = 0.045454547f;
  // Maps 0..1 to 0..65535. The clamp to -2..2 keeps the cast in range and still lets a level lie
  // outside the scale.
  const auto level = [](float v) { return static_cast<int>(std::clamp(v, -2.0f, 2.0f) * 65535.0f); };
  // Deciding each luminance once leaves the band function a single lookup per pixel.
  for (int L = 0; L < 65536; ++L) {
    bool on = false;
    // Mode 1 marks a band around each level, for 0.5 the values 29789 to 35745; mode 2 marks the
    // range between the levels, ends included; mode 3 marks both levels and everything beyond
    // them. Other modes mark nothing.
    switch (highlightMode) {
      case 1:
        on = (level(level1 - d) < L && L < level(level1 + d)) || (level(level2 - d) < L && L < level(level2 + d));
        break;
      case 2: on = level(level1) <= L && L <= level(level2); break;
      case 3: on = L <= level(level1) || L >= level(level2); break;
      default: break;
    }
    flagged.get()[L] = on ? 1 : 0;
  }
  // Must come before the run, as the band function reads the table whenever a gamma flag is set.
  if (gammaA || gammaB) MP_UI_BuildDisplayGammaTable();
  const CompareJob job{fit, W, w, h, imageA, imageB, gammaA, gammaB, colorMode, split.get(), flagged.get(), destination};
  runDisplayed(MP_UI_DrawCompareViewBand, &job, fit);
  return 1;
}

void MP_UI_DrawGeometryPreviewBand(TaskFuncParams band) {
  const auto &job = *static_cast<const GeometryJob *>(band.context);
  const int dw = job.fit.dw(), dh = job.fit.dh();
  for (int i = job.fit.top + band.firstRow; i < job.fit.top + band.endRow; ++i) {
    uint32_t *out = job.destination + static_cast<size_t>(i) * job.W;
    // Dividing by dh + 1 keeps the position below the source height: with 99 rows and a height of
    // 2000 the last row reads 1960.
    const float y = static_cast<float>(i - job.fit.top) / static_cast<float>(dh + 1) * static_cast<float>(job.h);
    for (int j = job.fit.left; j < job.fit.right; ++j) {
      const float x = static_cast<float>(static_cast<int64_t>(j - job.fit.left) * job.w) / static_cast<float>(dw + 1);
      int c[3];
      MP_getBilinearPixel16Int(x, y, job.w, job.h, job.source, &c[0], &c[1], &c[2]);
      if (!job.record) {
        for (int &v : c) v >>= 8;
      } else if (job.record->geometry_needed != 0) {
        // Asked for in displayed pixels, the same size the tables were prepared for, then brought
        // to the 16-bit scale of the picture.
        const int64_t o = static_cast<int64_t>(
            MP_calcGeometryMethodOpacity(j - job.fit.left, i - job.fit.top, dw, dh, 0, job.record) * 65535.0f);
        // Of the 17 bits, 8 remove the weight, 8 reduce to a byte and one halves the brightness,
        // so a full value ends at 127.
        for (int &v : c) v = static_cast<int>(((256 - job.v) * static_cast<int64_t>(v) + job.v * o) >> 17);
      } else {
        // The same blend with a geometry opacity of 0: the picture only darkens as the weight
        // grows.
        for (int &v : c) v = ((256 - job.v) * v) >> 17;
      }
      out[j] = rgbWord(static_cast<unsigned>(std::clamp(c[0], 0, 255)), static_cast<unsigned>(std::clamp(c[1], 0, 255)),
                       static_cast<unsigned>(std::clamp(c[2], 0, 255)));
    }
  }
}

int MP_UI_DrawGeometryPreview(int W, int H, uint32_t *destination, int w, int h, const unsigned short *source,
                              const float *values, int count, float opacity) {
  // Refused while a calculation is running, before anything is written to the panel.
  if (!destination || !source || MP_UI_GetCalcRunning() != 0) return 0;
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return 1;
  const Fit fit = fitOf(W, H, w, h);
  fillBackground(destination, W, H);
  std::unique_ptr<MP_Params> record;
  if (values) {
    // Value-initialised, so parameters beyond the copied ones are 0. Without values the record
    // stays null and the band function shows the plain picture.
    record.reset(new MP_Params{});
    // Only the first parameter row holds shapes.
    const int n = std::clamp(count, 0, MP_MAX_PARAMETERSETS);
    std::copy(values, values + n, record->p[0]);
    // The tables are built for the displayed size, not the source size. If that fails,
    // geometry_needed is cleared and the band function draws only the dimmed picture.
    if (fit.dw() > 0 && fit.dh() > 0 && MP_prepareGeometryTables(fit.dw(), fit.dh(), 0, record.get()) != 0)
      record->geometry_needed = 0;
  }
  const float a = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
  // The job borrows the record, which the unique_ptr keeps until the run is over.
  const GeometryJob job{fit, W, w, h, source, record.get(), static_cast<int>(a * 256.0f), destination};
  runDisplayed(MP_UI_DrawGeometryPreviewBand, &job, fit);
  return 1;
}

void MP_UI_DrawTextureSlotBand(TaskFuncParams band) {
  const auto &job = *static_cast<const TextureJob *>(band.context);
  const int dw = job.fit.dw(), dh = job.fit.dh();
  const bool wide = job.bytesPerPixel != 3;
  const auto *p16 = static_cast<const unsigned short *>(job.pixels);
  const auto *p8 = static_cast<const unsigned char *>(job.pixels);
  for (int i = job.fit.top + band.firstRow; i < job.fit.top + band.endRow; ++i) {
    uint32_t *out = job.destination + static_cast<size_t>(i) * job.W;
    const float y = static_cast<float>(i - job.fit.top) / static_cast<float>(dh + 1) * static_cast<float>(job.th);
    for (int j = job.fit.left; j < job.fit.right; ++j) {
      const float x = static_cast<float>(static_cast<int64_t>(j - job.fit.left) * job.tw) / static_cast<float>(dw + 1);
      // Textures with tag 0 are read as one value per pixel and shown as grey.
      if (job.tag == 0) {
        const int v = wide ? MP_getBilinearPixel16RInt(x, y, job.tw, job.th, p16)
                           : MP_getBilinearPixel8GInt(x, y, job.tw, job.th, p8);
        const unsigned grey = static_cast<unsigned>(std::clamp(v, 0, 65535)) >> 8;
        out[j] = rgbWord(grey, grey, grey);
        continue;
      }
      int r, g, b;
      if (wide)
        MP_getPixel16Clamped(x, y, job.tw, job.th, p16, &r, &g, &b);
      else
        MP_getPixel8Clamped(x, y, job.tw, job.th, p8, &r, &g, &b);
      switch (job.tag) {
        case 1:
          // Full red and blue without green, where above 65279 means a high byte of 255, is shown
          // as a checkerboard of two greys. Its 8-pixel squares follow panel coordinates and do
          // not scale with the texture.
          if (r > 65279 && g == 0 && b > 65279) {
            const unsigned grey = (((j >> 3) ^ (i >> 3)) & 1) ? 0x4F : 0x2F;
            out[j] = rgbWord(grey, grey, grey);
          } else {
            out[j] = rgbWord(static_cast<unsigned>(r) >> 8, static_cast<unsigned>(g) >> 8, static_cast<unsigned>(b) >> 8);
          }
          break;
        case 2:
          // Shifts and halves the range so that values below zero can be shown too: -32767 becomes
          // 0, 0 becomes 63 and 65535 becomes 191.
          out[j] = rgbWord(static_cast<unsigned>(r + 32767) >> 9, static_cast<unsigned>(g + 32767) >> 9,
                           static_cast<unsigned>(b + 32767) >> 9);
          break;
        case 3: {
          // The mean of red and green as a byte, since 9 bits cover both the halving and the
          // reduction; blue is ignored.
          const unsigned grey = static_cast<unsigned>(r + g) >> 9;
          out[j] = rgbWord(grey, grey, grey);
          break;
        }
        // Any other tag writes nothing, so the background colour remains.
        default: break;
      }
    }
  }
}

int MP_UI_DrawTextureSlot(int W, int H, uint32_t *destination, int slot) {
  if (!destination || slot < 0 || slot >= kTextureSlots) return 0;
  const void *pixels = MP_UI_GetTextureData(slot);
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  // An empty slot returns 0 with the panel untouched, whereas a panel without a size counts as
  // drawn.
  if (!pixels || tw <= 0 || th <= 0) return 0;
  if (W <= 0 || H <= 0) return 1;
  const Fit fit = fitOf(W, H, tw, th);
  fillBackground(destination, W, H);
  // The pixels are not copied, so the slot's data must stay in place until the run ends.
  const TextureJob job{fit, W, tw, th, MP_UI_GetTextureBytesPerPixel(slot), MP_UI_GetTextureTag(slot), pixels,
                       destination};
  runDisplayed(MP_UI_DrawTextureSlotBand, &job, fit);
  return 1;
}
