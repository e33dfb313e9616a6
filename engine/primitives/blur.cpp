/*
 * Box blurs for 16-bit and float pictures, built from a horizontal and a vertical running sum
 * whose cost per sample does not grow with the radius. A layout struct tells the pass templates
 * the sample type, the stride, the channels to touch and how a window sum becomes a sample. On the
 * common path a radius and a pass count become a list of radii, Buffers allocates, and runPlan
 * runs the passes on the calling thread or the task pool. Pool jobs read their arguments from the
 * one global g_blur, so pooled blurs must not overlap in time.
 */
#include "engine/primitives/blur.h"

#include "engine/engine.h"
#include "engine/framework/framework_alloc.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// ---- sample layouts and their normalisations ------------------------------

// 16-bit reciprocal: k = floor(65536 / (2r + 1)), out = (k * (S >> 8)) >> 8.
// Signed planes shift arithmetically, unsigned ones logically (their sums
// are never negative, so the same expression serves both).
struct Norm16 {
  long long k;
  // Radius 1 gives k = 21845. A plane of 25600 then has S = 76800, S >> 8 = 300, and 21845 * 300
  // >> 8 = 25599: both the division and the shifts round down, so a flat area can lose a little in
  // each pass.
  explicit Norm16(int r) : k(65536 / (2 * r + 1)) {}
  long long apply(long long s) const { return (k * (s >> 8)) >> 8; }
};

// A layout for the pass templates: T is the stored sample, A the accumulator, stride the samples
// from one pixel to the next. Norm::h ends the horizontal pass and Norm::v the vertical one. Only
// the first `count` entries of `channel` are read; the rest are filler.
struct SignedPlane {
  using T = short;
  using A = long long;
  static constexpr int stride = 1;
  static constexpr int count = 1;
  static constexpr int channel[3] = {0, 0, 0};
  struct Norm : Norm16 {
    using Norm16::Norm16;
    T h(A s) const { return (T)apply(s); }
    T v(A s) const { return (T)apply(s); }
  };
};

// Signed 16-bit plane with the box mean rounded to the nearest integer
// (halves away from 0): small values of either sign keep their mean, which
// the reciprocal above, flooring S >> 8, does not (a plane of -1 becomes
// -86 after one pass of radius 1). Noise planes need this.
struct SignedPlaneRounded {
  using T = short;
  using A = long long;
  static constexpr int stride = 1;
  static constexpr int count = 1;
  static constexpr int channel[3] = {0, 0, 0};
  struct Norm {
    long long n;
    explicit Norm(int r) : n(2LL * r + 1) {}
    // Negative sums are negated, rounded and negated back because integer division truncates
    // toward 0. With radius 1, n = 3: a sum of 5 gives (5 + 1) / 3 = 2 and a sum of -5 gives -2.
    // As n is odd, a mean never lies exactly halfway.
    T h(A s) const { return (T)(s >= 0 ? (s + n / 2) / n : -((-s + n / 2) / n)); }
    T v(A s) const { return h(s); }
  };
};

// Needs no clamp, since both shifts round down and k * (2r + 1) is at most 65536. At radius 1 a
// full window of 65535 sums to 196605, shifts to 767 and comes out as 65449.
struct UnsignedPlane {
  using T = unsigned short;
  using A = long long;
  static constexpr int stride = 1;
  static constexpr int count = 1;
  static constexpr int channel[3] = {0, 0, 0};
  struct Norm : Norm16 {
    using Norm16::Norm16;
    T h(A s) const { return (T)apply(s); }
    T v(A s) const { return (T)apply(s); }
  };
};

// 24-bit reciprocal with clamp: k = floor(16777816 / (2r + 1)),
// out = min(65535, k * S >> 24).
struct RGB48 {
  using T = unsigned short;
  using A = long long;
  static constexpr int stride = 3;
  static constexpr int count = 3;
  static constexpr int channel[3] = {0, 1, 2};
  struct Norm {
    long long k;
    // The numerator is a little above 2^24, which makes up for the rounding down but lets bright
    // areas overshoot. At radius 1, k = 5592605, and a window of 65535 yields 65537; without the
    // clamp in h the cast to 16 bits would turn that into 1.
    explicit Norm(int r) : k(16777816LL / (2 * r + 1)) {}
    T h(A s) const {
      const long long o = (k * s) >> 24;
      return (T)(o > 65535 ? 65535 : o);
    }
    T v(A s) const { return h(s); }
  };
};

// First and third component of RGB48 pixels, 16-bit reciprocal.
struct OuterChannels {
  using T = unsigned short;
  using A = long long;
  static constexpr int stride = 3;
  static constexpr int count = 2;
  // The middle component is neither read nor written by the passes, so in a separate destination
  // it keeps whatever was there.
  static constexpr int channel[3] = {0, 2, 2};
  using Norm = UnsignedPlane::Norm;
};

// Adding and subtracting floats leaves rounding residue in the running sum, which can push a dark
// result just below 0. The vertical step therefore cuts negatives to 0, which also removes
// genuinely negative means; the horizontal step keeps them.
struct FloatPlane {
  using T = float;
  using A = float;
  static constexpr int stride = 1;
  static constexpr int count = 1;
  static constexpr int channel[3] = {0, 0, 0};
  struct Norm {
    float f;
    explicit Norm(int r) : f(1.0f / (float)(2 * r + 1)) {}
    T h(A s) const { return s * f; }
    T v(A s) const {
      const float o = s * f;
      return o < 0.0f ? 0.0f : o;
    }
  };
};

// Float RGB: the horizontal pass keeps raw sums, the vertical pass divides
// by (2r + 1)^2.
struct FloatRGB {
  using T = float;
  using A = float;
  static constexpr int stride = 3;
  static constexpr int count = 3;
  static constexpr int channel[3] = {0, 1, 2};
  struct Norm {
    float u;
    // Both divisions are folded into one factor. At radius 1 a flat value v leaves the horizontal
    // pass as 3v, sums to 9v vertically, and u = 1/9 restores v. The temporary buffer thus holds
    // unscaled sums and means nothing without the vertical pass that follows.
    explicit Norm(int r) : u((1.0f / (float)(2 * r + 1)) / (float)(2 * r + 1)) {}
    T h(A s) const { return s; }
    T v(A s) const { return s * u; }
  };
};

inline int clampIdx(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
// C++ remainders keep the sign of the dividend, hence the correction: with n = 4, index -1 gives
// -1 and then 3. The 64-bit argument lets callers add a radius to a row number without int
// overflow.
inline int wrapIdx(long long i, int n) {
  long long m = i % n;
  return (int)(m < 0 ? m + n : m);
}

// ---- the two passes --------------------------------------------------------

// Horizontal running sum over rows y0..y1 - 1.
template <class L>
void horizontalRows(const typename L::T *src, typename L::T *dst, int w, int r, int y0, int y1, bool wrap) {
  using T = typename L::T;
  using A = typename L::A;
  const typename L::Norm norm(r);
  const int st = L::stride;
  for (int y = y0; y < y1; ++y) {
    const T *s = src + (size_t)y * w * st;
    T *d = dst + (size_t)y * w * st;
    for (int ci = 0; ci < L::count; ++ci) {
      const int o = L::channel[ci];
      if (wrap) {
        A sum = 0;
        // Loads 2r samples, -r to r - 1; the loop adds the sample at x + r before it writes, so
        // the window is complete with 2r + 1 samples at x = 0.
        for (int i = -r; i < r; ++i) sum += s[wrapIdx(i, w) * st + o];
        for (int x = 0; x < w; ++x) {
          sum += s[wrapIdx(x + r, w) * st + o];
          d[x * st + o] = norm.h(sum);
          // This sample is read after d[x] has been written, so src and dst must be different
          // buffers. In place, the sum would subtract a blurred value where it had added the
          // original one.
          sum -= s[wrapIdx(x - r, w) * st + o];
        }
      } else {
        // The r positions left of the row all repeat its first sample. For the row 10 20 30 and r
        // = 1 the sum starts at 10, becomes 20 in the next loop, and x = 0 adds 20 for a window of
        // 10 + 10 + 20 = 40.
        A sum = (A)r * (A)s[o];
        for (int i = 0; i < r; ++i) sum += s[clampIdx(i, w) * st + o];
        // Columns r .. w - 1 - r read inside the row and need no clamping;
        // the sums are the same as those of the clamped loop.
        const int innerBegin = r < w ? r : w;
        // Never before innerBegin, so the three loops cover each column once. Width 10 and r = 3
        // give the middle loop columns 3 to 6; width 5 and r = 3 leave it empty, and the clamped
        // loops do the whole row.
        const int innerEnd = w - r > innerBegin ? w - r : innerBegin;
        int x = 0;
        for (; x < innerBegin; ++x) {
          sum += s[clampIdx(x + r, w) * st + o];
          d[x * st + o] = norm.h(sum);
          sum -= s[clampIdx(x - r, w) * st + o];
        }
        for (; x < innerEnd; ++x) {
          sum += s[(x + r) * st + o];
          d[x * st + o] = norm.h(sum);
          sum -= s[(x - r) * st + o];
        }
        for (; x < w; ++x) {
          sum += s[clampIdx(x + r, w) * st + o];
          d[x * st + o] = norm.h(sum);
          sum -= s[clampIdx(x - r, w) * st + o];
        }
      }
    }
  }
}

// Vertical running sum over columns c0..c1 - 1 with one accumulator per
// column and channel (acc holds (c1 - c0) * count entries); rows are walked
// in memory order.
template <class L>
void verticalColumns(const typename L::T *src, typename L::T *dst, int w, int h, int r, int c0, int c1, bool wrap,
                     typename L::A *acc) {
  using T = typename L::T;
  using A = typename L::A;
  const typename L::Norm norm(r);
  const int st = L::stride;
  const size_t rowLen = (size_t)w * st;
  auto row = [&](int y) { return src + rowLen * y; };
  const int n = c1 - c0;
  if (wrap) {
    // The accumulators come from an uninitialised allocation and are used again for every pass, so
    // they must be reset here.
    for (int k = 0; k < n * L::count; ++k) acc[k] = 0;
    for (int i = -r; i <= r; ++i) {
      const T *s = row(wrapIdx(i, h));
      for (int c = 0; c < n; ++c)
        for (int ci = 0; ci < L::count; ++ci) acc[c * L::count + ci] += s[(c0 + c) * st + L::channel[ci]];
    }
  } else {
    const T *s0 = row(0);
    for (int c = 0; c < n; ++c)
      for (int ci = 0; ci < L::count; ++ci) acc[c * L::count + ci] = (A)r * (A)s0[(c0 + c) * st + L::channel[ci]];
    // Row r is included, unlike in the horizontal start: the loop below writes first and moves the
    // window afterwards, so the window for row 0 must already hold all 2r + 1 rows.
    for (int i = 0; i <= r; ++i) {
      const T *s = row(clampIdx(i, h));
      for (int c = 0; c < n; ++c)
        for (int ci = 0; ci < L::count; ++ci) acc[c * L::count + ci] += s[(c0 + c) * st + L::channel[ci]];
    }
  }
  for (int y = 0; y < h; ++y) {
    T *d = dst + rowLen * y;
    for (int c = 0; c < n; ++c)
      for (int ci = 0; ci < L::count; ++ci) d[(c0 + c) * st + L::channel[ci]] = norm.v(acc[c * L::count + ci]);
    // Moves the window from y to y + 1. After the last row the indices still clamp or wrap to a
    // valid row, so the read is harmless and the sum is simply not used. The same holds for a
    // radius larger than the height.
    const T *add = row(wrap ? wrapIdx((long long)y + r + 1, h) : clampIdx(y + r + 1, h));
    const T *sub = row(wrap ? wrapIdx((long long)y - r, h) : clampIdx(y - r, h));
    for (int c = 0; c < n; ++c)
      for (int ci = 0; ci < L::count; ++ci) {
        const int o = (c0 + c) * st + L::channel[ci];
        A &a = acc[c * L::count + ci];
        a += add[o];
        a -= sub[o];
      }
  }
}

// ---- task pool jobs --------------------------------------------------------

// The job context shared by every band job of this module.
struct BlurContext {
  const void *source;
  void *destination;
  // Set only for the ping-pong jobs; the single-pass jobs receive their temporary buffer as source
  // or destination.
  void *scratch;  // the other buffer of the ping-pong member
  // One entry per column and channel of the full width, or null for a job that only runs
  // horizontally.
  void *accumulators;
  int width;
  int height;
  // Already limited to the width minus 1 by the code that fills the context; the jobs do not check
  // it again.
  int radius;
  int passes;
};
// Jobs hold a pointer to this object, not a copy, so it may be changed only once the tasks of the
// previous phase have finished. Blurs that run on the calling thread do not touch it.
BlurContext g_blur;

template <class L>
void horizontalJob(TaskFuncParams tp) {
  const BlurContext &c = *static_cast<const BlurContext *>(tp.context);
  horizontalRows<L>(static_cast<const typename L::T *>(c.source), static_cast<typename L::T *>(c.destination),
                    c.width, c.radius, tp.firstRow, tp.endRow, false);
}

// Here firstRow and endRow of the task carry a range of columns, as set up by runColumnRanges.
template <class L>
void verticalJob(TaskFuncParams tp) {
  const BlurContext &c = *static_cast<const BlurContext *>(tp.context);
  // Column ranges are disjoint, so each job uses its own slice of one shared
  // accumulator row that the splitter allocated before any job started.
  typename L::A *acc = static_cast<typename L::A *>(c.accumulators) + (size_t)tp.firstRow * L::count;
  verticalColumns<L>(static_cast<const typename L::T *>(c.source), static_cast<typename L::T *>(c.destination),
                     c.width, c.height, c.radius, tp.firstRow, tp.endRow, false, acc);
}

// At least 1, because runColumnRanges divides by it.
int jobCount() {
  const int t = MP_UI_GetThreadCount();
  return t < 1 ? 1 : t;
}

void runRowBands(TaskFunc func, int height) {
  TaskFuncParams tp{};
  tp.context = &g_blur;
  MP_RunThreadRule(func, tp, height);
}

// Splits the width into adjoining ranges that differ by at most one column: width 10 over 4 jobs
// gives 0-2, 2-5, 5-7 and 7-10, ends excluded. The end of job k is computed like the start of job
// k + 1, so there is neither gap nor overlap.
void runColumnRanges(TaskFunc func, int width) {
  const int jobs = jobCount();
  TaskFuncParams tp{};
  tp.context = &g_blur;
  tp.jobCount = jobs;
  for (int k = 0; k < jobs; ++k) {
    const long long a = (long long)k * width / jobs;
    const long long b = (long long)(k + 1) * width / jobs;
    const int first = (int)(a < 0 ? 0 : a);
    const int end = (int)(b > width ? width : b);
    // With fewer columns than jobs some ranges are empty. They start no task, and the job indices
    // of the others then have gaps.
    if (end <= first) continue;
    tp.firstRow = first;
    tp.endRow = end;
    tp.jobIndex = k;
    RunTask(func, tp);
  }
  // Callers refill g_blur or free the buffers right after this returns, so no job may still be
  // running.
  WaitForTasks();
}

// One horizontal and one vertical pass on the task pool.
template <class L>
void poolPass(const typename L::T *src, typename L::T *tmp, typename L::T *dst, int w, int h, int r,
              typename L::A *acc) {
  // The vertical phase reads rows from every horizontal band, so the whole temporary buffer must
  // be finished before the context is switched to it as source.
  g_blur = BlurContext{src, tmp, nullptr, acc, w, h, r, 1};
  runRowBands(horizontalJob<L>, h);
  g_blur = BlurContext{tmp, dst, nullptr, acc, w, h, r, 1};
  runColumnRanges(verticalJob<L>, w);
}

// ---- pass plans ------------------------------------------------------------

inline int limitRadius(int r, int w) { return r > w - 1 ? w - 1 : r; }

// Bytes of a w x h picture of bpp bytes per pixel, or 0 when the size does
// not fit the address range (such a picture cannot exist, nothing is done).
size_t pictureBytes(int w, int h, size_t bpp) {
  size_t bytes = 0;
  // Zero doubles as the failure value, and callers answer it with an out-of-memory result. They
  // have already turned away sizes that are not positive.
  if (__builtin_mul_overflow((size_t)w * (size_t)h, bpp, &bytes)) return 0;
  return bytes;
}

// Even split: every pass uses R / P; empty when that is below 1.
std::vector<int> evenSplit(int radius, int passes) {
  if (passes < 1) return {};
  // The remainder is dropped: radius 7 in 3 passes gives 2, 2, 2, and radius 2 in 3 passes gives
  // no pass at all.
  const int r = radius / passes;
  if (r < 1) return {};
  return std::vector<int>((size_t)passes, r);
}

// Step split: a remaining radius Q = R is spent in steps of `step`.
std::vector<int> stepSplit(int radius, int passes, int step) {
  std::vector<int> out;
  int q = radius;
  // Stops when the radius is spent or the passes run out, whichever comes first. Radius 7 with
  // step 3 gives 3, 3, 1 if three passes are allowed, but 3, 3 if only two are. A step of 0 ends
  // in an empty plan.
  for (int p = 0; p < passes && q > 0; ++p) {
    const int r = q < step ? q : step;
    if (r < 1) break;
    out.push_back(r);
    q -= r;
  }
  return out;
}

// Reads R = p[0][0] / p[1][0] (single-precision quotient) and P = p[1][0] of
// a kernel-style call; a missing or unusable pass count gives no passes.
std::vector<int> kernelEvenSplit(const MP_Params *params, int width) {
  const float radius = params->p[0][0];
  const float passes = params->p[1][0];
  // The upper bound on the pass count limits the size of the vector built below.
  if (!std::isfinite(radius) || !std::isfinite(passes) || passes < 1.0f || passes > 1.0e6f) return {};
  const float q = radius / passes;
  if (!(q >= 1.0f)) return {};
  // Comparing as float before the cast keeps a huge quotient from overflowing int; runPlan later
  // narrows the radius to the width minus 1. The quotient uses the unrounded pass count: radius 10
  // with 2.5 passes gives two passes of radius 4.
  const int r = q > (float)width ? width : (int)q;
  return std::vector<int>((size_t)(int)passes, r);
}

// Owns the working memory of one call and frees it on every return path. Pass it by reference: a
// copy would free the same pointers twice.
template <class L>
struct Buffers {
  typename L::T *temp = nullptr;
  typename L::A *acc = nullptr;
  // Stays false for a temporary buffer supplied by the caller, which the destructor must leave
  // alone.
  bool ownTemp = false;
  ~Buffers() {
    if (ownTemp) std::free(temp);
    std::free(acc);
  }
  // The colour blurs take their memory from the framework allocator, whose
  // test switch lets a filter's failed blur be checked; the plane blurs,
  // which other filters' memory tests count around, use the heap directly.
  static void *allocate(size_t bytes) {
    if constexpr (std::is_same_v<L, RGB48>)
      return MP_FrameworkAlloc(bytes);
    else
      return std::malloc(bytes);
  }
  // Allocates what a call needs before any pass starts; false on failure.
  bool get(int w, int h, int bytesPerPixel, void *callerTemp, bool needTemp) {
    if (needTemp) {
      if (callerTemp) {
        temp = static_cast<typename L::T *>(callerTemp);
      } else {
        size_t bpp = sizeof(typename L::T) * L::stride;
        // A larger pixel size given by the caller enlarges the buffer; a smaller one is ignored,
        // since the passes index with the layout's own stride.
        if (bytesPerPixel > 0 && (size_t)bytesPerPixel > bpp) bpp = (size_t)bytesPerPixel;
        const size_t bytes = pictureBytes(w, h, bpp);
        if (bytes == 0) return false;
        temp = static_cast<typename L::T *>(allocate(bytes));
        ownTemp = true;
        if (!temp) return false;
      }
    }
    // If this fails after the temporary buffer was obtained, the destructor still releases that
    // buffer.
    acc = static_cast<typename L::A *>(allocate((size_t)w * L::count * sizeof(typename L::A)));
    return acc != nullptr;
  }
};

// Runs the planned passes. Every pass reads the source unless `chain` is set
// (then later passes read the destination, the previous result).
template <class L>
void runPlan(const std::vector<int> &radii, int w, int h, const void *source, void *destination, Buffers<L> &buf,
             bool pool, bool wrap, bool chain) {
  using T = typename L::T;
  const T *src = static_cast<const T *>(source);
  T *dst = static_cast<T *>(destination);
  bool first = true;
  for (int radius : radii) {
    // The limit comes from the width alone and serves both directions. A width of 1 gives radius
    // 0, and the pass is skipped.
    const int r = limitRadius(radius, w);
    if (r < 1) continue;
    // Without `chain`, passes build on one another only when source and destination are the same
    // buffer; with separate buffers each pass starts from the source again and overwrites the last
    // result.
    const T *s = (chain && !first) ? dst : src;
    if (pool) {
      poolPass<L>(s, buf.temp, dst, w, h, r, buf.acc);
    } else {
      // Reading s and writing the temporary buffer first, then going from there to dst, is what
      // allows source and destination to be the same.
      horizontalRows<L>(s, buf.temp, w, r, 0, h, wrap);
      verticalColumns<L>(buf.temp, dst, w, h, r, 0, w, wrap, buf.acc);
    }
    first = false;
  }
}

// The common body of the members that blur in place.
template <class L>
int blurInPlace(const std::vector<int> &radii, int w, int h, void *src, void *dst, int dbpp, void *callerTemp,
                bool requireTemp, bool pool, bool wrap) {
  // Pointers are tested before the size, so a null buffer is an error even for an empty picture.
  // blurRGB48 tests in the opposite order and reports an empty picture as a bad size.
  if (!src || !dst) return MP_ZEROPOINTER;
  if (w <= 0 || h <= 0) return MP_SUCCESS;
  if (requireTemp && !callerTemp) return MP_OUTOFMEMORY;
  Buffers<L> buf;
  // Allocated before any pixel is written, so a failure leaves the destination untouched. This
  // happens even for an empty plan, which then returns success without writing.
  if (!buf.get(w, h, dbpp, callerTemp, true)) return MP_OUTOFMEMORY;
  runPlan<L>(radii, w, h, src, dst, buf, pool, wrap, false);
  return MP_SUCCESS;
}

void copyImage(const void *src, void *dst, size_t bytes) {
  if (src != dst) std::memmove(dst, src, bytes);
}

// The RGB48 pair: the first pass reads the source, later ones the
// destination; with no pass the source is copied.
int blurRGB48(int radius, int passes, int w, int h, void *src, void *dst, int dbpp, void *callerTemp,
              bool requireTemp) {
  if (w <= 0 || h <= 0) return MP_BLUR_BADSIZE;
  if (!src || !dst) return MP_ZEROPOINTER;
  if (requireTemp && !callerTemp) return MP_OUTOFMEMORY;
  Buffers<RGB48> buf;
  if (!buf.get(w, h, dbpp, callerTemp, true)) return MP_OUTOFMEMORY;
  const std::vector<int> radii = evenSplit(radius, passes);
  // All radii of an even split are equal, so checking the first one decides for the whole plan.
  if (radii.empty() || limitRadius(radii.front(), w) < 1) {
    copyImage(src, dst, (size_t)w * h * 6);
    return MP_SUCCESS;
  }
  runPlan<RGB48>(radii, w, h, src, dst, buf, true, false, true);
  return MP_SUCCESS;
}

// ---- ping-pong -------------------------------------------------------------

template <class L>
void pingPongHorizontalJob(TaskFuncParams tp) {
  using T = typename L::T;
  const BlurContext &c = *static_cast<const BlurContext *>(tp.context);
  T *image = static_cast<T *>(c.destination);
  T *scratch = static_cast<T *>(c.scratch);
  // Rows do not depend on each other horizontally, so a band can run all its passes without
  // waiting for other bands. Pass 1 goes from source to scratch, pass 2 from scratch to image,
  // pass 3 from image to scratch. The source is read only in pass 1, so it may be the image
  // itself.
  for (int p = 1; p <= c.passes; ++p) {
    const T *s = p == 1 ? static_cast<const T *>(c.source) : (p % 2 == 0 ? scratch : image);
    T *d = p % 2 == 1 ? scratch : image;
    horizontalRows<L>(s, d, c.width, c.radius, tp.firstRow, tp.endRow, false);
  }
}

template <class L>
void pingPongVerticalJob(TaskFuncParams tp) {
  using T = typename L::T;
  const BlurContext &c = *static_cast<const BlurContext *>(tp.context);
  T *image = static_cast<T *>(c.destination);
  T *scratch = static_cast<T *>(c.scratch);
  typename L::A *acc = static_cast<typename L::A *>(c.accumulators) + (size_t)tp.firstRow * L::count;
  // Picks up where the horizontal passes stopped: in scratch after an odd count, in the image
  // after an even one. As many vertical passes follow, so the result always ends in the image.
  // With 3 passes they go scratch to image, image to scratch, scratch to image.
  T *from = c.passes % 2 == 1 ? scratch : image;
  T *to = from == scratch ? image : scratch;
  for (int p = 1; p <= c.passes; ++p) {
    verticalColumns<L>(from, to, c.width, c.height, c.radius, tp.firstRow, tp.endRow, false, acc);
    T *t = from;
    from = to;
    to = t;
  }
}

}  // namespace

int MP_BlurShortBuffer(int width, int height, void *source, void *destination, int, int destinationBytesPerPixel,
                       MP_Params *params) {
  // Must come before the call, because kernelEvenSplit reads through params while the arguments
  // are being built.
  if (!params) return MP_ZEROPOINTER;
  return blurInPlace<SignedPlane>(kernelEvenSplit(params, width), width, height, source, destination,
                                  destinationBytesPerPixel, nullptr, false, false, false);
}

int MP_BlurShortBufferWrap(int width, int height, void *source, void *destination, int,
                           int destinationBytesPerPixel, MP_Params *params) {
  if (!params) return MP_ZEROPOINTER;
  return blurInPlace<SignedPlane>(kernelEvenSplit(params, width), width, height, source, destination,
                                  destinationBytesPerPixel, nullptr, false, false, true);
}

int MP_BlurGrey16Wrap(int width, int height, void *source, void *destination, int, int destinationBytesPerPixel,
                      MP_Params *params) {
  if (!params) return MP_ZEROPOINTER;
  return blurInPlace<SignedPlane>(kernelEvenSplit(params, width), width, height, source, destination,
                                  destinationBytesPerPixel, nullptr, false, false, true);
}

int MP_MT_BlurShortBuffer(int radius, int passes, int width, int height, void *source, void *destination, int,
                          int destinationBytesPerPixel) {
  return blurInPlace<SignedPlane>(evenSplit(radius, passes), width, height, source, destination,
                                  destinationBytesPerPixel, nullptr, false, true, false);
}

int MP_MT_BlurShortBufferTemp(int radius, int passes, int width, int height, void *source, void *destination, int,
                              int destinationBytesPerPixel, void *temporary) {
  return blurInPlace<SignedPlane>(evenSplit(radius, passes), width, height, source, destination,
                                  destinationBytesPerPixel, temporary, true, true, false);
}

int MP_MT_BlurShortBufferRounded(int radius, int passes, int width, int height, void *source, void *destination) {
  return blurInPlace<SignedPlaneRounded>(evenSplit(radius, passes), width, height, source, destination, 2, nullptr,
                                         false, true, false);
}

int MP_BlurShortBufferWrapRounded(int width, int height, void *source, void *destination, MP_Params *params) {
  if (!params) return MP_ZEROPOINTER;
  return blurInPlace<SignedPlaneRounded>(kernelEvenSplit(params, width), width, height, source, destination, 2,
                                         nullptr, false, false, true);
}

int MP_BlurGrey16WrapSteps(int width, int height, void *source, void *destination, int,
                           int destinationBytesPerPixel, MP_Params *params) {
  if (!params) return MP_ZEROPOINTER;
  const float pr = params->p[0][0];
  const float pp = params->p[1][0];
  std::vector<int> radii;
  // The upper bounds keep both casts and radius + 1 within int; the lower bound on pp prevents a
  // division by zero.
  if (std::isfinite(pr) && std::isfinite(pp) && pp >= 1.0f && pr >= 1.0f && pr < 2.0e9f && pp < 2.0e9f) {
    const int radius = (int)pr;
    const int passes = (int)pp;
    // This step rounds down from radius + 1, so part of the radius can stay unspent. Radius 7 in 2
    // passes gives 4, 3, but radius 10 in 4 passes gives step 2 and four passes of 2.
    radii = stepSplit(radius, passes, (radius + 1) / passes);
  }
  return blurInPlace<UnsignedPlane>(radii, width, height, source, destination, destinationBytesPerPixel, nullptr,
                                    false, false, true);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, void *source,
                                            void *destination, int, int destinationBytesPerPixel) {
  std::vector<int> radii;
  // The step is rounded up, so the full radius is spent: 10 in 4 passes gives 3, 3, 3, 1. The sum
  // is formed in 64 bits because radius + passes may exceed int.
  if (passes >= 1 && radius >= 1) radii = stepSplit(radius, passes, (int)(((long long)radius + passes - 1) / passes));
  return blurInPlace<UnsignedPlane>(radii, width, height, source, destination, destinationBytesPerPixel, nullptr,
                                    false, true, false);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int radius, int passes, int width, int height, void *source,
                                                void *destination, int, int destinationBytesPerPixel,
                                                void *temporary) {
  // Uses the even split, so radius 10 in 4 passes gives 2, 2, 2, 2 here.
  return blurInPlace<UnsignedPlane>(evenSplit(radius, passes), width, height, source, destination,
                                    destinationBytesPerPixel, temporary, true, true, false);
}

int MP_MT_BlurUnsignedShortBufferPingPong(int radius, int passes, int width, int height, void *source,
                                          void *destination, int, int destinationBytesPerPixel) {
  if (!source || !destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bpp = destinationBytesPerPixel > 2 ? (size_t)destinationBytesPerPixel : 2;
  const size_t bytes = pictureBytes(width, height, bpp);
  // The scratch buffer is obtained from the engine and is not released here; only the accumulators
  // belong to this call.
  void *scratch = bytes ? MP_UI_GetScratchBuffer(bytes) : nullptr;
  if (!scratch) return MP_OUTOFMEMORY;
  Buffers<UnsignedPlane> buf;
  if (!buf.get(width, height, 0, nullptr, false)) return MP_OUTOFMEMORY;
  // Guards the division in the next step. A pass count below 1 or a radius that divides to 0
  // returns success and leaves the destination as it was.
  if (passes < 1) return MP_SUCCESS;
  const int r = limitRadius(radius / passes, width);
  if (r < 1) return MP_SUCCESS;
  g_blur = BlurContext{source, destination, scratch, buf.acc, width, height, r, passes};
  runRowBands(pingPongHorizontalJob<UnsignedPlane>, height);
  runColumnRanges(pingPongVerticalJob<UnsignedPlane>, width);
  return MP_SUCCESS;
}

int MP_MT_BlurRGB48Buffer(int radius, int passes, int width, int height, void *source, void *destination, int,
                          int destinationBytesPerPixel) {
  return blurRGB48(radius, passes, width, height, source, destination, destinationBytesPerPixel, nullptr, false);
}

int MP_MT_BlurRGB48BufferTemp(int radius, int passes, int width, int height, void *source, void *destination, int,
                              int destinationBytesPerPixel, void *temporary) {
  return blurRGB48(radius, passes, width, height, source, destination, destinationBytesPerPixel, temporary, true);
}

int MP_MT_BlurRGB48Horizontal(int radius, int width, int height, void *source, void *destination) {
  if (width <= 0 || height <= 0) return MP_BLUR_BADSIZE;
  if (!source || !destination) return MP_ZEROPOINTER;
  const size_t bytes = pictureBytes(width, height, 6);
  if (bytes == 0) return MP_OUTOFMEMORY;
  const int r = limitRadius(radius, width);
  if (r < 1) {
    copyImage(source, destination, bytes);
    return MP_SUCCESS;
  }
  // A running sum cannot work in place: a shared buffer is read from a copy.
  void *copy = nullptr;
  if (source == destination) {
    copy = std::malloc(bytes);
    if (!copy) return MP_OUTOFMEMORY;
    std::memcpy(copy, source, bytes);
  }
  // No accumulators are set, as horizontalJob keeps its sum in a local variable.
  g_blur = BlurContext{copy ? copy : source, destination, nullptr, nullptr, width, height, r, 1};
  runRowBands(horizontalJob<RGB48>, height);
  std::free(copy);
  return MP_SUCCESS;
}

int MP_MT_BlurRGB48Vertical(int radius, int width, int height, void *source, void *destination) {
  if (width <= 0 || height <= 0) return MP_BLUR_BADSIZE;
  if (!source || !destination) return MP_ZEROPOINTER;
  const size_t bytes = pictureBytes(width, height, 6);
  if (bytes == 0) return MP_OUTOFMEMORY;
  const int r = limitRadius(radius, width);
  if (r < 1) {
    copyImage(source, destination, bytes);
    return MP_SUCCESS;
  }
  Buffers<RGB48> buf;
  // Requests only the accumulators, since a single vertical pass writes straight to the
  // destination.
  if (!buf.get(width, height, 0, nullptr, false)) return MP_OUTOFMEMORY;
  void *copy = nullptr;
  if (source == destination) {
    copy = std::malloc(bytes);
    if (!copy) return MP_OUTOFMEMORY;
    std::memcpy(copy, source, bytes);
  }
  g_blur = BlurContext{copy ? copy : source, destination, nullptr, buf.acc, width, height, r, 1};
  runColumnRanges(verticalJob<RGB48>, width);
  // The jobs read from this copy, so it is freed only after runColumnRanges has waited for them.
  std::free(copy);
  return MP_SUCCESS;
}

int MP_MT_BlurRGB48OuterChannels(int radius, int passes, int width, int height, void *source, void *destination,
                                 int, int destinationBytesPerPixel) {
  return blurInPlace<OuterChannels>(evenSplit(radius, passes), width, height, source, destination,
                                    destinationBytesPerPixel, nullptr, false, true, false);
}

int MP_BlurFloatPlane(int radius, int passes, int width, int height, void *source, void *destination, int,
                      int destinationBytesPerPixel) {
  return blurInPlace<FloatPlane>(evenSplit(radius, passes), width, height, source, destination,
                                 destinationBytesPerPixel, nullptr, false, false, false);
}

int MP_MT_BlurFloatBuffer(int radius, int passes, int width, int height, void *source, void *destination, int,
                          int destinationBytesPerPixel) {
  return blurInPlace<FloatRGB>(evenSplit(radius, passes), width, height, source, destination,
                               destinationBytesPerPixel, nullptr, false, true, false);
}
