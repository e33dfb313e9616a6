// What the main window reads of the current exposure series.

#include "gui/mainwindow/main_window.h"
#include "model/exposure_series.h"

SSeriesTitleInfo SeriesTitleInfo(const CExposureSeries *series) {
  SSeriesTitleInfo info;
  if (series == nullptr) return info;
  info.hasMaster = series->MasterExposure != nullptr;
  if (info.hasMaster) info.masterPath = series->MasterExposure->GetFilePath();
  info.exposureCount = static_cast<int>(series->Exposures.size());
  return info;
}

void DeleteSeries(CExposureSeries *series) { delete series; }
