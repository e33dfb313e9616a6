// The painter window and a processing run on another thread: while the
// window rebuilds its effect block with every change of a mask and paints
// into the mask planes, the run's selective painter stage copies the block
// through the series model's hook. The run must always see a whole block as
// the window last prepared it, and whole planes as they were then, never a
// plane in the middle of a stroke (ThreadSanitizer watches these tests,
// tools/tsan.sh).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/pipeline/module_engine_calls.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_hooks.h"
#include "model/post_processing_hooks.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace {

using D = CSePa_MaskDescription;

// What the run's stage handed to the effect engine: counted, and whether
// every block was one of the two the window prepares.
std::atomic<int> g_runs{0};
std::atomic<int> g_torn{0};
std::atomic<int> g_withMask{0};

int CheckBlock(SSePa_EffectParams *params, int) {
  ++g_runs;
  // State A: standard slot 2 off at strength 1. State B: on at 0.25, with
  // its plane. Anything else mixes the two.
  const bool a = params->StandardActive[2] == 0 && params->StandardStrength[2] == 1.0f &&
                 params->StandardMask[2] == nullptr;
  const bool b = params->StandardActive[2] == 1 && params->StandardStrength[2] == 0.25f &&
                 params->StandardMask[2] != nullptr;
  if (!a && !b) ++g_torn;
  if (b) ++g_withMask;
  return 0;
}

class PainterRunThread : public SePaWindowTest::PainterWindow {};

TEST_F(PainterRunThread, ARunCopiesAWholeBlockWhileTheWindowRebuildsIt) {
  Masks()->tCreateMasks(QSize(width, height));
  TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(D(D::eSTANDARD, 2));
  ASSERT_TRUE(mask.HoldsData());
  CSePa_Painter *painter = window->Painter();
  const auto prepare = [&](bool on) {
    mask.Param().bActive = on;
    mask.Param().fIntensityRel = on ? 0.25f : 1.0f;
    painter->PrepareData(false);
  };
  prepare(false);

  PP_InstallModelHooks();
  const PP_SPEffectsFn before = PP_SetSPEffects(&CheckBlock);
  g_runs = 0;
  g_torn = 0;
  g_withMask = 0;
  std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3, 20000);
  std::atomic<bool> done{false};
  std::thread run([&] {
    CPostProcessing stack;
    for (int i = 0; i < 400; ++i) SelectivePainter(&stack, image.data(), width, height);
    done = true;
  });
  // The GUI thread keeps changing the painter's effects meanwhile.
  int changes = 0;
  while (!done) prepare(++changes % 2 == 1);
  run.join();
  prepare(true);
  CPostProcessing stack;
  SelectivePainter(&stack, image.data(), width, height);

  EXPECT_EQ(g_runs, 401);
  EXPECT_EQ(g_torn, 0) << "a run saw a block the window never prepared";
  EXPECT_GT(g_withMask, 0);
  EXPECT_GT(changes, 0);

  PP_SetSPEffects(before);
  PP_SetProtectMaskBuilder(nullptr);
  PP_SetSelectivePainterParamsProvider(nullptr);
}

// Every value of the plane the run's stage got for standard slot 2, which
// the window below always fills whole with one value: a plane read while a
// fill is under way holds two.
std::atomic<int> g_mixedPlanes{0};
std::atomic<int> g_planesRead{0};

int ReadWholePlane(SSePa_EffectParams *params, int) {
  ++g_runs;
  const unsigned short *plane = params->StandardMask[2];
  if (plane == nullptr || params->StandardActive[2] != 1) return 0;
  const size_t n = static_cast<size_t>(params->MaskWidth) * params->MaskHeight;
  const unsigned short first = plane[0];
  if (!std::all_of(plane, plane + n, [first](unsigned short v) { return v == first; })) ++g_mixedPlanes;
  ++g_planesRead;
  return 0;
}

TEST_F(PainterRunThread, ARunReadsWholePlanesWhileTheWindowPaintsThem) {
  Masks()->tCreateMasks(QSize(width, height));
  TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(D(D::eSTANDARD, 2));
  ASSERT_TRUE(mask.HoldsData());
  ASSERT_EQ(mask.Size(), QSize(width, height));
  CSePa_Painter *painter = window->Painter();
  mask.Param().bActive = true;
  mask.Param().fIntensityRel = 0.5f;
  unsigned short *pixels = mask.Pixels();
  const size_t n = static_cast<size_t>(width) * height;
  std::fill(pixels, pixels + n, 1000);
  painter->PrepareData(false);

  PP_InstallModelHooks();
  const PP_SPEffectsFn before = PP_SetSPEffects(&ReadWholePlane);
  g_runs = 0;
  g_mixedPlanes = 0;
  g_planesRead = 0;
  std::vector<unsigned short> image(n * 3, 20000);
  std::atomic<bool> done{false};
  std::atomic<int> strokes{0};
  std::thread run([&] {
    // The runs start once the window is painting.
    while (strokes.load() == 0) std::this_thread::yield();
    CPostProcessing stack;
    for (int i = 0; i < 400; ++i) SelectivePainter(&stack, image.data(), width, height);
    done = true;
  });
  // The GUI thread paints the plane over and over, row by row as a stroke
  // does, and prepares the block after each stroke.
  while (!done) {
    const unsigned short value = static_cast<unsigned short>(1000 + (strokes.load() % 50) * 1000);
    for (int y = 0; y < height; ++y)
      std::fill(pixels + static_cast<size_t>(y) * width, pixels + (y + 1) * static_cast<size_t>(width), value);
    painter->PrepareData(false);
    ++strokes;
  }
  run.join();

  EXPECT_EQ(g_runs, 400);
  EXPECT_EQ(g_planesRead, 400);
  EXPECT_EQ(g_mixedPlanes, 0) << "a run read a plane while the window painted it";
  EXPECT_GT(strokes.load(), 1);
  // The window's own record still points at its live plane.
  EXPECT_EQ(painter->EffectParams().StandardMask[2], pixels);

  PP_SetSPEffects(before);
  PP_SetProtectMaskBuilder(nullptr);
  PP_SetSelectivePainterParamsProvider(nullptr);
}

}  // namespace
