/*
 * Builds the context menus of the two catalogue lists and turns the chosen action into a signal. A
 * request stores the entry under the cursor, has the virtual fillContextMenu fill a temporary menu
 * and runs it; the triggered action then arrives in contextClick. The post-processing list extends
 * both virtual methods: its slot lets the base handle the add action and then looks for a filter
 * action. Action array, entry table and signal table share one index order and have to be changed
 * together.
 */
#include "gui/panels/postprocessing/catalogue_list_widgets.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "gui/panels/postprocessing/post_processing_panel.h"

namespace {
QIcon themeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name)); }

// Filter actions by declaration index (0 All, 1..8 the categories by type
// code, 9 Panorama, 10 None): translation key and the icons of a checked and
// an unchecked category button.
struct SFilterEntry {
  // Marked with the class name as context, because the constructor translates it with that class's
  // tr().
  const char *key;
  const char *checkedIcon;
  // Null marks an entry with a fixed icon, which the constructor sets once.
  const char *uncheckedIcon;
};
constexpr int kPanoramaIndex = 9;
constexpr int kNoneIndex = 10;
// Entries 1 to 8 must sit at their type code, since the menu uses the eOP_ codes directly as index
// here and in the panel's button array.
constexpr SFilterEntry kFilterEntries[HDRPostProcessListWidget::kFilterActions] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterAllAct"), "FilterListAllActive", nullptr},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterEnhanceAct"), "FilterListEnhanceActive", "FilterListEnhanceInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterGeometryAct"), "FilterListGeometryActive", "FilterListGeometryInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterExposureAct"), "FilterListLuminanceActive", "FilterListLuminanceInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterColorizeAct"), "FilterListColorActive", "FilterListColorInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterSmoothAct"), "FilterListSmoothActive", "FilterListSmoothInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterArtisticAct"), "FilterListArtisticActive", "FilterListArtisticInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterMaskAct"), "FilterListMaskActive", "FilterListMaskInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterAIAct"), "FilterListAiActive", "FilterListAiInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterPanoramaAct"), "FilterListPanoramaActive", "FilterListPanoramaInActive"},
    {QT_TRANSLATE_NOOP("HDRPostProcessListWidget", "m_pFilterNoneAct"), "FilterListAllInActive", nullptr},
};
// The categories as the menu shows them.
constexpr int kMenuOrder[] = {eOP_AI, eOP_MASK, eOP_ENHANCE, eOP_GEOMETRY, eOP_EXPOSURE, eOP_COLOR, eOP_SMOOTH, eOP_ARTWORK};
}  // namespace

// The slot is virtual, so this connection reaches the override when the object is a
// post-processing list.
HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget *parent) : QListWidget(parent) {
  m_pContextAddAct = new QAction(themeIcon("KontextMenuTMadd"), tr("hinzufügen"), this);
  connect(m_pContextAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

HDRTonemappingListWidget::~HDRTonemappingListWidget() = default;

// The action belongs to the list, not to the menu, and so survives the temporary menu.
bool HDRTonemappingListWidget::fillContextMenu(QMenu *menu) const {
  if (!m_pContextItem) return false;
  menu->addAction(m_pContextAddAct);
  return true;
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent *event) {
  // Stored before the menu is filled, because fillContextMenu decides by it whether adding is
  // offered.
  m_pContextItem = itemAt(event->pos());
  QMenu menu(this);
  // exec blocks until the menu closes, and contextClick runs inside it. Events are still processed
  // meanwhile, so the list can change under the open menu.
  if (fillContextMenu(&menu)) menu.exec(event->globalPos());
  QListWidget::contextMenuEvent(event);
}

// The override calls this for filter actions too; the sender check makes it return without effect
// in that case.
void HDRTonemappingListWidget::contextClick() {
  if (sender() != m_pContextAddAct || !m_pContextItem) return;
  // Compared by address only: an entry that left the list since the menu
  // opened is never touched.
  for (int i = 0; i < count(); ++i) {
    if (item(i) == m_pContextItem) {
      emit contextItemAdd(m_pContextItem);
      return;
    }
  }
}

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingPanel *panel)
    : HDRTonemappingListWidget(panel), m_pPanel(panel) {
  // The actions live as long as the list and are reused by each menu.
  for (int i = 0; i < kFilterActions; ++i) {
    const SFilterEntry &entry = kFilterEntries[i];
    // Only All and None keep a fixed icon; the categories get theirs when the
    // menu opens.
    const bool fixedIcon = entry.uncheckedIcon == nullptr;
    m_pFilterActs[i] = new QAction(fixedIcon ? themeIcon(entry.checkedIcon) : QIcon(), tr(entry.key), this);
    connect(m_pFilterActs[i], &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
  }
}

HDRPostProcessListWidget::~HDRPostProcessListWidget() = default;

// Returns true even without an entry under the cursor, so the filters are reachable from the empty
// area of the list.
bool HDRPostProcessListWidget::fillContextMenu(QMenu *menu) const {
  if (m_pContextItem) {
    menu->addAction(m_pContextAddAct);
    menu->addSeparator();
  }
  menu->addAction(m_pFilterActs[0]);
  menu->addAction(m_pFilterActs[kNoneIndex]);
  menu->addSeparator();
  // Sets the icon at each opening, so it follows the button's current state; a null button counts
  // as unchecked. The method can be const, as it changes the actions and not the pointers to them.
  auto withIcon = [&](int index, const QPushButton *button) {
    const SFilterEntry &entry = kFilterEntries[index];
    const bool checked = button && button->isChecked();
    m_pFilterActs[index]->setIcon(themeIcon(checked ? entry.checkedIcon : entry.uncheckedIcon));
    menu->addAction(m_pFilterActs[index]);
  };
  for (int code : kMenuOrder) withIcon(code, m_pPanel->m_pTypeButtons[code]);
  menu->addSeparator();
  withIcon(kPanoramaIndex, m_pPanel->m_pPanoramaButton);
  return true;
}

void HDRPostProcessListWidget::contextClick() {
  // Has to be called explicitly, since the add action is also connected to this override. It then
  // matches no filter action, and the loop below ends without a signal.
  HDRTonemappingListWidget::contextClick();
  using Signal = void (HDRPostProcessListWidget::*)();
  // Same order as m_pFilterActs. A swapped pair would press the wrong category button in the
  // panel.
  static constexpr Signal kSignals[kFilterActions] = {
      &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterEnhance,
      &HDRPostProcessListWidget::contextFilterGeometry, &HDRPostProcessListWidget::contextFilterExposure,
      &HDRPostProcessListWidget::contextFilterColorize, &HDRPostProcessListWidget::contextFilterSmooth,
      &HDRPostProcessListWidget::contextFilterArtistic, &HDRPostProcessListWidget::contextFilterMask,
      &HDRPostProcessListWidget::contextFilterAI,       &HDRPostProcessListWidget::contextFilterPanorama,
      &HDRPostProcessListWidget::contextFilterNone};
  const QObject *source = sender();
  for (int i = 0; i < kFilterActions; ++i) {
    if (source == m_pFilterActs[i]) {
      // Emits through the member pointer: for index 9 this is contextFilterPanorama, which the
      // panel connects to a click on its panorama button.
      emit(this->*kSignals[i])();
      return;
    }
  }
}
