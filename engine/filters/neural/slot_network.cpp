#include "engine/filters/neural/slot_network.h"

#include "engine/core/slots.h"
#include "engine/filters/neural/network_eval.h"

MP_NNCurve MP_NNCurveOfRow(const float* row) {
  MP_NNCurve curve;
  for (int i = 0; i < 6; ++i) {
    curve.x[i] = row[2 * i];
    curve.y[i] = row[2 * i + 1];
  }
  return curve;
}

bool MP_NN_CalcSlotNetworkRGB(int slot, const uint16_t* source, uint16_t* destination, int width, int height,
                              const MP_NNCurve& curve, int progressStep, float progressStart, float progressSpan) {
  if (slot < 0 || MP_UI_IsAIBufferLoaded(slot) == 0) return false;
  const float* x = curve.x;
  const float* y = curve.y;
  const int block = MP_UI_GetAIBuffer_dy(slot);
  return MP_NN_CalcNetworkRGB(
      source, destination, width, height, 1.0f, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4],
      y[5], MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot),
      MP_UI_GetAIBufferWeights4(slot), MP_UI_GetAIBuffer_sx(slot), MP_UI_GetAIBuffer_sy(slot),
      MP_UI_GetAIBuffer_sourcechannel(slot), block, block, MP_UI_GetAIBuffer_destchannel(slot),
      MP_UI_GetAIBuffer_s1(slot), MP_UI_GetAIBuffer_s2(slot), MP_UI_GetAIBuffer_s3(slot), MP_UI_GetAIBuffer_s4(slot),
      MP_UI_GetAIBuffer_se(slot), MP_UI_GetAIBuffer_position(slot), MP_UI_GetAIBuffer_gridsize(slot),
      MP_UI_GetAIBuffer_averages(slot), MP_UI_GetAIBuffer_extended(slot), MP_UI_GetAIBuffer_convolutionblur(slot),
      MP_UI_GetAIBuffer_convolutionblurchannel(slot), progressStep, progressStart, progressSpan);
}
