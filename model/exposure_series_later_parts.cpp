// Least forms of the series operations that come with later work: HDR
// creation, the weight dispatcher with its congruence strategies, and the
// import steps after a load (exposure optimisation, deghosting).
// Each keeps the contract its callers rely on here and is replaced by its
// full form.

#include "model/exposure_series.h"

bool CExposureSeries::CreateHDR(bool force) {
  // The merge itself is not built yet; the merge-state test is already the
  // one a merge that is not forced runs.
  if (!force && !HasMergeStateChanged(true)) return true;
  return !Exposures.isEmpty();
}

void CExposureSeries::CalcGlobalHDRWeights(int presetIndex) {
  switch (presetIndex) {
    case 1: WeightsEqual(); break;
    case 2: WeightsLuminance(); break;
    case 5: WeightsMasterDominant(); break;
    case 6: WeightsDarkDominant(); break;
    case 7: WeightsMidtoneDominant(); break;
    case 8: WeightsBrightDominant(); break;
    default: break;  // 0 custom; 3 and 4 (congruence) come with the weight dispatcher
  }
}

void CExposureSeries::OptimizeLatitude() {}

void CExposureSeries::DeGhost(float, float, float, int) {}
