/*
 * Builds the picture to be written in two optional stages: the crop with its subtitle, then the
 * scaling to the target size. The crop buffer first serves as the mask of lit text pixels and only
 * then receives the picture, so the text has to be painted, located and shadowed before the copy
 * loop runs. Shadow and background go into a private copy of the whole image. The result points at
 * the buffer of the last stage that ran, or at the caller's image when neither did, so that image
 * must outlive it.
 */
#include "model/result_crop.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/display/text_shadow.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "engine/primitives/resample.h"
#include "model/crop_data.h"

namespace {

using Buffer = std::unique_ptr<unsigned short, SPreparedImage::Free>;

// Room for three 16-bit channels per pixel. An empty Buffer means that the size was refused or
// that no memory came back. The deleter is std::free, so the block must come from an allocator
// whose memory free accepts.
Buffer allocRGB48(int width, int height) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return Buffer();
  return Buffer(static_cast<unsigned short *>(MP_FrameworkAlloc(bytes)));
}

// Index of a pixel's first sample, not a byte offset; width counts pixels. For x 2, y 1, width 10
// it gives 36. The cast precedes the multiplication so that large images do not overflow int.
size_t at(int x, int y, int width) { return (static_cast<size_t>(y) * width + x) * 3; }

// The subtitle painted into a black mask image and carried over to the crop
// buffer as 65535 where the mask is lit.
void paintTextMask(unsigned short *crop, int cropWidth, int cropHeight, const SCropData &data,
                   const SubtitlePainter &paintSubtitle) {
  const double stamp = MP_GetTimeStamp();
  int maskWidth = 0, maskHeight = 0;
  const int factor = SubtitleMaskSize(cropWidth, cropHeight, &maskWidth, &maskHeight);
  std::printf("QImage scaling Faktor: %d - %d,%d\n", factor, maskWidth, maskHeight);
  QImage mask(maskWidth, maskHeight, QImage::Format_RGB32);
  if (mask.isNull() || !paintSubtitle) return;
  // QImage leaves new pixels uninitialised, and whatever is not black counts as text below.
  mask.fill(0xFF000000u);
  {
    QPainter painter(&mask);
    paintSubtitle(painter, data);
  }
  const float sx = static_cast<float>(maskWidth) / static_cast<float>(cropWidth);
  const float sy = static_cast<float>(maskHeight) / static_cast<float>(cropHeight);
  for (int y = 0; y < cropHeight; ++y) {
    // Nearest row of a reduced mask; the min keeps float rounding from stepping past the last row.
    const int my = factor == 1 ? y : std::min(maskHeight - 1, static_cast<int>(static_cast<float>(y) * sy));
    const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(my));
    for (int x = 0; x < cropWidth; ++x) {
      const int mx = factor == 1 ? x : std::min(maskWidth - 1, static_cast<int>(static_cast<float>(x) * sx));
      // The alpha byte is ignored, and even a faintly lit antialiased pixel becomes full text.
      if ((line[mx] & 0x00FFFFFFu) == 0) continue;
      unsigned short *p = crop + at(x, y, cropWidth);
      p[0] = p[1] = p[2] = 65535;
    }
  }
  std::printf("CropData.strText=%s\n", data.text.toLatin1().constData());
  std::printf("%.0f ms - Paint subtitle to QImage\n", MP_GetElapsedMs(stamp));
}

struct TextBox {
  int minCol, maxCol, minRow, maxRow;
  bool empty() const { return minRow > maxRow || minCol > maxCol; }
};

// The bounds are inclusive and in image coordinates, though the crop buffer is indexed from its
// own corner. The box starts inside out, so a mask with nothing lit leaves min above max and
// empty() is true. One channel is enough to test because paintTextMask sets all three alike.
TextBox findTextBox(const unsigned short *crop, const SCropRect &r) {
  TextBox box{r.x2, r.x1, r.y2, r.y1};
  for (int y = r.y1; y < r.y2; ++y)
    for (int x = r.x1; x < r.x2; ++x) {
      if (crop[at(x - r.x1, y - r.y1, r.width())] == 0) continue;
      box.minRow = std::min(box.minRow, y);
      box.maxRow = std::max(box.maxRow, y);
      box.minCol = std::min(box.minCol, x);
      box.maxCol = std::max(box.maxCol, x);
    }
  return box;
}

// Four nested boxes darkened by 240/256 each: the text box widened by the
// margin, then one pixel more each time, so the edge fades out.
void darkenBackground(unsigned short *source, int width, const TextBox &text, const SCropRect &r) {
  const float span = static_cast<float>(text.maxRow - text.minRow) / 6.0f;
  // The margin grows with the text height, but less than in proportion: rows 100 to 160 give a
  // span of 10, 10 to the power 0.8 is about 6.3, hence 7 pixels. The least is 2.
  const int margin = std::max(2, static_cast<int>(std::pow(span, 0.8f)) + 1);
  int minCol = text.minCol - margin, maxCol = text.maxCol + margin;
  int minRow = text.minRow - margin, maxRow = text.maxRow + margin;
  for (int pass = 0; pass < 4; ++pass) {
    minCol = std::max(minCol, r.x1);
    minRow = std::max(minRow, r.y1);
    maxCol = std::min(maxCol, r.x2 - 1);
    maxRow = std::min(maxRow, r.y2 - 1);
    for (int y = minRow; y < maxRow; ++y)
      for (int x = minCol; x < maxCol; ++x) {
        unsigned short *p = source + at(x, y, width);
        // A pixel inside all four boxes goes from 65535 through 61439, 57599 and 53999 to 50624,
        // about 77 percent; one in the outermost ring is darkened once.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>((p[c] * 240u) >> 8);
      }
    --minCol;
    --minRow;
    ++maxCol;
    ++maxRow;
  }
}

QString memoryText() {
  return QCoreApplication::translate("HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.");
}

}  // namespace

int SubtitleMaskSize(int cropWidth, int cropHeight, int *maskWidth, int *maskHeight) {
  int w = std::max(cropWidth, 1), h = std::max(cropHeight, 1), factor = 1;
  // A crop of 30000 x 20000 passes the side limit, but 30000 squared is 900,000,000, so one
  // halving gives 15000 x 10000 and factor 2. Neither side drops below 1.
  while (w > 32767 || h > 32767 || static_cast<long long>(w) * w > 536870911LL) {
    w = std::max(w / 2, 1);
    h = std::max(h / 2, 1);
    factor *= 2;
  }
  if (maskWidth != nullptr) *maskWidth = w;
  if (maskHeight != nullptr) *maskHeight = h;
  return factor;
}

SPreparedImage PrepareWrittenImage(const unsigned short *image, int width, int height, const SCropData &data,
                                   const SubtitlePainter &paintSubtitle) {
  SPreparedImage out;
  out.image = image;
  out.width = width;
  out.height = height;
  const SCropRect r = computeCropRect(data, width, height);
  if (image != nullptr && r.width() >= 1 && r.height() >= 1) {
    Buffer crop = allocRGB48(r.width(), r.height());
    Buffer source = crop ? allocRGB48(width, height) : Buffer();
    if (!crop || !source) {
      out.image = nullptr;
      out.error = memoryText();
      return out;
    }
    const int cw = r.width(), ch = r.height();
    std::memset(crop.get(), 0, static_cast<size_t>(cw) * ch * 6);
    std::memcpy(source.get(), image, static_cast<size_t>(width) * height * 6);
    const bool subtitle = !data.text.isEmpty();
    if (subtitle) paintTextMask(crop.get(), cw, ch, data, paintSubtitle);
    std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);
    double stamp = MP_GetTimeStamp();
    if (subtitle) {
      const TextBox box = findTextBox(crop.get(), r);
      std::printf("%.0f ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n", MP_GetElapsedMs(stamp), box.minCol,
                  box.minRow, box.maxCol, box.maxRow);
      // Nothing lit: no shadow and no box.
      if (!box.empty()) {
        stamp = MP_GetTimeStamp();
        // Comes before the background so that darkenBackground dims the shadow along with the
        // picture.
        MP_UI_CalcTextShadow(source.get(), crop.get(), width, cw, ch, box.minCol, box.maxCol, box.minRow,
                             box.maxRow, r.x1, r.x2, r.y1, r.y2);
        std::printf("%.0f ms - Paint Text Shadows\n", MP_GetElapsedMs(stamp));
        if (data.textBackground) {
          stamp = MP_GetTimeStamp();
          darkenBackground(source.get(), width, box, r);
          std::printf("%.0f ms - Paint Text Background\n", MP_GetElapsedMs(stamp));
        }
      }
    }
    stamp = MP_GetTimeStamp();
    for (int y = 0; y < ch; ++y) {
      unsigned short *t = crop.get() + at(0, y, cw);
      const unsigned short *s = source.get() + at(r.x1, r.y1 + y, width);
      for (int i = 0; i < cw * 3; i += 3) {
        if (t[i] != 0) {
          // The weights add up to 256, so full text over black gives 46079 and over white stays
          // 65535: about 70 percent text, 30 percent picture.
          for (int c = 0; c < 3; ++c) t[i + c] = static_cast<unsigned short>((s[i + c] * 76u + t[i + c] * 180u) >> 8);
        } else {
          t[i] = s[i];
          t[i + 1] = s[i + 1];
          t[i + 2] = s[i + 2];
        }
      }
    }
    std::printf("%.0f ms - Copy Text to Image\n", MP_GetElapsedMs(stamp));
    out.cropBuffer = std::move(crop);
    out.image = out.cropBuffer.get();
    out.width = cw;
    out.height = ch;
  }
  const int tw = data.targetWidth, th = data.targetHeight;
  // Also applies to the uncropped input when the crop was below one pixel. A target side below 1
  // or an unchanged size skips the scaling.
  if (out.image != nullptr && tw >= 1 && th >= 1 && (tw != out.width || th != out.height)) {
    Buffer target = allocRGB48(tw, th);
    if (!target) {
      out.image = nullptr;
      out.error = memoryText();
      return out;
    }
    MP_MT_ResampleRGB48(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw),
                        static_cast<float>(out.width), static_cast<float>(out.height), 0.0f, 0.0f,
                        static_cast<float>(out.width), static_cast<float>(out.height), out.image, target.get());
    // The crop buffer may be the source of the resampling, so it is released only after that call;
    // without a crop it is already empty.
    out.cropBuffer.reset();
    out.targetBuffer = std::move(target);
    out.image = out.targetBuffer.get();
    out.width = tw;
    out.height = th;
  }
  std::fflush(stdout);
  return out;
}
