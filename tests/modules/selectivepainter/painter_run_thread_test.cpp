// The painter window and a processing run on another thread: while the
// window rebuilds its effect block with every change of a mask, the run's
// selective painter stage copies the block through the series model's hook.
// The run must always see a whole block as the window last prepared it
// (ThreadSanitizer watches this test, tools/tsan.sh).

#include <gtest/gtest.h>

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

}  // namespace
