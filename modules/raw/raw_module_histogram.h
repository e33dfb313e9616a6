#pragma once
// The histogram area of the RAW module window: the histogram of the last
// developed preview and the colour under the mouse in the preview as a
// swatch with its RGB and HSL components.

#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include "kit/collapsible.h"
#include "kit/image_buffers.h"

struct SRawModuleBufferRef;

namespace GUI {
class CColorElement;
}

class CRawModuleHistogramm : public QLabel {
  Q_OBJECT
 public:
  CRawModuleHistogramm(QWidget *parent, int width, int height);
  ~CRawModuleHistogramm() override;

  // Background and border grid only.
  void DrawEmpty();
  // The channel histograms of an RGB48 image; a failed drawing keeps the
  // previous picture.
  void DrawImage(const SRawModuleBufferRef &ref);
  int DrawingWidth() const { return m_iWidth; }
  int DrawingHeight() const { return m_iHeight; }

 private:
  void Show();

  Helper::CGrowingBuffer<quint32> m_Buffer;
  int m_iWidth;
  int m_iHeight;
};

class CRawModuleHistogrammAera : public HDRCollapsible {
  Q_OBJECT
 public:
  explicit CRawModuleHistogrammAera(QWidget *window);

  CRawModuleHistogramm *Histogram() const { return m_pHistogram; }
  GUI::CColorElement *RgbField() const { return m_pRgb; }
  GUI::CColorElement *HslField() const { return m_pHsl; }
  QLabel *Swatch() const { return m_pSwatch; }
  QColor CurrentColor() const { return m_Colour; }
  int SwatchFills() const { return m_iSwatchFills; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnSetMouseColor(bool valid, QColor colour);

 private:
  CRawModuleHistogramm *m_pHistogram = nullptr;
  GUI::CColorElement *m_pRgb = nullptr;
  GUI::CColorElement *m_pHsl = nullptr;
  QLabel *m_pSwatch = nullptr;
  QPixmap m_SwatchPixmap;
  QColor m_Colour;
  int m_iSwatchFills = 0;
};
