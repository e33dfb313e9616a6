/*
 * Holds the registered run host and statistic sink in atomics, so they can be swapped on one
 * thread while another reads them. A null host pointer stands for the built-in default object, so
 * PP_RunHost never returns null; a null sink drops the count.
 */
#include "engine/pipeline/processing_run_host.h"

#include <atomic>

#include "engine/core/progress_hook.h"

namespace {
IPostProcessingRunHost g_defaultHost;
std::atomic<IPostProcessingRunHost *> g_host{nullptr};
std::atomic<PP_StatisticSink> g_statisticSink{nullptr};
}  // namespace

void IPostProcessingRunHost::postProgressText(int step, const QString &, float progress) {
  ProgressUpdate(step, progress);
}

const unsigned short *IPostProcessingRunHost::seriesDepthMap(CExposureSeries *, int *width,
                                                             int *height) const {
  if (width) *width = 0;
  if (height) *height = 0;
  return nullptr;
}

IPostProcessingRunHost *PP_RunHost() {
  IPostProcessingRunHost *host = g_host.load();
  return host ? host : &g_defaultHost;
}

IPostProcessingRunHost *PP_SetRunHost(IPostProcessingRunHost *host) { return g_host.exchange(host); }

PP_StatisticSink PP_SetStatisticSink(PP_StatisticSink sink) { return g_statisticSink.exchange(sink); }

void PP_AddStatistic(const char *key, int amount) {
  // One load serves both test and call, so clearing the sink in between cannot cause a null call.
  if (PP_StatisticSink sink = g_statisticSink.load()) sink(key, amount);
}
