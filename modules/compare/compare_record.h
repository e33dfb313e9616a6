#pragma once
// What the super-resolution compare window is shown: a processed ("zoomed")
// image and the original it was made from, both RGB48 (three unsigned 16-bit
// channels per pixel, rows without gaps). The window keeps a copy of the
// record while it is shown; the texts and pixels belong to the caller and
// must stay valid until CSRCompareWindow::Show returns.

struct SSRCompareShow {
  // Window title, zero-terminated UTF-16; null gives "Compare view".
  const char16_t *title = nullptr;
  // Captions above the two sides; null gives the translated default texts.
  const char16_t *originalCaption = nullptr;
  const char16_t *processedCaption = nullptr;
  // The original image (image1) and the processed image (image2).
  const unsigned short *image1 = nullptr;
  int width1 = 0, height1 = 0;
  const unsigned short *image2 = nullptr;
  int width2 = 0, height2 = 0;
  // The point of the processed image (0..1) shown at the view's centre
  // when the window opens.
  float x = 0.5f, y = 0.5f;
};
