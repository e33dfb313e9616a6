// The dust overlay: up to 128 particles from the 16 shapes of a dust sheet
// (a 4 x 4 grid of 128 x 128 cells, green below 65000 is dust), drawn by row
// bands into the picture in integer arithmetic.

#include <cstdio>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/structure_overlay.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kCells = 16;
constexpr int kCell = 128;
constexpr int kSheet = 4 * kCell;  // the sheet's least width and height
// Sizes the position arrays of DustJob. The density control, held to 0..1, gives (int)(control x
// 127 + 1), so between 1 and 128 entries are used.
constexpr int kMaxParticles = 128;
constexpr int kClear = 65000;       // green from here up holds no dust

// The entry fills this record before the first pass; the row workers read it through a const
// pointer and write just the picture behind frame.output. x and y hold particle centres, which may
// lie outside the picture.
struct DustJob {
  EffectJobRecord frame;  // output: the picture the particles are drawn on
  const uint16_t* sheet = nullptr;
  int tw = 0, th = 0;
  int side = 0;       // particle side N in pixels
  float step = 0.0f;  // 128 / N
  int strength = 0;   // m = (int)(|I| x 1024)
  bool lighten = false;
  int count = 0;
  int x[kMaxParticles] = {};
  int y[kMaxParticles] = {};
  unsigned char rows[kCells][kCell] = {};  // 1: the cell row (or the next) holds dust
};

inline int Green(const uint16_t* sheet, int tw, int x, int y) {
  return sheet[(static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)) * 3u + 1u];
}

// Lets DustDraw skip cell rows without dust before it samples anything. Cells are numbered row by
// row: cell 6 starts at left 256, top 128.
void BuildRowTable(DustJob& job) {
  bool dusty[kCells][kCell];
  for (int i = 0; i < kCells; ++i) {
    const int left = kCell * (i % 4), top = kCell * (i / 4);
    for (int j = 0; j < kCell; ++j) {
      bool any = false;
      for (int k = 0; k < kCell && !any; ++k) any = Green(job.sheet, job.tw, left + k, top + j) < kClear;
      dusty[i][j] = any;
    }
  }
  // A bilinear read between rows j and j + 1 mixes both, so a clear row above a dusty one must
  // stay marked, or the upper edge of a shape would be cut off.
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCell; ++j) job.rows[i][j] = dusty[i][j] || (j < kCell - 1 && dusty[i][j + 1]);
}

// f is a factor in 1/1024 steps. With m = 1024 and v = 32768 it is 512 - 1024 + 1024 = 512, which
// halves the sample; m = 0 gives 1024 and keeps it.
inline void Darken(uint16_t* px, int v, int m) {
  const int f = ((v * m) >> 16) - m + 1024;
  for (int c = 0; c < 3; ++c) px[c] = static_cast<uint16_t>((static_cast<int>(px[c]) * f) >> 10);
}

// Adds about d x m / 1024 to the sample. For ch = 1000, v = 55000 and m = 512: d = 10000, 5500 +
// 500 = 6000. The sum can pass 16 bits, hence the cap.
inline void Lighten(uint16_t* px, int v, int m) {
  const int d = kClear - v;
  for (int c = 0; c < 3; ++c) {
    const int ch = px[c];
    const int out = (((ch + d) * m) >> 10) + (((1024 - m) * ch) >> 10);
    px[c] = static_cast<uint16_t>(out < 65535 ? out : 65535);
  }
}

// Draws every particle's rows that fall in the job's band, in particle order.
void DustDraw(TaskFuncParams tp) {
  const DustJob& job = *static_cast<const DustJob*>(tp.context);
  const int W = job.frame.width, N = job.side, half = N >> 1;
  // A small size control truncates the side to 0; nothing is drawn then, and the division by N
  // below is not reached.
  if (N <= 0) return;
  for (int i = 0; i < job.count; ++i) {
    // The shape follows from the particle number, so shapes repeat after 16 particles. Particle 6
    // takes column 2, row 1, the same cell 6 that BuildRowTable numbered.
    const int cell = i % kCells, cx = i % 4, cy = (i >> 2) % 4;
    const int top = job.y[i] - half, left = job.x[i] - half;
    for (int j = 0; j < N; ++j) {
      const int r = top + j;
      // Rows outside the band are left to the worker that owns them, so no two bands write the
      // same pixel and overlapping particles combine in the same order however the picture is
      // split.
      if (r < tp.firstRow || r >= tp.endRow) continue;
      if (!job.rows[cell][static_cast<int>(static_cast<float>(j) * job.step)]) continue;
      const float ty = static_cast<float>(j) / static_cast<float>(N) * 128.0f + static_cast<float>(cy * kCell);
      uint16_t* row = job.frame.output + static_cast<size_t>(r) * static_cast<size_t>(W) * 3u;
      for (int k = 0; k < N; ++k) {
        const int c = left + k;
        if (c < 0 || c >= W) continue;
        const float tx = static_cast<float>(k) * job.step + static_cast<float>(cx * kCell);
        const int v = MP_getBilinearPixel16GInt(tx, ty, job.tw, job.th, job.sheet);
        if (v >= kClear) continue;
        uint16_t* px = row + static_cast<size_t>(c) * 3u;
        if (job.lighten)
          Lighten(px, v, job.strength);
        else
          Darken(px, v, job.strength);
      }
    }
  }
}

}  // namespace

int MP_calcPixelStructureDust(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureDust;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  const auto* sheet = static_cast<const uint16_t*>(MP_structureTexture(f, index, &tw, &th));
  if (sheet && (tw < kSheet || th < kSheet)) {
    // The shape table reads the whole 4 x 4 grid of 128 x 128 cells.
    std::fprintf(stderr, "%s: texture slot %d holds %d x %d texels, fewer than the 512 x 512 of a dust sheet\n",
                 f.kernel, f.firstSlot + index, tw, th);
    sheet = nullptr;
  }
  if (!sheet) return MP_lightNoTexture(source, destination, width, height);
  // Everything that can fail is obtained before the first write, so an error return leaves the
  // destination untouched.
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  DustJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.sheet = sheet;
  job.tw = tw;
  job.th = th;
  job.count = static_cast<int>(MP_lightControl(params, 1) * 127.0f + 1.0f);
  // The side grows with the longer picture edge: 6400 pixels at size 0.5 give s = 5 and a side of
  // 640. At size 1 it is a fifth of that edge.
  const float s = static_cast<float>(width > height ? width : height) * MP_lightControl(params, 2) / 640.0f;
  job.side = static_cast<int>(s * 128.0f);
  job.step = job.side > 0 ? 128.0f / static_cast<float>(job.side) : 0.0f;
  // The middle of the slider is neutral; 0.25 gives I = -0.5, which lightens with strength 512,
  // and 0.75 darkens with the same strength.
  const float I = 2.0f * MP_lightControl(params, 3) - 1.0f;
  job.lighten = I < 0.0f;
  job.strength = static_cast<int>((I < 0.0f ? -I : I) * 1024.0f);

  // The fixed seed cuts the tie to earlier draws from the shared generator, so equal settings
  // repeat the same layout. The randomness control then sets how many times the chain reseeds
  // itself.
  MP_SetRandomSeed(305419896u);
  const int reseeds = static_cast<int>(MP_lightControl(params, 4) * 1000.0f);
  for (int i = 0; i < reseeds; ++i) {
    const uint32_t r1 = static_cast<uint32_t>(MP_Random() & 0x7fff);
    const uint32_t r2 = static_cast<uint32_t>(MP_Random() & 0x7fff);
    MP_SetRandomSeed((r1 << 16) + r2);
  }
  BuildRowTable(job);
  const float px = MP_lightPosition(params, 5, 0), py = MP_lightPosition(params, 5, 1);
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  for (int i = 0; i < job.count; ++i) {
    // The x draw must come before the y draw to keep a layout. At width 1000 a draw of 0.7 with
    // position 0.5 gives 1200, wrapped to 200. One wrap is made; DustDraw clips what still lies
    // outside.
    int x = static_cast<int>(static_cast<float>(MP_Random() & 0x7fff) / 32767.0f * W + W * px);
    if (x >= width) x -= width;
    int y = static_cast<int>(static_cast<float>(MP_Random() & 0x7fff) / 32767.0f * H + H * py);
    if (y >= height) y -= height;
    job.x[i] = x;
    job.y[i] = y;
  }

  MP_effectReadCombo(job.frame, params, 6, 7);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 6u;
  if (masked) {
    // Drawn on a copy, then blended with the unchanged picture.
    std::memcpy(scratch, source, bytes);
    job.frame.output = scratch;
  } else {
    // Drawn on the destination, which must hold the picture first.
    if (destination != source) std::memcpy(destination, source, bytes);
    job.frame.output = destination;
  }
  MP_effectRunPasses(DustDraw, &job.frame, params, -1);
  if (masked) {
    // The second run needs both pictures: the untouched source and the dusted copy in third.
    // DustDraw itself needed no source, because it changes frame.output in place.
    job.frame.source = source;
    job.frame.third = scratch;
    job.frame.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &job.frame, params, -1);
  }
  return MP_SUCCESS;
}
