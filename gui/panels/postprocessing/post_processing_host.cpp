/*
 * Holds one unowned host pointer in a file-local static, null until set.
 */
#include "gui/panels/postprocessing/post_processing_host.h"

namespace {
PostProcessingHost *s_pHost = nullptr;
}  // namespace

void SetPostProcessingHost(PostProcessingHost *host) { s_pHost = host; }

PostProcessingHost *CurrentPostProcessingHost() { return s_pHost; }
