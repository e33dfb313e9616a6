// Detail weight maps: box keys per exposure by running column and row sums,
// one per-pixel selection rule per kernel, majority passes.

#include "engine/merge/detail_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/merge/fusion.h"
#include "engine/merge/keyed_sort.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

// One table for the whole process: each run of RunDetail refills it for its own curve strength
// before the bands read it, so a kernel has to finish before the next one starts. The index must
// lie in 0..65535.
int (&g_DetailCurve)[65536] = MP_Table<int[65536]>();

// The largest brightness of a pixel is 3 * 65535 = 196605. A radius of 50 sums 101 * 101 = 10201
// of them, 2,005,567,605, which still fits a signed int; a radius of 52 would not.
constexpr int kMaxRadius = 50;  // keeps every box sum inside 32 bits
constexpr int kSelected = 65535;

enum class Rule { Median, RGBMedian, MultiMedian, LumBubble, CreateLUM, Sigma, SimpleMedian, Dark, Bright, SatMax };

// Key kinds: brightness, red, green, blue, saturation.
enum Kind { kBright = 0, kRed, kGreen, kBlue, kSat, kKinds };

// Settings of one run, filled by RunDetail and copied into g_Job, from which the bands only read.
// `kinds` must mark the keys that Select reads for the rule, because the others are never
// computed.
struct Job {
  SFusionContext *ctx;
  Rule rule;
  int W, H, n, N;
  int O;    // classes
  float s;  // strength
  bool kinds[kKinds];
  int kindCount;
  // Per band: for each used kind, n rows of column sums, then n rows of keys.
  std::vector<int *> band;
};

// The job context of the running detail kernel.
Job g_Job;

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Brightness is the plain sum of the channels, 0..196605, not their mean; the division by three is
// left to the divisor in DetailRows.
inline int PixelValue(const unsigned short *px, int kind) {
  switch (kind) {
    case kBright:
      return px[0] + px[1] + px[2];
    case kRed:
      return px[0];
    case kGreen:
      return px[1];
    case kBlue:
      return px[2];
    default: {
      const int mx = std::max({px[0], px[1], px[2]}), mn = std::min({px[0], px[1], px[2]});
      // Black has no saturation and would divide by zero. The product peaks at 65535 * 16383 =
      // 1,073,659,905 and so stays inside an int.
      return mx == 0 ? 0 : (mx - mn) * 16383 / mx;
    }
  }
}

// CreateLUM writes graded weights, which a majority pass would flatten to 0 or 65535.
bool NeedsMajority(Rule r) { return r != Rule::CreateLUM; }
// These rules write the one winning exposure and leave the rest at -1, so what the maps held
// before would show through if they were not zeroed first.
bool ClearsMaps(Rule r) { return r == Rule::SimpleMedian || r == Rule::Dark || r == Rule::Bright || r == Rule::SatMax; }

// Consensus run over positions 0..n-1 of keys sorted ascending by the
// brightness key: `fits(start, i, tau, spread)` tells whether positions
// start..i agree within tau and gives their brightness spread.
struct Run {
  // The default is position 0 alone, the darkest key. It stands when no two keys agree at any
  // tolerance, when n is 1 and when O is 0.
  int start = 0, len = 1, spread = 0;
};
// Widens the tolerance in steps of O * 208 until at least two neighbours in the sorted order
// agree. With O = 2 and keys 1000, 1500, 1700 the first tau is 416: 1500 is 500 away and starts a
// new run, 1700 is 200 from it, and the result is start 1, length 2, spread 200.
template <class Fits>
Run ConsensusRun(int n, int O, Fits &&fits) {
  Run best;
  for (int m = 1; m <= O; ++m) {
    const int tau = m * O * 208;
    best = Run{};
    int cs = 0, clen = 1;
    for (int i = 1; i < n; ++i) {
      int spread = 0;
      if (fits(cs, i, tau, spread)) {
        ++clen;
        // The longest run wins, then the narrower one; on a full tie the earlier, darker run
        // stays.
        if (clen > best.len || (clen == best.len && spread < best.spread)) best = Run{cs, clen, spread};
      } else {
        // The misfit opens the next run, so runs never overlap: with tau 416 and keys 0, 300, 600
        // the pair 300 and 600 is not tried.
        cs = i;
        clen = 1;
      }
    }
    // The smallest tolerance that gives any agreement decides; a wider one could only draw in
    // exposures that agree less well.
    if (best.len >= 2) break;
  }
  return best;
}

// Selection of one pixel. keys[kind][k] are the keys of exposure k; w[k]
// receives the weights (entries the rule does not write stay -1).
void Select(const Job &job, int keys[kKinds][MP_FUSION_MAX_IMAGES], int *w) {
  const int n = job.n;
  // Sorting q carries e along, so e[i] names the exposure whose key ended at position i.
  int q[MP_FUSION_MAX_IMAGES], e[MP_FUSION_MAX_IMAGES];
  auto sortBy = [&](int kind) {
    for (int k = 0; k < n; ++k) q[k] = keys[kind][k], e[k] = k;
    MP_quickSortKeyed(q, e, 0, n - 1);
  };
  // In sorted keys the two ends span everything between them, so one subtraction judges the whole
  // run. The comparison is strict: a spread equal to tau does not fit.
  auto sortedSpread = [&](int cs, int i, int tau, int &spread) {
    spread = q[i] - q[cs];
    return spread < tau;
  };
  switch (job.rule) {
    case Rule::Median:
    case Rule::CreateLUM: {
      sortBy(kBright);
      const Run r = ConsensusRun(n, job.O, sortedSpread);
      if (job.rule == Rule::Median) {
        for (int k = 0; k < n; ++k) w[k] = 0;
        for (int i = r.start; i < r.start + r.len; ++i) w[e[i]] = kSelected;
      } else {
        // Keys inside the consensus range get 0, those outside a weight that grows with the square
        // of their distance from the nearer end. A key 8192 above `hi` gives d = 512 and 262144 >>
        // 8 = 1024.
        const int lo = q[r.start], hi = q[r.start + r.len - 1];
        for (int k = 0; k < n; ++k) {
          const int key = keys[kBright][k];
          int v = 0;
          if (key < lo) {
            const int d = (key - lo) >> 4;
            v = (d * d) >> 8;
          } else if (key > hi) {
            const int d = (key - hi) >> 4;
            v = (d * d) >> 8;
          }
          w[k] = std::min(v, 65535);  // -65535 >> 4 is -4096: 65536 would wrap to 0
        }
      }
      break;
    }
    case Rule::RGBMedian: {
      int r[MP_FUSION_MAX_IMAGES], g[MP_FUSION_MAX_IMAGES], b[MP_FUSION_MAX_IMAGES];
      for (int k = 0; k < n; ++k) {
        q[k] = keys[kBright][k], e[k] = k;
        r[k] = keys[kRed][k], g[k] = keys[kGreen][k], b[k] = keys[kBlue][k];
      }
      // The channel keys must move together with the brightness, as `fits` reads all four arrays
      // at the same position.
      MP_quickSortKeyed4(q, r, g, b, e, 0, n - 1);
      auto fits = [&](int cs, int i, int tau, int &spread) {
        spread = q[i] - q[cs];
        if (spread >= tau) return false;
        // The channels are not in ascending order themselves, so their spread needs a scan over
        // the whole run. This parts exposures of equal brightness but different colour, such as a
        // pure red and a pure green.
        for (const int *c : {r, g, b}) {
          int lo = c[cs], hi = c[cs];
          for (int j = cs + 1; j <= i; ++j) lo = std::min(lo, c[j]), hi = std::max(hi, c[j]);
          if (hi - lo >= tau) return false;
        }
        return true;
      };
      const Run run = ConsensusRun(n, job.O, fits);
      for (int k = 0; k < n; ++k) w[k] = 0;
      for (int i = run.start; i < run.start + run.len; ++i) w[e[i]] = kSelected;
      break;
    }
    case Rule::MultiMedian: {
      int votes[MP_FUSION_MAX_IMAGES] = {};
      for (int kind : {kRed, kGreen, kBlue}) {
        sortBy(kind);
        const Run run = ConsensusRun(n, job.O, sortedSpread);
        for (int i = run.start; i < run.start + run.len; ++i) ++votes[e[i]];
      }
      // An exposure must belong to the consensus run of red, green and blue alike; two votes out
      // of three give 0. If the three runs share no exposure, the pixel is 0 in all maps.
      for (int k = 0; k < n; ++k) w[k] = votes[k] == 3 ? kSelected : 0;
      break;
    }
    case Rule::LumBubble: {
      // Half a class step: O = 2 gives 208. Keys 1000, 1100 and 1250 then have 1, 2 and 1 near
      // neighbours, and only the middle one is selected.
      const int tol = (job.O * 208) >> 1;
      int near[MP_FUSION_MAX_IMAGES], most = -1;
      for (int k = 0; k < n; ++k) {
        near[k] = 0;
        for (int j = 0; j < n; ++j)
          if (j != k && std::abs(keys[kBright][j] - keys[kBright][k]) < tol) ++near[k];
        most = std::max(most, near[k]);
      }
      // Every exposure that ties for the most neighbours is selected; if none has a neighbour,
      // `most` is 0 and all of them are.
      for (int k = 0; k < n; ++k) w[k] = near[k] == most ? kSelected : 0;
      break;
    }
    case Rule::Sigma: {
      float v[MP_FUSION_MAX_IMAGES], mu = 0.0f;
      // The division by three puts v into 0..1/3, so no deviation exceeds 1/3 and a selected
      // exposure's weight lies between about 43690 and 65535.
      for (int k = 0; k < n; ++k) mu += v[k] = static_cast<float>(keys[kBright][k]) * kInv65535 / 3.0f;
      mu /= static_cast<float>(n);
      float var = 0.0f;
      for (int k = 0; k < n; ++k) var += (v[k] - mu) * (v[k] - mu);
      // The strength sets how many standard deviations are accepted: 0.1 at s = 0, 1.9 at s = 1.
      const float t = std::sqrt(var / static_cast<float>(n)) * (1.8f * job.s + 0.1f);
      for (int k = 0; k < n; ++k) {
        const float dev = std::fabs(v[k] - mu);
        w[k] = dev < t ? static_cast<int>((1.0f - dev) * 65535.0f) : 0;
      }
      break;
    }
    case Rule::SimpleMedian:
      sortBy(kBright);
      // With an even count this is the upper of the two middle keys: for n = 4 position 2, the
      // third darkest.
      w[e[n / 2]] = kSelected;
      break;
    case Rule::Dark:
    case Rule::Bright:
    case Rule::SatMax: {
      const int kind = job.rule == Rule::SatMax ? kSat : kBright;
      int best = 0;
      for (int k = 1; k < n; ++k) {
        const int a = keys[kind][k], b = keys[kind][best];
        // The strict comparisons leave a tie with the exposure of the lowest index.
        if (job.rule == Rule::Dark ? a < b : a > b) best = k;
      }
      w[best] = kSelected;
      break;
    }
  }
}

// Row worker of the main passes: rows [first, end) with the band's rows.
void DetailRows(int first, int end, int jobIndex) {
  // Bands share this job but write only their own rows of the weight maps and their own working
  // memory, so they need no lock.
  const Job &job = g_Job;
  const int W = job.W, H = job.H, n = job.n, N = job.N;
  int *mem = job.band[jobIndex];
  int *col[kKinds] = {}, *key[kKinds] = {};
  {
    int slot = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
      if (!job.kinds[kind]) continue;
      // Used kinds are packed without gaps: MultiMedian has red in slot 0, green in 1 and blue in
      // 2. The pointers of unused kinds stay null, which the loops below test.
      col[kind] = mem + static_cast<long long>(slot) * 2 * n * W;
      key[kind] = col[kind] + static_cast<long long>(n) * W;
      ++slot;
    }
  }
  const int box = (2 * N + 1) * (2 * N + 1);
  // Brightness is a sum of three channels, so 3 * box brings its mean back to 0..65535. Saturation
  // shares that divisor and ends at 5461 or less, which keeps the order that SatMax compares.
  auto divisor = [box](int kind) { return kind == kBright || kind == kSat ? 3 * box : box; };
  auto pixel = [&](int k, int x, int y) {
    return job.ctx->images[k] + 3 * (static_cast<long long>(y) * W + x);
  };

  // Column sums of rows first - N .. first + N.
  for (int kind = 0; kind < kKinds; ++kind) {
    if (!col[kind]) continue;
    for (int k = 0; k < n; ++k) {
      int *c = col[kind] + static_cast<long long>(k) * W;
      for (int x = 0; x < W; ++x) c[x] = 0;
      for (int j = -N; j <= N; ++j) {
        // Rows beyond the picture repeat the edge row, so each box always holds the full number of
        // samples and one divisor serves all pixels. Summing afresh at the band's first row makes
        // the result independent of where bands begin.
        const int yy = Clamp(first + j, 0, H - 1);
        for (int x = 0; x < W; ++x) c[x] += PixelValue(pixel(k, x, yy), kind);
      }
    }
  }

  int keys[kKinds][MP_FUSION_MAX_IMAGES];
  int w[MP_FUSION_MAX_IMAGES];
  for (int y = first; y < end; ++y) {
    // Box sums along the row, mapped to keys.
    for (int kind = 0; kind < kKinds; ++kind) {
      if (!col[kind]) continue;
      const int div = divisor(kind);
      for (int k = 0; k < n; ++k) {
        const int *c = col[kind] + static_cast<long long>(k) * W;
        int *out = key[kind] + static_cast<long long>(k) * W;
        int S = 0;
        for (int i = -N; i <= N; ++i) S += c[Clamp(i, 0, W - 1)];
        for (int x = 0; x < W; ++x) {
          out[x] = g_DetailCurve[Clamp(S / div, 0, 65535)];
          // Slides the window on to x + 1 after the key of x is written. With N = 1 the sum at x =
          // 0 is c[0] + c[0] + c[1]; adding c[2] and dropping the repeated c[0] leaves c[0] + c[1]
          // + c[2].
          S += c[Clamp(x + N + 1, 0, W - 1)] - c[Clamp(x - N, 0, W - 1)];
        }
      }
    }
    const long long row = static_cast<long long>(y) * W;
    for (int x = 0; x < W; ++x) {
      for (int kind = 0; kind < kKinds; ++kind)
        if (key[kind])
          for (int k = 0; k < n; ++k) keys[kind][k] = key[kind][static_cast<long long>(k) * W + x];
      // -1 marks "not written": the loop after Select skips such entries, and the map keeps the
      // value it had.
      for (int k = 0; k < n; ++k) w[k] = -1;
      Select(job, keys, w);
      for (int k = 0; k < n; ++k)
        if (w[k] >= 0) job.ctx->weightMaps[k][row + x] = static_cast<unsigned short>(w[k]);
    }
    // Move the column sums down one row.
    if (y + 1 < end) {
      // Both rows are clamped as in the first summation; otherwise the sums would drift near the
      // top and bottom edges.
      const int add = Clamp(y + N + 1, 0, H - 1), sub = Clamp(y - N, 0, H - 1);
      for (int kind = 0; kind < kKinds; ++kind) {
        if (!col[kind]) continue;
        for (int k = 0; k < n; ++k) {
          int *c = col[kind] + static_cast<long long>(k) * W;
          for (int x = 0; x < W; ++x) c[x] += PixelValue(pixel(k, x, add), kind) - PixelValue(pixel(k, x, sub), kind);
        }
      }
    }
  }
}

using BandFunc = std::function<void(int first, int end, int job)>;
// The context points to the caller's function object, which stays alive because RunPasses waits
// for its tasks before it returns.
void BandTrampoline(TaskFuncParams p) {
  (*static_cast<const BandFunc *>(p.context))(p.firstRow, p.endRow, p.jobIndex);
}

// Q passes of T bands; after each pass `afterPass(i)` (i = 1..Q).
void RunPasses(int height, int passes, const BandFunc &func, const std::function<void(int)> &afterPass) {
  // Must equal the count with which RunDetail sized job.band, since the job index runs up to T - 1
  // and selects a band's memory there.
  const int T = std::max(1, MP_UI_GetThreadCount());
  TaskFuncParams base{};
  base.context = const_cast<BandFunc *>(&func);
  base.jobCount = T;
  // Runs on across the passes, so each pass continues at the row where the last one stopped.
  int begin = 0;
  for (int i = 0; i < passes; ++i) {
    for (int j = 1; j <= T; ++j) {
      const int end = MP_PassTaskEnd(i, j, height, T, passes);
      if (end <= begin) continue;
      base.firstRow = begin;
      base.endRow = end;
      base.jobIndex = j - 1;
      RunTask(BandTrampoline, base);
      begin = end;
    }
    // The next pass hands out the same job indices, and with them the same working rows, so no
    // task of this pass may still be running.
    WaitForTasks();
    if (afterPass) afterPass(i + 1);
  }
}

// Shared body of all kernels: checks the input, allocates, builds the curve, runs the selection
// over the picture and then smooths the maps with N majority passes. `base` and `span` place its
// progress within the caller's: 70 % for the selection, 30 % for the majority.
int RunDetail(Rule rule, SFusionContext *ctx, int O, float s, int N, int n, float a, int stepKey, float base,
              float span) {
  if (!ctx) return MP_ZEROPOINTER;
  const int W = ctx->width, H = ctx->height;
  if (W <= 0 || H <= 0 || n < 1 || n > MP_FUSION_MAX_IMAGES) return MP_NORESOLUTION;
  for (int k = 0; k < n; ++k)
    if (!ctx->images[k] || !ctx->weightMaps[k]) return MP_ZEROPOINTER;
  N = Clamp(N, 0, kMaxRadius);
  // Written as a negation so that NaN, which fails every comparison, also becomes 0.
  if (!(a >= 0.0f)) a = 0.0f;
  if (a > 1.0f) a = 1.0f;
  if (!std::isfinite(s)) s = 0.0f;
  const int T = std::max(1, MP_UI_GetThreadCount());

  Job job{};
  job.ctx = ctx;
  job.rule = rule;
  job.W = W, job.H = H, job.n = n, job.N = N, job.O = O, job.s = s;
  switch (rule) {
    case Rule::RGBMedian:
      job.kinds[kBright] = job.kinds[kRed] = job.kinds[kGreen] = job.kinds[kBlue] = true;
      break;
    case Rule::MultiMedian:
      job.kinds[kRed] = job.kinds[kGreen] = job.kinds[kBlue] = true;
      break;
    case Rule::SatMax:
      job.kinds[kSat] = true;
      break;
    default:
      job.kinds[kBright] = true;
      break;
  }
  for (bool k : job.kinds) job.kindCount += k;

  // Every band's working rows before any band starts: a band that could not
  // work would leave a partly written map behind a successful result.
  const uint64_t perBand = static_cast<uint64_t>(job.kindCount) * 2 * n * static_cast<uint64_t>(W) * sizeof(int);
  job.band.assign(T, nullptr);
  bool ok = true;
  for (int j = 0; j < T && ok; ++j) ok = (job.band[j] = static_cast<int *>(HeapAlloc(perBand))) != nullptr;
  auto release = [&job] {
    for (int *b : job.band) HeapFree(b);
  };
  if (!ok) {
    release();
    return MP_OUTOFMEMORY;
  }

  const uint64_t pixels = static_cast<uint64_t>(W) * static_cast<uint64_t>(H);
  auto *plane = NeedsMajority(rule) ? static_cast<unsigned short *>(Scratch(pixels * sizeof(unsigned short))) : nullptr;
  // Returns only when the table is complete; the bands started below read it without further
  // waiting.
  MP_calcDetailContrastCurve(a);
  if (ClearsMaps(rule))
    for (int k = 0; k < n; ++k) std::fill(ctx->weightMaps[k], ctx->weightMaps[k] + pixels, static_cast<unsigned short>(0));
  // Copied only now, when the band pointers are filled in; the workers see g_Job and not the local
  // job.
  g_Job = job;

  // Aims at some 64 rows per band and pass, half that for the two rules with doubled passes, and
  // at least two passes. H = 4000 with 8 threads gives 4000 / 512 = 7 passes, or 15 for LumBubble
  // and MultiMedian.
  const int Q = std::max(2, (rule == Rule::LumBubble || rule == Rule::MultiMedian) ? 2 * H / (64 * T) : H / (64 * T));
  RunPasses(H, Q, DetailRows, [&](int i) {
    ProgressUpdate(stepKey, base + (static_cast<float>(i) / static_cast<float>(Q)) * span * 0.7f);
  });

  if (plane && N > 0) {
    const int M = std::max(2, H / (64 * T));
    for (int j = 0; j < n; ++j) {
      unsigned short *map = ctx->weightMaps[j];
      // Map and plane swap roles on each repetition, because a majority pass reads neighbouring
      // rows that must not be overwritten yet. RunPasses returns after the whole picture is done,
      // so the swap never meets a running band.
      for (int t = 0; t < N; ++t) {
        const unsigned short *in = t % 2 == 0 ? map : plane;
        unsigned short *out = t % 2 == 0 ? plane : map;
        RunPasses(H, M, [&](int first, int end, int) { MP_calcDetailMajority(in, out, W, H, first, end); }, nullptr);
      }
      // After an odd number of repetitions the result lies in the plane: N = 3 goes map to plane,
      // plane to map, map to plane.
      if (N % 2 == 1) std::copy(plane, plane + pixels, map);
      if (j % 8 == 0 || j == n - 1)
        ProgressUpdate(stepKey, base + 0.7f * span + (static_cast<float>(j + 1) / static_cast<float>(n)) * 0.3f * span);
    }
  }
  release();
  // g_Job holds copies of the pointers just released.
  g_Job.band.clear();
  return MP_SUCCESS;
}

}  // namespace

void MP_calcDetailContrastCurve(float curveStrength) {
  const float d = -1.7f * curveStrength;
  TaskFuncParams base{};
  base.value3.d = d;
  base.firstRow = 0;
  base.endRow = 65536;
  RunTask(
      [](TaskFuncParams p) {
        const float dd = static_cast<float>(p.value3.d);
        for (int i = p.firstRow; i < p.endRow; ++i) {
          const float t = static_cast<float>(i) * kInv65535;
          float v = dd * (0.5f * std::sin((t * 2.0f - 1.0f) * 3.1415927f * 0.5f) + 0.5f) + (1.0f - dd) * t;
          v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
          g_DetailCurve[i] = static_cast<int>(65535.0f * v);
        }
      },
      base);
  // Callers rely on the finished table when this returns.
  WaitForTasks();
}

// Points at the live table, whose contents change with the next call of
// MP_calcDetailContrastCurve.
const int *MP_GetDetailContrastCurve() { return g_DetailCurve; }

// Needs separate input and output, since row y still reads row y - 1 of the input after that row's
// result is written. Row limits outside the picture are cut to it.
void MP_calcDetailMajority(const unsigned short *input, unsigned short *output, int width, int height, int firstRow,
                           int endRow) {
  if (!input || !output || width <= 0 || height <= 0) return;
  for (int y = std::max(0, firstRow); y < std::min(endRow, height); ++y) {
    const unsigned short *rows[3] = {input + static_cast<long long>(Clamp(y - 1, 0, height - 1)) * width,
                                     input + static_cast<long long>(y) * width,
                                     input + static_cast<long long>(Clamp(y + 1, 0, height - 1)) * width};
    unsigned short *out = output + static_cast<long long>(y) * width;
    for (int x = 0; x < width; ++x) {
      // Edge pixels are repeated, so a corner pixel counts four times among its nine samples.
      const int xl = Clamp(x - 1, 0, width - 1), xr = Clamp(x + 1, 0, width - 1);
      int sum = 0;
      for (const unsigned short *r : rows) sum += r[xl] + r[x] + r[xr];
      // The limit is 5 * 65535: of nine samples that are 0 or 65535, five must be set. Graded
      // weights, as Sigma writes them, count by their size, so five selected samples below 65535
      // do not reach it.
      out[x] = sum >= 327675 ? 65535 : 0;
    }
  }
}

int MP_calcPixelDetailMedian(SFusionContext *c, int O, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::Median, c, O, 0.0f, N, n, a, key, base, span);
}
int MP_calcPixelDetailRGBMedian(SFusionContext *c, int O, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::RGBMedian, c, O, 0.0f, N, n, a, key, base, span);
}
int MP_calcPixelDetailMultiMedian(SFusionContext *c, int O, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::MultiMedian, c, O, 0.0f, N, n, a, key, base, span);
}
int MP_calcPixelDetailLumBubble(SFusionContext *c, int O, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::LumBubble, c, O, 0.0f, N, n, a, key, base, span);
}
int MP_calcPixelDetailCreateLUM(SFusionContext *c, int O, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::CreateLUM, c, O, 0.0f, N, n, a, key, base, span);
}
// O is passed as 0 by this kernel and those below, because their rules use no class tolerance.
int MP_calcPixelDetailSigma(SFusionContext *c, float s, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::Sigma, c, 0, s, N, n, a, key, base, span);
}
int MP_calcPixelDetailSimpleMedian(SFusionContext *c, float s, int N, int n, float a, int key, float base,
                                   float span) {
  return RunDetail(Rule::SimpleMedian, c, 0, s, N, n, a, key, base, span);
}
int MP_calcPixelDetailCreateDark(SFusionContext *c, float s, int N, int n, float a, int key, float base, float span) {
  return RunDetail(Rule::Dark, c, 0, s, N, n, a, key, base, span);
}
int MP_calcPixelDetailCreateBright(SFusionContext *c, float s, int N, int n, float a, int key, float base,
                                   float span) {
  return RunDetail(Rule::Bright, c, 0, s, N, n, a, key, base, span);
}
int MP_calcPixelDetailCreateSaturationMaximum(SFusionContext *c, float s, int N, int n, float a, int key, float base,
                                              float span) {
  return RunDetail(Rule::SatMax, c, 0, s, N, n, a, key, base, span);
}
