#pragma once
// Runs the network held in one of the engine's network slots over an RGB48
// picture: the slot's description and weights as the slot getters return
// them (the slot's dy is the output block in both directions), handed to
// MP_NN_CalcNetworkRGB with strength 1 and the given six-point strength
// curve.

#include <cstdint>

// A six-point strength curve: x0..x5 and y0..y5.
struct MP_NNCurve {
  float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  float y[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

// The curve of parameter row `row` of a record (x in the even, y in the odd
// columns, p[row][0] .. p[row][11]).
MP_NNCurve MP_NNCurveOfRow(const float* row);

// Evaluates the slot's network from `source` into `destination`:
// MP_SUCCESS; MP_NONETWORK, destination untouched, for a negative or empty
// slot or a description the evaluator refuses; MP_OUTOFMEMORY, destination
// untouched, when a usable network could not be evaluated (its feature
// planes or working memory could not be had).
int MP_NN_CalcSlotNetworkRGB(int slot, const uint16_t* source, uint16_t* destination, int width, int height,
                             const MP_NNCurve& curve, int progressStep, float progressStart, float progressSpan);

// True when the slot holds a network whose description the evaluator takes.
bool MP_NN_SlotIsUsable(int slot);
