#pragma once
// Band boundaries used by the picture primitives when they cut rows (or
// table entries) into task ranges. Internal to the engine.

namespace lmv::bands {

// Job count from the engine thread count, at least one.
inline int jobs(int threads) { return threads < 1 ? 1 : threads; }

// End of range k (1-based) of n ranges over `total` rows: trunc(k * total / n)
// in single precision, never beyond total; the last range always ends at total.
inline int end(int k, int total, int n) {
  if (k >= n) return total;
  const int e = (int)((float)k * (float)total / (float)n);
  return e < total ? e : total;
}

// Number of ranges for whole-picture functions (copies, layout changes):
// few tasks for small pictures, the thread count for large ones.
inline int sizeRuleCount(int threads, long long pixels) {
  if (threads > 2 && pixels < 60000) return 2;
  if (threads > 4 && pixels < 125000) return 4;
  if (threads > 8 && pixels < 250000) return 8;
  if (threads > 12 && pixels < 500000) return 12;
  if (threads > 16 && pixels < 1000000) return 16;
  if (threads > 32 && pixels < 1500000) return 32;
  return threads < 1 ? 1 : threads;
}

// Pass rule: number of passes of about threads * 64 rows.
inline int passCount(int threads, int height) {
  const int q = (int)((float)height / ((float)threads * 64.0f));
  return q < 1 ? 1 : q;
}

// End row of task j (1..threads) of pass i (0..passes - 1).
inline int passTaskEnd(int j, int i, int threads, int passes, int height) {
  if (j >= threads && i >= passes - 1) return height;
  const float h = (float)height;
  const int e = (int)((float)j * h / ((float)threads * (float)passes) + (float)i * h / (float)passes);
  return e < height ? e : height;
}

}  // namespace lmv::bands
