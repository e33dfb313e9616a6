#pragma once
// The widget kit's small shared helpers in one include: screen classes and
// scaling, bounded values, numbers, geometry, painter primitives, colours and
// whole images, text, files and mouse buttons.

#include "gui/kit/bounded_values.h"
#include "gui/kit/color_image_helpers.h"
#include "gui/kit/file_input_helpers.h"
#include "gui/kit/geometry_helpers.h"
#include "gui/kit/numeric_helpers.h"
#include "gui/kit/painting_helpers.h"
#include "gui/kit/screen_scale.h"
#include "gui/kit/text_helpers.h"
