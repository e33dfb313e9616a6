#include "gui/panels/options_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QVBoxLayout>

HDROptionsWindow *g_pOptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget *parent) : QDialog(parent) {
  g_pOptionsWindow = this;
  setObjectName(QStringLiteral("options_window"));
  auto *layout = new QVBoxLayout(this);
  m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), this);
  m_pAutoSafeBoxCheckBox->setChecked(true);
  layout->addWidget(m_pAutoSafeBoxCheckBox);
  m_pAutoInfoBoxCheckBox = new QCheckBox(tr("Informationsdialoge immer anzeigen"), this);
  m_pAutoInfoBoxCheckBox->setChecked(true);
  layout->addWidget(m_pAutoInfoBoxCheckBox);
}

HDROptionsWindow::~HDROptionsWindow() {
  if (g_pOptionsWindow == this) g_pOptionsWindow = nullptr;
}
