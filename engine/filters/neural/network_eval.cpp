/*
 * Evaluates a small dense network of four weight matrices at every pixel of an RGB48 picture and
 * writes either blended RGB, possibly in overlapping blocks, or one grey value per pixel. Both
 * entry points check the description, build the input planes and averages into a shared state, run
 * row bands over the picture in passes, and then drop the state and the planes. The bands read
 * that state through globals, so only one evaluation may run at a time. The order in which inputs
 * are assembled must agree with MP_NN_InputCount and with the weights.
 */
#include "engine/filters/neural/network_eval.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/filters/neural/feature_layers.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kInv = 1.0f / 65535.0f;

// The state of one evaluation, read by its band jobs.
struct Evaluation {
  // Source, destination and weights are borrowed from the caller and must outlive the call; the
  // planes belong to the feature layer code.
  const uint16_t* source = nullptr;
  uint16_t* destination = nullptr;
  int width = 0, height = 0;
  float strength = 1.0f;
  // weights[l] holds sizes[l + 1] rows of sizes[l] weights, followed by sizes[l + 1] biases.
  const float* weights[4] = {};
  int sizes[5] = {};  // s1 .. se
  int sx = 0, sy = 0, sourcechannel = 0, block = 1, destchannel = 0;
  int position = 0, gridsize = 0, averages = 0, convolutionblur = 0, convolutionblurchannel = 0;
  float means[7] = {};  // (R+G+B)/3, R, G, B, (R+G)/2, (R+B)/2, (G+B)/2 on 0..1
  const uint16_t* planes[9] = {};
  const uint16_t* textures[4][2] = {};
  const uint16_t* gradients[4] = {};
};
Evaluation g_eval;
// Blend factor by source grey level 0..65535, refilled by each RGB evaluation before its bands
// start. The grey form does not use it.
float (&g_curve)[65536] = MP_Table<float[65536]>();

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Fills the input vector of pixel (x, y).
void Assemble(const Evaluation& e, int x, int y, float* in) {
  // n only moves forward, and no bound is checked here: Usable has already made sizes[0] equal to
  // the number of values written below.
  int n = 0;
  const float fx = std::fmod(static_cast<float>(x) / static_cast<float>(e.width), 1.0f);
  const float fy = std::fmod(static_cast<float>(y) / static_cast<float>(e.height), 1.0f);
  if (e.position > 0) {
    in[n++] = fx;
    in[n++] = fy;
    // Twice the squared distance from the middle: 0 at the centre and 2 x (0.25 + 0.25) = 1 at the
    // corner (0, 0).
    in[n++] = 2.0f * ((fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f));
  }
  if (e.gridsize > 0) {
    const float g = static_cast<float>(e.gridsize);
    for (int r = 0; r < e.gridsize; ++r) {
      for (int c = 0; c < e.gridsize; ++c) {
        // Half the squared distance to the centre of each grid cell. With gridsize 2 the centres
        // lie at 0.25 and 0.75, so pixel (0, 0) gets 0.0625 for the first cell.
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
      // The difference from the picture's mean, halved and centred on 0.5 so that it stays within
      // 0..1: a red of 0.8 against a mean of 0.4 gives 0.7.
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
  const size_t at = static_cast<size_t>(y) * e.width + x;
  for (int k = 0; k < 4; ++k) {
    if ((e.convolutionblur & (1 << (12 + k))) == 0) continue;
    in[n++] = e.textures[k][0][at] * kInv;
    in[n++] = e.textures[k][1][at] * kInv;
  }
  for (int k = 0; k < 4; ++k) {
    if ((e.convolutionblur & (1 << (20 + k))) == 0) continue;
    // Only red and blue carry gradients; green is skipped, hence two inputs per plane.
    in[n++] = e.gradients[k][at * 3] * kInv;
    in[n++] = e.gradients[k][at * 3 + 2] * kInv;
  }
  if (e.sourcechannel == 1 || e.sourcechannel == 3) {
    // An odd window is centred, an even one reaches further up and left: size 3 covers -1..1, size
    // 2 covers -1..0, size 1 only the pixel itself.
    for (int u = -(e.sy / 2); u <= e.sy / 2 + e.sy % 2 - 1; ++u) {
      const size_t row = static_cast<size_t>(Clamp(y + u, 0, e.height - 1)) * e.width;
      for (int v = -(e.sx / 2); v <= e.sx / 2 + e.sx % 2 - 1; ++v) {
        // Clamping repeats the border pixels, so the number of inputs is the same everywhere in
        // the picture.
        const uint16_t* q = e.source + (row + Clamp(x + v, 0, e.width - 1)) * 3;
        if (e.sourcechannel == 1) {
          // This factor differs slightly from the division by 3 used for the planes, so the two
          // are not interchangeable to the bit.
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
  // The biases follow the out x in weights of the same array.
  const float* bias = w + static_cast<size_t>(out) * in;
  for (int k = 0; k < out; ++k) {
    const float* row = w + static_cast<size_t>(k) * in;
    float z = bias[k];
    for (int i = 0; i < in; ++i) z += row[i] * x[i];
    // z = 0 gives 0.5 and z = 2 gives about 0.731. The result lies in 0..1 unless z is not a
    // number.
    y[k] = 1.0f / (1.0f + std::exp(-0.5f * z));
  }
}

// The comparisons are arranged so that NaN fails the first one and becomes 0, which keeps the
// later conversions to integers defined.
inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The five layer vectors of a band job in one block of s1 + .. + se floats;
// null when it cannot be had (the band then writes nothing).
struct LayerVectors {
  float* block = nullptr;
  float* v[5] = {};
  explicit LayerVectors(const int sizes[5]) {
    // Summed in 64 bits so that the total cannot wrap before the allocation sees it.
    uint64_t total = 0;
    for (int i = 0; i < 5; ++i) total += static_cast<uint64_t>(sizes[i]);
    block = static_cast<float*>(MP_FrameworkAllocArray(total, sizeof(float)));
    if (block == nullptr) return;
    float* next = block;
    for (int i = 0; i < 5; ++i) {
      v[i] = next;
      next += sizes[i];
    }
  }
  ~LayerVectors() { std::free(block); }
  // A copy would free the same block twice.
  LayerVectors(const LayerVectors&) = delete;
  LayerVectors& operator=(const LayerVectors&) = delete;
};

void Forward(const Evaluation& e, LayerVectors& lv) {
  // v[0] must be assembled beforehand; each layer reads one vector and fills the next, leaving the
  // outputs in v[4].
  for (int l = 0; l < 4; ++l) Layer(e.weights[l], e.sizes[l], e.sizes[l + 1], lv.v[l], lv.v[l + 1]);
}

void Band(TaskFuncParams tp) {
  // Rows near a band border are evaluated by both neighbouring bands, but each band writes only
  // target rows first..end - 1. That is why the additions below need no lock.
  const Evaluation& e = g_eval;
  const int first = tp.firstRow, end = tp.endRow;
  LayerVectors lv(e.sizes);
  if (lv.block == nullptr) return;
  const int size = e.block;
  // Offsets of the output block around the pixel: 0..0 for size 1, -1..0 for size 2, -1..1 for
  // size 3.
  const int lo = -(size / 2), hi = (size + 1) / 2 - 1;
  // For band 10..19 and size 3 the centres run over rows 9..20; for size 2 over 10..20, as a block
  // reaches only upwards.
  const int rowFirst = first - hi, rowEnd = end - lo;  // rows whose block overlaps the band
  for (int y = rowFirst < 0 ? 0 : rowFirst; y < rowEnd && y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) {
      Assemble(e, x, y, lv.v[0]);
      Forward(e, lv);
      const float* o = lv.v[4];
      for (int a = lo; a <= hi; ++a) {
        const int ty = y + a;
        if (ty < first || ty >= end) continue;
        for (int b = lo; b <= hi; ++b) {
          const int tx = x + b;
          if (tx < 0 || tx >= e.width) continue;
          const size_t i = (static_cast<size_t>(ty) * e.width + tx) * 3;
          const uint16_t* s = e.source + i;
          uint16_t* d = e.destination + i;
          // The curve is looked up at the target pixel's own grey, not at the block centre's, so
          // all the blocks that cover a pixel use the same blend factor.
          const float t = e.strength * g_curve[(s[0] + s[1] + s[2]) / 3];
          // Outputs are stored cell by cell, row after row, destchannel values each. Size 3 with
          // three channels puts a = 0, b = 1 at (1 x 3 + 2) x 3 = 15.
          const int cell = ((a - lo) * size + (b - lo)) * e.destchannel;
          float m = 1.0f;
          if (size == 2) {
            // m is the number of blocks that cover this pixel. With size 2 these are centred on it
            // and on its right and lower neighbours, so the last column or row halves the count.
            m = (tx == e.width - 1 ? 1.0f : 2.0f) * (ty == e.height - 1 ? 1.0f : 2.0f);
          } else if (size == 3) {
            // Inside the picture nine blocks overlap; at an edge one of three is missing, giving 9
            // / 1.5 = 6, and a corner gets 4.
            m = 9.0f;
            if (tx == 0 || tx == e.width - 1) m /= 1.5f;
            if (ty == 0 || ty == e.height - 1) m /= 1.5f;
          }
          for (int c = 0; c < 3; ++c) {
            const float v = Unit(o[cell + (e.destchannel == 3 ? c : 0)]);
            // t = 0 keeps the source and t = 1 takes the network. With v = 0.5, source 20000 and t
            // = 0.25 the value is 8191.875 + 15000, stored as 23191 for size 1.
            const float value = v * 65535.0f * t + static_cast<float>(s[c]) * (1.0f - t);
            if (size == 1) {
              d[c] = static_cast<uint16_t>(value);
            } else {
              // Adds this block's share, so the destination must start at zero. Each share is
              // truncated on its own: nine shares of 100 / 9 add up to 99.
              d[c] = static_cast<uint16_t>(d[c] + static_cast<int>(value / m));
            }
          }
        }
      }
    }
  }
}

// ---- one value per pixel through the shared int table ----------------------

// The grey value of outputs o: the table at o[0] (destchannel 1) or at the
// mean of o[0..2] taken as 0.33333 of their sum (destchannel 3).
inline uint16_t GreyValue(const float* o, int destchannel) {
  int index;
  if (destchannel == 1) {
    index = static_cast<int>(Unit(o[0]) * 65535.0f);
  } else {
    float sum = o[0] + o[1] + o[2];
    // Limits the sum to 0..3, with NaN taken as 0, so that the index stays inside the table. The
    // largest index on this path is 65534, since 3 x 0.33333 is just below 1.
    sum = sum > 0.0f ? (sum < 3.0f ? sum : 3.0f) : 0.0f;
    index = static_cast<int>(sum * 0.33333f * 65535.0f);
  }
  return static_cast<uint16_t>(MP_IntLUT[index] & 0xFFFF);
}

// Plane values, then the three-channel neighbourhood: the input groups of a
// description without position, grid and averages, assembled without
// asking for each group at every pixel.
void AssemblePlanesAndNeighbourhood(const Evaluation& e, int x, int y, float* in) {
  int n = 0;
  const size_t at = static_cast<size_t>(y) * e.width + x;
  for (int bit = 0; bit < 9; ++bit) {
    // A null pointer stands for an unselected bit, which agrees with the bit tests in Assemble.
    // The order of the groups has to stay the same as there.
    const uint16_t* p = e.planes[bit];
    if (p == nullptr) continue;
    p += at * 3;
    if (e.convolutionblurchannel == 1) {
      in[n++] = static_cast<float>(p[0] + p[1] + p[2]) / 3.0f * kInv;
    } else {
      in[n++] = p[0] * kInv;
      in[n++] = p[1] * kInv;
      in[n++] = p[2] * kInv;
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (e.textures[k][0] == nullptr) continue;
    in[n++] = e.textures[k][0][at] * kInv;
    in[n++] = e.textures[k][1][at] * kInv;
  }
  for (int k = 0; k < 4; ++k) {
    if (e.gradients[k] == nullptr) continue;
    in[n++] = e.gradients[k][at * 3] * kInv;
    in[n++] = e.gradients[k][at * 3 + 2] * kInv;
  }
  for (int u = -(e.sy / 2); u <= e.sy / 2 + e.sy % 2 - 1; ++u) {
    const size_t row = static_cast<size_t>(Clamp(y + u, 0, e.height - 1)) * e.width;
    for (int v = -(e.sx / 2); v <= e.sx / 2 + e.sx % 2 - 1; ++v) {
      const uint16_t* q = e.source + (row + Clamp(x + v, 0, e.width - 1)) * 3;
      in[n++] = q[0] * kInv;
      in[n++] = q[1] * kInv;
      in[n++] = q[2] * kInv;
    }
  }
}

// A dense layer of three neurons over In inputs, the sums taken in the
// order of Layer so that the results are the same to the bit.
template <int In>
inline void Layer3(const float* w, const float* x, float* y) {
  // Same layout as in Layer: the biases begin after the 3 x In weights, at w[36] for twelve
  // inputs.
  float z0 = w[3 * In], z1 = w[3 * In + 1], z2 = w[3 * In + 2];
  for (int i = 0; i < In; ++i) {
    z0 += w[i] * x[i];
    z1 += w[In + i] * x[i];
    z2 += w[2 * In + i] * x[i];
  }
  y[0] = 1.0f / (1.0f + std::exp(-0.5f * z0));
  y[1] = 1.0f / (1.0f + std::exp(-0.5f * z1));
  y[2] = 1.0f / (1.0f + std::exp(-0.5f * z2));
}

template <int In>
inline uint16_t Network3(const Evaluation& e, const float* in) {
  // All vectors are fixed arrays on the stack, so the small networks need no allocation and cannot
  // fail in a band.
  float h1[3], h2[3], h3[3], o[3];
  Layer3<In>(e.weights[0], in, h1);
  Layer3<3>(e.weights[1], h1, h2);
  Layer3<3>(e.weights[2], h2, h3);
  Layer3<3>(e.weights[3], h3, o);
  return GreyValue(o, 3);
}

// The 2 x 2 neighbourhood of pixel x (columns x - 1 and x of rows y - 1 and
// y) as 12 inputs, starting at `in`.
inline void Window2x2(const Evaluation& e, const uint16_t* above, const uint16_t* here, int x, float* in) {
  // Matches the -1..0 window that Assemble uses for size 2. At column 0 left and right are the
  // same pixel, which then appears twice.
  const int left = Clamp(x - 1, 0, e.width - 1) * 3, right = Clamp(x, 0, e.width - 1) * 3;
  const uint16_t* cells[4] = {above + left, above + right, here + left, here + right};
  for (int c = 0; c < 4; ++c) {
    in[3 * c] = cells[c][0] * kInv;
    in[3 * c + 1] = cells[c][1] * kInv;
    in[3 * c + 2] = cells[c][2] * kInv;
  }
}

enum class GreyPath { General, PlanesAndNeighbourhood, Pairs12, Inputs13 };

GreyPath ChooseGreyPath(const Evaluation& e) {
  // The shortcuts always read three source channels and average three outputs, so everything else
  // has to go through Assemble.
  if (e.position != 0 || e.gridsize != 0 || e.averages != 0 || e.sourcechannel != 3 || e.destchannel != 3) {
    return GreyPath::General;
  }
  const bool small = e.sx == 2 && e.sy == 2 && e.block == 1 && e.sizes[1] == 3 && e.sizes[2] == 3 &&
                     e.sizes[3] == 3 && e.sizes[4] == 3;
  // Usable has matched s1 to the input count, so 12 = 2 x 2 x 3 means that no plane is selected.
  if (small && e.sizes[0] == 12) return GreyPath::Pairs12;
  // One input beyond the window can only be a single picture plane reduced to grey, because
  // texture pairs and gradients add two each and a colour plane three.
  if (small && e.sizes[0] == 13) return GreyPath::Inputs13;
  return GreyPath::PlanesAndNeighbourhood;
}

// Set after Prepare, because the choice reads g_eval, and before the bands start; they only read
// it.
GreyPath g_greyPath = GreyPath::General;

void GreyBand(TaskFuncParams tp) {
  const Evaluation& e = g_eval;
  const int w = e.width;
  if (g_greyPath == GreyPath::Pairs12 || g_greyPath == GreyPath::Inputs13) {
    for (int y = tp.firstRow; y < tp.endRow; ++y) {
      // At the top row the row above is the row itself, the same border rule as the clamp in
      // Assemble.
      const uint16_t* above = e.source + static_cast<size_t>(y > 0 ? y - 1 : 0) * w * 3;
      const uint16_t* here = e.source + static_cast<size_t>(y) * w * 3;
      // The grey destination has one sample per pixel, unlike the three of the RGB form.
      uint16_t* out = e.destination + static_cast<size_t>(y) * w;
      if (g_greyPath == GreyPath::Pairs12) {
        // Two neighbours at a time: the pair shares its middle column.
        int x = 0;
        for (; x + 1 < w; x += 2) {
          float in[18];
          float a[12], b[12];
          const int c0 = Clamp(x - 1, 0, w - 1) * 3, c1 = x * 3, c2 = (x + 1) * 3;
          // Three columns in two rows: in[0..8] is the row above and in[9..17] the current one.
          // Pixel x takes columns c0 and c1, pixel x + 1 takes c1 and c2, so each copies six
          // floats from either row.
          const uint16_t* cols[6] = {above + c0, above + c1, above + c2, here + c0, here + c1, here + c2};
          for (int c = 0; c < 6; ++c) {
            in[3 * c] = cols[c][0] * kInv;
            in[3 * c + 1] = cols[c][1] * kInv;
            in[3 * c + 2] = cols[c][2] * kInv;
          }
          std::memcpy(a, in, 6 * sizeof(float));
          std::memcpy(a + 6, in + 9, 6 * sizeof(float));
          std::memcpy(b, in + 3, 6 * sizeof(float));
          std::memcpy(b + 6, in + 12, 6 * sizeof(float));
          out[x] = Network3<12>(e, a);
          out[x + 1] = Network3<12>(e, b);
        }
        // An odd width leaves one last pixel without a partner.
        if (x < w) {
          float a[12];
          Window2x2(e, above, here, x, a);
          out[x] = Network3<12>(e, a);
        }
      } else {
        const uint16_t* plane = nullptr;
        // Exactly one plane is present on this path, as ChooseGreyPath requires 13 inputs, so the
        // search finds it.
        for (int bit = 0; bit < 9 && plane == nullptr; ++bit) plane = e.planes[bit];
        for (int x = 0; x < w; ++x) {
          float in[13];
          const uint16_t* p = plane + (static_cast<size_t>(y) * w + x) * 3;
          in[0] = static_cast<float>(p[0] + p[1] + p[2]) / 3.0f * kInv;
          Window2x2(e, above, here, x, in + 1);
          out[x] = Network3<13>(e, in);
        }
      }
    }
    return;
  }
  LayerVectors lv(e.sizes);
  // Without layer vectors the band's rows are left as they were.
  if (lv.block == nullptr) return;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    uint16_t* out = e.destination + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      if (g_greyPath == GreyPath::PlanesAndNeighbourhood) {
        AssemblePlanesAndNeighbourhood(e, x, y, lv.v[0]);
      } else {
        Assemble(e, x, y, lv.v[0]);
      }
      Forward(e, lv);
      if (e.destchannel == 1 || e.destchannel == 3) out[x] = GreyValue(lv.v[4], e.destchannel);
    }
  }
}

// Checks shared by both forms; `outputs` is the number of outputs the form
// reads per evaluation (0: it writes nothing).
bool Usable(const uint16_t* source, const void* destination, int width, int height, const float* const weights[4],
            int sx, int sy, int sourcechannel, int blockWidth, int blockHeight, int destchannel, const int sizes[5],
            int position, int gridsize, int averages, int convolutionblur, int convolutionblurchannel, int outputs) {
  if (!source || !destination || width <= 0 || height <= 0) return false;
  if (!weights[0] || !weights[1] || !weights[2] || !weights[3]) return false;
  if (blockWidth != blockHeight) return false;
  // Bounds the sizes before they are used for allocation and indexing.
  if (!MP_NN_DescriptionIsUsable(sx, sy, blockHeight, sizes[0], sizes[1], sizes[2], sizes[3], sizes[4])) return false;
  // Assemble writes as many values as the description implies, so a first layer of another size
  // would be overrun or partly unset.
  if (sizes[0] != MP_NN_InputCount(sx, sy, sourcechannel, position, gridsize, averages, convolutionblur,
                                   convolutionblurchannel)) {
    return false;
  }
  // More outputs than needed are accepted and ignored; fewer would make the bands read past the
  // last vector.
  return sizes[4] >= outputs;
}

// Stores the state of a call and builds its planes and averages; false,
// with nothing kept, when the planes cannot be had.
bool Prepare(const uint16_t* source, void* destination, int width, int height, float strength,
             const float* const weights[4], int sx, int sy, int sourcechannel, int block, int destchannel,
             const int sizes[5], int position, int gridsize, int averages, int convolutionblur,
             int convolutionblurchannel) {
  // Done before g_eval is touched, so a failure leaves nothing to undo.
  if (MP_NN_CalcFeatureLayers(source, width, height, static_cast<unsigned>(convolutionblur)) == 0) return false;
  g_eval = Evaluation{};
  Evaluation& e = g_eval;
  e.source = source;
  e.destination = static_cast<uint16_t*>(destination);
  e.width = width;
  e.height = height;
  e.strength = strength;
  for (int l = 0; l < 4; ++l) e.weights[l] = weights[l];
  for (int l = 0; l < 5; ++l) e.sizes[l] = sizes[l];
  e.sx = sx, e.sy = sy, e.sourcechannel = sourcechannel, e.block = block, e.destchannel = destchannel;
  e.position = position, e.gridsize = gridsize, e.averages = averages;
  e.convolutionblur = convolutionblur, e.convolutionblurchannel = convolutionblurchannel;
  for (int bit = 0; bit < 9; ++bit) e.planes[bit] = MP_NN_FeaturePlane(bit);
  for (int k = 0; k < 4; ++k) {
    e.textures[k][0] = MP_NN_TexturePlane(12 + k, 0);
    e.textures[k][1] = MP_NN_TexturePlane(12 + k, 1);
    e.gradients[k] = MP_NN_FeaturePlane(20 + k);
  }

  // Image averages, summed in single precision.
  if (averages & 0x7F) {
    float sums[7] = {};
    const size_t count = static_cast<size_t>(width) * height;
    // The order and precision of these sums affect the means, and through them the network's
    // inputs, so splitting the loop or using doubles would change results slightly.
    for (size_t i = 0; i < count; ++i) {
      const float R = source[3 * i] * kInv, G = source[3 * i + 1] * kInv, B = source[3 * i + 2] * kInv;
      sums[0] += (R + G + B) / 3.0f;
      sums[1] += R, sums[2] += G, sums[3] += B;
      sums[4] += (R + G) / 2.0f, sums[5] += (R + B) / 2.0f, sums[6] += (G + B) / 2.0f;
    }
    for (int k = 0; k < 7; ++k) e.means[k] = sums[k] / static_cast<float>(count);
  }
  return true;
}

// Passes i = 0 .. n - 1 of `bands` bands each over the rows, every band
// starting where the last ended; a wait and a progress report after each
// pass.
void RunPasses(TaskFunc band, bool run, int height, int passes, int bands, int progressStep, float progressStart,
               float progressSpan) {
  int previous = 0;
  for (int i = 0; i < passes; ++i) {
    for (int j = 1; j <= bands; ++j) {
      // The end row is computed afresh from i and j, so rounding does not build up. Height 100
      // with 2 passes of 4 bands ends at 12, 25, 37, 50, then 62, 75, 87 and 100.
      const float f = static_cast<float>(j) * static_cast<float>(height) /
                          (static_cast<float>(bands) * static_cast<float>(passes)) +
                      static_cast<float>(i) / static_cast<float>(passes) * static_cast<float>(height);
      int end = static_cast<int>(f);
      if (end > height) end = height;
      // Rounding could leave the final end one row short, so the last band is set to reach the
      // bottom.
      if (i == passes - 1 && j == bands) end = height;
      // With more bands than rows some are empty; they are skipped, and the next band still starts
      // at the same row.
      if (end <= previous) continue;
      if (run) {
        TaskFuncParams tp{};
        tp.firstRow = previous;
        tp.endRow = end;
        RunTask(band, tp);
      }
      previous = end;
    }
    WaitForTasks();
    ProgressUpdate(progressStep, static_cast<float>(i + 1) * progressSpan / static_cast<float>(passes) + progressStart);
  }
}

// The evaluation's state is not valid after the call, and its planes are
// not kept.
void Finish() {
  // May run only after the last WaitForTasks, since bands read g_eval and the planes until they
  // end.
  g_eval = Evaluation{};
  MP_NN_ReleaseFeatureLayers();
}

}  // namespace

bool MP_NN_DescriptionIsUsable(int sx, int sy, int block, int s1, int s2, int s3, int s4, int se) {
  if (sx < 1 || sx > MP_NN_MAX_WINDOW || sy < 1 || sy > MP_NN_MAX_WINDOW) return false;
  // Band knows the overlap counts for blocks of 1, 2 and 3 only.
  if (block < 1 || block > 3) return false;
  for (const int size : {s1, s2, s3, s4, se}) {
    if (size < 1 || size > MP_AI_MAX_LAYER_SIZE) return false;
  }
  return true;
}

int MP_NN_InputCount(int sx, int sy, int sourcechannel, int position, int gridsize, int averages,
                     int convolutionblur, int convolutionblurchannel) {
  // Counts in 64 bits and saturates at the end. A gridsize of 65536 squared would wrap to 0 in 32
  // bits and could then pass for a matching layer size.
  int64_t n = 0;
  if (position > 0) n += 3;
  if (gridsize > 0) n += static_cast<int64_t>(gridsize) * gridsize;
  n += std::popcount(static_cast<unsigned>(averages) & 0x7Fu);
  const unsigned planes = static_cast<unsigned>(convolutionblur);
  n += static_cast<int64_t>(std::popcount(planes & 0x1FFu)) * (convolutionblurchannel == 1 ? 1 : 3);
  n += 2 * std::popcount(planes & 0xF000u) + 2 * std::popcount(planes & 0xF00000u);
  if ((sourcechannel == 1 || sourcechannel == 3) && sx > 0 && sy > 0) {
    // sourcechannel is also the number of values per window pixel. A 5 x 5 colour window with
    // position and one colour blur needs 75 + 3 + 3 = 81 inputs.
    n += static_cast<int64_t>(sx) * sy * sourcechannel;
  }
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

int MP_NN_PassCount(int width, int height, int s1, int s2, int s3, int s4, int se) {
  // The number of weights including one bias per neuron, a measure of the work per pixel.
  const float W = static_cast<float>((s1 + 1) * s2 + (s2 + 1) * s3 + (s3 + 1) * s4 + (s4 + 1) * se);
  const float pixels = static_cast<float>(width * height);
  // 24 million pixels with 4000 weights give 2.4 x 2 = 4.8, hence 4 passes. The limit is tested
  // before the conversion, so a huge value never reaches the cast.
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
  const float* const weights[4] = {weights1, weights2, weights3, weights4};
  const int sizes[5] = {s1, s2, s3, s4, se};
  // For other channel counts no band runs, yet the planes are still built, progress is reported
  // and the call returns true.
  const bool writes = destchannel == 1 || destchannel == 3;
  const int block = blockHeight;
  if (!Usable(source, destination, width, height, weights, sx, sy, sourcechannel, blockWidth, blockHeight,
              destchannel, sizes, position, gridsize, averages, convolutionblur, convolutionblurchannel,
              writes ? block * block * destchannel : 0)) {
    return false;
  }
  if (!Prepare(source, destination, width, height, strength, weights, sx, sy, sourcechannel, block, destchannel,
               sizes, position, gridsize, averages, convolutionblur, convolutionblurchannel)) {
    return false;
  }
  MP_fillSplineLUT(0, 65536, g_curve, x0, x1, x2, x3, x4, x5, y0, y1, y2, y3, y4, y5);
  // Blocks larger than one pixel are added up in Band and need a zeroed start, whereas single
  // pixels are assigned. The destination must not share memory with the source, which this would
  // erase before it is read.
  if (block != 1) std::memset(destination, 0, static_cast<size_t>(width) * height * 6);
  RunPasses(Band, writes, height, MP_NN_PassCount(width, height, s1, s2, s3, s4, se), 2 * MP_UI_GetThreadCount(),
            progressStep, progressStart, progressSpan);
  Finish();
  return true;
}

bool MP_NN_CalcNetworkGrey(const uint16_t* source, uint16_t* destination, int width, int height, float,
                           const float* weights1, const float* weights2, const float* weights3,
                           const float* weights4, int sx, int sy, int sourcechannel, int blockWidth,
                           int blockHeight, int destchannel, int s1, int s2, int s3, int s4, int se, int position,
                           int gridsize, int averages, int, int convolutionblur, int convolutionblurchannel,
                           int progressStep, float progressStart, float progressSpan, int bandsPerPass,
                           int passes) {
  const float* const weights[4] = {weights1, weights2, weights3, weights4};
  const int sizes[5] = {s1, s2, s3, s4, se};
  // Block size does not enter the outputs needed here, because a single value is written per
  // pixel. The strength argument is unnamed and has no effect; no blend with the source takes
  // place.
  const bool writes = destchannel == 1 || destchannel == 3;
  if (!Usable(source, destination, width, height, weights, sx, sy, sourcechannel, blockWidth, blockHeight,
              destchannel, sizes, position, gridsize, averages, convolutionblur, convolutionblurchannel,
              writes ? destchannel : 0)) {
    return false;
  }
  if (!Prepare(source, destination, width, height, 1.0f, weights, sx, sy, sourcechannel, blockHeight, destchannel,
               sizes, position, gridsize, averages, convolutionblur, convolutionblurchannel)) {
    return false;
  }
  g_greyPath = ChooseGreyPath(g_eval);
  // The caller chooses bands and passes, unlike in the RGB form; both are held to at least 1 so
  // that RunPasses neither divides by zero nor skips the picture.
  const int bands = bandsPerPass < 1 ? 1 : (bandsPerPass > MP_NN_MAX_BANDS ? MP_NN_MAX_BANDS : bandsPerPass);
  const int n = passes < 1 ? 1 : (passes > MP_NN_MAX_PASSES ? MP_NN_MAX_PASSES : passes);
  RunPasses(GreyBand, writes, height, n, bands, progressStep, progressStart, progressSpan);
  Finish();
  return true;
}

// Each evaluation already frees its planes when it ends, so this matters after a direct call of
// MP_NN_CalcFeatureLayers.
void MP_NN_ReleaseBuffers() { MP_NN_ReleaseFeatureLayers(); }

