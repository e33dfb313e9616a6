#pragma once
// Making user textures (slots 800..863, model/user_textures.h): a picture of
// 1024 x 1024 RGB48 pixels whose brightness is evened out and whose edges
// are made to match so that it repeats without a seam, and new textures for
// the empty places of the 8 x 8 grid blended from the present ones.
//
// Edge matching works on half shifts of the picture: shifted by 512 pixels
// in both directions, the left and right edges meet on the vertical centre
// line and the top and bottom edges on the horizontal one, while the new
// borders are interior rows and columns and join without a seam.
//
// Weights are 14-bit fixed point (16384 = 1.0); a blend of a and b with
// weight w is (a * w + b * (16384 - w)) >> 14 per channel.

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/user_textures.h"

// Edge-matching methods.
enum ETextureEdgeMethod { eEDGE_NONE = 0, eEDGE_SYMMETRY = 1, eEDGE_RADIAL = 2, eEDGE_STENCIL_COPY = 3 };

// Structure sizes of the stencil copy (the stencil radius as a fraction of
// the texture's side).
constexpr float kStructureVeryFine = 0.03f;
constexpr float kStructureFine = 0.06f;
constexpr float kStructureCoarse = 0.1f;
constexpr float kStructureDefault = 0.05f;

// Half shift of a 1024 x 1024 RGB48 picture into another buffer: the pixel
// (x, y) moves to ((x + 512) mod 1024, y) when horizontal, (x, (y + 512) mod
// 1024) when vertical, both when both. Each shift is its own inverse.
void ShiftTextureHalf(const std::uint16_t *source, std::uint16_t *target, bool horizontal, bool vertical);

// The symmetry weight of a coordinate 0..1023: 8192 at 0, 16384 at 512.
int SymmetryWeight(int c);
// Blends the picture with its mirror images: horizontally into `work`, then
// vertically back into `texture`.
void MatchEdgesBySymmetry(std::uint16_t *texture, std::uint16_t *work);
// Keeps the centre disc of the picture and lets it fade into the copy
// shifted in both directions towards the borders (slower along the axes).
void MatchEdgesRadially(std::uint16_t *texture, std::uint16_t *work);

// The stencils that cover the centre lines of the picture shifted in both
// directions: 2n of them for n = StencilPairCount(o), in search order.
int StencilPairCount(float structureSize);
struct SStencilLayout {
  std::vector<float> x, y, radius;
};
SStencilLayout StencilCopyLayout(float structureSize);

// Stencil copy: in the picture shifted in both directions, the 2n stencils
// of StencilCopyLayout get their sources by the stencil engine's best-match
// search (quality level 100, sources kept off every listed stencil) and are
// copied over the seams; then one stencil each covers the middle of the top
// and bottom seam and of the left and right seam, which lie on the border of
// the shifted picture. A stencil without a source is skipped. `progress`
// receives 0.5 .. 0.8.
void MatchEdgesByStencilCopy(std::uint16_t *texture, std::uint16_t *work, float structureSize,
                             const std::function<void(float)> &progress = {});

// Five passes of "Weicher Kontrast" over the picture in place with panorama
// mode on (restored afterwards); the first failing pass's result, else 0.
int EvenTextureBrightness(std::uint16_t *texture);

// Fills every grid place without a user texture file from the places whose
// files are present and loaded, each weighted by (1 - distance / 7)^p by its
// grid distance (p grows the nearer the place lies to a source), writes the
// new files and reloads all 64 user slots. Present files are never
// rewritten. The number of files written; 0 with eTFE_NOTHING_TO_USE when no
// texture can be used, nothing written then. A file that cannot be written
// is reported through `error` (eTFE_WRITE_FAILED) and the others are still
// made. `progress` receives 0..0.8 over the places, then 0.9 and 1.0.
int GenerateUserTextures(const QString &dataFolder, ETextureFileError *error = nullptr,
                         const std::function<void(float)> &progress = {});
