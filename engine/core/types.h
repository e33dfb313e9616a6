#pragma once
// Result codes and calculation modes shared by every engine function.

// Engine result codes (signed 32-bit).
#define MP_SUCCESS 0          // done (also when a kernel found nothing to do)
#define MP_OUTOFMEMORY (-1)   // allocating a working buffer failed
#define MP_ZEROPOINTER (-2)   // a source or destination pointer was null
#define MP_NORESOLUTION (-7)  // the picture has no usable size
#define MP_NOPATH (-8)        // a required file path is missing
#define MP_CANCELLED (-9)     // the engine cancel flag stopped the run; the result is incomplete
#define MP_NONETWORK (-10)    // a trained network the kernel needs is not loaded: the kernel wrote the
                              // source where that network would have contributed
#define MP_NOTEXTURE (-11)    // a texture slot the kernel reads is empty: the kernel wrote the source
                              // into the destination and logged the slot and its file

// Calculation modes.
#define MP_CALCMODE_NONE 0        // no mode; as force mode: no forcing
#define MP_CALCMODE_CPU 1         // kernels run on the CPU
#define MP_CALCMODE_OPENCL_CPU 2  // kernels run through OpenCL on a CPU device
#define MP_CALCMODE_OPENCL_GPU 3  // kernels run through OpenCL on a GPU device
