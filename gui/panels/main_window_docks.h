#pragma once
// The docks the main window holds, reached through one header: the EXIF,
// histogram and compare docks and the presets, post-processing and timeline
// panels.

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDockWidget>

#include "gui/panels/hdr_operator_dock.h"
#include "kit/dock_dialog_base.h"
#include "model/project_registry.h"

#include "gui/panels/compare_dock.h"
#include "gui/panels/exif_dock.h"
#include "gui/panels/histogram_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/panels/timeline_dock.h"
