#pragma once
// The image engine: plain functions over process-wide state and raw buffers.
// This header gathers the engine's public interface.

#include "engine/core/platform.h"
#include "engine/core/types.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/slots.h"
#include "engine/core/tables.h"
#include "engine/pipeline/kernel_catalogue.h"
#include "engine/pipeline/post_processing.h"
#include "engine/core/taskpool.h"
#include "engine/core/progress_hook.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/colorspace.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/framework/kernel_traits.h"
