#pragma once
// One buffer of the selective painter: a growing 16-bit pixel buffer (a Grey16
// mask or an RGB48 composite image) with its parameter record, and the pixel
// tasks the containers run on it. The source of a task is this buffer, the
// target a buffer of the result size; pixel (x, y) of a W x H buffer is
// element y * W + x (times the channel count).
//
// A buffer holds data when it has storage and both sides are positive; it is
// occupied when its record says so. Every task returns false, writing
// nothing, when either buffer holds no data or the target's size does not
// fit the result.

#include <QtCore/QRect>
#include <QtCore/QSize>

#include <algorithm>
#include <cstring>
#include <memory>

#include "kit/image_buffers.h"
#include "kit/kit_log.h"
#include "modules/selectivepainter/buffer_params.h"

template <class T_IMAGEBUFFER>
struct SSePa_BufferChannels;
template <>
struct SSePa_BufferChannels<Helper::CMono16Buffer> {
  static constexpr int value = 1;
};
template <>
struct SSePa_BufferChannels<Helper::CRGB48Buffer> {
  static constexpr int value = 3;
};

template <class T_IMAGEBUFFER, class T_PARAM>
class CSePa_Buffer : public T_IMAGEBUFFER {
 public:
  using ImageBuffer = T_IMAGEBUFFER;
  using ParamType = T_PARAM;
  static constexpr int Channels = SSePa_BufferChannels<T_IMAGEBUFFER>::value;

  CSePa_Buffer() : m_pParam(std::make_unique<T_PARAM>()) {}
  ~CSePa_Buffer() = default;

  T_PARAM &Param() { return *m_pParam; }
  const T_PARAM &Param() const { return *m_pParam; }
  bool IsOccupied() const { return m_pParam->bOccupied; }

  bool HoldsData() const {
    const QSize s = this->Size();
    return this->Data() != nullptr && this->Capacity() > 0 && s.width() > 0 && s.height() > 0;
  }
  // Elements of the present size (width x height x channels).
  size_t ElementCount() const {
    const QSize s = this->Size();
    if (s.width() <= 0 || s.height() <= 0) return 0;
    return static_cast<size_t>(s.width()) * static_cast<size_t>(s.height()) * Channels;
  }
  // The elements after the clear policy, null without storage.
  quint16 *Pixels() { return this->HandleClearPolicy(); }

  // Frees the storage, sets the size to 0 x 0 and resets the record.
  void Empty() {
    this->Destroy();
    m_pParam->Reset();
  }

  // The inclusive rectangle (left, top) .. (right, bottom), which must lie
  // inside this buffer, copied into a target of its size.
  bool tCrop(const QRect &rect, CSePa_Buffer &target) {
    const QSize s = this->Size();
    if (!HoldsData() || !target.HoldsData() || rect.left() < 0 || rect.top() < 0 || rect.right() >= s.width() ||
        rect.bottom() >= s.height() || rect.width() <= 0 || rect.height() <= 0 || target.Size() != rect.size())
      return false;
    const quint16 *src = Pixels();
    quint16 *dst = target.Pixels();
    const size_t rowElements = static_cast<size_t>(rect.width()) * Channels;
    for (int y = 0; y < rect.height(); ++y)
      std::memcpy(dst + static_cast<size_t>(y) * rowElements,
                  src + (static_cast<size_t>(rect.top() + y) * s.width() + rect.left()) * Channels,
                  rowElements * sizeof(quint16));
    return true;
  }

  bool tMirror(CSePa_Buffer &target) {
    return Map(target, false, [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); });
  }
  bool tFlip(CSePa_Buffer &target) {
    return Map(target, false, [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); });
  }
  // A quarter turn counter-clockwise: (x, y) -> (y, W - 1 - x).
  bool tRotateLeft(CSePa_Buffer &target) {
    return Map(target, true, [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); });
  }
  // A quarter turn clockwise: (x, y) -> (H - 1 - y, x).
  bool tRotateRight(CSePa_Buffer &target) {
    return Map(target, true, [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); });
  }

  // Copies the source's elements over these; both must hold data with the
  // same element count.
  bool tCopyFrom(CSePa_Buffer &source) {
    if (!HoldsData() || !source.HoldsData() || ElementCount() != source.ElementCount()) return false;
    const quint16 *src = source.Pixels();
    std::memmove(Pixels(), src, ElementCount() * sizeof(quint16));
    return true;
  }

  // Marks the buffer occupied; when it holds data every value v becomes
  // 65535 - v.
  void Invert() {
    m_pParam->bOccupied = true;
    if (!HoldsData()) return;
    quint16 *p = Pixels();
    const size_t n = ElementCount();
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<quint16>(65535 - p[i]);
  }

  // Fresh storage of the new size under the present clear policy (its
  // values read as 0); the record stays. Throws
  // Helper::CExceptionInvalidParameter for a non-positive side.
  bool tResize(const QSize &size) {
    GUI::LogLine(QStringLiteral("CSePa_Buffer::tResize()"));
    if (size.width() <= 0 || size.height() <= 0) throw Helper::CExceptionInvalidParameter();
    const auto policy = this->ClearPolicy();
    this->Destroy();
    return this->Create(size, policy);
  }

  // The content scaled bilinearly to a new size (pixel centres mapped onto
  // each other); the record stays. Used where occupied content must survive
  // a change of the common size. False, and nothing changed, without data.
  bool tResample(const QSize &size) {
    if (!HoldsData()) return false;
    if (size.width() <= 0 || size.height() <= 0) throw Helper::CExceptionInvalidParameter();
    if (size == this->Size()) return true;
    const QSize from = this->Size();
    const size_t count = static_cast<size_t>(from.width()) * from.height() * Channels;
    std::unique_ptr<quint16[]> copy(new quint16[count]);
    std::memcpy(copy.get(), Pixels(), count * sizeof(quint16));
    tResize(size);
    quint16 *dst = Pixels();
    const double sx = static_cast<double>(from.width()) / size.width();
    const double sy = static_cast<double>(from.height()) / size.height();
    for (int y = 0; y < size.height(); ++y) {
      const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, from.height() - 1.0);
      const int y0 = static_cast<int>(fy);
      const int y1 = std::min(y0 + 1, from.height() - 1);
      const double wy = fy - y0;
      for (int x = 0; x < size.width(); ++x) {
        const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, from.width() - 1.0);
        const int x0 = static_cast<int>(fx);
        const int x1 = std::min(x0 + 1, from.width() - 1);
        const double wx = fx - x0;
        for (int c = 0; c < Channels; ++c) {
          auto at = [&](int px, int py) {
            return static_cast<double>(copy[(static_cast<size_t>(py) * from.width() + px) * Channels + c]);
          };
          const double top = at(x0, y0) * (1 - wx) + at(x1, y0) * wx;
          const double bottom = at(x0, y1) * (1 - wx) + at(x1, y1) * wx;
          dst[(static_cast<size_t>(y) * size.width() + x) * Channels + c] =
              static_cast<quint16>(std::clamp(top * (1 - wy) + bottom * wy + 0.5, 0.0, 65535.0));
        }
      }
    }
    return true;
  }

  // Mask overlays follow the mask value in their alpha; off only for the 3D
  // mask, which is shown as an opaque grey picture.
  bool m_bAlphaOverlay = true;

 private:
  template <class F>
  bool Map(CSePa_Buffer &target, bool swapsSides, F mapping) {
    const QSize s = this->Size();
    const QSize wanted = swapsSides ? s.transposed() : s;
    if (!HoldsData() || !target.HoldsData() || target.Size() != wanted) return false;
    const quint16 *src = Pixels();
    quint16 *dst = target.Pixels();
    // Tiles keep the reads and the (turned) writes within the caches.
    constexpr int kTile = 64;
    for (int ty = 0; ty < s.height(); ty += kTile)
      for (int tx = 0; tx < s.width(); tx += kTile)
        for (int y = ty; y < std::min(ty + kTile, s.height()); ++y)
          for (int x = tx; x < std::min(tx + kTile, s.width()); ++x) {
            const QPoint t = mapping(x, y, s.width(), s.height());
            const quint16 *from = src + (static_cast<size_t>(y) * s.width() + x) * Channels;
            quint16 *to = dst + (static_cast<size_t>(t.y()) * wanted.width() + t.x()) * Channels;
            for (int c = 0; c < Channels; ++c) to[c] = from[c];
          }
    return true;
  }

  std::unique_ptr<T_PARAM> m_pParam;
};

using TSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using TSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;
