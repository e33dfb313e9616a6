#pragma once
// Deconvolution core of the camera-shake filters and of the deblur at HDR
// creation: the blur kernel is estimated from the picture's own
// autocorrelation (how similar a pixel is to the pixel at a given offset,
// over a sparse grid of samples), shaped into a sparse integer kernel, and
// applied as one multiplicative factor per pixel that grows where the pixel
// is brighter than its kernel-weighted neighbourhood and shrinks where it is
// darker, limited by a noise weight and an artefact damping.
//
// Shared parameter rows (sliders 0..1): p[0][0] "Verwacklung" (start radius),
// p[1][0] "Typ" (estimate from the plane, the detail plane or a mix),
// p[2][0] "Stärke", p[3][0] "Feinheit" (radius ratio between levels),
// p[4][0] "Qualität" (kept share of the kernel window), p[5][0] "Artefakte"
// (damping), p[6][0] "Rauschreduktion" (noise weight), row 7 layer method and
// opacity in percent, row 8 geometry.
//
// The job record, the noise-weight table and the engine scratch buffer are
// process-wide: one kernel of the family runs at a time (engine run lock).

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// Parameter rows of the shared controls.
constexpr int kDeblurRadiusRow = 0;
constexpr int kDeblurTypeRow = 1;
constexpr int kDeblurStrengthRow = 2;
constexpr int kDeblurFinenessRow = 3;
constexpr int kDeblurQualityRow = 4;
constexpr int kDeblurArtefactRow = 5;
constexpr int kDeblurNoiseRow = 6;
constexpr int kDeblurLayerRow = 7;
constexpr int kDeblurGeometryRow = 8;

// Largest kernel radius the arrays hold (the engine's MP_MAX_DEBLUR_KERNELSIZE,
// 50) and the side of a kernel array.
constexpr int kDeblurMaxRadius = 50;
constexpr int kDeblurSide = 2 * kDeblurMaxRadius + 1;

// The controls turned into working values. Every slider is held to 0..1
// (a non-number counts as 0).
struct MP_DeblurSettings {
  float startRadius = 1.0f;  // F0 = 49 p0 psf + 1
  float mix = 0.0f;          // tau
  float exponent = 3.0f;     // e = ((1 - tau) 3 + 1) 0.5 + 1
  float strengthSlider = 0;  // p[2][0]; the step strength s = p 15 / L comes with the plan
  float ratio = 0.5f;        // q = p3 0.6 + 0.2
  float keep = 0.1f;         // f = p4^2 0.2 + 0.05
  float damping = 0.0f;      // a
  float noise = 0.0f;        // n
  int method = 0;            // layer method, truncated
  float opacity = 1.0f;      // p[7][1] 0.01
};
MP_DeblurSettings MP_readDeblurSettings(const MP_Params* params);

// The level plan: radii F0, F0 q, F0 q^2, ... while a radius is at least 1.4
// (the first always). `levels` counts the distinct truncated radii of at
// least 1 (L, at least 1) and `strength` is s = p[2][0] 15 / L.
struct MP_DeblurPlan {
  static constexpr int kMaxLevels = 64;
  int count = 0;
  float radius[kMaxLevels] = {};
  int levels = 1;
  float strength = 0.0f;
};
MP_DeblurPlan MP_planDeblurLevels(const MP_DeblurSettings& settings);

// Kernel radius of a level whose truncated radius is r: min(max(r, 1),
// width / 4, height / 4, 50). 0 for a picture with a side under 4 pixels;
// the kernels leave such a picture unchanged.
int MP_deblurKernelRadius(int r, int width, int height);

// Kernel radii of the levels a kernel processes, in order, into `radii`
// (at most MP_DeblurPlan::kMaxLevels): a level is processed when its
// truncated radius differs from that of the last processed level; with
// skipRadiusOne (the HDR deblur) levels of truncated radius 1 or less are
// skipped too. Returns the count.
int MP_deblurLevelRadii(const MP_DeblurPlan& plan, int width, int height, bool skipRadiusOne, int* radii);

// Sample step of the kernel estimate: max(1, min(width, height) / 93).
int MP_deblurSampleStep(int width, int height);

// Noise-weight table: T[i] = (1 - n) + n sqrt(i / 65535), built in `jobs`
// table jobs; it remembers the n it was built for.
void MP_calcNoiseWeightTable(float n, int jobs);
const float* MP_noiseWeightTable();
// True once the table was built for exactly n.
bool MP_noiseWeightTableIsFor(float n);

// Working memory of one call, from the framework allocator: the float and
// integer kernels (101 x 101, row dy + 50, column dx + 50), the row spans and
// the row sums of the integer kernel.
struct MP_DeblurWorkspace {
  float* kernel = nullptr;
  int32_t* weights = nullptr;
  int32_t* first = nullptr;
  int32_t* last = nullptr;
  uint32_t* rowSum = nullptr;
  uint32_t total = 0;  // sum of all integer weights
};
// MP_SUCCESS, or MP_OUTOFMEMORY with nothing held.
int MP_allocDeblurWorkspace(MP_DeblurWorkspace* ws);
void MP_freeDeblurWorkspace(MP_DeblurWorkspace* ws);

// The job record the passes read.
struct MP_DeblurJob {
  int width = 0, height = 0;
  int radius = 0;
  int step = 1;
  float strength = 0.0f;
  float noise = 0.0f;
  float damping = 0.0f;
  float mix = 0.0f;
  float colourCorrection = 0.0f;
  float opacity = 1.0f;
  int channel = 0;
  int method = 0;
  const uint16_t* source = nullptr;  // RGB48 the passes read
  uint16_t* destination = nullptr;   // RGB48 the passes write
  uint16_t* planeA = nullptr;        // luminance or channel plane
  uint16_t* planeB = nullptr;        // detail plane
  uint16_t* difference = nullptr;    // neighbour-difference plane
  const uint16_t* colourMap = nullptr;
  MP_DeblurWorkspace* ws = nullptr;
  MP_Params* params = nullptr;
};
MP_DeblurJob& MP_deblurJob();
// Resets the job block for a run in place on `picture` (the passes' source
// and destination) with the settings, the plan's strength, the sample step of
// the picture size, both work planes and the workspace. The kernel's own
// fields (radius, channel, colour map, difference plane) stay at their
// defaults for the kernel to set.
MP_DeblurJob& MP_startDeblurJob(int width, int height, const MP_DeblurSettings& set, const MP_DeblurPlan& plan,
                                uint16_t* picture, uint16_t* planeA, uint16_t* planeB, MP_DeblurWorkspace* ws,
                                MP_Params* params);

// Plane A = luminance of the job's source in `jobs` row bands: with the
// colour map (and the per-pixel luminance option on) (R cR + G cG + B cB)
// >> 15, else with the record's weights in 14-bit fixed point.
void MP_calcDeblurLuminancePlane(int jobs);
// Plane A = channel `channel` of the job's source, in `bands` row bands.
void MP_calcDeblurChannelPlane(int bands);
// Plane B = trunc(65535 sqrt(D / 8 / 65535)), D the sum of the absolute
// differences to the eight neighbours in plane A (border coordinates held to
// the picture), in `bands` row bands.
void MP_calcDeblurDifferencePlane(int bands);

// Band counts of the HDR deblur's plane passes on small pictures: the rule of
// the channel plane (difference: false) and of the difference plane.
int MP_deblurPlaneBands(int threads, int width, int height, bool difference);

// Estimates the window -M..M of the float kernel from planes A and B (mix
// tau) with the job's radius and step, in `jobs` jobs over the kernel rows.
// Clears the whole kernel first.
void MP_estimateBlurKernel(int jobs);

// Shapes the float kernel into the integer kernel, the row spans and the row
// sums; returns the number of entries kept. radius 0 keeps nothing.
int MP_prepareBlurKernel(MP_DeblurWorkspace* ws, int radius, float exponent, float keep);

// The factor of pixel (x, y): plane A convolved with the prepared kernel
// against the pixel's own plane value, the step strength, the noise weight
// T[B(x, y)] and the damping of the job (whole-window rule, every border
// tested).
float MP_calcDeblurFactor(const MP_DeblurJob& job, int x, int y);

// Factor pass layouts: every `jobCount`-th column, or column blocks of 8 or
// 16 pixels, job j starting at block j.
enum class MP_DeblurLayout { Columns = 0, Block8 = 8, Block16 = 16 };

// Factor pass worker. value1 = the layout, value2 = the channel to multiply
// (0..2) or -1 for all three; rows firstRow..endRow-1; jobIndex/jobCount the
// share. Reads the job's source and writes its destination (the same image
// in every kernel of the family). With the column layout a pixel whose
// geometry opacity (row 8) is below 0.001 is left as it is.
void MP_applyDeblurFactor(TaskFuncParams tp);

// Runs the factor pass over rows first..end-1 with `jobs` jobs.
void MP_runDeblurFactorPass(MP_DeblurLayout layout, int channel, int first, int end, int jobs);

// Final blend of the destination into the unchanged copy `base` with the
// job's layer method and opacity and the geometry of row 8 (prepared by the
// caller): max(1, height / (64 threads)) passes of `jobs` jobs. Does nothing
// when the method is 0, the opacity 1 and no geometry set is active.
void MP_blendDeblurResult(const uint16_t* base, int jobs);
