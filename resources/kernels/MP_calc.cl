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

// Writes colour c, clamped to 0..1, into pixel (x, y) of an RGB48 image;
// each channel is stored truncated.
void MP_storePixel16(float4 c, int x, int y, uint sizex, __global ushort *dest)
{
  c = clamp(c, 0.0f, 1.0f);
  size_t i = ((size_t)y * sizex + (size_t)x) * 3;
  dest[i] = (ushort)(c.x * 65535.0f);
  dest[i + 1] = (ushort)(c.y * 65535.0f);
  dest[i + 2] = (ushort)(c.z * 65535.0f);
}

// Column `col` wrapped around a panorama of `sizex` columns, however far it
// lies outside.
int MP_wrapColumn(int col, uint sizex)
{
  col %= (int)sizex;
  return col < 0 ? col + (int)sizex : col;
}

// ---------------------------------------------------------------------------
// Layer blend methods: the twin of the engine's MP_calcLayerMethodOpacity.
// color0 is the input colour, colore the filtered colour (w carries nothing).
// Every method is evaluated in one switch on its number; the method groups
// compile under the FEATURE_FILTERLIST_LAYEREFFECT* switches, and a method of
// a group that is not compiled acts like the plain method 0. The fade by the
// opacity and the clamp to 0..1 are always applied (a non-number becomes 0).
// Differences from the engine: the means use 0.3333 (method 30 too), and
// method 21 rounds the vivid-light value instead of thresholding it, which
// shows only below full opacity for values at or below -0.5 or at or above
// 1.5.
// ---------------------------------------------------------------------------
#ifdef TEST_LAYERMETHOD_V5

// Square root of a radicand clamped at 0.
float MP_LMsqrt(float x) { return MYSQRT(fmax(x, 0.0f)); }
float4 MP_LMsqrt4(float4 x) { return MYSQRT(fmax(x, (float4)(0.0f))); }
float MP_LMsigmoid(float x) { return native_recip(1.0f + MYEXP(-x)); }
float4 MP_LMsigmoid4(float4 x) { return native_recip((float4)(1.0f) + MYEXP(-x)); }
float4 MP_LMmix(float4 a, float4 b, float t) { return a * (1.0f - t) + b * t; }
float MP_LMmean(float4 c) { return 0.3333f * (c.x + c.y + c.z); }
float4 MP_LMvivid(float4 a, float4 b)
{
  float4 low = (float4)(1.0f) - native_divide((float4)(1.0f) - b, 2.0f * a + MP_EPSILON);
  float4 high = native_divide(b, 2.0f * ((float4)(1.0f) - a) + MP_EPSILON);
  return select(high, low, isless(a, (float4)(0.5f)) | isequal(a, (float4)(0.5f)));
}

// Hue windows of methods 76..81; h is the input hue in turns.
float MP_LMwarm(float h)
{
  if (h < 0.2222222f) return 1.0f - h * 360.0f / 80.0f;
  if (h >= 0.9444444f) return (h * 360.0f - 340.0f) / 20.0f;
  return 0.0f;
}
float MP_LMcool(float h)
{
  if (h >= 0.3888889f && h < 0.6388889f) return (h * 360.0f - 140.0f) / 90.0f;
  if (h >= 0.6388889f && h < 0.7222222f) return 1.0f - (h * 360.0f - 230.0f) / 30.0f;
  return 0.0f;
}
float MP_LMgreen(float h)
{
  if (h >= 0.1388889f && h < 0.25f) return (h * 360.0f - 50.0f) / 40.0f;
  if (h >= 0.25f && h < 0.4166667f) return 1.0f - (h * 360.0f - 90.0f) / 60.0f;
  return 0.0f;
}

// Methods 50..58 (HSV) and 60..68 (HSL): k = 0..8 in the same order.
float4 MP_LMhueSpace(float4 a, float4 b, int k, int useHSL)
{
  float4 A = useHSL ? MP_RGBtoHSL(a) : MP_RGBtoHSV(a);
  float4 B = useHSL ? MP_RGBtoHSL(b) : MP_RGBtoHSV(b);
  float4 o = A;
  switch (k) {
    case 0: o.x = B.x; break;
    case 1: o.y = B.y; break;
    case 2: o.x = B.x; o.y = B.y; break;
    case 3: o.z = B.z; break;
    case 4: o.y = MP_LMsqrt(A.y * B.y); o.z = MP_LMsqrt(A.z * B.z); break;
    case 5: o.z = fmin(A.z, B.z); break;
    case 6: o.z = fmax(A.z, B.z); break;
    case 7: o.y = fmin(A.y, B.y); break;
    default: o.y = fmax(A.y, B.y); break;
  }
  return useHSL ? MP_HSLtoRGB(o) : MP_HSVtoRGB(o);
}

float4 MP_calcLayerMethodOpacity(float4 color0, float4 colore, int method, float opacity)
{
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
  const float4 a = color0;
  const float4 b = colore;
  const float4 one = (float4)(1.0f);
  float4 c = b;
  switch (method) {
    case 1: c = fmax(a, b); break;
    case 2: c = fmin(a, b); break;
    case 3: c = a * b; break;
    case 4: c = (a + b) * 0.5f; break;
    case 5: c = MP_LMsqrt4((a + b) * a * b * 0.5f); break;
    case 6: c = 2.0f * (b - a) + a; break;
    case 7: c = fabs(b - a); break;
    case 8: c = one - fabs(one - b - a); break;
    case 9: c = one - (one - a) * (one - b); break;
    case 10: c = a + b - 2.0f * a * b; break;
    case 11: c = select(native_divide(b * b, a + MP_EPSILON), native_divide(a * a, b + MP_EPSILON), isgreater(b, a)); break;
    case 12: {
      float4 bp = fmax(b, (float4)(0.0f));
      float4 low = bp + (2.0f * a - one) * (bp - bp * bp);
      float4 high = bp + (2.0f * a - one) * (MYSQRT(bp) - bp);
      c = select(high, low, islessequal(a, (float4)(0.5f)));
      break;
    }
    case 13: c = select(one - 2.0f * (one - a) * (one - b), 2.0f * a * b, islessequal(a, (float4)(0.5f))); break;
    case 14: c = native_divide(b, one - a + MP_EPSILON); break;
    case 15: c = one - native_divide(one - b, a + MP_EPSILON); break;
    case 16: c = a + b; break;
    case 17: c = a + b - one; break;
    case 18: c = b + 2.0f * a - one; break;
    case 19: c = MP_LMvivid(a, b); break;
    case 20: {
      float4 lo = 2.0f * a - one;
      float4 hi = 2.0f * a;
      c = select(select(b, hi, isgreater(b, hi)), lo, isless(b, lo));
      break;
    }
    case 21: c = round(MP_LMvivid(a, b)); break;
    case 22: c = native_divide(b * b, one - a + MP_EPSILON); break;
    case 23: c = native_divide(a * a, fmax((float4)(0.0f), one - b) + MP_EPSILON); break;
    case 24: c = fmin(a, b) - fmax(a, b) + one; break;
    case 25: c = native_divide(b, a + MP_EPSILON); break;
    case 26: c = MP_LMsqrt4(a * a * a + b * b * b); break;
    case 27: c = MP_LMsqrt4((a * a + b * b) * 0.5f); break;
    case 28: c = b - 0.5f * ((float4)(MP_LMmean(b)) - a); break;
    case 29: c = b + 0.5f * ((float4)(MP_LMmean(b)) - a); break;
    case 30: c = (MP_LMmean(b) < 0.5f) ? 2.0f * a * b : one - 2.0f * (one - a) * (one - b); break;
    case 31: c = a + b * (one - b); break;
    case 82: c = MP_LMmix(a, b, MP_LMsqrt(1.0f - MP_LMmean(a))); break;
    case 83: c = MP_LMmix(a, b, MP_LMsqrt(MP_LMmean(a))); break;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 32: c = MP_LMmix(a, b, 1.0f - MP_LMmean(a)); break;
    case 33: c = MP_LMmix(a, b, 1.0f - 2.0f * fabs(0.5f - MP_LMmean(a))); break;
    case 34: c = MP_LMmix(a, b, MP_LMmean(a)); break;
    case 35:
    case 36: {
      float q0 = MP_LMmean(a);
      float d = 0.333f * (fabs(q0 - a.x) + fabs(q0 - a.y) + fabs(q0 - a.z));
      float u = 1.0f - d;
      c = MP_LMmix(a, b, method == 35 ? u * u * u * u : MYSQRT(MYSQRT(d)));
      break;
    }
    case 37: c = (float4)(b.x, a.y, a.z, b.w); break;
    case 38: c = (float4)(a.x, b.y, a.z, b.w); break;
    case 39: c = (float4)(a.x, a.y, b.z, b.w); break;
    case 40: c = (float4)(a.x, b.y, b.z, b.w); break;
    case 41: c = (float4)(b.x, a.y, b.z, b.w); break;
    case 42: c = (float4)(b.x, b.y, a.z, b.w); break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 43: { float u = 1.0f - MP_LMmean(a); c = MP_LMmix(a, b, u * u); break; }
    case 44: { float q = MP_LMmean(a); c = MP_LMmix(a, b, q * q); break; }
    case 45: c = fmin(a + b, one); break;
    case 46: c = fmin(a + (1.0f - MP_LMmean(a)) * b, one); break;
    case 47: c = fmin(b + fabs(b - a), one); break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
      c = MP_LMhueSpace(a, b, method - 50, 0);
      break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
      c = MP_LMhueSpace(a, b, method - 60, 1);
      break;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT3
    case 69: {
      float4 A = MP_RGBtoHSV(a);
      float4 B = MP_RGBtoHSV(b);
      float dv = B.z - A.z;
      c = MP_HSVtoRGB((float4)(B.x, B.y, A.z + MP_LMsigmoid(0.5f * fabs(dv)) * dv, 0.0f));
      break;
    }
    case 70: {
      float4 A = MP_RGBtoHSV(a);
      float4 B = MP_RGBtoHSV(b);
      float ds = B.y - A.y;
      c = MP_HSVtoRGB((float4)(B.x, A.y + MP_LMsigmoid(fabs(ds)) * ds, B.z, 0.0f));
      break;
    }
    case 71: {
      float4 A = MP_RGBtoHSV(a);
      c = MP_LMmix(a, b, MP_LMsqrt((1.0f - 2.0f * fabs(0.5f - A.z)) * A.y));
      break;
    }
    case 72: case 73: case 74: case 75: {
      float4 lim = a + MP_LMsigmoid4(fabs(b - a)) * (b - a);
      c = b;
      if (method == 72) c = lim;
      if (method == 73) c.x = lim.x;
      if (method == 74) c.y = lim.y;
      if (method == 75) c.z = lim.z;
      break;
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT4
    case 76: case 77: case 78: case 79: case 80: case 81: {
      float4 A = MP_RGBtoHSV(a);
      float w = method <= 77 ? MP_LMwarm(A.x) : (method <= 79 ? MP_LMcool(A.x) : MP_LMgreen(A.x));
      float t = MP_LMsqrt(w) * MP_LMsqrt(A.y);
      c = MP_LMmix(a, b, (method == 76 || method == 78 || method == 80) ? 1.0f - t : t);
      break;
    }
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT5
    case 84: { float u = 1.0f - MP_LMmean(a); c = MP_LMmix(a, b, 1.0f - u * u); break; }
    case 85: c = MP_LMmix(a, b, MP_LMmean(a)); break;
    case 86: c = MP_LMmix(a, b, 2.0f * fabs(0.5f - MP_LMmean(a))); break;
    case 87: c = MP_LMmix(a, b, 1.0f - MP_LMmean(a)); break;
    case 88: { float q = MP_LMmean(a); c = MP_LMmix(a, b, 1.0f - q * q); break; }
    case 89: c = (float4)(a.x + (b.z - a.z), b.y, a.z + (b.x - a.x), b.w); break;
    case 90: c = (float4)(a.x + (b.y - a.y), a.y + (b.x - a.x), b.z, b.w); break;
    case 91: c = (float4)(b.x, a.y + (b.z - a.z), a.z + (b.y - a.y), b.w); break;
#endif
    default: break;  // 0, unassigned and out-of-range numbers: the filtered colour
  }
  float t = fmin(opacity, 1.0f);
  c = a * (1.0f - t) + c * t;
  // fmax turns a non-number into 0 before the upper bound.
  return fmin(fmax(c, (float4)(0.0f)), one);
#else
  return colore;
#endif
}

#endif  // TEST_LAYERMETHOD_V5

// ---------------------------------------------------------------------------
// Geometry opacity: the twin of the engine's MP_calcGeometryMethodOpacity,
// evaluated per pixel from the stored sets of parameter row idx (fractions of
// the picture). (x, y) is the pixel of the stripe that begins at row
// y_offset of the whole picture. Differs from the engine only by the engine's
// table quantisation and its half-size mapping w * 0.999 + 0.001. Without
// FEATURE_FILTERLIST_GEOMETRY every pixel has opacity 1.
// ---------------------------------------------------------------------------
#ifdef TEST_GEOMETRYMETHOD_V2

float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int idx, STRUCTTYPE Params *params)
{
#ifdef FEATURE_FILTERLIST_GEOMETRY
  const float width = (float)(params->width > 0 ? params->width : sizex);
  const float height = (float)(params->height > 0 ? params->height : sizey);
  const int count = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
  float add = -1.0f;
  float sub = -1.0f;
  int anyAdditive = 0;
  for (int i = 0; i < count; ++i) {
    STRUCTTYPE const float *s = &params->p[idx][8 * i];
    const float direction = s[0];
    if (direction == 0.0f) continue;
    if (direction == 1.0f) anyAdditive = 1;
    const float dy = fabs((float)(y + params->y_offset) / height - s[7]) / s[2];
    if (!(dy <= 1.0f)) continue;
    const float x0 = (float)x / width;
    float dx = fabs(x0 - s[6]);
    if (params->panoramamode) dx = fmin(fabs(s[6] - (x0 - 1.0f)), fmin(dx, fabs((x0 + 1.0f) - s[6])));
    dx = dx / s[1];
    if (!(dx < 1.0f)) continue;
    const float e = s[4] * (1.0f - MP_EPSILON) + MP_EPSILON;
    const float t = 8.0f * (e - 0.5f);
    const float n = e < 0.5f ? 2.0f * e + 1.0f : t * t + 2.0f;
    const float l = MYPOW(dx, n) + MYPOW(dy, n);
    if (!(l <= 1.0f)) continue;
    const float edge = (1.0f - s[3]) * (2.0f - MP_EPSILON) + MP_EPSILON;
    const float base = fmax(1.0f - MYPOW(l, native_recip(n * MP_GEOMETRY_SHARPNESS_EXP + 0.92f)), 0.0f);
    const float v = MYPOW(base, edge) * s[5];
    if (direction == 1.0f) add = fmax(add, v);
    else sub = fmax(sub, v);
  }
  if (add < 0.0f) add = anyAdditive ? 0.0f : 1.0f;
  if (sub >= 0.0f) add -= sub;
  if (!(add >= MP_GEOMETRY_LOW_CLIPPING)) return 0.0f;
  return fmin(add, 1.0f);
#else
  return 1.0f;
#endif
}

// The plain mix (1 - opacity) * color0 + opacity * colore.
float4 MP_calcGeometryMethodBlend(float4 color0, float4 colore, float opacity)
{
  return color0 * (1.0f - opacity) + colore * opacity;
}

// The filtered colour faded against the input by the opacity of pixel (x, y).
float4 MP_calcGeometryMethod(float4 color0, float4 colore, int x, int y, int sizex, int sizey, int idx,
                             STRUCTTYPE Params *params)
{
  return MP_calcGeometryMethodBlend(color0, colore,
                                    MP_calcGeometryMethodOpacity(x, y, sizex, sizey, idx, params));
}

#endif  // TEST_GEOMETRYMETHOD_V2

// ---------------------------------------------------------------------------
// Spline curves: the twins of the engine's MP_cubicSpline (always clamped
// here) and of its evaluation from the coefficients the executor stores in
// the record (xp, a, b, c, d; MP_calcSplineCoefficients). Knots X = (-0.01,
// x2, x3, x4, x5, 1.01); a zero interval counts as 0.001 and non-numbers
// become 0, so coincident knots give a finite curve.
// ---------------------------------------------------------------------------
float MP_splineFinite(float v) { return isfinite(v) ? v : 0.0f; }

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6)
{
  if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return clamp(MP_splineFinite(y1), 0.0f, 1.0f);
  float X[7] = {0.0f, -0.01f, x2, x3, x4, x5, 1.01f};
  float Y[7] = {0.0f, y1, y2, y3, y4, y5, y6};
  float T[7], Ta[7], Tl[7], Tu[7], Tz[7], C[7];
  for (int i = 1; i <= 5; ++i) {
    T[i] = X[i + 1] - X[i];
    if (T[i] == 0.0f) T[i] = 0.001f;
  }
  for (int i = 2; i <= 5; ++i)
    Ta[i] = 3.0f * (Y[i + 1] * T[i - 1] - Y[i] * (X[i + 1] - X[i - 1]) + Y[i - 1] * T[i]) / (T[i] * T[i - 1]);
  Tl[1] = 1.0f;
  Tu[1] = 0.0f;
  Tz[1] = 0.0f;
  for (int i = 2; i <= 5; ++i) {
    Tl[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * Tu[i - 1];
    if (Tl[i] == 0.0f) Tl[i] = 0.001f;
    Tu[i] = T[i] / Tl[i];
    Tz[i] = (Ta[i] - T[i - 1] * Tz[i - 1]) / Tl[i];
  }
  C[6] = 0.0f;
  for (int j = 5; j >= 1; --j) C[j] = Tz[j] - Tu[j] * C[j + 1];
  int idx = 1;
  for (int i = 2; i <= 6; ++i)
    if (x >= X[i]) idx = i;
  float y = Y[idx];
  if (idx < 6) {
    const float t = x - X[idx];
    const float b = MP_splineFinite((Y[idx + 1] - Y[idx]) / T[idx] - T[idx] * (C[idx + 1] + 2.0f * C[idx]) / 3.0f);
    const float c = MP_splineFinite(C[idx]);
    const float d = MP_splineFinite((C[idx + 1] - C[idx]) / (3.0f * T[idx]));
    y = ((d * t + c) * t + b) * t + Y[idx];
  }
  return clamp(MP_splineFinite(y), 0.0f, 1.0f);
}

float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE Params *params)
{
  int idx = 1;
  for (int i = 2; i <= 6; ++i)
    if (x >= params->xp[i]) idx = i;
  const float t = x - params->xp[idx];
  const float y = ((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx];
  return clamp(MP_splineFinite(y), 0.0f, 1.0f);
}

// The curve of parameter row `row` at v (a pixel's luminance), from the
// stored coefficients when USE_SPLINE_FROM_COEFFICIENT is defined.
#ifdef USE_SPLINE_FROM_COEFFICIENT
#define SPLINECALL(v, row) MP_cubicSplineFromCoefficients((v), params)
#else
#define SPLINECALL(v, row)                                                                          \
  MP_cubicSpline((v), params->p[row][0], params->p[row][2], params->p[row][4], params->p[row][6],    \
                 params->p[row][8], params->p[row][10], params->p[row][1], params->p[row][3],       \
                 params->p[row][5], params->p[row][7], params->p[row][9], params->p[row][11])
#endif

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

// ---------------------------------------------------------------------------
// HDR merge weight kernels (CL_COMPILE_ALG_HDR)
//
// Each turns one exposure into its Grey16 weight plane like the CPU kernel of
// the same name, with every power, logarithm and exponential computed
// directly (no tables) and the luminance as the floating dot product of the
// normalised channels with (lumr, lumg, lumb). Neighbourhood: the windowed
// path when K > 1 (rows and columns stepped by the loop step; a low end
// outside the picture is raised by whole steps, a high end cut at the last
// row or column), else the four direct neighbours, each replaced by the pixel
// itself outside the picture. HDRlinear always takes the window (at least one
// pixel in each direction).
// ---------------------------------------------------------------------------
#if defined(CL_COMPILE_ALG_HDR)

typedef struct {
  float W;
  float DN;
  float E;
  float BP;
  int K;
  int Kp;
  int step;
} MP_HDRSetup;

MP_HDRSetup MP_hdrSetup(STRUCTTYPE Params *params, float bpSpan)
{
  MP_HDRSetup s;
  s.W = pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
  s.DN = params->p[3][0];
  s.E = params->p[5][0];
  s.BP = (1.0f - params->p[1][0]) * bpSpan + 0.001f;
  float k = params->p[0][0] * (float)MP_MAX_HDR_KERNELSIZE * params->previewscalingfactor *
            params->unit_kernel_multiplier;
  int K = (k > 0.0f) ? (int)fmin(k, (float)MP_MAX_KERNEL_HEIGHT) : 0;
  int step = MP_calcLoopstep(params->loopstep, K, params->gpu_loopstep_mulitplier);
  if (step < 1) step = 1;
  K -= K % step;
  s.K = K;
  s.Kp = max(K, 1);
  s.step = step;
  return s;
}

float MP_hdrLum(float4 c, STRUCTTYPE Params *params)
{
  return c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
}

ushort MP_hdrEncode(float v)
{
  if (!(v > 0.0f)) v = 0.0f;
  if (v > 1.0f) v = 1.0f;
  return (ushort)(v * MP_HDR_MUL + MP_HDR_ADD);
}

// First offset of a window range: -reach raised by whole steps until pos +
// offset lies inside the picture.
int MP_hdrWindowStart(int pos, int reach, int step)
{
  int start = -reach;
  while (pos + start < 0) start += step;
  return start;
}

// Half width of the window in row offset ky (at most 500).
int MP_hdrWindowWidth(STRUCTTYPE Params *params, int ky)
{
  return min((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], MP_MAX_KERNEL_HEIGHT);
}

float MP_hdrGauss(int kx, int ky, float divisor)
{
  return exp(-(float)(kx * kx + ky * ky) / divisor);
}

// The four direct neighbours (left, right, above, below); outside the
// picture the pixel itself.
void MP_hdrNeighbours(int x, int y, int sizex, int sizey, int2 *n)
{
  n[0] = (int2)(x > 0 ? x - 1 : x, y);
  n[1] = (int2)(x < sizex - 1 ? x + 1 : x, y);
  n[2] = (int2)(x, y > 0 ? y - 1 : y);
  n[3] = (int2)(x, y < sizey - 1 ? y + 1 : y);
}

// The window loop: MP_HDR_WINDOW_BEGIN opens the loops over (kx, ky) with pn the
// sample pixel, MP_HDR_WINDOW_END closes them.
#define MP_HDR_WINDOW_BEGIN int ky0 = MP_hdrWindowStart(y, s.Kp, s.step); int ky1 = min(s.Kp, (int)sizey - 1 - y); for (int ky = ky0; ky <= ky1; ky += s.step) { int lxr = MP_hdrWindowWidth(params, ky); int kx0 = MP_hdrWindowStart(x, lxr, s.step); int kx1 = min(lxr, (int)sizex - 1 - x); for (int kx = kx0; kx <= kx1; kx += s.step) { float4 pn = MP_tex2D16intNoClip(x + kx, y + ky, sizex, source);
#define MP_HDR_WINDOW_END } }

#if !defined(CL_DISABLE_PixelHDRlinear)
__kernel void MP_calcPixelHDRlinear(const unsigned int sizex, const unsigned int sizey,
                                    __global const ushort *source, __global ushort *dest,
                                    STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  float c = pow(MP_hdrLum(MP_tex2D16intNoClip(x, y, sizex, source), params), s.E);
  float sum = 0.0f;
  int count = 0;
  MP_HDR_WINDOW_BEGIN
      sum += pow(fabs(pow(MP_hdrLum(pn, params), s.E) - c), s.BP);
      count++;
  MP_HDR_WINDOW_END
  float v = (count > 0) ? sum / (float)count * (1.0f - fabs(s.DN - c)) * s.W : 0.0f;
  dest[(size_t)y * sizex + x] = MP_hdrEncode(v);
}
#endif

// Colour spread of a pixel around its own luminance.
float MP_hdrSpread(float4 p, float l)
{
  return (fabs(p.x - l) + fabs(p.y - l) + fabs(p.z - l)) * 0.25f;
}

#if !defined(CL_DISABLE_PixelHDRlumrgb)
__kernel void MP_calcPixelHDRlumrgb(const unsigned int sizex, const unsigned int sizey,
                                    __global const ushort *source, __global ushort *dest,
                                    STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  float l0 = MP_hdrLum(MP_tex2D16intNoClip(x, y, sizex, source), params);
  float inv0 = 1.0f / (l0 + MP_EPSILON);
  float sg = 0.0f;
  float sgt = 0.0f;
  if (s.K > 1) {
    float divisor = (float)(s.Kp * s.Kp);
    MP_HDR_WINDOW_BEGIN
        float ln = MP_hdrLum(pn, params);
        float g = MP_hdrGauss(kx, ky, divisor) / (fabs(l0 - ln) + MP_EPSILON);
        sg += g;
        sgt += g * pow(4.0f * MP_hdrSpread(pn, ln) * inv0, s.BP);
    MP_HDR_WINDOW_END
  } else {
    int2 n[4];
    MP_hdrNeighbours(x, y, sizex, sizey, n);
    for (int k = 0; k < 4; k++) {
      float4 pn = MP_tex2D16intNoClip(n[k].x, n[k].y, sizex, source);
      float ln = MP_hdrLum(pn, params);
      float g = 1.0f / (fabs(l0 - ln) + MP_EPSILON);
      sg += g;
      sgt += g * pow(4.0f * MP_hdrSpread(pn, ln) * inv0, s.BP);
    }
  }
  float v = (sg > 0.0f) ? (1.0f - fabs(s.DN - l0)) * s.W * sgt / sg : 0.0f;
  dest[(size_t)y * sizex + x] = MP_hdrEncode(v);
}
#endif

#if !defined(CL_DISABLE_PixelHDRloglinear)
__kernel void MP_calcPixelHDRloglinear(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *source, __global ushort *dest,
                                       STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.999f);
  float lp = pow(MP_hdrLum(MP_tex2D16intNoClip(x, y, sizex, source), params), s.E);
  float lg = log2(lp + MP_EPSILON);
  float sg = 0.0f;
  float sgt = 0.0f;
  float v;
  if (s.K > 1) {
    float divisor = 2.0f * (float)(s.Kp * s.Kp);
    MP_HDR_WINDOW_BEGIN
        float np = pow(MP_hdrLum(pn, params), s.E);
        float d = log2(np + MP_EPSILON) - lg;
        float g = MP_hdrGauss(kx, ky, divisor) / (fabs(lp - np) + MP_EPSILON);
        sg += g;
        sgt += g * pow(d * d, s.BP);
    MP_HDR_WINDOW_END
    v = (sg > 0.0f) ? (1.0f - fabs(s.DN - lp)) * s.W * 150.0f * sgt / sg : 0.0f;
  } else {
    int2 n[4];
    MP_hdrNeighbours(x, y, sizex, sizey, n);
    for (int k = 0; k < 4; k++) {
      float np = pow(MP_hdrLum(MP_tex2D16intNoClip(n[k].x, n[k].y, sizex, source), params), s.E);
      float d = fabs(log2(np + MP_EPSILON) - lg);
      float a = 1.0f / (d + MP_EPSILON);
      sg += a;
      sgt += a * pow(d * d, s.BP);
    }
    v = (1.0f - fmax(s.DN - lp, 0.0f)) * s.W * 150.0f * sgt / sg;
  }
  v = clamp(v, 0.0f, 1.0f);
  dest[(size_t)y * sizex + x] = MP_hdrEncode(sqrt(sqrt(v)));
}
#endif

#if !defined(CL_DISABLE_PixelHDRquadriclinear)
__kernel void MP_calcPixelHDRquadriclinear(const unsigned int sizex, const unsigned int sizey,
                                           __global const ushort *source, __global ushort *dest,
                                           STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  float mc = pow(MP_hdrLum(MP_tex2D16intNoClip(x, y, sizex, source), params), s.E);
  float sq = 0.0f;
  float si = 0.0f;
  if (s.K > 1) {
    float divisor = (float)(s.Kp * s.Kp);
    MP_HDR_WINDOW_BEGIN
        float d = fabs(mc - pow(MP_hdrLum(pn, params), s.E));
        float gi = MP_hdrGauss(kx, ky, divisor) / (d + MP_EPSILON);
        si += gi;
        sq += gi * pow(d, 4.0f * s.BP);
    MP_HDR_WINDOW_END
  } else {
    int2 n[4];
    MP_hdrNeighbours(x, y, sizex, sizey, n);
    for (int k = 0; k < 4; k++) {
      float d = fabs(mc - pow(MP_hdrLum(MP_tex2D16intNoClip(n[k].x, n[k].y, sizex, source), params), s.E));
      float i = 1.0f / (d + MP_EPSILON);
      si += i;
      sq += i * pow(d, 4.0f * s.BP);
    }
  }
  float v = (si > 0.0f) ? (1.0f - fabs(s.DN - mc)) * s.W * 150.0f * sq / si : 0.0f;
  v = clamp(v, 0.0f, 1.0f);
  dest[(size_t)y * sizex + x] = MP_hdrEncode(sqrt(sqrt(sqrt(v))));
}
#endif

// Saturation (max - min) / max of a pixel, 0 for black.
float MP_hdrSaturation(float4 p)
{
  float mx = fmax(p.x, fmax(p.y, p.z));
  float mn = fmin(p.x, fmin(p.y, p.z));
  return (mx > 0.0f) ? (mx - mn) / mx : 0.0f;
}

// Halved saturation and value differences raised to the exponent.
float MP_hdrSatTerm(float4 c, float4 n, float bp)
{
  float dv = fabs(fmax(n.x, fmax(n.y, n.z)) - fmax(c.x, fmax(c.y, c.z))) * 0.5f;
  float ds = fabs(MP_hdrSaturation(n) - MP_hdrSaturation(c)) * 0.5f;
  return pow(ds, bp) + pow(dv, bp);
}

#if !defined(CL_DISABLE_PixelHDRsatlig)
__kernel void MP_calcPixelHDRsatlig(const unsigned int sizex, const unsigned int sizey,
                                    __global const ushort *source, __global ushort *dest,
                                    STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  float4 pc = MP_tex2D16intNoClip(x, y, sizex, source);
  float lc = MP_hdrLum(pc, params);
  float weight = (1.0f - fabs(s.DN - lc)) * s.W;
  float v;
  if (s.K > 1) {
    float divisor = (float)(s.Kp * s.Kp);
    float sg = 0.0f;
    float sgt = 0.0f;
    MP_HDR_WINDOW_BEGIN
        float g = MP_hdrGauss(kx, ky, divisor) / (fabs(lc - MP_hdrLum(pn, params)) + MP_EPSILON);
        sg += g;
        sgt += g * MP_hdrSatTerm(pc, pn, s.BP);
    MP_HDR_WINDOW_END
    v = (sg > 0.0f) ? weight * sgt / sg : 0.0f;
  } else {
    int2 n[4];
    MP_hdrNeighbours(x, y, sizex, sizey, n);
    float g10 = MP_hdrGauss(1, 0, (float)(s.Kp * s.Kp));
    float sw = 0.0f;
    float swt = 0.0f;
    for (int k = 0; k < 4; k++) {
      float4 pn = MP_tex2D16intNoClip(n[k].x, n[k].y, sizex, source);
      float w = 1.0f / (fabs(lc - MP_hdrLum(pn, params)) + MP_EPSILON);
      sw += w;
      swt += w * MP_hdrSatTerm(pc, pn, s.BP);
    }
    v = weight * g10 * swt / (g10 * sw + 1.0f / MP_EPSILON);
  }
  v = clamp(v * 10.0f, 0.0f, 1.0f);
  dest[(size_t)y * sizex + x] = MP_hdrEncode(sqrt(v));
}
#endif

// Entropy term of a mapped luminance.
float MP_hdrEntropy(float m)
{
  return -m * log2(0.999f * m + 0.001f);
}

#if !defined(CL_DISABLE_PixelHDRlumentropy)
__kernel void MP_calcPixelHDRlumentropy(const unsigned int sizex, const unsigned int sizey,
                                        __global const ushort *source, __global ushort *dest,
                                        STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  float mc = pow(MP_hdrLum(MP_tex2D16intNoClip(x, y, sizex, source), params), s.E);
  float weight = (1.0f - fabs(s.DN - mc)) * s.W;
  float v;
  if (s.K > 1) {
    float divisor = (float)(s.Kp * s.Kp);
    float sg = 0.0f;
    float sgt = 0.0f;
    MP_HDR_WINDOW_BEGIN
        float mn = pow(MP_hdrLum(pn, params), s.E);
        float d = fabs(mc - mn);
        float g = MP_hdrGauss(kx, ky, divisor) / (d + MP_EPSILON);
        sg += g;
        sgt += g * pow(MP_hdrEntropy(mn) + pow(d, 0.1f), s.BP);
    MP_HDR_WINDOW_END
    v = (sg > 0.0f) ? weight * sgt / sg : 0.0f;
  } else {
    int2 n[4];
    MP_hdrNeighbours(x, y, sizex, sizey, n);
    float g10 = MP_hdrGauss(1, 0, (float)(s.Kp * s.Kp));
    float self = 1.0f / MP_EPSILON;
    float sw = 0.0f;
    float swt = 0.0f;
    for (int k = 0; k < 4; k++) {
      float mn = pow(MP_hdrLum(MP_tex2D16intNoClip(n[k].x, n[k].y, sizex, source), params), s.E);
      float d = fabs(mc - mn);
      float w = 1.0f / (d + MP_EPSILON);
      sw += w;
      swt += w * pow(MP_hdrEntropy(mn) + pow(d, 0.1f), s.BP);
    }
    v = weight * (self * pow(MP_hdrEntropy(mc), s.BP) + g10 * swt) / (self + g10 * sw);
  }
  dest[(size_t)y * sizex + x] = MP_hdrEncode(v);
}
#endif

// ---------------------------------------------------------------------------
// Single-pixel HDR weight operators. The host tabulates each weight function
// over the 16-bit range and maps every pixel through the table by its
// fixed-point luminance or its largest channel; the device evaluates the same
// function at the same 16-bit index. x = index / 65535, W, DN, E and BP as in
// MP_hdrSetup; log2 is the natural logarithm divided by that of 2.
// ---------------------------------------------------------------------------

// Fixed-point luminance (R lr + G lg + B lb) >> 14 with the factors
// trunc(lum * F), held to 0..65535 (F = 16383 keeps white below 65535).
int MP_hdrFixedLum(__global const ushort *px, STRUCTTYPE Params *params, float F)
{
  int lr = (int)(params->lumr * F);
  int lg = (int)(params->lumg * F);
  int lb = (int)(params->lumb * F);
  int l = ((int)px[0] * lr + (int)px[1] * lg + (int)px[2] * lb) >> 14;
  return clamp(l, 0, 65535);
}

int MP_hdrChannelMax(__global const ushort *px)
{
  return (int)max(px[0], max(px[1], px[2]));
}

float MP_hdrIndexValue(int i)
{
  return (float)i * (1.0f / 65535.0f);
}

float MP_hdrLog2(float v)
{
  return log(v) / 0.6931472f;
}

// Weight of the absolute-distance operators: m = DN / 2 + 1, E a multiplier.
float MP_hdrAbsDist(MP_HDRSetup s, float x)
{
  float m = s.DN * 0.5f + 1.0f;
  return (1.0f - fabs(s.DN - x)) * s.W * (fabs(m - x) * s.E / m);
}

#if !defined(CL_DISABLE_PixelHDRaverage)
// Every pixel weighs p[2][0] itself, without the exposure power.
__kernel void MP_calcPixelHDRaverage(const unsigned int sizex, const unsigned int sizey,
                                     __global const ushort *source, __global ushort *dest,
                                     STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  dest[(size_t)y * sizex + x] = MP_hdrEncode(params->p[2][0]);
}
#endif

#if !defined(CL_DISABLE_PixelFastHDRentropy)
// c = x^E of the luminance index; (1 - |DN - c|) * E * W * |1 - c|.
__kernel void MP_calcPixelFastHDRentropy(const unsigned int sizex, const unsigned int sizey,
                                         __global const ushort *source, __global ushort *dest,
                                         STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  size_t i = (size_t)y * sizex + x;
  float c = pow(MP_hdrIndexValue(MP_hdrFixedLum(source + 3 * i, params, 16383.0f)), s.E);
  dest[i] = MP_hdrEncode((1.0f - fabs(s.DN - c)) * (s.E * s.W * fabs(1.0f - c)));
}
#endif

#if !defined(CL_DISABLE_PixelFastHDRmaxentropy)
// Of the largest channel i: c = ((0.999 i + 0.001) / 65535)^E, H = -c log2(c);
// (1 - |DN - H|) * H * W.
__kernel void MP_calcPixelFastHDRmaxentropy(const unsigned int sizex, const unsigned int sizey,
                                            __global const ushort *source, __global ushort *dest,
                                            STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  size_t i = (size_t)y * sizex + x;
  float c = pow((0.999f * (float)MP_hdrChannelMax(source + 3 * i) + 0.001f) / 65535.0f, s.E);
  float H = -c * MP_hdrLog2(c);
  dest[i] = MP_hdrEncode((1.0f - fabs(s.DN - H)) * H * s.W);
}
#endif

#if !defined(CL_DISABLE_PixelFastHDRabsdist)
__kernel void MP_calcPixelFastHDRabsdist(const unsigned int sizex, const unsigned int sizey,
                                         __global const ushort *source, __global ushort *dest,
                                         STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  size_t i = (size_t)y * sizex + x;
  dest[i] = MP_hdrEncode(MP_hdrAbsDist(s, MP_hdrIndexValue(MP_hdrFixedLum(source + 3 * i, params, 16383.0f))));
}
#endif

#if !defined(CL_DISABLE_PixelFastHDRrgbabsdist)
// The absolute distance of the largest channel.
__kernel void MP_calcPixelFastHDRrgbabsdist(const unsigned int sizex, const unsigned int sizey,
                                            __global const ushort *source, __global ushort *dest,
                                            STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  size_t i = (size_t)y * sizex + x;
  dest[i] = MP_hdrEncode(MP_hdrAbsDist(s, MP_hdrIndexValue(MP_hdrChannelMax(source + 3 * i))));
}
#endif

#if !defined(CL_DISABLE_PixelFastHDRrgrbgb)
// Colour spread d = (lb |R - G| + lg |R - B| + lr |G - B|) >> 14 and luminance
// L with F = 16384: min((d / 65535)^BP * (1 - |DN - (L / 65535)^E|) * W, 1).
__kernel void MP_calcPixelFastHDRrgrbgb(const unsigned int sizex, const unsigned int sizey,
                                        __global const ushort *source, __global ushort *dest,
                                        STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  size_t i = (size_t)y * sizex + x;
  __global const ushort *px = source + 3 * i;
  int lr = (int)(params->lumr * 16384.0f);
  int lg = (int)(params->lumg * 16384.0f);
  int lb = (int)(params->lumb * 16384.0f);
  int R = px[0], G = px[1], B = px[2];
  int d = clamp((lb * (int)abs(R - G) + lg * (int)abs(R - B) + lr * (int)abs(G - B)) >> 14, 0, 65535);
  int L = MP_hdrFixedLum(px, params, 16384.0f);
  float spread = pow(MP_hdrIndexValue(d), s.BP);
  float weight = (1.0f - fabs(s.DN - pow(MP_hdrIndexValue(L), s.E))) * s.W;
  dest[i] = MP_hdrEncode(fmin(spread * weight, 1.0f));
}
#endif

#if !defined(CL_DISABLE_PixelFastHDRdistance)
// c = x^E of the luminance index, q = log2(2 - 2 |0.5 - c|)^BP;
// (1 - |DN - q|) * q * W.
__kernel void MP_calcPixelFastHDRdistance(const unsigned int sizex, const unsigned int sizey,
                                          __global const ushort *source, __global ushort *dest,
                                          STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  MP_HDRSetup s = MP_hdrSetup(params, 1.99f);
  size_t i = (size_t)y * sizex + x;
  float c = pow(MP_hdrIndexValue(MP_hdrFixedLum(source + 3 * i, params, 16383.0f)), s.E);
  float q = pow(MP_hdrLog2(2.0f - 2.0f * fabs(0.5f - c)), s.BP);
  dest[i] = MP_hdrEncode((1.0f - fabs(s.DN - q)) * q * s.W);
}
#endif

#endif  // CL_COMPILE_ALG_HDR

// ---------------------------------------------------------------------------
// Exposure preparation
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelColorSpaceConversion
// Colour-space conversion through XYZ: p[3] is the matrix into XYZ, p[4] the
// matrix out of it (row-major), applied in floating point to the channels /
// 65535; each result is clamped to 0..1 and stored truncated.
__kernel void MP_calcPixelColorSpaceConversion(const unsigned int sizex, const unsigned int sizey,
                                               __global const ushort *source, __global ushort *dest,
                                               STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  __global const float *m1 = params->p[3];
  __global const float *m2 = params->p[4];
  float X0 = m1[0] * c.x + m1[1] * c.y + m1[2] * c.z;
  float X1 = m1[3] * c.x + m1[4] * c.y + m1[5] * c.z;
  float X2 = m1[6] * c.x + m1[7] * c.y + m1[8] * c.z;
  float Y0 = m2[0] * X0 + m2[1] * X1 + m2[2] * X2;
  float Y1 = m2[3] * X0 + m2[4] * X1 + m2[5] * X2;
  float Y2 = m2[6] * X0 + m2[7] * X1 + m2[8] * X2;
  size_t i = ((size_t)y * sizex + (size_t)x) * 3;
  dest[i] = (ushort)(clamp(Y0, 0.0f, 1.0f) * 65535.0f);
  dest[i + 1] = (ushort)(clamp(Y1, 0.0f, 1.0f) * 65535.0f);
  dest[i + 2] = (ushort)(clamp(Y2, 0.0f, 1.0f) * 65535.0f);
}
#endif

#ifndef CL_DISABLE_PixelSyntheticExposePicture
// Synthetic exposure: p[0][0] = v, above 0.5 brightens, below darkens. Each
// pixel's channels are scaled by l'^(x - 1) of its luminance l' = l + 0.001,
// taken at the 16-bit step the host's table uses, then an offset is added
// (brighten, results at most 1) or removed (darken, results at least 0).
__kernel void MP_calcPixelSyntheticExposePicture(const unsigned int sizex, const unsigned int sizey,
                                                 __global const ushort *source, __global ushort *dest,
                                                 STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float v = params->p[0][0];
  int brighten = v > 0.5f;
  float s = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
  float e = brighten ? 1.0f / (1.0f + 2.0f * s) : 1.0f + 2.0f * s;
  float offset = brighten ? s * 0.5f : -s * 0.125f;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  float l = c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
  float at = (l + 0.001f) * 65535.0f;
  int index = at >= 65535.0f ? 65535 : (at > 0.0f ? (int)at : 0);
  float F = pow((float)index / 65535.0f, e - 1.0f);
  float4 r = c * F + offset;
  if (brighten) r = fmin(r, 1.0f);
  else r = fmax(r, 0.0f);
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#ifndef CL_DISABLE_PixelReExposePicture
// Re-exposure from the old exposure value o = p[0][0] to the new one
// n = p[1][0]: every channel value c becomes trunc((c / 65535)^k * 65535),
// k = ((1 - n) + 0.5)^1.3 / ((1 - o) + 0.5)^1.3. Equal values give k = 1 and
// leave every value as it is.
ushort MP_reExposeValue(ushort c, float k)
{
  if (k == 1.0f) return c;
  float v = pow((float)c / 65535.0f, k) * 65535.0f;
  if (!(v > 0.0f)) return 0;
  return v < 65535.0f ? (ushort)v : (ushort)65535;
}

__kernel void MP_calcPixelReExposePicture(const unsigned int sizex, const unsigned int sizey,
                                          __global const ushort *source, __global ushort *dest,
                                          STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float e = pow((1.0f - params->p[0][0]) + 0.5f, 1.3f);
  float f = pow((1.0f - params->p[1][0]) + 0.5f, 1.3f);
  float k = f / e;
  size_t i = ((size_t)y * sizex + (size_t)x) * 3;
  dest[i] = MP_reExposeValue(source[i], k);
  dest[i + 1] = MP_reExposeValue(source[i + 1], k);
  dest[i + 2] = MP_reExposeValue(source[i + 2], k);
}
#endif

// ---------------------------------------------------------------------------
// Tone mapping
//
// The device form of the mean-logarithmic operator. It follows the host's
// local tone-mapping frame with these differences: luminances are weighted
// sums of the channels in single precision (no luminance plane, no colour
// map); the spatial weight is exp(-(kx^2 + ky^2) / R^2); the loop step uses
// gpu_loopstep_mulitplier; every radius walks the footprint, whose rows are
// always taken on the step grid; the gain is computed directly; the edge
// protection uses p[1][0] itself; the mask curve comes from the spline
// coefficients at the pixel's luminance; the layer method applies to every
// pixel.
// ---------------------------------------------------------------------------
#if defined(CL_COMPILE_ALG_TONEMAPPING)

float MP_tmLum(float4 c, STRUCTTYPE Params *params)
{
  return c.x * params->lumr + c.y * params->lumg + c.z * params->lumb;
}

// Light compression: v = p[2][0] * 0.99 + 0.01, a = (l0 - (1 - v)) / v; for
// a > 0 every channel moves by a towards c^(p[2][0] * 0.999 + 1.001).
float4 MP_calcTMtonecompression(float4 c0, float l0, STRUCTTYPE Params *params)
{
  float v = params->p[2][0] * 0.99f + 0.01f;
  float a = (l0 - (1.0f - v)) / v;
  if (!(a > 0.0f)) return c0;
  float e = params->p[2][0] * 0.999f + 1.0f + 0.001f;
  float4 p = (float4)(pow(c0.x, e), pow(c0.y, e), pow(c0.z, e), 0.0f);
  return a * p + (1.0f - a) * c0;
}

// 1 - ((0.5 - l0) * 2)^6: full effect at mid grey, none at black and white.
float MP_calcTMdarkcompression(float l0)
{
  float x = (0.5f - l0) * 2.0f;
  float x2 = x * x;
  return 1.0f - x2 * x2 * x2;
}

// 1 - 0.7 Q, Q the luminance of the tone-mapped colour held to 0..1.
float MP_calcTMdampbrightness(float4 ce, STRUCTTYPE Params *params)
{
  return 1.0f - MP_TM_DAMPBRIGHTNESS * clamp(MP_tmLum(ce, params), 0.0f, 1.0f);
}

// Edge protection (only when tmedgeprotectmul >= 0.001): with
// E = 1 - x^tmedgeprotectexp * tmedgeprotectmul of the edge strength x, the
// colour keeps E of itself and takes 1 - E of c0b.
float4 MP_calcTMedgeprotect(float4 r, float4 c0b, float x, STRUCTTYPE Params *params)
{
  if (!(params->tmedgeprotectmul >= 0.001f)) return r;
  float e = 1.0f - pow(clamp(x, 0.0f, 1.0f), params->tmedgeprotectexp) * params->tmedgeprotectmul;
  return e * r + (1.0f - e) * c0b;
}

// First offset of a footprint range on the step grid from -reach that lies
// inside the picture.
int MP_tmWindowStart(int pos, int reach, int step)
{
  int start = -reach;
  if (pos + start < 0) start += ((-pos - start + step - 1) / step) * step;
  return start;
}

#if !defined(CL_DISABLE_PixelTMmeanlog)
// Gain lambda = (log2(1 + v + 0.001) / log2(1 + m))^v with
// v = p[1][0] * 0.999 + 0.001 and m the weighted mean luminance of the
// footprint; log2(1 + m) is taken as at least 0.001, as the host's table
// does for a black neighbourhood, so the gain stays finite.
__kernel void MP_calcPixelTMmeanlog(const unsigned int sizex, const unsigned int sizey,
                                    __global const ushort *source, __global ushort *dest,
                                    STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 7, params) : 1.0f;
  if (g > 0.0f) {
    float l0 = MP_tmLum(c0, params);
    float kf = params->p[0][0] * (float)MP_MAX_TM_KERNELSIZE * params->previewscalingfactor *
               params->unit_kernel_multiplier;
    int k = kf > 0.0f ? (int)fmin(kf, (float)MP_MAX_TM_KERNELSIZE) : 0;
    int step = max(MP_calcLoopstep(params->loopstep, k, params->gpu_loopstep_mulitplier), 1);
    int R = max(k - k % step, 1);
    float divisor = (float)(R * R);
    float sw = 0.0f;
    float sn = 0.0f;
    float sa = 0.0f;
    int ky1 = min(R, (int)sizey - 1 - y);
    for (int ky = MP_tmWindowStart(y, R, step); ky <= ky1; ky += step) {
      int L = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
      int kx0 = params->panoramamode ? -L : MP_tmWindowStart(x, L, step);
      int kx1 = params->panoramamode ? L : min(L, (int)sizex - 1 - x);
      for (int kx = kx0; kx <= kx1; kx += step) {
        int col = params->panoramamode ? MP_wrapColumn(x + kx, sizex) : x + kx;
        float ln = MP_tmLum(MP_tex2D16intNoClip(col, y + ky, sizex, source), params);
        float d = fabs(l0 - ln);
        float w = exp(-(float)(kx * kx + ky * ky) / divisor) / (d + MP_EPSILON);
        sw += w;
        sn += w * ln;
        sa += w * d;
      }
    }
    float m = sw > 0.0f ? sn / sw : l0;
    float dist = sw > 0.0f ? sa / sw : 0.0f;
    float v = params->p[1][0] * 0.999f + 0.001f;
    float lambda = pow(log2(1.0f + v + 0.001f) / fmax(log2(1.0f + m), 0.001f), v);
    float4 c0b = MP_calcTMtonecompression(c0, l0, params);
    float4 ce = c0b * lambda;
    float K = MP_calcTMdarkcompression(l0) * MP_calcTMdampbrightness(ce, params);
    r = K * ce + (1.0f - K) * c0b;
    r = MP_calcTMedgeprotect(r, c0b, dist * params->p[1][0], params);
    float mask = SPLINECALL(l0, 5);
    r = mask * r + (1.0f - mask) * c0;
    r = MP_calcLayerMethodOpacity(c0, r, (int)params->p[6][0], params->p[6][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#endif  // CL_COMPILE_ALG_TONEMAPPING

// ---------------------------------------------------------------------------
// Smoothing filters: colour-cloud and banding denoise, sky smoothing
//
// The device forms of the bilateral smoothing kernels. They follow the host
// kernels with these differences: luminances are the weighted sums of the
// channel fractions (no luminance plane, no 16-bit rounding); the spatial
// weight is computed per sample as exp(-(kx^2 + ky^2) / r^2), narrower than
// the host's tabulated exp(-(kx^2 + ky^2) / (2 r^2)) (which stops at
// exp(-1)); powers are taken directly instead of from 65,536-entry tables;
// the loop step uses gpu_loopstep_mulitplier; the mask curve comes from the
// spline coefficients. Rows are held inside the stripe in both panorama
// modes; columns wrap around the width in panorama mode (taken modulo the
// width, so a window wider than the picture stays inside it). A window
// without a sample (radius 1 at a coarse quality step, first row or column)
// keeps the pixel's colour, as on the host.
// ---------------------------------------------------------------------------

// Radius (x) and loop step (y) of the radius slider p[row][0]: the host's
// rule with the device divisor, the radius at most 500 and at least 1.
int2 MP_smoothRadiusStep(STRUCTTYPE Params *params, int row)
{
  float f = params->p[row][0] * (float)MP_MAX_BL_KERNELSIZE * params->previewscalingfactor *
            params->unit_kernel_multiplier;
  int r = f >= (float)MP_MAX_BL_KERNELSIZE ? MP_MAX_BL_KERNELSIZE : (f > 0.0f ? (int)f : 0);
  int step = max(MP_calcLoopstep(params->loopstep, r, params->gpu_loopstep_mulitplier), 1);
  r -= r % step;
  return (int2)(max(r, 1), step);
}

// First offset of the step grid from -reach that lies inside the picture.
int MP_smoothGridStart(int pos, int reach, int step)
{
  int start = -reach;
  if (pos + start < 0) start += ((-(pos + start) + step - 1) / step) * step;
  return start;
}

float MP_smoothLum(float4 c, STRUCTTYPE Params *params)
{
  return dot(c, (float4)(params->lumr, params->lumg, params->lumb, 0.0f));
}

// The twin finish of the combo row 3 and the geometry opacity g: layer
// method and opacity (with the clamp), the fade by g, clamp, 16 bits.
void MP_smoothStore(float4 c0, float4 ce, float g, int x, int y, uint sizex, __global ushort *dest,
                    STRUCTTYPE Params *params)
{
  float4 r = c0;
  if (g > 0.0f) {
    r = MP_calcLayerMethodOpacity(c0, ce, (int)params->p[3][0], params->p[3][1] * 0.01f);
    r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

// The bilateral window at (x, y) for the centre luminance lum0: sample
// weight d = exp(-(kx^2 + ky^2) / r^2) / (|lum0 - lum1| + epsilon). Writes
// the weighted colour sum (xyz) and the weighted sum of |lum0 - lum1| raised
// to `power` (w; the difference itself for power 1) and returns the weight
// sum, 0 when the window holds no sample.
float MP_smoothWindow(int x, int y, uint sizex, uint sizey, __global const ushort *source, float lum0,
                      float epsilon, float power, float4 *sum, STRUCTTYPE Params *params)
{
  int2 rs = MP_smoothRadiusStep(params, 0);
  int r = rs.x;
  int step = rs.y;
  float kss = 1.0f / (float)(r * r);
  float lumd = 0.0f;
  float lumdet = 0.0f;
  float4 colora = (float4)(0.0f);
  int ky1 = min(r, (int)sizey - 1 - y);
  for (int ky = MP_smoothGridStart(y, r, step); ky <= ky1; ky += step) {
    int L = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
    int kx0 = params->panoramamode ? -L : MP_smoothGridStart(x, L, step);
    int kx1 = params->panoramamode ? L : min(L, (int)sizex - 1 - x);
    for (int kx = kx0; kx <= kx1; kx += step) {
      int col = params->panoramamode ? MP_wrapColumn(x + kx, sizex) : x + kx;
      float4 c1 = MP_tex2D16intNoClip(col, y + ky, sizex, source);
      float v = fabs(lum0 - MP_smoothLum(c1, params));
      float d = native_divide(MYEXP(-(float)(kx * kx + ky * ky) * kss), v + epsilon);
      lumd += d;
      colora += c1 * d;
      lumdet += (power == 1.0f ? v : (v > 0.0f ? MYPOW(v, power) : 0.0f)) * d;
    }
  }
  *sum = colora;
  (*sum).w = lumdet;
  return lumd;
}

// Colour-cloud (clouds 1) or banding (clouds 0) denoise of one pixel: the
// share of the source colour kept is (32 x the mean deviation, at most 1)
// raised to 0.05 + k * 1.95 (squared for clouds) or 0.05 + k * 1.45.
void MP_cloudDenoisePixel(uint sizex, uint sizey, __global const ushort *source, __global ushort *dest,
                          STRUCTTYPE Params *params, int clouds)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  float4 ce = c0;
  float4 sum;
  float lum0 = MP_smoothLum(c0, params);
  float lumd = g > 0.0f ? MP_smoothWindow(x, y, sizex, sizey, source, lum0, MP_EPSILON * 10.0f, 1.0f, &sum, params)
                        : 0.0f;
  if (lumd > 0.0f) {
    float4 mean = sum / lumd;
    float k = params->p[1][0];
    float e = clouds ? 0.05f + k * 1.95f : 0.05f + k * 1.45f;
    float z = clamp(mean.w * 32.0f, 0.0f, 1.0f);
    float t = z > 0.0f ? MYPOW(z, e) : 0.0f;
    mean.w = 0.0f;
    if (clouds) {
      float t2 = t * t;
      ce = clamp(mean * (1.0f - t2) + c0 * t2, MP_EPSILON, 1.0f);
      ce.w = 0.0f;
      ce = ce * (lum0 / MP_smoothLum(ce, params));
    } else {
      ce = mean * (1.0f - t) + c0 * t;
    }
    ce = mix(c0, ce, SPLINECALL(lum0, 2));
  }
  MP_smoothStore(c0, ce, g, x, y, sizex, dest, params);
}

#ifndef CL_DISABLE_PixelColorClouds
// Colour clouds: the mixed colour is rescaled to the pixel's own luminance.
__kernel void MP_calcPixelColorClouds(const unsigned int sizex, const unsigned int sizey,
                                      __global const ushort *source, __global ushort *dest,
                                      STRUCTTYPE Params *params)
{
  MP_cloudDenoisePixel(sizex, sizey, source, dest, params, 1);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
// Banding: the mixed colour is used as it is.
__kernel void MP_calcPixelDeNoiseBanding(const unsigned int sizex, const unsigned int sizey,
                                         __global const ushort *source, __global ushort *dest,
                                         STRUCTTYPE Params *params)
{
  MP_cloudDenoisePixel(sizex, sizey, source, dest, params, 0);
}
#endif

#ifndef CL_DISABLE_PixelSkySmooth
// Sky smoothing: weight exp(-(kx^2 + ky^2) / r^2) / (|lum0 - lum1| + 0.05);
// the weighted mean colour is held back by the mean luminance difference
// raised to (p[1][0] * 0.999 + 0.001) * 2, and the effect is weighted by
// (1 - d / 3)^24, d the summed channel distance between the directions of
// the chosen colour p[2][2..4] and of the neighbourhood's colour.
__kernel void MP_calcPixelSkySmooth(const unsigned int sizex, const unsigned int sizey,
                                    __global const ushort *source, __global ushort *dest,
                                    STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  float4 ce = c0;
  float4 sum;
  float smoothsharp = (params->p[1][0] * (1.0f - MP_EPSILON) + MP_EPSILON) * 2.0f;
  float lumd = g > 0.0f ? MP_smoothWindow(x, y, sizex, sizey, source, MP_smoothLum(c0, params), MP_EPSILON * 50.0f,
                                          smoothsharp, &sum, params)
                        : 0.0f;
  if (lumd > 0.0f) {
    float4 colora = (float4)(sum.xyz, 0.0f);
    float4 smoothed = mix(colora / lumd, c0, sum.w / lumd);
    float3 colord = fabs(MYNORMALIZE((float3)(params->p[2][2], params->p[2][3], params->p[2][4]) + 0.001f) -
                         MYNORMALIZE(colora.xyz + 0.001f));
    float u = 1.0f - (colord.x + colord.y + colord.z) * 0.33333f;
    float hw = u > 0.0f ? MYPOW(u, 24.0f) : 0.0f;
    ce = mix(c0, smoothed, hw);
  }
  MP_smoothStore(c0, ce, g, x, y, sizex, dest, params);
}
#endif

// ---------------------------------------------------------------------------
// Tone and colour
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_Pixelbwpoint
// Black and white point: each channel c (0..1) becomes
// clamp((c - lummin) * k, 0, 1) with k = 1 / (lummax - lummin). When the
// white point is not above the black point the channel is kept, as the
// host's level table keeps it (the identity), whichever device runs.
__kernel void MP_calcPixelbwpoint(const unsigned int sizex, const unsigned int sizey,
                                  __global const ushort *source, __global ushort *dest,
                                  STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float d = params->lummax - params->lummin;
  float4 c = MP_tex2D16intNoClip(x, y, sizex, source);
  if (!(d > 0.0f)) {
    MP_storePixel16(c, x, y, sizex, dest);
    return;
  }
  MP_storePixel16((c - params->lummin) * (1.0f / d), x, y, sizex, dest);
}
#endif

#ifndef CL_DISABLE_PixelChromaticAberration
// Chromatic aberration suppression: the bilateral mean colour difference of
// the window (spatial weight exp(-(kx^2 + ky^2) / r^2), never below exp(-1)
// as in the host's weight table, similarity weight
// 1 / (|l0 - l1| + 0.05) of the floating luminances), less 0.02, times the
// strength 20 p[1][0], pulls the pixel towards its luminance. Radius
// r = max(1, trunc(p[0][0] * 30 * previewscalingfactor *
// unit_kernel_multiplier)); row ky spans lx[500 + ky]; rows are cut at the
// stripe, columns at the picture or, in panorama mode, wrapped around it.
// Blend row 2 (layer method and opacity in one step), geometry row 3.
__kernel void MP_calcPixelChromaticAberration(const unsigned int sizex, const unsigned int sizey,
                                              __global const ushort *source, __global ushort *dest,
                                              STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params) : 1.0f;
  if (g > 0.0f) {
    float rf = params->p[0][0] * (float)MP_MAX_CA_KERNELSIZE * params->previewscalingfactor *
               params->unit_kernel_multiplier;
    int R = rf >= 1.0f ? (int)fmin(rf, (float)MP_MAX_KERNEL_HEIGHT) : 1;
    float Q = 20.0f * params->p[1][0];
    float4 lw = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    float l0 = dot(c0, lw);
    float divisor = (float)(R * R);
    float sw = 0.0f;
    float sd = 0.0f;
    int ky0 = max(-R, -y);
    int ky1 = min(R, (int)sizey - 1 - y);
    for (int ky = ky0; ky <= ky1; ++ky) {
      int L = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
      int kx0 = params->panoramamode ? -L : max(-L, -x);
      int kx1 = params->panoramamode ? L : min(L, (int)sizex - 1 - x);
      for (int kx = kx0; kx <= kx1; ++kx) {
        int col = params->panoramamode ? MP_wrapColumn(x + kx, sizex) : x + kx;
        float4 cn = MP_tex2D16intNoClip(col, y + ky, sizex, source);
        float4 dc = fabs(c0 - cn);
        float w = fmax(MYEXP(-(float)(kx * kx + ky * ky) / divisor), 0.36787944f) / (fabs(l0 - dot(cn, lw)) + 0.05f);
        sw += w;
        sd += w * (dc.x + dc.y + dc.z) * 0.3333f;
      }
    }
    float s = clamp((sd / sw - 0.02f) * Q, 0.0f, 1.0f);
    float4 f = c0 * (1.0f - s) + l0 * s;
    r = MP_calcLayerMethodOpacity(c0, f, (int)params->p[2][0], params->p[2][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

// ---------------------------------------------------------------------------
// Luminance non-local-means denoise and sharpening (HD)
//
// Work item (x, y) compares the diamond patch (radius K) around every
// candidate of its diamond search window (radius L) with its own patch, on
// luminance alone: a candidate's distance D is the Gaussian-weighted mean of
// the squared luminance differences of the taps, its weight
// exp(-(D / h)^2), and the estimate the weighted mean colour of the window.
// As on the host, patches are cut by the picture border and the window is
// narrowed so that every tap of every candidate lies inside the picture (or
// the uploaded stripe). Differences from the host kernels: the weight is
// evaluated per candidate instead of read from the table at the truncated
// distance index; the mask curve comes from the spline coefficients at the
// pixel's luminance; the layer method and the geometry opacity of row 4 are
// always applied; patch rows and columns are capped at +-2.
// ---------------------------------------------------------------------------
#if !defined(CL_DISABLE_PixelDeNoiseLumHD) || !defined(CL_DISABLE_PixelHDLumSharpen)

// Quality index q = (int)(p[1][0] * 9 + 0.1) of the HD variant, the slider
// held to 0..1; the patch radius is DN_K1 for q 0 and 1, DN_K2 above.
int MP_hdQualityIndex(STRUCTTYPE Params *params)
{
  return min((int)(clamp(params->p[1][0], 0.0f, 1.0f) * 9.0f + 0.1f), 9);
}

int MP_hdPatchRadius(int q)
{
  return q < 2 ? DN_K1 : DN_K2;
}

// The luminance-weighted estimate of pixel (x, y); h is the strength.
float4 MP_hdLumEstimate(int x, int y, int sizex, int sizey, int K, int L, float h,
                        __global const ushort *source, STRUCTTYPE Params *params)
{
  const float4 lw = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
  const int ky0 = max(max(-K, -y), -2);
  const int ky1 = min(min(K, sizey - 1 - y), 2);
  const int kx0 = max(max(-K, -x), -2);
  const int kx1 = min(min(K, sizex - 1 - x), 2);
  // Gaussian patch weights (sigma 1) of the taps, and their sum.
  float g[5][5];
  float sumg = 0.0f;
  for (int dy = ky0; dy <= ky1; ++dy) {
    const int reach = K - abs(dy);
    for (int dx = max(kx0, -reach); dx <= min(kx1, reach); ++dx) {
      g[dy + 2][dx + 2] = exp(-(float)(dx * dx + dy * dy));
      sumg += g[dy + 2][dx + 2];
    }
  }
  const float invsumg = 1.0f / sumg;
  const float invh2 = 1.0f / (h * h);
  const int v0 = max(-L, -(y + ky0));
  const int v1 = min(L, sizey - 1 - (y + ky1));
  float4 sum = (float4)(0.0f);
  float sumw = 0.0f;
  for (int v = v0; v <= v1; ++v) {
    const int Lv = L - abs(v);
    const int u0 = max(-Lv, -(x + kx0));
    const int u1 = min(Lv, sizex - 1 - (x + kx1));
    for (int u = u0; u <= u1; ++u) {
      float D = 0.0f;
      for (int dy = ky0; dy <= ky1; ++dy) {
        const int reach = K - abs(dy);
        for (int dx = max(kx0, -reach); dx <= min(kx1, reach); ++dx) {
          const float d = dot(MP_tex2D16intdiffNoClip(x + u + dx, y + v + dy, x + dx, y + dy, sizex, source), lw);
          D += g[dy + 2][dx + 2] * d * d;
        }
      }
      D *= invsumg;
      const float w = MYEXP(-(D * D) * invh2);
      sumw += w;
      sum += w * MP_tex2D16intNoClip(x + u, y + v, sizex, source);
    }
  }
  return sum / sumw;
}

// Work item (x, y) of either kernel: the estimate with the strength
// h = (1 - sqrt(1 - psf)) * factor * s^2 * psf + 0.000001 (s held to 0..1),
// the result (the estimate, or c + 1.2 (c - e) when sharpening), then the
// mask curve at the pixel's luminance, layer method and opacity of row 3,
// geometry opacity of row 4, clamp and conversion.
void MP_hdLumPixel(const unsigned int sizex, const unsigned int sizey, __global const ushort *source,
                   __global ushort *dest, STRUCTTYPE Params *params, float factor, int sharpen)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  const float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  const float g = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
  float4 r = c0;
  if (g > 0.0f) {
    const int q = MP_hdQualityIndex(params);
    const float s = clamp(params->p[0][0], 0.0f, 1.0f);
    const float psf = params->previewscalingfactor;
    const float h = (1.0f - sqrt(fmax(1.0f - psf, 0.0f))) * (factor * (s * s) * psf) + 0.000001f;
    const float4 e = MP_hdLumEstimate(x, y, (int)sizex, (int)sizey, MP_hdPatchRadius(q), q + 1, h, source, params);
    const float4 t = sharpen ? c0 + 1.2f * (c0 - e) : e;
    const float l0 = c0.x * params->lumr + c0.y * params->lumg + c0.z * params->lumb;
    const float m = SPLINECALL(l0, 2);
    r = m * t + (1.0f - m) * c0;
    r = MP_calcLayerMethodOpacity(c0, r, (int)params->p[3][0], params->p[3][1] * 0.01f);
    r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}

#endif

#if !defined(CL_DISABLE_PixelDeNoiseLumHD)
// Denoise: the result is the estimate; h = (1 - sqrt(1 - psf)) * 0.09 s^2 psf
// + 0.000001 as on the host.
__kernel void MP_calcPixelDeNoiseLumHD(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *source, __global ushort *dest,
                                       STRUCTTYPE Params *params)
{
  MP_hdLumPixel(sizex, sizey, source, dest, params, 0.09f, 0);
}
#endif

#if !defined(CL_DISABLE_PixelHDLumSharpen)
// Sharpening: the result is c + 1.2 (c - e) with the strength factor 0.09,
// as on the host, so a preset looks the same on either path.
__kernel void MP_calcPixelHDLumSharpen(const unsigned int sizex, const unsigned int sizey,
                                       __global const ushort *source, __global ushort *dest,
                                       STRUCTTYPE Params *params)
{
  MP_hdLumPixel(sizex, sizey, source, dest, params, 0.09f, 1);
}
#endif

// ---------------------------------------------------------------------------
// Artistic filters
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelWarp
// Warp light streaks: the average of n samples on the line from the pixel
// towards the centre (row 2), each step covering the fraction a of the
// remaining way, n growing with the distance up to N = 10 x the ray length
// (row 0) for one diagonal; a glow term of row 1, the mask curve of row 3 at
// the pixel's luminance (from the record's coefficients), layer method and
// opacity of row 4, geometry of row 5. Unlike the CPU kernel the glow is
// held to 0..1 at both ends and the mask is evaluated per pixel instead of
// from a 65,536-entry table.
__kernel void MP_calcPixelWarp(const unsigned int sizex, const unsigned int sizey,
                               __global const ushort *source, __global ushort *dest,
                               STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  const int precision_mul = 10;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 5, params) : 1.0f;
  if (g > 0.0f) {
    // A slider outside 0..1 or a centre outside the picture (a damaged
    // preset) is held to the picture, as on the CPU.
    float len = clamp(params->p[0][0], 0.0f, 1.0f) * (float)MP_MAX_WARP_KERNELSIZE + 1.0f;
    float glow = params->p[1][0];
    float x0 = (float)sizex * params->p[2][0];
    float y0 = (float)sizey * params->p[2][1];
    if (x0 >= (float)sizex) x0 = (float)(sizex - 1);
    if (!(x0 >= 0.0f)) x0 = 0.0f;
    if (y0 >= (float)sizey) y0 = (float)(sizey - 1);
    if (!(y0 >= 0.0f)) y0 = 0.0f;
    int N = max(1, (int)(len * (float)precision_mul));
    float D = sqrt((float)sizex * (float)sizex + (float)sizey * (float)sizey);
    float dx = x0 - (float)x;
    float dy = y0 - (float)y;
    int n = max(1, (int)(sqrt(dx * dx + dy * dy) * (float)N / D));
    size_t i0 = ((size_t)y * sizex + (size_t)x) * 3;
    int sr = source[i0], sg = source[i0 + 1], sb = source[i0 + 2];
    if (n > 1) {
      float a = 0.003f / (float)precision_mul * (float)N / (float)n;
      float px = (float)x;
      float py = (float)y;
      for (int k = 1; k < n; ++k) {
        py = py + (y0 - py) * a;
        px = px + (x0 - px) * a;
        size_t j = ((size_t)(int)py * sizex + (size_t)(int)px) * 3;
        sr += source[j];
        sg += source[j + 1];
        sb += source[j + 2];
      }
    }
    float f = (1.0f / 65535.0f) / (float)n;
    float4 A = (float4)((float)sr * f, (float)sg * f, (float)sb * f, 0.0f);
    float4 G = clamp((A * A + c0 * c0) * 0.707f, 0.0f, 1.0f);
    float4 Z = glow * G + (1.0f - glow) * A;
    float m = SPLINECALL(c0.x * params->lumr + c0.y * params->lumg + c0.z * params->lumb, 3);
    float4 e = m * Z + (1.0f - m) * c0;
    r = MP_calcLayerMethodOpacity(c0, e, (int)params->p[4][0], params->p[4][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#if !defined(CL_DISABLE_PixelWaxPaint) || !defined(CL_DISABLE_PixelPlastics)
// Relief light of wax and foil: the luminance slope around (x, y) with the
// gradient weights sign(d) K / (|d| + 1), K = p[0][0] * 50 *
// previewscalingfactor * unit_kernel_multiplier held to 1..500, rows
// -K..K cut at the picture, row ky spanning lx[500 + ky] columns cut at the
// picture or, in panorama mode, wrapped around it; the light of row 2
// (Lz = 0.1) and the exponent e = p[1][0] * 2 + 0.001 of row 1 give
// |cos|^e (1 + e / 2). Unlike the CPU kernels the luminance of every
// neighbour is the dot product of its float colour with the weights (no
// 16-bit plane), the power is exact (no 65,536-entry table), and the sums
// are divided without a test for zero (a picture one pixel wide or high
// has none to divide).
float MP_reliefShade(int x, int y, uint sizex, uint sizey, __global const ushort *source,
                     STRUCTTYPE Params *params)
{
  float kf = params->p[0][0] * (float)MP_MAX_LT_KERNELSIZE * params->previewscalingfactor *
             params->unit_kernel_multiplier;
  int K = kf >= 1.0f ? (int)fmin(kf, (float)MP_MAX_KERNEL_HEIGHT) : 1;
  float e = clamp(params->p[1][0], 0.0f, 1.0f) * 2.0f + 0.001f;
  float Lx = params->p[2][0] - 0.5f;
  float Ly = params->p[2][1] - 0.5f;
  float Lz = 0.1f;
  float4 lw = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
  float l0 = dot(MP_tex2D16intNoClip(x, y, sizex, source), lw);
  float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
  int ky0 = max(-K, -y);
  int ky1 = min(K, (int)sizey - 1 - y);
  for (int ky = ky0; ky <= ky1; ++ky) {
    float wy = ky == 0 ? 0.0f : (float)K / (float)(abs(ky) + 1);
    if (ky < 0) wy = -wy;
    int L = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
    int kx0 = params->panoramamode ? -L : max(-L, -x);
    int kx1 = params->panoramamode ? L : min(L, (int)sizex - 1 - x);
    for (int kx = kx0; kx <= kx1; ++kx) {
      float wx = kx == 0 ? 0.0f : (float)K / (float)(abs(kx) + 1);
      if (kx < 0) wx = -wx;
      float d = l0 - dot(MP_tex2D16intNoClip(MP_wrapColumn(x + kx, sizex), y + ky, sizex, source), lw);
      sx += d * wx;
      sy += d * wy;
      ax += fabs(wx);
      ay += fabs(wy);
    }
  }
  float gx = sx * 10.0f / ax;
  float gy = sy * 10.0f / ay;
  float c = (gx * Lx + gy * Ly + Lz) / (sqrt(gx * gx + gy * gy + 1.0f) * sqrt(Lx * Lx + Ly * Ly + Lz * Lz));
  return pow(fabs(c), e) * (1.0f + e * 0.5f);
}
#endif

#ifndef CL_DISABLE_PixelWaxPaint
// Wax relief: the colour times the relief light; layer method and opacity of
// row 3, geometry of row 4. The start-up define list names
// CL_DISABLE_PixelWaxPaint, so this kernel is not built at run time and wax
// relief runs on the CPU.
__kernel void MP_calcPixelWaxPaint(const unsigned int sizex, const unsigned int sizey,
                                   __global const ushort *source, __global ushort *dest,
                                   STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  if (g > 0.0f) {
    float4 e = c0 * MP_reliefShade(x, y, sizex, sizey, source, params);
    r = MP_calcLayerMethodOpacity(c0, e, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#ifndef CL_DISABLE_PixelPlastics
// Foil relief: per channel the brighter of the colour and the relief light
// as a highlight; layer method and opacity of row 3, geometry of row 4. The
// start-up define list names CL_DISABLE_PixelPlastics, so this kernel is
// not built at run time and foil relief runs on the CPU.
__kernel void MP_calcPixelPlastics(const unsigned int sizex, const unsigned int sizey,
                                   __global const ushort *source, __global ushort *dest,
                                   STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  if (g > 0.0f) {
    float h = MP_reliefShade(x, y, sizex, sizey, source, params);
    float4 e = fmax(c0, (float4)(h, h, h, 0.0f));
    r = MP_calcLayerMethodOpacity(c0, e, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#ifndef CL_DISABLE_PixelMandelbrot
// Mandelbrot fractal: the escape count of every subsample (alias^2 per
// pixel, row 5) of the view centred on row 6 at the zoom of row 1, coloured
// by triangle waves of the offset, spread and twirl of rows 2 to 4 weighted
// by the colour of row 7; periodic orbits count as inside (black). Layer
// method and opacity of row 8, geometry of row 9; the fractal is computed
// only where the geometry opacity is above 0. The escape iteration runs in
// double precision where the device has it, as on the CPU; unlike the CPU
// kernel the slider mapping uses the device's native power. The start-up
// define list names CL_DISABLE_PixelMandelbrot, so this kernel is not built
// at run time and the fractal runs on the CPU.
#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
typedef double MB_REAL;
#else
typedef float MB_REAL;
#endif

MB_REAL MP_mandelbrotWave(MB_REAL t)
{
  MB_REAL u = fmod(t, (MB_REAL)2.0);
  if (u < (MB_REAL)0.0) u += (MB_REAL)2.0;
  if (u > (MB_REAL)1.0) u = (MB_REAL)2.0 - u;
  return (MB_REAL)1.0 - u;
}

__kernel void MP_calcPixelMandelbrot(const unsigned int sizex, const unsigned int sizey,
                                     __global const ushort *source, __global ushort *dest,
                                     STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 c0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = c0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 9, params) : 1.0f;
  if (g > 0.0f) {
    int maxIter = (int)(clamp(params->p[0][0], 0.0f, 1.0f) * 9984.0f + 16.0f);
    MB_REAL zoom = ((MB_REAL)native_powr(clamp(params->p[1][0], 0.0f, 1.0f), 3.0f) * (MB_REAL)649900.0 +
                    (MB_REAL)100.0) / (MB_REAL)100.0;
    MB_REAL offset = (MB_REAL)params->p[2][0] * (MB_REAL)2.0;
    MB_REAL spread = (MB_REAL)64.0 + (MB_REAL)native_powr(clamp(params->p[3][0], 0.0f, 1.0f), 1.5f) * (MB_REAL)1024.0;
    MB_REAL twirl = (MB_REAL)0.2 + (MB_REAL)clamp(params->p[4][0], 0.0f, 1.0f) * (MB_REAL)1.6;
    int alias = (int)(clamp(params->p[5][0], 0.0f, 1.0f) * 9.0f + 1.0f + 0.001f);
    MB_REAL ratio = (MB_REAL)sizex / (MB_REAL)sizey;
    MB_REAL px = (MB_REAL)params->p[6][0] * (MB_REAL)3.3 - (MB_REAL)2.3;
    MB_REAL py = (MB_REAL)params->p[6][1] * (MB_REAL)3.3 / ratio - (MB_REAL)1.65 / ratio;
    MB_REAL col0 = (MB_REAL)params->p[7][2] + (MB_REAL)0.001;
    MB_REAL col1 = (MB_REAL)params->p[7][3] + (MB_REAL)0.001;
    MB_REAL col2 = (MB_REAL)params->p[7][4] + (MB_REAL)0.001;
    MB_REAL v = fmax(col0, fmax(col1, col2));
    if (!(v > (MB_REAL)0.0)) v = (MB_REAL)0.001;
    MB_REAL w0 = col0 / v, w1 = col1 / v, w2 = col2 / v;
    MB_REAL period0 = spread * twirl, period1 = spread, period2 = spread * ((MB_REAL)2.0 - twirl);
    MB_REAL cxMin = px - (MB_REAL)1.65 / zoom;
    MB_REAL cyMin = py - (MB_REAL)1.65 / ratio / zoom;
    MB_REAL dX = (MB_REAL)2.0 * (MB_REAL)1.65 / zoom / (MB_REAL)sizex;
    MB_REAL dY = (MB_REAL)2.0 * (MB_REAL)1.65 / ratio / zoom / (MB_REAL)sizey;
    MB_REAL s0 = (MB_REAL)0.0, s1 = (MB_REAL)0.0, s2 = (MB_REAL)0.0;
    for (int sy = 0; sy < alias; ++sy) {
      MB_REAL cy = cyMin + ((MB_REAL)y + (MB_REAL)sy / (MB_REAL)alias) * dY;
      if (fabs(cy) < dY / (MB_REAL)2.0) cy = (MB_REAL)0.0;
      for (int sx = 0; sx < alias; ++sx) {
        MB_REAL cx = cxMin + ((MB_REAL)x + (MB_REAL)sx / (MB_REAL)alias) * dX;
        MB_REAL zx = (MB_REAL)0.0, zy = (MB_REAL)0.0, zx2 = (MB_REAL)0.0, zy2 = (MB_REAL)0.0;
        MB_REAL savedX = (MB_REAL)1.0, savedY = (MB_REAL)1.0;
        int counter = 0, n = 1, iter = 0;
        while (iter < maxIter && zx2 + zy2 < (MB_REAL)4.0) {
          zy = (MB_REAL)2.0 * zx * zy + cy;
          zx = zx2 - zy2 + cx;
          zx2 = zx * zx;
          zy2 = zy * zy;
          if (fabs(zx - savedX) < (MB_REAL)1e-8 && fabs(zy - savedY) < (MB_REAL)1e-8) {
            iter = maxIter + 1;
            break;
          }
          if (++counter == n) {
            counter = 0;
            ++n;
            savedX = zx;
            savedY = zy;
          }
          ++iter;
        }
        if (iter < maxIter) {
          s0 += w0 * MP_mandelbrotWave((MB_REAL)iter / period0 + offset);
          s1 += w1 * MP_mandelbrotWave((MB_REAL)iter / period1 + offset);
          s2 += w2 * MP_mandelbrotWave((MB_REAL)iter / period2 + offset);
        }
      }
    }
    MB_REAL area = (MB_REAL)(alias * alias);
    float4 e = (float4)((float)(s0 / area), (float)(s1 / area), (float)(s2 / area), 0.0f);
    r = MP_calcLayerMethodOpacity(c0, e, (int)params->p[8][0], params->p[8][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(c0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

// ---------------------------------------------------------------------------
// Geometry effects
// ---------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelRotate
// Rotate: every pixel shows the source at its point turned about the centre
// (row 3) by the angle of row 0 plus the twist of row 1 times the zoomed
// radius, the radius scaled by 0.9995 / zoom (row 2); black off the picture.
// Layer method and opacity of row 4, geometry of row 5. Unlike the CPU
// kernel the angle is taken by the device's sine and cosine (no 65,536-step
// table), the bilinear weights are floats (not 14-bit), and there is no
// plain path: the layer method and the geometry weight always apply.
// The start-up define list names CL_DISABLE_PixelRotate, so this kernel is
// not built at run time and Rotate runs on the CPU.
__kernel void MP_calcPixelRotate(const unsigned int sizex, const unsigned int sizey,
                                 __global const ushort *source, __global ushort *dest,
                                 STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  const float pi = 3.1415927f;
  float A = ((1.0f - params->p[0][0]) - 0.75f) * 2.0f * pi;
  float t = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
  float Z = params->p[2][0] + 1.0f;
  float cx = (float)sizex * params->p[3][0];
  float cy = (float)sizey * params->p[3][1];
  float x2 = (float)x - cx;
  float y2 = (float)y - cy;
  float len = sqrt(x2 * x2 + y2 * y2) * 0.9995f / Z;
  float angle = A + atan2(y2, x2) + len * t;
  float x3 = -sin(angle) * len + cx;
  float y3 = cos(angle) * len + cy;
  float4 colour = (float4)(0.0f, 0.0f, 0.0f, 0.0f);
  // The bounds test on the floats: a non-number fails it.
  if (x3 >= 0.0f && x3 < (float)sizex && y3 >= 0.0f && y3 < (float)sizey)
    colour = MP_tex2D16intBilinear(x3, y3, sizex, sizey, source);
  float4 colour0 = MP_tex2D16intNoClip(x, y, sizex, source);
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
  colour = MP_calcLayerMethodOpacity(colour0, colour, (int)params->p[4][0], params->p[4][1] * 0.01f);
#endif
#ifdef FEATURE_FILTERLIST_GEOMETRY
  colour = mix(colour0, colour, MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 5, params));
#endif
  MP_storePixel16(colour, x, y, sizex, dest);
}
#endif

#if !defined(CL_DISABLE_PixelPencilPaint) || !defined(CL_DISABLE_PixelColorPencilPaint)
// Pencil and coloured-pencil drawing: the mean of |lum0 - lum1|^(e1 + 0.001)
// over the superquadric window (half height 25 x previewscalingfactor x
// unit_kernel_multiplier, at least 2, at most 500; row half widths from lx;
// columns wrap in panorama mode), turned into the line strength
// ((mean - 0.4) / 0.6)^e2; the pencil draws grey 1 - strength, the coloured
// pencil the pixel's colour where the line is strong and white where it is
// weak; mixed into the picture by the mask curve of row 2 at the pixel's
// luminance (from the record's coefficients); layer method and opacity of
// row 3, geometry of row 4. Luminances are float dot products of the 0..1
// colours, where the CPU kernel reads a 16-bit plane and tables.
void MP_pencilDrawing(const unsigned int sizex, const unsigned int sizey, __global const ushort *source,
                      __global ushort *dest, STRUCTTYPE Params *params, int coloured)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = color0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params) : 1.0f;
  if (g > 0.0f) {
    float k = 0.5f * (float)MP_MAX_PA_KERNELSIZE * params->previewscalingfactor * params->unit_kernel_multiplier;
    int kernelsize = k >= (float)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (k > 0.0f ? (int)k : 0);
    kernelsize = max(kernelsize, 2);
    float power = 1.0f - (params->p[0][0] * 0.16f + 0.74f);
    float strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    float lum0 = color0.x * params->lumr + color0.y * params->lumg + color0.z * params->lumb;
    int ky0 = y - kernelsize < 0 ? -y : -kernelsize;
    int ky1 = y + kernelsize < (int)sizey - 1 ? kernelsize : (int)sizey - 1 - y;
    float sum = 0.0f;
    int n = 0;
    for (int ky = ky0; ky <= ky1; ++ky) {
      int hw = max((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0);
      int kx0, kx1;
      if (params->panoramamode) {
        hw = min(hw, (int)sizex);
        kx0 = -hw;
        kx1 = hw;
      } else {
        kx0 = max(-hw, -x);
        kx1 = x + hw < (int)sizex - 1 ? hw : (int)sizex - 1 - x;
      }
      for (int kx = kx0; kx <= kx1; ++kx) {
        float4 c1 = params->panoramamode ? MP_tex2D16intSeemless(x + kx, y + ky, sizex, sizey, source)
                                         : MP_tex2D16intNoClip(x + kx, y + ky, sizex, source);
        float lum1 = c1.x * params->lumr + c1.y * params->lumg + c1.z * params->lumb;
        sum += MYPOW(fabs(lum0 - lum1), power + MP_EPSILON);
        ++n;
      }
    }
    float lumsum = (sum / (float)n - 0.4f) / 0.6f;
    lumsum = lumsum < 0.0f ? 0.0f : MYPOW(lumsum, strength);
    float4 colorr = coloured ? color0 : (float4)(0.0f);
    float4 colore = mad(colorr, lumsum, 1.0f - lumsum);
    float v = SPLINECALL(lum0, 2);
    colore = mix(color0, colore, v);
    r = MP_calcLayerMethodOpacity(color0, colore, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(color0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(const unsigned int sizex, const unsigned int sizey,
                                      __global const ushort *source, __global ushort *dest,
                                      STRUCTTYPE Params *params)
{
  MP_pencilDrawing(sizex, sizey, source, dest, params, 0);
}
#endif

#ifndef CL_DISABLE_PixelColorPencilPaint
__kernel void MP_calcPixelColorPencilPaint(const unsigned int sizex, const unsigned int sizey,
                                           __global const ushort *source, __global ushort *dest,
                                           STRUCTTYPE Params *params)
{
  MP_pencilDrawing(sizex, sizey, source, dest, params, 1);
}
#endif

#ifndef CL_DISABLE_PixelOilpaint
// Oil-paint majority filter: kernel size p[0][0] x 500 x previewscalingfactor
// x unit_kernel_multiplier (held to 0..500), cut to a multiple of the loop
// step (gpu_loopstep_mulitplier), at least 1; rows always on the step grid
// (in panorama mode too), columns on the grid and clipped, or wrapping in
// panorama mode. Differs from the CPU kernel in its test: luminance instead
// of R + G + B, and samples equal to the centre count neither as darker nor
// as brighter; the window mean replaces the pixel when at least three
// quarters of the samples are darker, or three quarters brighter. A window
// without samples keeps the pixel. Layer method and opacity of row 1,
// geometry of row 2.
int MP_oilFirstOnGrid(int reach, int position, int step)
{
  if (position - reach >= 0) return -reach;
  return -reach + (reach - position + step - 1) / step * step;
}

__kernel void MP_calcPixelOilpaint(const unsigned int sizex, const unsigned int sizey,
                                   __global const ushort *source, __global ushort *dest,
                                   STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = color0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 2, params) : 1.0f;
  if (g > 0.0f) {
    float k = params->p[0][0] * (float)MP_MAX_EH_KERNELSIZE * params->previewscalingfactor *
              params->unit_kernel_multiplier;
    int ks = k >= (float)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (k > 0.0f ? (int)k : 0);
    int ls = max(MP_calcLoopstep(params->loopstep, ks, params->gpu_loopstep_mulitplier), 1);
    ks = max(ks - ks % ls, 1);
    float lum0 = color0.x * params->lumr + color0.y * params->lumg + color0.z * params->lumb;
    int ky0 = MP_oilFirstOnGrid(ks, y, ls);
    int ky1 = y + ks < (int)sizey - 1 ? ks : (int)sizey - 1 - y;
    float4 sum = (float4)(0.0f);
    int n = 0, lumplus = 0, lumminus = 0;
    for (int ky = ky0; ky <= ky1; ky += ls) {
      int hw = max((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0);
      int kx0, kx1;
      if (params->panoramamode) {
        hw = min(hw, (int)sizex);
        kx0 = -hw;
        kx1 = hw;
      } else {
        kx0 = MP_oilFirstOnGrid(hw, x, ls);
        kx1 = x + hw < (int)sizex - 1 ? hw : (int)sizex - 1 - x;
      }
      for (int kx = kx0; kx <= kx1; kx += ls) {
        float4 c1 = params->panoramamode ? MP_tex2D16intSeemless(x + kx, y + ky, sizex, sizey, source)
                                         : MP_tex2D16intNoClip(x + kx, y + ky, sizex, source);
        float lum1 = c1.x * params->lumr + c1.y * params->lumg + c1.z * params->lumb;
        if (lum1 < lum0) ++lumplus;
        if (lum1 > lum0) ++lumminus;
        sum += c1;
        ++n;
      }
    }
    float4 colore = color0;
    if (n > 0 && ((float)lumplus >= 0.75f * (float)n || (float)lumminus >= 0.75f * (float)n))
      colore = sum / (float)n;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    colore = MP_calcLayerMethodOpacity(color0, colore, (int)params->p[1][0], params->p[1][1] * 0.01f);
#endif
    r = g < 1.0f ? MP_calcGeometryMethodBlend(color0, colore, g) : colore;
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif

#ifndef CL_DISABLE_PixelComicPaint
// Comic look: window half size p[0][0] x 50 x previewscalingfactor x
// unit_kernel_multiplier (held to 1..500), every second row and column;
// float luminances, the mean colour and the mean of
// |lum0 - lum1|^(e1 + 0.001); the mean colour normalised to the folded
// luminance, log2(c + 1), inked towards the line colour of row 4 by
// (1 - ((m - 0.5) / 0.5)^0.25)^2 and posterized by
// (lum0 - fmod(lum0, q)) / lum0, which is 1 for a black pixel here (the CPU
// tables bound both terms at 0.001, which gives 1 there too). Layer method and
// opacity of row 5, geometry of row 6.
__kernel void MP_calcPixelComicPaint(const unsigned int sizex, const unsigned int sizey,
                                     __global const ushort *source, __global ushort *dest,
                                     STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  float4 color0 = MP_tex2D16intNoClip(x, y, sizex, source);
  float4 r = color0;
  float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 6, params) : 1.0f;
  if (g > 0.0f) {
    float k = params->p[0][0] * (float)MP_MAX_PA_KERNELSIZE * params->previewscalingfactor *
              params->unit_kernel_multiplier;
    int kernelsize = k >= (float)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (k > 0.0f ? (int)k : 0);
    kernelsize = max(kernelsize, 1);
    float power = 1.0f - (params->p[1][0] * 0.08f + 0.82f);
    float strength = params->p[2][0] * 2.0f + 1.0f;
    float steps = (0.3f - params->p[3][0] * 0.3f) * 0.99f + 0.005f;
    float4 colorr = (float4)(params->p[4][2], params->p[4][3], params->p[4][4], 0.0f);
    float lum0 = color0.x * params->lumr + color0.y * params->lumg + color0.z * params->lumb;
    int ky0 = y - kernelsize < 0 ? -y : -kernelsize;
    int ky1 = y + kernelsize < (int)sizey - 1 ? kernelsize : (int)sizey - 1 - y;
    float lumsum = 0.0f;
    float4 colora = (float4)(0.0f);
    int n = 0;
    for (int ky = ky0; ky <= ky1; ky += 2) {
      int hw = max((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0);
      int kx0, kx1;
      if (params->panoramamode) {
        hw = min(hw, (int)sizex);
        kx0 = -hw;
        kx1 = hw;
      } else {
        kx0 = max(-hw, -x);
        kx1 = x + hw < (int)sizex - 1 ? hw : (int)sizex - 1 - x;
      }
      for (int kx = kx0; kx <= kx1; kx += 2) {
        float4 c1 = params->panoramamode ? MP_tex2D16intSeemless(x + kx, y + ky, sizex, sizey, source)
                                         : MP_tex2D16intNoClip(x + kx, y + ky, sizex, source);
        float lum1 = c1.x * params->lumr + c1.y * params->lumg + c1.z * params->lumb;
        lumsum += MYPOW(fabs(lum0 - lum1), power + MP_EPSILON);
        colora += c1;
        ++n;
      }
    }
    if (n > 0) {
      lumsum /= (float)n;
      colora /= (float)n;
    }
    colora.w = 0.0f;
    float lum = fmod(lum0 * strength, 2.0f);
    if (lum > 1.0f) lum = 1.0f - (lum - 1.0f);
    if (lum > 0.0f && lum0 > 0.0f) {
      colora = fast_normalize(colora);
      if (colora.x == 0.0f && colora.y == 0.0f && colora.z == 0.0f) colora = (float4)(0.57735f, 0.57735f, 0.57735f, 0.0f);
      colora = colora / max(colora.x, max(colora.y, colora.z)) * lum;
    }
    lumsum = (lumsum - 0.5f) / 0.5f;
    lumsum = lumsum < 0.0f ? 0.0f : MYPOW(lumsum, 0.25f);
    float4 colore = mix(colorr, native_log2(colora + 1.0f), (1.0f - lumsum) * (1.0f - lumsum));
    if (lum0 > 0.0f) colore = colore * (lum0 - fmod(lum0, steps)) / lum0;
    r = MP_calcLayerMethodOpacity(color0, colore, (int)params->p[5][0], params->p[5][1] * 0.01f);
    if (g < 1.0f) r = MP_calcGeometryMethodBlend(color0, r, g);
  }
  MP_storePixel16(r, x, y, sizex, dest);
}
#endif
