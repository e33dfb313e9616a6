// The six device twins of the bilateral HDR operators on PoCL's CPU device,
// built once with the manager's program builder (define lines in front),
// against a double-precision reference of their device formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/merge/merge_test_support.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;

namespace {

// Reference side of the comparison: it derives the operator quantities from the same parameter
// record the kernel gets and offers channel access, window walk and neighbour list to the six
// formulas below. Record and picture are held by reference and must outlive it.
struct DevRef {
  const MP_Params &p;
  int width, height;
  const std::vector<uint16_t> &rgb;
  double W, DN, E, BP;
  int K, Kp, step;
  DevRef(const MP_Params &params, int w, int h, const std::vector<uint16_t> &pic, double bpSpan)
      : p(params), width(w), height(h), rgb(pic) {
    W = std::pow(2.0 * p.p[2][0], 3.0);
    DN = p.p[3][0];
    E = p.p[5][0];
    // The added 0.001 keeps the exponent positive even at p[1][0] = 1, so a zero difference still
    // raises to 0 and not to 1.
    BP = (1.0 - p.p[1][0]) * bpSpan + 0.001;
    K = static_cast<int>(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    // The step is taken from the unreduced K, then K is cut to a multiple of it: K = 3 with step 2
    // becomes 2, and the rows sampled are -2, 0 and 2. Kp stays at least 1 because it is a divisor
    // in the Gauss term.
    step = std::max(1, p.loopstep + K / static_cast<int>(p.gpu_loopstep_mulitplier));
    K -= K % step;
    Kp = std::max(K, 1);
  }
  double ch(int x, int y, int c) const { return rgb[(static_cast<size_t>(y) * width + x) * 3 + c] / 65535.0; }
  double lum(int x, int y) const { return ch(x, y, 0) * p.lumr + ch(x, y, 1) * p.lumg + ch(x, y, 2) * p.lumb; }
  // Maps 0 to 1 onto 1 to 65535, so a stored weight is never 0; 0.5 gives 32768.
  static int Encode(double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 65534.0 + 1.0); }
  // Device window: low ends raised by whole steps into the picture.
  template <class F>
  void window(int x, int y, F &&f) const {
    // Raising by whole steps keeps the rows aligned to the pixel's own row: with Kp = 2, step 2
    // and y = 1 the walk starts at 0, not at -1.
    int ky0 = -Kp;
    while (y + ky0 < 0) ky0 += step;
    for (int ky = ky0; ky <= std::min(Kp, height - 1 - y); ky += step) {
      // Half width of row ky; the table is centred on entry 500 since ky can be negative.
      const int lx = p.lx[500 + ky];
      int kx0 = -lx;
      while (x + kx0 < 0) kx0 += step;
      for (int kx = kx0; kx <= std::min(lx, width - 1 - x); kx += step) f(kx, ky);
    }
  }
  std::vector<std::pair<int, int>> four(int x, int y) const {
    // At the border the missing neighbour is replaced by the pixel itself, so the list has four
    // entries in any case.
    return {{x > 0 ? x - 1 : x, y}, {x < width - 1 ? x + 1 : x, y}, {x, y > 0 ? y - 1 : y}, {x, y < height - 1 ? y + 1 : y}};
  }
  double gauss(int kx, int ky, double divisor) const { return std::exp(-(kx * kx + ky * ky) / divisor); }
};

// Plain mean of the powered differences. It has no four-neighbour branch: with K = 0 it still
// walks a window of Kp = 1, which is why the test fills the row widths for radius 0 as well.
int Linear(const DevRef &r, int x, int y) {
  const double c = std::pow(r.lum(x, y), r.E);
  double sum = 0;
  int count = 0;
  r.window(x, y, [&](int kx, int ky) {
    sum += std::pow(std::fabs(std::pow(r.lum(x + kx, y + ky), r.E) - c), r.BP);
    ++count;
  });
  return DevRef::Encode(sum / count * (1.0 - std::fabs(r.DN - c)) * r.W);
}

// Colour spread of the neighbours, weighted by closeness in luminance: equal luminance gives a
// factor of 1 / 0.001 = 1000, a difference of 1 a factor of about 1. Dividing by sg takes the
// scale of these weights out again.
int LumRgb(const DevRef &r, int x, int y) {
  const double l0 = r.lum(x, y);
  double sg = 0, sgt = 0;
  auto add = [&](int nx, int ny, double g0) {
    const double ln = r.lum(nx, ny);
    const double sp = (std::fabs(r.ch(nx, ny, 0) - ln) + std::fabs(r.ch(nx, ny, 1) - ln) + std::fabs(r.ch(nx, ny, 2) - ln)) * 0.25;
    const double g = g0 / (std::fabs(l0 - ln) + 0.001);
    sg += g;
    sgt += g * std::pow(4.0 * sp / (l0 + 0.001), r.BP);
  };
  if (r.K > 1)
    r.window(x, y, [&](int kx, int ky) { add(x + kx, y + ky, r.gauss(kx, ky, r.Kp * r.Kp)); });
  else
    for (auto [nx, ny] : r.four(x, y)) add(nx, ny, 1.0);
  return DevRef::Encode((1.0 - std::fabs(r.DN - l0)) * r.W * sgt / sg);
}

int LogLinear(const DevRef &r, int x, int y) {
  // The added 0.001 keeps the logarithm of black finite, at about -9.97.
  const double lp = std::pow(r.lum(x, y), r.E), lg = std::log2(lp + 0.001);
  double sg = 0, sgt = 0, v;
  if (r.K > 1) {
    r.window(x, y, [&](int kx, int ky) {
      const double np = std::pow(r.lum(x + kx, y + ky), r.E), d = std::log2(np + 0.001) - lg;
      const double g = r.gauss(kx, ky, 2.0 * r.Kp * r.Kp) / (std::fabs(lp - np) + 0.001);
      sg += g;
      sgt += g * std::pow(d * d, r.BP);
    });
    v = (1.0 - std::fabs(r.DN - lp)) * r.W * 150.0 * sgt / sg;
  } else {
    for (auto [nx, ny] : r.four(x, y)) {
      const double d = std::fabs(std::log2(std::pow(r.lum(nx, ny), r.E) + 0.001) - lg), a = 1.0 / (d + 0.001);
      sg += a;
      sgt += a * std::pow(d * d, r.BP);
    }
    // The small path lowers the weight just for pixels darker than DN, while the window path above
    // uses the distance on both sides.
    v = (1.0 - std::max(r.DN - lp, 0.0)) * r.W * 150.0 * sgt / sg;
  }
  // Clamped before the root since the factor 150 can push v past 1. The fourth root then lifts
  // small values, 0.0001 to 0.1.
  return DevRef::Encode(std::pow(std::clamp(v, 0.0, 1.0), 0.25));
}

int Quadric(const DevRef &r, int x, int y) {
  const double mc = std::pow(r.lum(x, y), r.E);
  double sq = 0, si = 0;
  auto add = [&](int nx, int ny, double g0) {
    const double d = std::fabs(mc - std::pow(r.lum(nx, ny), r.E)), gi = g0 / (d + 0.001);
    si += gi;
    sq += gi * std::pow(d, 4.0 * r.BP);
  };
  if (r.K > 1)
    r.window(x, y, [&](int kx, int ky) { add(x + kx, y + ky, r.gauss(kx, ky, r.Kp * r.Kp)); });
  else
    for (auto [nx, ny] : r.four(x, y)) add(nx, ny, 1.0);
  const double v = (1.0 - std::fabs(r.DN - mc)) * r.W * 150.0 * sq / si;
  // The eighth root magnifies tiny values, 1e-8 becoming 0.1, and rounding errors with them, hence
  // the wide tolerance of this kernel in the table.
  return DevRef::Encode(std::pow(std::clamp(v, 0.0, 1.0), 0.125));
}

int SatLig(const DevRef &r, int x, int y) {
  auto mx = [&](int px, int py) { return std::max({r.ch(px, py, 0), r.ch(px, py, 1), r.ch(px, py, 2)}); };
  auto sat = [&](int px, int py) {
    const double m = mx(px, py), n = std::min({r.ch(px, py, 0), r.ch(px, py, 1), r.ch(px, py, 2)});
    return m > 0 ? (m - n) / m : 0.0;
  };
  auto term = [&](int nx, int ny) {
    return std::pow(std::fabs(sat(nx, ny) - sat(x, y)) * 0.5, r.BP) + std::pow(std::fabs(mx(nx, ny) - mx(x, y)) * 0.5, r.BP);
  };
  const double lc = r.lum(x, y), weight = (1.0 - std::fabs(r.DN - lc)) * r.W;
  double v;
  if (r.K > 1) {
    double sg = 0, sgt = 0;
    r.window(x, y, [&](int kx, int ky) {
      const double g = r.gauss(kx, ky, r.Kp * r.Kp) / (std::fabs(lc - r.lum(x + kx, y + ky)) + 0.001);
      sg += g;
      sgt += g * term(x + kx, y + ky);
    });
    v = weight * sgt / sg;
  } else {
    const double g10 = std::exp(-1.0);
    double sw = 0, swt = 0;
    for (auto [nx, ny] : r.four(x, y)) {
      const double w = 1.0 / (std::fabs(lc - r.lum(nx, ny)) + 0.001);
      sw += w;
      swt += w * term(nx, ny);
    }
    // The 1000 is the pixel's own weight, 1 / (0 + 0.001). Its difference term is 0, so it adds to
    // the divisor alone and damps the result.
    v = weight * g10 * swt / (g10 * sw + 1000.0);
  }
  return DevRef::Encode(std::sqrt(std::clamp(v * 10.0, 0.0, 1.0)));
}

int LumEntropy(const DevRef &r, int x, int y) {
  // Zero at both ends: at m = 0 through the factor m, at m = 1 because the logarithm's argument is
  // 1.
  auto ent = [](double m) { return -m * std::log2(0.999 * m + 0.001); };
  const double mc = std::pow(r.lum(x, y), r.E), weight = (1.0 - std::fabs(r.DN - mc)) * r.W;
  double sw = 0, swt = 0;
  auto add = [&](int nx, int ny, double g0) {
    const double mn = std::pow(r.lum(nx, ny), r.E), d = std::fabs(mc - mn), w = g0 / (d + 0.001);
    sw += w;
    swt += w * std::pow(ent(mn) + std::pow(d, 0.1), r.BP);
  };
  if (r.K > 1) {
    r.window(x, y, [&](int kx, int ky) { add(x + kx, y + ky, r.gauss(kx, ky, r.Kp * r.Kp)); });
    return DevRef::Encode(weight * swt / sw);
  }
  const double g10 = std::exp(-1.0);
  for (auto [nx, ny] : r.four(x, y)) add(nx, ny, g10);
  // Unlike in SatLig the pixel's own weight of 1000 carries a value here, its entropy, so flat
  // mid-grey areas do not drop to 0.
  return DevRef::Encode(weight * (1000.0 * std::pow(ent(mc), r.BP) + swt) / (1000.0 + sw));
}

class HdrDeviceTwins : public PoclFixture<> {};

TEST_F(HdrDeviceTwins, SixKernelsAgreeWithTheirDeviceFormulas) {
  const int width = 13, height = 9;
  const std::vector<uint16_t> source = MergeTest::TexturedPicture(width, height, 3);
  struct Kernel {
    const char *name;
    std::function<int(const DevRef &, int, int)> ref;
    double bpSpan;
    int tolerance;
  } kernels[] = {
      {"MP_calcPixelHDRlinear", Linear, 1.99, 3},          {"MP_calcPixelHDRlumrgb", LumRgb, 1.99, 3},
      {"MP_calcPixelHDRloglinear", LogLinear, 1.999, 40},  {"MP_calcPixelHDRquadriclinear", Quadric, 1.99, 40},
      {"MP_calcPixelHDRsatlig", SatLig, 1.99, 8},          {"MP_calcPixelHDRlumentropy", LumEntropy, 1.99, 3},
  };
  struct Config {
    const char *what;
    int radius, loopstep;
  } configs[] = {{"small path", 0, 1}, {"window radius 3", 3, 1}, {"window radius 3, step 2", 3, 2}};
  for (const Kernel &k : kernels) {
    for (const Config &cfg : configs) {
      auto params = MergeTest::OperatorRecord(0.4f, 0.45f, 0.4f, 0.8f, cfg.radius, cfg.loopstep);
      if (cfg.radius == 0) MP_calcKernelWidths(1, params.get());  // the executor's widths for radius 1
      const DevRef ref(*params, width, height, source, k.bpSpan);
      std::vector<uint16_t> dest(static_cast<size_t>(width) * height, 0);
      CoutCapture errors;
      ASSERT_EQ(OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, manager->cpu_program, k.name, width, height,
                                          source.data(), source.size() * 2, dest.data(), dest.size() * 2, params.get()),
                0)
          << k.name << errors.text();
      // Counts changes from one pixel to the next, not different values. More than 20 among the
      // 117 pixels shows that the formula is not stuck at a clamp.
      int distinct = 0, last = -1;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const int got = dest[static_cast<size_t>(y) * width + x];
          const int want = k.ref(ref, x, y);
          distinct += want != last;
          last = want;
          ASSERT_NEAR(got, want, k.tolerance) << k.name << ", " << cfg.what << " at " << x << "," << y;
        }
      EXPECT_GT(distinct, 20) << k.name << ", " << cfg.what;
    }
  }
}

}  // namespace
