// Stand-in for the neural-network tone mapping steps (see the header).
#include "engine/tonemap/seams/neural_steps_seam.h"

#include "engine/core/kernel_dispatch.h"

// The parameters are spelled out because the header undefines its argument macro after the
// declarations. Their types must keep matching that macro: a changed type would define a separate
// overload and leave the declared step without a definition at link time.
int MP_calcTMiterAI01Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

// The kernel's return code goes back unchanged, so a caller sees its errors directly.
int MP_calcTMiterAI02Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

int MP_calcTMiterAI03Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

int MP_calcTMiterAI04Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

// The AIU steps take the same arguments in the same order as the AI steps, so a caller can treat
// both groups alike.
int MP_calcTMiterAIU01Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

int MP_calcTMiterAIU02Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

int MP_calcTMiterAIU03Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}

// Holds no state between calls, like the other steps here, so the steps do not depend on the order
// in which they are called.
int MP_calcTMiterAIU04Step(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return MP_IdentityKernel(width, height, source, destination, sbpp, dbpp, params);
}
