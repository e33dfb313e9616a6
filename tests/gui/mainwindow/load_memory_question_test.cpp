// The memory question of a series load: its box, its answers, its place
// and style on normal and wide screens, and a load through the main
// window's hooks that a timer answers.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include <memory>

#include "gui/mainwindow/load_memory_question.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"
#include "model/main_window_hooks.h"
#include "model/series_loading.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/fixtures/series_files.h"

using MainWindowTest::AnswerNextModal;
using MainWindowTest::MainWindowFixture;

namespace {

// Finds a button by its exact visible text and gives null when none matches. Tests thus press what
// the user reads and do not depend on the order of the buttons.
QAbstractButton *buttonWithText(QMessageBox *box, const QString &text) {
  for (QAbstractButton *b : box->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(LoadMemoryQuestion, ButtonsGiveTheirAnswersAndClosingLoadsAnyway) {
  const ScreenWidthScope screen(1920);
  QWidget frame;
  frame.setGeometry(200, 150, 1000, 700);
  const struct {
    const char *button;  // null: close the box
    int answer;
  } cases[] = {{"Bilder verkleinern?", eLOAD_SHRINK},
               {"Reduzieren (empfohlen)", eLOAD_THIN_OUT},
               {"Trotzdem laden?", eLOAD_ANYWAY},
               {nullptr, eLOAD_ANYWAY}};
  for (const auto &c : cases) {
    // A null label cannot be used as trace text, so the closing case gets a name of its own.
    SCOPED_TRACE(c.button ? c.button : "closed");
    // Declared inside the loop because the handler appends to the list. A shared one would hold
    // six texts after the second case.
    QStringList buttons;
    QString text, informative, sheet;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint position;
    // The answer is queued before the question is asked, since RunLoadMemoryQuestion blocks until
    // its box is gone. The captured locals outlive that call.
    AnswerNextModal([&](QWidget *modal) {
      auto *box = qobject_cast<QMessageBox *>(modal);
      // A failed ASSERT leaves only this lambda. The test itself goes on, and the comparisons
      // below then fail on the empty values.
      ASSERT_NE(box, nullptr);
      for (QAbstractButton *b : box->buttons()) buttons << b->text();
      text = box->text();
      informative = box->informativeText();
      sheet = box->styleSheet();
      icon = box->icon();
      position = box->pos();
      // In the null case no button is pressed, and the result must still be eLOAD_ANYWAY.
      if (c.button) buttonWithText(box, QString::fromUtf8(c.button))->click();
    });
    EXPECT_EQ(RunLoadMemoryQuestion(&frame), c.answer);
    EXPECT_EQ(buttons, (QStringList{"Bilder verkleinern?", "Reduzieren (empfohlen)", "Trotzdem laden?"}));
    EXPECT_EQ(text, QStringLiteral("Warnung"));
    EXPECT_EQ(informative, QStringLiteral("Nicht genug physikalischer Speicher vorhanden"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(sheet.contains(QStringLiteral("min-width:200px; min-height: 20px;")));
    // Without window borders, the frame at 200,150 with 1000 by 700 pixels has its centre at
    // 699,499, which puts the box at 384,319.
    EXPECT_EQ(position, QPoint(frame.frameGeometry().center().x() - 315, frame.frameGeometry().center().y() - 180));
  }
}

TEST(LoadMemoryQuestion, WideScreensGetLargerButtonsAndAnotherPlace) {
  // The style function takes the width class as an argument, so both variants can be checked
  // before a screen width is set.
  EXPECT_EQ(LoadMemoryQuestionStyleSheet(false).count(QStringLiteral("STYLE_")), 12);
  EXPECT_FALSE(LoadMemoryQuestionStyleSheet(true).contains(QStringLiteral("200px")));
  const ScreenWidthScope screen(3840);
  QWidget frame;
  frame.setGeometry(0, 0, 2000, 1200);
  QString sheet;
  QPoint position;
  AnswerNextModal([&](QWidget *modal) {
    sheet = modal->styleSheet();
    position = modal->pos();
  });
  EXPECT_EQ(RunLoadMemoryQuestion(&frame), eLOAD_ANYWAY);
  EXPECT_TRUE(sheet.contains(QStringLiteral("min-width:270px; min-height: 30px;")));
  // For a borderless frame 2000 pixels wide at x 0, the centre is 999 and the box starts at 594.
  // The offset is larger than the 315 of the normal screen.
  EXPECT_EQ(position.x(), frame.frameGeometry().center().x() - 405);
}

TEST(LoadMemoryQuestion, ALargeLoadIsAnsweredThroughTheBoxAndThinsOut) {
  const ScreenWidthScope screen(1920);
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("ask-XXXXXX")));
  QList<SLoadEntry> entries;
  for (int i = 0; i < 10; ++i) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bild%1.png").arg(i));
    // Each picture gets its own grey, from 30 for the first to 120 for the tenth.
    ASSERT_TRUE(TestSupport::WriteGreyPng(path, 600, 500, 30 + 10 * i));
    entries.append(SLoadEntry{path, nullptr, -1.0f});
  }
  LoadingOptions options;
  // Alignment and normalising are switched off so that the test exercises only loading and
  // thinning out.
  options.AlignmentGroupBox = false;
  options.RAWNormalizeCheckBox = false;
  const LoadingOptionsScope scope(options);
  // The second figure is half of what ten pictures of 600 by 500 need, so the load cannot fit and
  // has to ask.
  SetLoadMemoryStatusOverride(32000.0f, LoadMemoryNeedMB(10, 600, 500) / 2.0f);
  SetLoadMemoryQuestion([] { return RunLoadMemoryQuestion(nullptr); });
  AnswerNextModal([](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    ASSERT_NE(box, nullptr);
    QAbstractButton *reduce = buttonWithText(box, QStringLiteral("Reduzieren (empfohlen)"));
    ASSERT_NE(reduce, nullptr);
    reduce->click();
  });
  auto series = std::make_unique<CExposureSeries>();
  series->LoadExposures(entries);
  // The override and the question are global settings without a scope object, so they are put back
  // by hand before the checks.
  SetLoadMemoryStatusOverride(-1.0f, -1.0f);
  SetLoadMemoryQuestion(nullptr);
  // An answer whose box never came must not answer a later test's dialog.
  MainWindowTest::DropPendingAnswers();
  QStringList names;
  for (const CExposure *e : series->Exposures) names << e->FileName;
  // Thinning out keeps every second picture beginning with the first, so ten become five, still in
  // their original order.
  EXPECT_EQ(names, (QStringList{"bild0.png", "bild2.png", "bild4.png", "bild6.png", "bild8.png"}));
}

TEST_F(MainWindowFixture, TheMainWindowInstallsItsLoadingHooksWhileItLives) {
  Build();
  EXPECT_EQ(SeriesStatisticStore(), window->m_pHDRStatistic);
  // The comparison above would also hold if both sides were null, so the store is checked on its
  // own.
  EXPECT_NE(SeriesStatisticStore(), nullptr);
  EXPECT_EQ(isFilterPluginMode(), window->isFilterPluginMode());
  recordEventCode(QStringLiteral("0172_ImageAmount002"));  // discarded by the window
  // Destroying the window must withdraw its hooks as well, or the loading code would keep calling
  // into an object that no longer exists.
  window.reset();
  EXPECT_EQ(SeriesStatisticStore(), nullptr);
  EXPECT_FALSE(isFilterPluginMode());
}

}  // namespace
