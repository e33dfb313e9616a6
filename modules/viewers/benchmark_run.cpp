// The benchmark tick (see the header).
#include "modules/viewers/benchmark_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/display/display_conversion.h"
#include "engine/opencl/opencl_manager.h"

namespace {

// Runs timed frames of a benchmark on a square picture of this side length, which fixes both
// buffers, each copied tile and each kernel call. The parameter helpers below fill rows of one
// record, the kernels rewrite the working picture in place, and the tick then converts it for
// display. The view position carries over between ticks: a tick copies with the position the
// previous one left and moves it only after its kernels have been timed.
constexpr int kSide = kBenchmarkSide;

// The engine settings a tick runs with, restored when the tick ends.
class BenchmarkSettingsScope {
 public:
  // Saves the current values before any setter runs, so the destructor can put them back on every
  // way out of a tick. The object must exist before runPhase, which reads the exponent set here
  // (3.5) back into the kernel record.
  BenchmarkSettingsScope()
      : m_multiplier(MP_UI_GetUnitKernelMultiplier()),
        m_sampleRate(MP_UI_GetSampleRate()),
        m_exponent(MP_UI_GetKernelExponent()),
        m_perPixel(MP_UI_GetLuminanceAutoPerPixel()),
        m_log(MP_UI_GetLogOutput()) {
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetSampleRate(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetLogOutput(0);
    MP_UI_SetLuminanceAutoPerPixel(0);
  }
  ~BenchmarkSettingsScope() {
    MP_UI_SetLogOutput(m_log);
    MP_UI_SetSampleRate(m_sampleRate);
    MP_UI_SetKernelExponent(m_exponent);
    MP_UI_SetUnitKernelMultiplier(m_multiplier);
    MP_UI_SetLuminanceAutoPerPixel(m_perPixel);
  }
  // A copy would write the saved values back a second time, possibly over newer settings.
  BenchmarkSettingsScope(const BenchmarkSettingsScope &) = delete;
  BenchmarkSettingsScope &operator=(const BenchmarkSettingsScope &) = delete;

 private:
  float m_multiplier, m_sampleRate, m_exponent;
  int m_perPixel, m_log;
};

// Six curve points (0,1) (0.2,1) .. (1,1): the curve that changes nothing.
void FlatCurve(MP_Params *p, int row) {
  for (int i = 0; i < 6; ++i) {
    // Points are stored as x,y pairs, so point 3 puts x = 0.6 at index 6 and y = 1 at index 7.
    p->p[row][2 * i] = 0.2f * static_cast<float>(i);
    p->p[row][2 * i + 1] = 1.0f;
  }
}

// Layer method 0 at full opacity.
void NormalLayer(MP_Params *p, int row) {
  p->p[row][0] = 0.0f;
  p->p[row][1] = 100.0f;
}

void EmptyGeometry(MP_Params *p, int row) { std::memset(p->p[row], 0, sizeof p->p[row]); }

float Wave(float amplitude, float factor, float t, float offset) { return amplitude * std::sin(t * factor) + offset; }

}  // namespace

CBenchmarkRun::CBenchmarkRun(Allocator allocate) {
  if (allocate == nullptr) allocate = &MP_AllocBytes;
  const uint64_t pixels = static_cast<uint64_t>(kSide) * kSide;
  m_pWork = static_cast<unsigned short *>(allocate(pixels * 6));
  m_pDisplay = static_cast<uint32_t *>(allocate(pixels * 4));
  // Zeroed because a tick whose source is rejected still runs its kernels on whatever this buffer
  // holds.
  if (m_pWork != nullptr) std::memset(m_pWork, 0, pixels * 6);
}

CBenchmarkRun::~CBenchmarkRun() {
  // The allocator passed to the constructor must therefore return memory that std::free accepts;
  // null is fine.
  std::free(m_pWork);
  std::free(m_pDisplay);
}

void CBenchmarkRun::reset() {
  m_Stats = {};
  // Position and target return to 0 together, so the next run does not begin by sliding back from
  // an old tile.
  m_fViewX = 0.0f;
  m_fViewTarget = 0.0f;
}

std::vector<CBenchmarkRun::SKernelCall> CBenchmarkRun::kernelsOf(int phase) {
  switch (phase) {
    case 0:
      // The first pass leaves its result on the device for the second.
      return {{"MP_calcPixelTMmeanlog", true, false}, {"MP_calcPixelTMmeanlog", false, true}};
    case 1:
      return {{"MP_calcPixelRotate", true, true}};
    case 2:
      return {{"MP_calcPixelLocalContrast", true, true}};
    case 3:
      return {{"MP_calcPixelHueShift", true, true}};
    case 4:
      return {{"MP_calcPixelPencilPaint", true, true}};
    case kBenchmarkClosingPhase:
      // Here the first result travels through the working picture: it is downloaded after the
      // rotation and uploaded again for the warp.
      return {{"MP_calcPixelRotate", true, true}, {"MP_calcPixelWarp", true, true}};
    default:
      // An empty list makes runPhase call no kernel, and the copied tile is displayed unchanged.
      return {};
  }
}

// Both passes of a phase share one record, and a value not written here keeps what the previous
// pass left. Each pass must therefore set every row its kernel reads.
void CBenchmarkRun::fillParams(MP_Params *params, int phase, int pass, double time) {
  MP_Params *p = params;
  const float t = static_cast<float>(time);
  switch (phase) {
    case 0:  // mean logarithmic tone mapping, two passes
      p->p[0][0] = 0.0f;
      if (pass == 0) {
        // Stays within 0 to 0.84 and starts at the top, since the cosine is 1 at t = 0.
        p->p[1][0] = 0.42f * std::cos(t * 0.0017f) + 0.42f;
        p->p[2][0] = Wave(0.5f, 0.0009f, t, 0.5f);
        p->p[3][0] = Wave(0.5f, 0.0031f, t, 0.5f);
      } else {
        p->p[1][0] = Wave(0.25f, 0.0013f, t, 0.5f);
        p->p[2][0] = 0.25f;
        p->p[3][0] = 0.0f;
      }
      p->p[4][0] = 0.0f;
      FlatCurve(p, 5);
      NormalLayer(p, 6);
      EmptyGeometry(p, 7);
      break;
    case 1:  // rotation with twist and zoom
      p->p[0][0] = Wave(0.05f, 0.0017f, t, 0.5f);
      p->p[1][0] = Wave(0.15f, 0.0025f, t, 0.5f);
      p->p[2][0] = Wave(0.1f, 0.0011f, t, 0.2f);
      p->p[3][0] = 0.5f;
      p->p[3][1] = 0.5f;
      NormalLayer(p, 4);
      EmptyGeometry(p, 5);
      break;
    case 2:  // local contrast
      p->p[0][0] = 0.1f;
      // The extra 0.37 lifts the sine above zero, giving a range of 0.26 to 1.0.
      p->p[1][0] = 0.37f * std::sin(t * 0.0037f) + 0.26f + 0.37f;
      FlatCurve(p, 2);
      NormalLayer(p, 3);
      EmptyGeometry(p, 4);
      break;
    case 3:  // six hue rows, each drifting at its own pace
      for (int k = 0; k < 6; ++k) p->p[k][0] = Wave(0.35f, 0.0011f + 0.0001f * static_cast<float>(k), t, 0.5f);
      NormalLayer(p, 6);
      EmptyGeometry(p, 7);
      break;
    case 4: {  // pencil drawing with a moving curve
      static const float g[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
      p->p[0][0] = 0.75f;
      p->p[1][0] = Wave(0.25f, 0.0027f, t, 0.5f);
      for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * static_cast<float>(i);
        // Only the heights move, each between 0 and 1 at its own pace; the x positions stay fixed
        // and ascending.
        p->p[2][2 * i + 1] = Wave(0.5f, g[i], t, 0.5f);
      }
      NormalLayer(p, 3);
      EmptyGeometry(p, 4);
      break;
    }
    case kBenchmarkClosingPhase:
      if (pass == 0) {  // slow rotation
        p->p[0][0] = 0.5f;
        p->p[1][0] = Wave(0.05f, 0.00031f, t, 0.5f);
        p->p[2][0] = 0.1f * std::sin(t * 0.00043f) + 0.2f + 0.1f;
        p->p[3][0] = 0.5f;
        p->p[3][1] = 0.5f;
        NormalLayer(p, 4);
        EmptyGeometry(p, 5);
      } else {  // light streaks from a wandering centre
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.9f;
        p->p[2][0] = Wave(0.35f, 0.00051f, t, 0.5f);
        p->p[2][1] = 0.35f * std::cos(t * 0.00063f) + 0.5f;
        FlatCurve(p, 3);
        NormalLayer(p, 4);
        EmptyGeometry(p, 5);
      }
      break;
    default:
      break;
  }
}

void CBenchmarkRun::copySource(const QImage &source) {
  // Returning early keeps the previous contents, so the kernels then work on their own last
  // result.
  if (source.isNull() || source.width() < kSide || source.height() < kSide) return;
  const QImage rgb = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                         ? source
                         : source.convertToFormat(QImage::Format_RGB32);
  // The view never reads beyond the picture's right edge.
  const int x0 = std::clamp(static_cast<int>(m_fViewX), 0, rgb.width() - kSide);
  for (int y = 0; y < kSide; ++y) {
    const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y)) + x0;
    unsigned short *out = m_pWork + static_cast<size_t>(y) * kSide * 3;
    for (int x = 0; x < kSide; ++x) {
      // Widens 8 bits to 16 by shifting, so 255 becomes 65280 rather than 65535.
      out[3 * x] = static_cast<unsigned short>(qRed(in[x]) << 8);
      out[3 * x + 1] = static_cast<unsigned short>(qGreen(in[x]) << 8);
      out[3 * x + 2] = static_cast<unsigned short>(qBlue(in[x]) << 8);
    }
  }
}

void CBenchmarkRun::runPhase(int phase, double t) {
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
  params.lummin = 0.1f;
  params.lummax = 0.9f;
  params.previewscalingfactor = 1.0f;
  params.kernel_exponent = MP_UI_GetKernelExponent();
  params.loopstep = MP_UI_GetLoopstep();

  // Left edges of the five tiles, 768 apart; the last one ends at 3072 + 768 = 3840, the picture's
  // right edge.
  static const float targets[kBenchmarkTimedPhases] = {0.0f, 768.0f, 1536.0f, 2304.0f, 3072.0f};
  if (phase == kBenchmarkClosingPhase) {
    // The view swings slowly over the whole picture, about every 110 s.
    const float u = (0.5f * std::cos(0.000057f * static_cast<float>(t - kBenchmarkTimedMs)) + 0.5f) * 3071.0f;
    // Position and target are set alike, leaving tick no distance to slide. This tick's tile is
    // already copied, so the new position shows from the next one. The swing starts at 3071, next
    // to the last timed tile at 3072, which avoids a jump.
    m_fViewTarget = u;
    m_fViewX = u;
  } else if (phase >= 0) {
    m_fViewTarget = targets[phase];
  }
  const std::vector<SKernelCall> calls = kernelsOf(phase);
  for (size_t pass = 0; pass < calls.size(); ++pass) {
    fillParams(&params, phase, static_cast<int>(pass), t);
    // A kernel that fails leaves the picture as the executor leaves it; the
    // frame goes on and its time counts as measured.
    OpenCLManager::instance()->executeKernel(calls[pass].name, kSide, kSide, m_pWork, m_pWork, 6, 6, &params, -1, 0.0f,
                                             0.0f, calls[pass].upload, calls[pass].download);
  }
}

CBenchmarkRun::STick CBenchmarkRun::tick(const QImage &source, const std::function<double()> &clock, QImage *frame) {
  // Declared first so that it is destroyed last: the settings return after the run lock is
  // released, and also on the early return.
  const BenchmarkSettingsScope settings;
  STick tick;
  if (!hasPictures()) {
    // Nothing to compute on: a frame of 0 ms, which moves nothing.
    tick.elapsedMs = clock();
    return tick;
  }
  copySource(source);
  tick.elapsedMs = clock();

  const int phase = BenchmarkPhaseAt(tick.elapsedMs);
  {
    const MP_EngineRunLock lock;
    // Taken once the lock is held, so waiting for it does not count as frame time.
    const double stamp = MP_GetTimeStamp();
    runPhase(phase, tick.elapsedMs);
    tick.frameMs = static_cast<float>(MP_GetElapsedMs(stamp));
  }

  // Outside the measured block, so conversion does not add to the frame time.
  MP_UI_ConvertRGB48ToARGB(kSide, kSide, m_pWork, m_pDisplay);
  if (frame != nullptr)
    *frame = QImage(reinterpret_cast<const uchar *>(m_pDisplay), kSide, kSide, kSide * 4, QImage::Format_RGB32);

  // Needs this tick's measured time, so it must follow the kernels.
  m_fViewX = BenchmarkSlideView(m_fViewX, m_fViewTarget, tick.frameMs);
  // Keeps the index inside the statistics and leaves the closing phase uncounted. A frame belongs
  // wholly to the phase in which it started, even if it ends in the next.
  if (phase >= 0 && phase < kBenchmarkTimedPhases) {
    m_Stats[phase].frames += 1.0f;
    m_Stats[phase].totalMs += tick.frameMs;
  }
  return tick;
}
