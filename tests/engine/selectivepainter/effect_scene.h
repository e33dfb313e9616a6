#pragma once
// A small scene for the selective effect stack: reference, source and
// destination images of one size, masks of the mask size, and a record that
// names them. Destinations start at 7 so that an unwritten pixel shows.

#include <cstdint>
#include <vector>

#include "engine/selectivepainter/effect_params.h"

struct EffectScene {
  using Plane = std::vector<unsigned short>;

  EffectScene(int width, int height, int maskWidth, int maskHeight)
      : w(width), h(height), mw(maskWidth), mh(maskHeight),
        reference(Size(width, height) * 3, 0), source(Size(width, height) * 3, 0),
        destination(Size(width, height) * 3, 7) {
    Bind();
  }

  static size_t Size(int a, int b) { return static_cast<size_t>(a) * static_cast<size_t>(b); }

  // Points the record at the scene's images (after a vector was replaced).
  void Bind() {
    params.Width = static_cast<uint32_t>(w);
    params.Height = static_cast<uint32_t>(h);
    params.MaskWidth = mw;
    params.MaskHeight = static_cast<uint32_t>(mh);
    params.Reference = reference.data();
    params.Source = source.data();
    params.Destination = destination.data();
  }

  // A new mask plane of the mask size with every value v.
  unsigned short *Mask(unsigned short v) {
    masks.emplace_back(Size(mw, mh), v);
    return masks.back().data();
  }

  void Standard(int effect, unsigned short maskValue, float strength = 1.0f, int smart = 0) {
    params.StandardMask[effect] = Mask(maskValue);
    params.StandardActive[effect] = 1;
    params.StandardStrength[effect] = strength;
    params.StandardSmartMode[effect] = smart;
  }

  // Fills an image with a smooth colourful ramp plus a little texture.
  static void Ramp(Plane &image, int width, int height, int seed = 0) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        unsigned short *px = &image[(static_cast<size_t>(y) * width + x) * 3];
        px[0] = static_cast<unsigned short>((x * 60000) / width + ((x * 7 + y * 13 + seed) % 17) * 200);
        px[1] = static_cast<unsigned short>((y * 50000) / height + 3000 + ((x * 3 + seed) % 5) * 900);
        px[2] = static_cast<unsigned short>(((x + y) * 30000) / (width + height) + 12000 + ((y * 11) % 7) * 700);
      }
  }

  unsigned short *Pixel(Plane &image, int x, int y) { return &image[(static_cast<size_t>(y) * w + x) * 3]; }

  int w, h, mw, mh;
  Plane reference, source, destination;
  std::vector<Plane> masks;
  SSePa_EffectParams params;
};
