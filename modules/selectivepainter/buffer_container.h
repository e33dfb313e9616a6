#pragma once
// The common part of the selective painter's two containers (masks and
// composite images): the common size and creation state, the work buffer of
// the geometry tasks and the bookkeeping of created and destroyed buffers.
// The buffer files of a save or load are listed by the containers' own
// tSave and tLoad.
//
// Geometry: crop, mirror, flip and the two rotations apply to every occupied
// buffer (the image container honours a slot selector); unoccupied buffers
// are only brought to the new size, with values 0; buffers without storage
// stay without.

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVector>

#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "kit/text_helpers.h"
#include "modules/selectivepainter/painter_buffer.h"

// Task numbers of the geometry operations.
enum ESePa_Task : int { eTASK_CROP = 0, eTASK_MIRROR = 1, eTASK_FLIP = 2, eTASK_ROTATE_LEFT = 3, eTASK_ROTATE_RIGHT = 4 };

template <class T_BUFFER>
class CSePa_BufferContainer {
 public:
  explicit CSePa_BufferContainer(QObject *owner) : m_pOwner(owner) {}
  virtual ~CSePa_BufferContainer() = default;
  CSePa_BufferContainer(const CSePa_BufferContainer &) = delete;
  CSePa_BufferContainer &operator=(const CSePa_BufferContainer &) = delete;

  bool IsCreated() const { return m_bCreated; }
  QSize Size() const { return m_Size; }
  T_BUFFER &WorkBuffer() { return m_WorkBuffer; }

  // "<folder>/<prefix><NN>.dat".
  static QString DataFileName(const QString &folder, const QString &prefix, int index) {
    return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QLatin1Char('0'));
  }

  // The buffer's sides equal the requested ones.
  static bool IsBufferValid(const T_BUFFER &buffer, const QSize &size) {
    const QSize s = buffer.Size();
    const bool valid = s == size;
    GUI::LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                                "Requested size: ( %3 / %4 ) -> %5")
                     .arg(s.width())
                     .arg(s.height())
                     .arg(size.width())
                     .arg(size.height())
                     .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
    return valid;
  }

  // Crops every buffer to left <= x < right, top <= y < bottom. Nothing when
  // the container is not created; an empty rectangle throws
  // Helper::CExceptionInvalidParameter before any buffer changes.
  void Crop(int selector, int left, int top, int right, int bottom) {
    if (!m_bCreated) return;
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) throw Helper::CExceptionInvalidParameter();
    GUI::LogLine(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                     .arg(top)
                     .arg(left)
                     .arg(bottom - 1)
                     .arg(right - 1));
    RunWithWorkBuffer(QSize(width, height), [&] {
      tPerformCrop(selector, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), m_WorkBuffer);
    });
  }
  void RotateLeft(int selector) { Rotate([&] { tPerformRotateLeft(selector, m_WorkBuffer); }); }
  // Mirrors (left-right) or flips (top-bottom) every buffer through a work
  // buffer of the container's size; nothing when the container is not created.
  void Mirror(int selector) {
    if (m_bCreated) RunWithWorkBuffer(m_Size, [&] { tPerformMirror(selector, m_WorkBuffer); });
  }
  void Flip(int selector) {
    if (m_bCreated) RunWithWorkBuffer(m_Size, [&] { tPerformFlip(selector, m_WorkBuffer); });
  }
  void RotateRight(int selector) { Rotate([&] { tPerformRotateRight(selector, m_WorkBuffer); }); }

  // The five geometry tasks over the container's buffers; mirror and flip
  // callers create the work buffer at the container's size themselves.
  virtual void tPerformCrop(int selector, const QRect &rect, T_BUFFER &work) = 0;
  virtual void tPerformMirror(int selector, T_BUFFER &work) = 0;
  virtual void tPerformFlip(int selector, T_BUFFER &work) = 0;
  virtual void tPerformRotateLeft(int selector, T_BUFFER &work) = 0;
  virtual void tPerformRotateRight(int selector, T_BUFFER &work) = 0;

 protected:
  // Applies one task to one buffer: an occupied buffer is transformed into
  // the work buffer, every buffer with storage is brought to the work
  // buffer's size, and the transformed content is copied back.
  void tPerformTask(int task, const QRect &rect, T_BUFFER &work, T_BUFFER &buffer) {
    bool done = false;
    if (buffer.IsOccupied()) {
      GUI::LogLine(QStringLiteral(
          "CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task."));
      switch (task) {
        case eTASK_CROP: done = buffer.tCrop(rect, work); break;
        case eTASK_MIRROR: done = buffer.tMirror(work); break;
        case eTASK_FLIP: done = buffer.tFlip(work); break;
        case eTASK_ROTATE_LEFT: done = buffer.tRotateLeft(work); break;
        case eTASK_ROTATE_RIGHT: done = buffer.tRotateRight(work); break;
        default: break;
      }
    }
    if (buffer.HoldsData()) buffer.tResize(work.Size());
    if (done) buffer.tCopyFrom(work);
  }

  void ResetCounters() {
    m_uBufferCount = 0;
    m_uTotalBytes = 0;
  }
  void Count(const T_BUFFER &buffer) {
    ++m_uBufferCount;
    m_uTotalBytes += static_cast<quint64>(buffer.ElementCount()) * sizeof(quint16);
  }
  void SetCreated(const QSize &size) {
    m_bCreated = true;
    m_Size = size;
    if (m_uBufferCount != 0)
      GUI::LogLine(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                       .arg(m_uBufferCount)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(Helper::FormatMemorySize(m_uTotalBytes)));
  }
  // Destroys a buffer's storage (counted when it held data) and resets its record.
  void DestroyBuffer(T_BUFFER &buffer) {
    if (buffer.HoldsData()) Count(buffer);
    buffer.Empty();
  }
  void BeginDestroy() {
    m_bCreated = false;
    m_Size = QSize(0, 0);
    ResetCounters();
  }
  void CommitDestroy() {
    if (m_uBufferCount != 0)
      GUI::LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                       .arg(m_uBufferCount)
                       .arg(Helper::FormatMemorySize(m_uTotalBytes)));
  }

  QObject *m_pOwner = nullptr;
  bool m_bCreated = false;
  QSize m_Size{0, 0};
  T_BUFFER m_WorkBuffer;
  quint64 m_uBufferCount = 0;
  quint64 m_uTotalBytes = 0;

 private:
  template <class F>
  void RunWithWorkBuffer(const QSize &size, F task) {
    m_WorkBuffer.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    m_WorkBuffer.Param().Reset();
    try {
      task();
    } catch (...) {
      m_WorkBuffer.Empty();
      throw;
    }
    m_WorkBuffer.Empty();
    m_Size = size;
  }

  template <class F>
  void Rotate(F task) {
    if (!m_bCreated) return;
    if (m_Size.width() <= 0 || m_Size.height() <= 0) throw Helper::CExceptionInvalidParameter();
    RunWithWorkBuffer(m_Size.transposed(), task);
  }
};
