// What the main window reads of the current exposure series. The series
// model provides it; until then no series exists and nothing is read.

#include "gui/mainwindow/main_window.h"

SSeriesTitleInfo SeriesTitleInfo(const CExposureSeries *) { return SSeriesTitleInfo(); }

void DeleteSeries(CExposureSeries *) {}
