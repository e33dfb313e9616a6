#pragma once
// The combo box of the program and the shared index helpers.

#include <QtCore/QPoint>
#include <QtWidgets/QComboBox>

#include <climits>

namespace GUI {

// Combo box with a scaled fixed height, a wheel that acts only with keyboard
// focus, right-button handling in the open list (a right release does not
// choose; a right click reports the row), an optional mark of the current
// row, SigListClosed() when the list closes, optional suppression of the Up
// and Down keys, and italic items while they are not selectable.
class CComboBox : public QComboBox {
  Q_OBJECT

 public:
  CComboBox(QWidget *parent, bool markCurrent = false);

  void SetTag(int tag) { m_iTag = tag; }
  int Tag() const { return m_iTag; }
  void SetUpDownKeysEnabled(bool on) { m_bUpDownKeys = on; }
  void SetWidenOnShow(bool on) { m_bWidenOnShow = on; }
  void SetItemSelectable(int index, bool selectable);
  int SelectableCount() const;

  void showPopup() override;
  void hidePopup() override;

 signals:
  void SigListClosed();
  void SigContextMenu(int row, QPoint globalPos);

 public slots:
  void OnCurrentIndexChanged(int index);
  void OnContextMenu(const QPoint &pos);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  // Hooks the right-button filter and the context menu into the list the
  // first time it opens (a list view per box would cost the start-up).
  void HookList();
  bool DropUpDown(QKeyEvent *event);
  void RefreshItemFonts();

  bool m_bMarkCurrent;
  bool m_bUpDownKeys = true;
  bool m_bListOpen = false;
  bool m_bWidenOnShow = false;
  bool m_bListHooked = false;
  int m_iTag = INT_MIN;
};

// Selects index with the box's signals blocked when asked; false (and nothing
// changed) for an index outside 0 .. count - 1. The blocking state is the
// same afterwards as before.
bool SetComboBoxIndex(QComboBox *box, int index, bool blockSignals);

}  // namespace GUI

// The first index whose Qt::UserRole data is valid and converts to value (data
// that does not convert counts as 0); -1 when there is none.
int FindComboBoxIndexByData(QComboBox *box, int value);
