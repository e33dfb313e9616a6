// The kit combo box with its index helpers, and the kit line edit.

#include <QtGui/QContextMenuEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "tests/kit/kit_widget_support.h"

namespace {

using GUI::CComboBox;
using GUI::CLineEdit;
using KitTest::SignalLog;

// Tests the combo box and the line edit by sending them real key, wheel and mouse events in shown
// windows, because much of their behaviour depends on focus and on which events reach the parent.
// Where a handler prints its decision, the output is captured and compared along with the visible
// effect. Custom signals go into a log that is emptied on each read, so a missing or doubled
// signal is noticed. Two helper functions that work on any QComboBox are tested on plain boxes.
class ComboBoxTest : public KitTest::KitWidgetTest {
 protected:
  // Adding the first item to an empty box makes it current, so a filled box starts at index 0
  // unless the test sets another.
  static void Fill(QComboBox &box, int n = 5) {
    for (int i = 0; i < n; ++i) box.addItem(QStringLiteral("Item %1").arg(i));
  }
};

TEST_F(ComboBoxTest, HeightsFollowTheScreenClass) {
  const int table[][3] = {{1920, 24, 24}, {2560, 27, 26}, {3840, 32, 30}};  // width, combo, line edit
  for (const auto &row : table) {
    // Without the reset, the assignment would build the new scope while the old one still exists
    // and destroy the old one last.
    screen.reset();
    screen = std::make_unique<ScreenWidthScope>(row[0]);
    CComboBox combo(nullptr);
    CLineEdit edit(1, QString(), nullptr);
    EXPECT_EQ(combo.height(), row[1]) << row[0];
    EXPECT_EQ(edit.height(), row[2]) << row[0];
  }
}

TEST_F(ComboBoxTest, WheelActsOnlyWithFocus) {
  QScrollArea area;
  auto *content = new QWidget();
  auto *layout = new QVBoxLayout(content);
  auto *button = new QPushButton("other", content);
  auto *combo = new CComboBox(content);
  Fill(*combo);
  combo->setCurrentIndex(2);
  layout->addWidget(button);
  layout->addWidget(combo);
  // The extra space makes the content much taller than the 200-pixel area, so the scroll bar has
  // room to move.
  layout->addSpacing(1200);
  area.setWidget(content);
  area.resize(200, 200);
  ASSERT_TRUE(KitTest::ShowActive(&area));
  // Focus goes to the button first, so the combo box gets the wheel event without having focus.
  button->setFocus();
  std::string out = KitTest::StdoutOf([&] { KitTest::SendWheel(combo, -120); });
  // An ignored event travels on to the scroll area: the index stays at 2 and the page scrolls
  // instead.
  EXPECT_NE(out.find("GUI::CComboBox::wheelEvent -> Ignored."), std::string::npos);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_GT(area.verticalScrollBar()->value(), 0);

  // The bar goes back to 0, so any movement in the second half would come from the second wheel
  // event.
  area.verticalScrollBar()->setValue(0);
  combo->setFocus();
  out = KitTest::StdoutOf([&] { KitTest::SendWheel(combo, -120); });
  EXPECT_NE(out.find("GUI::CComboBox::wheelEvent -> Proceed."), std::string::npos);
  // With focus, one notch down moves from 2 to 3, and the accepted event leaves the scroll bar
  // alone.
  EXPECT_EQ(combo->currentIndex(), 3);
  EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST_F(ComboBoxTest, UpAndDownKeysCanBeSwallowed) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *combo = new CComboBox(&top);
  layout->addWidget(combo);
  combo->addItems({"apple", "banana", "cherry", "date"});
  combo->setCurrentIndex(1);
  ASSERT_TRUE(KitTest::ShowActive(&top));
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentIndex(), 2);
  // From here both arrow keys are consumed without changing the index and without being passed to
  // the parent.
  combo->SetUpDownKeysEnabled(false);
  const std::string out = KitTest::StdoutOf([&] {
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Up);
  });
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_NE(out.find("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent."),
            std::string::npos);
  // Only Up and Down are blocked. Home, End and the search by typed letter still work, so 'b'
  // finds banana at index 1.
  QTest::keyClick(combo, Qt::Key_Home);
  EXPECT_EQ(combo->currentIndex(), 0);
  QTest::keyClick(combo, Qt::Key_End);
  EXPECT_EQ(combo->currentIndex(), 3);
  QTest::keyClick(combo, 'b');
  EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(ComboBoxTest, RightClickInTheOpenListReportsTheRowAndKeepsItOpen) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *combo = new CComboBox(&top);
  layout->addWidget(combo);
  Fill(*combo);
  ASSERT_TRUE(KitTest::ShowActive(&top));
  // The value -1 stands for no report yet, as the rows start at 0.
  int row = -1;
  QPoint global;
  QObject::connect(combo, &CComboBox::SigContextMenu, [&](int r, QPoint p) {
    row = r;
    global = p;
  });
  SignalLog log;
  log.Track(combo, &CComboBox::SigListClosed, 'C');
  combo->showPopup();
  QWidget *viewport = combo->view()->viewport();
  ASSERT_TRUE(combo->view()->isVisible());
  // The point is in viewport coordinates, the same system that the mouse events and the context
  // menu event below use.
  const QPoint rowPoint = combo->view()->visualRect(combo->model()->index(3, 0)).center();
  const std::string out = KitTest::StdoutOf([&] {
    QTest::mousePress(viewport, Qt::RightButton, {}, rowPoint);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, rowPoint);
  });
  EXPECT_NE(out.find("GUI::CComboBox::eventFilter() -> RightButton."), std::string::npos);
  // The context menu event is built by hand with the local and the global point; the signal has to
  // carry the row found under the first and the second unchanged.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, rowPoint, viewport->mapToGlobal(rowPoint));
  QApplication::sendEvent(viewport, &menu);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(global, viewport->mapToGlobal(rowPoint));
  EXPECT_TRUE(combo->view()->isVisible());
  // The right click neither selects row 3 nor closes the list, so the index is still 0 and no
  // close was logged.
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(log.Take(), "");

  // Outside the rows nothing is reported.
  row = -1;
  combo->OnContextMenu(QPoint(-20, -20));
  EXPECT_EQ(row, -1);

  // Closing the list reports once; a close without an open does not.
  combo->hidePopup();
  EXPECT_EQ(log.Take(), "C");
  combo->hidePopup();
  EXPECT_EQ(log.Take(), "");
}

TEST_F(ComboBoxTest, MarkCurrentRowAndItalicUnselectableItems) {
  // The second argument turns on the colouring of the current row.
  CComboBox combo(nullptr, true);
  Fill(combo, 4);
  combo.setCurrentIndex(1);
  const QColor select(0x59, 0xb0, 0x2f);  // the selection colour of the dark style 2
  for (int i = 0; i < 4; ++i) {
    const QVariant fg = combo.itemData(i, Qt::ForegroundRole);
    if (i == 1) {
      EXPECT_EQ(fg.value<QColor>(), select);
    } else {
      // Other rows must have no colour of their own at all, so that they keep following the view's
      // palette.
      EXPECT_FALSE(fg.isValid()) << i;
    }
  }
  // Moving the selection has to clear the colour on row 1 as well as set it on row 3, or both
  // would look current.
  combo.setCurrentIndex(3);
  EXPECT_FALSE(combo.itemData(1, Qt::ForegroundRole).isValid());
  EXPECT_EQ(combo.itemData(3, Qt::ForegroundRole).value<QColor>(), select);

  EXPECT_EQ(combo.SelectableCount(), 4);
  combo.SetItemSelectable(2, false);
  EXPECT_EQ(combo.SelectableCount(), 3);
  EXPECT_TRUE(combo.itemData(2, Qt::FontRole).value<QFont>().italic());
  EXPECT_FALSE(combo.itemData(1, Qt::FontRole).isValid());
  // Making the item selectable again removes the font entry completely instead of storing an
  // upright font.
  combo.SetItemSelectable(2, true);
  EXPECT_FALSE(combo.itemData(2, Qt::FontRole).isValid());
  combo.SetItemSelectable(9, false);  // invalid index: nothing
  EXPECT_EQ(combo.SelectableCount(), 4);
}

TEST_F(ComboBoxTest, SetIndexAndFindByData) {
  QComboBox box;
  Fill(box, 3);
  int changes = 0;
  QObject::connect(&box, &QComboBox::currentIndexChanged, [&] { ++changes; });
  box.setCurrentIndex(1);
  // The setup call above was itself counted, so the counter starts over.
  changes = 0;
  // Both values lie just outside 0 to 2. QComboBox itself accepts -1 as no selection, but the
  // helper refuses it and keeps index 1.
  for (int bad : {-1, 3}) {
    EXPECT_FALSE(GUI::SetComboBoxIndex(&box, bad, true));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_FALSE(box.signalsBlocked());
  }
  // With the last argument true, the index changes silently and the box can signal again
  // afterwards; with false, the change is reported.
  EXPECT_TRUE(GUI::SetComboBoxIndex(&box, 2, true));
  EXPECT_EQ(box.currentIndex(), 2);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(box.signalsBlocked());
  EXPECT_TRUE(GUI::SetComboBoxIndex(&box, 0, false));
  EXPECT_EQ(changes, 1);
  // A box its owner blocked stays blocked.
  box.blockSignals(true);
  EXPECT_TRUE(GUI::SetComboBoxIndex(&box, 1, false));
  EXPECT_TRUE(box.signalsBlocked());
  box.blockSignals(false);

  QComboBox data;
  data.addItem("none");
  data.addItem("seven", 7);
  data.addItem("text", QStringLiteral("abc"));
  data.addItem("seven again", 7);
  // Two entries hold 7, and the first match wins.
  EXPECT_EQ(FindComboBoxIndexByData(&data, 7), 1);
  // Entry 0 has no data and is passed over, 7 does not match, and "abc" converts to 0, so the
  // answer is 2.
  EXPECT_EQ(FindComboBoxIndexByData(&data, 0), 2);  // data that does not convert counts as 0
  EXPECT_EQ(FindComboBoxIndexByData(&data, 8), -1);
  EXPECT_EQ(FindComboBoxIndexByData(nullptr, 7), -1);
}

class LineEditTest : public KitTest::KitWidgetTest {};

TEST_F(LineEditTest, ClearButtonOnlyWhileThereIsText) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  // A first argument of 1 asks for the clear button, and the empty icon name means there is no
  // icon label.
  auto *edit = new CLineEdit(1, QString(), &top);
  layout->addWidget(edit);
  ASSERT_TRUE(KitTest::ShowActive(&top));
  QToolButton *clear = edit->ClearButton();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(edit->IconLabel(), nullptr);
  EXPECT_FALSE(clear->isVisible());
  edit->setFocus();
  QTest::keyClicks(edit, "sky");
  EXPECT_TRUE(clear->isVisible());
  EXPECT_TRUE(clear->isEnabled());
  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_EQ(edit->text(), "");
  EXPECT_FALSE(clear->isVisible());

  // With 0 there is nothing to arrange inside the field, so no layout is created either.
  CLineEdit plain(0, QString(), nullptr);
  EXPECT_EQ(plain.ClearButton(), nullptr);
  EXPECT_EQ(plain.layout(), nullptr);
}

TEST_F(LineEditTest, EditingFinishedOnReturnAndTabButNotOnFocusLoss) {
  QDialog dialog;
  auto *layout = new QVBoxLayout(&dialog);
  auto *edit = new CLineEdit(1, "LineeditSearch", &dialog);
  auto *other = new QLineEdit(&dialog);
  auto *ok = new QPushButton("OK", &dialog);
  // An Enter key that got past the edit would press this default button and close the dialog, so a
  // dialog that is still visible proves that the edit kept the key.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(edit);
  layout->addWidget(other);
  layout->addWidget(ok);
  SignalLog log;
  log.Track(edit, &CLineEdit::SigEditingFinished, 'E');
  ASSERT_TRUE(KitTest::ShowActive(&dialog));

  edit->setFocus();
  QTest::keyClicks(edit, "tree");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(log.Take(), "E");
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_EQ(log.Take(), "E");
  EXPECT_TRUE(dialog.isVisible());

  QTest::keyClicks(edit, "s");
  QTest::mouseClick(other, Qt::LeftButton);
  // The explicit call makes sure that focus really leaves the edit, whatever the click did; the
  // changed text must still not be reported.
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(log.Take(), "");

  edit->setFocus();
  QTest::keyClicks(edit, "x");
  // Tab reports like Return but also moves the focus on, so the key is not swallowed.
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(log.Take(), "E");
  EXPECT_FALSE(edit->hasFocus());
}

TEST_F(LineEditTest, DecorationSizesAndPaddings) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *edit = new CLineEdit(1, "LineeditSearch", &top);
  layout->addWidget(edit);
  top.resize(240, 40);
  top.show();
  // The sizes below belong to this height, so the test stops here if another screen class is in
  // force.
  ASSERT_EQ(edit->height(), 24);
  ASSERT_NE(edit->IconLabel(), nullptr);
  EXPECT_EQ(edit->IconLabel()->size(), QSize(22, 22));
  EXPECT_EQ(edit->ClearButton()->size(), QSize(22, 22));
  EXPECT_EQ(edit->styleSheet(), "QLineEdit {padding-left: 30px;padding-right: 26px;}");
  // The search icon comes from the program's icon theme.
  EXPECT_FALSE(edit->IconLabel()->pixmap().isNull());
  // The picture has to fit inside the 22-pixel label with some room left.
  EXPECT_LE(edit->IconLabel()->pixmap().width(), 20);
}

}  // namespace

namespace {

TEST_F(ComboBoxTest, OpeningHighlightsTheCurrentRowAndWidenOnShow) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *combo = new CComboBox(&top);
  layout->addWidget(combo);
  combo->addItems({"short", "a considerably longer entry"});
  combo->setCurrentIndex(1);
  combo->SetWidenOnShow(true);
  std::vector<int> highlighted;
  QObject::connect(combo, &QComboBox::highlighted, [&](int i) { highlighted.push_back(i); });
  top.show();
  // The widening is applied by the show, so the width is read after it: the minimum hint plus 10.
  EXPECT_EQ(combo->minimumWidth(), combo->minimumSizeHint().width() + 10);
  combo->showPopup();
  // The check has to stop the test, because front() on an empty vector is undefined.
  ASSERT_FALSE(highlighted.empty());
  // Opening highlights the current row 1 first, not row 0.
  EXPECT_EQ(highlighted.front(), 1);
  combo->hidePopup();
}

}  // namespace
