#pragma once
// Frame shared by the smoothing, contrast and lens kernels and by the other
// filter kernels built on it: the job block that a kernel's splitter fills
// before a pass, the kernel-weight rows, the luminance-plane job and the pass
// arithmetic (job boundaries of the weight-row, table, luminance and main
// passes).
//
// One kernel runs at a time (engine run lock), so the weight rows and the
// kernels' file-scope job blocks and tables are process-wide and not guarded:
// a kernel fills them before its main passes and only reads them while its
// jobs run.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/framework/pixel_finish.h"

// What every job of a kernel reads through TaskFuncParams::context. The shared
// jobs below read the fixed fields; a kernel that needs more derives its own
// block from this one (and hands the address of the base to the jobs) or uses
// the spare slots.
struct KernelJobBlock {
  int width = 0;
  int height = 0;
  int radius = 0;         // r after the loop-step reduction
  int loopstep = 1;       // sampling step of the neighbourhood loops
  float weightScale = 0;  // 65535 / (2 r r) unless the kernel says otherwise
  float opacity = 1.0f;   // opacity fraction of the combo row
  int blendMode = 0;      // blend mode of the combo row, truncated
  int geometryRow = 0;    // parameter row of the geometry sets (mask display)
  float scalar[8] = {};   // the kernel's own values
  const uint16_t* source = nullptr;  // RGB48
  uint16_t* output = nullptr;        // RGB48 the row workers write
  uint16_t* luminance = nullptr;     // Grey16 plane of MP_MT_CalcLuminancePlane
  MP_Params* params = nullptr;
  void* buffer[4] = {};  // the kernel's own buffers
};

// Kernel-weight rows: 1001 x 1001 floats for row offsets dy and column
// offsets dx of -500..500, (0, 0) in the middle, row stride 1001. They hold
// the weights of the last kernel that filled them.
#define MP_KERNELWEIGHT_HALF 500
#define MP_KERNELWEIGHT_STRIDE (2 * MP_KERNELWEIGHT_HALF + 1)
extern float (&MP_LUTKernelWeight)[MP_KERNELWEIGHT_STRIDE * MP_KERNELWEIGHT_STRIDE];

// Row dy (-500..500) of the weight rows, indexed by dx (-500..500).
inline float* MP_KernelWeightRow(int dy) {
  return MP_LUTKernelWeight + (dy + MP_KERNELWEIGHT_HALF) * MP_KERNELWEIGHT_STRIDE + MP_KERNELWEIGHT_HALF;
}
inline float MP_KernelWeight(int dy, int dx) { return MP_KernelWeightRow(dy)[dx]; }

// Job: weight rows firstRow .. endRow, BOTH INCLUSIVE (nothing when firstRow
// is above endRow). For every dx of -c..c, c = min(500, max(radius,
// params->lx_max)), entry (dy, dx) becomes MP_LUTExp[n] with
// n = min(65535, trunc((float)(dx*dx + dy*dy) * weightScale)); other
// columns keep what they hold. Reads radius and weightScale of the block.
// Rows outside -500..500 are skipped.
void MP_MT_CalcKernelWeightTable(TaskFuncParams tp);

// Job: luminance plane rows firstRow .. endRow-1. With wr = int(lumr * 16384)
// (the same for g and b), plane = (wr R + wg G + wb B) >> 14, limited to
// 0..65535. Reads width, source and luminance of the block and the weights
// of params.
void MP_MT_CalcLuminancePlane(TaskFuncParams tp);

// Factor of the weight rows for radius r: 65535 / (r * 2.0 * r) in single
// precision.
float MP_KernelWeightScale(int radius);

// Radius and loop step of a kernel with a radius slider at p[row][0]:
// r0 = trunc(p[row][0] * 500 * previewscalingfactor * unit_kernel_multiplier),
// step = loopstep + r0 / int(cpu_loopstep_mulitplier) (a divisor below 1
// counts as 1), r0 lowered to a multiple of step, at least 1, at most 500.
void MP_calcKernelRadiusAndStep(const MP_Params* params, int row, int* radius, int* step);

// End row (inclusive) of job i (1..jobs) of the weight-row pass over -r..r:
// -r + trunc(i * (2r + 1) / jobs) in single precision, at most r.
int MP_KernelWeightJobEnd(int i, int jobs, int radius);

// Runs the weight-row pass: `jobs` jobs over rows -radius..radius (empty
// ranges not started), then waits. The block holds radius and weightScale.
void MP_RunKernelWeightPass(KernelJobBlock* block, MP_Params* params, int jobs);

// Runs the luminance-plane pass over the block's height in `jobs` bands
// (empty ones not started), then waits.
void MP_RunLuminancePlanePass(KernelJobBlock* block, MP_Params* params, int jobs);

// ---- Look-up tables and main passes ----------------------------------------

// Runs `worker` over table entries 0 .. entries-1 in `jobs` ranges
// (end of range j: trunc(j * entries / jobs)), then waits. The block is the
// jobs' context.
void MP_RunKernelTablePass(TaskFunc worker, KernelJobBlock* block, MP_Params* params, int jobs,
                           int entries = 65536);

// Main passes: max(1, trunc(height / (jobs * 64))) passes of `jobs` row bands.
int MP_KernelPassCount(int height, int jobs);
// End row of job m (1..jobs) of pass l (0..passes-1):
// trunc(m * height / (jobs * passes) + (l / passes) * height) in single
// precision, at most height; the last job of the last pass ends at height.
int MP_KernelPassJobEnd(int pass, int job, int height, int jobs, int passes);
// Runs the main passes of `worker` over the block's height, waiting after
// each pass; reports progress (MP_ReportKernelProgress) after every
// `progressEvery`-th pass (passes 0, n, 2n, ...; 0 never). Returns the
// number of passes.
int MP_RunKernelPasses(TaskFunc worker, KernelJobBlock* block, MP_Params* params, int jobs,
                       int progressEvery = 1);

// ---- Combo row: plain or masked worker --------------------------------------

// Blend mode p[row][0] truncated to an int (a non-number or a value beyond the
// int range counts as 0).
int MP_KernelBlendMode(const MP_Params* params, int comboRow);
// Opacity fraction p[row][1] * 0.01.
float MP_KernelOpacity(const MP_Params* params, int comboRow);
// The masked worker is needed when the blend mode is at least 1, the opacity
// fraction below 1, or geometry sets are active (after the geometry
// preparation of the run).
bool MP_KernelNeedsMaskedWorker(const MP_Params* params, int comboRow);
// A block for one run over `source` into `output` with its size and parameter
// set and, with a combo row (0 or more), that row's blend mode and opacity;
// the caller adds what its own jobs read.
KernelJobBlock MP_MakeKernelBlock(int width, int height, const uint16_t* source, uint16_t* output, MP_Params* params,
                                  int comboRow = -1);

// ---- Neighbourhood scan -------------------------------------------------------

// The square neighbourhood of a pixel, shaped per row by the half widths lx
// and sampled on the loop-step grid.
struct KernelScan {
  int width = 0;
  int height = 0;
  int radius = 1;
  int step = 1;
  const short* lx = nullptr;  // params->lx (entry 500 + dy)
  bool panorama = false;      // columns wrap around the width
};

// The widest half width of the scan's window rows (0..500): a pixel whose
// window reaches no further than the picture's columns on both sides has
// the full rows.
int MP_ScanWidestRow(const KernelScan& scan);

// Job over a KernelJobBlock whose buffer[0] holds three planes of
// width x height samples: the source's R, G and B of rows
// firstRow..endRow-1 into them.
void MP_SplitChannelPlanes(TaskFuncParams tp);

// Column c taken modulo the width.
inline int MP_wrapColumn(int c, int width) {
  c %= width;
  return c < 0 ? c + width : c;
}

// First offset of the step grid from -reach that lands inside the picture at
// position pos (reach itself when -reach already is inside).
inline int MP_scanGridStart(int pos, int reach, int step) {
  int start = -reach;
  if (pos + start < 0) start += ((-(pos + start) + step - 1) / step) * step;
  return start;
}

// Calls visit(sampleX, sampleY, kx, ky) for every sample of pixel (x, y) in
// scan order (rows top to bottom, columns left to right):
// - rows: with panorama off from the step grid start from -r inside the
//   picture, with panorama on from max(-r, -y); up to r, cut at the last row;
//   rows never wrap;
// - columns of row ky with half width w = lx[500 + ky] (0..500): panorama
//   off from the step grid start from -w inside the picture up to w, cut at
//   the last column; panorama on -w..w with the column taken modulo the width.
template <typename Visit>
inline void MP_ScanNeighbourhood(const KernelScan& scan, int x, int y, Visit&& visit) {
  const int r = scan.radius;
  const int s = scan.step;
  const int y1 = scan.panorama ? (y - r < 0 ? -y : -r) : MP_scanGridStart(y, r, s);
  const int y2 = (y + r >= scan.height - 1) ? scan.height - 1 - y : r;
  for (int ky = y1; ky <= y2; ky += s) {
    int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    w = w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
    const int sy = y + ky;
    if (scan.panorama) {
      for (int kx = -w; kx <= w; kx += s) visit(MP_wrapColumn(x + kx, scan.width), sy, kx, ky);
    } else {
      const int x2 = (x + w >= scan.width - 1) ? scan.width - 1 - x : w;
      for (int kx = MP_scanGridStart(x, w, s); kx <= x2; kx += s) visit(x + kx, sy, kx, ky);
    }
  }
}

// The scan of a kernel run: size, radius and step of the block, the record's
// half widths and the engine's panorama switch.
KernelScan MP_KernelScanOf(const KernelJobBlock& block);

// ---- Run set-up and finish -------------------------------------------------------

// Set-up of a run whose row workers write the scratch buffer: takes the
// scratch buffer (width x height RGB48: the workers write 6 bytes per pixel
// whatever the destination's byte count says) and a heap luminance plane,
// prepares the geometry tables of `geometryRow`, and fills the block: size,
// radius and loop step of the radius slider in row 0, the weight scale
// 65535 / (2 r r), blend mode and opacity of `comboRow`, source, output
// (the scratch buffer), plane and params; the kernel's own scalars are 0.
// MP_SUCCESS, or MP_OUTOFMEMORY with nothing held and nothing written.
int MP_KernelFrameBegin(KernelJobBlock* block, int width, int height, const uint16_t* source, MP_Params* params,
                        int comboRow, int geometryRow);
// Copies the scratch buffer into the destination (6 bytes per pixel) and
// frees the plane.
void MP_KernelFrameFinish(KernelJobBlock* block, uint16_t* destination);

// Calls pixel(x, y, index) for every pixel of the job's rows firstRow ..
// endRow-1, index = y * width + x.
template <typename Pixel>
inline void MP_ForEachRowPixel(const TaskFuncParams& tp, int width, Pixel&& pixel) {
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) pixel(x, y, row + static_cast<size_t>(x));
  }
}

// ---- Masked finish ----------------------------------------------------------------

// The masked finish of a row worker for pixel (x, y): geometry opacity g
// first (1 without geometry sets); a pixel with g <= 0 keeps its 16-bit
// source value exactly (`out` may be `in`); otherwise filter(input) gives
// the colour as fractions, then the layer method, the opacity mix, the clamp
// to 0..1 and the geometry mix follow, and the store truncates.
template <typename Filter>
inline void MP_finishKernelPixel(const uint16_t* in, uint16_t* out, int x, int y, const KernelJobBlock& block,
                                 int geometryRow, const MP_Params* params, Filter&& filter) {
  float g = 1.0f;
  if (params->geometry_needed != 0) {
    g = MP_calcGeometryMethodOpacity(x, y, block.width, block.height, geometryRow, params);
    if (!(g > 0.0f)) {
      if (out != in) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
      }
      return;
    }
  }
  const MP_Color3 input = MP_readPixel16(in);
  MP_Color3 filtered = filter(input);
  MP_calcLayerMethodOpacity(input, filtered, block.blendMode, block.opacity);
  if (g < 1.0f) MP_calcGeometryMethod(input, filtered, g);
  MP_writePixel16(out, filtered);
}

// ---- Shared pre-passes ----------------------------------------------------------

// Fills the 65536-entry table with the spline of parameter row `row`
// (MP_fillSplineLUT) in `jobs` ranges, then waits.
void MP_RunKernelSplinePass(float* table, const MP_Params* params, int row, int jobs);

// Colour-map pre-pass: when the per-pixel luminance option is on, a heap
// colour map (width x height RGB48, freed by the caller with std::free)
// filled by MP_TMcalcColmap(strength, source, ...). Null when the option is
// off or the map cannot be had: the kernel then uses the record's weights.
uint16_t* MP_KernelColourMap(float strength, const uint16_t* source, int width, int height);
