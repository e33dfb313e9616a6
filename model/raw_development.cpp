// RAW development: one image buffer through the adjustment chain of the RAW
// module, the whole series, and the geometry of the planes that are
// registered pixel for pixel with the exposures.
#include "model/raw_development.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "services/progress.h"
#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/mask_planes.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/primitives/resample.h"
#include "model/cancel_snapshot.h"
#include "model/exposure_series.h"
#include "model/raw_apply_backup.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "model/selective_painter_effects.h"

namespace {

using V = SRawModuleData;

// The step number under which the series run reports, both through its kernels and through
// ProgressValue, so that the two move the same part of the progress display.
constexpr int kRawProgressStep = 22;

// Restores the engine's log switch when it goes.
class LogSwitchOff {
 public:
  // Instances nest: CalcRAWAdjust holds one while the mask and weight passes create their own. The
  // inner ones save and restore 0, the outermost one brings back the real setting.
  LogSwitchOff() : m_saved(MP_UI_GetLogOutput()) { MP_UI_SetLogOutput(0); }
  ~LogSwitchOff() { MP_UI_SetLogOutput(m_saved); }
  int saved() const { return m_saved; }

 private:
  int m_saved;
};

// A value differs from its ruvazod setting.
bool off(float v, float neutral) { return std::fabs(v - neutral) >= 0.001f; }

// Heights for curve rows, ordered from shadows to lights as toneCurve fills them. kFlat weighs all
// six points alike, kMid falls to 0 at both ends, kEdge falls to half there.
const float kFlat[6] = {1, 1, 1, 1, 1, 1};
const float kMid[6] = {0, 0.8f, 1, 1, 0.8f, 0};
const float kEdge[6] = {0.5f, 0.93f, 1, 1, 0.93f, 0.5f};

// A curve row from six y values given one by one.
void setCurve(MP_Params &rec, int row, float y0, float y1, float y2, float y3, float y4, float y5) {
  const float y[6] = {y0, y1, y2, y3, y4, y5};
  MP_SetCurveRow(rec, row, y);
}

// Layer row (method 0, the opacity in per cent) and an all-zero geometry row.
void setLayer(MP_Params &rec, int row, float opacity = 100.0f) {
  // Takes up two rows, `row` and `row + 1`, directly behind the kernel's own parameters: a kernel
  // with parameters in rows 0 to 2 is called with row 3. The geometry row has to be cleared
  // because the record is reused and may still hold an earlier step's parameters there.
  rec.p[row][0] = 0.0f;
  rec.p[row][1] = opacity;
  std::memset(rec.p[row + 1], 0, sizeof rec.p[row + 1]);
}

// The colour sits in columns 2 to 4; columns 0 and 1 stay as they are.
void setColour(MP_Params &rec, int row, float r, float g, float b) {
  rec.p[row][2] = r;
  rec.p[row][3] = g;
  rec.p[row][4] = b;
}

void setPair(MP_Params &rec, int row, float a, float b) {
  rec.p[row][0] = a;
  rec.p[row][1] = b;
}

// Rows 0..9 of MP_calcPixelRAWGeometry from the distortion values.
void fillGeometryRows(MP_Params &rec, const SRawModuleData &v) {
  rec.p[0][0] = v.Value(V::eDISTORTION_LENS);
  rec.p[1][0] = v.Value(V::eDISTORTION_VERTICAL);
  rec.p[2][0] = v.Value(V::eDISTORTION_HORIZONTAL);
  rec.p[3][0] = v.Value(V::eDISTORTION_ROTATE);
  // Zoom is the one control sent as a signed distance from its rest position: 0.5 becomes 0, 0.6
  // becomes 0.1.
  rec.p[4][0] = v.Value(V::eDISTORTION_ZOOM) - 0.5f;
  rec.p[5][0] = v.Value(V::eDISTORTION_ASPECT);
  setPair(rec, 6, v.Value(V::eDISTORTION_SCROLLH), v.Value(V::eDISTORTION_SCROLLV));
  setPair(rec, 7, 0.5f, 0.5f);
  rec.p[8][0] = v.BoolValue(V::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
  // These four are mirrored around 0.5, so the rest position is unchanged and 0.7 goes in as 0.3.
  // Mind the columns: trapezoid horizontal then vertical, but stretch vertical then horizontal.
  rec.p[9][0] = 1.0f - v.Value(V::eDISTORTION_TRAPEZH);
  rec.p[9][1] = 1.0f - v.Value(V::eDISTORTION_TRAPEZV);
  rec.p[9][2] = 1.0f - v.Value(V::eDISTORTION_STRETCHV);
  rec.p[9][3] = 1.0f - v.Value(V::eDISTORTION_STRETCHH);
}

// Scale of a buffer against the series; 1 when the series has no size yet.
float scaleAgainst(int seriesWidth, int seriesHeight, int width, int height) {
  if (seriesWidth <= 0 || seriesHeight <= 0) return 1.0f;
  return MP_CalcScaleFactor(seriesWidth, seriesHeight, width, height);
}

// Cleared record with the engine's base fields.
void baseRecord(MP_Params &rec, float scale) {
  // Clearing comes first because it covers the whole record, including the fields set below. Rows
  // that a step leaves unset before its first use are therefore 0.
  std::memset(&rec, 0, sizeof rec);
  rec.previewscalingfactor = scale;
  MP_UI_GetLuminanceWeights(&rec.lumr, &rec.lumg, &rec.lumb);
  rec.kernel_exponent = MP_UI_GetKernelExponent();
  rec.loopstep = MP_UI_GetLoopstep();
}

// The colour filters: value, hue (row 0) and factor (row 1).
struct ColourFilter {
  int value;
  // A fraction of the colour circle: 0.083333336 is 30 of 360 degrees, 0.33333334 is 120.
  float hue;
  // Scales the control down to the strength the kernel gets: red at 0.8 gives 0.8 * 0.45 = 0.36.
  float factor;
};
// The table order is the run order, and it matters: each filter works on the picture the previous
// one left.
const ColourFilter kColourFilters[8] = {
    {V::eCOLORFILTER_RED, 0.0f, 0.45f},           {V::eCOLORFILTER_ORANGE, 0.083333336f, 0.55f},
    {V::eCOLORFILTER_YELLOW, 0.16666667f, 0.6f},  {V::eCOLORFILTER_YELLOGREEN, 0.25f, 0.55f},
    {V::eCOLORFILTER_GREEN, 0.33333334f, 0.45f},  {V::eCOLORFILTER_CYAN, 0.5f, 0.6f},
    {V::eCOLORFILTER_BLUE, 0.6666667f, 0.45f},    {V::eCOLORFILTER_PURPLE, 0.8333333f, 0.6f},
};

// The graduated filters, in run order, with their line rows.
struct TiltSide {
  int value;
  // Copied as it stands into columns 0 to 3 of row 2 for MP_calcPixelTiltGamma.
  float line[4];
};
const TiltSide kTiltSides[4] = {
    {V::eFX_ND_TOP, {0.25f, 1.0f, 0.75f, 1.0f}},
    {V::eFX_ND_BOTTOM, {0.25f, 0.0f, 0.75f, 0.0f}},
    {V::eFX_ND_LEFT, {1.0f, 0.25f, 1.0f, 0.75f}},
    {V::eFX_ND_RIGHT, {0.0f, 0.25f, 0.0f, 0.75f}},
};

// The AI steps: value, kernel, weight, masking curve (landscape steps have
// three extra rows before it).
struct AiStep {
  int value;
  const char *kernel;
  float weight;
  const float *curve;
  // Decides the row layout: false puts the curve in row 1, true puts it in row 4 behind three rows
  // set to 0.5. It has to match what the named kernel reads.
  bool landscape;
};
// Entry i is step 49 + i of the chain, so the 15 entries fill steps 49 to 63. One entry more would
// land on step 64, the final sharpening; the size is also written out in the loops that walk this
// table.
const AiStep kAiSteps[15] = {
    {V::eAI_JPGARTIFACTS, "MP_calcPixelAIJpgArtifacts", 950.0f, kEdge, false},
    {V::eAI_DENOISE, "MP_calcPixelAIDenoise", 100.0f, kFlat, false},
    {V::eAI_COMPRESS, "MP_calcPixelAICompress", 80.0f, kFlat, false},
    {V::eAI_OPTIMIZE, "MP_calcPixelAIOptimize", 80.0f, kFlat, false},
    {V::eAI_MICRODETAILS, "MP_calcPixelAIMicrodetails", 220.0f, kFlat, false},
    {V::eAI_GLAMOUR, "MP_calcPixelAIGlamour", 90.0f, kFlat, false},
    {V::eAI_COLORAGE, "MP_calcPixelAIColorAge", 120.0f, kFlat, false},
    {V::eAI_SUNLIGHT, "MP_calcPixelAISunlight", 150.0f, kFlat, false},
    {V::eAI_DAYTONIGHT, "MP_calcPixelAIDayToNight", 150.0f, kFlat, false},
    {V::eAI_COLORBALANCE, "MP_calcPixelAIColorBalance", 70.0f, kEdge, false},
    {V::eAI_DETAILS, "MP_calcPixelAIDetails", 1200.0f, kFlat, false},
    {V::eAI_SHARPEN, "MP_calcPixelAISharpen", 180.0f, kFlat, false},
    {V::eAI_LANDSCAPE_SUNSET, "MP_calcPixelAILandscapeSunset", 150.0f, kFlat, true},
    {V::eAI_LANDSCAPE_AUTUMN, "MP_calcPixelAILandscapeAutumn", 250.0f, kFlat, true},
    {V::eAI_LANDSCAPE_WINTER, "MP_calcPixelAILandscapeWinter", 200.0f, kFlat, true},
};

// Numbers of the steps of the chain (1..64).
constexpr int kSteps = 64;

// Which steps run and their progress weights.
struct StepPlan {
  // One slot more than there are steps: slot 0 stays unused so that step numbers index the arrays
  // directly.
  bool active[kSteps + 1] = {};
  float weight[kSteps + 1] = {};
  bool any = false;
  // Starts a little above 0 because Chain::run divides by it.
  float total = 0.001f;  // W
};

// Decides ahead of the run which steps are worth a kernel call, so that the progress total is
// known before the first one. Step numbers have to agree with the numbered blocks in
// developRAWBuffer: a step planned here without a block there leaves a gap in the progress, and a
// block without an entry here does not run.
StepPlan planSteps(const SRawModuleData &v) {
  StepPlan plan;
  // The cost of the two quality-dependent steps, 2 and 64, grows with the quality: 0 gives a
  // factor of 0.1, 1 gives 3.1, which makes step 2 weigh about 3087.
  const float q = v.Value(V::eDENOISE_QUALITY) * 3.0f + 0.1f;
  auto set = [&plan](int step, bool active, float weight) {
    plan.active[step] = active;
    plan.weight[step] = weight;
  };
  // One neutral value serves the whole list. Controls with different rest positions need separate
  // tests, as the black point (0) and white point (1) of step 25 do.
  auto anyOff = [&v](std::initializer_list<int> ids, float neutral) {
    for (int id : ids)
      if (off(v.Value(id), neutral)) return true;
    return false;
  };
  // White balance is idle when the three gains equal each other, whatever their common value: 0.7
  // for all three skips step 8. All three pairs are tested because 0.5, 0.5006 and 0.5012 differ
  // by less than the tolerance from one to the next, yet by more from first to last.
  const float wr = v.Value(V::eWHITEBALANCE_RED), wg = v.Value(V::eWHITEBALANCE_GREEN),
              wb = v.Value(V::eWHITEBALANCE_BLUE);
  set(1, off(v.Value(V::eDENOISE_COLOR), 0.0f), 341.2f);
  set(2, off(v.Value(V::eDENOISE_NOISE), 0.0f), q * 995.8f);
  set(3, off(v.Value(V::eDENOISE_COLORCLOUDS), 0.0f), 1285.4f);
  set(4, off(v.Value(V::eDENOISE_BANDING), 0.0f), 1360.8f);
  set(5, off(v.Value(V::eDENOISE_SMOOTH), 0.0f), 1050.1f);
  set(6, off(v.Value(V::eDENOISE_HOTPIXEL), 0.0f), 208.7f);
  set(7, off(v.Value(V::eWHITEBALANCE_TEMPERATURE), 0.34814814f), 24.7f);
  set(8, off(wr, wg) || off(wr, wb) || off(wg, wb), 14.5f);
  set(9, anyOff({V::eCOLOR_CA_GREEN, V::eCOLOR_CA_BLUE, V::eCOLOR_CA_RED}, 0.5f), 130.0f);
  set(10, off(v.Value(V::eCOLOR_ABERRATION), 0.0f), 660.1f);
  set(11, anyOff({V::eCOLORBALANCE_CR, V::eCOLORBALANCE_MG, V::eCOLORBALANCE_YB}, 0.5f), 17.7f);
  set(12,
      anyOff({V::eCOLORBALANCE_WHITE, V::eCOLORBALANCE_WHITE_CR, V::eCOLORBALANCE_WHITE_MG,
              V::eCOLORBALANCE_WHITE_YB, V::eCOLORBALANCE_BLACK, V::eCOLORBALANCE_BLACK_CR,
              V::eCOLORBALANCE_BLACK_MG, V::eCOLORBALANCE_BLACK_YB},
             0.5f),
      138.6f);
  set(13, anyOff({V::eEXPOSE_EV, V::eEXPOSE_EV_FINE}, 0.5f), 131.2f);
  set(14, off(v.Value(V::eEXPOSE_BRILLIANCE), 0.0f), 16.8f);
  set(15, off(v.Value(V::eFX_HIGHLIGHTS), 0.0f), 131.0f);
  set(16, off(v.Value(V::eFX_VEILINGGLARE), 0.0f), 248.3f);
  set(17, off(v.Value(V::eFX_POLFILTER), 0.0f), 304.7f);
  set(18, anyOff({V::eEXPOSE_GAMMA, V::eEXPOSE_CONTRAST}, 0.5f), 72.9f);
  set(19, off(v.Value(V::eEXPOSE_DYN_BRIGHTNESS), 0.5f), 110.5f);
  set(20, off(v.Value(V::eEXPOSE_DEEPSHADOWS), 0.5f), 12.4f);
  set(21, anyOff({V::eEXPOSE_LIGHTS, V::eEXPOSE_SHADOWS}, 0.5f), 62.4f);
  set(22, off(v.Value(V::eEXPOSE_HIGHLIGHTS), 0.5f), 12.4f);
  set(23, off(v.Value(V::eEXPOSE_SOFTCONTRAST), 0.5f), 47.1f);
  set(24, anyOff({V::eEXPOSE_BALANCE_SHADOWS, V::eEXPOSE_BALANCE_LIGHTS}, 0.0f), 53.3f);
  set(25, off(v.Value(V::eEXPOSE_BLACKPOINT), 0.0f) || off(v.Value(V::eEXPOSE_WHITEPOINT), 1.0f), 9.4f);
  set(26, off(v.Value(V::eDETAIL_CLARITY), 0.25f), 845.1f);
  set(27, off(v.Value(V::eDETAIL_MICRODETAIL), 0.25f), 496.2f);
  set(28, off(v.Value(V::eDETAIL_SOFTDETAIL), 0.5f), 47.8f);
  // Step 29 runs its kernel once per filter in use, so its weight is counted per filter: three
  // filters weigh 141.6.
  int filters = 0;
  for (const ColourFilter &f : kColourFilters) filters += off(v.Value(f.value), 0.0f) ? 1 : 0;
  set(29, filters > 0, 47.2f * static_cast<float>(filters));
  set(30, off(v.Value(V::eCOLOR_DYNAMIC), 0.5f), 65.8f);
  set(31, off(v.Value(V::eCOLOR_DYNAMICADAPTIVE), 0.5f), 77.1f);
  set(32, off(v.Value(V::eCOLOR_INTENSITY), 0.5f), 35.4f);
  set(33, anyOff({V::eCOLOR_GAMMA_RED, V::eCOLOR_GAMMA_GREEN, V::eCOLOR_GAMMA_BLUE}, 0.0f), 10.6f);
  set(34, off(v.Value(V::kHueValue), 0.5f), 39.4f);
  set(35, off(v.Value(V::eCOLOR_RYBHUE), 0.5f), 55.2f);
  set(36,
      anyOff({V::ePALETTE_RED, V::ePALETTE_ORANGE, V::ePALETTE_YELLOW, V::ePALETTE_GREEN, V::ePALETTE_CYAN,
              V::ePALETTE_BLUE, V::ePALETTE_PURPLE, V::ePALETTE_MAGENTA},
             0.5f),
      47.2f);
  set(37, anyOff({V::eCOLOR_LIGHTS, V::eCOLOR_SHADOWS}, 0.5f), 32.8f);
  set(38, off(v.Value(V::eCOLOR_PASTELL), 0.0f), 115.4f);
  set(39, off(v.Value(V::eCOLOR_BLEACHBYPASS), 0.0f), 11.4f);
  set(40, off(v.Value(V::eDISTORTION_VIGNETTE), 0.5f), 68.4f);
  set(41, CExposureSeries::IsRAWGeometryActive(v), 361.2f);
  set(42, off(v.Value(V::eFX_FOG), 0.0f), 219.5f);
  set(43, off(v.Value(V::eFX_GAUSS_BLUR), 0.0f), 181.7f);
  set(44, off(v.Value(V::eFX_AURA), 0.0f), 211.5f);
  set(45, off(v.Value(V::eFX_GRAIN), 0.0f), 41.9f);
  set(46, off(v.Value(V::eFX_FRACTALGRAIN), 0.0f), 120.4f);
  set(47, off(v.Value(V::eFX_SEPIA), 0.0f), 10.2f);
  // Likewise one kernel run per graduated filter moved away from 0.5: two sides weigh 74.6.
  int sides = 0;
  for (const TiltSide &s : kTiltSides) sides += off(v.Value(s.value), 0.5f) ? 1 : 0;
  set(48, sides > 0, 37.3f * static_cast<float>(sides));
  for (int i = 0; i < 15; ++i) set(49 + i, off(v.Value(kAiSteps[i].value), 0.0f), kAiSteps[i].weight);
  set(64, off(v.Value(V::eDENOISE_SHARPEN), 0.0f), q * 678.6f);
  for (int s = 1; s <= kSteps; ++s)
    if (plan.active[s]) {
      // Steps that will not run add nothing to the total, so the progress share is split among the
      // active ones.
      plan.any = true;
      plan.total += plan.weight[s];
    }
  return plan;
}

// One call of the chain: the record, the image and the progress split.
class Chain {
 public:
  // With releaseScratch the engine's scratch buffer goes before a local
  // contrast step: that kernel keeps two picture-sized planes of its own
  // beside the scratch, and the block the denoise left there (16 bytes a
  // pixel) would stay on top of them. Every other kernel reuses the block.
  Chain(unsigned short *image, int width, int height, int step, float offset, float share, float total,
        bool releaseScratch)
      : m_image(image), m_width(width), m_height(height), m_step(step), m_offset(offset), m_share(share),
        m_total(total), m_releaseScratch(releaseScratch) {}

  // Filled by the steps directly and handed to each kernel by address. It is not cleared between
  // runs, so a step has to write the rows its kernel reads, even those it wants at a neutral
  // value.
  MP_Params rec;

  // Runs a kernel reporting with a scale of `scaleWeight` and adds `weight`
  // to the weights done.
  void run(const char *kernel, float weight, float scaleWeight) {
    // After a cancel each further call returns here. The long sequence of steps can therefore run
    // to its end without testing for a cancel after every kernel.
    if (m_cancelled) return;
    // Maps this kernel into the caller's slice of the progress. With offset 0.5, share 0.25, total
    // 200 and 100 already done, it starts at 0.625; a scale weight of 50 gives it a length of
    // 0.0625.
    const float progressOffset = m_offset + m_share * m_done / m_total;
    const float progressScale = m_share * scaleWeight / m_total;
    if (m_releaseScratch && std::strcmp(kernel, "MP_calcPixelLocalContrast") == 0) MP_ClearBuffer();
    // The image is both input and output, 6 bytes a pixel on either side. Each kernel thus
    // continues from the previous result, and the order of the run() calls is the order of
    // processing.
    OpenCLManager::instance()->executeKernel(kernel, static_cast<unsigned>(m_width),
                                             static_cast<unsigned>(m_height), m_image, m_image, 6, 6, &rec,
                                             m_step, progressOffset, progressScale, true, true);
    // Advances by the full weight even when the kernel reported over a smaller scale; the next
    // kernel then starts where the plan expects it.
    m_done += weight;
    if (MP_KernelRunWasCancelled()) m_cancelled = true;
  }
  void run(const char *kernel, float weight) { run(kernel, weight, weight); }
  // A kernel of the chain was cancelled: the chain runs nothing more.
  bool cancelled() const { return m_cancelled; }

 private:
  // Borrowed from the caller, as large as width * height * 6 bytes; the chain does not free it.
  unsigned short *m_image;
  int m_width;
  int m_height;
  int m_step;
  float m_offset;
  // The part of the whole progress bar that this development may fill, counted from m_offset.
  float m_share;
  float m_total;
  float m_done = 0.0f;  // H
  bool m_releaseScratch;
  bool m_cancelled = false;
};

// Brilliance blend-back: every channel (copy * (16384 - k) + result * k) >> 14.
void blendBack(const unsigned short *copy, unsigned short *image, size_t samples, int k) {
  // Needs k in 0..16384. The two factors then add up to 16384, so the sum is at most 65535 * 16384
  // and fits 32 bits unsigned. Example: k = 8192, copy 1000 and result 3000 give 2000.
  const unsigned kk = static_cast<unsigned>(k);
  for (size_t i = 0; i < samples; ++i)
    image[i] = static_cast<unsigned short>((copy[i] * (16384u - kk) + image[i] * kk) >> 14);
}

}  // namespace

// Leaves values up to 0.25, the rest position of clarity and microdetail, unchanged and stretches
// those above it by 5/3. The two parts meet at 0.25 without a jump: 0.55 becomes 0.75 and 1
// becomes 1.5.
float RawDetailStrength(float v) {
  if (v <= 0.25f) return v;
  return 0.25f + (v - 0.25f) * (5.0f / 3.0f);
}

// Chooses the size a preview is developed at. The source size is kept when the pixel count is
// within the direct limit, when the picture fits the view, or when the view has no area; otherwise
// the picture is scaled to fit the view with its proportions kept.
void RawPreviewDevelopmentSize(int sourceWidth, int sourceHeight, int viewWidth, int viewHeight, int *width,
                               int *height) {
  int w = sourceWidth;
  int h = sourceHeight;
  // Multiplied in 64 bits so that large sides cannot overflow. Negative sides count as 0, since
  // two of them would otherwise yield a positive pixel count.
  const long long pixels = static_cast<long long>(std::max(0, w)) * std::max(0, h);
  const bool fits = w <= viewWidth && h <= viewHeight;
  if (pixels > kRawPreviewDirectPixels && !fits && viewWidth > 0 && viewHeight > 0) {
    // The smaller ratio makes both sides fit: 6000 x 4000 in a view of 1200 x 900 has ratios 0.2
    // and 0.225, giving 1200 x 800.
    const double scale = std::min(static_cast<double>(viewWidth) / sourceWidth,
                                  static_cast<double>(viewHeight) / sourceHeight);
    // The lower bound matters for extreme shapes: 100000 x 400 in a 100 x 100 view would round to
    // a height of 0 and is held at 1. The upper bound keeps rounding inside the view.
    w = std::clamp(static_cast<int>(std::lround(sourceWidth * scale)), 1, viewWidth);
    h = std::clamp(static_cast<int>(std::lround(sourceHeight * scale)), 1, viewHeight);
  }
  // Either output pointer may be null when the caller wants one side.
  if (width) *width = w;
  if (height) *height = h;
}

void RawPreviewReduce(const unsigned short *source, int sourceWidth, int sourceHeight, unsigned short *target,
                      int targetWidth, int targetHeight) {
  // Null buffers or an empty size on either side leave the target as it was.
  if (!source || !target || sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
  MP_MT_ResampleRGB48(static_cast<float>(targetWidth), static_cast<float>(targetHeight),
                      static_cast<float>(targetWidth), static_cast<float>(sourceWidth),
                      static_cast<float>(sourceHeight), 0.0f, 0.0f, static_cast<float>(sourceWidth),
                      static_cast<float>(sourceHeight), source, target);
}

// The common gate for the geometry: step 41 of the chain, the painter masks, the manual weight
// maps and the progress split in CalcRAWAdjust all ask here, so pictures and planes are moved
// together or not at all. Autofit is not consulted, so switching it on alone does not start a
// geometry pass.
bool CExposureSeries::IsRAWGeometryActive(const SRawModuleData &values) {
  // All these controls rest at 0.5. Lens and rotation use the finer tolerance: 0.5005 counts as
  // moved for the rotation, but not for the zoom.
  auto moved = [&values](int id, float tolerance) { return std::fabs(values.Value(id) - 0.5f) >= tolerance; };
  if (moved(V::eDISTORTION_LENS, 0.0001f) || moved(V::eDISTORTION_ROTATE, 0.0001f)) return true;
  for (int id : {V::eDISTORTION_VERTICAL, V::eDISTORTION_HORIZONTAL, V::eDISTORTION_ZOOM, V::eDISTORTION_ASPECT,
                 V::eDISTORTION_SCROLLH, V::eDISTORTION_SCROLLV, V::eDISTORTION_TRAPEZH, V::eDISTORTION_TRAPEZV,
                 V::eDISTORTION_STRETCHH, V::eDISTORTION_STRETCHV})
    if (moved(id, 0.001f)) return true;
  return false;
}

bool CExposureSeries::CalcRAWAdjustOnBuffer(SRawModuleData values, int width, int height,
                                            unsigned short *source, unsigned short *destination,
                                            int progressStep, float progressOffset, float progressShare,
                                            const SLuminanceOptions *luminance) {
  // Asks for a working copy, so source and destination may be the same buffer; with memory for
  // that copy, a cancelled run leaves the destination as it was.
  return developRAWBuffer(values, width, height, source, destination, progressStep, progressOffset, progressShare,
                          luminance, true);
}

bool CExposureSeries::developRAWBuffer(const SRawModuleData &values, int width, int height, unsigned short *source,
                                       unsigned short *destination, int progressStep, float progressOffset,
                                       float progressShare, const SLuminanceOptions *luminance, bool workingCopy) {
  // Done before the argument checks, so a refused call resets the progress as well.
  MP_UI_ResetProgress();
  if (!source || !destination) return false;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return false;
  // The log switch, panorama mode, luminance weights and work buffers used below are engine-wide
  // state, which this function changes and reads over many calls. CalcRAWAdjust already holds this
  // lock when it calls here, so the lock has to be re-entrant on one thread.
  MP_EngineRunLock runLock;

  // Read on the GUI thread when no copy was handed in; a null copy from
  // another thread is the caller's fault, and reads nothing but atomics here.
  const bool live = luminance == nullptr;
  // `live` is kept as well because it decides further down where refresh takes its weights from.
  const SLuminanceOptions lum = live ? OptionsLuminanceSnapshot() : *luminance;

  const double start = MP_GetTimeStamp();
  // The old state is kept in a variable because the end of the function uses it twice: to restore
  // the switch and to decide whether the timing is printed.
  const int savedLog = MP_UI_GetLogOutput();
  MP_UI_SetLogOutput(0);
  // The development runs on a working copy that reaches the destination only
  // when no kernel was cancelled; without memory for the copy it runs in the
  // destination itself.
  std::unique_ptr<unsigned short, void (*)(void *)> work(
      static_cast<unsigned short *>(workingCopy ? std::malloc(bytes) : nullptr), std::free);
  unsigned short *img = work ? work.get() : destination;
  // Skipped for development in place, where both pointers are equal and memcpy must not be given
  // overlapping memory.
  if (source != img) std::memcpy(img, source, bytes);
  bool chainCancelled = false;
  // From here to the restore at the end there is no return. An early exit added in between would
  // leave the engine with this picture's panorama mode and the log switched off.
  const int savedPanorama = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(values.BoolValue(V::ePANORAMA_MODE) ? 1 : 0);

  const int preset = values.iProtectEffect;
  const bool show = values.iProtectShow != 0;
  // Runs on the picture before any adjustment, ahead of the first kernel. With `show` set the
  // chain below is skipped, and whatever this call leaves in the image is the result.
  if (preset > 0)
    CreateMaskByType(img, width, height, Width, Height, show ? 1 : 0, preset, values.fProtectSoften);

  if (!show) {
    const StepPlan plan = planSteps(values);
    // The scratch is given up early for callers that asked for development in place, which is the
    // case where memory counts.
    Chain chain(img, width, height, progressStep, progressOffset, progressShare, plan.total, !workingCopy);
    MP_Params &rec = chain.rec;
    // Width and Height are the series' size, width and height this buffer's. The scale is worked
    // out once and serves all steps of the chain.
    baseRecord(rec, scaleAgainst(Width, Height, width, height));
    const float s = rec.previewscalingfactor;
    // fmax keeps a negative scale from turning the root into NaN.
    const float sqrtS = std::sqrt(std::fmax(0.0f, s));
    // Kept above 0 and at most 1: a quality of 0 goes in as 0.001, a quality of 1 stays 1.
    const float quality = MP_MinF(values.Value(V::eDENOISE_QUALITY) + 0.001f, 1.0f);
    auto value = [&values](int id) { return values.Value(id); };
    // Sets the engine's luminance weights by priority: measured from the current picture if
    // automatic, else from the live options, else from the copy handed in. Without any of these
    // the engine keeps what it has. It is called three times since measured weights depend on a
    // picture that the steps in between change; an empty plan saves the work.
    auto refresh = [&]() {
      if (!plan.any) return;
      if (lum.autoWeights)
        MP_UI_CalcLuminanceWeights(img, width, height, 1);
      else if (live)
        OptionsApplyLuminanceWeights();
      else if (lum.hasWeights)
        MP_UI_SetLuminanceWeights(lum.r, lum.g, lum.b);
    };
    const bool *active = plan.active;
    const float *weight = plan.weight;

    refresh();
    // The blocks share one pattern: parameters from row 0 on, a curve row where the kernel takes
    // one, then setLayer on the two rows behind, then the run with the planned weight. When adding
    // a parameter row, move the curve and layer rows along.
    if (active[1]) {
      rec.p[0][0] = 1.0f;
      rec.p[1][0] = value(V::eDENOISE_COLOR);
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelDeNoiseColor", weight[1]);
    }
    if (active[2]) {
      // The exponent softens small settings: 0.5 becomes about 0.435. The root of the scale then
      // reduces the strength on smaller scales: a scale of 0.25 halves it.
      const float noise = std::pow(value(V::eDENOISE_NOISE), 1.2f);
      rec.p[0][0] = noise * sqrtS;
      rec.p[1][0] = quality;
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelDeNoiseLumHD", weight[2] * 0.75f);
      // A second, gentler pass with a third of the strength and half the quality. The two runs
      // take 0.75 and 0.25 of the weight, so together they advance by exactly what was planned.
      rec.p[0][0] = noise * 0.33333f * sqrtS;
      rec.p[1][0] = quality * 0.5f;
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelDeNoiseLumHD", weight[2] * 0.25f);
    }
    if (active[3]) {
      rec.p[0][0] = 0.5f;
      rec.p[1][0] = value(V::eDENOISE_COLORCLOUDS);
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelColorClouds", weight[3]);
    }
    if (active[4]) {
      rec.p[0][0] = 1.0f;
      rec.p[1][0] = value(V::eDENOISE_BANDING);
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelDeNoiseBanding", weight[4]);
    }
    if (active[5]) {
      for (int i = 0; i < 2; ++i) {
        rec.p[0][0] = 0.1f;
        // Smoothing reuses the local contrast kernel with a strength below 0.25, the rest value of
        // clarity. Setting 0 would give 0.25, setting 1 gives 0.0625, and the pass is run twice at
        // half the weight each.
        rec.p[1][0] = 0.25f - 0.1875f * std::pow(value(V::eDENOISE_SMOOTH), 0.75f);
        MP_SetCurveRow(rec, 2, kFlat);
        setLayer(rec, 3);
        chain.run("MP_calcPixelLocalContrast", weight[5] * 0.5f);
      }
    }
    if (active[6]) {
      rec.p[0][0] = value(V::eDENOISE_HOTPIXEL);
      MP_SetCurveRow(rec, 1, kMid);
      setLayer(rec, 2);
      chain.run("MP_calcPixelDeNoiseMedian", weight[6]);
    }
    if (active[7]) {
      rec.p[0][0] = value(V::eWHITEBALANCE_TEMPERATURE);
      MP_SetCurveRow(rec, 1, kFlat);
      setLayer(rec, 2);
      chain.run("MP_calcPixelColorTemperature", weight[7]);
    }
    if (active[8]) {
      setColour(rec, 0, value(V::eWHITEBALANCE_RED), value(V::eWHITEBALANCE_GREEN), value(V::eWHITEBALANCE_BLUE));
      setLayer(rec, 1);
      chain.run("MP_calcPixelWhitebalance", weight[8]);
    }
    if (active[9]) {
      // The three zoom controls are held to 0..1 before they reach the kernel; most other controls
      // are passed on as they are.
      rec.p[0][0] = MP_ClampF(value(V::eCOLOR_CA_GREEN), 0.0f, 1.0f);
      rec.p[1][0] = MP_ClampF(value(V::eCOLOR_CA_BLUE), 0.0f, 1.0f);
      rec.p[2][0] = MP_ClampF(value(V::eCOLOR_CA_RED), 0.0f, 1.0f);
      rec.p[3][0] = 0.0f;
      setPair(rec, 4, 0.5f, 0.5f);
      setLayer(rec, 5);
      chain.run("MP_calcPixelChromaticZoom", weight[9]);
    }
    if (active[10]) {
      rec.p[0][0] = 0.4f;
      rec.p[1][0] = value(V::eCOLOR_ABERRATION);
      setLayer(rec, 2);
      chain.run("MP_calcPixelChromaticAberration", weight[10]);
    }
    if (active[11]) {
      // Halves the deflection and keeps 0.5 in place: a control at 1 goes in as 0.75, one at 0 as
      // 0.25.
      rec.p[0][0] = (value(V::eCOLORBALANCE_CR) - 0.5f) * 0.5f + 0.5f;
      rec.p[1][0] = (value(V::eCOLORBALANCE_MG) - 0.5f) * 0.5f + 0.5f;
      rec.p[2][0] = (value(V::eCOLORBALANCE_YB) - 0.5f) * 0.5f + 0.5f;
      setLayer(rec, 3);
      chain.run("MP_calcPixelColorBalance", weight[11]);
    }
    if (active[12]) {
      // The list order is the row order: white in rows 0 to 3, black in rows 4 to 7. All eight are
      // written even if just one was moved, since the kernel receives them together.
      const int ids[8] = {V::eCOLORBALANCE_WHITE,    V::eCOLORBALANCE_WHITE_CR, V::eCOLORBALANCE_WHITE_MG,
                          V::eCOLORBALANCE_WHITE_YB, V::eCOLORBALANCE_BLACK,    V::eCOLORBALANCE_BLACK_CR,
                          V::eCOLORBALANCE_BLACK_MG, V::eCOLORBALANCE_BLACK_YB};
      for (int i = 0; i < 8; ++i) rec.p[i][0] = value(ids[i]);
      setLayer(rec, 8);
      chain.run("MP_calcPixelBWcorrection", weight[12]);
    }
    if (active[13]) {
      rec.p[0][0] = value(V::eEXPOSE_EV);
      rec.p[1][0] = value(V::eEXPOSE_EV_FINE);
      setLayer(rec, 2);
      chain.run("MP_calcPixelExposureValue", weight[13]);
    }
    if (active[14]) {
      const float brilliance = value(V::eEXPOSE_BRILLIANCE);
      // The copy has to be taken before the kernel overwrites the image. If there is no memory for
      // it, the step still runs and its result stays unmixed.
      unsigned short *copy = static_cast<unsigned short *>(MP_AllocPixels(width, height, 6));
      if (copy) std::memcpy(copy, img, bytes);
      // Measured before the run, because the strength depends on how bright the picture is at this
      // point: a mean of 0.25 gives a factor of 0.125.
      const float mean = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), img);
      rec.p[0][0] = std::pow(mean, 1.5f) * brilliance;
      setLayer(rec, 1);
      chain.run("MP_calcPixelWeighedBW", weight[14]);
      if (copy) {
        // k = trunc(sqrt(b) * 16384), b held to 0..1 so that a stray value
        // can neither overflow the mix nor reach an undefined conversion.
        const float b = brilliance > 0.0f ? (brilliance < 1.0f ? brilliance : 1.0f) : 0.0f;
        // Half of `bytes`, since blendBack counts 16-bit samples. A brilliance of 0.25 has the
        // root 0.5, so k = 8192 and copy and result are mixed in equal parts.
        blendBack(copy, img, bytes / 2, static_cast<int>(std::sqrt(b) * 16384.0f));
        std::free(copy);
      }
    }
    if (active[15]) {
      rec.p[0][0] = value(V::eFX_HIGHLIGHTS);
      rec.p[1][0] = 1.0f;
      rec.p[2][0] = 1.0f;
      setLayer(rec, 3);
      chain.run("MP_calcPixelHighlightRecover", weight[15]);
    }
    if (active[16]) {
      rec.p[0][0] = 0.75f;
      rec.p[1][0] = value(V::eFX_VEILINGGLARE) * 0.6f;
      MP_SetCurveRow(rec, 2, kMid);
      setLayer(rec, 3);
      chain.run("MP_calcPixelVeilingGlare", weight[16]);
    }
    if (active[17]) {
      rec.p[0][0] = 1.0f;
      rec.p[1][0] = 0.38f;
      rec.p[2][0] = 0.0f;
      // The kernel parameters are fixed; the control acts through the layer opacity alone: 0.3
      // means 30 per cent.
      setLayer(rec, 3, value(V::eFX_POLFILTER) * 100.0f);
      chain.run("MP_calcPixelPolfilter", weight[17]);
    }
    if (active[18]) {
      rec.p[0][0] = 0.5f;
      rec.p[1][0] = value(V::eEXPOSE_CONTRAST);
      // Gamma is halved around 0.5 and so covers 0.25 to 0.75, while contrast goes in at its full
      // range.
      rec.p[2][0] = (value(V::eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f;
      MP_SetCurveRow(rec, 3, kFlat);
      setLayer(rec, 4);
      chain.run("MP_calcPixelBasicTools", weight[18]);
    }
    if (active[19]) {
      const float v = value(V::eEXPOSE_DYN_BRIGHTNESS);
      rec.p[0][0] = v;
      rec.p[1][0] = 0.0f;
      // The opacity grows with the distance from the rest position, so the effect fades in without
      // a jump: 0.6 gives 20 per cent, both 0 and 1 give 100.
      setLayer(rec, 2, std::fabs(v - 0.5f) * 200.0f);
      chain.run("MP_calcPixelDynamicLuminance", weight[19]);
    }
    if (active[20]) {
      const float e = value(V::eEXPOSE_DEEPSHADOWS) * 2.0f - 1.0f;
      setCurve(rec, 0, 0.0f, 0.2f + 0.17f * e, 0.4f + 0.08f * e, 0.6f + 0.03f * e, 0.8f, 1.0f);
      setLayer(rec, 1);
      chain.run("MP_calcPixelGradationLagrange", weight[20]);
    }
    if (active[21]) {
      rec.p[0][0] = 1.0f;
      rec.p[1][0] = 0.0f;
      rec.p[2][0] = value(V::eEXPOSE_LIGHTS);
      rec.p[3][0] = value(V::eEXPOSE_SHADOWS);
      setLayer(rec, 4);
      chain.run("MP_calcPixelLightShadow", weight[21]);
    }
    if (active[22]) {
      // The mirror image of the deep shadows step, bending the upper part: 1 gives 0.43, 0.68,
      // 0.97 and 0 gives 0.37, 0.52, 0.63, still rising at both extremes.
      const float e = value(V::eEXPOSE_HIGHLIGHTS) * 2.0f - 1.0f;
      setCurve(rec, 0, 0.0f, 0.2f, 0.4f + 0.03f * e, 0.6f + 0.08f * e, 0.8f + 0.17f * e, 1.0f);
      setLayer(rec, 1);
      chain.run("MP_calcPixelGradationLagrange", weight[22]);
    }
    if (active[23]) {
      rec.p[0][0] = 1.0f;
      // The kernel's direction is opposite to the control's: 0.7 goes in as 0.3, and 0.5 stays
      // put.
      rec.p[1][0] = 1.0f - value(V::eEXPOSE_SOFTCONTRAST);
      MP_SetCurveRow(rec, 2, kMid);
      setLayer(rec, 3);
      chain.run("MP_calcPixelSoftContrast", weight[23]);
    }
    if (active[24]) {
      rec.p[0][0] = value(V::eEXPOSE_BALANCE_SHADOWS);
      rec.p[1][0] = value(V::eEXPOSE_BALANCE_LIGHTS);
      setLayer(rec, 2);
      chain.run("MP_calcPixelBalanceShadowLight", weight[24]);
    }
    if (active[25]) {
      rec.p[0][0] = value(V::eEXPOSE_BLACKPOINT);
      rec.p[1][0] = value(V::eEXPOSE_WHITEPOINT);
      setLayer(rec, 2);
      chain.run("MP_calcPixelmanualbwpoint", weight[25]);
    }
    // The exposure and tone steps above may have shifted the brightness, so automatic weights are
    // measured again before the detail and colour steps.
    refresh();
    // Builds a six-point curve from three controls. The end points take shadows and lights as they
    // are, the inner ones add a quarter of the neighbouring control, and all are held to 0..1.
    // Shadows 0, midtones 1, lights 0 give 0, 0.25, 1, 1, 0.25, 0.
    auto toneCurve = [&](int row, int shadows, int midtones, int lights) {
      const float sh = value(shadows), m = value(midtones), l = value(lights);
      auto c = [](float y) { return MP_ClampF(y, 0.0f, 1.0f); };
      setCurve(rec, row, c(sh), c(sh + m / 4.0f), c(m + sh / 4.0f), c(m + l / 4.0f), c(l + m / 4.0f), c(l));
    };
    if (active[26]) {
      rec.p[0][0] = 1.0f;
      rec.p[1][0] = RawDetailStrength(value(V::eDETAIL_CLARITY));
      toneCurve(2, V::eDETAIL_CLARITY_SHADOWS, V::eDETAIL_CLARITY_MIDTONES, V::eDETAIL_CLARITY_LIGHTS);
      setLayer(rec, 3);
      chain.run("MP_calcPixelLocalContrast", weight[26]);
    }
    if (active[27]) {
      // The same kernel as clarity; 0.1 instead of 1 in row 0 is what sets microdetail apart,
      // besides its own strength and curve.
      rec.p[0][0] = 0.1f;
      rec.p[1][0] = RawDetailStrength(value(V::eDETAIL_MICRODETAIL));
      toneCurve(2, V::eDETAIL_MICRODETAIL_SHADOWS, V::eDETAIL_MICRODETAIL_MIDTONES, V::eDETAIL_MICRODETAIL_LIGHTS);
      setLayer(rec, 3);
      chain.run("MP_calcPixelLocalContrast", weight[27]);
    }
    if (active[28]) {
      rec.p[0][0] = 0.4f;
      rec.p[1][0] = value(V::eDETAIL_SOFTDETAIL);
      MP_SetCurveRow(rec, 2, kMid);
      setLayer(rec, 3);
      chain.run("MP_calcPixelSoftDetail", weight[28]);
    }
    if (active[29]) {
      for (const ColourFilter &f : kColourFilters) {
        // The same test as the count in planSteps. They have to stay alike, or the runs of 47.2
        // each no longer add up to the planned weight of step 29.
        if (!off(value(f.value), 0.0f)) continue;
        rec.p[0][0] = f.hue;
        rec.p[1][0] = value(f.value) * f.factor;
        rec.p[2][0] = 0.0f;
        setLayer(rec, 3);
        chain.run("MP_calcPixelColorFilter", 47.2f);
      }
    }
    if (active[30]) {
      rec.p[0][0] = value(V::eCOLOR_DYNAMIC);
      MP_SetCurveRow(rec, 1, kFlat);
      setLayer(rec, 2);
      chain.run("MP_calcPixelColorVibrance", weight[30]);
    }
    if (active[31]) {
      rec.p[0][0] = value(V::eCOLOR_DYNAMICADAPTIVE);
      MP_SetCurveRow(rec, 1, kFlat);
      setLayer(rec, 2);
      chain.run("MP_calcPixelSmartColorVibrance", weight[31]);
    }
    if (active[32]) {
      rec.p[0][0] = value(V::eCOLOR_INTENSITY);
      MP_SetCurveRow(rec, 1, kFlat);
      setLayer(rec, 2);
      chain.run("MP_calcPixelColorIntensity", weight[32]);
    }
    if (active[33]) {
      // These controls rest at 0, unlike most others: 0 goes in as 0.5, 1 as 0.75 and -1 as 0.25.
      rec.p[0][0] = value(V::eCOLOR_GAMMA_RED) * 0.25f + 0.5f;
      rec.p[1][0] = value(V::eCOLOR_GAMMA_GREEN) * 0.25f + 0.5f;
      rec.p[2][0] = value(V::eCOLOR_GAMMA_BLUE) * 0.25f + 0.5f;
      setLayer(rec, 3);
      // The kernel reports over half the step's weight while the chain advances by all of it. With
      // a weight of 10.6 the display covers 5.3, and the rest is made up when the next step
      // starts.
      chain.run("MP_calcPixelGammaColor", weight[33], weight[33] * 0.5f);
    }
    if (active[34]) {
      // Of the three parameters the hue alone has a control in this step; the other two are sent
      // at a constant 0.5.
      rec.p[0][0] = value(V::kHueValue);
      rec.p[1][0] = 0.5f;
      rec.p[2][0] = 0.5f;
      MP_SetCurveRow(rec, 3, kFlat);
      setLayer(rec, 4);
      chain.run("MP_calcPixelHSL", weight[34], weight[34] * 0.5f);
    }
    if (active[35]) {
      rec.p[0][0] = value(V::eCOLOR_RYBHUE);
      rec.p[1][0] = 0.5f;
      rec.p[2][0] = 0.5f;
      MP_SetCurveRow(rec, 3, kFlat);
      setLayer(rec, 4);
      chain.run("MP_calcPixelRYBHSL", weight[35], weight[35] * 0.5f);
    }
    if (active[36]) {
      // The list order decides which row each palette colour goes to, so it must not be sorted
      // differently.
      const int ids[8] = {V::ePALETTE_RED,  V::ePALETTE_ORANGE, V::ePALETTE_YELLOW, V::ePALETTE_GREEN,
                          V::ePALETTE_CYAN, V::ePALETTE_BLUE,   V::ePALETTE_PURPLE, V::ePALETTE_MAGENTA};
      for (int i = 0; i < 8; ++i) rec.p[i][0] = value(ids[i]);
      setLayer(rec, 8);
      chain.run("MP_calcPixelColorPalette", weight[36]);
    }
    if (active[37]) {
      rec.p[0][0] = value(V::eCOLOR_LIGHTS);
      rec.p[1][0] = value(V::eCOLOR_SHADOWS);
      setLayer(rec, 2);
      chain.run("MP_calcPixelColorLightShadow", weight[37]);
    }
    if (active[38]) {
      rec.p[0][0] = value(V::eCOLOR_PASTELL);
      rec.p[1][0] = 0.5f;
      rec.p[2][0] = 0.5f;
      setLayer(rec, 3);
      chain.run("MP_calcPixelPastell", weight[38]);
    }
    if (active[39]) {
      const float v = value(V::eCOLOR_BLEACHBYPASS);
      rec.p[0][0] = v * 0.65f;
      rec.p[1][0] = v * 0.9f;
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelBleachBypass", weight[39]);
    }
    if (active[40]) {
      const float f = (value(V::eDISTORTION_VIGNETTE) - 0.5f) * 2.0f;
      // The 1.5 power makes small settings finer. It is taken of the absolute value, since a
      // negative base would give NaN, and the sign is put back after it. A control of 0.75 gives f
      // = 0.5 and about 0.624; the ends give 0.15 and 0.85.
      rec.p[0][0] = MP_SignF(f) * std::pow(std::fabs(f), 1.5f) * 0.35f + 0.5f;
      rec.p[1][0] = 0.0f;
      rec.p[2][0] = 1.0f;
      setPair(rec, 3, 0.5f, 0.5f);
      setColour(rec, 4, 1.0f, 1.0f, 1.0f);
      setLayer(rec, 5);
      chain.run("MP_calcPixelVignette", weight[40]);
    }
    if (active[41]) {
      // Fills rows 0 to 9 and has no layer rows. The mask and weight map functions use the same
      // helper, which keeps those planes registered with the picture.
      fillGeometryRows(rec, values);
      chain.run("MP_calcPixelRAWGeometry", weight[41]);
    }
    if (active[42]) {
      rec.p[0][0] = value(V::eFX_FOG);
      setLayer(rec, 1);
      chain.run("MP_calcPixelReduceFog", weight[42]);
    }
    if (active[43]) {
      const float v = value(V::eFX_GAUSS_BLUR);
      // The control drives strength and opacity together: 0.25 gives a strength of 0.125 at 25 per
      // cent opacity.
      rec.p[0][0] = std::pow(v, 1.5f);
      setLayer(rec, 1, v * 100.0f);
      chain.run("MP_calcPixelGaussSmooth", weight[43]);
    }
    if (active[44]) {
      const float v = value(V::eFX_AURA);
      rec.p[0][0] = 0.2f;
      rec.p[1][0] = v;
      rec.p[2][0] = v * 0.2f;
      setLayer(rec, 3);
      chain.run("MP_calcPixelGaussAura", weight[44]);
    }
    if (active[45]) {
      rec.p[0][0] = value(V::eFX_GRAIN);
      rec.p[1][0] = 0.0f;
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelAddGrain", weight[45]);
    }
    if (active[46]) {
      const float v = value(V::eFX_FRACTALGRAIN);
      // Step 46 is made of four runs: grain, reduced colour, reduced contrast, grain. Their
      // weights 48.16 + 12.04 + 12.04 + 48.16 add up to the planned 120.4 and have to be changed
      // together with it.
      auto grain = [&](float randomness) {
        rec.p[0][0] = v * 0.1f;
        rec.p[1][0] = randomness;
        rec.p[2][0] = v * 0.5f + 0.5f;
        MP_SetCurveRow(rec, 3, kMid);
        setLayer(rec, 4);
        chain.run("MP_calcPixelFractalGrain", 48.16f);
      };
      grain(0.94f);
      // Lowers the colour intensity as the grain rises, from the neutral 0.5 down to 0.1 at full
      // strength.
      rec.p[0][0] = 0.5f - v * 0.4f;
      MP_SetCurveRow(rec, 1, kFlat);
      setLayer(rec, 2);
      chain.run("MP_calcPixelColorIntensity", 12.04f);
      rec.p[0][0] = 0.5f;
      // Row 1 is the contrast, as in step 18; it goes down to 0.35 at full strength.
      rec.p[1][0] = 0.5f - v * 0.15f;
      rec.p[2][0] = 0.5f;
      MP_SetCurveRow(rec, 3, kFlat);
      setLayer(rec, 4);
      chain.run("MP_calcPixelBasicTools", 12.04f);
      grain(0.005f);
    }
    if (active[47]) {
      const float v = value(V::eFX_SEPIA);
      // The strength goes in as a curve with the control's value at all points, not as a parameter
      // of its own.
      MP_SetFlatCurveRow(rec, 0, v);
      // The sepia tone as fractions of 255: 237, 192, 120.
      setColour(rec, 1, 0.92941177f, 0.7529412f, 0.47058824f);
      setLayer(rec, 2);
      chain.run("MP_calcPixelSepia", weight[47]);
    }
    if (active[48]) {
      for (const TiltSide &side : kTiltSides) {
        // Matches the count in planSteps, so the runs of 37.3 each add up to the weight of step
        // 48.
        if (!off(value(side.value), 0.5f)) continue;
        rec.p[0][0] = value(side.value);
        rec.p[1][0] = 0.0f;
        for (int i = 0; i < 4; ++i) rec.p[2][i] = side.line[i];
        setLayer(rec, 3);
        chain.run("MP_calcPixelTiltGamma", 37.3f);
      }
    }
    for (int i = 0; i < 15; ++i) {
      if (!active[49 + i]) continue;
      const AiStep &ai = kAiSteps[i];
      rec.p[0][0] = value(ai.value);
      // The curve row follows the parameters: row 1 for ordinary steps, row 4 for landscape steps,
      // with the layer rows directly behind it in both cases.
      int row = 1;
      if (ai.landscape) {
        rec.p[1][0] = 0.5f;
        rec.p[2][0] = 0.5f;
        rec.p[3][0] = 0.5f;
        row = 4;
      }
      MP_SetCurveRow(rec, row, ai.curve);
      setLayer(rec, row + 1);
      chain.run(ai.kernel, weight[49 + i]);
    }
    // Measured a third time, since the colour, effect and AI steps have changed the picture again
    // before the sharpening.
    refresh();
    if (active[64]) {
      rec.p[0][0] = sqrtS * value(V::eDENOISE_SHARPEN);
      rec.p[1][0] = quality;
      MP_SetCurveRow(rec, 2, kFlat);
      setLayer(rec, 3);
      chain.run("MP_calcPixelHDLumSharpen", weight[64]);
    }
    if (preset > 0)
      MP_blendMaskPlane(width, height, MP_UI_GetBufferRGB48(), img, MP_UI_GetGrey16Buffer1());
    chainCancelled = chain.cancelled();
  }
  // TakeKernelCancel stands first so that it is called in any case; the other way round, || would
  // skip it after a cancelled chain.
  const bool cancelled = TakeKernelCancel() || chainCancelled;
  // The one place where a working copy reaches the destination. A cancelled run in the destination
  // itself leaves it partly developed, and the caller has to put the picture back.
  if (!cancelled && img != destination) std::memcpy(destination, img, bytes);

  // Comes after the mask blend, which still reads engine buffers.
  MP_ReleaseBuffers(0);
  MP_UI_SetLogOutput(savedLog);
  MP_UI_SetProgress(1.0f);
  MP_UI_SetPanoramaMode(savedPanorama);
  if (savedLog) std::printf("CalcRAWAdjustOnBuffer: %.3f ms\r\n", MP_GetElapsedMs(start));
  // False stands for a cancel or for refused arguments; showing the mask without developing counts
  // as success.
  return !cancelled;
}

// Develops the full-size picture of each exposure that is neither synthetic, dark nor flat,
// derives its preview from it, then moves the masks and weight maps along and renews the synthetic
// exposures. On false, the pictures touched so far have been put back as far as the backup could
// be read.
bool CExposureSeries::CalcRAWAdjust(SRawModuleData values) {
  MP_EngineRunLock runLock;
  // The share of the progress for the pictures. With active geometry the painter masks take 0.7 to
  // 0.9 and the weight maps 0.9 to 1; without it both return early and the pictures get the whole
  // bar.
  const float a = IsRAWGeometryActive(values) ? 0.7f : 1.0f;
  LogSwitchOff logOff;
  int count = 0;
  for (const CExposure *e : Exposures)
    if (!e->Synthetic && !e->Dark && !e->Flat) ++count;
  if (count < 1) count = 1;
  MP_UI_SetProgress(0.0f);
  const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
  // A cancel puts back the exposures developed before it: the series is
  // never left half developed. The full-size pictures wait in a temporary
  // file (in memory only when the file cannot take them); a picture kept
  // aside there is developed in place, without a second working copy.
  CRawApplyBackup backup;
  CCancelSnapshot snapshot;
  // Both stores have to be emptied back, since one exposure may have its picture in the file and
  // its preview in memory.
  auto putBack = [&]() {
    snapshot.restore();
    if (!backup.restore()) std::printf("RAW-Adjust: a picture could not be read back after the cancel\n");
  };
  int i = 0;
  for (CExposure *e : Exposures) {
    // The same condition as the count above; if they differed, i could pass count and the progress
    // its share.
    if (e->Synthetic || e->Dark || e->Flat) continue;
    ++i;
    const double start = MP_GetTimeStamp();
    const QString stepTitle = title + QString::asprintf(" %d/%d", i, count);
    ProgressSetTitle(stepTitle);
    if (e->Image) {
      const size_t imageBytes =
          static_cast<size_t>(std::max(0, e->Width)) * static_cast<size_t>(std::max(0, e->Height)) * 6;
      // The development covers the series' size: only a picture of exactly
      // that size is developed without a working copy.
      const bool inPlace = e->Width == Width && e->Height == Height && backup.keep(e->Image, imageBytes);
      // Whichever way is taken, the untouched picture is stored before the development starts.
      // keep() is not even tried for a picture of another size, and if it fails the picture goes
      // to memory and gets a working copy.
      if (!inPlace) snapshot.add(e->Image, imageBytes);
      if (e->ImagePrev) {
        const size_t previewBytes =
            static_cast<size_t>(std::max(0, e->WidthPrev)) * static_cast<size_t>(std::max(0, e->HeightPrev)) * 6;
        if (!backup.keep(e->ImagePrev, previewBytes)) snapshot.add(e->ImagePrev, previewBytes);
      }
      // The null luminance options make the development read the live ones, which ties this
      // function to the GUI thread. The second of four pictures with a = 0.7 starts at 0.175 and
      // covers 0.175.
      if (!developRAWBuffer(values, Width, Height, e->Image, e->Image, kRawProgressStep,
                            static_cast<float>(i - 1) * a / static_cast<float>(count), a / static_cast<float>(count),
                            nullptr, !inPlace)) {
        putBack();
        TakeKernelCancel();
        return false;
      }
      // The preview is not developed on its own but reduced from the finished picture, so both
      // show the same result.
      if (e->ImagePrev)
        MP_MT_ResampleRGB48(static_cast<float>(WidthPrev), static_cast<float>(HeightPrev),
                            static_cast<float>(WidthPrev), static_cast<float>(Width), static_cast<float>(Height),
                            0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height), e->Image,
                            e->ImagePrev);
      // Catches a cancel that came after the development had finished, for instance during the
      // reduction; the current picture is then put back along with the earlier ones.
      if (TakeKernelCancel()) {
        putBack();
        return false;
      }
    }
    ProgressSetTitle(stepTitle);
    ProgressValue(kRawProgressStep, static_cast<float>(i) * a / static_cast<float>(count));
    std::printf("RAW-Adjust %d/%d: %.3f ms\n", i, count, MP_GetElapsedMs(start));
  }
  double start = MP_GetTimeStamp();
  // Starts once all pictures are finished, because the stored copies cover pictures and previews
  // but not these planes. From here on the function no longer returns false.
  CalcRAWAdjustSelectivePainterMasks(values);
  std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_GetElapsedMs(start));
  start = MP_GetTimeStamp();
  ApplyRAWGeometryToManualWeights(values);
  std::printf("%11.4f ms - CalcRAWAdjustManualWeightmaps \r\n", MP_GetElapsedMs(start));
  // Comes last: the loop left the synthetic exposures out, and they are to follow the developed
  // ones.
  UpdateSyntheticExposures();
  std::fflush(stdout);
  return true;
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(SRawModuleData values) {
  MP_EngineRunLock runLock;
  LogSwitchOff logOff;
  // The adjustments other than geometry do not move pixels, so the masks still fit and nothing is
  // done.
  if (!IsRAWGeometryActive(values)) return;
  ISelectivePainterEffects *painter = SelectivePainterEffects();
  SSePa_EffectParams copy;
  // The masks are changed through the plane pointers in this structure; no later call hands it
  // back to the painter.
  if (painter == nullptr || !painter->CopyEffectParams(&copy)) return;
  const int w = copy.MaskWidth;
  const int h = static_cast<int>(copy.MaskHeight);
  // Three channels although a mask has one, because the geometry kernel works on RGB. One block
  // serves all slots in turn.
  unsigned short *scratch = static_cast<unsigned short *>(MP_AllocPixels(w, h, 6));
  if (!scratch) return;
  // The four groups weigh 3, 6.4, 3.2 and 2, together 14.6. Divided by 73 that is 0.2, the stretch
  // from 0.7 to 0.9 this pass has to fill.
  const float total = 73.0f;
  for (int j = 0; j < SSePa_EffectParams::kStandardSlots; ++j) {
    // An empty slot needs no test here: a null plane makes the call return at once, and the
    // progress still moves on.
    ApplyRAWGeometryToMask(values, w, h, copy.StandardMask[j], scratch, 1);
    ProgressValue(kRawProgressStep, 0.7f + static_cast<float>(j + 1) * (3.0f / total) / 15.0f);
    std::printf("RAWAdjust EffectMask: %d\n", j);
  }
  for (int j = 0; j < SSePa_EffectParams::kCompositeSlots; ++j) {
    ApplyRAWGeometryToMask(values, w, h, copy.CompositeMask[j], scratch, 1);
    // The composite image has three channels already, so it serves as its own scratch and is
    // transformed in place, without spreading or reading back.
    ApplyRAWGeometryToMask(values, w, h, copy.CompositeImage[j], copy.CompositeImage[j], 3);
    ProgressValue(kRawProgressStep, 0.7f + 3.0f / total + static_cast<float>(j + 1) * (6.4f / total) / 8.0f);
    std::printf("RAWAdjust CompositeMask: %d\n", j);
  }
  for (int j = 0; j < SSePa_EffectParams::kTextureSlots; ++j) {
    ApplyRAWGeometryToMask(values, w, h, copy.TextureMask[j], scratch, 1);
    ProgressValue(kRawProgressStep, 0.7f + 9.4f / total + static_cast<float>(j + 1) * (3.2f / total) / 16.0f);
    std::printf("RAWAdjust TextureMask: %d\n", j);
  }
  for (int j = 0; j < SSePa_EffectParams::kColorFilterSlots; ++j) {
    ApplyRAWGeometryToMask(values, w, h, copy.ColorFilterMask[j], scratch, 1);
    ProgressValue(kRawProgressStep, 0.7f + 12.6f / total + static_cast<float>(j + 1) * (2.0f / total) / 10.0f);
    std::printf("RAWAdjust ColorFilterMask: %d\n", j);
  }
  ProgressValue(kRawProgressStep, 0.9f);
  std::free(scratch);
}

void CExposureSeries::ApplyRAWGeometryToManualWeights(SRawModuleData values) {
  MP_EngineRunLock runLock;
  LogSwitchOff logOff;
  if (!IsRAWGeometryActive(values)) return;
  unsigned short *scratch = static_cast<unsigned short *>(MP_AllocPixels(Width, Height, 6));
  if (!scratch) return;
  const int count = static_cast<int>(Exposures.size());
  for (int i = 0; i < count; ++i) {
    CExposure *e = Exposures[i];
    // Exposures without a painted map are passed over, but they still count for the progress
    // below.
    if (e->ManualWeightMap) {
      ApplyRAWGeometryToWeightmap(values, Width, Height, e->ManualWeightMap, scratch);
      if (e->ManualWeightMapPrev)
        MP_ResampleGrey16Area(static_cast<float>(WidthPrev), static_cast<float>(HeightPrev),
                              static_cast<float>(WidthPrev), static_cast<float>(Width), static_cast<float>(Height),
                              0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height),
                              reinterpret_cast<const unsigned short *>(e->ManualWeightMap),
                              reinterpret_cast<unsigned short *>(e->ManualWeightMapPrev));
    }
    // Covers the last tenth of the bar: the second of four exposures ends at 0.95.
    ProgressValue(kRawProgressStep, 0.9f + 0.1f * static_cast<float>(i + 1) / static_cast<float>(count));
  }
  ProgressValue(kRawProgressStep, 1.0f);
  std::free(scratch);
}

// Moves one plane with the picture geometry. In mode 1 `plane` is a single channel and `scratch`
// needs room for three; in other modes the three-channel image is expected in `scratch`, and
// `plane` is merely checked for null.
void CExposureSeries::ApplyRAWGeometryToMask(SRawModuleData values, int width, int height,
                                             unsigned short *plane, unsigned short *scratch, int mode) {
  if (!plane || !scratch) return;
  size_t pixels = 0;
  // With 1 byte a pixel the byte count is the pixel count, which bounds the loops below.
  if (!MP_PixelBytes(width, height, 1, &pixels)) return;
  MP_EngineRunLock runLock;
  if (mode == 1)
    for (size_t i = 0; i < pixels; ++i) scratch[i * 3] = scratch[i * 3 + 1] = scratch[i * 3 + 2] = plane[i];
  MP_Params rec;
  // Masks can differ in size from the series, so the scale is taken from the plane's own size.
  baseRecord(rec, scaleAgainst(Width, Height, width, height));
  fillGeometryRows(rec, values);
  // Step -1 and a scale of 0 keep the kernel out of the progress; the calling loops report it
  // themselves.
  OpenCLManager::instance()->executeKernel("MP_calcPixelRAWGeometry", static_cast<unsigned>(width),
                                           static_cast<unsigned>(height), scratch, scratch, 6, 6, &rec, -1, 0.0f,
                                           0.0f, true, true);
  // All three channels went in equal, so reading back the first one is enough.
  if (mode == 1)
    for (size_t i = 0; i < pixels; ++i) plane[i] = scratch[i * 3];
}

// The counterpart of ApplyRAWGeometryToMask for signed weights, which are shifted into the
// unsigned range for the kernel and back afterwards.
void CExposureSeries::ApplyRAWGeometryToWeightmap(SRawModuleData values, int width, int height, short *plane,
                                                  unsigned short *scratch) {
  if (!plane || !scratch) return;
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return;
  MP_EngineRunLock runLock;
  bool painted = false;
  for (size_t i = 0; i < pixels; ++i) {
    // Shifts -32768..32767 to 0..65535: -32768 becomes 0, an unpainted 0 becomes 32768. The sum is
    // formed as int, so it cannot overflow.
    const unsigned short v = static_cast<unsigned short>(static_cast<int>(plane[i]) + 32768);
    scratch[i * 3] = scratch[i * 3 + 1] = scratch[i * 3 + 2] = v;
    painted |= plane[i] != 0;
  }
  // A plane that is 0 everywhere holds no painting to carry along. (Strokes
  // of full negative strength, -32768, are painting and are carried.)
  if (!painted) return;
  MP_Params rec;
  baseRecord(rec, scaleAgainst(Width, Height, width, height));
  fillGeometryRows(rec, values);
  OpenCLManager::instance()->executeKernel("MP_calcPixelRAWGeometry", static_cast<unsigned>(width),
                                           static_cast<unsigned>(height), scratch, scratch, 6, 6, &rec, -1, 0.0f,
                                           0.0f, true, true);
  // The exact inverse of the shift above: 32768 becomes 0 again and 65535 becomes 32767.
  for (size_t i = 0; i < pixels; ++i) plane[i] = static_cast<short>(static_cast<int>(scratch[i * 3]) - 32768);
}

namespace {

// Shrinks w x h by 0.1 % per step while the height exceeds 120, stopping after
// the step that brings the width to 160 or below; one step is undone.
void shrinkToSmallPreview(float &w, float &h) {
  // A width of 160 or less is kept whatever the height, so a narrow, tall picture is not reduced.
  if (!(w > 160.0f)) return;
  int steps = 0;
  // Whichever limit is met first ends the loop: 6000 x 4000 stops by height at about 180 x 120,
  // 3000 x 4000 by width at about 160 x 213.
  while (steps < 1000000 && h > 120.0f) {
    w *= 0.999f;
    h *= 0.999f;
    ++steps;
    if (!(w > 160.0f)) break;
  }
  // Undoing the last step leaves both sides just above the limit that ended the loop; with no step
  // taken there is nothing to undo.
  if (steps > 0) {
    w /= 0.999f;
    h /= 0.999f;
  }
}

}  // namespace

// The sides are cut to whole numbers, not rounded, and either output pointer may be null.
void CExposureSeries::ComputeThumbnailSize(unsigned width, unsigned height, int *newWidth, int *newHeight) {
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  shrinkToSmallPreview(w, h);
  // A side too large for the step limit stays within the int range.
  constexpr float kIntLimit = 2147483520.0f;
  // The limit is the largest float below 2^31, so the conversion to int stays defined. 4000000000
  // x 100 is not shrunk at all, because its height is under 120, and its width is cut to this
  // value.
  if (newWidth) *newWidth = static_cast<int>(std::min(w, kIntLimit));
  if (newHeight) *newHeight = static_cast<int>(std::min(h, kIntLimit));
}
