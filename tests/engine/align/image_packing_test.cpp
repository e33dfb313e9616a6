// Storage transform of exposure images: each mode against its stated losses,
// the layouts the compressor sees, the DCT against the textbook formula, the
// save path that must leave the working image alone, and the checks and
// failures a project reader relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "engine/align/image_packing.h"
#include "engine/core/types.h"

namespace {

using Image = std::vector<unsigned short>;

// Largest loss of the DCT modes on a smooth picture: the coefficients are
// kept to F / 64, so one step of 64 at worst.
const int kDctLoss = 64;

// The raw output of std::mt19937 is fixed by the C++ standard, so a seed gives the same picture on
// every platform. Noise uses the full 16-bit range and has no smoothness a lossy mode could profit
// from, so it serves where values must come back exactly or under a loose bound.
Image randomImage(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  Image img(static_cast<size_t>(w) * h * 3);
  for (auto &v : img) v = static_cast<unsigned short>(rng() & 0xFFFF);
  return img;
}

// A smooth picture with some texture, as exposures are.
Image smoothImage(int w, int h) {
  Image img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        // The sum stays between 10000 and 51200 (30000 plus or minus 20000, plus at most 4 * 300),
        // so the cast below cannot wrap. The phase 0.7 * c gives each channel its own picture, so
        // planes stored in the wrong order would show.
        const double v = 30000.0 + 20000.0 * std::sin(0.11 * x + 0.7 * c) * std::cos(0.07 * y) + 300.0 * ((x * 7 + y * 3 + c) % 5);
        img[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(v);
      }
  return img;
}

// Runs over the length of a, so b must be at least as long.
int maxDifference(const Image &a, const Image &b) {
  int m = 0;
  for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
  return m;
}

// The textbook forward DCT of one 8 x 8 block, F(u, v) / 64, in double.
double referenceCoefficient(const Image &plane, int width, int bx, int by, int u, int v) {
  // The square roots normalise the zero frequencies. A constant block of value V sums to 64 V, and
  // 0.25 * 0.5 * 64 V / 64 leaves V / 8, the mean coefficient that the constant block test
  // expects.
  const double nu = u == 0 ? std::sqrt(0.5) : 1.0;
  const double nv = v == 0 ? std::sqrt(0.5) : 1.0;
  double sum = 0.0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      sum += plane[static_cast<size_t>(by * 8 + y) * width + bx * 8 + x] * std::cos((2 * x + 1) * u * M_PI / 16.0) *
             std::cos((2 * y + 1) * v * M_PI / 16.0);
  // Still centred on zero; the caller adds the 32767.5 by which stored coefficients are shifted
  // into the unsigned range.
  return 0.25 * nu * nv * sum / 64.0;
}

class ImagePacking : public ::testing::Test {
 protected:
  // The simulated failure belongs to no test object. A failed ASSERT leaves a test before its own
  // reset, and without this one the next test would still run out of memory.
  void TearDown() override { MP_StorageSimulateOutOfMemory(0); }
};

TEST_F(ImagePacking, BytePlanesAreExactAndLaidOutLowBytesFirst) {
  const int w = 13, h = 9;
  const Image original = randomImage(w, h, 7);
  Image img = original;
  ASSERT_EQ(MP_PackImageForStorage(img.data(), w, h, 1), MP_SUCCESS);
  const auto *bytes = reinterpret_cast<const unsigned char *>(img.data());
  const size_t n = static_cast<size_t>(w) * h;
  // With 117 pixels this visits seven of them, 0 to 102, in seven different columns since 17 and
  // 13 share no factor. The round trip at the end compares the rest.
  for (size_t i = 0; i < n; i += 17) {
    for (int c = 0; c < 3; ++c) {
      // Planes are n = 117 bytes long: the low bytes of red, green and blue start at 0, 117 and
      // 234, the high bytes at 351, 468 and 585, which fills the 702 bytes of the picture exactly.
      EXPECT_EQ(bytes[c * n + i], original[i * 3 + c] & 0xFF) << "low byte, pixel " << i << " channel " << c;
      EXPECT_EQ(bytes[(3 + c) * n + i], original[i * 3 + c] >> 8) << "high byte, pixel " << i << " channel " << c;
    }
  }
  ASSERT_EQ(MP_UnpackImageFromStorage(img.data(), w, h, 1), MP_SUCCESS);
  EXPECT_EQ(img, original);
}

TEST_F(ImagePacking, RowDifferencesKeepAllButTheLowestBitWhichFollowsTheRowStart) {
  const int w = 11, h = 6;
  for (int mode : {2, 3}) {
    const Image original = randomImage(w, h, 20 + mode);
    Image img = original;
    ASSERT_EQ(MP_PackImageForStorage(img.data(), w, h, mode), MP_SUCCESS);
    ASSERT_EQ(MP_UnpackImageFromStorage(img.data(), w, h, mode), MP_SUCCESS);
    int oddRows = 0;
    for (int y = 0; y < h; ++y) {
      for (int c = 0; c < 3; ++c) {
        const size_t row = static_cast<size_t>(y) * w * 3;
        const unsigned first = original[row + c];
        if (c == 0 && (first & 1)) ++oddRows;
        for (int x = 0; x < w; ++x) {
          // Steps are taken between halved values and doubled on the way back, so each value
          // inherits the lowest bit of its row start in the same channel. With a row start of
          // 1001, a 1010 is kept as the step 505 - 500 = 5 and returns as 1001 + 10 = 1011.
          const unsigned want = (original[row + x * 3 + c] & ~1u) | (first & 1u);
          ASSERT_EQ(img[row + x * 3 + c], want) << "mode " << mode << " row " << y << " x " << x << " c " << c;
        }
      }
    }
    // Guards the test itself: if every row began with an even red value, an unpacker that simply
    // cleared the lowest bit would pass for red.
    EXPECT_GT(oddRows, 0) << "the picture must hold a row starting with an odd red value";
  }
}

TEST_F(ImagePacking, RowDifferencesStoreHalfStepsAroundTheMiddle) {
  // One row, red 1000, 1010, 990: the stored steps are 5 and -10 about 32768.
  Image img = {1000, 7, 7, 1010, 7, 7, 990, 7, 7};
  ASSERT_EQ(MP_PackImageForStorage(img.data(), 3, 1, 2), MP_SUCCESS);
  // The first pixel of a row is stored whole, as the steps after it need a start.
  EXPECT_EQ(img[0], 1000);
  // Gives 32773, which is 32768 + 5; the step down in the next line gives 32768 - 10 = 32758.
  // Adding 65536 only keeps the constant positive before the cast.
  EXPECT_EQ(img[3], static_cast<unsigned short>(505 - 500 - 32768 + 65536));
  EXPECT_EQ(img[6], static_cast<unsigned short>(495 - 505 - 32768 + 65536));
}

TEST_F(ImagePacking, PicturesWithoutCompleteBlocksAreStoredAsPlainPlanes) {
  // 10 x 7 (too short) and 7 x 12 (too narrow): every plane holds its plain values.
  for (auto [w, h] : {std::pair{10, 7}, std::pair{7, 12}}) {
    for (int mode : {4, 8}) {
      const Image original = randomImage(w, h, 3);
      Image img = original;
      ASSERT_EQ(MP_PackImageForStorage(img.data(), w, h, mode), MP_SUCCESS);
      const size_t n = static_cast<size_t>(w) * h;
      // Planes are counted in 16-bit values here, not in bytes: for 10 x 7 they start at 0, 70 and
      // 140.
      for (int c = 0; c < 3; ++c)
        for (size_t i = 0; i < n; ++i)
          ASSERT_EQ(img[c * n + i], original[i * 3 + c]) << w << "x" << h << " mode " << mode;
      ASSERT_EQ(MP_UnpackImageFromStorage(img.data(), w, h, mode), MP_SUCCESS);
      // Exact even for noise in the DCT modes, because no block is transformed and so nothing is
      // rounded.
      EXPECT_EQ(img, original) << w << "x" << h << " mode " << mode;
    }
  }
}

TEST_F(ImagePacking, ConstantBlockStoresItsMeanAsTheOnlyCoefficient) {
  for (int V : {0, 1, 1000, 32768, 40001, 65535}) {
    Image plane(64, static_cast<unsigned short>(V));
    Image out(64, 0);
    MP_ForwardDCT8x8(plane.data(), out.data(), 8, 8);
    // The fraction is cut, not rounded: V = 1000 gives 125 + 32767.5 = 32892.5, stored as 32892.
    EXPECT_EQ(out[0], static_cast<unsigned short>(V / 8.0 + 32767.5)) << V;
    // A zero coefficient falls on 32767.5, halfway between two integers, so the smallest
    // arithmetic error decides which of the two is stored. Both are accepted.
    for (int i = 1; i < 64; ++i) EXPECT_TRUE(out[i] == 32767 || out[i] == 32768) << V << " at " << i << ": " << out[i];
  }
}

TEST_F(ImagePacking, ForwardDctFollowsTheTextbookFormulaAndTheInverseRestoresTheBlock) {
  const int w = 16, h = 8;
  const Image planes = randomImage(w, h, 11);  // the first w * h values serve as a plane
  Image plane(planes.begin(), planes.begin() + w * h);
  Image coefficients(w * h, 0);
  MP_ForwardDCT8x8(plane.data(), coefficients.data(), w, h);
  for (int bx = 0; bx < 2; ++bx)
    for (int v = 0; v < 8; ++v)
      for (int u = 0; u < 8; ++u) {
        const double want = referenceCoefficient(plane, w, bx, 0, u, v) + 32767.5;
        // Coefficients stay at the place of their block, with v as the row and u as the column.
        // The tolerance covers the cut fraction, less than 1, plus the deviation of the engine's
        // arithmetic from the double reference.
        EXPECT_NEAR(coefficients[static_cast<size_t>(v) * w + bx * 8 + u], want, 1.5)
            << "block " << bx << " (u, v) = (" << u << ", " << v << ")";
      }
  Image restored(w * h, 0);
  MP_InverseDCT8x8(coefficients.data(), restored.data(), w, h);
  // Coefficients stored as F / 64: about 64 units of noise at worst on a
  // random block, far less on pictures.
  EXPECT_LE(maxDifference(restored, plane), 160);
}

TEST_F(ImagePacking, RegroupedBlocksRunByZigZagFrequencyWithoutRemainders) {
  const int w = 16, h = 16;
  const Image original = smoothImage(w, h);
  Image img = original;
  ASSERT_EQ(MP_PackImageForStorage(img.data(), w, h, 8), MP_SUCCESS);
  const unsigned char *zz = MP_ZigZagOrder();
  const size_t n = static_cast<size_t>(w) * h;
  for (int c = 0; c < 3; ++c) {
    Image plane(n), dct(n);
    for (size_t i = 0; i < n; ++i) plane[i] = original[i * 3 + c];
    // The expected coefficients come from the engine's own transform, so the comparison below can
    // be exact. This test pins the order of the values; the textbook test covers the values
    // themselves.
    MP_ForwardDCT8x8(plane.data(), dct.data(), w, h);
    // 64 runs of the 4 blocks (top-left, top-right, bottom-left, bottom-right).
    for (int k = 0; k < 64; ++k) {
      // An entry of the table is a raster index within the block: run 2 has entry 8, hence row 1,
      // column 0.
      const int r = zz[k] / 8, col = zz[k] % 8;
      for (int b = 0; b < 4; ++b) {
        const int bx = b % 2, by = b / 2;
        // For plane 1, run 2, block 3 the packed index is 256 + 2 * 4 + 3 = 267, and its value
        // comes from dct[(8 + 1) * 16 + 8 + 0], index 152.
        ASSERT_EQ(img[c * n + k * 4 + b], dct[static_cast<size_t>(by * 8 + r) * w + bx * 8 + col])
            << "plane " << c << " run " << k << " block " << b;
      }
    }
  }
  ASSERT_EQ(MP_UnpackImageFromStorage(img.data(), w, h, 8), MP_SUCCESS);
  EXPECT_LE(maxDifference(img, original), kDctLoss);
}

TEST_F(ImagePacking, RemaindersFollowTheRunsRowByRowThenTheRowsBelow) {
  const int w = 10, h = 9;  // one block, two columns at the right, one row below
  const Image original = randomImage(w, h, 5);
  Image img = original;
  ASSERT_EQ(MP_PackImageForStorage(img.data(), w, h, 8), MP_SUCCESS);
  const size_t n = static_cast<size_t>(w) * h;
  for (int c = 0; c < 3; ++c) {
    // A plane holds 90 values: 64 coefficients of the single block, then 8 * 2 values from the
    // right, then 10 from below. The index at runs through the last two groups without a gap.
    size_t at = c * n + 64;
    for (int y = 0; y < 8; ++y)
      for (int x = 8; x < 10; ++x) EXPECT_EQ(img[at++], original[(static_cast<size_t>(y) * w + x) * 3 + c]);
    // The bottom row is taken at full width, so the corner under the right columns belongs here
    // and not to the loop above. Remainders are not transformed and must match exactly.
    for (int x = 0; x < w; ++x) EXPECT_EQ(img[at++], original[(static_cast<size_t>(8) * w + x) * 3 + c]);
  }
}

TEST_F(ImagePacking, ZigZagOrderIsTheJpegOne) {
  // Built independently: walk the anti-diagonals, odd ones downwards.
  std::vector<int> want;
  for (int s = 0; s < 15; ++s) {
    std::vector<int> diag;
    for (int r = 0; r < 8; ++r) {
      // On an anti-diagonal row and column add up to s, and the rows rise as they are pushed, so
      // diag starts out running downwards. For s = 2 it is 2, 9, 16, and the reversal for even s
      // makes it 16, 9, 2.
      const int c = s - r;
      if (c >= 0 && c < 8) diag.push_back(r * 8 + c);
    }
    if (s % 2 == 0) std::reverse(diag.begin(), diag.end());  // upwards: from the bottom-left
    want.insert(want.end(), diag.begin(), diag.end());
  }
  const unsigned char *zz = MP_ZigZagOrder();
  for (int k = 0; k < 64; ++k) EXPECT_EQ(zz[k], want[k]) << k;
  // The opening of the standard's table: (0,0), (0,1), (1,0), (2,0), (1,1), (0,2), (0,3), (1,2).
  const int opening[8] = {0, 1, 8, 16, 9, 2, 3, 10};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(zz[k], opening[k]);
  EXPECT_EQ(zz[63], 63);
}

TEST_F(ImagePacking, EveryModeRoundTripsWithinItsLoss) {
  struct Case {
    int mode;
    int maxLoss;
  };
  // Modes 0 and 1 are exact, 2 and 3 may change the lowest bit, 4 and 8 round coefficients. A new
  // mode needs its own entry with the loss it promises.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, kDctLoss}, {8, kDctLoss}};
  // 37 is 4 * 8 + 5 and 29 is 3 * 8 + 5, so twelve blocks leave five columns and five rows over.
  const int w = 37, h = 29;  // blocks plus remainders on both sides
  const Image original = smoothImage(w, h);
  for (const Case &k : cases) {
    Image img = original;
    ASSERT_EQ(MP_PackImageForStorage(img.data(), w, h, k.mode), MP_SUCCESS) << k.mode;
    ASSERT_EQ(MP_UnpackImageFromStorage(img.data(), w, h, k.mode), MP_SUCCESS) << k.mode;
    EXPECT_LE(maxDifference(img, original), k.maxLoss) << "mode " << k.mode;
  }
}

TEST_F(ImagePacking, SavingPacksACopyAndLeavesTheWorkingImageUntouched) {
  const int w = 40, h = 24;
  const Image working = smoothImage(w, h);
  Image live = working;
  // Two saves in a row, as two undo points would write.
  for (int save = 0; save < 2; ++save) {
    Image packed(live.size(), 0);
    ASSERT_EQ(MP_PackImageCopyForStorage(live.data(), w, h, MP_STORAGE_PROJECT_MODE, packed.data()), MP_SUCCESS);
    EXPECT_EQ(live, working) << "save " << save;
    // Packing in place is the reference for the stored format, so both entry points must produce
    // the same values, not merely ones that unpack alike.
    Image inPlace = working;
    ASSERT_EQ(MP_PackImageForStorage(inPlace.data(), w, h, MP_STORAGE_PROJECT_MODE), MP_SUCCESS);
    EXPECT_EQ(packed, inPlace) << "the copy is packed like the stored format";
    ASSERT_EQ(MP_UnpackImageFromStorage(packed.data(), w, h, MP_STORAGE_PROJECT_MODE), MP_SUCCESS);
    EXPECT_LE(maxDifference(packed, working), kDctLoss);
  }
  // Far smaller than the 2880 values of the picture, so the null source below must be refused
  // before anything is written here.
  Image dummy(3, 0);
  // Source and target may not be the same buffer: packing would then overwrite the working image.
  // The call must fail and leave live as it was.
  EXPECT_NE(MP_PackImageCopyForStorage(live.data(), w, h, 8, live.data()), MP_SUCCESS);
  EXPECT_EQ(live, working);
  EXPECT_EQ(MP_PackImageCopyForStorage(nullptr, w, h, 8, dummy.data()), MP_ZEROPOINTER);
}

TEST_F(ImagePacking, WithoutScratchImageNothingChangesAndTheCallerLearnsIt) {
  const int w = 17, h = 16;
  const Image original = randomImage(w, h, 9);
  MP_StorageSimulateOutOfMemory(1);
  // The modes that need a scratch image. The unpacker is handed plain pixels instead of packed
  // ones, which is enough here because it must give up before it touches them.
  for (int mode : {1, 3, 4, 8}) {
    Image img = original;
    EXPECT_EQ(MP_PackImageForStorage(img.data(), w, h, mode), MP_OUTOFMEMORY) << mode;
    EXPECT_EQ(img, original) << mode;
    EXPECT_EQ(MP_UnpackImageFromStorage(img.data(), w, h, mode), MP_OUTOFMEMORY) << mode;
    EXPECT_EQ(img, original) << mode;
  }
  // Row differences need no scratch image.
  Image img = original;
  EXPECT_EQ(MP_PackImageForStorage(img.data(), w, h, 2), MP_SUCCESS);
  MP_StorageSimulateOutOfMemory(0);
}

TEST_F(ImagePacking, ReaderRefusesWrongSizesAndUnknownModesBeforeUnpacking) {
  struct Case {
    // 64 bits wide, so that a byte count beyond 4 GiB reaches the check uncut.
    uint64_t bytes;
    int w, h, mode;
    int result;
  };
  // The right size for 64 x 48 is 18432 bytes. Mode 0x108 has 8 as its low byte and would pass if
  // the mode were cut to a byte. For 0 x 48 the product is 0 and agrees with the 0 bytes given, so
  // the shape has to be judged apart from the size.
  const Case cases[] = {
      {64 * 48 * 6, 64, 48, 8, MP_SUCCESS},
      {64 * 48 * 6, 64, 48, 0, MP_SUCCESS},
      {64 * 48 * 6, 64, 48, 15, MP_SUCCESS},
      {64 * 48 * 6 - 1, 64, 48, 8, MP_STORAGE_BADSIZE},
      {64 * 48 * 6 + 6, 64, 48, 8, MP_STORAGE_BADSIZE},
      {0, 64, 48, 3, MP_STORAGE_BADSIZE},
      {64 * 48 * 6, 64, 48, 16, MP_STORAGE_BADMODE},
      {64 * 48 * 6, 64, 48, -1, MP_STORAGE_BADMODE},
      {64 * 48 * 6, 64, 48, 0x108, MP_STORAGE_BADMODE},
      {0, 0, 48, 8, MP_STORAGE_BADSHAPE},
      {6, 1, -1, 8, MP_STORAGE_BADSHAPE},
      // w * h * 6 wraps in 32 bits: 4 GiB + 6 bytes would be "right" after wrapping.
      {6, 65536, 65536, 8, MP_STORAGE_BADSIZE},
      {6, 2147483647, 2147483647, 8, MP_STORAGE_BADSHAPE},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(MP_CheckStoredImage(c.bytes, c.w, c.h, c.mode), c.result)
        << c.bytes << " bytes, " << c.w << "x" << c.h << " mode " << c.mode;
    // The text is turned into a std::string, so it may not be null for any of these results,
    // success included.
    EXPECT_EQ(std::string(MP_StoredImageErrorText(c.result)).empty(), c.result == MP_SUCCESS);
  }
  // The unpacker refuses the same on its own.
  Image img(6, 1);
  EXPECT_EQ(MP_UnpackImageFromStorage(img.data(), 1, 1, 32), MP_STORAGE_BADMODE);
  EXPECT_EQ(MP_UnpackImageFromStorage(img.data(), 0, 1, 8), MP_STORAGE_BADSHAPE);
  EXPECT_EQ(MP_UnpackImageFromStorage(nullptr, 1, 1, 8), MP_ZEROPOINTER);
  EXPECT_EQ(img, Image(6, 1));
}

}  // namespace

// The byte planes by ranges, as a streamed project writer and reader use
// them: a 2-pixel picture by hand, then ranges cut across plane ends,
// scattered out of order, give exactly what mode 1 packs and the picture
// back, and a scatter writes none of the bytes outside its range.
TEST_F(ImagePacking, BytePlaneRangesGiveTheWholePackingAndThePictureBack) {
  const Image two = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
  unsigned char gathered[12] = {};
  MP_GatherBytePlanes(two.data(), 2, 0, 12, gathered);
  // Red of both pixels comes first, 02 and 08, then green 04 and 0A, then blue 06 and 0C; the high
  // bytes follow in the same order.
  const unsigned char expected[12] = {0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B};
  EXPECT_TRUE(std::equal(gathered, gathered + 12, expected));
  unsigned char middle[5] = {};
  // Starts on the last low byte of blue (0x0C) and runs on into the high bytes of red and green,
  // so the range begins inside one plane and crosses two plane ends.
  MP_GatherBytePlanes(two.data(), 2, 5, 5, middle);
  EXPECT_TRUE(std::equal(middle, middle + 5, expected + 5));

  const int w = 37, h = 11;
  const uint64_t pixels = static_cast<uint64_t>(w) * h;
  const Image original = randomImage(w, h, 21);
  Image packed = original;
  ASSERT_EQ(MP_PackImageForStorage(packed.data(), w, h, MP_STORAGE_BYTEPLANES), MP_SUCCESS);
  const auto *layout = reinterpret_cast<const unsigned char *>(packed.data());
  Image copy(original.size(), 7);
  ASSERT_EQ(MP_PackImageCopyForStorage(original.data(), w, h, MP_STORAGE_BYTEPLANES, copy.data()), MP_SUCCESS);
  EXPECT_EQ(copy, packed);

  // A plane has 407 bytes. Steps of 406 put the cuts ever further before the plane ends, full
  // ranges of 410 each contain a plane end, and 2442 takes everything at once.
  for (const uint64_t step : {uint64_t(1), uint64_t(100), pixels - 1, pixels + 3, pixels * 6}) {
    SCOPED_TRACE(step);
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    // The last range is shortened to what is left: steps of 100 end with one of 42 bytes.
    for (uint64_t offset = 0; offset < pixels * 6; offset += step)
      ranges.emplace_back(offset, std::min(step, pixels * 6 - offset));
    std::mt19937 rng(static_cast<unsigned>(step));
    std::shuffle(ranges.begin(), ranges.end(), rng);
    std::vector<unsigned char> bytes(pixels * 6, 0);
    Image back(original.size(), 0);
    for (const auto &[offset, count] : ranges) {
      MP_GatherBytePlanes(original.data(), pixels, offset, count, bytes.data() + offset);
      // The two bytes of a value lie in different planes and may arrive in either order, so
      // scattering one must keep the other. Writing whole 16-bit values would lose the half that
      // came first.
      MP_ScatterBytePlanes(layout + offset, offset, count, back.data(), pixels);
    }
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), layout));
    EXPECT_EQ(back, original);
  }

  // One range: the high bytes of green in the first three pixels only.
  Image marked(original.size(), 0xABCD);
  const unsigned char high[3] = {0x11, 0x22, 0x33};
  // Offset 4 * pixels is the start of the fifth plane, after three low planes and the high bytes
  // of red.
  MP_ScatterBytePlanes(high, 4 * pixels, 3, marked.data(), pixels);
  for (size_t i = 0; i < marked.size(); ++i) {
    // Green of pixels 0, 1 and 2 lies at the indices 1, 4 and 7; only the upper byte changes there
    // and the CD below it stays.
    const unsigned short want = i == 1 ? 0x11CD : i == 4 ? 0x22CD : i == 7 ? 0x33CD : 0xABCD;
    ASSERT_EQ(marked[i], want) << i;
  }
}
