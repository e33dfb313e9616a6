#pragma once
// Pieces of the RAW development that callers and tests share.

// Strength handed to the local-contrast kernel for a clarity or micro-detail
// value v (0..1, ruvazod 0.25, which is also the kernel's own no-change
// value): v itself up to 0.25, above it a straight rise that reaches 1.5 at
// v = 1, so that every step of the slider towards "more" gives more.
float RawDetailStrength(float v);
