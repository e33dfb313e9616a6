#pragma once
// The stored geometry sets of one post-processing operator as the geometry
// painter reads and writes them: 32 sets of eight floats (direction 0 none,
// 1 additive, 2 subtractive; half width, half height, sharpness, shape
// exponent, strength, centre x, centre y). The post-processing panel lends
// an operator page's position picker through it while the painter is open.

class IGeometrySets {
 public:
  virtual ~IGeometrySets() = default;
  // The eight floats of set n (0..31).
  virtual void readSet(unsigned n, float values[8]) const = 0;
  virtual void writeSet(unsigned n, const float values[8]) = 0;
  // Back to the default points (all sets zero for a geometry row), redrawn.
  virtual void restoreDefaults() = 0;
  // Tells the owner that the sets changed, so the operator stores them.
  virtual void reportChange() = 0;
};
