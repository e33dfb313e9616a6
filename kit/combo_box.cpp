/*
 * Extends QComboBox with its own handling of the open list, the wheel and the arrow keys.
 * showPopup() hooks the list view on first use; from then on eventFilter() swallows right-button
 * releases and OnContextMenu() turns right clicks into SigContextMenu(). Text colour and italics
 * are stored as item data, so the marking slots rewrite those roles for all rows. The two free
 * functions at the end work on a plain QComboBox.
 */
#include "kit/combo_box.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractItemView>

#include "kit/kit_log.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"

namespace GUI {

CComboBox::CComboBox(QWidget *parent, bool markCurrent) : QComboBox(parent), m_bMarkCurrent(markCurrent) {
  // Strong focus covers Tab and click but not the wheel. With the combo box default, turning the
  // wheel would give focus and defeat the test in wheelEvent().
  setFocusPolicy(Qt::StrongFocus);
  setFixedHeight(ScaleToScreen(24, 1.25f));
  if (m_bMarkCurrent) connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetItemSelectable(int index, bool selectable) {
  auto *model = qobject_cast<QStandardItemModel *>(this->model());
  // Selectability is a flag of QStandardItem, so a box with another model is left alone, and
  // SelectableCount() returns 0 for it.
  if (model == nullptr || index < 0 || index >= count()) return;
  QStandardItem *item = model->item(index, modelColumn());
  if (item == nullptr || item->isSelectable() == selectable) return;
  item->setSelectable(selectable);
  RefreshItemFonts();
  repaint();
}

int CComboBox::SelectableCount() const {
  auto *model = qobject_cast<QStandardItemModel *>(this->model());
  if (model == nullptr) return 0;
  int selectable = 0;
  for (int i = 0; i < count(); ++i) {
    const QStandardItem *item = model->item(i, modelColumn());
    if (item != nullptr && item->isSelectable()) ++selectable;
  }
  return selectable;
}

void CComboBox::RefreshItemFonts() {
  auto *model = qobject_cast<QStandardItemModel *>(this->model());
  if (model == nullptr) return;
  QFont italic = font();
  italic.setItalic(true);
  for (int i = 0; i < count(); ++i) {
    QStandardItem *item = model->item(i, modelColumn());
    if (item == nullptr) continue;
    // An empty QVariant removes the font again, so a selectable item falls back to the list's own
    // font.
    item->setData(item->isSelectable() ? QVariant() : QVariant(italic), Qt::FontRole);
  }
}

void CComboBox::HookList() {
  // A second connect would report every right click twice.
  if (m_bListHooked) return;
  m_bListHooked = true;
  // The list's own filter is installed when its view is created; this one
  // comes later, so it runs first and can keep a right-button release from
  // choosing.
  view()->viewport()->installEventFilter(this);
  view()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view(), &QAbstractItemView::customContextMenuRequested, this, &CComboBox::OnContextMenu);
}

void CComboBox::showPopup() {
  HookList();
  m_bListOpen = true;
  // Tells listeners the starting row before the list opens, as if it had just been highlighted.
  if (currentIndex() >= 0 && currentIndex() < count()) emit highlighted(currentIndex());
  QComboBox::showPopup();
}

void CComboBox::hidePopup() {
  const bool wasOpen = m_bListOpen;
  // Cleared before the signal, so that a repeated hidePopup(), even from a listener, does not
  // report the closing twice. The signal goes out before the base class closes the list.
  m_bListOpen = false;
  if (wasOpen) emit SigListClosed();
  QComboBox::hidePopup();
}

bool CComboBox::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    LogLine(QStringLiteral("GUI::CComboBox::eventFilter() -> MouseButtonRelease."));
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::RightButton) {
      LogLine(QStringLiteral("GUI::CComboBox::eventFilter() -> RightButton."));
      // Returning true ends the event here, so the list neither chooses the row nor closes.
      return true;
    }
    if (mouse->button() == Qt::LeftButton) LogLine(QStringLiteral("GUI::CComboBox::eventFilter() -> LeftButton."));
  }
  return QComboBox::eventFilter(watched, event);
}

void CComboBox::OnContextMenu(const QPoint &pos) {
  const int row = view()->indexAt(pos).row();
  // A click below the last row yields an invalid index with row -1 and reports nothing.
  if (row < 0 || row >= count()) return;
  LogLine(QStringLiteral("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(row));
  // The position is in the coordinates of the list's viewport, where the click happened.
  emit SigContextMenu(row, view()->viewport()->mapToGlobal(pos));
}

// Reads currentIndex() instead of the argument. The empty QVariant takes the mark off all other
// rows, and off the current one too if the style colour does not resolve.
void CComboBox::OnCurrentIndexChanged(int) {
  const int current = currentIndex();
  for (int i = 0; i < count(); ++i) {
    QVariant colour;
    if (i == current) {
      bool ok = false;
      const QColor select = StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), &ok);
      if (ok) colour = select;
    }
    setItemData(i, colour, Qt::ForegroundRole);
  }
}

void CComboBox::wheelEvent(QWheelEvent *event) {
  if (hasFocus()) {
    LogLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
    QComboBox::wheelEvent(event);
  } else {
    LogLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
    // An ignored wheel event goes on to the parent, so a surrounding scroll area keeps scrolling
    // when the pointer crosses the box.
    event->ignore();
  }
}

// True means the key was consumed. Accepting it without passing it to QComboBox leaves the row
// unchanged and also keeps the key from the parent; press and release both come through here.
bool CComboBox::DropUpDown(QKeyEvent *event) {
  if (m_bUpDownKeys || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up)) return false;
  LogLine(QStringLiteral("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent."));
  event->accept();
  return true;
}

void CComboBox::keyPressEvent(QKeyEvent *event) {
  if (!DropUpDown(event)) QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent *event) {
  if (!DropUpDown(event)) QComboBox::keyReleaseEvent(event);
}

void CComboBox::showEvent(QShowEvent *event) {
  if (m_bWidenOnShow) {
    // Measured at every show, so entries added while the box is visible count from the next one. A
    // hint of 120 gives a minimum width of 130.
    const QSize hint = minimumSizeHint();
    if (hint.width() >= 0 && hint.height() >= 0) setMinimumWidth(hint.width() + 10);
  }
  QComboBox::showEvent(event);
}

bool SetComboBoxIndex(QComboBox *box, int index, bool blockSignals) {
  if (box == nullptr || index < 0 || index >= box->count()) return false;
  const bool wasBlocked = box->signalsBlocked();
  // With blockSignals false, a box the caller had blocked is unblocked for this change and blocked
  // again afterwards. While blocked, OnCurrentIndexChanged() does not run either.
  if (wasBlocked != blockSignals) box->blockSignals(blockSignals);
  box->setCurrentIndex(index);
  if (wasBlocked != blockSignals) box->blockSignals(wasBlocked);
  return true;
}

}  // namespace GUI

int FindComboBoxIndexByData(QComboBox *box, int value) {
  if (box == nullptr) return -1;
  for (int i = 0; i < box->count(); ++i) {
    const QVariant data = box->itemData(i, Qt::UserRole);
    // Without the validity test, an entry that has no data would convert to 0 and match a search
    // for 0.
    if (data.isValid() && data.toInt() == value) return i;
  }
  return -1;
}
