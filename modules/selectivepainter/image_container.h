#pragma once
// The selective painter's composite images: eight RGB48 images (one per
// composite slot), the checkerboard shown for an empty slot, and a scratch
// image that the look-ups hand out, emptied, when no image is available.
//
// Creating at the size the images already have keeps them; creating at
// another size keeps every occupied image, scaled to the new size, and
// re-creates the others empty.

#include <QtCore/QObject>

#include <array>
#include <functional>

#include "modules/selectivepainter/buffer_container.h"
#include "modules/selectivepainter/painter_data_files.h"

class QSettings;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer> {
  Q_OBJECT

 public:
  static constexpr int kImageCount = 8;

  explicit CSePa_ImageContainer(QObject *owner = nullptr);
  ~CSePa_ImageContainer() override;

  // Creates the images at the size (see above). Throws
  // Helper::CExceptionInvalidParameter for a side below 1, before any change.
  void tCreateImages(const QSize &size);
  void tDestroyImages();

  // The composite image of slot 0..7 when created, else the scratch image
  // emptied.
  TSePa_ImageBuffer &GetImageBuffer(int slot);
  // The grey checkerboard at the images' size, drawn at the first request
  // after a creation or a change of size; the scratch image emptied when the
  // images are not created or there is no memory for it.
  TSePa_ImageBuffer &GetCheckerboardImage();
  // Clears the ready flag; throws CSePa_ExceptionImagesNotAvailable when not
  // created and Helper::CExceptionInvalidParameter for an empty size; else
  // sets the flag.
  void CheckAvailable();
  bool IsAvailable() const { return m_bAvailable; }
  void SetUnavailable() { m_bAvailable = false; }

  // Project storage as the mask container's: "CompositeImageResolution",
  // the "Image_Composite_" groups and the files of occupied images.
  void tSave(QSettings *settings, const QString &folder, QList<SSePa_DataFile> *files);
  void tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion &version,
             const std::function<bool(const QSize &)> &acceptSize, QList<SSePa_DataFile> *files);

  // Slots outside 0..7 select all eight; the checkerboard always follows and
  // is drawn again.
  void tPerformCrop(int selector, const QRect &rect, TSePa_ImageBuffer &work) override;
  void tPerformMirror(int selector, TSePa_ImageBuffer &work) override;
  void tPerformFlip(int selector, TSePa_ImageBuffer &work) override;
  void tPerformRotateLeft(int selector, TSePa_ImageBuffer &work) override;
  void tPerformRotateRight(int selector, TSePa_ImageBuffer &work) override;

 private:
  void PerformTask(int task, int selector, const QRect &rect, TSePa_ImageBuffer &work);
  // Draws the checkerboard at the size; false (and none held) without memory.
  bool CreateCheckerboard(const QSize &size);
  void DropCheckerboard();

  std::array<TSePa_ImageBuffer, kImageCount> m_Images;
  TSePa_ImageBuffer m_Checkerboard;
  TSePa_ImageBuffer m_Scratch;
  bool m_bAvailable = false;
};
