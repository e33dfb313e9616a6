// The finishing assistants' areas as the rest of the panel needs them until
// the assistants are built: the focus-peaking switch with its threshold,
// preview and reset; the smart colour space; the film type choice; the virtual-detail categories
// with their reset; the grain quality, colour spaces and the analog and
// fractal grain with their resets.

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

void HDRPostProcessingDockWidget::InitializeFocusPeakingArea() {
  QGroupBox *group = areaGroup(m_pPanel, tr("Focus-Peaking Title"));
  m_pPanel->mainLayout()->addWidget(group);
  auto *column = qobject_cast<QVBoxLayout *>(group->layout());
  m_pFocusPeakingButton = new GUI::CPushButton(group);
  m_pFocusPeakingButton->setText(QStringLiteral("  ") + tr("Focus-Peaking an/aus"));
  m_pFocusPeakingButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip FocusPeaking Button")));
  m_pFocusPeakingButton->setCheckable(true);
  m_pFocusPeakingResetButton = new GUI::CPushButton(group);
  m_pFocusPeakingResetButton->setIcon(QIcon::fromTheme(QStringLiteral("POIReset")));
  m_pFocusPeakingResetButton->setFixedSize(22, 22);
  m_pFocusPeakingResetButton->setEnabled(false);
  auto *switchRow = new QHBoxLayout();
  switchRow->addWidget(m_pFocusPeakingButton);
  switchRow->addWidget(m_pFocusPeakingResetButton);
  column->addLayout(switchRow);
  connect(m_pFocusPeakingResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::focusPeakingResetButtonClicked);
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
  m_pFocusPeakingGroup = group;
  connect(m_pFocusPeakingButton, &QPushButton::toggled, this, [this](bool on) {
    m_bFocusPeakingOn = on;
    m_pFocusPeakingResetButton->setEnabled(on);
    recomputeLive();
  });
  connect(m_pFocusPeakingSlider, &HDRSlider::valueUpdated, this, [this] {
    m_fFocusPeakingValue = m_pFocusPeakingSlider->valueRel();
    if (m_bFocusPeakingOn) recomputeLive();
  });
}

// ---- Smart colour space, film types, virtual detail, grain ----

void HDRPostProcessingDockWidget::InitializeSCAArea() {
  m_pSCAGroup = areaGroup(m_pPanel, tr("intelligenter Farbraum (SCA)"));
  m_pPanel->mainLayout()->addWidget(m_pSCAGroup);
  m_pSCAComboBox = new GUI::CComboBox(m_pSCAGroup);
  m_pSCAComboBox->addItem(tr("SCA Standard"));
  qobject_cast<QVBoxLayout *>(m_pSCAGroup->layout())->addWidget(m_pSCAComboBox);
}

void HDRPostProcessingDockWidget::InitializeFilmtypes() {
  // The film type area has no tool-bar button of its own: it is never shown.
  m_pFilmTypeGroup = areaGroup(m_pPanel, tr("Fotofilm"));
  m_pPanel->mainLayout()->addWidget(m_pFilmTypeGroup);
  m_pFilmTypeComboBox = new GUI::CComboBox(m_pFilmTypeGroup);
  m_pFilmTypeComboBox->addItem(tr("kein Fotofilm"));
  qobject_cast<QVBoxLayout *>(m_pFilmTypeGroup->layout())->addWidget(m_pFilmTypeComboBox);
  m_pFilmTypeGroup->hide();
}

void HDRPostProcessingDockWidget::InitializeVirtualDetailArea() {
  m_pVirtualDetailGroup = areaGroup(m_pPanel, tr("Virtual Detail"));
  m_pPanel->mainLayout()->addWidget(m_pVirtualDetailGroup);
  auto *row = new QHBoxLayout();
  for (int i = 0; i < 8; ++i) {
    auto *button = new GUI::CPushButton(QString::number(i + 1), m_pVirtualDetailGroup);
    button->setCheckable(true);
    button->setFixedSize(28, 26);
    row->addWidget(button);
    m_pVirtualDetailCategoryButtons[i] = button;
  }
  m_pVirtualDetailResetButton = new GUI::CPushButton(m_pVirtualDetailGroup);
  m_pVirtualDetailResetButton->setIcon(QIcon::fromTheme(QStringLiteral("POIReset")));
  m_pVirtualDetailResetButton->setFixedSize(22, 22);
  connect(m_pVirtualDetailResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::virtualDetailResetButtonClicked);
  row->addWidget(m_pVirtualDetailResetButton);
  qobject_cast<QVBoxLayout *>(m_pVirtualDetailGroup->layout())->addLayout(row);
}

bool HDRPostProcessingDockWidget::isVirtualDetailActive() const {
  for (const GUI::CPushButton *button : m_pVirtualDetailCategoryButtons)
    if (button != nullptr && button->isChecked()) return true;
  return false;
}

void HDRPostProcessingDockWidget::virtualDetailResetButtonClicked() {
  for (GUI::CPushButton *button : m_pVirtualDetailCategoryButtons)
    if (button != nullptr) button->setChecked(false);
  recomputeLive();
}

void HDRPostProcessingDockWidget::InitializeGrainEngine() {
  m_pGrainGroup = areaGroup(m_pPanel, tr("Filmkorn"));
  m_pPanel->mainLayout()->addWidget(m_pGrainGroup);
  auto *column = qobject_cast<QVBoxLayout *>(m_pGrainGroup->layout());
  m_pGrainQualityComboBox = new GUI::CComboBox(m_pGrainGroup);
  m_pGrainQualityComboBox->addItem(tr("GrainQuality 1 - körnig"));
  m_pGrainQualityComboBox->addItem(tr("GrainQuality 2 - ausgewogen"));
  m_pGrainQualityComboBox->addItem(tr("GrainQuality 3 - fein"));
  m_pGrainQualityComboBox->setCurrentIndex(1);
  connect(m_pGrainQualityComboBox, &QComboBox::currentIndexChanged, this, [this] { recomputeLive(); });
  column->addWidget(m_pGrainQualityComboBox);
  auto *spaces = new QHBoxLayout();
  const char *names[3] = {"RGB", "HSV", "HSL"};
  for (int i = 0; i < 3; ++i) {
    auto *button = new GUI::CPushButton(QString::fromLatin1(names[i]), m_pGrainGroup);
    button->setCheckable(true);
    button->setChecked(i == 0);
    connect(button, &QPushButton::clicked, this, [this, i] {
      for (int k = 0; k < 3; ++k) m_pGrainSpaceButtons[k]->setChecked(k == i);
      recomputeLive();
    });
    spaces->addWidget(button);
    m_pGrainSpaceButtons[i] = button;
  }
  column->addLayout(spaces);
  const auto grainRow = [&](const QString &text, GUI::CPushButton **on, GUI::CPushButton **reset) {
    auto *row = new QHBoxLayout();
    *on = new GUI::CPushButton(text, m_pGrainGroup);
    (*on)->setCheckable(true);
    *reset = new GUI::CPushButton(m_pGrainGroup);
    (*reset)->setIcon(QIcon::fromTheme(QStringLiteral("POIReset")));
    (*reset)->setFixedSize(22, 22);
    (*reset)->setEnabled(false);
    row->addWidget(*on);
    row->addWidget(*reset);
    column->addLayout(row);
  };
  grainRow(tr("Natürliches Korn"), &m_pGrainAnalogButton, &m_pGrainAnalogResetButton);
  grainRow(tr("Fraktales Korn"), &m_pGrainFraktalButton, &m_pGrainFraktalResetButton);
  // A reset is offered while its grain differs from the start state.
  connect(m_pGrainAnalogButton, &QPushButton::toggled, m_pGrainAnalogResetButton, &QWidget::setEnabled);
  connect(m_pGrainFraktalButton, &QPushButton::toggled, m_pGrainFraktalResetButton, &QWidget::setEnabled);
  connect(m_pGrainAnalogButton, &QPushButton::clicked, this, [this] { recomputeLive(); });
  connect(m_pGrainFraktalButton, &QPushButton::clicked, this, [this] { recomputeLive(); });
  connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked);
  connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked);
}

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked() {
  m_pGrainAnalogButton->setChecked(false);
  recomputeLive();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked() {
  m_pGrainFraktalButton->setChecked(false);
  recomputeLive();
}

int HDRPostProcessingDockWidget::GrainSpace() const {
  if (m_pGrainSpaceButtons[2] != nullptr && m_pGrainSpaceButtons[2]->isChecked()) return 2;
  if (m_pGrainSpaceButtons[1] != nullptr && m_pGrainSpaceButtons[1]->isChecked()) return 1;
  return 0;
}

void HDRPostProcessingDockWidget::ResetGrainSpace() {
  for (int k = 0; k < 3; ++k)
    if (m_pGrainSpaceButtons[k] != nullptr) m_pGrainSpaceButtons[k]->setChecked(k == 0);
}

void HDRPostProcessingDockWidget::ResetGrainQuality() {
  if (m_pGrainQualityComboBox == nullptr) return;
  const QSignalBlocker block(m_pGrainQualityComboBox);
  m_pGrainQualityComboBox->setCurrentIndex(1);
}

// ---- Focus-peaking reset ----

void HDRPostProcessingDockWidget::focusPeakingResetButtonClicked() { m_pFocusPeakingButton->setChecked(false); }
