#pragma once
// A window for the compare and EXIF docks: pictures, stage and master
// exposure set by the test; installed for the fake's lifetime.

#include <vector>

#include "gui/panels/viewer_dock_host.h"

class FakeViewerDockHost : public ViewerDockHost {
 public:
  struct Picture {
    std::vector<unsigned short> pixels;  // RGB48
    int width = 0;
    int height = 0;
    const unsigned short *Get(int &w, int &h) const {
      w = width;
      h = height;
      return pixels.empty() ? nullptr : pixels.data();
    }
  };

  FakeViewerDockHost() : m_previous(CurrentViewerDockHost()) { SetViewerDockHost(this); }
  ~FakeViewerDockHost() override { SetViewerDockHost(m_previous); }

  // A picture whose left half has value `left` and right half `right` in every channel.
  static Picture Halves(int width, int height, unsigned short left, unsigned short right) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
          picture.pixels[(static_cast<size_t>(y) * width + x) * 3 + c] = x < width / 2 ? left : right;
    return picture;
  }

  const unsigned short *seriesImage(int &w, int &h) const override { return series.Get(w, h); }
  const unsigned short *masterImage(int &w, int &h) const override { return master.Get(w, h); }
  const unsigned short *postProcessingResult(int &w, int &h) const override { return result.Get(w, h); }
  bool postProcessingModeOn() const override { return postProcessingMode; }
  bool postProcessingDockVisible() const override { return postProcessingDock; }
  CExposure *masterExposure() const override { return exposure; }

  Picture series, master, result;
  bool postProcessingMode = false;
  bool postProcessingDock = false;
  CExposure *exposure = nullptr;

 private:
  ViewerDockHost *m_previous;
};
