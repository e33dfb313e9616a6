#include "engine/filters/neural/network_eval.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/filters/neural/seams/feature_layers_seam.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kInv = 1.0f / 65535.0f;

// The state of one evaluation, read by its band jobs.
struct Evaluation {
  const uint16_t* source = nullptr;
  uint16_t* destination = nullptr;
  int width = 0, height = 0;
  float strength = 1.0f;
  const float* weights[4] = {};
  int sizes[5] = {};  // s1 .. se
  int sx = 0, sy = 0, sourcechannel = 0, block = 1, destchannel = 0;
  int position = 0, gridsize = 0, averages = 0, convolutionblur = 0, convolutionblurchannel = 0;
  float means[7] = {};  // (R+G+B)/3, R, G, B, (R+G)/2, (R+B)/2, (G+B)/2 on 0..1
  const uint16_t* planes[9] = {};
};
Evaluation g_eval;
float g_curve[65536];

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Fills the input vector of pixel (x, y).
void Assemble(const Evaluation& e, int x, int y, float* in) {
  int n = 0;
  const float fx = std::fmod(static_cast<float>(x) / static_cast<float>(e.width), 1.0f);
  const float fy = std::fmod(static_cast<float>(y) / static_cast<float>(e.height), 1.0f);
  if (e.position > 0) {
    in[n++] = fx;
    in[n++] = fy;
    in[n++] = 2.0f * ((fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f));
  }
  if (e.gridsize > 0) {
    const float g = static_cast<float>(e.gridsize);
    for (int r = 0; r < e.gridsize; ++r) {
      for (int c = 0; c < e.gridsize; ++c) {
        const float dx = fx - (static_cast<float>(c) + 0.5f) / g;
        const float dy = fy - (static_cast<float>(r) + 0.5f) / g;
        in[n++] = 0.5f * (dx * dx + dy * dy);
      }
    }
  }
  const uint16_t* px = e.source + (static_cast<size_t>(y) * e.width + x) * 3;
  if (e.averages != 0) {
    const float R = px[0] * kInv, G = px[1] * kInv, B = px[2] * kInv;
    const float values[7] = {(R + G + B) / 3.0f, R, G, B, (R + G) / 2.0f, (R + B) / 2.0f, (G + B) / 2.0f};
    for (int bit = 0; bit < 7; ++bit) {
      if (e.averages & (1 << bit)) in[n++] = (values[bit] - e.means[bit]) * 0.5f + 0.5f;
    }
  }
  for (int bit = 0; bit < 9; ++bit) {
    if ((e.convolutionblur & (1 << bit)) == 0) continue;
    const uint16_t* p = e.planes[bit] + (static_cast<size_t>(y) * e.width + x) * 3;
    if (e.convolutionblurchannel == 1) {
      in[n++] = static_cast<float>(p[0] + p[1] + p[2]) / 3.0f * kInv;
    } else {
      in[n++] = p[0] * kInv;
      in[n++] = p[1] * kInv;
      in[n++] = p[2] * kInv;
    }
  }
  if (e.sourcechannel == 1 || e.sourcechannel == 3) {
    for (int u = -(e.sy / 2); u <= e.sy / 2 + e.sy % 2 - 1; ++u) {
      const size_t row = static_cast<size_t>(Clamp(y + u, 0, e.height - 1)) * e.width;
      for (int v = -(e.sx / 2); v <= e.sx / 2 + e.sx % 2 - 1; ++v) {
        const uint16_t* q = e.source + (row + Clamp(x + v, 0, e.width - 1)) * 3;
        if (e.sourcechannel == 1) {
          in[n++] = static_cast<float>(q[0] + q[1] + q[2]) * 0.333333f * kInv;
        } else {
          in[n++] = q[0] * kInv;
          in[n++] = q[1] * kInv;
          in[n++] = q[2] * kInv;
        }
      }
    }
  }
}

// One dense layer with the logistic function of half the weighted sum.
void Layer(const float* w, int in, int out, const float* x, float* y) {
  const float* bias = w + static_cast<size_t>(out) * in;
  for (int k = 0; k < out; ++k) {
    const float* row = w + static_cast<size_t>(k) * in;
    float z = bias[k];
    for (int i = 0; i < in; ++i) z += row[i] * x[i];
    y[k] = 1.0f / (1.0f + std::exp(-0.5f * z));
  }
}

inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void Band(TaskFuncParams tp) {
  const Evaluation& e = g_eval;
  const int first = tp.firstRow, end = tp.endRow;
  std::vector<float> vectors[5];
  for (int i = 0; i < 5; ++i) vectors[i].resize(static_cast<size_t>(e.sizes[i]));
  const int size = e.block;
  const int lo = -(size / 2), hi = (size + 1) / 2 - 1;
  const int rowFirst = first - hi, rowEnd = end - lo;  // rows whose block overlaps the band
  for (int y = rowFirst < 0 ? 0 : rowFirst; y < rowEnd && y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) {
      Assemble(e, x, y, vectors[0].data());
      for (int l = 0; l < 4; ++l) Layer(e.weights[l], e.sizes[l], e.sizes[l + 1], vectors[l].data(), vectors[l + 1].data());
      const float* o = vectors[4].data();
      for (int a = lo; a <= hi; ++a) {
        const int ty = y + a;
        if (ty < first || ty >= end) continue;
        for (int b = lo; b <= hi; ++b) {
          const int tx = x + b;
          if (tx < 0 || tx >= e.width) continue;
          const size_t i = (static_cast<size_t>(ty) * e.width + tx) * 3;
          const uint16_t* s = e.source + i;
          uint16_t* d = e.destination + i;
          const float t = e.strength * g_curve[(s[0] + s[1] + s[2]) / 3];
          const int cell = ((a - lo) * size + (b - lo)) * e.destchannel;
          float m = 1.0f;
          if (size == 2) {
            m = (tx == e.width - 1 ? 1.0f : 2.0f) * (ty == e.height - 1 ? 1.0f : 2.0f);
          } else if (size == 3) {
            m = 9.0f;
            if (tx == 0 || tx == e.width - 1) m /= 1.5f;
            if (ty == 0 || ty == e.height - 1) m /= 1.5f;
          }
          for (int c = 0; c < 3; ++c) {
            const float v = Unit(o[cell + (e.destchannel == 3 ? c : 0)]);
            const float value = v * 65535.0f * t + static_cast<float>(s[c]) * (1.0f - t);
            if (size == 1) {
              d[c] = static_cast<uint16_t>(value);
            } else {
              d[c] = static_cast<uint16_t>(d[c] + static_cast<int>(value / m));
            }
          }
        }
      }
    }
  }
}

}  // namespace

int MP_NN_InputCount(int sx, int sy, int sourcechannel, int position, int gridsize, int averages,
                     int convolutionblur, int convolutionblurchannel) {
  int64_t n = 0;
  if (position > 0) n += 3;
  if (gridsize > 0) n += static_cast<int64_t>(gridsize) * gridsize;
  n += std::popcount(static_cast<unsigned>(averages) & 0x7Fu);
  const unsigned planes = static_cast<unsigned>(convolutionblur);
  n += static_cast<int64_t>(std::popcount(planes & 0x1FFu)) * (convolutionblurchannel == 1 ? 1 : 3);
  n += 2 * std::popcount(planes & 0xF000u) + 2 * std::popcount(planes & 0xF00000u);
  if ((sourcechannel == 1 || sourcechannel == 3) && sx > 0 && sy > 0) {
    n += static_cast<int64_t>(sx) * sy * sourcechannel;
  }
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

int MP_NN_PassCount(int width, int height, int s1, int s2, int s3, int s4, int se) {
  const float W = static_cast<float>((s1 + 1) * s2 + (s2 + 1) * s3 + (s3 + 1) * s4 + (s4 + 1) * se);
  const float pixels = static_cast<float>(width * height);
  const float v = pixels / 10000000.0f * W / 2000.0f;
  const int n = v >= 5.0f ? 5 : static_cast<int>(v);
  return n < 1 ? 1 : n;
}

bool MP_NN_CalcNetworkRGB(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                          float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                          float y3, float y4, float y5, const float* weights1, const float* weights2,
                          const float* weights3, const float* weights4, int sx, int sy, int sourcechannel,
                          int blockWidth, int blockHeight, int destchannel, int s1, int s2, int s3, int s4, int se,
                          int position, int gridsize, int averages, int, int convolutionblur,
                          int convolutionblurchannel, int progressStep, float progressStart, float progressSpan) {
  if (!source || !destination || width <= 0 || height <= 0) return false;
  if (!weights1 || !weights2 || !weights3 || !weights4) return false;
  if (s1 <= 0 || s2 <= 0 || s3 <= 0 || s4 <= 0 || se <= 0 || sx < 0 || sy < 0) return false;
  if (s1 != MP_NN_InputCount(sx, sy, sourcechannel, position, gridsize, averages, convolutionblur,
                             convolutionblurchannel)) {
    return false;
  }
  const int block = blockWidth == blockHeight && blockWidth >= 1 && blockWidth <= 3 ? blockWidth : 0;
  const bool writes = block > 0 && (destchannel == 1 || destchannel == 3);
  if (writes && se < block * block * destchannel) return false;

  if (MP_NN_CalcFeatureLayers(source, width, height, static_cast<unsigned>(convolutionblur)) == 0) return false;
  g_eval = Evaluation{};
  Evaluation& e = g_eval;
  e.source = source;
  e.destination = destination;
  e.width = width;
  e.height = height;
  e.strength = strength;
  e.weights[0] = weights1, e.weights[1] = weights2, e.weights[2] = weights3, e.weights[3] = weights4;
  e.sizes[0] = s1, e.sizes[1] = s2, e.sizes[2] = s3, e.sizes[3] = s4, e.sizes[4] = se;
  e.sx = sx, e.sy = sy, e.sourcechannel = sourcechannel, e.block = block, e.destchannel = destchannel;
  e.position = position, e.gridsize = gridsize, e.averages = averages;
  e.convolutionblur = convolutionblur, e.convolutionblurchannel = convolutionblurchannel;
  for (int bit = 0; bit < 9; ++bit) e.planes[bit] = MP_NN_FeaturePlane(bit);

  // Image averages, summed in single precision.
  if (averages & 0x7F) {
    float sums[7] = {};
    const size_t count = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < count; ++i) {
      const float R = source[3 * i] * kInv, G = source[3 * i + 1] * kInv, B = source[3 * i + 2] * kInv;
      sums[0] += (R + G + B) / 3.0f;
      sums[1] += R, sums[2] += G, sums[3] += B;
      sums[4] += (R + G) / 2.0f, sums[5] += (R + B) / 2.0f, sums[6] += (G + B) / 2.0f;
    }
    for (int k = 0; k < 7; ++k) e.means[k] = sums[k] / static_cast<float>(count);
  }
  MP_fillSplineLUT(0, 65536, g_curve, x0, x1, x2, x3, x4, x5, y0, y1, y2, y3, y4, y5);
  if (block != 1) std::memset(destination, 0, static_cast<size_t>(width) * height * 6);

  const int passes = MP_NN_PassCount(width, height, s1, s2, s3, s4, se);
  const int bands = 2 * MP_UI_GetThreadCount();
  int previous = 0;
  for (int i = 0; i < passes; ++i) {
    for (int j = 1; j <= bands; ++j) {
      const float f = static_cast<float>(j) * static_cast<float>(height) /
                          (static_cast<float>(bands) * static_cast<float>(passes)) +
                      static_cast<float>(i) / static_cast<float>(passes) * static_cast<float>(height);
      int end = static_cast<int>(f);
      if (end > height) end = height;
      if (i == passes - 1 && j == bands) end = height;
      if (end <= previous) continue;
      if (writes) {
        TaskFuncParams tp{};
        tp.firstRow = previous;
        tp.endRow = end;
        RunTask(Band, tp);
      }
      previous = end;
    }
    WaitForTasks();
    ProgressUpdate(progressStep, static_cast<float>(i + 1) * progressSpan / static_cast<float>(passes) + progressStart);
  }
  return true;
}
