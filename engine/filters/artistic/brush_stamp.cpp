/*
 * Paints a picture by stamping a brush texture over a grid in layers, each stamp carrying one mean
 * source colour. The entry functions only describe the mode in a StampRun; PaintStamps loads the
 * brush, takes the buffers, prepares the canvas and seeds the generator. For each layer it sets
 * size, step and jitter in one StampJob, then runs StampRows over row bands, which share the job
 * read-only and write only their own canvas rows and offset tables. The finished canvas is blended
 * into or copied to the destination, and an optional relief pass follows.
 */
#include "engine/filters/artistic/brush_stamp.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/mask_planes.h"

namespace {

constexpr int kTypeRow = 0;
constexpr int kLayersRow = 1;
constexpr int kComboRow = 7;
constexpr int kGeometryRow = 8;
// "Pinselstriche"
constexpr int kSizeRow = 2;
constexpr int kOpacityRow = 3;
constexpr int kBrushRandomRow = 4;
constexpr int kReliefRow = 5;
constexpr int kPositionRow = 6;
// "Pinselstriche (Aquarell)"
constexpr int kAquaOpacityRow = 2;
constexpr int kDetailRow = 3;
constexpr int kFinenessRow = 4;
constexpr int kSmoothRow = 5;
constexpr int kAquaRandomRow = 6;

// One more than the 0xFFFF mask in StampRows, so every masked hash is a valid index; change the
// two together.
constexpr int kJitterEntries = 65536;
constexpr int kMaxHalfSize = 500;  // the largest radius of a kernel
constexpr uint32_t kSeed = 0x12345678u;

struct StampJob {
  EffectJobRecord frame;  // source: the picture; output: the canvas
  const uint16_t* brush = nullptr;
  int brushWidth = 0;
  int brushHeight = 0;
  const int32_t* jitter = nullptr;
  int half = 1;     // A
  int step = 2;     // grid step
  int opacity = 0;  // J, 14-bit
  int32_t* offsets = nullptr;  // per job: height row offsets, then width column offsets
  const uint16_t* detail = nullptr;  // Aquarell: the detail map gating the stamps
  int low = 0, high = 0;              // its band for this layer
};

float PreviewScale(const MP_Params* params) {
  const float s = params->previewscalingfactor;
  return s != s ? 1.0f : MP_artFraction(s);
}

int HeldHalf(float a, int least) {
  // The negated >= sends NaN to the lower limit as well, and testing the upper limit before the
  // cast keeps the conversion to int in range.
  if (!(a >= static_cast<float>(least))) return least;
  return a >= static_cast<float>(kMaxHalfSize) ? kMaxHalfSize : static_cast<int>(a);
}

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// One layer of stamps for the canvas rows [firstRow, endRow); every job
// walks the whole grid and paints the rows of its band.
void StampRows(TaskFuncParams tp) {
  const StampJob& job = *static_cast<const StampJob*>(tp.context);
  const int w = job.frame.width, h = job.frame.height;
  const int a = job.half;
  const int first = tp.firstRow, end = tp.endRow;
  // Each job owns a slice of height + width entries, so parallel bands do not overwrite each
  // other's tables. jobIndex has to stay below the job count given to Take.
  int32_t* rowOffset = job.offsets + static_cast<size_t>(tp.jobIndex) * (static_cast<size_t>(w) + h);
  int32_t* columnOffset = rowOffset + h;
  const float fy = static_cast<float>(job.brushHeight) * (1.0f / static_cast<float>(2 * a));
  const float fx = static_cast<float>(job.brushWidth) * (1.0f / static_cast<float>(2 * a));
  const int rowStride = job.brushWidth * 3;
  const uint16_t* src = job.frame.source;
  uint16_t* canvas = job.frame.output;
  const int j = job.opacity;

  for (int gy = -a; gy < h + a; gy += job.step) {
    for (int gx = -a; gx < w + a; gx += job.step) {
      if (job.detail) {
        const uint16_t d = job.detail[static_cast<size_t>(Clamp(gy, 0, h - 1)) * w + Clamp(gx, 0, w - 1)];
        if (d < job.low || d >= job.high) continue;
      }
      // The hash depends only on the grid point, so every band finds the same stamp in the same
      // place. For gx 100 and gy 0 it is about 240.7, so k is 240: x takes entry 240 and y the
      // mirrored entry 65295, which draws both offsets from one table.
      const float hash = static_cast<float>(gx) * 0.1415926f * 17.0f + static_cast<float>(gy) * 0.71281826f * 31.0f;
      const int k = static_cast<int>(hash) & 0xFFFF;
      const int cy = gy + job.jitter[kJitterEntries - 1 - k];
      const int cx = gx + job.jitter[k];
      const int y0 = cy - a > 0 ? cy - a : 0;
      const int y1 = cy + a < h ? cy + a : h;
      const int x0 = cx - a > 0 ? cx - a : 0;
      const int x1 = cx + a < w ? cx + a : w;
      if (y1 < first || y0 > end || y0 >= y1 || x0 >= x1) continue;
      // The tables map picture coordinates to brush texels, the column entry pointing at green.
      // They cover the whole rectangle and not just the band, because the mean below reads all of
      // it. With a = 96 and a 64-texel brush, fy is 1/3, so about three picture rows share one
      // texel row.
      for (int y = y0; y < y1; ++y) {
        const int ty = Clamp(static_cast<int>(static_cast<float>(y - (cy - a)) * fy), 0, job.brushHeight - 1);
        rowOffset[y] = ty * rowStride;
      }
      for (int x = x0; x < x1; ++x) {
        const int tx = Clamp(static_cast<int>(static_cast<float>(x - (cx - a)) * fx), 0, job.brushWidth - 1);
        columnOffset[x] = tx * 3 + 1;
      }
      int64_t sum[3] = {0, 0, 0};
      int64_t n = 0;
      for (int y = y0; y < y1; ++y) {
        const uint16_t* texels = job.brush + rowOffset[y];
        const uint16_t* px = src + (static_cast<size_t>(y) * w) * 3;
        for (int x = x0; x < x1; ++x) {
          // 1024 >> 8 is 4, so this admits the same texels as the cover test in the painting loop:
          // the colour is the mean of exactly the pixels the stamp covers.
          if (texels[columnOffset[x]] < 1024) continue;
          sum[0] += px[x * 3] >> 3;
          sum[1] += px[x * 3 + 1] >> 3;
          sum[2] += px[x * 3 + 2] >> 3;
          ++n;
        }
      }
      if (n == 0) continue;
      const int m[3] = {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
      // Only the painting is clipped to the band. All bands walk the grid in the same order, so
      // overlapping stamps pile up alike however the rows are divided.
      const int py0 = y0 > first ? y0 : first;
      const int py1 = y1 < end ? y1 : end;
      for (int y = py0; y < py1; ++y) {
        const uint16_t* texels = job.brush + rowOffset[y];
        uint16_t* px = canvas + (static_cast<size_t>(y) * w) * 3;
        for (int x = x0; x < x1; ++x) {
          const int cover = texels[columnOffset[x]] >> 8;
          if (cover < 4) continue;
          for (int c = 0; c < 3; ++c) {
            const int old = px[x * 3 + c];
            // m is a 13-bit mean, so m * 8 returns it to the 16-bit scale. The weights add up to
            // 16384, which keeps the sum below 2^30 and inside an int. With old 40000, m 1000 and
            // j 8192, mixed is 24000; a cover of 128 then stores 32000.
            const int mixed = (old * (16384 - j) + m[c] * 8 * j) >> 14;
            px[x * 3 + c] = static_cast<uint16_t>((old * (256 - cover) + cover * mixed) >> 8);
          }
        }
      }
    }
  }
}

// The shared generator at the fixed seed, advanced `advances` times.
void SeedRandom(float fraction) {
  // The fixed seed makes equal settings give equal pictures; a fraction of 0.25 means 250
  // reseeding rounds. Drawing a and b in separate statements fixes their order, which the operands
  // of a single sum would not have.
  MP_SetRandomSeed(kSeed);
  const int advances = static_cast<int>(MP_artFraction(fraction) * 1000.0f);
  for (int i = 0; i < advances; ++i) {
    const int a = MP_Random();
    const int b = MP_Random();
    MP_SetRandomSeed((static_cast<uint32_t>(a & 0x7FFF) << 16) + static_cast<uint32_t>(b & 0x7FFF));
  }
}

struct StampBuffers {
  uint16_t* canvas = nullptr;
  int32_t* jitter = nullptr;
  int32_t* offsets = nullptr;
  uint16_t* grey = nullptr;
  uint16_t* detail = nullptr;
  MP_Params* relief = nullptr;
  // Freeing null does nothing, so this also serves a Take that failed midway and the members the
  // chosen mode leaves unallocated. The struct owns its pointers, so a copy would free them twice.
  ~StampBuffers() {
    std::free(canvas);
    std::free(jitter);
    std::free(offsets);
    std::free(grey);
    std::free(detail);
    std::free(relief);
  }
  bool Take(int width, int height, int jobs, bool aqua) {
    const uint64_t n = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    canvas = static_cast<uint16_t*>(MP_FrameworkAllocArray(n * 3u, sizeof(uint16_t)));
    jitter = static_cast<int32_t*>(MP_FrameworkAllocArray(kJitterEntries, sizeof(int32_t)));
    offsets = static_cast<int32_t*>(
        MP_FrameworkAllocArray(static_cast<uint64_t>(jobs) * (static_cast<uint64_t>(width) + height), sizeof(int32_t)));
    if (!canvas || !jitter || !offsets) return false;
    if (aqua) {
      grey = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, sizeof(uint16_t)));
      detail = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, sizeof(uint16_t)));
      return grey && detail;
    }
    // Taken at the start although it is used last, so that a shortage is reported before the
    // destination has been written.
    relief = static_cast<MP_Params*>(MP_FrameworkAlloc(sizeof(MP_Params)));
    return relief != nullptr;
  }
};

struct StampRun {
  bool aqua = false;
  int firstSlot = 440;
  int slotCount = 32;
  const char* fileFormat = "2d_pbrush%02d.dat";
  const char* kernel = "MP_calcPixelPaintbrush";
};

int PaintStamps(const StampRun& run, int width, int height, unsigned short* source, unsigned short* destination,
                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // With 32 slots and p = 0.5 this is 15.55, so choice is 15 and the file number 16. The 0.05
  // lifts products that rounding left just under a whole number.
  const int choice = static_cast<int>(MP_artFraction(params->p[kTypeRow][0]) * static_cast<float>(run.slotCount - 1) + 0.05f);
  char file[32];
  std::snprintf(file, sizeof file, run.fileFormat, choice + 1);
  ArtTexture16 brush;
  if (!MP_artTexture16(run.firstSlot + choice, file, run.kernel, &brush))
    return MP_artNoTexture(width, height, source, destination);

  const int threads = MP_artThreadCount();
  StampBuffers b;
  if (!b.Take(width, height, threads, run.aqua)) return MP_OUTOFMEMORY;
  if (b.relief) std::memcpy(b.relief, params, sizeof(MP_Params));
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const float psf = PreviewScale(params);
  int layers;
  StampJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = b.canvas;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.brush = brush.pixels;
  job.brushWidth = brush.width;
  job.brushHeight = brush.height;
  job.jitter = b.jitter;
  job.offsets = b.offsets;
  const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3u;
  if (run.aqua) {
    layers = static_cast<int>(MP_artFraction(params->p[kLayersRow][0]) * 19.0f + 2.0f);
    job.opacity = static_cast<int>((MP_artFraction(params->p[kAquaOpacityRow][0]) * 0.99f + 0.01f) * 16384.0f);
    MP_calcLuminancePlane(source, nullptr, b.grey, width, height, params);
    MP_calcDetailMap(MP_artFraction(params->p[kDetailRow][0]), 0.0f, 1.0f, threads, width, height, b.grey,
                     b.detail, params);
    // The bands of the layers are laid out over 0..65535, so the map has to be normalised before
    // any stamp is tested against it.
    MP_normalizeMaskPlane(b.detail, width, height, params);
    job.detail = b.detail;
    for (size_t i = 0; i < samples; ++i) b.canvas[i] = 65535;
    SeedRandom(params->p[kAquaRandomRow][0]);
  } else {
    layers = static_cast<int>(MP_artFraction(params->p[kLayersRow][0]) * 95.0f + 5.0f);
    job.opacity = static_cast<int>(MP_artFraction(params->p[kOpacityRow][0]) * 16384.0f);
    std::memcpy(b.canvas, source, samples * sizeof(uint16_t));
    SeedRandom(params->p[kBrushRandomRow][0]);
  }

  // Rows 2, 4 and 5 have a different meaning in each mode, yet all three values are computed in
  // both. Only the stroke branch uses size; only the Aquarell branch uses fineness and overlap.
  const float size = MP_artFraction(params->p[kSizeRow][0]);
  const float fineness = MP_artFraction(params->p[kFinenessRow][0]) + 1.0f;
  const float overlap = static_cast<float>(layers) * 0.25f * (1.0f - MP_artFraction(params->p[kSmoothRow][0]) * 0.9f);
  const TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  for (int l = 0; l < layers; ++l) {
    const float share = static_cast<float>(l) / static_cast<float>(layers);
    if (run.aqua) {
      const float e = std::pow(1.0f - share * 0.99f, fineness);
      // The minimum of 2 keeps range and step at 1 or more; at 0 the modulo would divide by zero
      // and the grid loops would not advance. With half = 64 the step is 32 and a non-negative
      // draw gives jitter of -16..15.
      job.half = HeldHalf(e * (static_cast<float>(brush.width) * psf), 2);
      const int range = job.half / 2, shift = job.half / 4;
      for (int k = 0; k < kJitterEntries; ++k) b.jitter[k] = MP_Random() % range - shift;
      job.step = job.half / 2;
      // With 10 layers and an overlap of 2.5, layer 4 accepts detail values 9830..49150. The first
      // layer's low falls below 0 and the last layer's high lies above 65535, so both ends of the
      // map are covered.
      job.low = static_cast<int>((static_cast<float>(l) - overlap) / static_cast<float>(layers) * 65535.0f);
      job.high = static_cast<int>((static_cast<float>(l) + 1.0f + overlap) / static_cast<float>(layers) * 65535.0f);
    } else {
      // A 64-texel brush with size 0.5 and scale 1 starts at a half size of 96 and reaches 26 in
      // the last of ten layers.
      job.half = HeldHalf((1.0f - share * 0.8f) * (static_cast<float>(brush.width) * (size * psf) * 3.0f), 1);
      for (int k = 0; k < kJitterEntries; ++k) b.jitter[k] = MP_Random() % (2 * job.half) - job.half;
      job.step = 2 * job.half;
    }
    MP_RunBands(StampRows, tp, height, threads);
    if (l % 4 == 0) MP_artProgress(static_cast<float>(l + 1) / static_cast<float>(layers) * 0.9f);
  }
  // Up to here only the canvas has been painted, so a cancelled run leaves the destination as it
  // was and still reports success.
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;

  if (MP_effectUsesMaskedWorker(job.frame, params)) {
    EffectJobRecord blend = job.frame;
    blend.source = source;
    blend.third = b.canvas;
    blend.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &blend, params, -1);
  } else {
    std::memcpy(destination, b.canvas, samples * sizeof(uint16_t));
  }

  const float relief = MP_artFraction(params->p[kReliefRow][0]);
  // The mode test is needed because row 5 holds the band smoothing in Aquarell mode, not a relief
  // strength.
  if (!run.aqua && relief > 0.01f && !MP_KernelRunWasCancelled()) {
    MP_Params* r = b.relief;
    r->p[0][0] = 0.1f;
    r->p[1][0] = 0.5f;
    r->p[2][0] = params->p[kPositionRow][0];
    r->p[2][1] = params->p[kPositionRow][1];
    r->p[3][0] = 0.0f;
    r->p[3][1] = relief * 100.0f;
    // The geometry sets sit in row 8 of this record, while the relief record carries them in row
    // 4, after its own four rows.
    std::memcpy(r->p[4], r->p[kGeometryRow], sizeof r->p[4]);
    // The relief light's result is not needed: without it the painting
    // stands without relief.
    if (MP_KernelFunc wax = MP_FindKernelCPU("MP_calcPixelWaxPaint"))
      wax(width, height, destination, destination, sourceBytesPerPixel, destinationBytesPerPixel, r);
  }
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  const StampRun run;
  return PaintStamps(run, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
}

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  StampRun run;
  run.aqua = true;
  run.firstSlot = 770;
  run.slotCount = 16;
  run.fileFormat = "2d_Aquarell%02d.dat";
  run.kernel = "MP_calcPixelAquaPaintbrush";
  return PaintStamps(run, width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
}
