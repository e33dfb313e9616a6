#pragma once
// The widget kit's small shared helpers in one include: screen classes and
// scaling, bounded values, numbers, geometry, painter primitives, colours and
// whole images, text, files and mouse buttons.

#include "kit/bounded_values.h"
#include "kit/color_image_helpers.h"
#include "kit/file_input_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "kit/screen_scale.h"
#include "kit/text_helpers.h"
