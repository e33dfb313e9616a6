// Lumivane 10 - OpenCL kernels of the image engine.
//
// The OpenCL manager puts its "#define <name> \r\n" lines in front of this
// text before it builds the program: FEATURE_FILTERLIST_* switch on the
// layer-effect and geometry parts of the filters, CL_COMPILE_ALG_* the HDR and
// tone-mapping parts, and each CL_DISABLE_Pixel<name> removes the kernel
// MP_calcPixel<name> from the program, so that creating it fails and the
// executor runs the CPU implementation instead.
//
// Every kernel computes what the CPU implementation of the same name
// computes, and every subfunction here is the twin of the engine function of
// the same name. A kernel is added only together with its CPU implementation.

// ---------------------------------------------------------------------------
// Compile switches (the host defines the first and the third, never FOCUS)
// ---------------------------------------------------------------------------
//#define CL_COMPILE_ALG_HDR
//#define CL_COMPILE_ALG_FOCUS
//#define CL_COMPILE_ALG_TONEMAPPING

// Variant of the layer blend opacity that is compiled
//#define TEST_LAYERMETHOD_V0
//#define TEST_LAYERMETHOD_V1
//#define TEST_LAYERMETHOD_V2
//#define TEST_LAYERMETHOD_V3
//#define TEST_LAYERMETHOD_V4
#define TEST_LAYERMETHOD_V5

// Variant of the geometry opacity that is compiled
//#define TEST_GEOMETRYMETHOD_V0
//#define TEST_GEOMETRYMETHOD_V1
#define TEST_GEOMETRYMETHOD_V2

// MP_PANORAMA_VERTIKAL, MP_TEST_VIDEOANIM and MP_TM_ALLOWDETAIL are tested by
// kernels but defined nowhere.

// ---------------------------------------------------------------------------
// Optimisation macros
// ---------------------------------------------------------------------------
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2
#define KERNEL_EXPONENT (params->kernel_exponent)
#define STRUCTTYPE __global
#define USE_SPLINE_FROM_COEFFICIENT
#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize
#define HDR_WEIGHT_POWER 3.0f

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f

// ---------------------------------------------------------------------------
// The kernel parameter record, byte for byte the host's MP_Params (13,776
// bytes). The host uploads the whole record.
// ---------------------------------------------------------------------------
typedef struct {
  int loopstep;                    //     0
  float lumr;                      //     4
  float lumg;                      //     8
  float lumb;                      //    12
  float lummin;                    //    16
  float lummax;                    //    20
  float previewscalingfactor;      //    24
  float kernel_exponent;           //    28
  float anim_count;                //    32
  float videoposinseconds;         //    36
  float videodurationinseconds;    //    40
  float gpu_loopstep_mulitplier;   //    44
  float cpu_loopstep_mulitplier;   //    48
  float unit_kernel_multiplier;    //    52
  float tmedgeprotectexp;          //    56
  float tmedgeprotectmul;          //    60
  int panoramamode;                //    64
  int geometry_needed;             //    68
  int geometry_addidx[MP_MAX_GEOMETRYSETS]; // 72
  int geometry_addam;              //   200
  int geometry_subidx[MP_MAX_GEOMETRYSETS]; // 204
  int geometry_subam;              //   332
  int width;                       //   336
  int height;                      //   340
  int y_offset;                    //   344
  float a[7];                      //   348
  float b[7];                      //   376
  float c[7];                      //   404
  float d[7];                      //   432
  float xp[7];                     //   460
  float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS]; // 488
  short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];          // 11752
  short lx_max;                    // 13754
  int depthmapwidth;               // 13756
  int depthmapheight;              // 13760
  long depthmap;                   // 13768 host address (8-byte aligned like the host pointer); never read here
} Params;

#define MP_EPSILON 0.001f

// ---------------------------------------------------------------------------
// Subfunctions
// ---------------------------------------------------------------------------

// Sampling step of a neighbourhood loop: the quality step plus the kernel
// size divided by the integer part of the multiplier; a multiplier below 1
// (also NaN) counts as 1, so that an uncompleted record cannot divide by 0.
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
  int d = 1;
  if (divisor >= 1.0f) d = (divisor >= 2147483647.0f) ? 2147483647 : (int)divisor;
  return loopstep + kernelsize / d;
}

// RGB (x, y, z) to HSV (hue in turns, saturation, value); w is kept.
float4 MP_RGBtoHSV(float4 rgb)
{
  float r = rgb.x;
  float g = rgb.y;
  float b = rgb.z;
  float k = 0.0f;
  float t;
  if (b > g) { t = g; g = b; b = t; k = -1.0f; }
  if (g > r) { t = r; r = g; g = t; k = -1.0f / 3.0f - k; }
  float chroma = r - fmin(g, b);
  float4 hsv;
  hsv.x = fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
  hsv.y = chroma / (r + 1e-20f);
  hsv.z = r;
  hsv.w = rgb.w;
  return hsv;
}

// HSV (x, y, z) to RGB; a hue of exactly 1 is red again. w is kept.
float4 MP_HSVtoRGB(float4 hsv)
{
  float h = hsv.x;
  float s = hsv.y;
  float v = hsv.z;
  if (s == 0.0f) return (float4)(v, v, v, hsv.w);
  float fi = floor(h * 6.0f);
  float f = h * 6.0f - fi;
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  int i = ((int)fi) % 6;
  if (i < 0) i += 6;
  switch (i) {
    case 0: return (float4)(v, t, p, hsv.w);
    case 1: return (float4)(q, v, p, hsv.w);
    case 2: return (float4)(p, v, t, hsv.w);
    case 3: return (float4)(p, q, v, hsv.w);
    case 4: return (float4)(t, p, v, hsv.w);
    default: return (float4)(v, p, q, hsv.w);
  }
}

// RGB (x, y, z) to HSL (hue in turns, saturation, lightness); w is kept.
float4 MP_RGBtoHSL(float4 rgb)
{
  float r = rgb.x;
  float g = rgb.y;
  float b = rgb.z;
  float mx = fmax(r, fmax(g, b));
  float mn = fmin(r, fmin(g, b));
  float l = (mx + mn) / 2.0f;
  float h = 0.0f;
  float s = 0.0f;
  if (mx != mn) {
    float d = mx - mn;
    s = (l > 0.5f) ? d / (2.0f - mx - mn) : d / (mx + mn);
    if (r == mx) {
      h = (g - b) / d + ((g < b) ? 6.0f : 0.0f);
    } else if (g == mx) {
      h = (b - r) / d + 2.0f;
    } else {
      h = (r - g) / d + 4.0f;
    }
    h = h / 6.0f;
  }
  return (float4)(h, s, l, rgb.w);
}

// The hue step of MP_HSLtoRGB.
float MP_hue2rgb(float p, float q, float t)
{
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
  if (t < 1.0f / 2.0f) return q;
  if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

// HSL (x, y, z) to RGB; w is kept.
float4 MP_HSLtoRGB(float4 hsl)
{
  float h = hsl.x;
  float s = hsl.y;
  float l = hsl.z;
  if (s == 0.0f) return (float4)(l, l, l, hsl.w);
  float q = (l < 0.5f) ? l * (1.0f + s) : l + s - l * s;
  float p = 2.0f * l - q;
  return (float4)(MP_hue2rgb(p, q, h + 1.0f / 3.0f), MP_hue2rgb(p, q, h),
                  MP_hue2rgb(p, q, h - 1.0f / 3.0f), hsl.w);
}

// ---------------------------------------------------------------------------
// Pixel readers of RGB48 images (three 16-bit words per pixel, rows without
// gaps): the channels divided by 65535, the fourth component 0.
// ---------------------------------------------------------------------------

// The pixel at (x, y); the caller keeps inside the image.
float4 MP_tex2D16intNoClip(int x, int y, uint sizex, __global const ushort *textur)
{
  size_t i = ((size_t)y * sizex + (size_t)x) * 3;
  return (float4)((float)textur[i], (float)textur[i + 1], (float)textur[i + 2], 0.0f) / 65535.0f;
}

// The pixel at (x, y), the coordinates first clamped into the image.
float4 MP_tex2D16intClip(int x, int y, uint sizex, uint sizey, __global const ushort *textur)
{
  x = clamp(x, 0, (int)sizex - 1);
  y = clamp(y, 0, (int)sizey - 1);
  return MP_tex2D16intNoClip(x, y, sizex, textur);
}

// Channel differences pixel (x1, y1) minus pixel (x2, y2), divided by 65535.
float4 MP_tex2D16intdiffNoClip(int x1, int y1, int x2, int y2, uint sizex,
                               __global const ushort *textur)
{
  size_t i = ((size_t)y1 * sizex + (size_t)x1) * 3;
  size_t j = ((size_t)y2 * sizex + (size_t)x2) * 3;
  return (float4)((float)textur[i] - (float)textur[j], (float)textur[i + 1] - (float)textur[j + 1],
                  (float)textur[i + 2] - (float)textur[j + 2], 0.0f) / 65535.0f;
}

// The pixel at (x, y) with x wrapped by one width into the image; y is used
// as it is (only horizontal panoramas wrap here).
float4 MP_tex2D16intSeemless(int x, int y, uint sizex, uint sizey, __global const ushort *textur)
{
  if (x < 0) x += (int)sizex;
  else if (x >= (int)sizex) x -= (int)sizex;
#ifdef MP_PANORAMA_VERTIKAL
  if (y < 0) y += (int)sizey;
  else if (y >= (int)sizey) y -= (int)sizey;
#endif
  return MP_tex2D16intNoClip(x, y, sizex, textur);
}

// Bilinear sample at (x, y): all four neighbours clamped into the image,
// mixed vertically first, then horizontally.
float4 MP_tex2D16intBilinear(float x, float y, uint sizex, uint sizey, __global const ushort *textur)
{
  float fx = floor(x);
  float fy = floor(y);
  float wx = x - fx;
  float wy = y - fy;
  int x0 = clamp((int)fx, 0, (int)sizex - 1);
  int x1 = clamp((int)fx + 1, 0, (int)sizex - 1);
  int y0 = clamp((int)fy, 0, (int)sizey - 1);
  int y1 = clamp((int)fy + 1, 0, (int)sizey - 1);
  float4 left = MP_tex2D16intNoClip(x0, y0, sizex, textur) * (1.0f - wy) +
                MP_tex2D16intNoClip(x0, y1, sizex, textur) * wy;
  float4 right = MP_tex2D16intNoClip(x1, y0, sizex, textur) * (1.0f - wy) +
                 MP_tex2D16intNoClip(x1, y1, sizex, textur) * wy;
  return left * (1.0f - wx) + right * wx;
}

// ---------------------------------------------------------------------------
// Kernels
//
// Each kernel MP_calcPixel<name>(sizex, sizey, source, dest, params) stands in
// a block compiled only when CL_DISABLE_Pixel<name> is not defined; the HDR
// merge kernels also need CL_COMPILE_ALG_HDR, the tone-mapping kernels
// CL_COMPILE_ALG_TONEMAPPING and the focus-stacking kernels
// CL_COMPILE_ALG_FOCUS. Work item (x, y) computes pixel (x, y) of the
// uploaded image or stripe; results are scaled to 0..65535 and clamped.
//
// With the host's define lines the program holds these 26 kernels:
//   ColorSpaceConversion, TMmeanlog, DeNoiseLumHD, SyntheticExposePicture,
//   ReExposePicture, bwpoint, ChromaticAberration, PencilPaint, ColorClouds,
//   DeNoiseBanding, SkySmooth, HDLumSharpen, Warp, HDRaverage,
//   FastHDRentropy, FastHDRmaxentropy, FastHDRabsdist, FastHDRrgbabsdist,
//   HDRlinear, FastHDRrgrbgb, HDRlumrgb, HDRloglinear, HDRquadriclinear,
//   HDRsatlig, HDRlumentropy, FastHDRdistance.
// A kernel is ported here once its CPU implementation exists; until then it
// is absent and the executor runs the CPU implementation.
// ---------------------------------------------------------------------------
