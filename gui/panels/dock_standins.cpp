#include "gui/panels/dock_standins.h"

#include "gui/mainwindow/main_window.h"

HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), StandInParticipant("HDRExposureDockWidget") {}
void HDRExposureDockWidget::infoText(QString &text) { text = HDRMainWindow::tr("<p>Belichtungsreihe</p>"); }

HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), StandInParticipant("HDROperatorDockWidget") {}
void HDROperatorDockWidget::infoText(QString &text) { text = HDRMainWindow::tr("<p>HDR Algorithmen</p>"); }

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), StandInParticipant("HDRPostProcessingDockWidget") {}
void HDRPostProcessingDockWidget::infoText(QString &text) { text = HDRMainWindow::tr("<p>Expertenmodus</p>"); }

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), StandInParticipant("HDRPresetsDockWidget") {}
void HDRPresetsDockWidget::infoText(QString &text) { text = HDRMainWindow::tr("<p>Voreinstellungen</p>"); }

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags) {}

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags) : QDockWidget(parent, flags) {}
