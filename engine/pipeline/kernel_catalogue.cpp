/*
 * Keeps one process-wide catalogue pointer in an atomic without owning it; replacing it does not
 * delete the previous catalogue.
 */
#include "engine/pipeline/kernel_catalogue.h"

#include <atomic>

namespace {
std::atomic<const IKnownKernelCatalogue *> g_catalogue{nullptr};
}

const IKnownKernelCatalogue *PP_KnownKernelCatalogue() { return g_catalogue.load(); }

const IKnownKernelCatalogue *PP_SetKnownKernelCatalogue(const IKnownKernelCatalogue *catalogue) {
  return g_catalogue.exchange(catalogue);
}
