#pragma once
// The colour-wheel page of the painter's central area: the disc, a toggle
// between the smooth and the grating disc, and a close button. It is opened
// with a colour id and the current colour; a pick announces
// SigColorSelect(id, colour) and then SigClose, the close button only
// SigClose.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPushButton;
class CSePa_ColorWheelLabel;

namespace GUI {
class CPushButton;
}

class CSePa_ColorWheel : public QWidget {
  Q_OBJECT

 public:
  explicit CSePa_ColorWheel(QWidget *parent);
  ~CSePa_ColorWheel() override;

  void SetColor(int colorId, const QColor &color);
  int ColorId() const { return m_iColorId; }
  QColor CurrentColor() const { return m_CurrentColor; }
  CSePa_ColorWheelLabel *Label() const { return m_pLabel; }
  GUI::CPushButton *GratingButton() const { return m_pGrating; }
  QPushButton *CloseButton() const { return m_pClose; }
  // The label's side for the page's size.
  void FitLabel();

 signals:
  void SigColorSelect(int colorId, const QColor &color);
  void SigClose();

 public slots:
  void OnClose();
  void OnGrating();
  void OnColorSelect(const QColor &color);

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void CreateButtons(class QVBoxLayout *layout);

  int m_iColorId = 0;
  QColor m_CurrentColor{0, 0, 0, 0};
  CSePa_ColorWheelLabel *m_pLabel = nullptr;
  GUI::CPushButton *m_pGrating = nullptr;
  QPushButton *m_pClose = nullptr;
};
