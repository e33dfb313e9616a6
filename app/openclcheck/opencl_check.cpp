// OpenCLCheck: tells the program, in a process of its own, whether OpenCL is
// usable on this machine. It opens the system ICD loader, creates a context
// on the first platform's first GPU (the device the program brings up) and
// builds a trivial kernel. A broken driver can only take this process down,
// never the program. "--any-device" takes the platform's first device of any
// kind instead (a CPU device tells whether the driver itself works).
//
// Exit codes: 0 usable, 1 no ICD loader, 2 a function is missing, 3 no
// platform, 4 no device, 5 no context, 6 the kernel does not build.

#include <CL/cl.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

const char *const kSource =
    "__kernel void lumivane_check(__global int *out)\n"
    "{\n"
    "  out[get_global_id(0)] = (int)get_global_id(0);\n"
    "}\n";

template <typename T>
bool resolve(void *library, const char *name, T *entry) {
  *entry = reinterpret_cast<T>(dlsym(library, name));
  if (!*entry) std::printf("OpenCLCheck: %s missing\n", name);
  return *entry != nullptr;
}

}  // namespace

int main(int argc, char **argv) {
  const bool anyDevice = argc > 1 && std::strcmp(argv[1], "--any-device") == 0;
  const cl_device_type deviceType = anyDevice ? CL_DEVICE_TYPE_ALL : CL_DEVICE_TYPE_GPU;
  // The SONAME goes through the normal library search, never the working folder.
  void *library = dlopen("libOpenCL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::printf("OpenCLCheck: libOpenCL.so.1 could not be loaded\n");
    return 1;
  }
  decltype(&::clGetPlatformIDs) getPlatformIDs = nullptr;
  decltype(&::clGetDeviceIDs) getDeviceIDs = nullptr;
  decltype(&::clCreateContext) createContext = nullptr;
  decltype(&::clCreateProgramWithSource) createProgram = nullptr;
  decltype(&::clBuildProgram) buildProgram = nullptr;
  decltype(&::clCreateKernel) createKernel = nullptr;
  decltype(&::clReleaseKernel) releaseKernel = nullptr;
  decltype(&::clReleaseProgram) releaseProgram = nullptr;
  decltype(&::clReleaseContext) releaseContext = nullptr;
  if (!resolve(library, "clGetPlatformIDs", &getPlatformIDs) ||
      !resolve(library, "clGetDeviceIDs", &getDeviceIDs) ||
      !resolve(library, "clCreateContext", &createContext) ||
      !resolve(library, "clCreateProgramWithSource", &createProgram) ||
      !resolve(library, "clBuildProgram", &buildProgram) ||
      !resolve(library, "clCreateKernel", &createKernel) ||
      !resolve(library, "clReleaseKernel", &releaseKernel) ||
      !resolve(library, "clReleaseProgram", &releaseProgram) ||
      !resolve(library, "clReleaseContext", &releaseContext))
    return 2;

  cl_platform_id platform = nullptr;
  cl_uint platforms = 0;
  if (getPlatformIDs(1, &platform, &platforms) != CL_SUCCESS || platforms == 0 || !platform) {
    std::printf("OpenCLCheck: no OpenCL platform\n");
    return 3;
  }
  cl_device_id device = nullptr;
  cl_uint devices = 0;
  if (getDeviceIDs(platform, deviceType, 1, &device, &devices) != CL_SUCCESS || devices == 0 || !device) {
    std::printf("OpenCLCheck: no OpenCL %sdevice\n", anyDevice ? "" : "GPU ");
    return 4;
  }
  cl_int err = CL_SUCCESS;
  cl_context_properties properties[3] = {
      CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platform), 0};
  cl_context context = createContext(properties, 1, &device, nullptr, nullptr, &err);
  if (!context || err != CL_SUCCESS) {
    std::printf("OpenCLCheck: no context (%d)\n", err);
    return 5;
  }
  int code = 0;
  const char *source = kSource;
  cl_program program = createProgram(context, 1, &source, nullptr, &err);
  if (!program || err != CL_SUCCESS ||
      buildProgram(program, 1, &device, nullptr, nullptr, nullptr) != CL_SUCCESS) {
    code = 6;
  } else {
    cl_kernel kernel = createKernel(program, "lumivane_check", &err);
    if (!kernel || err != CL_SUCCESS) code = 6;
    if (kernel) releaseKernel(kernel);
  }
  if (code) std::printf("OpenCLCheck: the test kernel does not build\n");
  if (program) releaseProgram(program);
  releaseContext(context);
  std::printf("OpenCLCheck: %s\n", code ? "OpenCL is not usable" : "OpenCL is usable");
  return code;
}
