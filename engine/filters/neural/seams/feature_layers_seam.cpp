// Stand-in for the neural-network filters' input feature planes (see the header).
#include "engine/filters/neural/seams/feature_layers_seam.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/filters/detail/chroma_hd.h"
#include "engine/filters/detail/enhance.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"

namespace {

// Planes are indexed by their feature bit, so a bit number serves directly as the array index, and
// entries for unselected bits stay null.
constexpr int kImagePlanes = 9;
uint16_t* g_planes[kImagePlanes] = {};

}  // namespace

// Nulling the entries makes a repeated call harmless and lets MP_NN_FeaturePlane report the planes
// as gone. Pointers handed out earlier dangle after this.
void MP_NN_ReleaseFeatureLayers() {
  for (uint16_t*& plane : g_planes) {
    std::free(plane);
    plane = nullptr;
  }
}

const uint16_t* MP_NN_FeaturePlane(int bit) { return bit >= 0 && bit < kImagePlanes ? g_planes[bit] : nullptr; }

// The old planes go first, so a refused call leaves none behind either. An empty selection
// succeeds with no planes built.
int MP_NN_CalcFeatureLayers(const uint16_t* source, int width, int height, unsigned selection) {
  MP_NN_ReleaseFeatureLayers();
  if ((selection & ~MP_NN_FEATURE_BITS_BUILT) != 0 || source == nullptr) return 0;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return 0;
  // Memory for the whole selection is taken before a kernel runs, so a failed allocation costs no
  // filtering and gives back what was already taken.
  for (int bit = 0; bit < kImagePlanes; ++bit) {
    if ((selection & (1u << bit)) == 0) continue;
    g_planes[bit] = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
    if (g_planes[bit] == nullptr) {
      MP_NN_ReleaseFeatureLayers();
      return 0;
    }
  }
  // The record the plane kernels share.
  MP_Params rec{};
  rec.loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&rec.lumr, &rec.lumg, &rec.lumb);
  rec.lummin = 0.1f;
  rec.lummax = 0.9f;
  rec.previewscalingfactor = 1.0f;
  rec.kernel_exponent = MP_UI_GetKernelExponent();
  // The kernel reads and writes the same plane, so the source is copied in first and stays
  // unmodified.
  if (uint16_t* plane = g_planes[4]) {
    MP_MT_CopyRGB48(source, plane, width, height);
    rec.p[0][0] = 0.1f;
    // The constants multiply to 17.5, which scales the sample rate times the kernel's own radius
    // factor.
    rec.cpu_loopstep_mulitplier =
        MP_UI_GetSampleRate() * MP_kernelRadiusFactor("MP_calcPixelEnhance") * 500.0f * 0.035f;
    MP_calcKernelWidths(static_cast<int>(rec.previewscalingfactor * 50.0f), &rec);
    rec.p[1][0] = 0.6f;
    rec.p[2][0] = 0.1f;
    MP_SetFlatCurveRow(rec, 3, 1.0f);
    rec.p[4][0] = 0.0f;
    rec.p[4][1] = 100.0f;
    std::memset(rec.p[5], 0, sizeof rec.p[5]);
    MP_calcPixelEnhance(width, height, plane, plane, 6, 6, &rec);
  }
  const int hdRows[2] = {6, 7};
  // Both kernels take the same row layout and differ in two values: 1.0 and 0.223 for bit 6, 0.5
  // and 0.001 for bit 7. The record is reused, so the rows set here replace those of the step
  // before.
  for (const int bit : hdRows) {
    uint16_t* plane = g_planes[bit];
    if (plane == nullptr) continue;
    MP_MT_CopyRGB48(source, plane, width, height);
    rec.p[0][0] = bit == 6 ? 1.0f : 0.5f;
    rec.p[1][0] = bit == 6 ? 0.223f : 0.001f;
    MP_SetFlatCurveRow(rec, 2, 1.0f);
    rec.p[3][0] = 0.0f;
    rec.p[3][1] = 100.0f;
    std::memset(rec.p[4], 0, sizeof rec.p[4]);
    if (bit == 6) {
      MP_calcPixelHDSharpen(width, height, plane, plane, 6, 6, &rec);
    } else {
      MP_calcPixelDeNoiseHD(width, height, plane, plane, 6, 6, &rec);
    }
  }
  return 1;
}
