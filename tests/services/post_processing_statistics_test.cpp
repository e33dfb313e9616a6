#include "services/post_processing_statistics.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "services/hdr_statistic.h"
#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/processing_run.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class RunStatistics : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLogOutput(0);
    std::vector<unsigned short> image(32 * 24 * 3, 20000);
    ASSERT_TRUE(CPostProcessing::SetSourceImage(image.data(), 32, 24, 0, 0, false));
  }
  void TearDown() override {
    InstallPostProcessingStatistics(nullptr);
    CPostProcessing::ReleaseBuffers();
    EngineFixture::TearDown();
  }
  QTemporaryDir dir;
};

// A panel whose SCA button takes 5 ms to answer.
class SlowPanel : public FinishingTest::FakeFinishingPanel {
 public:
  bool scaViewOn() const override {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return false;
  }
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
  std::optional<SlowPanel> slow(std::in_place);
  QTemporaryDir other;
  HDRStatistic fresh(other.path() + QStringLiteral("/"));
  EXPECT_EQ(fresh.counter(QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME)), 0);
  store = &fresh;
  bool known = false;
  stack.Process(32, 24, false);
  EXPECT_GE(fresh.counter(QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME), &known), 5);
  EXPECT_TRUE(known);
  slow.reset();

  store = nullptr;
  stack.Process(32, 24, false);
}
