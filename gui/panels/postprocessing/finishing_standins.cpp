// The focus-peaking and optimizer areas as the rest of the panel needs them
// until the finishing assistants are built: the focus-peaking switch, its
// threshold and preview, and the five optimizer step buttons.

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/ui/hdr_slider.h"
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

void HDRPostProcessingDockWidget::InitializeOptimizerArea() {
  QGroupBox *group = areaGroup(m_pPanel, tr("Optimierungs-Assistent"));
  m_pPanel->mainLayout()->addWidget(group);
  auto *row = new QHBoxLayout();
  const char *icons[5] = {"OptimizerEntrauschen", "OptimizerTonwert", "OptimizerKlarheity", "OptimizerColor",
                          "OptimizerScharf"};
  for (int i = 0; i < 5; ++i) {
    auto *button = new GUI::CPushButton(group);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icons[i])));
    button->setCheckable(true);
    button->setFixedSize(32, 32);
    row->addWidget(button);
    m_pOptimizerStepButtons[i] = button;
  }
  row->addStretch(1);
  qobject_cast<QVBoxLayout *>(group->layout())->addLayout(row);
}

void HDRPostProcessingDockWidget::InitializeFocusPeakingArea() {
  QGroupBox *group = areaGroup(m_pPanel, tr("Focus-Peaking Title"));
  m_pPanel->mainLayout()->addWidget(group);
  auto *column = qobject_cast<QVBoxLayout *>(group->layout());
  m_pFocusPeakingButton = new GUI::CPushButton(group);
  m_pFocusPeakingButton->setText(QStringLiteral("  ") + tr("Focus-Peaking an/aus"));
  m_pFocusPeakingButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip FocusPeaking Button")));
  m_pFocusPeakingButton->setCheckable(true);
  column->addWidget(m_pFocusPeakingButton);
  m_pFocusPeakingSlider = new HDRSlider(group, tr("Schwelle"), tr("-"), tr("+"), false);
  m_pFocusPeakingSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip FocusPeakingValue Slider")));
  m_pFocusPeakingSlider->setDefaultValueRel(0.1f);
  m_pFocusPeakingSlider->resetToDefault();
  column->addWidget(m_pFocusPeakingSlider);
  m_pFocusPeakingPreviewLabel = new QLabel(group);
  m_pFocusPeakingPreviewLabel->setFixedSize(focusPeakingPreviewSize());
  m_pFocusPeakingPreviewLabel->hide();
  column->addWidget(m_pFocusPeakingPreviewLabel);
  // The pipeline reads these two values, also on the batch thread.
  m_fFocusPeakingValue = m_pFocusPeakingSlider->valueRel();
  connect(m_pFocusPeakingButton, &QPushButton::toggled, this, [this](bool on) {
    m_bFocusPeakingOn = on;
    recomputeLive();
  });
  connect(m_pFocusPeakingSlider, &HDRSlider::valueUpdated, this, [this] {
    m_fFocusPeakingValue = m_pFocusPeakingSlider->valueRel();
    if (m_bFocusPeakingOn) recomputeLive();
  });
}
