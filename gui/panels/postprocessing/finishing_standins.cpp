// The finishing assistants' areas as the rest of the panel needs them until
// the assistants are built: the smart colour space.

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/ui/hdr_slider.h"
#include "gui/kit/combo_box.h"
#include "gui/kit/push_buttons.h"
#include "gui/kit/screen_scale.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"

namespace {
int screenStep() {
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE: return 250;
    case GUI::eSC_LARGE: return 150;
    default: return 80;
  }
}

QGroupBox *areaGroup(QWidget *parent, const QString &title) {
  auto *group = new QGroupBox(title, parent);
  group->setMinimumWidth(254 + screenStep());
  group->setMaximumWidth(254 + screenStep());
  new QVBoxLayout(group);
  return group;
}
}  // namespace

// ---- Smart colour space ----

void HDRPostProcessingDockWidget::InitializeSCAArea() {
  m_pSCAGroup = areaGroup(m_pPanel, tr("intelligenter Farbraum (SCA)"));
  m_pPanel->mainLayout()->addWidget(m_pSCAGroup);
  m_pSCAComboBox = new GUI::CComboBox(m_pSCAGroup);
  m_pSCAComboBox->addItem(tr("SCA Standard"));
  qobject_cast<QVBoxLayout *>(m_pSCAGroup->layout())->addWidget(m_pSCAComboBox);
}
