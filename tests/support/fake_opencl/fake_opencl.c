/* A stand-in for the OpenCL ICD loader, for the error paths that a real
 * driver cannot be made to produce. It exports the 22 functions the OpenCL
 * manager resolves (built once without clFinish) and a small control
 * interface: fakecl_reset, fakecl_set, fakecl_set_text, fakecl_get and
 * fakecl_text. One platform offers a CPU and a GPU device by default.
 *
 * Switches (fakecl_set):
 *   "device_types"   bit mask of offered device types (default CPU | GPU)
 *   "max_mem_alloc"  CL_DEVICE_MAX_MEM_ALLOC_SIZE (default 512 MiB)
 *   "available"      CL_DEVICE_AVAILABLE (default 1)
 *   "compiler"       CL_DEVICE_COMPILER_AVAILABLE (default 1)
 *   "refuse_ooo"     out-of-order queues fail with -35 (default 0)
 *   "build_error"    result of clBuildProgram (default 0)
 *   "release_error"  result of every release function (default 0)
 *   "platform_error" result of clGetPlatformIDs (default 0)
 * Texts (fakecl_set_text): "version" (CL_DEVICE_VERSION, default
 * "OpenCL 1.2 FAKE"), "build_log".
 * Read back: fakecl_get("source_length"), fakecl_get("queue_properties"),
 * fakecl_get("queues"), fakecl_text("source") (the last program text),
 * fakecl_text("calls") (the release calls, one "name:object" per line). */

#include <CL/cl.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Keeps the marked functions visible to a symbol lookup at run time even if the library is built
   with hidden visibility. */
#define FAKE_EXPORT __attribute__((visibility("default")))

/* Counting starts at 1, so zeroed memory never matches a kind. The order must agree with the
   kinds[] names in release_object. */
enum { KIND_CONTEXT = 1, KIND_QUEUE, KIND_PROGRAM, KIND_MEM, KIND_KERNEL };

/* One layout stands behind the context, queue, program, buffer and kernel handles; the cl_ types
   are just casts of this pointer, and `kind` tells them apart again on release. */
struct fake_object {
  void *dispatch; /* keeps the layout of a real ICD object harmless */
  int kind;
  /* Set from the device when a context is made and copied from there to its queues, programs and
     buffers, so the release log can say which device an object belonged to. */
  int gpu;
};

/* cl.h only declares these structs, so they can be completed here. The platform and devices are
   static and recognised by address, and are never freed. */
struct _cl_platform_id { int dummy; };
struct _cl_device_id { cl_device_type type; };

static struct _cl_platform_id g_platform;
static struct _cl_device_id g_cpu = {CL_DEVICE_TYPE_CPU};
static struct _cl_device_id g_gpu = {CL_DEVICE_TYPE_GPU};

/* All switches, counters and recorded texts live in this one struct and are shared by every
   context, so a test should call fakecl_reset first to be independent of earlier ones. */
static struct {
  cl_ulong device_types, max_mem_alloc;
  long long available, compiler, refuse_ooo, build_error, release_error, platform_error;
  long long source_length, queue_properties, queues;
  char version[256];
  char build_log[1024];
  /* Owned heap copy of the last program text, null until a program is created; replaced by
     clCreateProgramWithSource and freed by fakecl_reset. */
  char *source;
  char calls[4096];
} g;

static struct fake_object *make_object(int kind, int gpu) {
  struct fake_object *o = (struct fake_object *)calloc(1, sizeof *o);
  if (o) {
    o->kind = kind;
    o->gpu = gpu;
  }
  return o;
}

/* Common end of the release functions. A null handle or one of the wrong kind gives
   CL_INVALID_VALUE and is neither logged nor freed; otherwise a line such as
   "clReleaseMemObject:gpu_mem" is added to the log. */
static cl_int release_object(void *handle, int kind, const char *name) {
  struct fake_object *o = (struct fake_object *)handle;
  if (!o || o->kind != kind) return CL_INVALID_VALUE;
  size_t used = strlen(g.calls);
  /* Indexed by the KIND_ values; the empty first string fills the unused index 0. */
  static const char *const kinds[] = {"", "context", "queue", "program", "mem", "kernel"};
  /* The longest line, "clReleaseCommandQueue:gpu_queue" with its break, takes 32 bytes, so a
     reserve of 64 covers any line plus the terminator. Once the log is nearly full, further lines
     are dropped, but the objects are still freed. */
  if (used + 64 < sizeof g.calls) {
    strcat(g.calls, name);
    strcat(g.calls, ":");
    strcat(g.calls, o->gpu ? "gpu_" : "cpu_");
    strcat(g.calls, kinds[kind]);
    strcat(g.calls, "\n");
  }
  /* The object is freed even when release_error is set, so a caller that sees the error must not
     release the handle again. */
  free(o);
  return (cl_int)g.release_error;
}

/* The source has to be freed before memset clears the pointer to it. Zeroing also empties the call
   log and the counters, after which only the defaults that are not zero need setting. Objects
   already handed out are not touched. */
FAKE_EXPORT void fakecl_reset(void) {
  free(g.source);
  memset(&g, 0, sizeof g);
  g.device_types = CL_DEVICE_TYPE_CPU | CL_DEVICE_TYPE_GPU;
  g.max_mem_alloc = 512ull * 1024 * 1024;
  g.available = 1;
  g.compiler = 1;
  strcpy(g.version, "OpenCL 1.2 FAKE");
  strcpy(g.build_log, "fake build log");
}

/* Runs when the library is loaded, so the defaults hold before the first call. The reset is
   harmless then, because the static struct starts zeroed and free accepts null. */
__attribute__((constructor)) static void fake_init(void) { fakecl_reset(); }

/* An unknown key is ignored without a report, so a misspelt one leaves the default in force. */
FAKE_EXPORT void fakecl_set(const char *key, long long value) {
  if (!strcmp(key, "device_types")) g.device_types = (cl_ulong)value;
  else if (!strcmp(key, "max_mem_alloc")) g.max_mem_alloc = (cl_ulong)value;
  else if (!strcmp(key, "available")) g.available = value;
  else if (!strcmp(key, "compiler")) g.compiler = value;
  else if (!strcmp(key, "refuse_ooo")) g.refuse_ooo = value;
  else if (!strcmp(key, "build_error")) g.build_error = value;
  else if (!strcmp(key, "release_error")) g.release_error = value;
  else if (!strcmp(key, "platform_error")) g.platform_error = value;
}

FAKE_EXPORT void fakecl_set_text(const char *key, const char *text) {
  char *target = NULL;
  size_t size = 0;
  if (!strcmp(key, "version")) { target = g.version; size = sizeof g.version; }
  else if (!strcmp(key, "build_log")) { target = g.build_log; size = sizeof g.build_log; }
  if (!target) return;
  /* strncpy writes no terminator when the text fills the space, hence the explicit zero after it.
     A version text is cut to 255 characters, a build log to 1023. */
  strncpy(target, text, size - 1);
  target[size - 1] = '\0';
}

FAKE_EXPORT long long fakecl_get(const char *key) {
  if (!strcmp(key, "source_length")) return g.source_length;
  if (!strcmp(key, "queue_properties")) return g.queue_properties;
  if (!strcmp(key, "queues")) return g.queues;
  /* Tells an unknown key from a counter that is still 0. */
  return -1;
}

/* Returns pointers into the shared state, not copies: "source" is valid until the next program is
   created or the state is reset, and "calls" changes with later releases. The result is never
   null. */
FAKE_EXPORT const char *fakecl_text(const char *key) {
  if (!strcmp(key, "source")) return g.source ? g.source : "";
  if (!strcmp(key, "calls")) return g.calls;
  return "";
}

/* ---- the 22 OpenCL functions ---- */

static cl_int copy_info(const void *value, size_t value_size, size_t param_value_size,
                        void *param_value, size_t *param_value_size_ret) {
  /* The size is reported before the buffer is looked at, so the usual pair of calls works: first
     with a null buffer to learn the size, then with one that large. A buffer that is too small
     gets nothing copied. */
  if (param_value_size_ret) *param_value_size_ret = value_size;
  if (param_value) {
    if (param_value_size < value_size) return CL_INVALID_VALUE;
    memcpy(param_value, value, value_size);
  }
  return CL_SUCCESS;
}

FAKE_EXPORT cl_int clGetPlatformIDs(cl_uint num_entries, cl_platform_id *platforms,
                                    cl_uint *num_platforms) {
  /* Tested first, so a forced error leaves both outputs unwritten. */
  if (g.platform_error) return (cl_int)g.platform_error;
  if (num_platforms) *num_platforms = 1;
  if (platforms && num_entries > 0) platforms[0] = &g_platform;
  return CL_SUCCESS;
}

FAKE_EXPORT cl_int clGetPlatformInfo(cl_platform_id platform, cl_platform_info param_name,
                                     size_t param_value_size, void *param_value,
                                     size_t *param_value_size_ret) {
  if (platform != &g_platform) return CL_INVALID_PLATFORM;
  /* The same text answers every param_name. sizeof counts the terminator, so the reported size is
     5. */
  static const char text[] = "FAKE";
  return copy_info(text, sizeof text, param_value_size, param_value, param_value_size_ret);
}

FAKE_EXPORT cl_int clGetDeviceIDs(cl_platform_id platform, cl_device_type device_type,
                                  cl_uint num_entries, cl_device_id *devices,
                                  cl_uint *num_devices) {
  if (platform != &g_platform) return CL_INVALID_PLATFORM;
  cl_device_id found = NULL;
  /* At most one device is returned per call, and the CPU wins: asking for CPU | GPU yields the CPU
     unless device_types leaves it out. To get the GPU while both are offered, a caller must ask
     for the GPU alone. */
  if ((device_type & CL_DEVICE_TYPE_CPU) && (g.device_types & CL_DEVICE_TYPE_CPU)) found = &g_cpu;
  else if ((device_type & CL_DEVICE_TYPE_GPU) && (g.device_types & CL_DEVICE_TYPE_GPU)) found = &g_gpu;
  /* num_devices stays unwritten here, so the caller has to go by the return code. */
  if (!found) return CL_DEVICE_NOT_FOUND;
  if (num_devices) *num_devices = 1;
  if (devices && num_entries > 0) devices[0] = found;
  return CL_SUCCESS;
}

FAKE_EXPORT cl_int clGetDeviceInfo(cl_device_id device, cl_device_info param_name,
                                   size_t param_value_size, void *param_value,
                                   size_t *param_value_size_ret) {
  if (device != &g_cpu && device != &g_gpu) return CL_INVALID_DEVICE;
  /* The answers go through variables of the exact OpenCL types, because copy_info reports their
     sizeof as the size of the value. */
  cl_bool flag;
  cl_uint number;
  cl_ulong bytes;
  size_t count;
  size_t sizes[3] = {1024, 1024, 1024};
  switch (param_name) {
    case CL_DEVICE_AVAILABLE:
      flag = g.available ? CL_TRUE : CL_FALSE;
      return copy_info(&flag, sizeof flag, param_value_size, param_value, param_value_size_ret);
    case CL_DEVICE_COMPILER_AVAILABLE:
      flag = g.compiler ? CL_TRUE : CL_FALSE;
      return copy_info(&flag, sizeof flag, param_value_size, param_value, param_value_size_ret);
    case CL_DEVICE_MAX_MEM_ALLOC_SIZE:
      return copy_info(&g.max_mem_alloc, sizeof g.max_mem_alloc, param_value_size, param_value,
                       param_value_size_ret);
    case CL_DEVICE_VERSION:
      return copy_info(g.version, strlen(g.version) + 1, param_value_size, param_value,
                       param_value_size_ret);
    case CL_DEVICE_OPENCL_C_VERSION: {
      static const char text[] = "OpenCL C 1.2 FAKE";
      return copy_info(text, sizeof text, param_value_size, param_value, param_value_size_ret);
    }
    case CL_DEVICE_NAME: {
      const char *text = device == &g_gpu ? "fake GPU" : "fake CPU";
      return copy_info(text, strlen(text) + 1, param_value_size, param_value,
                       param_value_size_ret);
    }
    case CL_DEVICE_MAX_COMPUTE_UNITS:
    case CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS:
      /* 4 compute units and 3 dimensions; the 3 must match the length of sizes[], which answers
         the work item sizes query. */
      number = param_name == CL_DEVICE_MAX_COMPUTE_UNITS ? 4 : 3;
      return copy_info(&number, sizeof number, param_value_size, param_value,
                       param_value_size_ret);
    case CL_DEVICE_MAX_WORK_ITEM_SIZES:
      return copy_info(sizes, sizeof sizes, param_value_size, param_value, param_value_size_ret);
    case CL_DEVICE_MAX_WORK_GROUP_SIZE:
      count = 1024;
      return copy_info(&count, sizeof count, param_value_size, param_value, param_value_size_ret);
    case CL_DEVICE_GLOBAL_MEM_SIZE:
    case CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE:
    case CL_DEVICE_LOCAL_MEM_SIZE:
      /* These three queries share one cl_ulong answer of 64 KiB; max_mem_alloc has its own switch
         and is not kept in step with it. */
      bytes = 65536;
      return copy_info(&bytes, sizeof bytes, param_value_size, param_value, param_value_size_ret);
    default:
      /* A query without a case fails here, so a caller that starts to ask for another property
         needs a case added above. */
      return CL_INVALID_VALUE;
  }
}

FAKE_EXPORT cl_context clCreateContext(const cl_context_properties *properties,
                                       cl_uint num_devices, const cl_device_id *devices,
                                       void (*notify)(const char *, const void *, size_t, void *),
                                       void *user_data, cl_int *errcode_ret) {
  (void)properties; (void)notify; (void)user_data;
  /* Only the first device is examined, and it alone decides whether the context counts as CPU or
     GPU. */
  if (num_devices < 1 || !devices || (devices[0] != &g_cpu && devices[0] != &g_gpu)) {
    if (errcode_ret) *errcode_ret = CL_INVALID_DEVICE;
    return NULL;
  }
  if (errcode_ret) *errcode_ret = CL_SUCCESS;
  return (cl_context)make_object(KIND_CONTEXT, devices[0] == &g_gpu);
}

FAKE_EXPORT cl_int clReleaseContext(cl_context context) {
  return release_object(context, KIND_CONTEXT, "clReleaseContext");
}

FAKE_EXPORT cl_program clCreateProgramWithSource(cl_context context, cl_uint count,
                                                 const char **strings, const size_t *lengths,
                                                 cl_int *errcode_ret) {
  struct fake_object *c = (struct fake_object *)context;
  /* The text must come as a single string; a count of 2 is refused with CL_INVALID_VALUE. */
  if (!c || c->kind != KIND_CONTEXT || count != 1 || !strings || !strings[0]) {
    if (errcode_ret) *errcode_ret = CL_INVALID_VALUE;
    return NULL;
  }
  /* With lengths given, the text need not be terminated: exactly that many bytes are copied and a
     zero is added behind them for fakecl_text. */
  size_t length = lengths ? lengths[0] : strlen(strings[0]);
  free(g.source);
  g.source = (char *)malloc(length + 1);
  if (g.source) {
    memcpy(g.source, strings[0], length);
    g.source[length] = '\0';
  }
  g.source_length = (long long)length;
  if (errcode_ret) *errcode_ret = CL_SUCCESS;
  return (cl_program)make_object(KIND_PROGRAM, c->gpu);
}

FAKE_EXPORT cl_int clBuildProgram(cl_program program, cl_uint num_devices,
                                  const cl_device_id *device_list, const char *options,
                                  void (*notify)(cl_program, void *), void *user_data) {
  (void)num_devices; (void)device_list; (void)options; (void)notify; (void)user_data;
  if (!program) return CL_INVALID_PROGRAM;
  /* A forced build error changes nothing else: the program remains valid, its log can still be
     read with clGetProgramBuildInfo, and the caller still has to release it. */
  return (cl_int)g.build_error;
}

FAKE_EXPORT cl_int clGetProgramBuildInfo(cl_program program, cl_device_id device,
                                         cl_program_build_info param_name,
                                         size_t param_value_size, void *param_value,
                                         size_t *param_value_size_ret) {
  (void)device;
  if (!program) return CL_INVALID_PROGRAM;
  if (param_name != CL_PROGRAM_BUILD_LOG) return CL_INVALID_VALUE;
  /* Like real drivers the size includes the terminating zero. */
  return copy_info(g.build_log, strlen(g.build_log) + 1, param_value_size, param_value,
                   param_value_size_ret);
}

FAKE_EXPORT cl_int clReleaseProgram(cl_program program) {
  return release_object(program, KIND_PROGRAM, "clReleaseProgram");
}

FAKE_EXPORT cl_command_queue clCreateCommandQueue(cl_context context, cl_device_id device,
                                                  cl_command_queue_properties properties,
                                                  cl_int *errcode_ret) {
  (void)device;
  struct fake_object *c = (struct fake_object *)context;
  if (!c || c->kind != KIND_CONTEXT) {
    if (errcode_ret) *errcode_ret = CL_INVALID_CONTEXT;
    return NULL;
  }
  /* Only requests with the out-of-order bit are refused, so a retry without it succeeds. Refused
     attempts return before the bookkeeping: one refusal and one success leave queues at 1 and
     queue_properties at the second request's flags. */
  if (g.refuse_ooo && (properties & CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE)) {
    if (errcode_ret) *errcode_ret = CL_INVALID_QUEUE_PROPERTIES;
    return NULL;
  }
  g.queue_properties = (long long)properties;
  g.queues++;
  if (errcode_ret) *errcode_ret = CL_SUCCESS;
  return (cl_command_queue)make_object(KIND_QUEUE, c->gpu);
}

FAKE_EXPORT cl_int clReleaseCommandQueue(cl_command_queue queue) {
  return release_object(queue, KIND_QUEUE, "clReleaseCommandQueue");
}

/* Reports success without moving data or checking a handle. The event is set to null, so there is
   nothing for the caller to wait on or release. */
FAKE_EXPORT cl_int clEnqueueWriteBuffer(cl_command_queue queue, cl_mem buffer, cl_bool blocking,
                                        size_t offset, size_t size, const void *ptr,
                                        cl_uint num_events, const cl_event *events,
                                        cl_event *event) {
  (void)queue; (void)buffer; (void)blocking; (void)offset; (void)size; (void)ptr;
  (void)num_events; (void)events;
  if (event) *event = NULL;
  return CL_SUCCESS;
}

/* The destination is left as it was, so a caller finds its own earlier bytes there and not what it
   wrote to the buffer. */
FAKE_EXPORT cl_int clEnqueueReadBuffer(cl_command_queue queue, cl_mem buffer, cl_bool blocking,
                                       size_t offset, size_t size, void *ptr, cl_uint num_events,
                                       const cl_event *events, cl_event *event) {
  (void)queue; (void)buffer; (void)blocking; (void)offset; (void)size; (void)ptr;
  (void)num_events; (void)events;
  if (event) *event = NULL;
  return CL_SUCCESS;
}

FAKE_EXPORT cl_mem clCreateBuffer(cl_context context, cl_mem_flags flags, size_t size,
                                  void *host_ptr, cl_int *errcode_ret) {
  (void)flags; (void)size; (void)host_ptr;
  struct fake_object *c = (struct fake_object *)context;
  /* A null context is the one failure forced here. The size is not compared with max_mem_alloc, so
     that limit has effect only through callers that query it. */
  if (errcode_ret) *errcode_ret = c ? CL_SUCCESS : CL_INVALID_CONTEXT;
  return c ? (cl_mem)make_object(KIND_MEM, c->gpu) : NULL;
}

FAKE_EXPORT cl_int clReleaseMemObject(cl_mem memobj) {
  return release_object(memobj, KIND_MEM, "clReleaseMemObject");
}

FAKE_EXPORT cl_kernel clCreateKernel(cl_program program, const char *kernel_name,
                                     cl_int *errcode_ret) {
  (void)program; (void)kernel_name;
  /* The fake program holds no kernels. */
  if (errcode_ret) *errcode_ret = CL_INVALID_KERNEL_NAME;
  return NULL;
}

FAKE_EXPORT cl_int clSetKernelArg(cl_kernel kernel, cl_uint arg_index, size_t arg_size,
                                  const void *arg_value) {
  (void)kernel; (void)arg_index; (void)arg_size; (void)arg_value;
  /* Follows from clCreateKernel never handing out a kernel: no argument or launch can succeed. */
  return CL_INVALID_KERNEL;
}

FAKE_EXPORT cl_int clEnqueueNDRangeKernel(cl_command_queue queue, cl_kernel kernel,
                                          cl_uint work_dim, const size_t *offset,
                                          const size_t *global, const size_t *local,
                                          cl_uint num_events, const cl_event *events,
                                          cl_event *event) {
  (void)queue; (void)kernel; (void)work_dim; (void)offset; (void)global; (void)local;
  (void)num_events; (void)events; (void)event;
  return CL_INVALID_KERNEL;
}

FAKE_EXPORT cl_int clReleaseKernel(cl_kernel kernel) {
  /* As no kernel object is ever made, a null handle ends in CL_INVALID_VALUE and leaves no line in
     the log. */
  return release_object(kernel, KIND_KERNEL, "clReleaseKernel");
}

FAKE_EXPORT cl_int clFlush(cl_command_queue queue) {
  (void)queue;
  return CL_SUCCESS;
}

#ifndef FAKECL_WITHOUT_CLFINISH
/* Building with FAKECL_WITHOUT_CLFINISH leaves this symbol out altogether, so a lookup by name
   fails, which is different from a call that returns an error. */
FAKE_EXPORT cl_int clFinish(cl_command_queue queue) {
  (void)queue;
  return CL_SUCCESS;
}
#endif
