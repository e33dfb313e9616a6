// Exposures aligned at the same time on their own threads and task groups
// give what they give one after the other.

#include <QtCore/QThread>

#include <array>
#include <memory>

#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

constexpr int W = 400, H = 300;

class ConcurrentAlignTest : public AlignFixture {};

TEST_F(ConcurrentAlignTest, TwoExposuresOnGroupsOneAndTwoMatchTheSequentialRun) {
  const SceneView scene(W, H, 7);
  const Image master = scene.Moved(0, 0, 0);
  const Bitmap reference = ReferenceOf(master, W, H);
  const Image first = scene.Moved(-2, 4, -3, 1.5);
  const Image second = scene.Moved(2, -5, 2, -2.0);

  const PassOutcome seqFirst = AlignPass(first, 1, master, reference, W, H);
  const PassOutcome seqSecond = AlignPass(second, 2, master, reference, W, H);

  // The series model bounds the alignment threads by the memory available.
  ASSERT_GE(MP_CalcMaxParallelJobs(W, H, 8), 2);
  PassOutcome parFirst, parSecond;
  std::unique_ptr<QThread> t1(QThread::create([&] { parFirst = AlignPass(first, 1, master, reference, W, H); }));
  std::unique_ptr<QThread> t2(QThread::create([&] { parSecond = AlignPass(second, 2, master, reference, W, H); }));
  t1->start();
  t2->start();
  ASSERT_TRUE(t1->wait(QDeadlineTimer(300000)));
  ASSERT_TRUE(t2->wait(QDeadlineTimer(300000)));

  for (const auto &[seq, par] : {std::pair{&seqFirst, &parFirst}, {&seqSecond, &parSecond}}) {
    EXPECT_EQ(seq->codes, par->codes);
    EXPECT_EQ(seq->ends, par->ends);
    EXPECT_EQ(seq->rect, par->rect);
    EXPECT_EQ(seq->image, par->image);
  }
  // Both exposures were really moved: the shift stage aligned them.
  EXPECT_EQ(seqFirst.codes[1], MP_ALIGN_OK);
  EXPECT_EQ(seqSecond.codes[1], MP_ALIGN_OK);
  EXPECT_EQ(MP_PendingTaskCount(1), 0);
  EXPECT_EQ(MP_PendingTaskCount(2), 0);
}

}  // namespace
