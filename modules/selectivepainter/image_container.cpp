/*
 * Holds the composite images and the checkerboard and keeps them at one working size. Creation
 * keeps, rescales or renews the slots, while crop, mirror, flip and turns share one helper that
 * runs a task over the chosen slots. Both paths drop the checkerboard, which is drawn again on
 * request. Look-ups return a reference even when there is nothing to give, by lending the shared
 * scratch image.
 */
#include "modules/selectivepainter/image_container.h"

#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/painter_exceptions.h"

namespace {
// Translates the slot index into the composite sub type that the enabled test expects.
bool SlotEnabled(int slot) {
  return CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eCOMPOSITE,
                                           CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eCOMPOSITE, slot));
}
}  // namespace

CSePa_ImageContainer::CSePa_ImageContainer(QObject *owner) : QObject(owner), CSePa_BufferContainer(owner) {
  for (int i = 0; i < kImageCount; ++i) {
    // The slots share one data id and differ by index, which keeps their settings groups apart
    // when BeginGroup() is called on the key.
    m_Images[static_cast<size_t>(i)].Param().key.iDataId = 19;
    m_Images[static_cast<size_t>(i)].Param().key.iIdx = i;
  }
}

CSePa_ImageContainer::~CSePa_ImageContainer() = default;

void CSePa_ImageContainer::tCreateImages(const QSize &size) {
  if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
  if (m_bCreated) {
    // A single unfit enabled slot is enough to send all of them through the loop below, where
    // occupied ones are resampled.
    bool valid = true;
    for (int i = 0; i < kImageCount && valid; ++i)
      if (SlotEnabled(i)) valid = IsBufferValid(m_Images[static_cast<size_t>(i)], size);
    if (valid && m_Size == size) return;
  }
  // Each enabled slot is counted again in the loop, so the counters must start afresh.
  ResetCounters();
  for (int i = 0; i < kImageCount; ++i) {
    if (!SlotEnabled(i)) continue;
    TSePa_ImageBuffer &image = m_Images[static_cast<size_t>(i)];
    if (image.IsOccupied() && image.HoldsData()) {
      // A painted or pasted image survives a change of the working size.
      image.tResample(size);
      GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tCreateImages() -> Occupied image %1 scaled to %2/%3.")
                       .arg(i)
                       .arg(size.width())
                       .arg(size.height()));
    } else {
      image.Destroy();
      image.Create(size, Helper::CGrowingBufferBase::eCP_ON_FIRST_USE);
      image.Param().Reset();
    }
    Count(image);
  }
  // The checkerboard stands in for an empty slot only where a composite
  // mask shows one: it is drawn at the first request, not at every opening.
  DropCheckerboard();
  SetCreated(size);
}

void CSePa_ImageContainer::DropCheckerboard() {
  m_Checkerboard.Destroy();
  m_Checkerboard.Param().Reset();
}

bool CSePa_ImageContainer::CreateCheckerboard(const QSize &size) {
  DropCheckerboard();
  // A failed allocation becomes a false result here, so the look-up can fall back to the scratch
  // image and the painter goes on.
  try {
    m_Checkerboard.Create(size, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
  } catch (const std::exception &) {
    DropCheckerboard();
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::CreateCheckerboard() -> No memory for %1/%2.")
                     .arg(size.width())
                     .arg(size.height()));
    return false;
  }
  if (m_Checkerboard.SetCheckerboard()) return true;
  // A half-made board must not stay: GetCheckerboardImage() would take its held data for a
  // finished drawing.
  DropCheckerboard();
  return false;
}

// The buffers are released between BeginDestroy() and CommitDestroy(), after the ready flag has
// been taken down.
void CSePa_ImageContainer::tDestroyImages() {
  BeginDestroy();
  m_bAvailable = false;
  for (TSePa_ImageBuffer &image : m_Images) DestroyBuffer(image);
  DestroyBuffer(m_Checkerboard);
  CommitDestroy();
}

TSePa_ImageBuffer &CSePa_ImageContainer::GetImageBuffer(int slot) {
  if (m_bCreated && slot >= 0 && slot < kImageCount) return m_Images[static_cast<size_t>(slot)];
  // Emptied at each loan, so nothing an earlier borrower wrote shows up. Borrowers share this one
  // image and should not keep the reference.
  m_Scratch.Empty();
  return m_Scratch;
}

TSePa_ImageBuffer &CSePa_ImageContainer::GetCheckerboardImage() {
  // The size is compared too, so a board drawn for another working size is not handed out.
  const bool drawn = m_Checkerboard.HoldsData() && m_Checkerboard.Size() == m_Size;
  if (m_bCreated && (drawn || CreateCheckerboard(m_Size))) return m_Checkerboard;
  m_Scratch.Empty();
  return m_Scratch;
}

void CSePa_ImageContainer::CheckAvailable() {
  // Cleared first, so that either exception leaves the images marked as not ready.
  m_bAvailable = false;
  if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
  if (m_Size.width() <= 0 || m_Size.height() <= 0) throw Helper::CExceptionInvalidParameter();
  m_bAvailable = true;
}

void CSePa_ImageContainer::PerformTask(int task, int selector, const QRect &rect, TSePa_ImageBuffer &work) {
  // Selector 3 means slot 3 alone, while -1 or 8 means all. A disabled slot is skipped even when
  // it is named. The caller's work buffer is passed to each task in turn.
  const bool all = selector < 0 || selector >= kImageCount;
  for (int i = 0; i < kImageCount; ++i)
    if (SlotEnabled(i) && (all || i == selector)) tPerformTask(task, rect, work, m_Images[static_cast<size_t>(i)]);
  // Drawn again at the new size when it is next asked for.
  DropCheckerboard();
}

void CSePa_ImageContainer::tPerformCrop(int selector, const QRect &rect, TSePa_ImageBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformCrop()"));
  PerformTask(eTASK_CROP, selector, rect, work);
}

void CSePa_ImageContainer::tPerformMirror(int selector, TSePa_ImageBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformMirror()"));
  // Only the crop needs a rectangle; the other tasks pass an empty one.
  PerformTask(eTASK_MIRROR, selector, QRect(), work);
}

void CSePa_ImageContainer::tPerformFlip(int selector, TSePa_ImageBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformFlip()"));
  PerformTask(eTASK_FLIP, selector, QRect(), work);
}

void CSePa_ImageContainer::tPerformRotateLeft(int selector, TSePa_ImageBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformRotateLeft()"));
  PerformTask(eTASK_ROTATE_LEFT, selector, QRect(), work);
}

void CSePa_ImageContainer::tPerformRotateRight(int selector, TSePa_ImageBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformRotateRight()"));
  PerformTask(eTASK_ROTATE_RIGHT, selector, QRect(), work);
}
