#pragma once
// The kernel parameter record shared by every CPU kernel and the OpenCL
// program (which declares the same record as `Params`), and the engine
// constants that kernels share.
//
// The record is uploaded to the device byte for byte, so its layout is a
// device format: field order, widths and byte offsets below are binding.
// The static_asserts at the end pin every offset.

#include <cstddef>

// Rows and slots of the parameter table, geometry sets per operator.
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32

#define MP_GEOMETRY_SHARPNESS_EXP 0.08f  // share of the shape exponent in the geometry edge
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f // opacity below which a geometry set counts as 0

// Largest neighbourhoods, pixels.
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500   // largest vertical reach; lx has 2 * 500 + 1 entries
#define MP_KERNELSTRIPE_HEIGHT 500 // stripe height of the OpenCL path
#define MP_MAX_RB_KERNELSIZE 200   // largest radial-blur length
#define MP_MAX_WARP_KERNELSIZE 500 // largest warp ray length

#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_WB_EXPONENT 2.0f
#define HDR_WEIGHT_POWER 3.0f
#define MP_PI 3.14159265358979
#define MP_EPSILON 0.001f

// Entries of the per-row kernel half-width table (dy = -500..500).
#define MP_KERNEL_WIDTH_ENTRIES (2 * MP_MAX_KERNEL_HEIGHT + 1)

// Bytes uploaded to the device: always the whole host record.
#define MP_PARAMS_HOST_SIZE 13776
// Size of the device declaration, whose tail ends after 8 chars at 13,764.
#define MP_PARAMS_DEVICE_SIZE 13772

struct MP_Params {
  int loopstep;                    //     0 quality step, 1 maximal .. 4 low
  float lumr;                      //     4 luminance weights
  float lumg;                      //     8
  float lumb;                      //    12
  float lummin;                    //    16 luminance range of the picture
  float lummax;                    //    20
  float previewscalingfactor;      //    24 processed / full picture size, 0..1
  float kernel_exponent;           //    28 superquadric outline exponent
  float anim_count;                //    32 pictures processed so far in a batch
  float videoposinseconds;         //    36
  float videodurationinseconds;    //    40
  float gpu_loopstep_mulitplier;   //    44 divisor of the kernel-size term (device)
  float cpu_loopstep_mulitplier;   //    48 the same divisor for CPU kernels
  float unit_kernel_multiplier;    //    52 multiplier of every kernel size
  float tmedgeprotectexp;          //    56
  float tmedgeprotectmul;          //    60
  int panoramamode;                //    64 neighbourhoods wrap left/right
  int geometry_needed;             //    68 geometry sets 0..n-1 to evaluate
  int geometry_addidx[MP_MAX_GEOMETRYSETS]; //  72 additive set indices
  int geometry_addam;              //   200 number of additive sets
  int geometry_subidx[MP_MAX_GEOMETRYSETS]; // 204 subtractive set indices
  int geometry_subam;              //   332 number of subtractive sets
  int width;                       //   336 picture width
  int height;                      //   340 whole picture height
  int y_offset;                    //   344 first row of the processed stripe
  float a[7];                      //   348 spline coefficients, cubic term
  float b[7];                      //   376 quadratic term
  float c[7];                      //   404 linear term
  float d[7];                      //   432 constant term
  float xp[7];                     //   460 spline support abscissae
  float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS]; // 488 parameter table
  short lx[MP_KERNEL_WIDTH_ENTRIES]; // 11752 half width per row offset, centre at 500
  short lx_max;                    // 13754 largest entry of lx
  int depthmapwidth;               // 13756 (reserved)
  int depthmapheight;              // 13760 (reserved)
  // 4 bytes of alignment padding at 13764 on the host
  unsigned short* depthmap;        // 13768 host address of the depth map (reserved)
};

static_assert(sizeof(int) == 4 && sizeof(float) == 4 && sizeof(short) == 2,
              "the record needs 32-bit int/float and 16-bit short");
static_assert(sizeof(void*) == 8, "the record's host tail holds an 8-byte pointer");

static_assert(offsetof(MP_Params, loopstep) == 0);
static_assert(offsetof(MP_Params, lumr) == 4);
static_assert(offsetof(MP_Params, lumg) == 8);
static_assert(offsetof(MP_Params, lumb) == 12);
static_assert(offsetof(MP_Params, lummin) == 16);
static_assert(offsetof(MP_Params, lummax) == 20);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, kernel_exponent) == 28);
static_assert(offsetof(MP_Params, anim_count) == 32);
static_assert(offsetof(MP_Params, videoposinseconds) == 36);
static_assert(offsetof(MP_Params, videodurationinseconds) == 40);
static_assert(offsetof(MP_Params, gpu_loopstep_mulitplier) == 44);
static_assert(offsetof(MP_Params, cpu_loopstep_mulitplier) == 48);
static_assert(offsetof(MP_Params, unit_kernel_multiplier) == 52);
static_assert(offsetof(MP_Params, tmedgeprotectexp) == 56);
static_assert(offsetof(MP_Params, tmedgeprotectmul) == 60);
static_assert(offsetof(MP_Params, panoramamode) == 64);
static_assert(offsetof(MP_Params, geometry_needed) == 68);
static_assert(offsetof(MP_Params, geometry_addidx) == 72);
static_assert(offsetof(MP_Params, geometry_addam) == 200);
static_assert(offsetof(MP_Params, geometry_subidx) == 204);
static_assert(offsetof(MP_Params, geometry_subam) == 332);
static_assert(offsetof(MP_Params, width) == 336);
static_assert(offsetof(MP_Params, height) == 340);
static_assert(offsetof(MP_Params, y_offset) == 344);
static_assert(offsetof(MP_Params, a) == 348);
static_assert(offsetof(MP_Params, b) == 376);
static_assert(offsetof(MP_Params, c) == 404);
static_assert(offsetof(MP_Params, d) == 432);
static_assert(offsetof(MP_Params, xp) == 460);
static_assert(offsetof(MP_Params, p) == 488);
static_assert(offsetof(MP_Params, p[1]) == 488 + 1024);
static_assert(offsetof(MP_Params, p[10][255]) == 11748);
static_assert(offsetof(MP_Params, lx) == 11752);
static_assert(offsetof(MP_Params, lx[500]) == 11752 + 1000);
static_assert(offsetof(MP_Params, lx_max) == 13754);
static_assert(offsetof(MP_Params, depthmapwidth) == 13756);
static_assert(offsetof(MP_Params, depthmapheight) == 13760);
static_assert(offsetof(MP_Params, depthmap) == 13768);
static_assert(sizeof(MP_Params) == MP_PARAMS_HOST_SIZE);
static_assert(MP_PARAMS_DEVICE_SIZE == offsetof(MP_Params, depthmapheight) + 4 + 8,
              "device tail: 8 chars at 13,764");
