// Writes a bracketed sample series rendered from the synthetic scene, for
// trying the program without a camera at hand and for the series benchmark.
//
//   make_sample_series [options] <folder> [count] [width] [height]
//
//   --jpeg            8-bit JPEG files with an EXIF exposure time instead of
//                     16-bit TIFF files
//   --shift N         largest hand-held shift in pixels (default 6)
//   --rotation DEG    largest turn in degrees (default 0.5)
//   --ev-step EV      exposure step (default 2)
//   --seed N          scene and placement seed (default 2026)
//   --truth FILE      also write the known placement of every exposure
//                     (the text format of the synthetic series' truth file)

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/interior_bracket.h"
#include "tests/support/synthetic_series.h"

namespace {

FIBITMAP *toBitmap(const TestSupport::SyntheticExposure &e, bool jpeg) {
  FIBITMAP *bmp = jpeg ? FreeImage_Allocate(e.width, e.height, 24) : FreeImage_AllocateT(FIT_RGB16, e.width, e.height);
  if (!bmp) return nullptr;
  for (int y = 0; y < e.height; ++y) {
    // FreeImage stores the bottom row first.
    BYTE *line = FreeImage_GetScanLine(bmp, e.height - 1 - y);
    for (int x = 0; x < e.width; ++x) {
      const size_t o = (static_cast<size_t>(y) * e.width + x) * 3;
      if (jpeg) {
        line[x * 3 + FI_RGBA_RED] = e.rgb8[o];
        line[x * 3 + FI_RGBA_GREEN] = e.rgb8[o + 1];
        line[x * 3 + FI_RGBA_BLUE] = e.rgb8[o + 2];
      } else {
        auto *row = reinterpret_cast<FIRGB16 *>(line);
        row[x].red = e.rgb48[o];
        row[x].green = e.rgb48[o + 1];
        row[x].blue = e.rgb48[o + 2];
      }
    }
  }
  return bmp;
}

int usage(const char *program) {
  std::fprintf(stderr,
               "usage: %s [--jpeg] [--shift N] [--rotation DEG] [--ev-step EV] [--seed N] [--truth FILE] "
               "<folder> [count] [width] [height]\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  TestSupport::SeriesRequest req;
  req.count = 3;
  req.width = 1200;
  req.height = 800;
  req.maxShift = 6;
  req.maxRotationDeg = 0.5;
  req.seed = 2026;
  bool jpeg = false;
  std::string truthPath;
  std::vector<const char *> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--jpeg") {
      jpeg = true;
    } else if ((a == "--shift" || a == "--rotation" || a == "--ev-step" || a == "--seed" || a == "--truth") &&
               hasValue) {
      const char *v = argv[++i];
      if (a == "--shift") req.maxShift = std::atof(v);
      if (a == "--rotation") req.maxRotationDeg = std::atof(v);
      if (a == "--ev-step") req.evStep = std::atof(v);
      if (a == "--seed") req.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
      if (a == "--truth") truthPath = v;
    } else if (a.rfind("--", 0) == 0) {
      return usage(argv[0]);
    } else {
      positional.push_back(argv[i]);
    }
  }
  if (positional.empty() || positional.size() > 4) return usage(argv[0]);
  const std::filesystem::path folder = positional[0];
  if (positional.size() > 1) req.count = std::atoi(positional[1]);
  if (positional.size() > 2) req.width = std::atoi(positional[2]);
  if (positional.size() > 3) req.height = std::atoi(positional[3]);
  req.bitsPerChannel = jpeg ? 8 : 16;
  if (req.count < 1 || req.count > 19 || req.width < 500 || req.height < 500) {
    std::fprintf(stderr, "count must be 1..19 and the picture at least 500 x 500\n");
    return 2;
  }
  if (!(req.maxShift >= 0 && req.maxShift <= 100) || !(req.maxRotationDeg >= 0 && req.maxRotationDeg <= 10) ||
      !(req.evStep > 0 && req.evStep <= 4)) {
    std::fprintf(stderr, "the shift must be 0..100 pixels, the rotation 0..10 degrees and the step 0..4 EV\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  FreeImage_Initialise(FALSE);
  const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(req);
  int index = 0;
  std::vector<std::string> names;
  for (const auto &e : series.exposures) {
    FIBITMAP *bmp = toBitmap(e, jpeg);
    if (!bmp || (jpeg && !TestSupport::AttachCameraExif(bmp, e.setup.ev))) {
      if (bmp) FreeImage_Unload(bmp);
      return 1;
    }
    char name[64];
    std::snprintf(name, sizeof name, "sample_%02d_%+.1fEV.%s", ++index, e.setup.ev, jpeg ? "jpg" : "tif");
    const std::filesystem::path target = folder / name;
    const std::filesystem::path temp = folder / (std::string(".") + name + ".part");
    const bool ok = jpeg ? FreeImage_Save(FIF_JPEG, bmp, temp.c_str(), JPEG_QUALITYSUPERB)
                         : FreeImage_Save(FIF_TIFF, bmp, temp.c_str(), TIFF_DEFAULT);
    FreeImage_Unload(bmp);
    if (!ok || (std::filesystem::rename(temp, target, ec), ec)) {
      std::fprintf(stderr, "could not write %s\n", target.c_str());
      return 1;
    }
    names.emplace_back(name);
    std::printf("%s\n", target.c_str());
  }
  if (!truthPath.empty() && !TestSupport::WriteSeriesTruth(series, names, truthPath)) {
    std::fprintf(stderr, "could not write %s\n", truthPath.c_str());
    return 1;
  }
  FreeImage_DeInitialise();
  return 0;
}
