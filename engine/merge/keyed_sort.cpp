/*
 * Sorts integer keys while companion arrays follow each move. Both algorithms are templates over a
 * carrier, One or Four, so the key logic exists once and the carrier repeats every key move on its
 * arrays. The quicksort partitions long ranges and hands short ones to the insertion sort. The
 * public functions do nothing if an array pointer is null.
 */
#include "engine/merge/keyed_sort.h"

#include <utility>

namespace {

// Companion carriers: one array or four, moved exactly as the keys.
struct One {
  int *c;
  void swap(int i, int j) const { std::swap(c[i], c[j]); }
  struct Value {
    int v;
  };
  Value take(int i) const { return {c[i]}; }
  void move(int to, int from) const { c[to] = c[from]; }
  void put(int i, const Value &v) const { c[i] = v.v; }
};

struct Four {
  int *c[4];
  void swap(int i, int j) const {
    for (int *a : c) std::swap(a[i], a[j]);
  }
  struct Value {
    int v[4];
  };
  Value take(int i) const { return {{c[0][i], c[1][i], c[2][i], c[3][i]}}; }
  void move(int to, int from) const {
    for (int *a : c) a[to] = a[from];
  }
  void put(int i, const Value &v) const {
    for (int k = 0; k < 4; ++k) c[k][i] = v.v[k];
  }
};

template <class C>
void InsertionSort(int *keys, const C &comp, int first, int end) {
  for (int i = first + 1; i < end; ++i) {
    const int a = keys[i];
    // The companions are lifted out together with the key, since the first shift overwrites
    // position i.
    const auto value = comp.take(i);
    int j = i - 1;
    // The strict comparison stops at an equal key, which keeps equal keys in their order.
    while (j >= 0 && keys[j] > a) {
      keys[j + 1] = keys[j];
      comp.move(j + 1, j);
      --j;
    }
    keys[j + 1] = a;
    comp.put(j + 1, value);
  }
}

template <class C>
void QuickSort(int *keys, const C &comp, int first, int last) {
  if (first >= last) return;
  while (last - first >= 16) {
    // The pivot is copied by value because the swaps below may move its element.
    const int pivot = keys[(first + last) / 2];
    int i = first, j = last;
    do {
      while (keys[i] < pivot) ++i;
      while (keys[j] > pivot) --j;
      if (i > j) break;
      std::swap(keys[i], keys[j]);
      comp.swap(i, j);
      ++i;
      --j;
    } while (i <= j);
    // Only the left part recurses; the loop continues with the right one. Any element between j
    // and i equals the pivot and is already in place.
    if (first < j) QuickSort(keys, comp, first, j);
    if (i >= last) return;
    first = i;
  }
  // The quicksort's last is inclusive and the insertion sort's end exclusive, hence the + 1.
  InsertionSort(keys, comp, first, last + 1);
}

}  // namespace

void MP_quickSortKeyed(int *keys, int *companion, int first, int last) {
  if (!keys || !companion) return;
  QuickSort(keys, One{companion}, first, last);
}

void MP_insertionSortKeyed(int *keys, int *companion, int first, int end) {
  if (!keys || !companion) return;
  InsertionSort(keys, One{companion}, first, end);
}

void MP_quickSortKeyed4(int *keys, int *c1, int *c2, int *c3, int *c4, int first, int last) {
  if (!keys || !c1 || !c2 || !c3 || !c4) return;
  QuickSort(keys, Four{{c1, c2, c3, c4}}, first, last);
}

void MP_insertionSortKeyed4(int *keys, int *c1, int *c2, int *c3, int *c4, int first, int end) {
  if (!keys || !c1 || !c2 || !c3 || !c4) return;
  InsertionSort(keys, Four{{c1, c2, c3, c4}}, first, end);
}
