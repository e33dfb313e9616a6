#pragma once
// Stand-in for the process-wide current-series pointer of the exposure
// series model (g_pExposureSeries), which lives above the engine and is not
// built yet. CPostProcessing::setExposureSeries records the stack's series
// here; when the series model lands, PP_SetCurrentSeries should forward to
// it (or be replaced by a hook the model installs) and this file go.

class CExposureSeries;

void PP_SetCurrentSeries(CExposureSeries *series);
CExposureSeries *PP_CurrentSeries();
