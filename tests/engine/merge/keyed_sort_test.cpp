// Keyed sorts: companions travel with their keys; short ranges are stable.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/merge/keyed_sort.h"

namespace {

// Checks the keyed sorts in place on small arrays, using companions that record where each key
// started, so a wrong move shows up as a broken pair. The quick sorts take the first and last
// index, both inclusive. Tie order is checked only for ranges of up to sixteen; longer ranges must
// just be ordered and paired.
TEST(KeyedSort, OrdersKeysAndCarriesTheCompanion) {
  std::vector<int> keys{5, 3, 5, 1}, comp{0, 1, 2, 3};
  MP_quickSortKeyed(keys.data(), comp.data(), 0, 3);
  EXPECT_EQ(keys, (std::vector<int>{1, 3, 5, 5}));
  EXPECT_EQ(comp, (std::vector<int>{3, 1, 0, 2}));

  std::vector<int> one{7}, oneComp{9};
  MP_quickSortKeyed(one.data(), oneComp.data(), 0, 0);
  EXPECT_EQ(one[0], 7);
  EXPECT_EQ(oneComp[0], 9);
}

TEST(KeyedSort, SixteenEqualKeysKeepTheirOrder) {
  std::vector<int> keys(16, 42), comp(16);
  std::iota(comp.begin(), comp.end(), 0);
  MP_quickSortKeyed(keys.data(), comp.data(), 0, 15);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(comp[i], i);
}

TEST(KeyedSort, LongerRangesArePartitionedAndStayPaired) {
  for (int n : {17, 19, 40}) {
    std::vector<int> keys(n), comp(n);
    // Each companion is its key plus 1, so pairing can be checked after the sort without a copy of
    // the input.
    for (int i = 0; i < n; ++i) keys[i] = 1000 - 10 * i, comp[i] = 1000 - 10 * i + 1;
    MP_quickSortKeyed(keys.data(), comp.data(), 0, n - 1);
    for (int i = 0; i < n; ++i) {
      if (i > 0) {
        EXPECT_LE(keys[i - 1], keys[i]);
      }
      EXPECT_EQ(comp[i], keys[i] + 1) << "n " << n << " position " << i;
    }
  }
}

TEST(KeyedSort, FourCompanionsMoveExactlyAsTheKeys) {
  const int n = 19;
  std::vector<int> keys(n), a(n), b(n), c(n), d(n);
  unsigned state = 12345;
  for (int i = 0; i < n; ++i) {
    state = state * 1103515245u + 12345u;
    keys[i] = static_cast<int>((state >> 16) % 7);  // many ties
    a[i] = i, b[i] = 100 + i, c[i] = 200 + i, d[i] = 300 + i;
  }
  const std::vector<int> original = keys;
  MP_quickSortKeyed4(keys.data(), a.data(), b.data(), c.data(), d.data(), 0, n - 1);
  std::vector<bool> seen(n, false);
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
        EXPECT_LE(keys[i - 1], keys[i]);
      }
    // Ties may land in any order here, so a[i], the key's starting index, is looked up in the
    // unsorted copy.
    EXPECT_EQ(original[a[i]], keys[i]);
    EXPECT_EQ(b[i], 100 + a[i]);
    EXPECT_EQ(c[i], 200 + a[i]);
    EXPECT_EQ(d[i], 300 + a[i]);
    // No index may appear twice, which rules out an element being duplicated over another.
    EXPECT_FALSE(seen[a[i]]);
    seen[a[i]] = true;
  }

  // Sixteen or fewer: stable insertion sort with all four companions.
  std::vector<int> k2{3, 1, 3, 1}, e(4), f(4), g(4), h(4);
  std::iota(e.begin(), e.end(), 0);
  f = g = h = e;
  // The end passed here is 4 for four elements, not the last index 3.
  MP_insertionSortKeyed4(k2.data(), e.data(), f.data(), g.data(), h.data(), 0, 4);
  EXPECT_EQ(k2, (std::vector<int>{1, 1, 3, 3}));
  EXPECT_EQ(e, (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(h, e);
}

}  // namespace
