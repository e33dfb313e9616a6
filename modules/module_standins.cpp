// Stand-ins for the module windows whose owners are not built yet (see the header).
#include "modules/module_standins.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "model/exposure_series.h"
#include "modules/viewers/shortcut_settings.h"

HDRBatchWindow::HDRBatchWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setObjectName(QStringLiteral("batch_window"));
  setBrowserMode(0);
  setMinimumSize(480, 320);
  auto *close = new QPushButton(tr("Schließen"), this);
  mainLayout()->addWidget(close, 0, Qt::AlignBottom | Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void HDRBatchWindow::setBrowserMode(int on) {
  browserMode = on;
  setWindowTitle(on != 0 ? tr("Belichtungsreihen-Browser") : tr("Stapelverarbeitung"));
}
