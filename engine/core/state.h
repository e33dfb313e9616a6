#pragma once
// Engine lifecycle and process-wide state: start and stop, the main image
// buffers, the grow-only scratch buffer, the hand-over bitmap buffer, the
// calculation mode with its memory limits, thread count and screen size,
// timers, and the memory and disk queries.
//
// Pixel layouts: RGB48 is interleaved unsigned 16-bit R, G, B, rows top
// first without gaps (6 bytes per pixel); Grey16 one unsigned 16-bit value
// per pixel, 0xFFFF meaning full effect.
//
// All functions here are called from one thread at a time (the GUI thread or
// the thread running an engine computation); none of them locks.

#include <cstdint>

// Start and stop. MP_UI_Init runs once before any other engine function
// except the settings accessors; it returns the result of the position-picker
// picture computation (MP_SUCCESS). The textures folder is not used further.
int MP_UI_Init(const char *texturesFolder, int threadCount, int screenWidth, int screenHeight);
void MP_UI_Exit();

// Main image buffers: one RGB48 and two Grey16 buffers for at least
// width x height pixels. Buffers that are large enough are kept, even in
// another shape (the getters then report the stored shape); Grey16 buffer 1
// is filled with 0xFFFF after a new allocation, and on reuse when clear is
// non-zero. A failed allocation or a non-positive or overflowing size leaves
// all three null and the stored size 0 x 0.
void MP_UI_AllocBuffers(int width, int height, int clear);
unsigned short *MP_UI_GetBufferRGB48();
unsigned short *MP_UI_GetGrey16Buffer1();  // operator mask
unsigned short *MP_UI_GetGrey16Buffer2();  // work buffer of the mask kernels
int MP_UI_GetBufferWidth();
int MP_UI_GetBufferHeight();
// Frees the three buffers; without force nothing happens while the
// keep-buffers flag is set.
void MP_ReleaseBuffers(int force);

// The process-wide grow-only scratch buffer. A request not above the
// recorded size returns the current buffer with its contents; a larger one
// replaces it (contents lost). Null, with recorded size 0, for a request of 0
// on an empty buffer or when the allocation fails. One user at a time.
void *MP_UI_GetScratchBuffer(uint64_t bytes);
uint64_t MP_UI_GetScratchBufferSize();
// Test switch: after `successes` further requests are answered, every later
// request gets null (memory that cannot be had; the buffer itself is kept)
// until the switch is disarmed with -1.
void MP_ArmScratchBufferFailure(int successes);
// Frees the scratch buffer unless the keep-buffers flag is set.
void MP_ClearBuffer();

// The hand-over bitmap buffer through which the panels pass a picture (48
// bits per pixel) or a mask (16) to the selective painter; its readers take
// the fields directly. Empty: null buffer, zero sizes.
struct MP_BitmapBufferRecord {
  unsigned char *buffer = nullptr;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};
extern MP_BitmapBufferRecord MP_BitmapBuffer;
// Replaces the hand-over buffer with width x (bits per pixel / 8) x height
// bytes; the record stays empty when that fails or the size is not usable.
void MP_UI_AllocBitmapBuffer(int width, int height, int bitsPerPixel);

// Destination pixel = (R + G + B) / 3, truncated; nothing for a null pointer
// or a non-positive size.
void MP_CalcGrey16FromRGB48(const unsigned short *source, unsigned short *destination, int width,
                            int height);

// Calculation mode (MP_CALCMODE_...). Modes 2 and 3 are selected only when
// their allocation limit is above 0, falling back to 2 and then 1; any other
// value leaves the mode unchanged.
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
// Force mode: 0 none, 1 every kernel that is not CPU-only runs on the CPU.
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
// Largest single allocation of a mode (0..3), in bytes; other modes are
// ignored and answered with 0.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
// Largest picture of a mode in megapixels: limit / 12 / 1,000,000.
double MP_UI_GetMaxPictureSize(int mode);

int MP_UI_GetThreadCount();  // 1..64
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();
int MP_UI_GetKeepBuffers();  // 0: no engine function sets it

// Timers on the steady high-resolution counter.
void MP_StartTimer();
double MP_StopTimer();                     // ms since MP_StartTimer
double MP_GetTimeStamp();                  // the counter now
double MP_GetElapsedMs(double timeStamp);  // ms since that stamp

// Physical memory in MiB for each non-null pointer; available memory is
// never reported below 1024.
void MP_UI_GetMemoryStatus(float *totalMiB, float *availableMiB);
// Size and free space (all free bytes) in GiB of the volume holding the
// UTF-8 path; both -1 when it cannot be queried (null, empty or over-long
// path included).
void MP_UI_GetDiskFreeSpace(const char *path, double *totalGiB, double *freeGiB);

// Two values of the deconvolution sharpening that start-up sets and its
// kernels read: the largest blur-kernel radius (50) and the divisor of the
// blur estimate's sample step (93).
extern int MP_MAX_DEBLUR_KERNELSIZE;
extern int MP_DEBLUR_SAMPLE_DIVISOR;
