#pragma once
// The job block of the retinex and the iterative tone mapping: one
// process-wide record that the submitting thread fills before each step and
// that the step's jobs read through the context pointer of their
// TaskFuncParams. Workers read whatever record `context` points at, so a test
// can hand them a record of its own.
//
// The functions that fill it (retinex, retinex stages, iterative pipeline)
// are not re-entrant; the engine runs one computation at a time.

#include <cstdint>

#include "engine/tonemap/recursive_gauss.h"

struct MP_TMIterJobBlock {
  int width = 0;
  int height = 0;
  int stride = 3;               // 16-bit elements per pixel of the images
  float invScaleCount = 1.0f;   // 1 / number of retinex scales
  float range = 1.0f;           // gain window of the retinex output
  float maskFactor = 1.0f;      // retinex stages
  float minimum = 0.0f;         // lower end of the gain window
  float opacity = 1.0f;         // layer opacity 0..1
  int layerMethod = 0;          // layer blend method
  int channel = 0;              // retinex channel 0..2
  int slot = 0;                 // slot of a pixel's accumulation values
  MP_RecursiveGaussPassFields blur;  // line pass of the recursive blur
  float* plane = nullptr;            // float plane being filled or read
  float* accumulation = nullptr;     // N x stride floats
  const uint16_t* source = nullptr;  // unfiltered image O
  uint16_t* destination = nullptr;   // image D written by the step
  const uint16_t* filtered = nullptr;  // filtered image F
  const uint16_t* colmap = nullptr;    // per-pixel luminance weights (RGB48)
};

extern MP_TMIterJobBlock MP_TMIterJob;
