#pragma once
// Growing pixel buffers of the module windows. A buffer is allocated once for
// a number of elements and reused while later requests fit; it is zeroed at
// allocation, lazily at its first use, or never, by its clear policy. Every
// allocation and release is logged to standard output.
//
// Storage comes zeroed from calloc: large blocks are fresh pages of the
// system, which read as zero and cost nothing until they are written, so a
// painter that holds fifty full-size masks does not touch gigabytes of
// memory when it opens. A clear is only written where the storage may hold
// old contents (storage that was handed out before).

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "kit/exceptions.h"
#include "kit/kit_log.h"

namespace Helper {

class CGrowingBufferBase {
 public:
  enum EClearPolicy : quint32 { eCP_NO_CLEAR = 0, eCP_ON_CREATE = 1, eCP_ON_FIRST_USE = 2 };

  static QString ClearPolicyName(EClearPolicy policy);

  virtual void Destroy() = 0;

 protected:
  CGrowingBufferBase() = default;
  ~CGrowingBufferBase() = default;
};

template <typename T>
class CGrowingBuffer : public CGrowingBufferBase {
  // Zeroed bytes must be a valid element and the storage needs no constructor.
  static_assert(std::is_trivial_v<T>, "growing buffers hold plain pixel values");

 public:
  CGrowingBuffer() = default;
  ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }
  CGrowingBuffer(const CGrowingBuffer &) = delete;
  CGrowingBuffer &operator=(const CGrowingBuffer &) = delete;

  // Reuses the allocation when count fits (result false), otherwise releases
  // it and allocates count elements under the given policy (result true).
  // Throws std::bad_alloc without memory (the buffer is then empty).
  bool tCreate(quint32 count, EClearPolicy policy) {
    if (m_pData != nullptr && count <= m_uCapacity) return false;
    Destroy();
    // At least one element: an empty request still holds an allocation,
    // which the next empty request reuses.
    void *storage = std::calloc(count > 0 ? count : 1u, sizeof(T));
    if (storage == nullptr) throw std::bad_alloc();
    m_pData = static_cast<T *>(storage);
    m_uCapacity = count;
    m_bZero = true;
    m_eClearPolicy = policy;
    m_bCleared = policy == eCP_ON_CREATE && count > 0;
    GUI::LogLine(QStringLiteral("CGrowingBuffer::tCreate() -> Size: %1 - Clear policy: %2")
                     .arg(ByteSize(count))
                     .arg(ClearPolicyName(policy)));
    return true;
  }

  void Destroy() override {
    if (m_pData == nullptr && m_uCapacity == 0) return;
    GUI::LogLine(QStringLiteral("CGrowingBuffer::Destroy() -> Size: %1").arg(ByteSize(m_uCapacity)));
    m_eClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_bZero = false;
    m_uCapacity = 0;
    std::free(m_pData);
    m_pData = nullptr;
  }

  // The access path to the elements: zeroes a first-use buffer once, then
  // returns the data (null when nothing is allocated). Storage never handed
  // out is still zero from its allocation and is not written again.
  T *HandleClearPolicy() {
    if (!m_bCleared && m_eClearPolicy == eCP_ON_FIRST_USE) {
      GUI::LogLine(QStringLiteral("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..."));
      if (m_pData != nullptr && m_uCapacity > 0) {
        if (!m_bZero) std::memset(static_cast<void *>(m_pData), 0, ByteSize(m_uCapacity));
        m_bCleared = true;
      }
    }
    m_bZero = false;  // the caller may write through the pointer
    return (m_pData != nullptr && m_uCapacity > 0) ? m_pData : nullptr;
  }

  EClearPolicy ClearPolicy() const { return m_eClearPolicy; }
  bool IsCleared() const { return m_bCleared; }
  quint32 Capacity() const { return m_uCapacity; }
  // The elements without applying the clear policy.
  const T *Data() const { return m_pData; }

 protected:
  static quint64 ByteSize(quint32 count) { return static_cast<quint64>(count) * sizeof(T); }
  T *RawData() {
    m_bZero = false;
    return m_pData;
  }

 private:
  EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
  bool m_bCleared = false;
  // The storage reads as zero: fresh from calloc and never handed out.
  bool m_bZero = false;
  quint32 m_uCapacity = 0;
  T *m_pData = nullptr;
};

// A growing buffer that also remembers its size in pixels.
template <typename T, int Channels>
class CImageBuffer : public CGrowingBuffer<T> {
 public:
  using typename CGrowingBufferBase::EClearPolicy;

  // Width and height must be > 0 and width x height x channels must fit the
  // 32-bit element count; otherwise CExceptionInvalidParameter is thrown and
  // the buffer keeps its allocation and size. The size is stored also when
  // the allocation is reused (result false).
  bool Create(const QSize &size, EClearPolicy policy) {
    if (size.width() <= 0 || size.height() <= 0) throw CExceptionInvalidParameter();
    const quint64 count = static_cast<quint64>(size.width()) * static_cast<quint64>(size.height()) *
                          static_cast<quint64>(Channels);
    if (count > std::numeric_limits<quint32>::max()) throw CExceptionInvalidParameter();
    const bool created = this->tCreate(static_cast<quint32>(count), policy);
    m_Size = size;
    return created;
  }

  void Destroy() override {
    m_Size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
  }

  QSize Size() const { return m_Size; }

 private:
  QSize m_Size{0, 0};
};

// Display images, 0xAARRGGBB per pixel.
class CARGB32Buffer : public CImageBuffer<quint32, 1> {};

// Masks and grey planes.
class CMono16Buffer : public CImageBuffer<quint16, 1> {};

// 16-bit RGB images, R, G, B interleaved.
class CRGB48Buffer : public CImageBuffer<quint16, 3> {
 public:
  // Fills the image with the grey checkerboard that marks an empty slot (24
  // squares along the longer side). False for an empty buffer.
  bool SetCheckerboard();
};

// A non-owning reference to 16-bit pixels and their size.
struct SImageRef {
  quint16 *pixels = nullptr;
  QSize size{0, 0};

  SImageRef() = default;
  SImageRef(quint16 *p, const QSize &s) : pixels(p), size(s) {}
  void Set(quint16 *p, const QSize &s) {
    pixels = p;
    size = s;
  }
  void Clear() {
    pixels = nullptr;
    size = QSize(0, 0);
  }
  bool IsValid() const { return pixels != nullptr && size.width() > 0 && size.height() > 0; }
};

// Block copies between the pixel layouts; rows follow each other without
// gaps. Nothing happens for a null pointer or a non-positive size.
void ConvertARGB32ToRGB48(const QSize &size, const uchar *argb, quint16 *rgb48);
void ConvertGrey16ToRGB48(const QSize &size, const quint16 *grey, quint16 *rgb48);
void ConvertRGB48ToGrey16(const QSize &size, const quint16 *rgb48, quint16 *grey);

}  // namespace Helper
