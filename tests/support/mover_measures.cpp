/*
 * Measures what a merged picture shows of a moving subject, reading pixels through callbacks so
 * that no image format is involved. CopyResidues averages over each shot's body as MoverLayout
 * describes it, LargestBlockDifference compares two pictures around the master's box, and
 * PercentFigures formats residues for messages.
 */
#include "tests/support/mover_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TestSupport {

std::vector<double> CopyResidues(const MoverLayout &layout, const std::function<double(int, int)> &picture,
                                 const std::function<double(int, int)> &clean) {
  const SceneBox masterBox = layout.box(layout.master);
  auto excess = [&](int shot, bool outsideMaster) {
    const SceneBox b = layout.box(shot);
    double sum = 0.0;
    long count = 0;
    for (int y = std::max(0, b.top); y < std::min(layout.height, b.bottom); ++y)
      for (int x = std::max(0, b.left); x < std::min(layout.width, b.right); ++x) {
        // Where a copy overlaps the master's box, the master's own subject would count as residue.
        if (!layout.onBody(shot, x, y) || (outsideMaster && masterBox.contains(x, y))) continue;
        sum += picture(x, y) - clean(x, y);
        ++count;
      }
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
  };
  // The master's mean excess is the unit: with 0.4 here, a copy averaging 0.1 scores 0.25. Zero
  // gives the other shots 0 instead of a division by zero.
  const double full = excess(layout.master, false);
  std::vector<double> residues(static_cast<size_t>(layout.count), 0.0);
  for (int shot = 0; shot < layout.count; ++shot)
    residues[static_cast<size_t>(shot)] =
        shot == layout.master ? 1.0 : (full != 0.0 ? excess(shot, true) / full : 0.0);
  return residues;
}

bool NearAnyBox(const MoverLayout &layout, int x, int y, int margin) {
  for (int shot = 0; shot < layout.count; ++shot) {
    const SceneBox c = layout.box(shot);
    // With margin 12, a box from 100 to 144 covers columns 88 to 155.
    if (x >= c.left - margin && x < c.right + margin && y >= c.top - margin && y < c.bottom + margin) return true;
  }
  return false;
}

double LargestBlockDifference(const MoverLayout &layout, const SceneBox &surface, int reach,
                              const std::function<bool(int, int)> &leftOut, const std::function<double(int, int)> &a,
                              const std::function<double(int, int)> &b) {
  const SceneBox m = layout.box(layout.master);
  constexpr int kBlock = 16;
  double largest = 0.0;
  const int right = std::min({surface.right, layout.width, m.right + reach});
  // Just whole blocks count; a remainder under 16 pixels at the bottom or right is skipped.
  for (int by = std::max(surface.top, m.top - reach); by + kBlock <= std::min(surface.bottom, m.bottom + reach);
       by += kBlock)
    for (int bx = std::max(surface.left, m.left - reach); bx + kBlock <= right; bx += kBlock) {
      double sum = 0.0;
      int count = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          if (leftOut(x, y)) continue;
          sum += a(x, y) - b(x, y);
          ++count;
        }
      // Signed differences are averaged before fabs, so fine noise largely cancels while a lasting
      // offset remains. A block needs 128 of its 256 pixels; if none qualifies, the result is 0.
      if (count >= kBlock * kBlock / 2) largest = std::max(largest, std::fabs(sum / count));
    }
  return largest;
}

std::string PercentFigures(const std::vector<double> &values) {
  std::string text;
  char buffer[32];
  for (double v : values) {
    std::snprintf(buffer, sizeof(buffer), " %.1f %%", 100.0 * v);
    text += buffer;
  }
  return text;
}

}  // namespace TestSupport
