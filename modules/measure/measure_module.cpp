/*
 * Builds the measure dialog from its control groups and acts as the hub between them. A group
 * reports a change through its SigUpdate, which lands in OnUpdate; from there the other groups are
 * refreshed, and the flags travel on to the view and the overview. The constructor only builds and
 * connects; the first refresh comes with the first show event.
 */
#include "modules/measure/measure_module.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <iostream>

#include "modules/measure/measure_controls.h"
#include "modules/measure/measure_host.h"
#include "modules/measure/measure_image.h"

using namespace MeasureModule;

// A null host is replaced by the program's host, so Host() can dereference the pointer unchecked.
CMeasureModule::CMeasureModule(QWidget *parent, IHost *host)
    : GUI::CDialog(parent), m_pHost(host != nullptr ? host : &ProgramHost()) {
  setWindowTitle(tr("Messmodul"));
  // Built in the order the groups need each other: the overview connects to
  // the view.
  m_pTopControls = new CTopControls(this);
  m_pImageControls = new CImageControls(this);
  m_pRadarControls = new CRadarControls(this);
  m_pMeasureControls = new CMeasureControls(this);
  m_pPageControls = new CPageControls(this);

  // Constructed on the dialog, this layout makes the dialog parent of the widgets in the nested
  // columns. Only the left column stretches.
  auto *columns = new QHBoxLayout(this);
  auto *left = new QVBoxLayout();
  left->addWidget(m_pTopControls);
  left->addWidget(m_pImageControls, 1);
  auto *right = new QVBoxLayout();
  right->addWidget(m_pRadarControls);
  right->addWidget(m_pMeasureControls, 1);
  right->addWidget(m_pPageControls);
  columns->addLayout(left, 1);
  columns->addLayout(right);
  m_pRadarControls->setFixedWidth(300);
  m_pMeasureControls->setFixedWidth(300);
  m_pPageControls->setFixedWidth(300);

  // The groups wait for the first update.
  for (QWidget *group : {static_cast<QWidget *>(m_pTopControls), static_cast<QWidget *>(m_pRadarControls),
                         static_cast<QWidget *>(m_pMeasureControls), static_cast<QWidget *>(m_pPageControls)})
    group->setEnabled(false);

  connect(m_pTopControls, &CTopControls::SigUpdate, this, &CMeasureModule::OnUpdate);
  connect(m_pImageControls, &CImageControls::SigUpdate, this, &CMeasureModule::OnUpdate);
  connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CMeasureModule::OnUpdate);
  connect(m_pMeasureControls, &CMeasureControls::SigUpdate, this, &CMeasureModule::OnUpdate);
  connect(m_pPageControls, &CPageControls::SigUpdate, this, &CMeasureModule::OnUpdate);
  resize(1200, 800);
}

// The groups go as children of the dialog; the host isn't deleted here and has to outlive it.
CMeasureModule::~CMeasureModule() = default;

// Number 3 ends in "Measure Profiles/Profile3". The empty check comes first because QDir takes an
// empty path as the current directory.
QString CMeasureModule::ProfileFolder(int number) const {
  const QString folder = ProfileFolderPath(ProfilesRootFolder(m_pHost->DataFolderPath()), number);
  if (!folder.isEmpty() && !QDir(folder).exists()) QDir().mkpath(folder);
  return folder;
}

void CMeasureModule::showEvent(QShowEvent *event) {
  GUI::CDialog::showEvent(event);
  // Show events recur, for instance after hiding; only the first one triggers the full update.
  if (m_bShownOnce) return;
  m_bShownOnce = true;
  OnUpdate(15);
}

void CMeasureModule::reject() { GUI::CDialog::reject(); }

void CMeasureModule::OnAbort() { std::cout << "CMeasureModule;:OnAbort()" << std::endl; }

void CMeasureModule::OnClose() { accept(); }

void CMeasureModule::OnUpdate(uint uiUpdateFlags) {
  std::cout << "CMeasureModule;:OnUpdate(): " << uiUpdateFlags << std::endl;
  m_pMeasureControls->UpdateControls();
  m_pTopControls->setEnabled(true);
  m_pTopControls->UpdateControls();
  m_pImageControls->View()->Update(uiUpdateFlags);
  m_pRadarControls->Update(uiUpdateFlags);
  m_pPageControls->setEnabled(true);
}
