/*
 * Builds the dock's row of switches and the picture below it, and turns user actions into signals.
 * A toggled switch ends in updateHistogram and a click on the picture in showHistogram; the drawn
 * result comes back through setPixmap. The picture's size is fixed once in the constructor from
 * the screen width.
 */
#include "gui/panels/histogram_dock.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>

#include "engine/core/state.h"
#include "gui/panels/_qlabel.h"
#include "kit/screen_scale.h"

namespace {

QString WrapToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Screen classes other than the two large ones share the smallest value.
int ExtraFor(int screenWidth) {
  switch (GUI::ScreenClassOf(screenWidth)) {
    case GUI::eSC_VERY_LARGE:
      return 250;
    case GUI::eSC_LARGE:
      return 150;
    default:
      return 80;
  }
}

}  // namespace

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  QVBoxLayout *layout = contentLayout();
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto *row = new QHBoxLayout();
  row->setSpacing(0);
  layout->addLayout(row);
  const auto makeSwitch = [&](const QString &text, const QString &tip, bool on, const char *style) {
    auto *box = new QCheckBox(text, this);
    box->setToolTip(WrapToolTip(tip));
    box->setChecked(on);
    box->setStyleSheet(QString::fromLatin1(style));
    // Connected after setChecked, so the initial states do not emit updateHistogram while the dock
    // is still being built.
    connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
    row->addWidget(box);
    return box;
  };
  m_pLuminanceCheckBox =
      makeSwitch(tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, "QCheckBox { font: 16px; }");
  m_pRedCheckBox =
      makeSwitch(tr("R"), tr("tooltip Histogramm Rotanteil"), true, "QCheckBox { color: red; font: 16px; }");
  m_pGreenCheckBox =
      makeSwitch(tr("G"), tr("tooltip Histogramm Grünanteil"), true, "QCheckBox { color: green; font: 16px; }");
  m_pBlueCheckBox =
      makeSwitch(tr("B"), tr("tooltip Histogramm Blauanteil"), true, "QCheckBox { color: blue; font: 16px; }");
  m_pCumulativeCheckBox =
      makeSwitch(tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false, "QCheckBox { font: 14px; }");
  m_pHistogramLabel = new _QLabel(this);
  m_pHistogramLabel->setFixedSize(PictureSizeFor(MP_UI_GetScreenWidth()));
  layout->addWidget(m_pHistogramLabel);
  connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
  // The content has to take its final size first, because the dock's fixed height is computed from
  // it on the next line.
  m_pContentWidget->adjustSize();
  setFixedHeight(m_pContentWidget->height() + 25);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

QSize HDRHistogramDockWidget::PictureSizeFor(int screenWidth) {
  const int extra = ExtraFor(screenWidth);
  // Integer division drops the fraction: 80 gives 328 x 210, 150 gives 398 x 262 and 250 gives 498
  // x 337.
  return QSize(extra + 248, extra * 3 / 4 + 150);
}

void HDRHistogramDockWidget::setPixmap(const QPixmap &pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent *event) {
  // Emitted before the base class handles the event, so directly connected slots run while the
  // dock is not yet hidden.
  emit closeClicked();
  QDockWidget::closeEvent(event);
}
