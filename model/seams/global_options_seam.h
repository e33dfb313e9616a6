#pragma once
// The options record lives with the application services; the model reads
// its two switches through this include.
#include "services/global_options.h"
