// The fifteen HDR operators, run by name through the CPU dispatcher, against
// a reference that evaluates each operator's formula per pixel in double
// precision without tables (the integer steps of the formulas kept).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/merge_test_support.h"

using namespace MergeTest;

namespace {

// Read access to an interleaved RGB picture by pixel index. It keeps a pointer to the caller's
// vector, which has to outlive it.
struct Picture {
  int width, height;
  const std::vector<uint16_t> *rgb;
  int R(long long i) const { return (*rgb)[3 * i]; }
  int G(long long i) const { return (*rgb)[3 * i + 1]; }
  int B(long long i) const { return (*rgb)[3 * i + 2]; }
};

// Operator quantities and the integer steps of the formulas.
struct Ref {
  const MP_Params &p;
  const Picture &pic;
  // LogLinear uses BPlog, with its slightly larger factor 1.999; the other formulas that need this
  // exponent use BP. For p[1][0] up to 1 both stay at 0.001 or more, so a zero difference raises
  // to 0.
  double W, DN, E, BP, BPlog;
  int K = 0, Kp = 1, step = 1;
  Ref(const MP_Params &params, const Picture &picture) : p(params), pic(picture) {
    // p[2][0] = 0.5 gives a factor W of 1, and 1 gives 8.
    W = std::pow(2.0 * p.p[2][0], 3.0);
    DN = p.p[3][0];
    E = p.p[5][0];
    BP = (1.0 - p.p[1][0]) * 1.99 + 0.001;
    BPlog = (1.0 - p.p[1][0]) * 1.999 + 0.001;
    K = static_cast<int>(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    // The step depends on the uncut K, so it has to be computed before K is reduced to a multiple
    // of it. K above 1 selects the windowed path in the formulas below; Kp, at least 1, is the
    // window's half height and the divisor in Gauss.
    step = p.loopstep + K / static_cast<int>(p.cpu_loopstep_mulitplier);
    K -= K % step;
    Kp = std::max(K, 1);
  }
  static double X(int i) { return i / 65535.0; }
  static int Encode(double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 65534.0 + 1.0); }
  int Lum(long long i, int F) const {
    // The channel weights are cut to integers before the sum, so F matters: with weights adding up
    // to 1, white reaches at most 65531 for F = 16383 but can reach 65535 for F = 16384.
    const int lr = static_cast<int>(p.lumr * F), lg = static_cast<int>(p.lumg * F), lb = static_cast<int>(p.lumb * F);
    return (pic.R(i) * lr + pic.G(i) * lg + pic.B(i) * lb) >> 14;
  }
  int Max(long long i) const { return std::max({pic.R(i), pic.G(i), pic.B(i)}); }
  // Closeness weight for the distance of two stored values: 1000 for equal ones, falling to about
  // 1 at 65535. The 0.001 also keeps the divisor from being 0.
  static double Inv(int d) { return 1.0 / (std::abs(d) / 65535.0 + 0.001); }
  int Map(int i) const { return static_cast<int>(std::pow(X(i), E) * 65535.0); }
  double Gauss(int kx, int ky) const { return std::exp(-double(kx * kx + ky * ky) / double(Kp * Kp)); }
  long long Idx(int x, int y) const { return static_cast<long long>(y) * pic.width + x; }
  // The four neighbours, a neighbour outside the picture being the pixel.
  std::vector<long long> Four(int x, int y) const {
    const long long i = Idx(x, y);
    return {x > 0 ? i - 1 : i, x < pic.width - 1 ? i + 1 : i, y > 0 ? i - pic.width : i,
            y < pic.height - 1 ? i + pic.width : i};
  }
  // The window samples (kx, ky) of the windowed path.
  template <class F>
  void Window(int x, int y, int stepping, F &&f) const {
    // The low ends are clipped to the border, not raised by whole steps as in DevRef::window. With
    // Kp = 2, step 2 and y = 1 the rows are -1 and 1, so the pixel's own row is not sampled.
    for (int ky = std::max(-Kp, -y); ky <= std::min(Kp, pic.height - 1 - y); ky += stepping) {
      const int lx = p.lx[500 + ky];
      for (int kx = std::max(-lx, -x); kx <= std::min(lx, pic.width - 1 - x); kx += stepping) f(kx, ky);
    }
  }
};

using RefFunc = std::function<int(const Ref &, int x, int y)>;

int Linear(const Ref &r, int x, int y) {
  // Each powered difference is cut to a whole number before it is summed, in the windowed and the
  // small path alike.
  auto diff = [&](int d) { return static_cast<long long>(std::pow(std::abs(d) / 65535.0, r.BP) * 65535.0); };
  const long long c = r.Idx(x, y);
  const int mc = r.Map(r.Lum(c, 16383));
  const double weight = (1.0 - std::fabs(r.DN - mc / 65535.0)) * r.W;
  if (r.K > 1) {
    long long sum = 0;
    int count = 0;
    r.Window(x, y, r.step, [&](int kx, int ky) {
      sum += diff(r.Map(r.Lum(r.Idx(x + kx, y + ky), 16383)) - mc);
      ++count;
    });
    return Ref::Encode(double(sum) / count / 65535.0 * weight);
  }
  long long sum = 0;
  for (long long n : r.Four(x, y)) sum += diff(r.Map(r.Lum(n, 16383)) - mc);
  // A scaled sum, not a mean: one neighbour at full distance adds 65535 * 6.103888e-5, about 4,
  // where the windowed mean cannot exceed 1. Encode clamps the excess.
  return Ref::Encode(sum * 6.103888e-5 * weight);
}

int LumRgb(const Ref &r, int x, int y) {
  // The index is cut to a whole number and capped at 65535, so the base of the power stays within
  // 0 to 4. The factor 4 undoes the quarter taken by the shift in spread.
  auto pow4 = [&](double idx) { return std::pow(4.0 * std::min(std::floor(idx), 65535.0) / 65535.0, r.BP); };
  auto spread = [&](long long i) {
    const int L = r.Lum(i, 16384);
    return double((std::abs(r.pic.R(i) - L) + std::abs(r.pic.G(i) - L) + std::abs(r.pic.B(i) - L)) >> 2);
  };
  const long long c = r.Idx(x, y);
  if (r.K > 1) {
    // The windowed path keeps the centre luminance in floating point for the quotient and cuts it
    // to L0i just for the comparison with neighbours; the small path uses the integer luminance
    // for both.
    const double L0 = (r.pic.R(c) * double(r.p.lumr) + r.pic.G(c) * double(r.p.lumg) + r.pic.B(c) * double(r.p.lumb)) / 65535.0;
    const int L0i = static_cast<int>(L0 * 65535.0);
    double sg = 0, sgt = 0;
    r.Window(x, y, r.step, [&](int kx, int ky) {
      const long long n = r.Idx(x + kx, y + ky);
      const double g = r.Gauss(kx, ky) * Ref::Inv(L0i - r.Lum(n, 16384));
      sg += g;
      sgt += g * pow4(spread(n) / (L0 + 0.001));
    });
    return Ref::Encode((1.0 - std::fabs(r.DN - L0)) * r.W * sgt / sg);
  }
  const int Lc = r.Lum(c, 16384);
  double sw = 0, swt = 0;
  for (long long n : r.Four(x, y)) {
    const double w = Ref::Inv(Lc - r.Lum(n, 16384));
    sw += w;
    // Inv(Lc) stands for the division by L0 + 0.001 of the windowed path. For a black centre it is
    // 1000, and the cap in pow4 limits the product.
    swt += w * pow4(Ref::Inv(Lc) * spread(n));
  }
  return Ref::Encode((1.0 - std::fabs(r.DN - Ref::X(Lc))) * r.W * swt / sw);
}

int LogLinear(const Ref &r, int x, int y) {
  auto lp = [&](long long i) { return std::pow(Ref::X(r.Lum(i, 16383)), r.E); };
  // Black is raised to 1 / 65535 first, which gives a logarithm of about -16 instead of minus
  // infinity.
  auto lg = [&](long long i) { return std::log2(std::max(lp(i), 1.0 / 65535.0)); };
  auto q = [&](double a) {
    // A log difference of 1 or more lands on the last index, 524287, and counts as 1; 0.5 gives
    // 262143 / 524287.
    const double j = std::min(std::floor(a * 524287.0), 524287.0) / 524287.0;
    return std::pow(j * j, r.BPlog);
  };
  const long long c = r.Idx(x, y);
  double v;
  if (r.K > 1) {
    double sg = 0, sgt = 0;
    r.Window(x, y, r.step, [&](int kx, int ky) {
      const long long n = r.Idx(x + kx, y + ky);
      // Closeness is measured between the luminances here, but between their logarithms in the
      // small path below.
      const double g = r.Gauss(kx, ky) / (std::fabs(lp(c) - lp(n)) + 0.001);
      sg += g;
      sgt += g * q(std::fabs(lg(n) - lg(c)));
    });
    v = (1.0 - std::fabs(r.DN - lp(c))) * r.W * 150.0 * sgt / sg;
  } else {
    double sa = 0, sat = 0;
    for (long long n : r.Four(x, y)) {
      const double ad = std::fabs(lg(n) - lg(c));
      sa += 1.0 / (ad + 0.001);
      sat += q(ad) / (ad + 0.001);
    }
    // The max() leaves pixels brighter than DN at full weight; the windowed path lowers those as
    // well.
    v = (1.0 - std::max(r.DN - lp(c), 0.0)) * r.W * 150.0 * sat / sa;
  }
  return Ref::Encode(std::pow(std::clamp(v, 0.0, 1.0), 0.25));
}

int Quadric(const Ref &r, int x, int y) {
  auto m = [&](long long i) { return r.Map(r.Lum(i, 16384)); };
  // The closeness weight is already inside quad, so sq / si is a weighted mean of the differences
  // raised to 4 * BP.
  auto quad = [&](int d) { return std::pow(std::abs(d) / 65535.0, 4.0 * r.BP) * Ref::Inv(d); };
  const int mc = m(r.Idx(x, y));
  double sq = 0, si = 0;
  if (r.K > 1) {
    r.Window(x, y, r.step, [&](int kx, int ky) {
      const int d = mc - m(r.Idx(x + kx, y + ky));
      sq += r.Gauss(kx, ky) * quad(d);
      si += r.Gauss(kx, ky) * Ref::Inv(d);
    });
  } else {
    for (long long n : r.Four(x, y)) {
      sq += quad(mc - m(n));
      si += Ref::Inv(mc - m(n));
    }
  }
  const double v = (1.0 - std::fabs(r.DN - Ref::X(mc))) * r.W * 150.0 * sq / si;
  return Ref::Encode(std::pow(std::clamp(v, 0.0, 1.0), 0.125));
}

int SatLig(const Ref &r, int x, int y) {
  auto sat = [&](int d) { return std::pow(std::abs(d) / 65535.0, r.BP); };
  auto V = [&](long long i) { return r.Max(i); };
  // S is min / max, so grey gives 65535 and a pure colour 0. The formula uses just differences of
  // S, which is why the usual 1 - min / max is not needed. Black returns 0 early, as the quotient
  // would be 0 / 0.
  auto S = [&](long long i) {
    const int v = r.Max(i);
    return v == 0 ? 0 : static_cast<int>(std::min({r.pic.R(i), r.pic.G(i), r.pic.B(i)}) / double(v) * 65535.0);
  };
  const long long c = r.Idx(x, y);
  const int lc = r.Lum(c, 16384);
  const double weight = (1.0 - std::fabs(r.DN - Ref::X(lc))) * r.W * 10.0;
  double v;
  if (r.K > 1) {
    double sg = 0, sgt = 0;
    r.Window(x, y, r.step, [&](int kx, int ky) {
      const long long n = r.Idx(x + kx, y + ky);
      const double g = r.Gauss(kx, ky) * Ref::Inv(lc - r.Lum(n, 16384));
      sg += g;
      sgt += g * (sat(S(n) - S(c)) + sat(V(n) - V(c)));
    });
    v = weight * sgt / sg;
  } else {
    const double g10 = std::exp(-1.0);
    double sw = 0, swt = 0;
    for (long long n : r.Four(x, y)) {
      const double w = Ref::Inv(lc - r.Lum(n, 16384));
      sw += w;
      swt += w * (sat(S(n) - S(c)) + sat(V(n) - V(c)));
    }
    // The centre joins with weight Inv(0) = 1000 and a difference of 0, so it enters the divisor
    // alone; the four neighbours are scaled by exp(-1).
    v = weight * g10 * swt / (g10 * sw + Ref::Inv(0));
  }
  return Ref::Encode(std::sqrt(std::clamp(v, 0.0, 1.0)));
}

int LumEntropy(const Ref &r, int x, int y) {
  auto m = [&](long long i) { return r.Map(r.Lum(i, 16384)); };
  // Zero for i = 0 and again for i = 65535, where the logarithm's argument is 1.
  auto ent = [](int i) { const double v = Ref::X(i); return -v * std::log2(0.999 * v + 0.001); };
  auto pow01 = [](int d) { return std::pow(std::abs(d) / 65535.0, 0.1); };
  // The argument is capped at 2 and quantised in steps of 2 / 65535: e = 2 gives index 65535 and a
  // base of exactly 2.
  auto powB = [&](double e) { return std::pow(2.0 * std::floor(std::min(e, 2.0) * 32767.5) / 65535.0, r.BP); };
  const int mc = m(r.Idx(x, y));
  if (r.K > 1) {
    double sg = 0, sgt = 0;
    r.Window(x, y, r.step, [&](int kx, int ky) {
      const int mn = m(r.Idx(x + kx, y + ky));
      const double g = r.Gauss(kx, ky) * Ref::Inv(mc - mn);
      sg += g;
      sgt += g * powB(ent(mn) + pow01(mc - mn));
    });
    // The distance to DN is taken between whole numbers here, but in floating point in the small
    // path.
    const double dayNight = 1.0 - std::abs(static_cast<int>(r.DN * 65535.0f) - mc) / 65535.0;
    return Ref::Encode(dayNight * r.W * sgt / sg);
  }
  const double g10 = std::exp(-1.0), self = Ref::Inv(0);
  double sw = 0, swt = 0;
  for (long long n : r.Four(x, y)) {
    const int mn = m(n);
    sw += Ref::Inv(mc - mn);
    swt += Ref::Inv(mc - mn) * powB(ent(mn) + pow01(mc - mn));
  }
  const double weight = (1.0 - std::fabs(r.DN - Ref::X(mc))) * r.W;
  // The centre has no difference to itself, so its entropy alone goes in, with weight 1000.
  return Ref::Encode(weight * (self * powB(ent(mc)) + g10 * swt) / (self + g10 * sw));
}

int Detail(const Ref &r, int x, int y, bool channels) {
  // Energy of one pixel against its four neighbours. The luminance variant sums squared
  // differences; the channel variant sums, per neighbour, the largest plain difference among the
  // three channels.
  auto energy = [&](int px, int py) {
    const long long c = r.Idx(px, py);
    double d = 0;
    for (long long n : r.Four(px, py)) {
      if (!channels) {
        const double gam = std::sqrt(r.E);
        const double diff = std::pow(Ref::X(r.Lum(n, 16383)), gam) * 65535.0 - std::pow(Ref::X(r.Lum(c, 16383)), gam) * 65535.0;
        d += diff * diff;
      } else {
        auto mapI = [&](int v) { return static_cast<int>(std::pow(Ref::X(v), std::pow(r.E, 1.5)) * 65535.0); };
        d += std::max({std::abs(mapI(r.pic.R(n)) - mapI(r.pic.R(c))), std::abs(mapI(r.pic.G(n)) - mapI(r.pic.G(c))),
                       std::abs(mapI(r.pic.B(n)) - mapI(r.pic.B(c)))});
      }
    }
    return d;
  };
  double S = 0;
  if (r.K > 1) {
    // The step is fixed at 1 and r.step ignored, which is why the main test skips the step 2
    // configuration for the two detail operators.
    r.Window(x, y, 1, [&](int kx, int ky) { S += energy(x + kx, y + ky); });
  } else {
    S = energy(x, y);
    // The neighbour's index is split back into x and y. At the border the neighbour is the pixel
    // itself, whose energy is then added once more.
    for (long long n : r.Four(x, y)) S += energy(static_cast<int>(n % r.pic.width), static_cast<int>(n / r.pic.width));
  }
  const long long c = r.Idx(x, y);
  // 5461 / 16384 is just under a third: white gives 196605 * 5461 >> 14 = 65531. The product stays
  // below 2^31, so int is enough.
  const int m = ((r.pic.R(c) + r.pic.G(c) + r.pic.B(c)) * 5461) >> 14;
  const double weight = (1.0 - std::fabs(r.DN - Ref::X(m))) * 0.2 * r.W;
  return Ref::Encode(std::min(std::sqrt(S / (65535.0 * 65535.0)) * weight, 1.0));
}

// Reference for the operators that look at one pixel alone, so K and the window play no part.
int TableMapped(const Ref &r, int x, int y, const std::string &name) {
  const long long c = r.Idx(x, y);
  auto absdist = [&](double v) {
    const double m = r.DN * 0.5 + 1.0;
    return (1.0 - std::fabs(r.DN - v)) * r.W * (std::fabs(m - v) * r.E / m);
  };
  if (name == "FastHDRentropy") {
    const double cc = std::pow(Ref::X(r.Lum(c, 16383)), r.E);
    return Ref::Encode((1.0 - std::fabs(r.DN - cc)) * r.E * r.W * std::fabs(1.0 - cc));
  }
  if (name == "FastHDRmaxentropy") {
    // The 0.001 keeps cc above 0 for a black pixel, so the logarithm below stays finite.
    const double cc = std::pow((0.999 * r.Max(c) + 0.001) / 65535.0, r.E);
    const double H = -cc * std::log2(cc);
    return Ref::Encode((1.0 - std::fabs(r.DN - H)) * H * r.W);
  }
  if (name == "FastHDRabsdist") return Ref::Encode(absdist(Ref::X(r.Lum(c, 16383))));
  if (name == "FastHDRrgbabsdist") return Ref::Encode(absdist(Ref::X(r.Max(c))));
  if (name == "FastHDRdistance") {
    const double cc = std::pow(Ref::X(r.Lum(c, 16383)), r.E);
    // The logarithm is 1 at cc = 0.5 and 0 at both ends, so q peaks at the middle tones.
    const double q = std::pow(std::log2(2.0 - 2.0 * std::fabs(0.5 - cc)), r.BP);
    return Ref::Encode((1.0 - std::fabs(r.DN - q)) * q * r.W);
  }
  if (name == "FastHDRrgrbgb") {
    const int R = r.pic.R(c), G = r.pic.G(c), B = r.pic.B(c);
    // The three distances are weighted 1/4, 1/2 and 1/4. Pure red gives 12288 * 65535 >> 14 =
    // 49151, grey gives 0.
    const int d = (4096 * std::abs(R - G) + 8192 * std::abs(R - B) + 4096 * std::abs(G - B)) >> 14;
    const int L = r.Lum(c, 16384);
    const double v = std::pow(Ref::X(d), r.BP) * (1.0 - std::fabs(r.DN - std::pow(Ref::X(L), r.E))) * r.W;
    return Ref::Encode(std::min(v, 1.0));
  }
  ADD_FAILURE() << name;
  return 0;
}

struct Operator {
  std::string name;  // after "MP_calcPixel"
  RefFunc ref;
  bool windowed;     // has a windowed path
  int tolerance;     // stored units
};

// HDRaverage is not in the list; it has its own test below. The tolerance is 40 for the two
// operators that end in a fourth or eighth root, because such a root magnifies small deviations
// near 0.
std::vector<Operator> Operators() {
  auto table = [](const char *n) {
    // n is captured by value since the lambda lives on after table() has returned.
    return Operator{n, [n](const Ref &r, int x, int y) { return TableMapped(r, x, y, n); }, false, 2};
  };
  return {
      table("FastHDRentropy"),
      table("FastHDRmaxentropy"),
      table("FastHDRabsdist"),
      table("FastHDRrgbabsdist"),
      table("FastHDRdistance"),
      table("FastHDRrgrbgb"),
      {"HDRlinear", Linear, true, 2},
      {"HDRlumrgb", LumRgb, true, 3},
      {"HDRloglinear", LogLinear, true, 40},
      {"HDRquadriclinear", Quadric, true, 40},
      {"HDRsatlig", SatLig, true, 8},
      {"HDRlumentropy", LumEntropy, true, 3},
      {"HDRdetail", [](const Ref &r, int x, int y) { return Detail(r, x, y, false); }, true, 2},
      {"HDRrgbdetail", [](const Ref &r, int x, int y) { return Detail(r, x, y, true); }, true, 2},
  };
}

class HdrOperators : public EngineFixture {};

TEST_F(HdrOperators, EveryOperatorMatchesItsFormulaOnSmallAndWindowedPaths) {
  const int width = 13, height = 9;
  std::vector<uint16_t> source = TexturedPicture(width, height);
  const Picture pic{width, height, &source};
  struct Config {
    const char *what;
    int radius;
    int loopstep;
  };
  const Config configs[] = {{"small path", 0, 1}, {"window radius 3", 3, 1}, {"window radius 3, step 2", 3, 2}};
  for (const Operator &op : Operators()) {
    for (const Config &cfg : configs) {
      if (cfg.radius > 0 && !op.windowed) continue;
      if (cfg.loopstep > 1 && op.name.find("detail") != std::string::npos) continue;
      auto params = OperatorRecord(0.4f, 0.45f, 0.4f, 0.8f, cfg.radius, cfg.loopstep);
      const Ref ref(*params, pic);
      if (cfg.radius > 0) {
        // With K at 1 or less the reference would take the small path and the windowed code would
        // go unchecked.
        ASSERT_GT(ref.K, 1) << cfg.what;
      }
      std::vector<uint16_t> dest(static_cast<size_t>(width) * height, 7);
      ASSERT_EQ(RunByName(("MP_calcPixel" + op.name).c_str(), width, height, source, dest, params.get()), MP_SUCCESS);
      int worst = 0;
      std::set<int> distinct;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const int got = dest[static_cast<size_t>(y) * width + x];
          const int want = op.ref(ref, x, y);
          distinct.insert(want);
          worst = std::max(worst, std::abs(got - want));
          ASSERT_LE(std::abs(got - want), op.tolerance) << op.name << ", " << cfg.what << " at " << x << "," << y;
        }
      }
      // The fixture exercises the formula, not only its clamps.
      EXPECT_GT(distinct.size(), 10u) << op.name << ", " << cfg.what;
    }
  }
}

TEST_F(HdrOperators, AverageStoresTheRowWeightAndTheEncodingNeverStoresZero) {
  std::vector<uint16_t> source = TexturedPicture(5, 4);
  std::vector<uint16_t> dest(20, 0);
  // The second argument comes to 0.25, and 0.25 * 65534 + 1 = 16384.5 is stored as 16384.
  auto params = OperatorRecord(0.5f, 0.0f * 0.75f + 0.25f, 0.5f, 1.0f);
  ASSERT_EQ(RunByName("MP_calcPixelHDRaverage", 5, 4, source, dest, params.get()), MP_SUCCESS);
  for (uint16_t v : dest) ASSERT_EQ(v, 16384);
  const struct {
    float v;
    int stored;
  } cases[] = {{-3.0f, 1}, {0.0f, 1}, {1.0f, 65535}, {7.0f, 65535}, {0.5f, 32768}, {NAN, 1}};
  for (const auto &c : cases) EXPECT_EQ(MP_HDREncodeWeight(c.v), c.stored) << c.v;
}

TEST_F(HdrOperators, UniformGreyGivesWeightOneExceptLuminanceEntropy) {
  const int width = 8, height = 6;
  for (int radius : {0, 3}) {
    auto params = OperatorRecord(0.3f, 0.6f, 0.5f, 0.9f, radius);
    for (uint16_t level : {0, 9000, 40000, 65535}) {
      std::vector<uint16_t> grey = Uniform(width, height, level, level, level);
      for (const char *name : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear",
                               "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig", "MP_calcPixelHDRdetail",
                               "MP_calcPixelHDRrgbdetail"}) {
        std::vector<uint16_t> dest(static_cast<size_t>(width) * height, 0);
        ASSERT_EQ(RunByName(name, width, height, grey, dest, params.get()), MP_SUCCESS);
        // All differences are 0, so the weighted sums are 0 and the encoding stores its minimum,
        // 1.
        for (uint16_t v : dest) ASSERT_EQ(v, 1) << name << " level " << level << " radius " << radius;
      }
      std::vector<uint16_t> dest(static_cast<size_t>(width) * height, 0);
      ASSERT_EQ(RunByName("MP_calcPixelHDRlumentropy", width, height, grey, dest, params.get()), MP_SUCCESS);
      // At 0 and 65535 the entropy is 0 or close to it, so the two middle levels are the ones that
      // can show a weight above 1.
      if (level == 9000 || level == 40000) {
        EXPECT_GT(dest[20], 1) << level;
      }
    }
  }
  // A 1 x 1 exposure: every neighbour is the pixel itself.
  std::vector<uint16_t> one = {50000, 1000, 20000};
  std::vector<uint16_t> dest(1, 0);
  auto params = OperatorRecord(0.3f, 0.6f, 0.5f, 0.9f);
  for (const char *name : {"MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail"}) {
    ASSERT_EQ(RunByName(name, 1, 1, one, dest, params.get()), MP_SUCCESS);
    EXPECT_EQ(dest[0], 1) << name;
  }
}

TEST_F(HdrOperators, TableIndicesStayInsideTheirTablesForExtremePictures) {
  // White and black neighbours side by side: the loglinear log difference is
  // far above 1 and the black pixel has no finite logarithm; white with
  // F = 16383 stays below entry 65535.
  const int width = 6, height = 4;
  std::vector<uint16_t> source(static_cast<size_t>(width) * height * 3);
  for (int i = 0; i < width * height; ++i) {
    // Checkerboard: the neighbours of a pixel inside the picture all have the opposite value.
    const uint16_t v = ((i % width) + (i / width)) % 2 ? 65535 : 0;
    source[3 * i] = source[3 * i + 1] = source[3 * i + 2] = v;
  }
  auto params = OperatorRecord(0.2f, 0.7f, 0.5f, 1.0f);
  for (int radius : {0, 2}) {
    auto p = OperatorRecord(0.2f, 0.7f, 0.5f, 1.0f, radius);
    std::vector<uint16_t> dest(static_cast<size_t>(width) * height, 0);
    ASSERT_EQ(RunByName("MP_calcPixelHDRloglinear", width, height, source, dest, p.get()), MP_SUCCESS);
    for (uint16_t v : dest) {
      EXPECT_GE(v, 1);
      EXPECT_GT(v, 1) << "each pixel differs from its neighbours: the largest log step counts fully";
    }
  }
  // Entropy table entry 65535 holds c = 1: weight 0, stored 1; white indexes a
  // few entries below, black stores (1 - DN) * E * W.
  std::vector<uint16_t> wb = {65535, 65535, 65535, 0, 0, 0};
  std::vector<uint16_t> dest(2, 0);
  auto entropy = OperatorRecord(0.5f, 0.5f, 0.25f, 1.0f);  // W = 1, E = 1
  ASSERT_EQ(RunByName("MP_calcPixelFastHDRentropy", 2, 1, wb, dest, entropy.get()), MP_SUCCESS);
  EXPECT_LT(dest[0], 20);
  EXPECT_EQ(dest[1], static_cast<int>(0.75f * 65534.0f + 1.0f));
}

TEST_F(HdrOperators, FailedWorkingMemoryReturnsMinusOneAndLeavesTheDestination) {
  std::vector<uint16_t> source = TexturedPicture(6, 5);
  auto params = OperatorRecord(0.4f, 0.5f, 0.5f, 1.0f, 2);
  // Stays on until the last line, so the two calls at the end show that those operators do not
  // depend on working memory.
  MP_MergeSimulateOutOfMemory(1);
  for (const char *name :
       {"MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
        "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance", "MP_calcPixelHDRlinear",
        "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear",
        "MP_calcPixelHDRsatlig", "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail",
        "MP_calcPixelHDRlinBlurHorVer"}) {
    // 4242 is a marker: a failed operator must not have written a single weight.
    std::vector<uint16_t> dest(30, 4242);
    EXPECT_EQ(RunByName(name, 6, 5, source, dest, params.get()), MP_OUTOFMEMORY) << name;
    for (uint16_t v : dest) ASSERT_EQ(v, 4242) << name;
  }
  // The two that need no working memory still run.
  std::vector<uint16_t> dest(30, 4242);
  EXPECT_EQ(RunByName("MP_calcPixelHDRaverage", 6, 5, source, dest, params.get()), MP_SUCCESS);
  EXPECT_EQ(RunByName("MP_calcPixelFastHDRrgrbgb", 6, 5, source, dest, params.get()), MP_SUCCESS);
  MP_MergeSimulateOutOfMemory(0);
}

TEST_F(HdrOperators, PointwiseEdgeCasesOfTheSinglePixelOperators) {
  // Pure red weighs like white where the channel maximum is the index.
  std::vector<uint16_t> src = {65535, 0, 0, 65535, 65535, 65535, 30000, 30000, 30000};
  std::vector<uint16_t> dest(3, 0);
  auto params = OperatorRecord(0.5f, 0.45f, 0.3f, 0.9f);
  for (const char *name : {"MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRmaxentropy"}) {
    ASSERT_EQ(RunByName(name, 3, 1, src, dest, params.get()), MP_SUCCESS);
    // Red and white share the channel maximum 65535, and the two formulas take nothing else from
    // the pixel.
    EXPECT_EQ(dest[0], dest[1]) << name;
  }
  // Grey pixels carry no colour spread: weight 1 in the colour mix.
  ASSERT_EQ(RunByName("MP_calcPixelFastHDRrgrbgb", 3, 1, src, dest, params.get()), MP_SUCCESS);
  EXPECT_EQ(dest[1], 1);
  EXPECT_EQ(dest[2], 1);
  EXPECT_GT(dest[0], 1);
}

}  // namespace
