/*
 * Keeps one process-wide series pointer in an atomic, so threads can set and read it without a
 * lock.
 */
#include "engine/pipeline/current_series.h"

#include <atomic>

namespace {
std::atomic<CExposureSeries *> g_currentSeries{nullptr};
}

void PP_SetCurrentSeries(CExposureSeries *series) { g_currentSeries.store(series); }

CExposureSeries *PP_CurrentSeries() { return g_currentSeries.load(); }
