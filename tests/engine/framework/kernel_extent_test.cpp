#include "engine/framework/kernel_extent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
MP_Params zeroRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  return p;
}
}  // namespace

TEST(KernelExtent, HalfWidthsFollowTheSuperquadricOutline) {
  struct Case {
    int radius;
    float exponent;
    std::vector<short> halfWidths;  // row offsets 0..radius
    short widest;
  };
  const Case cases[] = {
      {4, 1.0f, {5, 3, 3, 3, 1}, 5},  // circle
      {4, 2.0f, {5, 3, 3, 1, 1}, 5},  // diamond
      {0, 4.0f, {1}, 1},
      {1, 1.0f, {1, 1}, 1},
      {6, 0.01f, {7, 7, 7, 7, 7, 7, 1}, 7},  // near-square: full width up to the last row
  };
  for (const Case& c : cases) {
    MP_Params rec = zeroRecord();
    rec.kernel_exponent = c.exponent;
    std::fill(std::begin(rec.lx), std::end(rec.lx), short(77));  // stale widths from an earlier kernel
    MP_calcKernelWidths(c.radius, &rec);
    for (int g = 0; g <= c.radius; ++g) {
      EXPECT_EQ(rec.lx[500 + g], c.halfWidths[g]) << "radius " << c.radius << " exponent " << c.exponent << " dy " << g;
      EXPECT_EQ(rec.lx[500 - g], c.halfWidths[g]) << "radius " << c.radius << " dy " << -g;
    }
    for (int i = 0; i < MP_KERNEL_WIDTH_ENTRIES; ++i)
      if (i < 500 - c.radius || i > 500 + c.radius) {
        EXPECT_EQ(rec.lx[i], 0) << "entry " << i;
      }
    EXPECT_EQ(rec.lx_max, c.widest);
  }
}

TEST(KernelExtent, RadiusBeyondTheTableAndBelowZero) {
  MP_Params rec = zeroRecord();
  rec.kernel_exponent = 1.0f;
  MP_calcKernelWidths(500, &rec);
  EXPECT_EQ(rec.lx[0], 1);      // the outermost row of the largest window
  EXPECT_EQ(rec.lx[500], 501);  // the centre row spans the whole window
  EXPECT_EQ(rec.lx_max, 501);

  MP_calcKernelWidths(501, &rec);
  for (short w : rec.lx) ASSERT_EQ(w, 0);
  EXPECT_EQ(rec.lx_max, 501);

  MP_calcKernelWidths(-3, &rec);
  for (short w : rec.lx) ASSERT_EQ(w, 0);
  EXPECT_EQ(rec.lx_max, 0);

  // A record whose exponent was never set still gets finite widths.
  MP_Params blank = zeroRecord();
  MP_calcKernelWidths(10, &blank);
  EXPECT_EQ(blank.lx[500], 11);
  EXPECT_GE(blank.lx_max, 1);
}

TEST(KernelExtent, LoopStepCoarsensLargeKernels) {
  struct Case {
    int loopstep, kernelsize;
    float multiplier;
    int step;
  };
  const float sampleRate = 0.65f;  // the engine default
  const Case cases[] = {
      {1, 40, 17.5f, 3},
      {1, 500, 1.0f * sampleRate * 17.5f, 46},  // a 500-pixel kernel samples every 46th pixel
      {1, 500, 0.9f * sampleRate * 17.5f, 51},  // tone-mapping kernels, radius factor 0.9
      {2, 10, 17.5f, 2},
      {1, 40, 0.0f, 41},   // a record the executor did not complete: divisor 1, not 0
      {1, 40, 0.5f, 41},
      {1, 40, -3.0f, 41},
  };
  for (const Case& c : cases) {
    MP_Params rec = zeroRecord();
    rec.cpu_loopstep_mulitplier = c.multiplier;
    rec.gpu_loopstep_mulitplier = 999.0f;  // the host reads the CPU field only
    EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelsize, &rec), c.step)
        << c.loopstep << ", " << c.kernelsize << ", " << c.multiplier;
    EXPECT_EQ(MP_calcLoopstepWithDivisor(c.loopstep, c.kernelsize, c.multiplier), c.step);
  }
}

TEST(KernelExtent, HDTileCountFromTheQualitySlider) {
  struct Case {
    const char* name;
    float quality;
    int tiles;
  };
  const Case cases[] = {
      {"MP_calcPixelDeNoiseHD", 0.0f, 64},         {"MP_calcPixelDeNoiseLumHD", 0.223f, 32},
      {"MP_calcPixelHDSharpen", 0.5f, 16},         {"MP_calcPixelHDLumSharpen", 0.7f, 8},
      {"MP_calcPixelDeNoiseLumIterHD", 1.0f, 4},   {"MP_calcPixelDeNoiseUHD", 0.0f, 4},
      {"MP_calcPixelUHDLumSharpen", 1.0f, 4},      {"MP_calcPixelDeNoiseU2HD", 0.195f, 16},
      {"MP_calcPixelDeNoiseLumU2HD", 0.29f, 8},    {"MP_calcPixelU2HDLumSharpen", 1.0f, 8},
      {"MP_calcPixelDeNoiseHD2", 1.0f, 0},         {"MP_calcPixelTMfattal", 0.5f, 0},
      {"", 0.5f, 0},
  };
  for (const Case& c : cases) {
    MP_Params rec = zeroRecord();
    rec.p[1][0] = c.quality;
    EXPECT_EQ(MP_calcHDTileCount(c.name, &rec), c.tiles) << c.name << " at " << c.quality;
  }
  EXPECT_EQ(MP_calcHDTileCount(nullptr, nullptr), 0);
}
