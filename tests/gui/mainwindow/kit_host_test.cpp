// The options window's "Sicherheitsabfragen immer anzeigen" and
// "Informationsdialoge immer anzeigen" reach the kit's message boxes through
// the kit's host: a box that allows it is skipped while its switch is off.

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>

#include <memory>
#include <string>

#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "kit/exceptions.h"
#include "tests/kit/modal_handler.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

using KitTest::Click;
using KitTest::ModalHandler;

// Runs f and returns what it printed to standard output, so a test can compare the kit's log line
// exactly. GoogleTest allows one stdout capture at a time, so calls must not be nested.
template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

class OptionsBoxSwitchTest : public ::testing::Test {
 protected:
  // The screen width is fixed before the test body builds its options window. TearDown releases it
  // after the body's locals are gone, so windows and boxes live entirely under the same width.
  void SetUp() override { screen = std::make_unique<ScreenWidthScope>(1920); }
  void TearDown() override { screen.reset(); }
  std::unique_ptr<ScreenWidthScope> screen;
};

TEST_F(OptionsBoxSwitchTest, SecurityQueryAsksUnlessSuppressed) {
  HDROptionsWindow options;
  // ask false answers yes without looking at anything.
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein", false));

  {
    // The handler has to exist before the call, because SecurityQuery returns only once its box
    // has been answered.
    ModalHandler handler(Click("Nein"));
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein"));
    EXPECT_TRUE(handler.seen());
  }
  options.m_pAutoSafeBoxCheckBox->setChecked(false);
  std::string log;
  // A suppressed query counts as a yes. The inner check sits in the lambda so that one call proves
  // both the answer and the log line.
  log = StdoutOf([&] { EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein")); });
  EXPECT_EQ(log, "GUI::SecurityQuery() -> Security query suppressed.\n");
  {
    // Not suppressible: shown although the switch is off.
    ModalHandler handler(Click("Ja"));
    // The sixth argument is the ask flag from the first check, and the seventh says whether the
    // switch may skip the box.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Sure?", "Ja", "Nein", true, false));
    EXPECT_TRUE(handler.seen());
  }
}

TEST_F(OptionsBoxSwitchTest, InformationCanBeSuppressedAndCriticalCannot) {
  HDROptionsWindow options;
  options.m_pAutoInfoBoxCheckBox->setChecked(false);
  // Both switches are off, so the critical boxes below must appear whichever of the two they might
  // consult.
  options.m_pAutoSafeBoxCheckBox->setChecked(false);
  EXPECT_EQ(StdoutOf([] { GUI::Information(nullptr, "T", "Note", "Ok"); }),
            "GUI::Information() -> Information suppressed.\n");
  // With the fifth argument false, the caller itself asks for no box. That leaves no log line,
  // unlike a box skipped by the switch.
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
    // Text and title are read while the box is open and joined with a bar, so one comparison
    // covers both. The cast relies on the box being a QMessageBox.
    ModalHandler handler([&](QWidget *w) {
      text = static_cast<QMessageBox *>(w)->text() + "|" + w->windowTitle();
      Click("Ok")(w);
    });
    ShowCriticalError(Helper::CExceptionInvalidImageMetric());
    EXPECT_EQ(text, "A system error has occurred: Invalid image metric detected|Critical Error");
  }
}

// Without an options window nothing is skipped.
TEST_F(OptionsBoxSwitchTest, NothingIsSkippedWithoutAnOptionsWindow) {
  { HDROptionsWindow options; }
  // The options window above has already been destroyed, so this covers the state after a window
  // has lived, where a leftover switch or pointer would show.
  ModalHandler handler(Click("Ok"));
  GUI::Information(nullptr, "T", "Note", "Ok");
  EXPECT_TRUE(handler.seen());
}

}  // namespace
