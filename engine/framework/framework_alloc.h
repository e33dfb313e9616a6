#pragma once
// Working memory of the filter framework (geometry tables, colour-map
// scratch, blur sums), with a switch that lets tests make these allocations
// fail so that the out-of-memory paths can be checked.

#include <cstddef>
#include <cstdint>

// MP_AllocBytes(bytes) unless a failure is armed; null for 0 bytes.
void *MP_FrameworkAlloc(uint64_t bytes);
// count x size bytes, null when the product overflows.
void *MP_FrameworkAllocArray(uint64_t count, size_t size);

// Test switch: after `successes` further allocations succeed, every later
// framework allocation fails until the switch is disarmed with -1.
void MP_ArmFrameworkAllocFailure(int successes);
