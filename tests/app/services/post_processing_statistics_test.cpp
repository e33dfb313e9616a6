/*
 * Runs the post-processing pipeline on a small image and checks that its longest run time reaches
 * a statistics store that may come and go. The code under test is given the address of a store
 * pointer, so the test attaches, swaps or removes a store by assigning its local pointer, without
 * installing again. The fixture fills the image slot before the test and clears the hook, the
 * stages and the slots after it.
 */
#include "app/services/post_processing_statistics.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <chrono>
#include <thread>
#include <vector>

#include "app/services/hdr_statistic.h"
#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/processing_run.h"
#include "engine/pipeline/seams/finishing_seam.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class RunStatistics : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLogOutput(0);
    std::vector<unsigned short> image(32 * 24 * 3, 20000);
    ASSERT_TRUE(PPSeam_SetSlotImage(false, image.data(), 32, 24));
  }
  void TearDown() override {
    // The installed address belongs to a local pointer of the test body, which has gone out of
    // scope by now, so the hook must be cleared.
    InstallPostProcessingStatistics(nullptr);
    PPSeam_SetStages(nullptr);
    PPSeam_ReleaseSlots();
    EngineFixture::TearDown();
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(RunStatistics, LongestRunIsKeptInTheStoreWhileItExists) {
  HDRStatistic *store = nullptr;
  InstallPostProcessingStatistics(&store);
  CPostProcessing stack;
  stack.Process(32, 24, false);  // no store yet: nothing counted, nothing fails

  HDRStatistic statistic(dir.path() + QStringLiteral("/"));
  store = &statistic;
  // A record far above any run stays: the counter keeps the maximum.
  statistic.add(QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME), 1000000);
  stack.Process(32, 24, false);
  EXPECT_EQ(statistic.counter(QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME)), 1000000);

  // A fresh store takes the run's time (a finishing stage that takes 5 ms
  // makes it measurable).
  PPSeam_FinishingStages slow = PPSeam_DefaultStages();
  slow.scaView = [](CPostProcessing &, unsigned short *, int, int) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  PPSeam_SetStages(&slow);
  QTemporaryDir other;
  HDRStatistic fresh(other.path() + QStringLiteral("/"));
  EXPECT_EQ(fresh.counter(QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME)), 0);
  store = &fresh;
  bool known = false;
  stack.Process(32, 24, false);
  EXPECT_GE(fresh.counter(QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME), &known), 5);
  EXPECT_TRUE(known);
  PPSeam_SetStages(nullptr);

  // Detaches the store before it is destroyed and covers the case of a store that disappears
  // between two runs.
  store = nullptr;
  stack.Process(32, 24, false);
}
