#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/align/align_common.h"
#include "engine/align/global_align.h"

namespace {

// Two stages that transform at once: the second waits until the first has
// copied its candidate back, then finds the plane as the first left it.
TEST(CandidateTurn, OneCandidateAtATimeInOnePlane) {
  MP_AlignReleaseCandidatePlane();
  const int w = 320, h = 200;
  std::atomic<bool> secondHasIt{false};
  unsigned short *firstPlane = nullptr, *secondPlane = nullptr;
  unsigned short seen = 0;
  std::thread second;
  {
    AlignCommon::CandidateTurn first;
    firstPlane = first.Take(w, h);
    ASSERT_NE(firstPlane, nullptr);
    std::memset(firstPlane, 0, static_cast<size_t>(w) * h * 6);
    second = std::thread([&] {
      AlignCommon::CandidateTurn turn;
      secondPlane = turn.Take(w, h);
      secondHasIt = true;
      if (secondPlane) seen = secondPlane[static_cast<size_t>(w) * h * 3 - 1];
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(secondHasIt.load());
    firstPlane[static_cast<size_t>(w) * h * 3 - 1] = 4242;
  }
  second.join();
  EXPECT_TRUE(secondHasIt.load());
  EXPECT_EQ(secondPlane, firstPlane);
  EXPECT_EQ(seen, 4242);
  MP_AlignReleaseCandidatePlane();
}

// A smaller picture (after a crop) keeps the plane; a larger one gets a
// plane it can fill whole; a size without pixels gets none.
TEST(CandidateTurn, ThePlaneFitsEveryTurn) {
  MP_AlignReleaseCandidatePlane();
  unsigned short *large = nullptr;
  {
    AlignCommon::CandidateTurn turn;
    large = turn.Take(64, 48);
    ASSERT_NE(large, nullptr);
  }
  {
    AlignCommon::CandidateTurn turn;
    EXPECT_EQ(turn.Take(60, 40), large);
  }
  {
    AlignCommon::CandidateTurn turn;
    unsigned short *larger = turn.Take(640, 480);
    ASSERT_NE(larger, nullptr);
    std::memset(larger, 0xff, size_t{640} * 480 * 6);
  }
  {
    AlignCommon::CandidateTurn turn;
    EXPECT_EQ(turn.Take(0, 480), nullptr);
    EXPECT_EQ(turn.Take(-5, 5), nullptr);
  }
  MP_AlignReleaseCandidatePlane();
}

}  // namespace
