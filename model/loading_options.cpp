/*
 * Looks for a snapshot in the thread's own pinned pointer first, which needs no lock, then asks
 * the mutex-guarded provider, then falls back to defaults.
 */
#include "model/loading_options.h"

#include <mutex>

namespace {

std::mutex &providerMutex() {
  static std::mutex mutex;
  return mutex;
}

thread_local const LoadingOptions *t_Pinned = nullptr;

LoadingOptionsProvider &provider() {
  static LoadingOptionsProvider p;
  return p;
}

}  // namespace

void SetLoadingOptionsProvider(LoadingOptionsProvider p) {
  std::lock_guard<std::mutex> lock(providerMutex());
  provider() = std::move(p);
}

LoadingOptions CurrentLoadingOptions() {
  if (t_Pinned) return *t_Pinned;
  LoadingOptionsProvider p;
  {
    // Only the copy is made under the lock; a provider that called SetLoadingOptionsProvider while
    // it was held would deadlock.
    std::lock_guard<std::mutex> lock(providerMutex());
    p = provider();
  }
  return p ? p() : LoadingOptions();
}

LoadingOptionsScope::LoadingOptionsScope(const LoadingOptions &options) : m_Options(options), m_pPrevious(t_Pinned) {
  t_Pinned = &m_Options;
}

LoadingOptionsScope::~LoadingOptionsScope() { t_Pinned = m_pPrevious; }
