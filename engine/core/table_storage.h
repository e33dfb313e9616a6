#pragma once
// Storage of the engine's large lookup tables (a quarter of a megabyte and
// more each). Every table gets pages of its own, zeroed, outside the data
// segment and never released:
// - a process pays memory only for the tables it fills, even where the
//   kernel gives every page that is read a page of its own;
// - the sanitizer build's leak check, which reads the whole data segment
//   for pointers at every exit, does not read 64 MB of numbers;
// - each table lies between inaccessible guard ranges, so an index past
//   either end faults at once, in every build.
// Tables are defined as references bound while the program starts:
//   float (&g_curve)[65536] = MP_Table<float[65536]>();
// and declared elsewhere as `extern float (&g_curve)[65536];`. A table's
// address is known only once its file's objects are initialised: an object
// at file scope elsewhere must not be initialised from it (take it in a
// function instead).

#include <cstddef>

// Zeroed storage of the given size, aligned to 64 bytes, its end on a page
// boundary when the size is a multiple of 64. Ends the process with a
// message when the address space is exhausted at start-up.
void *MP_TableStorage(std::size_t bytes);

template <typename Array>
Array &MP_Table() {
  static_assert(alignof(Array) <= 64, "tables are aligned to 64 bytes");
  return *static_cast<Array *>(MP_TableStorage(sizeof(Array)));
}
