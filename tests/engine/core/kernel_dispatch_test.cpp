#include "engine/core/kernel_dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/filters/artistic/mandelbrot.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"

namespace {

// A small RGB48 picture with distinct samples and a destination full of a
// value no sample has.
struct Pictures {
  static constexpr int W = 5, H = 3;
  std::vector<unsigned short> src, dst;
  Pictures() : src(W * H * 3), dst(W * H * 3, 0xBEEF) {
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<unsigned short>(i * 997 % 65536);
  }
};

MP_Params zeroRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  return p;
}

}  // namespace

TEST(KernelDispatch, TableHoldsEveryKernelOnceAndNoNameIsThePrefixOfAnother) {
  ASSERT_EQ(MP_KernelCPUCount(), 367);
  std::set<std::string> names;
  for (int i = 0; i < MP_KernelCPUCount(); ++i) {
    const std::string name = MP_KernelCPUName(i);
    EXPECT_EQ(name.rfind("MP_calcPixel", 0), 0u) << name;
    EXPECT_TRUE(names.insert(name).second) << "listed twice: " << name;
    EXPECT_NE(MP_FindKernelCPU(name.c_str()), nullptr) << name;
  }
  for (const std::string& a : names)
    for (const std::string& b : names)
      if (a != b) {
        EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b;
      }
  EXPECT_EQ(MP_KernelCPUName(-1), nullptr);
  EXPECT_EQ(MP_KernelCPUName(367), nullptr);

  // The first and last kernel of each family.
  for (const char* name :
       {"MP_calcPixelCombinedPrePass", "MP_calcPixelColorSpaceConversion", "MP_calcPixelHDRaverage",
        "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelHDRfocusstackpsflum", "MP_calcPixelHDRlinBlurHorVer",
        "MP_calcPixelTMmeandiff", "MP_calcPixelTMfattal", "MP_calcPixelLumRetinex", "MP_calcPixelOriginalBlend",
        "MP_calcPixelRedEyes", "MP_calcPixelEnhance", "MP_calcPixelLocalKernelSharpen",
        "MP_calcPixelChannelSmooth", "MP_calcPixelGaussAura", "MP_calcPixelDoppler", "MP_calcPixelOilpaint",
        "MP_calcPixelMandelbrot", "MP_calcPixelStyleCross", "MP_calcPixelDaytime", "MP_calcPixelPolarLight",
        "MP_calcPixelMaskRemove", "MP_calcPixelAIHDR02"})
    EXPECT_TRUE(names.count(name)) << name;

  // Whole names only: a beginning, a longer name, another case are not found.
  for (const char* name : {"MP_calcPixelTM", "MP_calcPixelTMfattal2", "mp_calcpixeltmfattal", "", "MP_calcPixel3dRelief"})
    EXPECT_EQ(MP_FindKernelCPU(name), nullptr) << name;
  EXPECT_EQ(MP_FindKernelCPU(nullptr), nullptr);
}

TEST(KernelDispatch, NameWithoutEntryPassesThePictureThroughUnchanged) {
  for (const char* name : {"MP_calcPixelTM", "", "MP_calcPixel3dRelief", static_cast<const char*>(nullptr)}) {
    Pictures pic;
    MP_Params rec = zeroRecord();
    const std::vector<unsigned short> before = pic.src;
    EXPECT_EQ(MP_ExecuteKernelCPU(name, Pictures::W, Pictures::H, pic.src.data(), pic.dst.data(), 6, 6, &rec, 1,
                                  0.0f, 1.0f),
              MP_SUCCESS);
    // The destination never keeps stale content; the source is untouched.
    EXPECT_EQ(pic.dst, pic.src) << (name ? name : "(null)");
    EXPECT_EQ(pic.src, before);
    // In place: nothing changes.
    EXPECT_EQ(MP_ExecuteKernelCPU(name, Pictures::W, Pictures::H, pic.src.data(), pic.src.data(), 6, 6, &rec, 1,
                                  0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(pic.src, before);
  }
}

TEST(KernelDispatch, EveryEntryHasItsOwnFunctionAndOnlyNamesWithoutOneAreTheIdentity) {
  // Every entry of the table runs a function of its own.
  for (int i = 0; i < MP_KernelCPUCount(); ++i) {
    const char* name = MP_KernelCPUName(i);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name)) << name;
    EXPECT_NE(MP_FindKernelCPU(name), nullptr) << name;
  }
  // A name without an entry is the identity (the pass-through above).
  for (const char* name : {"MP_calcPixelTM", "", "MP_calcPixel3dRelief", static_cast<const char*>(nullptr)})
    EXPECT_TRUE(MP_KernelCPUIsIdentity(name)) << (name ? name : "(null)");
}

TEST(KernelDispatch, NamedKernelRunsItsOwnFunction) {
  // The fractal kernel is built; its entry renders the same picture as a
  // direct call (rows as the position picker uses them, full opacity).
  MP_Params rec = zeroRecord();
  rec.p[0][0] = 0.0241f;
  rec.p[2][0] = 0.25f;
  rec.p[3][0] = 0.25f;
  rec.p[4][0] = 0.5f;
  rec.p[6][0] = 0.5f;
  rec.p[6][1] = 0.5f;
  rec.p[7][2] = 0.5f;
  rec.p[7][3] = 0.7f;
  rec.p[7][4] = 0.7f;
  rec.p[8][1] = 100.0f;
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelMandelbrot"));
  Pictures viaTable, direct;
  MP_Params rec2 = rec;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelMandelbrot", Pictures::W, Pictures::H, viaTable.src.data(),
                                viaTable.dst.data(), 6, 6, &rec, -1, 0.0f, 1.0f),
            MP_SUCCESS);
  ASSERT_EQ(MP_calcPixelMandelbrot(Pictures::W, Pictures::H, direct.src.data(), direct.dst.data(), 6, 6, &rec2),
            MP_SUCCESS);
  EXPECT_EQ(viaTable.dst, direct.dst);
  EXPECT_NE(viaTable.dst, viaTable.src);
}

TEST(KernelDispatch, NullBufferReturnsZeroPointerAndStillStoresTheProgressTriple) {
  Pictures pic;
  MP_Params rec = zeroRecord();
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelTMfattal", Pictures::W, Pictures::H, pic.src.data(), nullptr, 6, 6,
                                &rec, 7, 0.25f, 0.5f),
            MP_ZEROPOINTER);
  int key = 0;
  float offset = 0, scale = 0;
  MP_GetProgressTriple(&key, &offset, &scale);
  EXPECT_EQ(key, 7);
  EXPECT_FLOAT_EQ(offset, 0.25f);
  EXPECT_FLOAT_EQ(scale, 0.5f);

  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelUnknown", Pictures::W, Pictures::H, nullptr, pic.dst.data(), 6, 6,
                                &rec, 2, 0.75f, 0.125f),
            MP_ZEROPOINTER);
  MP_GetProgressTriple(&key, &offset, &scale);
  EXPECT_EQ(key, 2);
  EXPECT_FLOAT_EQ(offset, 0.75f);
  EXPECT_FLOAT_EQ(scale, 0.125f);
  EXPECT_EQ(pic.dst, std::vector<unsigned short>(pic.dst.size(), 0xBEEF));
}

TEST(KernelDispatch, IdentityTransferBetweenLayouts) {
  unsigned short rgb[6] = {100, 200, 301, 65535, 65535, 65534};  // two RGB48 pixels
  unsigned short grey[2] = {1, 1};
  MP_CopyKernelIdentity(2, 1, rgb, grey, 6, 2);
  EXPECT_EQ(grey[0], 200);  // (100 + 200 + 301) / 3 truncated
  EXPECT_EQ(grey[1], 65534);

  unsigned short back[6] = {};
  MP_CopyKernelIdentity(2, 1, grey, back, 2, 6);
  EXPECT_EQ(std::vector<unsigned short>(back, back + 6),
            (std::vector<unsigned short>{200, 200, 200, 65534, 65534, 65534}));

  // Nothing is written for sizes or layouts that are not positive.
  unsigned short untouched[6] = {9, 9, 9, 9, 9, 9};
  MP_CopyKernelIdentity(0, 1, rgb, untouched, 6, 6);
  MP_CopyKernelIdentity(2, -1, rgb, untouched, 6, 6);
  MP_CopyKernelIdentity(2, 1, rgb, untouched, 0, 6);
  MP_CopyKernelIdentity(2, 1, nullptr, untouched, 6, 6);
  EXPECT_EQ(std::vector<unsigned short>(untouched, untouched + 6), std::vector<unsigned short>(6, 9));
}

namespace {
std::vector<std::pair<int, float>> g_sink;
void sink(int key, float value) { g_sink.emplace_back(key, value); }
}  // namespace

TEST(ProgressHook, RaisesTheEngineFractionAndForwardsOnlyStepsOfTheWindow) {
  // A fresh fraction: the kernels run by the tests above report their passes.
  MP_UI_ResetProgress();
  g_sink.clear();
  EXPECT_EQ(MP_SetProgressSink(sink), nullptr);
  ProgressUpdate(4, 0.6f);
  ProgressUpdate(4, 0.4f);    // forwarded as given; the engine fraction never falls
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.6f);
  ProgressUpdate(-1, 0.7f);   // engine fraction only
  ProgressUpdate(0, 1.5f);    // forwarded; the engine fraction is clamped
  EXPECT_EQ(MP_SetProgressSink(nullptr), sink);
  ProgressUpdate(1, 0.9f);    // no sink: only the engine fraction
  EXPECT_EQ(g_sink, (std::vector<std::pair<int, float>>{{4, 0.6f}, {4, 0.4f}, {0, 1.5f}}));
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);

  // A kernel reports offset + scale * rows done / height of its triple.
  g_sink.clear();
  MP_SetProgressSink(sink);
  MP_SetProgressTriple(2, 0.5f, 0.25f);
  MP_ReportKernelProgress(50, 100);
  MP_ReportKernelProgress(50, 0);  // no height: nothing
  MP_SetProgressSink(nullptr);
  ASSERT_EQ(g_sink.size(), 1u);
  EXPECT_EQ(g_sink[0].first, 2);
  EXPECT_FLOAT_EQ(g_sink[0].second, 0.625f);
}
