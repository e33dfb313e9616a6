// The two catalogue sections of the post-processing panel: "Tonemapping" and
// "Post-Processing Filter", each with four importance buttons and its list;
// the second also with the (hidden) category buttons and the search line.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/postprocessing/catalogue_list_widgets.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/collapsible.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"

namespace {
// Builds both catalogue sections from constant tables and wires their controls to the filter
// slots. Each section gets its importance row first and its list last; the second puts the
// category buttons and the search line in between. The widgets are stored in members under the
// level or type code by which the filters look them up, so tables and filters must agree on these
// numbers. Nothing is filtered here: that starts with a click, a text change or
// resetCategoryFilter.
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

// Importance button of a section, in the order it is shown.
struct SImportance {
  // Also the index under which the button is stored, so the levels of one table must be 0 to 3
  // without repeats.
  int level;  // 0 for All
  const char *icon;
  const char *tooltip;
  bool checked;
};
// Level 3 is shown second and is checked at the start, so the first filter pass hides tone mappers
// of importance 1 and 2. One entry per table is checked, as the exclusive click handlers expect.
constexpr SImportance kToneMappingImportance[4] = {
    {0, "FilterListTM_ImportanceAll", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 0 aktivieren"), false},
    {3, "FilterListTM_Importance3", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 3 (AI) aktivieren"), true},
    {1, "FilterListTM_Importance1", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 1 aktivieren"), false},
    {2, "FilterListTM_Importance2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 2 aktivieren"), false},
};
constexpr SImportance kPostProcessImportance[4] = {
    {0, "FilterList_ImportanceAll", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 0 aktivieren"), true},
    {1, "FilterList_Importance1", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 1 aktivieren"), false},
    {2, "FilterList_Importance2", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 2 aktivieren"), false},
    {3, "FilterList_Importance3", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 3 aktivieren"), false},
};

// Category buttons in creation order; code -1 is All, -2 None, 9 Panorama.
struct SCategory {
  int code;
  const char *tooltip;
};
// The negative codes are no index into m_pTypeButtons; the creation loop has to branch them off
// before it stores a button by its code.
constexpr int kAll = -1;
constexpr int kNone = -2;
constexpr int kPanorama = 9;
constexpr SCategory kCategories[] = {
    {kAll, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle aktivieren")},       {eOP_MASK, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Masken Filter")},         {eOP_AI, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "AI Filter")},
    {eOP_ENHANCE, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kantenfilter")},   {eOP_GEOMETRY, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Geometriefilter")},   {eOP_EXPOSURE, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Belichtungsfilter")},
    {eOP_COLOR, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter")},       {eOP_SMOOTH, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Glättungsfilter")},     {eOP_ARTWORK, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "künstlerische Filter")},
    {kPanorama, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Panoramafilter")},   {kNone, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle deaktivieren")},
};

HDRCollapsible *section(QWidget *panel, const char *title, const char *tooltip, int step) {
  auto *box = new HDRCollapsible(panel);
  box->SetTitle(dockTr(title));
  // Minimum and maximum are equal, which fixes the width of the section.
  box->setMinimumWidth(254 + step);
  box->setMaximumWidth(254 + step);
  box->setStyleSheet(QStringLiteral("padding-top: 0px;"));
  box->setToolTip(PPOperators::tooltipFrame(dockTr(tooltip)));
  box->MoveToolTipToHeader();
  return box;
}

void shapeList(QListWidget *list, int step) {
  // The list is 24 pixels narrower than its section, at whatever step, provided both get the same
  // one.
  list->setFixedWidth(230 + step);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}
}  // namespace

// The slot is looked up by its signature at run time, so a main window without it, or none at all,
// is skipped and no failing connect is attempted. The signal has to be passed through SIGNAL().
void HDRPostProcessingPanel::connectHighlight(QObject *source, const char *signal) {
  if (m_pMainWindow && m_pMainWindow->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
    connect(source, signal, m_pMainWindow, SLOT(highlightPostProcessingDockWidget()));
}

void HDRPostProcessingPanel::InitializeTonemappingPostprocessList() {
  const int step = screenTier();
  const int screenWidth = MP_UI_GetScreenWidth();
  // Integer division: a step of 100 gives 25 + 56 = 81 pixels of width.
  const QSize importanceSize(step / 4 + 56, screenWidth < 3840 ? 20 : 28);

  // Importance buttons, kept in the order All, 1, 2, 3 whatever order shows them.
  auto importanceRow = [&](HDRCollapsible *box, const SImportance (&shown)[4], GUI::CPushButton *(&stored)[4],
                           void (HDRPostProcessingPanel::*slot)()) {
    auto *row = new QHBoxLayout();
    box->AddLayout(row, true);
    for (const SImportance &entry : shown) {
      auto *button = new GUI::CPushButton(this);
      row->addWidget(button);
      box->AddWidget(button, false, true);
      button->setIcon(QIcon::fromTheme(QLatin1String(entry.icon)));
      button->setToolTip(PPOperators::tooltipFrame(dockTr(entry.tooltip)));
      button->setFlat(true);
      button->setCheckable(true);
      button->setChecked(entry.checked);
      button->setFixedSize(importanceSize);
      // Connected to clicked and not toggled: the slot calls setChecked() on the whole row, which
      // would otherwise run it again.
      connect(button, &QPushButton::clicked, this, slot);
      // Stored by level and not by place: the tone mapping button shown second goes to index 3.
      // The filters rely on index 0 being All.
      stored[entry.level] = button;
    }
  };

  // Tone mapping.
  m_pTonemappingSection = section(this, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tonemapping"),
                                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Tonemapping groupBox"), step);
  m_pMainLayout->addWidget(m_pTonemappingSection);
  importanceRow(m_pTonemappingSection, kToneMappingImportance, m_pTMImportanceButtons,
                &HDRPostProcessingPanel::filterTMImportanceButtonClicked);
  m_pTonemappingList = new HDRTonemappingListWidget(this);
  m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
  shapeList(m_pTonemappingList, step);

  // Post-processing.
  m_pPostProcessSection = section(this, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Post-Processing Filter"),
                                  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Post-Processing Filter groupBox"), step);
  m_pMainLayout->addWidget(m_pPostProcessSection);
  importanceRow(m_pPostProcessSection, kPostProcessImportance, m_pImportanceButtons,
                &HDRPostProcessingPanel::filterImportanceButtonClicked);

  m_pTypeButtonRow = new QHBoxLayout();
  m_pTypeButtonRow->setSpacing(0);
  m_pTypeButtonRow->setContentsMargins(0, 0, 0, 0);
  for (const SCategory &category : kCategories) {
    QPushButton *button = nullptr;
    // All and None stay uncheckable, as they carry out an action and hold no state.
    // filterButtonClicked recognises them by their pointers.
    if (category.code == kAll || category.code == kNone) {
      auto *fixed = new GUI::CPushButton(this);
      fixed->setIcon(QIcon::fromTheme(QLatin1String(category.code == kAll ? "FilterListAllActive" : "FilterListAllInActive")));
      (category.code == kAll ? m_pAllTypesButton : m_pNoTypesButton) = fixed;
      button = fixed;
    } else {
      button = new QPushButton(this);
      // Type buttons start unchecked, and a filter pass then hides every entry of a known type
      // colour. A click on All, as in resetCategoryFilter, is needed to show them.
      button->setCheckable(true);
      // The same colour identifies the type of an entry in updateFilterList, so button and entries
      // match by construction.
      const QColor colour = PPOperators::typeColour(category.code);  // invalid for Panorama: 0, 0, 0, 255
      button->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); }")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue())
                                .arg(colour.alpha()));
      (category.code == kPanorama ? m_pPanoramaButton : m_pTypeButtons[category.code]) = button;
    }
    button->setToolTip(PPOperators::tooltipFrame(dockTr(category.tooltip)));
    button->setFixedSize(18, 18);
    m_pTypeButtonRow->addWidget(button);
    // One slot serves the whole row: for a type or the panorama button it just filters again with
    // the state the click has left.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::filterButtonClicked);
    connectHighlight(button, SIGNAL(clicked()));
  }

  m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
  m_pPostProcessSection->AddWidget(m_pSearchLineEdit, true, true);
  m_pSearchLineEdit->setToolTip(PPOperators::tooltipFrame(dockTr("Tooltip PP Effekt Suchfilter")));
  m_pSearchLineEdit->setMaxLength(100);
  m_pSearchLineEdit->setFixedHeight(screenWidth < 3840 ? 24 : 32);
  m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
  // The slot takes no argument and reads the text itself. It also walks m_pPostProcessList, so the
  // text must not change before that list is created below.
  connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingPanel::updateFilterList);

  m_pPostProcessList = new HDRPostProcessListWidget(this);
  m_pPostProcessSection->AddWidget(m_pPostProcessList, true, true);
  // Gives 207, 262 or 317 pixels. This height is set once, while that of the tone mapping list
  // follows its visible entries in updateFilterTMList.
  m_pPostProcessList->setFixedHeight(207 + 55 * ((screenWidth >= 2560) + (screenWidth >= 3840)));
  shapeList(m_pPostProcessList, step);
}

// A real click is needed, since filterButtonClicked tells All from the other buttons by sender().
// It checks the type buttons and filters again; search text, importance and panorama choice stay
// as they are. The highlight connection of the button fires too.
void HDRPostProcessingPanel::resetCategoryFilter() { m_pAllTypesButton->click(); }
