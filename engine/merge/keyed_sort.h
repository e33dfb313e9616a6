#pragma once
// In-place sorts of a few integer keys with parallel companion arrays: every
// swap or shift of a key moves element i of each companion with it. Ranges of
// 16 or fewer elements are sorted by insertion and keep equal keys in their
// given order; longer ranges are partitioned first and may not.

// Sorts keys[first..last] (both inclusive) ascending.
void MP_quickSortKeyed(int *keys, int *companion, int first, int last);
// Sorts keys[first..end - 1] ascending by insertion. The downward scan may
// look below `first`: no key before `first` may be greater than a key of the
// range (true for first = 0 and for every range the quicksort hands over).
void MP_insertionSortKeyed(int *keys, int *companion, int first, int end);

// The same carrying four companion arrays.
void MP_quickSortKeyed4(int *keys, int *c1, int *c2, int *c3, int *c4, int first, int last);
void MP_insertionSortKeyed4(int *keys, int *c1, int *c2, int *c3, int *c4, int first, int end);
