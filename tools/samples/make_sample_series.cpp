// Writes a bracketed sample series (16-bit TIFF files) rendered from the
// synthetic scene, for trying the program without a camera at hand.
//
//   make_sample_series <folder> [count] [width] [height]

#include <FreeImage.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/synthetic_series.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [count] [width] [height]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  TestSupport::SeriesRequest req;
  req.count = argc > 2 ? std::atoi(argv[2]) : 3;
  req.width = argc > 3 ? std::atoi(argv[3]) : 1200;
  req.height = argc > 4 ? std::atoi(argv[4]) : 800;
  req.maxShift = 6;
  req.maxRotationDeg = 0.5;
  req.seed = 2026;
  if (req.count < 1 || req.count > 19 || req.width < 500 || req.height < 500) {
    std::fprintf(stderr, "count must be 1..19 and the picture at least 500 x 500\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  FreeImage_Initialise(FALSE);
  const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(req);
  int index = 0;
  for (const auto &e : series.exposures) {
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, e.width, e.height);
    if (!bmp) return 1;
    for (int y = 0; y < e.height; ++y) {
      // FreeImage stores the bottom row first.
      auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bmp, e.height - 1 - y));
      for (int x = 0; x < e.width; ++x) {
        const size_t o = (static_cast<size_t>(y) * e.width + x) * 3;
        row[x].red = e.rgb48[o];
        row[x].green = e.rgb48[o + 1];
        row[x].blue = e.rgb48[o + 2];
      }
    }
    char name[64];
    std::snprintf(name, sizeof name, "sample_%02d_%+.1fEV.tif", ++index, e.setup.ev);
    const std::filesystem::path target = folder / name;
    const std::filesystem::path temp = folder / (std::string(".") + name + ".part");
    const bool ok = FreeImage_Save(FIF_TIFF, bmp, temp.c_str(), TIFF_DEFAULT);
    FreeImage_Unload(bmp);
    if (!ok || (std::filesystem::rename(temp, target, ec), ec)) {
      std::fprintf(stderr, "could not write %s\n", target.c_str());
      return 1;
    }
    std::printf("%s\n", target.c_str());
  }
  FreeImage_DeInitialise();
  return 0;
}
