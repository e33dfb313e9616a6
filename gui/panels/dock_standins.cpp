// Stand-ins for the EXIF, histogram and compare docks (see the header).
#include "gui/panels/dock_standins.h"

#include <QtCore/QCoreApplication>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "engine/engine.h"
#include "engine/pipeline/post_processing.h"

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
  QWidget *body = contentWidget();
  QVBoxLayout *layout = contentLayout();
  m_pHistogramLabel = new QLabel(body);
  m_pHistogramLabel->setFixedSize(256, 128);
  layout->addWidget(m_pHistogramLabel);
  auto *row = new QHBoxLayout();
  // Each box is checked before it is connected, so the initial states emit no updateHistogram. The
  // calls below fix the order in the row.
  const auto box = [&](const QString &text, bool on) {
    auto *check = new QCheckBox(text, body);
    check->setChecked(on);
    connect(check, &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
    row->addWidget(check);
    return check;
  };
  m_pLuminanceCheckBox = box(QCoreApplication::translate("HDRMainWindow", "Luminanz"), true);
  m_pRedCheckBox = box(QCoreApplication::translate("HDRMainWindow", "R"), true);
  m_pGreenCheckBox = box(QCoreApplication::translate("HDRMainWindow", "G"), true);
  m_pBlueCheckBox = box(QCoreApplication::translate("HDRMainWindow", "B"), true);
  m_pCumulativeCheckBox = box(QCoreApplication::translate("HDRMainWindow", "kumulativ"), false);
  // The row was created without a parent; adding it here hands its ownership to the content
  // layout.
  layout->addLayout(row);
  body->adjustSize();
}

void HDRHistogramDockWidget::setPixmap(const QPixmap &pixmap) { m_pHistogramLabel->setPixmap(pixmap); }


CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags) : QDockWidget(parent, flags) {}

void CCompareDockWidget::applyDockSize(bool adjust) {
  const int side = HDRDockWidget::dockWidthFor(MP_UI_GetScreenWidth());
  if (isFloating()) {
    setMinimumSize(side, side);
    // Docking fixes the size by setting minimum and maximum alike, so the maximum must be lifted
    // again or a floating dock could not be enlarged.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The hint can enlarge the dock but not take it below the square: with a side of 432, a hint
    // of 200 x 500 gives 432 x 500.
    if (adjust) resize(sizeHint().expandedTo(QSize(side, side)));
  } else {
    setFixedSize(side, side);
  }
}
