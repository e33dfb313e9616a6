/*
 * Connects a stored network slot to the per-pixel evaluator. A run first checks the slot's
 * description against the evaluator's requirements, then reads sizes, options and weight pointers
 * through the slot getters and passes them on with the caller's curve. Nothing is cached here, so
 * the getters are asked again for the run after the check. The evaluator's single true or false
 * becomes a status code, with refusals by the check reported separately.
 */
#include "engine/filters/neural/slot_network.h"

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/network_eval.h"

// The row must hold at least 12 floats, x and y interleaved: point 2, for example, comes from
// columns 4 and 5.
MP_NNCurve MP_NNCurveOfRow(const float* row) {
  MP_NNCurve curve;
  for (int i = 0; i < 6; ++i) {
    curve.x[i] = row[2 * i];
    curve.y[i] = row[2 * i + 1];
  }
  return curve;
}

// The negative test comes first so that the slot getters are not asked about such an index.
bool MP_NN_SlotIsUsable(int slot) {
  if (slot < 0 || MP_UI_IsAIBufferLoaded(slot) == 0) return false;
  const int block = MP_UI_GetAIBuffer_dy(slot);
  const int s1 = MP_UI_GetAIBuffer_s1(slot);
  const int se = MP_UI_GetAIBuffer_se(slot);
  const int destchannel = MP_UI_GetAIBuffer_destchannel(slot);
  if (!MP_NN_DescriptionIsUsable(MP_UI_GetAIBuffer_sx(slot), MP_UI_GetAIBuffer_sy(slot), block, s1,
                                 MP_UI_GetAIBuffer_s2(slot), MP_UI_GetAIBuffer_s3(slot), MP_UI_GetAIBuffer_s4(slot),
                                 se)) {
    return false;
  }
  if (s1 != MP_NN_InputCount(MP_UI_GetAIBuffer_sx(slot), MP_UI_GetAIBuffer_sy(slot),
                             MP_UI_GetAIBuffer_sourcechannel(slot), MP_UI_GetAIBuffer_position(slot),
                             MP_UI_GetAIBuffer_gridsize(slot), MP_UI_GetAIBuffer_averages(slot),
                             MP_UI_GetAIBuffer_convolutionblur(slot),
                             MP_UI_GetAIBuffer_convolutionblurchannel(slot))) {
    return false;
  }
  // Each cell of the block needs its own set of channels: block 3 with three channels needs at
  // least 27 outputs. Other channel counts are not tested here.
  if ((destchannel == 1 || destchannel == 3) && se < block * block * destchannel) return false;
  return MP_UI_GetAIBufferWeights1(slot) && MP_UI_GetAIBufferWeights2(slot) && MP_UI_GetAIBufferWeights3(slot) &&
         MP_UI_GetAIBufferWeights4(slot);
}

int MP_NN_CalcSlotNetworkRGB(int slot, const uint16_t* source, uint16_t* destination, int width, int height,
                             const MP_NNCurve& curve, int progressStep, float progressStart, float progressSpan) {
  // Checking up front separates an unusable slot from a failed run, since the evaluator returns
  // false for both. Later failures become MP_OUTOFMEMORY, a null source or destination included.
  if (!MP_NN_SlotIsUsable(slot)) return MP_NONETWORK;
  const float* x = curve.x;
  const float* y = curve.y;
  const int block = MP_UI_GetAIBuffer_dy(slot);
  const bool evaluated = MP_NN_CalcNetworkRGB(
      source, destination, width, height, 1.0f, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4],
      y[5], MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot),
      MP_UI_GetAIBufferWeights4(slot), MP_UI_GetAIBuffer_sx(slot), MP_UI_GetAIBuffer_sy(slot),
      MP_UI_GetAIBuffer_sourcechannel(slot), block, block, MP_UI_GetAIBuffer_destchannel(slot),
      MP_UI_GetAIBuffer_s1(slot), MP_UI_GetAIBuffer_s2(slot), MP_UI_GetAIBuffer_s3(slot), MP_UI_GetAIBuffer_s4(slot),
      MP_UI_GetAIBuffer_se(slot), MP_UI_GetAIBuffer_position(slot), MP_UI_GetAIBuffer_gridsize(slot),
      MP_UI_GetAIBuffer_averages(slot), MP_UI_GetAIBuffer_extended(slot), MP_UI_GetAIBuffer_convolutionblur(slot),
      MP_UI_GetAIBuffer_convolutionblurchannel(slot), progressStep, progressStart, progressSpan);
  return evaluated ? MP_SUCCESS : MP_OUTOFMEMORY;
}
