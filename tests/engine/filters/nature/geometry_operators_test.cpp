// What every geometry operator shares: its dispatch line, the refusals and
// the failure path, bad control values, tiny pictures, the independence of
// the thread count and of in-place use, the masked path at a geometry
// weight of 0, and the identity settings that copy the picture exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/nature/geometry_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using GeometryTest::Defaults;
using GeometryTest::Operator;
using GeometryTest::Operators;

// The shared fixture loads the flat relief texture before each test, so the glass operator can run
// in the same loops as the others.
class GeometryOperators : public GeometryTest::Fixture {};

// Some controls away from their defaults, so that every operator moves pixels.
MP_Params Moved(const Operator& op) {
  MP_Params p = Defaults(op);
  // The step goes towards the far half, which keeps each slider within 0 to 1: 0.0 becomes 0.3,
  // 0.5 becomes 0.23 and 1.0 becomes 0.73.
  for (const auto& s : op.sliders) p.p[s.first][0] = s.second < 0.5f ? s.second + 0.3f : s.second - 0.27f;
  for (const auto& s : op.positions) {
    p.p[s.first][0] = 0.4f;
    p.p[s.first][1] = 0.6f;
  }
  return p;
}

TEST_F(GeometryOperators, DispatchReachesTheKernelAndNullBuffersAreRefused) {
  const Picture source = GeometryTest::Coordinates(6, 5);
  for (const Operator& op : Operators()) {
    SCOPED_TRACE(op.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(op.name));
    MP_Params p = Defaults(op);
    Picture dst(source.size(), 7);
    Picture src = source;
    EXPECT_EQ(op.kernel(6, 5, nullptr, dst.data(), 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(op.kernel(6, 5, src.data(), nullptr, 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(op.kernel(6, 5, src.data(), dst.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    // The first and third calls were given this buffer, so the refusal has to come before anything
    // is written.
    EXPECT_EQ(dst, Picture(source.size(), 7));
    // Through the dispatcher, at the defaults.
    EXPECT_EQ(MP_ExecuteKernelCPU(op.name, 6, 5, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
  }
}

TEST_F(GeometryOperators, ScratchFailureLeavesTheDestinationUntouched) {
  const Picture source = GeometryTest::Coordinates(9, 7);
  for (const Operator& op : Operators()) {
    SCOPED_TRACE(op.name);
    // 0 makes the very first request fail and -1 disarms the hook. It is disarmed before the
    // checks so that the next run starts with working allocations.
    MP_ArmScratchBufferFailure(0);
    int result = 0;
    const Picture out = RunKernel(op.kernel, 9, 7, source, Moved(op), false, &result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // The helper fills a separate destination with 7 beforehand, so any other value means that the
    // kernel wrote before it failed.
    EXPECT_EQ(out, Picture(source.size(), 7));
    // In place the source is untouched too.
    MP_ArmScratchBufferFailure(0);
    const Picture inPlace = RunKernel(op.kernel, 9, 7, source, Moved(op), true, &result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(inPlace, source);
  }
  MP_ArmScratchBufferFailure(-1);
}

TEST_F(GeometryOperators, GeometryTableFailureLeavesTheDestinationUntouched) {
  const Picture source = GeometryTest::Coordinates(9, 7);
  for (const Operator& op : Operators()) {
    SCOPED_TRACE(op.name);
    MP_Params p = Moved(op);
    // The defaults carry no geometry, so a set is added to give the table preparation something to
    // build.
    FilterTest::SetGeometry(p, op.geometryRow, 0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    MP_ArmFrameworkAllocFailure(0);
    int result = 0;
    const Picture out = RunKernel(op.kernel, 9, 7, source, p, false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    // Either outcome is accepted, but a kernel that reports the failure must not have written
    // anything.
    if (result == MP_OUTOFMEMORY) {
      EXPECT_EQ(out, Picture(source.size(), 7));
    } else {
      EXPECT_EQ(result, MP_SUCCESS) << "the geometry tables needed no memory";
    }
  }
}

TEST_F(GeometryOperators, BadControlValuesAndTinyPicturesGiveAResult) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN fails every ordered comparison, so a clamp can let it through, and 1e30 does not fit an
  // int. 0 and 1 are ordinary values, but here they fill all controls at once.
  const float bad[] = {nan, inf, -inf, 1e30f, -1e30f, 0.0f, 1.0f};
  // A single row or column turns a term such as w - 1 into 0 and leaves most of the eight jobs
  // without rows.
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {2, 1}, {1, 3}, {17, 9}};
  for (const Operator& op : Operators()) {
    for (float v : bad) {
      for (const Size& s : sizes) {
        SCOPED_TRACE(std::string(op.name) + " value " + std::to_string(v) + " at " + std::to_string(s.w) + "x" +
                     std::to_string(s.h));
        MP_Params p = Defaults(op);
        // The combo row is included, so method and opacity get the bad value too. The geometry row
        // follows it in every operator and stays at zero.
        for (int row = 0; row <= op.comboRow; ++row)
          for (int col = 0; col < 12; ++col) p.p[row][col] = v;
        p.anim_count = v;
        const Picture source = GeometryTest::Coordinates(s.w, s.h);
        int result = -99;
        const Picture out = RunKernel(op.kernel, s.w, s.h, source, p, false, &result);
        // No particular picture is defined for such values; the test asks only that the kernel
        // finishes and reports success.
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(out.size(), source.size());
      }
    }
    // A bad scaling factor as well.
    MP_Params p = Moved(op);
    // A division by this factor would give an infinity or NaN, which then must not end up as a
    // pixel index.
    p.previewscalingfactor = 0.0f;
    int result = -99;
    RunKernel(op.kernel, 5, 4, GeometryTest::Coordinates(5, 4), p, false, &result);
    EXPECT_EQ(result, MP_SUCCESS) << op.name;
  }
}

TEST_F(GeometryOperators, ThreadCountAndInPlaceUseDoNotChangeTheResult) {
  const int w = 61, h = 47;
  const Picture source = TestPictures::Noise(w, h, 5);
  std::vector<Picture> single, inPlace;
  // One thread has to come first, because that run fills the two lists that the run with eight
  // threads compares against.
  for (int threads : {1, 8}) {
    restartEngine(threads);
    // The restart comes after the fixture's setup, so the glass texture is loaded again for the
    // new engine.
    GeometryTest::LoadFlatGlassTexture(32768);
    for (const Operator& op : Operators()) {
      const MP_Params p = Moved(op);
      const Picture out = RunKernel(op.kernel, w, h, source, p);
      if (threads == 1) {
        single.push_back(out);
        inPlace.push_back(RunKernel(op.kernel, w, h, source, p, true));
      } else {
        // The operators sit in one static vector, so the distance from its first element is the
        // index under which the first run stored its picture.
        const size_t k = static_cast<size_t>(&op - &Operators().front());
        EXPECT_EQ(out, single[k]) << op.name << ": 1 and 8 threads";
        EXPECT_EQ(inPlace[k], single[k]) << op.name << ": in place";
        // Without this check a kernel that only copies its input would pass both comparisons
        // above.
        EXPECT_NE(out, source) << op.name << " moved nothing";
      }
    }
  }
}

TEST_F(GeometryOperators, MaskedPathOutsideTheGeometryKeepsTheSourceThroughTheConversion) {
  const int w = 8, h = 8;
  // 257 comes back as 256 through the float conversion.
  const Picture source = TestPictures::Uniform(w, h, 257, 20000, 65535);
  for (const Operator& op : Operators()) {
    SCOPED_TRACE(op.name);
    MP_Params p = Moved(op);
    // A subtractive set over the whole picture: weight 0 everywhere.
    FilterTest::SetGeometry(p, op.geometryRow, 0, {2, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f});
    const Picture out = RunKernel(op.kernel, w, h, source, p);
    for (size_t i = 0; i < out.size(); i += 3) {
      // 256 tells the blended path from a plain copy, which would have kept 257. White has to come
      // back as exactly 65535.
      ASSERT_EQ(out[i], 256);
      ASSERT_EQ(out[i + 1], FilterTest::Converted(20000));
      ASSERT_EQ(out[i + 2], 65535);
    }
  }
}

TEST_F(GeometryOperators, IdentitySettingsCopyThePictureExactly) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 9);
  struct Case {
    const char* name;
    std::vector<std::pair<int, float>> changes;
  } cases[] = {
      {"MP_calcPixelOffset", {}},
      {"MP_calcPixelTrapez", {}},
      {"MP_calcPixelStretch", {}},
      {"MP_calcPixelScissor", {}},
      {"MP_calcPixelPerspective", {}},
      {"MP_calcPixelLensCorrection", {}},
      {"MP_calcPixelMagnet", {{0, 0.5f}}},  // strength 0
      {"MP_calcPixelHorMirror", {{0, 0.5f}}},  // no mirror weight (through the conversion)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An unknown name records a failure and yields the first operator, so a mistyped case cannot
    // pass unnoticed.
    const Operator& op = GeometryTest::Find(c.name);
    MP_Params p = Defaults(op);
    // Only the first column of a row changes. The magnet's default strength is 0.25 and the
    // mirror's slider starts at 0, so these two need 0.5 to become neutral.
    for (const auto& ch : c.changes) p.p[ch.first][0] = ch.second;
    const Picture out = RunKernel(op.kernel, w, h, source, p);
    for (size_t i = 0; i < out.size(); ++i) {
      // The mirror still runs its pixels through the float conversion at no weight, so a sample of
      // 257 is expected as 256; the other operators must return each sample bit for bit.
      const uint16_t want = std::string(c.name) == "MP_calcPixelHorMirror" ? FilterTest::Converted(source[i]) : source[i];
      ASSERT_EQ(out[i], want) << "sample " << i;
    }
  }
}

}  // namespace
