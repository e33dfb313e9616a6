// The frames of the movie and the web animation: strips of the exposures,
// then the result; the picture's place on the movie canvas; the sizes of
// web frames.

#include <gtest/gtest.h>

#include <vector>

#include "model/animation_frames.h"

// Works through four pieces of frame arithmetic on small pictures with results computed by hand.
// The strip test runs one composition buffer through the whole sequence, because each exposure
// frame adds its strip to what earlier frames left there. The size tests are tables of inputs and
// expected rectangles. The canvas test feeds a placement from MoviePicture into RenderMovieCanvas
// and probes rows on both sides of the picture's borders.
TEST(AnimationFrames, ExposuresAreRevealedAsStripsThenTheResultIsShown) {
  constexpr int w = 9, h = 2, c = 3;
  std::vector<std::vector<unsigned short>> exposures;
  for (int e = 0; e < c; ++e) exposures.emplace_back(w * h * 3, static_cast<unsigned short>(100 * (e + 1)));
  const std::vector<unsigned short> result(w * h * 3, 900);
  // The 7 is a value no exposure or result has, so a column that frame 0 fails to write shows up.
  std::vector<unsigned short> composition(w * h * 3, 7);
  ASSERT_EQ(AnimationFrameCount(c), 8);
  // Expected value of each column per frame.
  const std::vector<std::vector<int>> columns = {
      {100, 100, 100, 100, 100, 100, 100, 100, 100},
      {100, 100, 100, 200, 200, 200, 200, 200, 200},
      {100, 100, 100, 200, 200, 200, 300, 300, 300},
  };
  for (int frame = 0; frame < AnimationFrameCount(c); ++frame) {
    SCOPED_TRACE(frame);
    // Frame f overwrites from column f * 9 / 3 to the right edge: frame 1 starts at column 3 and
    // frame 2 at column 6. The columns to the left keep the previous frame's pixels, so the frames
    // must be composed in ascending order. From frame 3 on there is no exposure to index, hence
    // the null pointer.
    ComposeAnimationFrame(frame, c, frame < c ? exposures[frame].data() : nullptr, result.data(), w, h,
                          composition.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < 3; ++k)
          EXPECT_EQ(composition[(y * w + x) * 3 + k], frame < c ? columns[frame][x] : 900) << x << "," << y;
  }
}

TEST(AnimationFrames, TheMoviePictureKeepsTheAspectOnTheCanvas) {
  struct Case {
    int w, h, frameWidth;
    SMoviePicture expected;
  };
  // Fractions are dropped: 6000 x 4000 gives 4000 * 800 / 6000 = 533 rows and a top of (600 - 533)
  // / 2 = 33. A requested width of 1600 is held to the canvas width of 800.
  const Case cases[] = {
      {6000, 4000, 0, {800, 533, 0, 33}},
      {4000, 6000, 0, {400, 600, 200, 0}},
      {800, 600, 1, {1, 0, 399, 300}},
      {1024, 768, 800, {800, 600, 0, 0}},
      {1000, 500, 1600, {800, 400, 0, 100}},
      {1, 100000, 0, {0, 600, 400, 0}},  // a sliver: no picture, nothing drawn
      {0, 600, 0, {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " N " << c.frameWidth);
    const SMoviePicture p = MoviePicture(c.w, c.h, c.frameWidth);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);
  }
}

TEST(AnimationFrames, WebFramesAreBroughtDownToTheirLongestSide) {
  struct Case {
    int w, h, frameWidth, width, height;
  };
  // Landscape and square pictures are limited to a width of 1280, upright ones to a height of
  // 1024: 4000 x 6000 gives 4000 * 1024 / 6000 = 682 columns. Smaller pictures are not enlarged.
  const Case cases[] = {
      {6000, 4000, 0, 1280, 853}, {4000, 6000, 0, 682, 1024}, {1024, 768, 0, 1024, 768},
      {1280, 1280, 0, 1280, 1280}, {1000, 1100, 0, 930, 1024}, {1000, 1000, 0, 1000, 1000}, {6000, 4000, 600, 600, 400},
      {0, 10, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " N " << c.frameWidth);
    const SFrameSize size = WebAnimationFrameSize(c.w, c.h, c.frameWidth);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

TEST(AnimationFrames, TheCanvasIsBlackAroundTheScaledPicture) {
  constexpr int w = 200, h = 100;
  const std::vector<unsigned short> composition(w * h * 3, 5000);
  const SMoviePicture picture = MoviePicture(w, h, 0);  // 800 x 400 at (0, 100)
  ASSERT_EQ(picture.height, 400);
  RGB48Buffer scaled = AllocateRGB48(picture.width, picture.height);
  RGB48Buffer canvas = AllocateRGB48(SMoviePicture::kCanvasWidth, SMoviePicture::kCanvasHeight);
  ASSERT_TRUE(scaled && canvas);
  // Filled with a non-zero value so that the black borders have to be written, not merely left
  // over.
  std::fill_n(canvas.get(), 800 * 600 * 3, 7);
  RenderMovieCanvas(composition.data(), w, h, picture, scaled.get(), canvas.get());
  auto at = [&](int x, int y) { return canvas.get()[(y * 800 + x) * 3 + 1]; };
  // The picture covers rows 100 to 499, so rows 99 and 500 are the nearest that must be black.
  for (int x : {0, 399, 799}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(at(x, 0), 0);
    EXPECT_EQ(at(x, 99), 0);
    EXPECT_EQ(at(x, 100), 5000);
    EXPECT_EQ(at(x, 499), 5000);
    EXPECT_EQ(at(x, 500), 0);
    EXPECT_EQ(at(x, 599), 0);
  }
}
