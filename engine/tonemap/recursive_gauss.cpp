#include "engine/tonemap/recursive_gauss.h"

#include <cmath>
#include <cstddef>

float MP_RecursiveGaussQ(float sigma) {
  if (sigma >= 2.5f) return 0.98711f * sigma - 0.9633f;
  if (sigma >= 0.5f && sigma < 2.5f) {
    const float root = static_cast<float>(std::sqrt(1.0 - 0.26891 * static_cast<double>(sigma)));
    return 3.97156f - 4.14554f * root;
  }
  return 0.1147705f;
}

float MP_calcRecursiveGaussCoefficients(RecursiveGaussCoefficients* c, float sigma) {
  const float q = MP_RecursiveGaussQ(sigma);
  const float q2 = q * q;
  const float q3 = q2 * q;
  c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
  c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
  c->b2 = -(1.4281f * q2 + 1.26661f * q3);
  c->b3 = 0.422205f * q3;
  c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
  return c->B;
}

namespace {

// Forward and backward recursion over w and o; x(i) reads input sample i,
// y(k, v) stores output sample k. The three feedback products are summed in
// double precision: for large sigma b1 and b2 are huge and of opposite sign,
// and a single-precision sum would lose the small input term (a flat line
// would drift by several percent at sigma 127). The buffers stay float.
template <class Read, class Write>
inline void filterLine(Read x, Write y, float* w, float* o, int n, const RecursiveGaussCoefficients& c) {
  if (n < 1) return;
  const double B = c.B, b1 = c.b1, b2 = c.b2, b3 = c.b3;
  const double inv = 1.0 / static_cast<double>(c.b0);
  auto step = [&](float p1, float p2, float p3, float in) {
    return static_cast<float>((b1 * p1 + b2 * p2 + b3 * p3) * inv + B * in);
  };
  w[0] = w[1] = w[2] = x(0);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    w[i + 3] = step(w[i + 2], w[i + 1], w[i], x(i));
    w[i + 4] = step(w[i + 3], w[i + 2], w[i + 1], x(i + 1));
    w[i + 5] = step(w[i + 4], w[i + 3], w[i + 2], x(i + 2));
    w[i + 6] = step(w[i + 5], w[i + 4], w[i + 3], x(i + 3));
  }
  for (; i < n; ++i) w[i + 3] = step(w[i + 2], w[i + 1], w[i], x(i));

  o[n] = o[n + 1] = o[n + 2] = w[n + 2];
  int k = n - 1;
  for (; k >= 3; k -= 4) {
    o[k] = step(o[k + 1], o[k + 2], o[k + 3], w[k + 3]);
    y(k, o[k]);
    o[k - 1] = step(o[k], o[k + 1], o[k + 2], w[k + 2]);
    y(k - 1, o[k - 1]);
    o[k - 2] = step(o[k - 1], o[k], o[k + 1], w[k + 1]);
    y(k - 2, o[k - 2]);
    o[k - 3] = step(o[k - 2], o[k - 1], o[k], w[k]);
    y(k - 3, o[k - 3]);
  }
  for (; k >= 0; --k) {
    o[k] = step(o[k + 1], o[k + 2], o[k + 3], w[k + 3]);
    y(k, o[k]);
  }
}

}  // namespace

void MP_RecursiveGaussLine(const float* in, float* out, float* w, float* o, int n,
                           const RecursiveGaussCoefficients* c) {
  filterLine([in](int i) { return in[i]; }, [out](int k, float v) { out[k] = v; }, w, o, n, *c);
}

void MP_RecursiveGaussLineStrided(const float* in, float* out, float* w, float* o, int n, int stride,
                                  const RecursiveGaussCoefficients* c) {
  const std::ptrdiff_t s = stride;
  filterLine([in, s](int i) { return in[i * s]; }, [out, s](int k, float v) { out[k * s] = v; }, w, o, n, *c);
}

namespace {

// Lines filtered side by side: the recursions of different lines do not
// depend on each other, so running kBlockLines of them together keeps the
// floating-point units busy where one line waits on its own feedback, and the
// column pass reads whole cache lines instead of one sample from each. Every
// line goes through exactly the steps of filterLine, in the same order and
// precision, so the result is the same to the bit. The forward results are
// kept in the output plane itself (the backward step reads sample k's forward
// value just before it writes its result there), so no line buffers are
// needed.
constexpr int kBlockLines = 16;

void filterBlock(const float* in, float* out, std::ptrdiff_t lineStep, std::ptrdiff_t stride, int n,
                 const RecursiveGaussCoefficients& c) {
  const double B = c.B, b1 = c.b1, b2 = c.b2, b3 = c.b3;
  const double inv = 1.0 / static_cast<double>(c.b0);
  auto step = [&](float p1, float p2, float p3, float x) {
    return static_cast<float>((b1 * p1 + b2 * p2 + b3 * p3) * inv + B * x);
  };
  // p1, p2, p3: the three previous results of each line, the latest first.
  float p1[kBlockLines], p2[kBlockLines], p3[kBlockLines];
  for (int j = 0; j < kBlockLines; ++j) p1[j] = p2[j] = p3[j] = in[j * lineStep];
  for (int i = 0; i < n; ++i) {
    const float* x = in + i * stride;
    float* y = out + i * stride;
    for (int j = 0; j < kBlockLines; ++j) {
      const float v = step(p1[j], p2[j], p3[j], x[j * lineStep]);
      y[j * lineStep] = v;
      p3[j] = p2[j];
      p2[j] = p1[j];
      p1[j] = v;
    }
  }
  // The backward recursion starts from the last forward result (in p1).
  for (int j = 0; j < kBlockLines; ++j) p2[j] = p3[j] = p1[j];
  for (int k = n - 1; k >= 0; --k) {
    float* y = out + k * stride;
    for (int j = 0; j < kBlockLines; ++j) {
      const float v = step(p1[j], p2[j], p3[j], y[j * lineStep]);
      y[j * lineStep] = v;
      p3[j] = p2[j];
      p2[j] = p1[j];
      p1[j] = v;
    }
  }
}

}  // namespace

void MP_MT_RecursiveGaussLines(TaskFuncParams tp) {
  const auto& f = *static_cast<const MP_RecursiveGaussPassFields*>(tp.context);
  float* w = static_cast<float*>(tp.value3.ptr);
  float* o = static_cast<float*>(tp.value4.ptr);
  const std::ptrdiff_t step = f.lineStep;
  int l = tp.firstRow;
  if (f.lineLength >= 1 && f.input != f.output)
    for (; l + kBlockLines <= tp.endRow; l += kBlockLines)
      filterBlock(f.input + l * step, f.output + l * step, step, f.stride, f.lineLength, f.coefficients);
  for (; l < tp.endRow; ++l) {
    const float* in = f.input + l * step;
    float* out = f.output + l * step;
    if (f.stride == 1) MP_RecursiveGaussLine(in, out, w, o, f.lineLength, &f.coefficients);
    else MP_RecursiveGaussLineStrided(in, out, w, o, f.lineLength, f.stride, &f.coefficients);
  }
}

void MP_RunRecursiveGaussPass(MP_RecursiveGaussPassFields* fields, int lines, int jobs, float* const* lineBuffers) {
  if (jobs < 1) jobs = 1;
  if (jobs > 64) jobs = 64;
  TaskFuncParams tp{};
  tp.context = fields;
  tp.jobCount = jobs;
  for (int j = 0; j < jobs; ++j) {
    tp.firstRow = MP_BandEnd(j, jobs, lines);
    tp.endRow = MP_BandEnd(j + 1, jobs, lines);
    tp.jobIndex = j;
    tp.value3.ptr = lineBuffers[2 * j];
    tp.value4.ptr = lineBuffers[2 * j + 1];
    RunTask(MP_MT_RecursiveGaussLines, tp);
  }
  WaitForTasks();
}

void MP_RecursiveGaussBlur2D(float* a, float* b, int width, int height, float sigma, int jobs,
                             float* const* lineBuffers, MP_RecursiveGaussPassFields* f) {
  MP_calcRecursiveGaussCoefficients(&f->coefficients, sigma);
  f->lineLength = width;
  f->stride = 1;
  f->lineStep = width;
  f->input = a;
  f->output = b;
  MP_RunRecursiveGaussPass(f, height, jobs, lineBuffers);
  f->lineLength = height;
  f->stride = width;
  f->lineStep = 1;
  f->input = b;
  f->output = a;
  MP_RunRecursiveGaussPass(f, width, jobs, lineBuffers);
}
