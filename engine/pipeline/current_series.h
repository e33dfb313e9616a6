#pragma once
// The series the post-processing works for, as the engine knows it: the
// series model above the engine records its current series here whenever it
// changes (the model's g_pExposureSeries), and a stack records the series it
// is given (CPostProcessing::setExposureSeries). The engine keeps only the
// pointer and never reaches into the series.

class CExposureSeries;

void PP_SetCurrentSeries(CExposureSeries *series);
CExposureSeries *PP_CurrentSeries();
