/*
 * Keeps one pointer to the current export host, without owning it; initially null.
 */
#include "gui/panels/postprocessing/result_export_host.h"

namespace {
ResultExportHost *s_pHost = nullptr;
}  // namespace

void SetResultExportHost(ResultExportHost *host) { s_pHost = host; }

ResultExportHost *CurrentResultExportHost() { return s_pHost; }
