#pragma once
// Stand-in for the neural-network filters' evaluator: its scratch buffer,
// released last by engine shutdown. The neural-network filters replace this
// file.

extern void *MP_NN_ScratchBuffer;   // malloc'ed
extern unsigned long long MP_NN_ScratchBufferSize;

// Frees the evaluator's scratch buffer and sets its recorded size to 0.
void MP_NN_ReleaseBuffers();
