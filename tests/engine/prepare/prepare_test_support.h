/*
 * Supplies small test pictures as flat vectors of interleaved 16-bit triples, rows packed without
 * padding, so pixel (x, y) starts at (y * w + x) * 3. Parameter records start from all zeros plus
 * luminance weights that sum to 1; a test then sets the rows it needs.
 */
#pragma once
// Small pictures and records shared by the exposure-preparation tests.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/params.h"
#include "tests/support/fixtures/test_pictures.h"

namespace PrepareTest {

using Image = std::vector<unsigned short>;

inline MP_Params zeroRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.lumr = 0.299f;
  p.lumg = 0.587f;
  p.lumb = 0.114f;
  return p;
}

inline Image constantImage(int w, int h, unsigned short r, unsigned short g, unsigned short b) {
  return TestPictures::Uniform(w, h, r, g, b);
}

inline Image randomImage(int w, int h, unsigned seed, int low = 0, int high = 65535) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> d(low, high);
  Image img(static_cast<size_t>(w) * h * 3);
  for (auto &v : img) v = static_cast<unsigned short>(d(rng));
  return img;
}

inline unsigned short *px(Image &img, int w, int x, int y) { return &img[(static_cast<size_t>(y) * w + x) * 3]; }
inline const unsigned short *px(const Image &img, int w, int x, int y) {
  return &img[(static_cast<size_t>(y) * w + x) * 3];
}

// Largest difference over all samples, 0 for an empty picture. The loop runs over a, so b must
// hold at least as many samples.
inline int maxDifference(const Image &a, const Image &b) {
  int m = 0;
  for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
  return m;
}

}  // namespace PrepareTest
