/*
 * Turns one clicked position into changes of a Grey16 mask, by two separate routes. The flood fill
 * sorts the mask's pixels into a walled byte map in the scratch buffer, grows the filled area
 * there wave by wave on the calling thread, and writes the result back once the waves have ended.
 * The similarity masks derive a blurred working image, keep it for later clicks of the same size
 * and type, take a reference value at the click and turn each pixel's distance from it into a mask
 * value through the fall-off table, which is refilled before the row bands read it.
 */
#include "engine/selectivepainter/mask_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/primitives/blur.h"
#include "engine/selectivepainter/work_buffers.h"

namespace {

constexpr int kInvalidPickMode = -99;

int Bands() { return MP_UI_GetThreadCount(); }

// The job is passed by pointer and lives on the caller's stack, so it has to outlast every band;
// callers also use the written rows straight after this returns.
void Run(TaskFunc rows, void *job, int height) {
  TaskFuncParams base{};
  base.context = job;
  MP_RunBands(rows, base, height, Bands());
}

// ---- flood fill ----------------------------------------------------------------

enum : unsigned char { kFree = 0, kWall = 1, kFilled = 2 };

struct FillJob {
  unsigned short *mask;
  unsigned char *map;  // (width + 2) x (height + 2), map (x + 1, y + 1) is mask (x, y)
  int width;
  int height;
  unsigned short value;
};

// A pixel already at or above the fill value blocks the spread, so a fill raises darker areas and
// stops at brighter ones. Level 1000 gives the value 808: 807 is then free and 808 a wall. With
// the value 0 every pixel is a wall and the fill ends at the click.
void PrepareMapRows(TaskFuncParams tp) {
  const FillJob &job = *static_cast<const FillJob *>(tp.context);
  const size_t stride = static_cast<size_t>(job.width) + 2;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *row = job.mask + static_cast<size_t>(y) * job.width;
    // Skips the border row and border column of the map, which the caller sets itself.
    unsigned char *map = job.map + (static_cast<size_t>(y) + 1) * stride + 1;
    for (int x = 0; x < job.width; ++x) map[x] = row[x] >= job.value ? kWall : kFree;
  }
}

void FinalizeRows(TaskFuncParams tp) {
  const FillJob &job = *static_cast<const FillJob *>(tp.context);
  const size_t stride = static_cast<size_t>(job.width) + 2;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *row = job.mask + static_cast<size_t>(y) * job.width;
    const unsigned char *map = job.map + (static_cast<size_t>(y) + 1) * stride + 1;
    // Walls and free pixels that no wave reached keep their mask value.
    for (int x = 0; x < job.width; ++x)
      if (map[x] == kFilled) row[x] = job.value;
  }
}

struct Point {
  int x;
  int y;
};

// The waves of the fill over the map (map coordinates). Returns false when a
// list could not grow; the pixels marked so far stay marked.
bool RunWaves(unsigned char *map, size_t stride, int width, int height, Point start, int &waves, int &maxWave) {
  std::vector<Point> current, next;
  // Only a starting capacity: a larger wave makes the vectors grow, and that growth may throw.
  const size_t room = 4 * (static_cast<size_t>(width) + height + 1);
  try {
    current.reserve(room);
    next.reserve(room);
    current.push_back(start);
    // Upper bound of the loop. A pixel turns from free to filled once and each wave except the
    // last marks at least one, so width x height waves are enough for any shape.
    const long long limit = static_cast<long long>(width) * height;
    waves = 0;
    maxWave = 0;
    while (waves < limit) {
      ++waves;
      next.clear();
      for (const Point p : current) {
        // Marks a pixel when it is found, not when it is processed, so none enters a list twice.
        // New points go to next only, which keeps current valid while it is being walked.
        auto visit = [&](int x, int y) {
          unsigned char &m = map[static_cast<size_t>(y) * stride + x];
          if (m != kFree) return false;
          m = kFilled;
          next.push_back({x, y});
          return true;
        };
        visit(p.x, p.y - 1);
        visit(p.x, p.y + 1);
        // Runs along the row until a wall or a filled pixel stops it, so an open stretch is taken
        // in one wave and the rows above and below it follow in the next. No coordinate is checked
        // here: the walled border is what ends the run.
        for (int x = p.x - 1; visit(x, p.y); --x) {
        }
        for (int x = p.x + 1; visit(x, p.y); ++x) {
        }
      }
      maxWave = std::max(maxWave, static_cast<int>(next.size()));
      if (next.empty()) break;
      std::swap(current, next);
    }
  } catch (const std::bad_alloc &) {
    return false;
  }
  return true;
}

// ---- mask creation ----------------------------------------------------------------

struct BuildJob {
  const unsigned short *image;
  unsigned short *buffer;
  int width;
  int height;
  int type;
};

// Computes the working image before its blur. Bands read the source image and write only their own
// rows of the buffer, so a neighbour across a band edge is still an original value.
void BuildRows(TaskFuncParams tp) {
  const BuildJob &job = *static_cast<const BuildJob *>(tp.context);
  const int w = job.width;
  const int h = job.height;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *src = job.image + static_cast<size_t>(y) * w * 3;
    unsigned short *dst = job.buffer + static_cast<size_t>(y) * w * 3;
    if (job.type == 0) {
      std::memcpy(dst, src, static_cast<size_t>(w) * 6);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      if (job.type == 1) {
        float c[3];
        for (int k = 0; k < 3; ++k) {
          const float v = static_cast<float>(src[x * 3 + k]) / 65535.0f;
          // The 0.001 keeps the length above 0 for black. Dividing by the length takes brightness
          // out: any grey, black included, ends as three equal parts of about 37836. Near black
          // the constant outweighs the squares and pulls dark colours towards that grey.
          c[k] = v * v + 0.001f;
        }
        const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k) dst[x * 3 + k] = static_cast<unsigned short>(c[k] * 65535.0f / length);
      } else {
        for (int k = 0; k < 3; ++k) {
          const int centre = src[x * 3 + k];
          int sum = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              if (dx == 0 && dy == 0) continue;
              // Past the edge the nearest row or column is repeated, so the divisor stays 8. At a
              // corner three of the eight positions fall on the centre itself and add 0.
              const int xx = std::clamp(x + dx, 0, w - 1);
              const int yy = std::clamp(y + dy, 0, h - 1);
              sum += std::abs(centre - static_cast<int>(job.image[(static_cast<size_t>(yy) * w + xx) * 3 + k]));
            }
          dst[x * 3 + k] = static_cast<unsigned short>(sum / 8);
        }
      }
    }
  }
}

// Size part of the cache key; the type part is MP_CreateMaskBufferSource. These start values
// describe no real image, so no usable request can match them.
int g_keyWidth = 0;
int g_keyHeight = -1;

// The fall-off of similarity: entry i = (f * 65535 - i * 65535) / f for i < f.
int (&g_fallOff)[65536] = MP_Table<int[65536]>();

// Entry 0 is 65535 and the values fall in a straight line; with f = 819, entry 409 is 32807.
// Entries from f on keep what an earlier, larger f left there, so a reader must compare its
// distance with the limit before using the table.
void FillFallOff(int f) {
  for (int i = 0; i < f && i < 65536; ++i)
    g_fallOff[i] = static_cast<int>((static_cast<long long>(f) * 65535 - static_cast<long long>(i) * 65535) / f);
}

// The order matters: CreateMask uses the value as index into its list of log names.
enum class PickKind { Colour, Luminance, Detail };

struct PickJob {
  const unsigned short *buffer;
  unsigned short *mask;
  int width;
  int limit;
  bool replace;
  PickKind kind;
  int r0, g0, b0;
};

void PickRows(TaskFuncParams tp) {
  const PickJob &job = *static_cast<const PickJob *>(tp.context);
  const int y0 = (job.r0 + 2 * job.g0 + job.b0) >> 2;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *src = job.buffer + static_cast<size_t>(y) * job.width * 3;
    unsigned short *dst = job.mask + static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const int r = src[x * 3], g = src[x * 3 + 1], b = src[x * 3 + 2];
      int d;
      // Colour and luminance distances are scaled to 0..16383, the range the limit is computed in.
      // The detail distance is a plain channel mean and can reach 65535, which the table still
      // covers. A luminance difference of 4000 becomes d = 1000, and a limit of 4710 turns that
      // into the mask value 51620.
      switch (job.kind) {
        case PickKind::Colour: d = (std::abs(job.r0 - r) + 2 * std::abs(job.g0 - g) + std::abs(job.b0 - b)) >> 4; break;
        case PickKind::Luminance: d = std::abs(y0 - ((r + 2 * g + b) >> 2)) >> 2; break;
        default: d = (std::abs(job.r0 - r) + std::abs(job.g0 - g) + std::abs(job.b0 - b)) / 3; break;
      }
      if (job.replace) {
        // Both branches test d against the limit before it indexes the table. The adding branch
        // only ever raises a value, so further clicks cannot weaken an earlier selection.
        dst[x] = static_cast<unsigned short>(d < job.limit ? g_fallOff[d] : 0);
      } else if (d < job.limit && dst[x] < g_fallOff[d]) {
        dst[x] = static_cast<unsigned short>(g_fallOff[d]);
      }
    }
  }
}

// Common path of the three pick functions. The lock is held to the last band because the fall-off
// table and the working buffer are shared: another call in between would change them under the
// running rows.
int CreateMask(PickKind kind, int replace, int x, int y, int width, int height, unsigned short *mask,
               const unsigned short *image, float tolerance) {
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  size_t bytes = 0;
  const bool sized = MP_PixelBytes(width, height, 6, &bytes);
  void *scratch = sized ? MP_UI_GetScratchBuffer(bytes) : nullptr;
  // A null pointer is reported ahead of a bad size, and a bad size ahead of missing memory.
  if (!mask || !image) return MP_ZEROPOINTER;
  if (!sized) return MP_NORESOLUTION;
  if (!scratch) return MP_OUTOFMEMORY;

  // NaN needs its own test: clamp would pass it through, and converting it to int below is
  // undefined.
  const float t = std::isnan(tolerance) ? 0.0f : std::clamp(tolerance, 0.0f, 1.0f);
  // First distance that no longer counts as similar. Tolerance 0 still leaves some room, 327 for
  // detail and 819 for the other kinds, and 0.5 gives 4710 for colour and luminance. The curves
  // rise slowly at first, so low tolerances are finely graded.
  int limit = kind == PickKind::Detail ? static_cast<int>((std::pow(t, 2.7f) * 0.98f + 0.02f) * 16383.0f)
                                       : static_cast<int>((t * t * 0.95f + 0.05f) * 16383.0f);
  limit = std::max(limit, 1);
  const int type = kind == PickKind::Colour ? 1 : (kind == PickKind::Luminance ? 0 : 2);
  const unsigned short *buffer = MP_UI_AllocCreateMaskBuffer(width, height, image, type);
  if (!buffer) return MP_OUTOFMEMORY;
  FillFallOff(limit);

  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  PickJob job{buffer, mask, width, limit, replace == 1, kind, 0, 0, 0};
  if (kind == PickKind::Detail) {
    const unsigned short *p = buffer + (static_cast<size_t>(y) * width + x) * 3;
    job.r0 = p[0];
    job.g0 = p[1];
    job.b0 = p[2];
  } else {
    // Averages the 7 x 7 block around the click. Coordinates past the edge repeat border pixels,
    // so there are 49 samples everywhere and the fixed divisor holds. Detail takes the clicked
    // pixel alone.
    long long sum[3] = {0, 0, 0};
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int xx = std::clamp(x + dx, 0, width - 1);
        const int yy = std::clamp(y + dy, 0, height - 1);
        const unsigned short *p = buffer + (static_cast<size_t>(yy) * width + xx) * 3;
        for (int k = 0; k < 3; ++k) sum[k] += p[k];
      }
    job.r0 = static_cast<int>(sum[0] / 49);
    job.g0 = static_cast<int>(sum[1] / 49);
    job.b0 = static_cast<int>(sum[2] / 49);
  }
  Run(&PickRows, &job, height);
  if (MP_UI_GetLogOutput() == 1) {
    static const char *const kNames[] = {"MP_UI_CreateMaskAtPosFromColor", "MP_UI_CreateMaskAtPosFromLuminance",
                                         "MP_UI_CreateMaskAtPosFromDetail"};
    std::printf("%s %10.4f ms \r\n", kNames[static_cast<int>(kind)], MP_GetElapsedMs(start));
  }
  return MP_SUCCESS;
}

}  // namespace

void MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short *mask, int level) {
  MP_EngineRunLock lock;
  const bool log = MP_UI_GetLogOutput() != 0;
  if (log)
    std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", x, y, width,
                height, static_cast<int>(reinterpret_cast<std::uintptr_t>(mask)), level);
  double stamp = MP_GetTimeStamp();
  if (!mask || width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
  // Only the low 16 bits of level count.
  const unsigned short level16 = static_cast<unsigned short>(level);
  const unsigned short value = level16 <= 192 ? 0 : static_cast<unsigned short>(level16 - 192);

  size_t mapBytes = 0;
  auto *map = MP_PixelBytes(width + 2, height + 2, 1, &mapBytes)
                  ? static_cast<unsigned char *>(MP_UI_GetScratchBuffer(mapBytes))
                  : nullptr;
  if (map) {
    const size_t stride = static_cast<size_t>(width) + 2;
    FillJob job{mask, map, width, height, value};
    Run(&PrepareMapRows, &job, height);
    // Walls all round the map replace bounds checks in RunWaves. PrepareMapRows leaves this border
    // alone, so it has to be set before the waves start.
    std::memset(map, kWall, stride);
    std::memset(map + (static_cast<size_t>(height) + 1) * stride, kWall, stride);
    for (int row = 1; row <= height; ++row) {
      map[static_cast<size_t>(row) * stride] = kWall;
      map[static_cast<size_t>(row) * stride + width + 1] = kWall;
    }
    if (log) std::printf("Prepare Buffer.. %10.4f ms \r\n", MP_GetElapsedMs(stamp));

    stamp = MP_GetTimeStamp();
    // The start is marked whatever PrepareMapRows made of it. A click on a pixel above the value
    // therefore lowers that pixel and still spreads into darker neighbours.
    mask[static_cast<size_t>(y) * width + x] = value;
    map[(static_cast<size_t>(y) + 1) * stride + x + 1] = kFilled;
    int waves = 0, maxWave = 0;
    const bool complete = RunWaves(map, stride, width, height, {x + 1, y + 1}, waves, maxWave);
    if (log) std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", MP_GetElapsedMs(stamp), waves, maxWave);
    // A fill whose lists could not grow changes nothing beyond the click.
    if (complete) {
      stamp = MP_GetTimeStamp();
      Run(&FinalizeRows, &job, height);
      if (log) std::printf("Finalize Buffer. %10.4f ms \r\n", MP_GetElapsedMs(stamp));
    }
  }
  stamp = MP_GetTimeStamp();
  if (log) std::printf("Free Memory..... %10.4f ms \r\n", MP_GetElapsedMs(stamp));
}

// CreateMask calls this with the run lock already held, so the lock has to allow nesting on one
// thread. The buffer stays with the engine state: callers must not free it, and a later call with
// another size or type releases it.
unsigned short *MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short *image, int type) {
  MP_EngineRunLock lock;
  if (!image || type < 0 || type > 2) return nullptr;
  if (MP_CreateMaskBuffer && g_keyWidth == width && g_keyHeight == height && MP_CreateMaskBufferSource == type)
    return static_cast<unsigned short *>(MP_CreateMaskBuffer);
  MP_UI_ReleaseCreateMaskBuffer();
  // Cleared together with the old buffer, so that a failed allocation leaves no key describing
  // memory that is gone.
  g_keyWidth = 0;
  g_keyHeight = -1;
  auto *buffer = static_cast<unsigned short *>(MP_AllocPixels(width, height, 6));
  if (!buffer) return nullptr;
  BuildJob job{image, buffer, width, height, type};
  Run(&BuildRows, &job, height);
  const float megapixels = static_cast<float>(width) * static_cast<float>(height) / 1000000.0f;
  // The blur grows with the image: 12 megapixels get 4, 24 megapixels get 6. It works in place,
  // and the buffer enters the cache only afterwards.
  const int blur = megapixels < 3.0f ? 2 : (megapixels < 18.0f ? 4 : 6);
  MP_MT_BlurRGB48Buffer(blur, 2, width, height, buffer, buffer, 6, 6);
  if (MP_UI_GetLogOutput() == 1) std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", blur);
  MP_CreateMaskBuffer = buffer;
  MP_CreateMaskBufferCount = width * height;
  MP_CreateMaskBufferSource = type;
  g_keyWidth = width;
  g_keyHeight = height;
  return buffer;
}

int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, unsigned short *mask,
                                   const unsigned short *image, float tolerance) {
  return CreateMask(PickKind::Colour, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, unsigned short *mask,
                                       const unsigned short *image, float tolerance) {
  return CreateMask(PickKind::Luminance, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, unsigned short *mask,
                                    const unsigned short *image, float tolerance) {
  return CreateMask(PickKind::Detail, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPos(int pickMode, int accumulate, int x, int y, int width, int height, unsigned short *mask,
                          const unsigned short *image, float tolerance) {
  const int replace = accumulate == 1 ? 0 : 1;
  switch (pickMode) {
    case 1: return MP_UI_CreateMaskAtPosFromColor(replace, x, y, width, height, mask, image, tolerance);
    case 2: return MP_UI_CreateMaskAtPosFromLuminance(replace, x, y, width, height, mask, image, tolerance);
    case 3: return MP_UI_CreateMaskAtPosFromDetail(replace, x, y, width, height, mask, image, tolerance);
    default: return kInvalidPickMode;
  }
}
