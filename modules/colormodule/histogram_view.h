#pragma once
// The colour module's live histogram of the result image with the RGB and
// HSL read-out of the pixel under the cursor.

#include <QtGui/QColor>
#include <QtGui/QImage>

#include "modules/colormodule/base_controls.h"

class HDRCollapsible;
class QLabel;

namespace ColorModule {

class CHistogrammControls : public CControlBase<GUI::CGlobalSectionFrame> {
  Q_OBJECT

 public:
  explicit CHistogrammControls(CColorModule *window);
  // Draws the histogram of the window's result image; false without one.
  bool Rebuild();
  void CleanUp();
  void Reset();
  HDRCollapsible *Section() const { return m_pSection; }
  const QImage &Histogram() const { return m_Histogram; }
  QLabel *ReadOut() const { return m_pReadOut; }

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnSetMouseColor(bool inside, QColor colour);

 private:
  HDRCollapsible *m_pSection = nullptr;
  QLabel *m_pGraph = nullptr;
  QLabel *m_pReadOut = nullptr;
  QImage m_Histogram;
};

}  // namespace ColorModule
