#pragma once
// Engine-internal hooks of the lifecycle, for the engine's own tests.

namespace EngineInternal {
// Called at the start of each of MP_UI_Exit's six release steps (1..6);
// null switches it off.
using ExitStepObserver = void (*)(int step);
void SetExitStepObserver(ExitStepObserver observer);
}  // namespace EngineInternal
