// The counting main window of the panel tests is compiled here.
#include "tests/gui/panels/operator_dock_fixture.h"
