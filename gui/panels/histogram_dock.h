#pragma once
// The histogram dock: five switches (luminance, red, green, blue,
// cumulative) over the histogram picture. It draws nothing itself: a switch
// asks the main window to draw again (updateHistogram), which reads the
// switches and the picture's size and hands the result back (setPixmap); a
// press on the picture asks for the large histogram (showHistogram).

#include "gui/panels/_qlabel.h"
#include "kit/dock_dialog_base.h"

class QCheckBox;
class QPixmap;

class HDRHistogramDockWidget : public HDRDockWidget {
  Q_OBJECT

 public:
  HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRHistogramDockWidget() override;

  void infoText(QString &) override {}
  // The picture the main window drew; its size is the drawing size.
  void setPixmap(const QPixmap &pixmap);
  // Picture size for a screen width: (E + 248) x (E * 3 / 4 + 150) with
  // E = 80, 150 or 250 by screen class.
  static QSize PictureSizeFor(int screenWidth);

  _QLabel *m_pHistogramLabel = nullptr;
  QCheckBox *m_pLuminanceCheckBox = nullptr, *m_pRedCheckBox = nullptr, *m_pGreenCheckBox = nullptr;
  QCheckBox *m_pBlueCheckBox = nullptr, *m_pCumulativeCheckBox = nullptr;

 signals:
  void updateHistogram();
  void showHistogram();
  void closeClicked();

 public slots:
  void checkBoxToggled();
  void labelClicked();

 protected:
  void closeEvent(QCloseEvent *event) override;
};
