/*
 * Adds a context menu with a single reset action to a list widget. A request over an entry stores
 * that entry and opens the menu, and contextClick() then hands the entry on in a signal; resetting
 * is left to the receiver.
 */
#include "gui/panels/_qlistwidget_with_context_menu.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget *parent) : QListWidget(parent) {
  m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault")),
                               tr("zurücksetzen"), this);
  connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

_QListWidgetWithContextMenu::~_QListWidgetWithContextMenu() = default;

QListWidgetItem *_QListWidgetWithContextMenu::contextItem() const {
  // Compared by address only: an entry deleted since the menu was opened is
  // never touched.
  for (int row = 0; row < count(); ++row)
    if (item(row) == m_pContextItem) return m_pContextItem;
  return nullptr;
}

void _QListWidgetWithContextMenu::fillContextMenu(QMenu *menu) const {
  if (contextItem()) menu->addAction(m_pResetAction);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent *event) {
  m_pContextItem = itemAt(event->pos());
  // Over empty space no menu is opened.
  if (m_pContextItem) {
    QMenu menu(this);
    fillContextMenu(&menu);
    menu.exec(event->globalPos());
  }
  QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick() {
  if (sender() != m_pResetAction) return;
  // The entry is looked up again here because it may have left the list while the menu was open.
  if (QListWidgetItem *item = contextItem()) emit itemContextResetClicked(item);
}
