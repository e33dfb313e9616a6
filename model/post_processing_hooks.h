#pragma once
// Connects the processing run's finishing stages to the series model: the
// protect masks of the optimizer, virtual-detail and grain stages are built
// by CExposureSeries::CreateMaskByType, and the selective painter stage reads
// the painter window's effect block. The main window installs them when it
// becomes the current window.
void PP_InstallModelHooks();
