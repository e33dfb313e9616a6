/*
 * Runs the retinex as a tone-mapping stage and mixes its result with the source. The two public
 * entries turn slider values into a StageArgs and share runStage. That function takes the frame
 * lock before it touches the shared mask table and job block, fills the table, has the retinex
 * write into R, and then sets the block up again for the blend workers. The destination stays
 * unwritten until the blend, so a failure on the way can still be answered with a plain copy of
 * the source.
 */
#include "engine/tonemap/retinex_stage.h"

#include <cmath>
#include <cstddef>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"
#include "engine/tonemap/retinex.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_iter_job.h"

namespace {

int engineThreads() {
  int t = MP_UI_GetThreadCount();
  if (t < 1) t = 1;
  if (t > 64) t = 64;
  return t;
}

const MP_TMIterJobBlock& block(const TaskFuncParams& tp) { return *static_cast<const MP_TMIterJobBlock*>(tp.context); }

// Holds what differs between the two stages; luminance also makes the colour map mandatory.
struct StageArgs {
  float maskFactor;
  float gainWidth;
  bool luminance;
};

int runStage(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
             MP_Params* params, unsigned short* R, unsigned short* colmap, const StageArgs& a) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (!R || (a.luminance && !colmap)) return MP_OUTOFMEMORY;
  if (width <= 0 || height <= 0 || sbpp != 6 || dbpp != 6) return MP_OUTOFMEMORY;

  MP_TMFrameLock lock;
  const int threads = engineThreads();
  const int e = MP_RetinexStageScaleCount(params);
  const float opacity = params->p[6][1] * 0.01f;
  const int method = MP_TMLayerMethod(params);

  // Reports MP_OUTOFMEMORY whichever step failed, after giving the destination the source picture.
  auto keepSource = [&]() {
    MP_CopyKernelIdentity(width, height, source, destination, sbpp, dbpp);
    return MP_OUTOFMEMORY;
  };

  // Must precede the retinex, whose luminance worker reads the map's weights under the same
  // option. With the option off the map is not read.
  if (a.luminance && MP_UI_GetLuminanceAutoPerPixel() > 0)
    MP_TMcalcColmap(0.25f, source, colmap, width, height, sbpp, dbpp);

  MP_TMIterJobBlock& b = MP_TMIterJob;
  // Stored before the table job starts, because that job multiplies each curve entry by it.
  b.maskFactor = a.maskFactor;
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = &b;
  MP_RunBands(MP_MT_FillScaledMaskLUT, tp, MP_TM_LUT_ENTRIES, threads);

  int stepKey = -1;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&stepKey, &base, &span);
  const int r = a.luminance ? MP_calcLumRetinexMSR(source, R, width, height, 3, a.gainWidth, e, stepKey, base, span,
                                                   params, colmap)
                            : MP_calcRetinexMSR(source, R, width, height, 3, a.gainWidth, e, stepKey, base, span);
  // A retinex without its work memory left R as it was: never blend that.
  if (r != MP_SUCCESS) return keepSource();

  // Prepared before the blend rows ask for geometry opacities. Failing this late is harmless to
  // the destination, as the retinex wrote only to R.
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return keepSource();

  // The retinex used this same block with R as its destination. Without these assignments the
  // blend would write into R instead of the picture.
  b.width = width;
  b.height = height;
  b.stride = 3;
  b.source = source;
  b.destination = destination;
  b.filtered = R;
  b.layerMethod = method;
  b.opacity = opacity;
  b.maskFactor = a.maskFactor;
  // The cheaper worker ignores layer method, opacity and geometry, so it is chosen only when none
  // of them has an effect. An opacity slider of 50 gives 0.5 and therefore the layered worker.
  const bool layered = params->geometry_needed != 0 || method > 0 || opacity < 1.0f;
  // tp holds a pointer to the block, so the workers see the values just assigned.
  MP_RunPassRule(layered ? MP_MT_RetinexMaskedLayerBlend : MP_MT_RetinexMaskedBlend, tp, height, false, threads);
  return MP_SUCCESS;
}

}  // namespace

// A slider of 0.5 gives 3 and one of 1 gives 5. The limits here are wider than 1..5;
// MP_RetinexScaleCount does the final narrowing.
int MP_RetinexStageScaleCount(const MP_Params* params) {
  return MP_TMTruncClamped(params->p[0][0] * 4.0f + 1.0f, -1, 6);
}

int MP_calcRetinexBuffered(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                           int dbpp, MP_Params* params, unsigned short* R) {
  // Checked here because the sliders are read before runStage can test the record.
  if (!params) return MP_ZEROPOINTER;
  const StageArgs a{params->p[1][0], params->p[2][0] * 1.5f + 1.0f, false};
  return runStage(width, height, source, destination, sbpp, dbpp, params, R, nullptr, a);
}

int MP_calcLumRetinexBuffered(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                              int dbpp, MP_Params* params, unsigned short* R, unsigned short* colmap) {
  if (!params) return MP_ZEROPOINTER;
  // The power lifts factors between 0 and 1: 0.5 becomes about 0.57. A compression slider of 1
  // gives a gain width of 3.5, against 2.5 in the colour stage.
  const StageArgs a{std::pow(params->p[1][0], 0.8f), params->p[2][0] * 2.25f + 1.25f, true};
  return runStage(width, height, source, destination, sbpp, dbpp, params, R, colmap, a);
}

void MP_MT_FillScaledMaskLUT(TaskFuncParams tp) {
  const float* q = tp.params->p[5];
  // Held to the table, so a band reaching past either end cannot write outside it.
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_TM_LUT_ENTRIES ? MP_TM_LUT_ENTRIES : tp.endRow;
  MP_fillSplineLUT(first, end, MP_TMMaskLUT, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                   q[11]);
  const float f = block(tp).maskFactor;
  // Scales just the entries this band filled, so each is multiplied once.
  for (int i = first; i < end; ++i) MP_TMMaskLUT[i] *= f;
}

void MP_MT_RetinexMaskedLayerBlend(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const MP_Params* p = tp.params;
  const std::ptrdiff_t w = b.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * w + x) * 3;
      const MP_Color3 o = MP_readPixel16(b.source + i);
      uint16_t* out = b.destination + i;
      float g = 1.0f;
      if (p->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, 7, p);
        if (g <= 0.0f) {
          // The source pixel is written even though nothing is blended, since the destination may
          // be a different image.
          MP_writePixel16(out, o);
          continue;
        }
      }
      const MP_Color3 f = MP_readPixel16(b.filtered + i);
      // Brings the 0..1 colours back to table units. White gives 65534.3, so the index is 65534
      // and stays inside the table.
      const float mean = (o.g + o.r + o.b) * 0.33333f * 65535.0f;
      const float m = MP_TMMaskLUT[static_cast<int>(mean) & 0xFFFF];
      MP_Color3 r{(1.0f - m) * o.r + m * f.r, (1.0f - m) * o.g + m * f.g, (1.0f - m) * o.b + m * f.b};
      // The layer method acts on the masked mix, and geometry then fades that result, so the order
      // matters.
      MP_calcLayerMethodOpacity(o, r, b.layerMethod, b.opacity);
      MP_calcGeometryMethod(o, r, g);
      MP_writePixel16(out, r);
    }
  }
}

void MP_MT_RetinexMaskedBlend(TaskFuncParams tp) {
  const MP_TMIterJobBlock& b = block(tp);
  const std::ptrdiff_t w = b.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * w * 3;
    const uint16_t* O = b.source + row;
    const uint16_t* F = b.filtered + row;
    uint16_t* D = b.destination + row;
    for (std::ptrdiff_t x = 0; x < w; ++x, O += 3, F += 3, D += 3) {
      const float mean = static_cast<float>(int(O[1]) + int(O[0]) + int(O[2])) * 0.33333f;
      const float m = MP_TMMaskLUT[static_cast<int>(mean) & 0xFFFF];
      // All three values are ready before the pixel is written, which suits a source and
      // destination that are the same image.
      uint16_t out[3];
      for (int c = 0; c < 3; ++c) {
        // With O = 10000, F = 30000 and m = 0.25 the result is 15000. A mask outside 0..1 can
        // overshoot, hence the limits below.
        float v = static_cast<float>(F[c]) * m + (1.0f - m) * static_cast<float>(O[c]);
        if (!(v > 0.0f)) v = 0.0f;
        if (v > 65535.0f) v = 65535.0f;
        out[c] = static_cast<uint16_t>(v);
      }
      D[0] = out[0];
      D[1] = out[1];
      D[2] = out[2];
    }
  }
}
