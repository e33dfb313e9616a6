// Exposures aligned at the same time on their own threads and task groups
// give what they give one after the other.

#include <QtCore/QThread>

#include <array>
#include <memory>

#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

constexpr int W = 400, H = 300;

struct Outcome {
  std::array<int, 5> codes{};
  std::array<float, 5> ends{};
  std::array<int, 4> rect{};
  Image image;
};

// One pass of the series alignment for one exposure: rotation, shift,
// zoom, detail and micro alignment, on task group g with its own work
// buffer.
Outcome AlignPass(Image image, int g, const Image &master, const Bitmap &reference) {
  Outcome o;
  std::vector<unsigned char> work(static_cast<size_t>(W) * H * 2);
  float start = 0;
  int l = 0, t = 0, r = W, b = H;
  o.codes[0] = AlignRotate(1, g, work.data(), master.data(), image.data(), W, H, 1, 1, 0.1f, 0.9f, &start,
                           &o.ends[0], &l, &t, &r, &b, reference.data());
  o.codes[1] = AlignScroll(g, work.data(), master.data(), image.data(), W, H, 1, 1.0f, &start, &o.ends[1], &l, &t,
                           &r, &b, reference.data());
  o.codes[2] = AlignZoom(1, g, work.data(), master.data(), image.data(), W, H, 1, 1, 0.1f, 0.9f, &start, &o.ends[2],
                         &l, &t, &r, &b, reference.data());
  o.codes[3] = AlignDetail(g, work.data(), master.data(), image.data(), W, H, 1, 1.0f, 1.0f, 64, 0.9f, &start,
                           &o.ends[3], reference.data());
  o.codes[4] = AlignMikro(g, work.data(), master.data(), image.data(), W, H, 1, &start, &o.ends[4],
                          reference.data());
  o.rect = {l, t, r, b};
  o.image = std::move(image);
  return o;
}

class ConcurrentAlignTest : public AlignFixture {};

TEST_F(ConcurrentAlignTest, TwoExposuresOnGroupsOneAndTwoMatchTheSequentialRun) {
  const SceneView scene(W, H, 7);
  const Image master = scene.Moved(0, 0, 0);
  const Bitmap reference = ReferenceOf(master, W, H);
  const Image first = scene.Moved(-2, 4, -3, 1.5);
  const Image second = scene.Moved(2, -5, 2, -2.0);

  const Outcome seqFirst = AlignPass(first, 1, master, reference);
  const Outcome seqSecond = AlignPass(second, 2, master, reference);

  // The series model bounds the alignment threads by the memory available.
  ASSERT_GE(MP_CalcMaxParallelJobs(W, H, 8), 2);
  Outcome parFirst, parSecond;
  std::unique_ptr<QThread> t1(QThread::create([&] { parFirst = AlignPass(first, 1, master, reference); }));
  std::unique_ptr<QThread> t2(QThread::create([&] { parSecond = AlignPass(second, 2, master, reference); }));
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
