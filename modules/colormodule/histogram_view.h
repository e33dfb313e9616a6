#pragma once
// The colour module's live histogram of the result image and, beneath it,
// the colour under the cursor in the image view as a swatch, as red, green
// and blue and as hue, saturation and lightness.

#include <QtGui/QColor>
#include <QtGui/QImage>

#include "kit/image_buffers.h"
#include "modules/colormodule/base_controls.h"

class HDRCollapsible;

namespace GUI {
class CColorElement;
}

namespace ColorModule {

class CHistogrammControls;

class CHistogrammImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  explicit CHistogrammImage(CHistogrammControls *owner);
  ~CHistogrammImage() override;

  // Draws the histogram of the window's result image at the widget's size;
  // false without a result or when drawing fails (the old image stays).
  // Throws Helper::CExceptionInvalidParameter for an empty widget.
  bool CreateImage();
  void CleanUp();
  const QImage &HistogramImage() const { return m_Image; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  CHistogrammControls *m_pOwner;
  Helper::CARGB32Buffer m_Pixels;
  QImage m_Image;
};

class CHistogrammControls : public CControlBase<GUI::CGlobalSectionFrame> {
  Q_OBJECT

 public:
  explicit CHistogrammControls(CColorModule *window);
  ~CHistogrammControls() override;

  void CleanUp() { m_pImage->CleanUp(); }
  void Reset();

  HDRCollapsible *Section() const { return m_pSection; }
  CHistogrammImage *Image() const { return m_pImage; }
  // The swatch, the red/green/blue and the hue/saturation/lightness element.
  GUI::CColorElement *ColorElement(int i) const { return i >= 0 && i < 3 ? m_pElements[i] : nullptr; }

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnSetMouseColor(bool inside, QColor colour);

 private:
  HDRCollapsible *m_pSection = nullptr;
  CHistogrammImage *m_pImage = nullptr;
  GUI::CColorElement *m_pElements[3] = {nullptr, nullptr, nullptr};
};

}  // namespace ColorModule
