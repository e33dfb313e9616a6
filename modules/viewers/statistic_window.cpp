/*
 * Shows the usage report in a read-only browser with one close button. The constructor creates
 * only the widgets; the text is fetched from the parent's module host each time the window is
 * shown.
 */
#include "modules/viewers/statistic_window.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/state.h"
#include "modules/module_host.h"
#include "modules/viewers/reference_page.h"
#include "services/hdr_statistic.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget *parent) : HDRInfoDialog(parent) {
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  setWindowTitle(tr("Statistic Window Title"));
  auto *column = new QVBoxLayout();
  mainLayout()->insertLayout(0, column);
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pBrowser = new _QTextBrowser(this);
  m_pBrowser->setReadOnly(true);
  // A click on a link must not make the browser load another document in place of the report.
  m_pBrowser->setOpenLinks(false);
  m_pBrowser->setFixedSize(large ? QSize(800, 800) : QSize(600, 600));
  column->addWidget(m_pBrowser);
  auto *row = new QHBoxLayout();
  column->addLayout(row);
  m_pExit = new QPushButton(tr("Statistic Exit"), this);
  m_pExit->setObjectName(QStringLiteral("close_button"));
  // Push buttons in a dialog are auto-default, so Enter could otherwise press this one.
  m_pExit->setAutoDefault(false);
  m_pExit->setFixedSize(large ? QSize(106, 42) : QSize(76, 34));
  m_pExit->setToolTip(ReferencePage::ToolTip(tr("tooltip StatistikWindow verlassen")));
  row->addWidget(m_pExit, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(m_pExit, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

void HDRStatisticWindow::showEvent(QShowEvent *event) {
  // Without a host or a store the empty string clears any earlier report.
  const ModuleHost *host = ModuleHostOf(parentWidget());
  HDRStatistic *statistic = host != nullptr ? host->usageStatistic() : nullptr;
  m_pBrowser->setHtml(statistic != nullptr ? statistic->reportHtml() : QString());
  QDialog::showEvent(event);
}
