/*
 * Makes pictures repeatable without visible seams and fills empty texture places by blending the
 * present ones. The edge-matching functions take the picture and a second buffer of equal size,
 * and leave the result in the first. Two of them rely on the half shift, which brings border
 * pixels to the centre, where they can be blended or covered by stencils. Brightness evening runs
 * an OpenCL kernel in place. Generation instead reads 8-bit pixels from the engine's texture
 * slots, writes 16-bit files and then reloads the slots from disk.
 */
#include "model/texture_creation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/stencil/stencil_copy.h"
#include "engine/stencil/stencil_match.h"

namespace {

constexpr int kSide = kUserTextureSide;
constexpr int kHalf = kSide / 2;
constexpr int kOne = 16384;
constexpr size_t kPixels = static_cast<size_t>(kSide) * kSide;

// Needs w between 0 and kOne: the weights then add up to 16384, and even 65535 * 16384 fits 32
// bits. 40000 and 20000 with w = 12288 give 35000.
inline std::uint16_t blend(std::uint16_t a, std::uint16_t b, int w) {
  return static_cast<std::uint16_t>((static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(w) +
                                     static_cast<std::uint32_t>(b) * static_cast<std::uint32_t>(kOne - w)) >>
                                    14);
}

// Counts 16-bit elements, not bytes: the pixel's first channel, with the other two right behind
// it.
inline size_t at(int x, int y) { return (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 3; }

// Grid distance of two places divided by 7, at most 1.
float gridDistance(int a, int b) {
  // Places 0 and 9 lie one row and one column apart, which gives 1.41 / 7 = 0.20. Opposite corners
  // would give 1.41 and are capped at 1.
  const int dr = a / kUserTextureColumns - b / kUserTextureColumns;
  const int dc = a % kUserTextureColumns - b % kUserTextureColumns;
  return std::min(1.0f, std::sqrt(static_cast<float>(dr * dr + dc * dc)) / 7.0f);
}

// The exact format matters because GenerateUserTextures reads kPixels * 3 bytes from the slot
// without further checks.
bool holdsUserTexture(int slot) {
  return MP_UI_GetTextureData(slot) != nullptr && MP_UI_GetTextureWidth(slot) == kSide &&
         MP_UI_GetTextureHeight(slot) == kSide && MP_UI_GetTextureBytesPerPixel(slot) == 3;
}

}  // namespace

// The two buffers must differ: in place, a pixel would be overwritten before it had been moved.
void ShiftTextureHalf(const std::uint16_t *source, std::uint16_t *target, bool horizontal, bool vertical) {
  const int dx = horizontal ? kHalf : 0, dy = vertical ? kHalf : 0;
  for (int y = 0; y < kSide; ++y) {
    const int ty = (y + dy) % kSide;
    for (int x = 0; x < kSide; ++x) std::memcpy(&target[at((x + dx) % kSide, ty)], &source[at(x, y)], 6);
  }
}

int SymmetryWeight(int c) {
  // s rises from 0 at the border to 1 at the centre and falls again. c = 128 gives s = 0.25 and
  // the weight 12288; c = 1023 gives about 8554, so both borders are nearly even mixes of the two
  // sides.
  const float s = c < kHalf ? static_cast<float>(c) / 512.0f : 1.0f - static_cast<float>(c - kHalf) / 512.0f;
  return static_cast<int>((0.5f + 0.5f * std::pow(s, 0.5f)) * 16384.0f);
}

void MatchEdgesBySymmetry(std::uint16_t *texture, std::uint16_t *work) {
  int weight[kSide];
  for (int c = 0; c < kSide; ++c) weight[c] = SymmetryWeight(c);
  // Reads only `texture` and writes only `work`, so the mirrored pixel is still the original one.
  // The vertical pass then does the same in the other direction.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      for (int k = 0; k < 3; ++k)
        work[at(x, y) + k] = blend(texture[at(x, y) + k], texture[at(kSide - 1 - x, y) + k], weight[x]);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      for (int k = 0; k < 3; ++k)
        texture[at(x, y) + k] = blend(work[at(x, y) + k], work[at(x, kSide - 1 - y) + k], weight[y]);
}

void MatchEdgesRadially(std::uint16_t *texture, std::uint16_t *work) {
  ShiftTextureHalf(texture, work, true, true);
  constexpr float kQuarterPi = 0.78539816f;
  constexpr float kPi = 3.14159265f;
  for (int y = 0; y < kSide; ++y) {
    const int n = kHalf - y;
    for (int x = 0; x < kSide; ++x) {
      const int m = kHalf - x;
      // Distance from the centre in half sides: 1 at the middle of a border, more than 1 towards
      // the corners.
      const float r = std::sqrt(static_cast<float>(n * n + m * m)) / 512.0f;
      float theta = std::atan2(static_cast<float>(std::abs(n)) / 512.0f, static_cast<float>(m) / 512.0f);
      // Folds the left half onto the right, so theta runs from 0 to a quarter turn and d from 0 on
      // the diagonals to 1 on the axes.
      if (theta > kPi / 2) theta = kPi - theta;
      const float d = std::fabs(kQuarterPi - theta) / kQuarterPi;
      const float base = r < 0.5f ? 1.0f : r <= 1.0f ? 2.0f * (1.0f - r) : 0.0f;
      // At r = 0.75 the base is 0.5: a diagonal pixel has exponent 1.5 and weight 5792, one on an
      // axis exponent 0.15 and about 14766. The exponent stays positive, so a base of 0 yields
      // weight 0 and the corners come wholly from the shifted copy.
      const int w = static_cast<int>(std::pow(base, 1.5f - 1.35f * d) * 16384.0f);
      for (int k = 0; k < 3; ++k) texture[at(x, y) + k] = blend(texture[at(x, y) + k], work[at(x, y) + k], w);
    }
  }
}

int StencilPairCount(float structureSize) {
  // Written as a negation so that NaN is turned away along with zero and negative sizes.
  if (!(structureSize > 0.0f)) return 0;
  return std::min(100, static_cast<int>(1.5f / structureSize * 0.5f));
}

SStencilLayout StencilCopyLayout(float o) {
  SStencilLayout layout;
  // n may be 0, for sizes above 0.75; the loop then does not run, h is never divided by, and the
  // layout stays empty.
  const int n = StencilPairCount(o);
  const float h = static_cast<float>(n) * 0.5f;
  for (int k = 0; k < n; ++k) {
    const float side = (k % 2 == 1) ? 1.0f : -1.0f;
    // A zigzag around the seam: the side alternates with k, and the offset grows from 0 at the
    // first stencil towards the middle and shrinks again. For o = 0.1 there are 7 pairs, and k = 3
    // lies about 0.013 to the positive side.
    const float a = o * 0.15f * (1.0f - std::fabs(h - static_cast<float>(k)) / h) * side;
    // Spreads the stencils from 0.8 * o to 1 - 0.8 * o, 0.08 to 0.92 for o = 0.1. A single pair
    // sits in the middle, which avoids dividing by n - 1 = 0.
    const float along = n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 0.5f;
    const float v = (1.0f - 2.0f * 0.8f * o) * along + 0.8f * o;
    // Where the left and right edges meet, then where top and bottom meet.
    layout.x.push_back(0.5f + a);
    layout.y.push_back(v);
    layout.radius.push_back(o);
    layout.x.push_back(v);
    layout.y.push_back(0.5f - a);
    layout.radius.push_back(o);
  }
  return layout;
}

namespace {

// The stencil texture creation searches at.
constexpr int kTextureStencilQuality = 100;

// One stencil at the centre of `work`, found and copied there.
void copyCentreStencil(std::uint16_t *work, float radius) {
  const float x = 0.5f, y = 0.5f;
  // -1 stands for "no source"; a stencil still marked so after the search is not copied.
  float sx = -1.0f, sy = -1.0f;
  MP_StencilSetQuality(kTextureStencilQuality);
  MP_StencilFindBestMatch(1.0f, 1, 0, &x, &y, &radius, kSide, kSide, work, &sx, &sy);
  MP_StencilApplyCopies(1, &x, &y, &radius, &sx, &sy, kSide, kSide, work, work);
}

}  // namespace

void MatchEdgesByStencilCopy(std::uint16_t *texture, std::uint16_t *work, float o,
                             const std::function<void(float)> &progress) {
  auto report = [&](float value) {
    if (progress) progress(value);
  };
  report(0.5f);
  ShiftTextureHalf(texture, work, true, true);
  const SStencilLayout layout = StencilCopyLayout(o);
  const int count = static_cast<int>(layout.x.size());
  std::vector<float> sourceX(layout.x.size(), -1.0f), sourceY(layout.x.size(), -1.0f);
  // All searches finish before anything is copied, so each one sees the untouched shifted picture
  // and not pixels pasted by another stencil.
  for (int k = 0; k < count; ++k) {
    MP_StencilSetQuality(kTextureStencilQuality);
    MP_StencilFindBestMatch(1.0f, count, k, layout.x.data(), layout.y.data(), layout.radius.data(), kSide, kSide, work,
                            &sourceX[static_cast<size_t>(k)], &sourceY[static_cast<size_t>(k)]);
    report(0.5f + static_cast<float>(k + 1) * 0.28f / static_cast<float>(count));
  }
  MP_StencilApplyCopies(count, layout.x.data(), layout.y.data(), layout.radius.data(), sourceX.data(), sourceY.data(),
                        kSide, kSide, work, work);
  ShiftTextureHalf(work, texture, true, true);
  // The middles of the seams lay on the border of the shifted picture.
  ShiftTextureHalf(texture, work, false, true);
  copyCentreStencil(work, o);
  report(0.79f);
  ShiftTextureHalf(work, texture, false, true);
  // Starts from `texture`, which already holds the repaired top and bottom seam; this shift brings
  // the middle of the left and right seam to the centre.
  ShiftTextureHalf(texture, work, true, false);
  copyCentreStencil(work, o);
  report(0.8f);
  ShiftTextureHalf(work, texture, true, false);
}

int EvenTextureBrightness(std::uint16_t *texture) {
  if (texture == nullptr) return MP_ZEROPOINTER;
  // Kept for the end. A failing pass only stops the loop, so the mode is put back on that path
  // too.
  const int panorama = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(1);
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  params.loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
  params.kernel_exponent = MP_UI_GetKernelExponent();
  params.previewscalingfactor = 1.0f;
  static constexpr float kMasking[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
  int result = MP_SUCCESS;
  for (int k = 0; k < 5 && result == MP_SUCCESS; ++k) {
    // The passes run with 1.0, 0.8, 0.6, 0.4 and 0.2, each on the result of the one before because
    // input and output are the same buffer.
    params.p[0][0] = 1.0f - static_cast<float>(k) / 5.0f;
    params.p[1][0] = 0.46f;
    std::copy(std::begin(kMasking), std::end(kMasking), params.p[2]);
    params.p[3][0] = 0.0f;
    params.p[3][1] = 100.0f;
    std::fill(std::begin(params.p[4]), std::end(params.p[4]), 0.0f);
    auto *pixels = reinterpret_cast<unsigned short *>(texture);
    result = OpenCLManager::instance()->executeKernel("MP_calcPixelSoftContrast", kSide, kSide, pixels, pixels, 6, 6,
                                                      &params, -1, 0.0f, 0.0f, true, true);
  }
  MP_UI_SetPanoramaMode(panorama);
  return result;
}

int GenerateUserTextures(const QString &dataFolder, ETextureFileError *error,
                         const std::function<void(float)> &progress) {
  if (error != nullptr) *error = eTFE_NONE;
  auto report = [&](float value) {
    if (progress) progress(value);
  };
  bool present[kUserTextureCount];
  std::vector<int> sources;
  for (int i = 0; i < kUserTextureCount; ++i) {
    const int slot = kUserTextureFirstSlot + i;
    // Presence and usability are tracked apart: a file that exists but does not load is no source,
    // yet its place counts as taken and is not overwritten.
    present[i] = HasUserTextureFile(dataFolder, slot);
    if (!present[i]) continue;
    if (!holdsUserTexture(slot)) LoadUserTexture(dataFolder, slot);
    if (holdsUserTexture(slot)) sources.push_back(i);
  }
  if (sources.empty()) {
    if (error != nullptr) *error = eTFE_NOTHING_TO_USE;
    return 0;
  }
  // The closest two sources; a single source counts as 1 apart.
  float e = 1.0f;
  for (size_t a = 0; a < sources.size(); ++a)
    for (size_t b = a + 1; b < sources.size(); ++b) e = std::min(e, gridDistance(sources[a], sources[b]));

  std::vector<float> sum(kPixels * 3);
  std::vector<std::uint16_t> out(kPixels * 3);
  std::vector<float> weight(sources.size());
  int written = 0;
  for (int i = 0; i < kUserTextureCount; ++i) {
    if (!present[i]) {
      float l = 1.0f;
      for (int j : sources) l = std::min(l, gridDistance(i, j));
      // l is the distance to the nearest source. With sources at places 0 and 1, e is 1/7; place 2
      // has l = 1/7 and p = 7, so source 1 weighs about 0.34 and source 0 about 0.09. A single
      // source gives e = 1 and p = 1.
      const float p = 7.0f * (1.0f - ((1.0f - e) * l + e * e)) + 1.0f;
      float total = 0.0f;
      for (size_t s = 0; s < sources.size(); ++s) {
        weight[s] = std::pow(1.0f - gridDistance(i, sources[s]), p);
        total += weight[s];
      }
      // Every source a full grid side or more away: the nearest ones alike.
      if (!(total > 0.0f)) {
        float nearest = 2.0f;
        for (int j : sources) nearest = std::min(nearest, gridDistance(i, j));
        total = 0.0f;
        for (size_t s = 0; s < sources.size(); ++s) {
          weight[s] = gridDistance(i, sources[s]) <= nearest ? 1.0f : 0.0f;
          total += weight[s];
        }
      }
      std::fill(sum.begin(), sum.end(), 0.0f);
      for (size_t s = 0; s < sources.size(); ++s) {
        if (weight[s] == 0.0f) continue;
        const float u = weight[s] / 255.0f;
        const auto *pixels =
            static_cast<const unsigned char *>(MP_UI_GetTextureData(kUserTextureFirstSlot + sources[s]));
        for (size_t k = 0; k < sum.size(); ++k) sum[k] += u * static_cast<float>(pixels[k]);
      }
      // Dividing by the total makes the weights add up to 1, and the channel goes from 0..1 to 16
      // bits: 200 from a single source becomes about 51400. The limit of 65535 catches rounding
      // excess before the cast.
      const float scale = 65535.0f / total;
      for (size_t k = 0; k < sum.size(); ++k) out[k] = static_cast<std::uint16_t>(std::min(65535.0f, sum[k] * scale));
      // A failure does not stop the loop; when several files fail, `error` holds the last one's
      // reason.
      ETextureFileError writeError = eTFE_NONE;
      if (WriteUserTextureFile(dataFolder, kUserTextureFirstSlot + i, out.data(), &writeError) == eUTX_OK)
        ++written;
      else if (error != nullptr)
        *error = writeError;
    }
    report(static_cast<float>(i + 1) / 64.0f * 0.8f);
  }
  // Must wait until every place is done, since the blending reads its sources straight from these
  // slots. The reload then picks up old and new files alike.
  for (int i = 0; i < kUserTextureCount; ++i) MP_UI_ReleaseTexture(kUserTextureFirstSlot + i);
  report(0.9f);
  ReloadUserTextures(dataFolder);
  report(1.0f);
  return written;
}
