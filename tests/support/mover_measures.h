#pragma once
// What a merge keeps of a subject that moved between the shots of a
// bracket: the residue of its copies and the difference two pictures show
// on the surface around the master's own subject.

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// A box of the picture in pixels (right and bottom exclusive).
struct SceneBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the subject stands in each shot of a bracket: its box, and which
// pixels of the box show its measured part (a car's body, a jacket).
struct MoverLayout {
  int width = 0, height = 0, count = 0, master = 0;
  std::function<SceneBox(int shot)> box;
  std::function<bool(int shot, int x, int y)> onBody;
};

// How much of every shot's subject a picture keeps: the mean excess of
// `picture` over `clean` (the same output of the scene without the subject)
// on the part of that shot's body outside the master's box, as a fraction
// of the mean excess on the master's body. `picture` and `clean` read a
// pixel's brightness (any scale, the same for both). The master's entry is 1.
std::vector<double> CopyResidues(const MoverLayout &layout, const std::function<double(int, int)> &picture,
                                 const std::function<double(int, int)> &clean);

// The largest difference between two pictures on `surface` around the
// master's box: means over blocks of 16 x 16 pixels within `reach` pixels of
// that box, leaving out the pixels `leftOut` names (a block counts when at
// least half of it is left); the pixels around every shot's box are left
// out by `leftOut` too.
double LargestBlockDifference(const MoverLayout &layout, const SceneBox &surface, int reach,
                              const std::function<bool(int, int)> &leftOut, const std::function<double(int, int)> &a,
                              const std::function<double(int, int)> &b);

// True within `margin` pixels of any shot's box.
bool NearAnyBox(const MoverLayout &layout, int x, int y, int margin);

// Residues as a line of per cent figures (" 1.1 % 14.2 % ..."), for messages.
std::string PercentFigures(const std::vector<double> &values);

}  // namespace TestSupport
