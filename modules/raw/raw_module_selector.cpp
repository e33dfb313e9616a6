/*
 * Builds a row of exclusive, checkable buttons from a fixed table and turns presses into
 * SigGroupSelected. Two content lists steer it at different times: the available groups decide
 * once, in the constructor, which buttons exist, and the active groups decide at each
 * EnableSelectors() call which of them are visible. m_Buttons holds the created buttons in table
 * order, and the later methods walk it and recognise a button by its GroupId().
 */
#include "modules/raw/raw_module_selector.h"

#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>

#include "engine/core/settings.h"
#include "kit/kit_log.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "model/raw_content_lists.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_module_controls.h"

namespace {

// One table row: the icon's theme name and the group number, where a negative number marks the
// button for all groups.
struct Category {
  const char *icon;
  int group;
};

// In button order: "all" first, then the groups (the colour filters stand
// after the details, the general settings last).
const Category kCategories[] = {{"Raw_Cat00_All", -1},         {"Raw_Cat01_WhiteBalance", 0},
                                {"Raw_Cat02_DeNoise", 1},      {"Raw_Cat03_ColorBalance", 2},
                                {"Raw_Cat04_Luminance", 3},    {"Raw_Cat05_Detail", 4},
                                {"Raw_Cat11_Colorfilter", 5},  {"Raw_Cat06_Color", 6},
                                {"Raw_Cat07_Palette", 7},      {"Raw_Cat08_Verzeichnung", 8},
                                {"Raw_Cat10_FX", 9},           {"Raw_Cat12_AI", 10},
                                {"Raw_Cat09_General", 11}};

}  // namespace

CRawModuleSelector::CRawModuleSelector(QWidget *parent) : GUI::CGlobalSectionFrame(parent) {
  GUI::InitIconTheme();
  setFixedWidth(370 + RawModuleColumnExtra());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto *layout = new QHBoxLayout(this);
  layout->setSpacing(6);
  layout->addSpacing(2);
  auto *buttons = new QButtonGroup(this);
  buttons->setExclusive(true);
  // idPressed comes from the mouse or keyboard press, not from setChecked(), so checking a button
  // in code selects no group by itself.
  connect(buttons, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
  int position = 0;
  for (const Category &category : kCategories) {
    const bool all = category.group < 0;
    if (!all && !RawContent::Contains(RawContent::eAVAILABLE_GROUPS, category.group)) {
      // Skipped groups count too, so that position stays the index in kCategories and the stretch
      // below remains tied to the second row.
      ++position;
      continue;
    }
    const QString toolTip =
        all ? tr("tooltip Raw Adjust Window Category Selector All")
            : tr("tooltip Raw Adjust Window Category Selector %1").arg(CRawModuleGroupData::GetGroupName(category.group));
    // Created without a parent; addWidget() below hands the button to this frame, which then owns
    // and deletes it.
    auto *button = new CRawModuleGroupButton(nullptr);
    button->setFixedSize(ScaleToScreen(22), ScaleToScreen(22));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(category.icon)));
    button->setCheckable(true);
    button->SetMarkColor(QColor::fromRgb(MP_UI_GetStyleBlendColor()));
    button->setToolTip(QStringLiteral("<H4><p>") + toolTip + QStringLiteral("</p></H4><p></p>"));
    button->SetGroupId(category.group);
    button->setObjectName(QStringLiteral("RawCategory%1").arg(category.group));
    m_Buttons.append(button);
    buttons->addButton(button, all ? -1 : category.group);
    // The second entry alone gets a stretch factor and is aligned right within its wide cell. This
    // opens the gap that keeps the "all" button at the left edge and pushes the groups to the
    // right.
    layout->addWidget(button, position == 1 ? 1 : 0, all ? Qt::AlignLeft : Qt::AlignRight);
    ++position;
  }
  layout->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int id) { emit SigGroupSelected(id); }

// Checking the button releases the one checked before, as the group is exclusive, but emits no
// idPressed; hence the explicit signal. Directly connected receivers finish before
// EnableSelectors() reads the active groups, so changes they make to that list are taken into
// account.
void CRawModuleSelector::SelectAll() {
  for (CRawModuleGroupButton *button : m_Buttons) {
    if (button->GroupId() == -1) {
      button->setChecked(true);
      break;
    }
  }
  emit SigGroupSelected(-1);
  EnableSelectors();
}

// Works in both directions: a button hidden earlier reappears once its group is active again. The
// checked state is not touched, so a hidden button can still be the checked one.
void CRawModuleSelector::EnableSelectors() {
  for (CRawModuleGroupButton *button : m_Buttons) {
    const int group = button->GroupId();
    const bool visible = group == -1 || RawContent::Contains(RawContent::eACTIVE_GROUPS, group);
    if (!visible) GUI::LogLine(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: %1").arg(group));
    button->setVisible(visible);
  }
}

void CRawModuleSelector::HighlightChangedGroups(const CRawModuleControls *panel) {
  // A null panel removes every mark. The "all" button is asked about as well, with group -1.
  for (CRawModuleGroupButton *button : m_Buttons)
    button->SetMarked(panel != nullptr && panel->IsGroupChanged(button->GroupId()));
}
