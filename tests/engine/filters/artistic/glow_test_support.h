/*
 * Builds ready-to-run parameter records for the five glow kernels. Defaults clears a record, sets
 * the shared scale fields, writes the sliders, colour and layer of the chosen kind, and ends with
 * FillExecutorWidths, which derives the half widths from the scale fields. A test that later
 * changes previewscalingfactor or unit_kernel_multiplier has to call FillExecutorWidths again, as
 * nothing here recomputes the widths.
 */
#pragma once
// Records of the glow family at their operators' defaults, with the half
// widths the executor fills before a run (kernel size max(1, (int)(max(1,
// (int)(psf * 25)) * unit_kernel_multiplier)), circle outline).

#include <cstring>

#include "engine/core/params.h"
#include "engine/filters/artistic/fire.h"
#include "engine/filters/artistic/kirlian.h"
#include "engine/filters/artistic/kirlian_smear.h"
#include "engine/filters/artistic/smoke.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"

namespace GlowTest {

enum class Kind { kKirlian, kFire, kSmoke, kSmear, kLiquify };

struct KernelCase {
  const char* name;
  Kind kind;
  FilterTest::Kernel kernel;
};

inline const KernelCase kKernels[] = {
    {"MP_calcPixelKirlian", Kind::kKirlian, MP_calcPixelKirlian},
    {"MP_calcPixelFire", Kind::kFire, MP_calcPixelFire},
    {"MP_calcPixelSmoke", Kind::kSmoke, MP_calcPixelSmoke},
    {"MP_calcPixelSoftKirlian", Kind::kSmear, MP_calcPixelSoftKirlian},
    {"MP_calcPixelFluidKirlian", Kind::kLiquify, MP_calcPixelFluidKirlian},
};

// The executor's half widths for the record's scale and unit multiplier.
inline void FillExecutorWidths(MP_Params& p) {
  // Both casts truncate: scale 0.15 gives 3.75, so trait 3 and, at multiplier 1, size 3. Scale
  // 0.02 gives 0.5, which truncates to 0 and is raised to 1.
  int trait = static_cast<int>(p.previewscalingfactor * 25.0f);
  if (trait < 1) trait = 1;
  int size = static_cast<int>(static_cast<float>(trait) * p.unit_kernel_multiplier);
  if (size < 1) size = 1;
  MP_calcKernelWidths(size, &p);
}

inline void SetColour(MP_Params& p, int row, float r, float g, float b) {
  p.p[row][2] = r;
  p.p[row][3] = g;
  p.p[row][4] = b;
}

// The operator's default controls at preview scale `scale`.
inline MP_Params Defaults(Kind kind, float scale) {
  MP_Params p;
  // Has to come before the setters: the branches below fill only some rows and columns, and the
  // rest must read as zero.
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = scale;
  p.unit_kernel_multiplier = 1.0f;
  p.kernel_exponent = 1.0f;
  p.cpu_loopstep_mulitplier = 1.0f;
  p.loopstep = 1;
  // The index in these three arrays is the row in p.p; the value goes to column 0.
  const float kirlian[] = {0.40f, 0.50f, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f};
  const float fire[] = {0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.00f};
  const float smoke[] = {0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.00f};
  switch (kind) {
    case Kind::kKirlian:
      for (int r = 0; r < 7; ++r) p.p[r][0] = kirlian[r];
      SetColour(p, 7, 1.0f, 1.0f, 1.0f);
      FilterTest::SetLayer(p, 8, 0, 100.0f);
      break;
    case Kind::kFire:
      for (int r = 0; r < 7; ++r) p.p[r][0] = fire[r];
      SetColour(p, 7, 0.7f, 0.22f, 0.05f);
      FilterTest::SetLayer(p, 8, 0, 100.0f);
      break;
    case Kind::kSmoke:
      for (int r = 0; r < 7; ++r) p.p[r][0] = smoke[r];
      SetColour(p, 7, 0.1f, 0.1f, 0.1f);
      FilterTest::SetLayer(p, 8, 0, 100.0f);
      break;
    // Smear and liquify have three sliders and no colour, so their layer sits in row 3 instead of
    // row 8.
    case Kind::kSmear:
      p.p[0][0] = 0.40f;
      p.p[1][0] = 0.495f;
      p.p[2][0] = 0.25f;
      FilterTest::SetLayer(p, 3, 0, 100.0f);
      break;
    case Kind::kLiquify:
      p.p[0][0] = 0.35f;
      p.p[1][0] = 0.748f;
      p.p[2][0] = 0.95f;
      FilterTest::SetLayer(p, 3, 0, 100.0f);
      break;
  }
  FillExecutorWidths(p);
  return p;
}

}  // namespace GlowTest
