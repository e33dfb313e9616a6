#include "gui/panels/dock_standins.h"

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), StandInParticipant("HDRPostProcessingDockWidget") {}
void HDRPostProcessingDockWidget::infoText(QString &text) { text = HDRMainWindow::tr("<p>Expertenmodus</p>"); }

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags) : QDockWidget(parent, flags) {}

QStringList &StandInResetCalls() {
  static QStringList calls;
  return calls;
}

void RecordStandInCall(const char *name) { StandInResetCalls().append(QString::fromLatin1(name)); }

void HDRTimelineDockWidget::adjustFloatingSize(bool adjust) {
  if (isFloating() && adjust) resize(sizeHint());
}

void CCompareDockWidget::applyDockSize(bool adjust) {
  const int side = HDRDockWidget::dockWidthFor(MP_UI_GetScreenWidth());
  if (isFloating()) {
    setMinimumSize(side, side);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (adjust) resize(sizeHint().expandedTo(QSize(side, side)));
  } else {
    setFixedSize(side, side);
  }
}
