// The information assistant of expert mode: one row per special finishing
// function that is switched on, with a clear button that switches it off
// and an icon that leads to finish mode; one closing line when none is on.
// It is refreshed only by its callers, not when a function changes.

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"

namespace {

// The fixed part of a row: a theme icon name and three untranslated keys, which tr() resolves when
// the row is built.
struct SInfoEntry {
  const char *icon;
  const char *iconTooltip;
  const char *text;
  const char *clearTooltip;
};

// The position in this table is the row number, so the order has to match the eINFO_ constants
// that index m_InfoRows below. A swapped pair would show one function's text for another's state.
// QT_TRANSLATE_NOOP returns the literal unchanged and names the class context that tr() searches
// later.
const SInfoEntry kInfoEntries[HDRPostProcessingDockWidget::kInfoRows] = {
    {"InfoArea_Farbfilter", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Clear Button")},
    {"InfoArea_Fotofilm", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_HSLBlend", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "X Color aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Clear Button")},
    {"InfoArea_Farbtonung", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbtonung aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Clear Button")},
    {"InfoArea_VirtualDetail", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea VirtualDetail Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Virtual Detail aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea VirtualDetail Clear Button")},
    {"InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
    {"InfoArea_FocusPeaking", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FocusPeaking Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Focus-Peaking aktiv"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FocusPeaking Clear Button")},
};


}  // namespace

// Builds every row once, whatever is switched on. No visibility is set here:
// RecalcExpertInfoArea() picks the rows, and until its first run all of them and the closing line
// count as visible.
void HDRPostProcessingDockWidget::InitializeExpertInfoArea() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  m_pExpertInfoGroup = new QGroupBox(tr("Informations-Assistent"), m_pPanel);
  m_pExpertInfoGroup->setToolTip(PPOperators::tooltipFrame(tr("tooltip Informations-Assistent")));
  m_pExpertInfoGroup->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pExpertInfoGroup->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(m_pExpertInfoGroup);
  auto *column = new QVBoxLayout(m_pExpertInfoGroup);
  column->setContentsMargins(6, large ? 12 : 6, 6, 6);
  column->setSpacing(4);
  const int side = large ? 28 : 20;
  for (int i = 0; i < kInfoRows; ++i) {
    const SInfoEntry &entry = kInfoEntries[i];
    // A reference, so the widgets created below land in the member array, where the refresh and
    // the clear slot find them.
    SInfoRow &row = m_InfoRows[i];
    auto *layout = new QHBoxLayout();
    row.icon = new GUI::CPushButton(m_pExpertInfoGroup);
    row.icon->setFlat(true);
    row.icon->setCheckable(false);
    row.icon->setFixedSize(side, side);
    row.icon->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.icon)));
    row.icon->setToolTip(PPOperators::tooltipFrame(tr(entry.iconTooltip)));
    // Every icon leads to the same slot of the panel, whichever row it stands in. The clear
    // buttons go to this dock instead, where sender() tells the rows apart.
    connect(row.icon, &QPushButton::clicked, m_pPanel, &HDRPostProcessingPanel::finishModeButtonClicked);
    row.label = new QLabel(tr(entry.text), m_pExpertInfoGroup);
    row.clear = new GUI::CPushButton(m_pExpertInfoGroup);
    row.clear->setFlat(true);
    row.clear->setCheckable(false);
    row.clear->setFixedSize(side, side);
    row.clear->setIcon(QIcon::fromTheme(i == eINFO_OPTIMIZER ? QStringLiteral("InfoArea_Clear")
                                                             : QStringLiteral("InfoArea_Default")));
    row.clear->setToolTip(PPOperators::tooltipFrame(tr(entry.clearTooltip)));
    connect(row.clear, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
    layout->addWidget(row.icon);
    // The stretch gives the label all spare width, which keeps the clear buttons lined up at the
    // right edge.
    layout->addWidget(row.label, 1);
    layout->addWidget(row.clear);
    // A box layout skips a nested layout whose widgets are all hidden, so a row that is switched
    // off leaves no gap.
    column->addLayout(layout);
  }
  m_pInfoNothingLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), m_pExpertInfoGroup);
  column->addWidget(m_pInfoNothingLabel);
}

// Works out the visible rows afresh from the state of the controls, with no memory of the last
// result, so it may be called at any time. Before the group is built it does nothing.
void HDRPostProcessingDockWidget::RecalcExpertInfoArea() {
  if (m_pExpertInfoGroup == nullptr) return;
  // All rows start as hidden; a row appears only if a test below turns it on.
  bool shown[kInfoRows] = {};
  // Index 0 and negative values count as no film chosen.
  shown[eINFO_FILMTYPE] = filmTypeIndex() > 0;
  shown[eINFO_OPTIMIZER] = m_pOptimizeAllActiveButton != nullptr && m_pOptimizeAllActiveButton->isChecked();
  shown[eINFO_VIRTUALDETAIL] = isVirtualDetailActive();
  // The enabled state of a function's reset button serves as the sign that the function is on.
  // Code that enables or disables such a button therefore also decides about its row at the next
  // refresh. A button not yet built counts as off.
  shown[eINFO_GRAINANALOG] = m_pGrainAnalogResetButton != nullptr && m_pGrainAnalogResetButton->isEnabled();
  shown[eINFO_GRAINFRAKTAL] = m_pGrainFraktalResetButton != nullptr && m_pGrainFraktalResetButton->isEnabled();
  shown[eINFO_FOCUSPEAKING] = m_pFocusPeakingResetButton != nullptr && m_pFocusPeakingResetButton->isEnabled();
  bool any = false;
  for (int i = 0; i < kInfoRows; ++i) {
    // The three widgets of a row are always switched together, because the row's layout can stay
    // empty only if none of them is visible.
    m_InfoRows[i].icon->setVisible(shown[i]);
    m_InfoRows[i].label->setVisible(shown[i]);
    m_InfoRows[i].clear->setVisible(shown[i]);
    any = any || shown[i];
  }
  // With grain alone switched on, one row shows and this line is hidden; with nothing on, all rows
  // are hidden and this line remains.
  m_pInfoNothingLabel->setVisible(!any);
}

// Switches a function off by pressing that function's own button, so that the slots connected to
// it run as for a click by the user.
void HDRPostProcessingDockWidget::infoAreaClearButtonClicked() {
  QObject *source = sender();
  // The table is built on each call and so holds the current button pointers, of which some may be
  // null. The optimizer has no reset button here; its counterpart is the button that turns
  // optimizing off.
  const struct {
    int row;
    GUI::CPushButton *target;
  } clears[] = {
      {eINFO_OPTIMIZER, m_pOptimizeAllInActiveButton},
      {eINFO_VIRTUALDETAIL, m_pVirtualDetailResetButton},
      {eINFO_GRAINANALOG, m_pGrainAnalogResetButton},
      {eINFO_GRAINFRAKTAL, m_pGrainFraktalResetButton},
      {eINFO_FOCUSPEAKING, m_pFocusPeakingResetButton},
  };
  // click() has no effect on a disabled button, so a function that is already off is not reset a
  // second time.
  for (const auto &clear : clears)
    if (source == m_InfoRows[clear.row].clear && clear.target != nullptr) clear.target->click();
  // click() returns after the directly connected slots have run, so the refresh already reads
  // their result and can hide the cleared row.
  RecalcExpertInfoArea();
}
