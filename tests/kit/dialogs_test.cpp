// Dialog base, message boxes, text query and their suppression switches
// (the switches come from the kit's host; a host of the test's own here).

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>
#include <string>

#include "kit/dialogs.h"
#include "kit/exceptions.h"
#include "kit/kit_host.h"
#include "tests/kit/modal_handler.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

using KitTest::Click;
using KitTest::ModalHandler;

// The options' two switches, both on like a new options window's, and no
// main window; installed for its lifetime.
class SwitchHost : public GUI::IKitHost {
 public:
  // The kit keeps one host at a time. The destructor sets null instead of an earlier host, so two
  // of these must not be nested.
  SwitchHost() { GUI::SetKitHost(this); }
  ~SwitchHost() override { GUI::SetKitHost(nullptr); }
  bool SafetyQueriesShown() const override { return safetyQueries; }
  bool InformationShown() const override { return information; }
  bool HasMainWindow() const override { return false; }
  bool InfoSwitchOn() const override { return false; }
  bool InfoDockHtml(QString *) const override { return false; }
  void SetInfoDockText(const QString &) override {}
  void HideInfoDock() override {}
  void InfoDialogDone(bool) override {}
  void InfoPanelCreated(HDRInfoDialog *) override {}
  bool MainWindowGeometry(QRect *) const override { return false; }

  // Public so that a test can flip a switch while the host is installed; the overrides above read
  // the current value on each call.
  bool safetyQueries = true;
  bool information = true;
};

// Runs f and returns what it printed. gtest allows one capture of standard output at a time, so f
// must not reach another StdoutOf, not even through a modal handler.
template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

class DialogTest : public ::testing::Test {
 protected:
  // Button sizes depend on the screen width, so a fixed 1920 keeps the expected style sheets
  // independent of the machine.
  void SetUp() override { screen = std::make_unique<ScreenWidthScope>(1920); }
  void TearDown() override { screen.reset(); }
  std::unique_ptr<ScreenWidthScope> screen;
};

// One dialog object runs through all rows, which is what lets a later row notice state left by an
// earlier one. QDialog uses 0 for rejected and 1 for accepted; done(2) is neither and therefore
// counts as a controlled close.
TEST_F(DialogTest, ShowReportsHowTheRunEnded) {
  GUI::CDialog dialog(nullptr);
  EXPECT_STREQ(dialog.metaObject()->className(), "GUI::CDialog");
  const struct {
    std::function<void(GUI::CDialog &)> end;
    GUI::CDialog::EShowResult result;
    const char *log;
  } cases[] = {
      {[](GUI::CDialog &d) { d.accept(); }, GUI::CDialog::eACCEPTED, "eACCEPTED"},
      {[](GUI::CDialog &d) { d.reject(); }, GUI::CDialog::eREJECTED, "eREJECTED"},
      {[](GUI::CDialog &d) { d.done(2); }, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
      {[](GUI::CDialog &d) { d.CloseControlled(); }, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
      // The flag of a controlled close does not outlive its run.
      {[](GUI::CDialog &d) { d.reject(); }, GUI::CDialog::eREJECTED, "eREJECTED"},
  };
  for (const auto &c : cases) {
    // Must exist before Show, which does not return until something closes the dialog.
    ModalHandler handler([&](QWidget *) { c.end(dialog); });
    GUI::CDialog::EShowResult result = GUI::CDialog::eACCEPTED;
    const std::string log = StdoutOf([&] { result = dialog.Show(); });
    EXPECT_TRUE(handler.seen());
    EXPECT_EQ(result, c.result);
    // Searches for the line instead of comparing the whole output, because CloseControlled on a
    // visible dialog prints a line of its own before Show reports.
    EXPECT_NE(log.find(std::string("GUI::CDialog::Show() -> Return value: ") + c.log + "\n"), std::string::npos)
        << log;
  }
}

TEST_F(DialogTest, ControlledCloseLogsOnlyForAVisibleDialog) {
  GUI::CDialog dialog(nullptr);
  EXPECT_EQ(StdoutOf([&] { dialog.CloseControlled(); }), "");
  EXPECT_FALSE(dialog.isVisible());

  // The handler runs while the dialog is on screen, so the same call that was silent above now
  // prints its line.
  ModalHandler handler([&](QWidget *) {
    EXPECT_EQ(StdoutOf([&] { dialog.CloseControlled(); }), "GUI::CDialog::CloseControlled() -> Window closed.\n");
  });
  // Show is not wrapped in StdoutOf here, since the handler already captures and two captures
  // cannot overlap.
  EXPECT_EQ(dialog.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
}

TEST_F(DialogTest, MessageBoxButtonsAndYesClick) {
  {
    // An empty text for the yes button leaves that button out, so one remains. The block below
    // passes both texts and gets two.
    HDRMessageBox box(nullptr, QMessageBox::Information, "T", "text", QString(), "Ok");
    EXPECT_EQ(box.buttons().size(), 1);
    // The mask drops other window flags that Qt may set and compares just these two.
    EXPECT_EQ(box.windowFlags() & (Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(box.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
    // Ends the run without a button click, which must not count as yes.
    ModalHandler handler([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    box.exec();
    EXPECT_FALSE(box.isYesClicked());
  }
  {
    HDRMessageBox box(nullptr, QMessageBox::Question, "T", "text", "Ja", "Nein");
    EXPECT_EQ(box.buttons().size(), 2);
    // The no button is the default until setYesButtonDefault is called, so pressing Return does
    // not confirm by accident.
    EXPECT_EQ(box.defaultButton()->text(), "Nein");
    box.setYesButtonDefault();
    EXPECT_EQ(box.defaultButton()->text(), "Ja");
    ModalHandler handler(Click("Ja"));
    box.exec();
    EXPECT_TRUE(box.isYesClicked());
  }
}

// A name full of markup in the main and the informative text is shown as
// written, and the box keeps the size of its words; a box that is rich on
// purpose says so and stays rich in both texts.
TEST_F(DialogTest, BoxTextsArePlainUnlessTheBoxAsksForRichText) {
  // Read as rich text, this would be a heading with an image of 1400 by 700. The limits of 1000
  // wide and 400 high further down therefore tell a rendered image from plain words.
  const QString name = QStringLiteral("<h1>OUT <img width=1400 height=700>");
  const struct {
    bool rich;
    Qt::TextFormat expected;
  } rows[] = {{false, Qt::PlainText}, {true, Qt::RichText}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.rich ? "rich" : "plain");
    HDRMessageBox box(nullptr, QMessageBox::Warning, "T", name, QString(), "Ok");
    // Set before the informative text, whose label QMessageBox creates only when that text is
    // first given. The format must therefore reach a label that did not exist yet.
    if (row.rich) box.setTextFormat(Qt::RichText);
    box.setInformativeText(QStringLiteral("Ordner: ") + name);
    // Filled by the handler and checked for null after the run. The handler skips its format
    // checks when a label is not found, so without the later checks a renamed Qt label would go
    // unnoticed. After exec the pointers are compared, not followed.
    QLabel *main = nullptr, *informative = nullptr;
    ModalHandler handler([&](QWidget *w) {
      main = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
      informative = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
      if (main != nullptr && informative != nullptr) {
        EXPECT_EQ(main->textFormat(), row.expected);
        EXPECT_EQ(informative->textFormat(), row.expected);
      }
      if (!row.rich) {
        EXPECT_LT(w->height(), 400);
        EXPECT_LT(w->width(), 1000);
      }
      // Closes the box; without it exec would keep waiting.
      Click("Ok")(w);
    });
    box.exec();
    EXPECT_TRUE(handler.seen());
    EXPECT_NE(main, nullptr);
    EXPECT_NE(informative, nullptr);
  }
  // A box built as a plain QMessageBox: the kit's call reaches both texts.
  QMessageBox plain;
  // The opposite order to the loop above: both texts are set first, then the format is applied to
  // labels that already exist.
  plain.setText(name);
  plain.setInformativeText(name);
  GUI::SetBoxTextFormat(&plain, Qt::PlainText);
  EXPECT_EQ(plain.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))->textFormat(), Qt::PlainText);
  EXPECT_EQ(plain.textFormat(), Qt::PlainText);
}

TEST_F(DialogTest, SecurityQueryAsksUnlessSuppressed) {
  SwitchHost options;
  // ask false answers yes without looking at anything.
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein", false));

  {
    // The switch is still on here, so the box appears and its no button gives false.
    ModalHandler handler(Click("Nein"));
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein"));
    EXPECT_TRUE(handler.seen());
  }
  options.safetyQueries = false;
  std::string log;
  // A suppressed query answers yes, so the caller goes ahead as if the user had agreed. The log
  // line is the only trace of the question.
  log = StdoutOf([&] { EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein")); });
  EXPECT_EQ(log, "GUI::SecurityQuery() -> Security query suppressed.\n");
  {
    // Not suppressible: shown although the switch is off.
    ModalHandler handler(Click("Ja"));
    // The last two arguments are ask and suppressible. With suppressible false the switch, still
    // off from above, is ignored.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein", true, false));
    EXPECT_TRUE(handler.seen());
  }
}

TEST_F(DialogTest, InformationCanBeSuppressedAndCriticalCannot) {
  SwitchHost options;
  // Both switches are off for the whole test, so each box that still appears does so in spite of
  // them.
  options.information = false;
  options.safetyQueries = false;
  EXPECT_EQ(StdoutOf([] { GUI::Information(nullptr, "T", "Note", "Ok"); }),
            "GUI::Information() -> Information suppressed.\n");
  // With the fifth argument false nothing is shown and nothing is logged, unlike a suppressed
  // note, which leaves a line.
  EXPECT_EQ(StdoutOf([] { GUI::Information(nullptr, "T", "Note", "Ok", false); }), "");
  {
    ModalHandler handler(Click("Ok"));
    GUI::Information(nullptr, "T", "Note", "Ok", true, false);
    EXPECT_TRUE(handler.seen());
  }
  {
    ModalHandler handler(Click("Ok"));
    GUI::Critical(nullptr, "T", "Broken", "Ok", true);
    EXPECT_TRUE(handler.seen());
  }
  {
    QString text;
    ModalHandler handler([&](QWidget *w) {
      // Copied while the box is open, since its text and title are read from the live widget. The
      // bar joins both so that one comparison covers them.
      text = static_cast<QMessageBox *>(w)->text() + "|" + w->windowTitle();
      Click("Ok")(w);
    });
    ShowCriticalError(Helper::CExceptionInvalidImageMetric());
    EXPECT_EQ(text, "A system error has occurred: Invalid image metric detected|Critical Error");
  }
}

// Cancelling gives a null QString, while accepting an empty field gives an empty one that is not
// null. isEmpty is true for both, so a caller has to ask isNull to recognise a cancel.
TEST_F(DialogTest, TextQueryTellsCancelFromAnEmptyEntry) {
  {
    ModalHandler handler([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    const QString result = GUI::TextQuery(nullptr, "Name", "Profile", "old", "Ok", "Abbrechen");
    EXPECT_TRUE(result.isNull());
  }
  {
    ModalHandler handler([](QWidget *w) {
      // The field starts with the given text \"old\", so it has to be cleared to get an empty
      // entry.
      w->findChild<QLineEdit *>()->clear();
      static_cast<QDialog *>(w)->accept();
    });
    const QString result = GUI::TextQuery(nullptr, "Name", "Profile", "old", "Ok", "Abbrechen");
    EXPECT_TRUE(result.isEmpty());
    EXPECT_FALSE(result.isNull());
  }
  {
    ModalHandler handler([](QWidget *w) {
      w->findChild<QLineEdit *>()->setText("Portrait");
      static_cast<QDialog *>(w)->accept();
    });
    EXPECT_EQ(GUI::TextQuery(nullptr, "Name", "Profile", "old", "Ok", "Abbrechen"), "Portrait");
  }
}

// The larger sizes begin at exactly 3840: at 3839 a box with two buttons gets 80 by 20, one pixel
// more gives 110 by 30. No SwitchHost is installed here, and the boxes appear all the same.
TEST_F(DialogTest, ButtonSheetsSwitchBetween3839And3840) {
  const struct {
    int width;
    const char *two;
    const char *one;
    const char *query;
  } cases[] = {
      {3839, "QPushButton{min-width:80px; min-height: 20px}", "QPushButton{min-width:50px; min-height: 20px}",
       "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"},
      {3840, "QPushButton{min-width:110px; min-height: 30px}", "QPushButton{min-width:80px; min-height: 30px}",
       "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"},
  };
  for (const auto &c : cases) {
    // The old scope has to end before the next one begins. Assigning directly would build the new
    // scope first and destroy the old one after it, so their lifetimes would overlap.
    screen.reset();
    screen = std::make_unique<ScreenWidthScope>(c.width);
    {
      ModalHandler handler(Click("Nein"));
      GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein");
      EXPECT_EQ(handler.sheet(), c.two) << c.width;
    }
    {
      ModalHandler handler(Click("Ok"));
      // A single button gets a narrower minimum than a pair, 50 instead of 80 below the limit and
      // 80 instead of 110 from it on.
      GUI::Critical(nullptr, "T", "Broken", "Ok", true);
      EXPECT_EQ(handler.sheet(), c.one) << c.width;
    }
    {
      ModalHandler handler([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
      GUI::TextQuery(nullptr, "Name", "Profile", "", "Ok", "Abbrechen");
      // The query's sheet also sets the height of the line edit, and its buttons are 25 high at
      // 3839 where those of the boxes are 20.
      EXPECT_EQ(handler.sheet(), c.query) << c.width;
    }
  }
}

TEST(StyledBoxSheet, CarriesTheButtonSizeAndTheColourPlaceholders) {
  const QString sheet = GUI::StyledBoxSheet(180, 32);
  EXPECT_TRUE(sheet.contains(QStringLiteral("QPushButton { min-width:180px; min-height: 32px; ")));
  EXPECT_EQ(sheet.count(QStringLiteral("min-width")), 1);
  // The colours stay in the sheet as twelve STYLE_ placeholders, to be replaced before use. The
  // check for a percent sign below shows that the size arguments, in contrast, are already filled
  // in.
  EXPECT_EQ(sheet.count(QStringLiteral("STYLE_")), 12);
  EXPECT_FALSE(sheet.contains(QLatin1Char('%')));
  EXPECT_TRUE(sheet.contains(QStringLiteral("QPushButton:hover {")));
}

}  // namespace
