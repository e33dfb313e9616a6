/*
 * Relays counts from the processing run's sink to a store found through an atomic file-level
 * address.
 */
#include "services/post_processing_statistics.h"

#include <QtCore/QString>

#include <atomic>

#include "services/hdr_statistic.h"
#include "engine/pipeline/processing_run_host.h"

namespace {

std::atomic<HDRStatistic *const *> g_store{nullptr};

void countInStore(const char *key, int amount) {
  HDRStatistic *const *store = g_store.load();
  if (store && *store) (*store)->add(QString::fromLatin1(key), amount);
}

}  // namespace

void InstallPostProcessingStatistics(HDRStatistic *const *store) {
  // Set before the sink, so that its first call already finds the address.
  g_store.store(store);
  PP_SetStatisticSink(store ? &countInStore : nullptr);
}
