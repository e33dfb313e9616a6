#pragma once
// Column table of the panorama workers of the window denoise kernels: the
// column c + dx of a tap, wrapped around the picture's width, for every
// offset the window can reach. Built once per run, before any worker starts,
// so that no worker runs without it and no worker allocates.

#include <cstdint>

struct MP_WrapColumns {
  int* table = nullptr;  // entry reach + c holds c mod width, c = -reach .. width - 1 + reach
  int reach = 0;
  // The column c (-reach .. width - 1 + reach) wrapped into 0 .. width - 1.
  int at(int c) const { return table[c + reach]; }
};

// Allocates (framework allocator) and fills the table for a window reaching
// `reach` columns (0 or more) to either side. False, with nothing held, when
// the memory cannot be had or the size is not positive. The caller frees
// `table` with std::free.
bool MP_BuildWrapColumns(int width, int reach, MP_WrapColumns* columns);
