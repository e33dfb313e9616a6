// The application object of this test program is the program's own: its
// input filter while the engine is busy and its handling of exceptions that
// escape from event delivery.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <memory>
#include <new>
#include <stdexcept>

#include "services/helper_services.h"
#include "app/hdr_application.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"

namespace {

// Drives the live application object in two ways. Filter tests pass hand-built events straight to
// eventFilter() while setting the engine's busy flags, and fatal-error tests throw from a slot
// inside exec(), then examine the message box and exit code. The MP_UI flags, the installed
// translator and g_pMainWindow are shared by the whole process, so a test must put back what it
// changes. The accessor gives null if the running application is of another class.
HDRApplication *application() { return qobject_cast<HDRApplication *>(QCoreApplication::instance()); }

// Throws from a slot, closes the message box that follows and returns the
// event loop's result and the box's text.
struct FatalRun {
  int result = 0;
  QString text;
};

// The zero timer fires only once exec() runs, so the exception escapes from the application's own
// event delivery and not into the test. The handler then shows its box, the polling timer closes
// it, and exec() returns the fatal exit code.
template <typename Throw>
FatalRun runThrowingSlot(Throw thrower) {
  FatalRun run;
  QTimer::singleShot(0, application(), thrower);
  // The box is modal; close it once it shows.
  auto *closer = new QTimer(application());
  // Ticks before the box appears find no modal message box and do nothing. The text is copied
  // before done() lets the handler continue, and stop() ends the polling, because the lambda
  // refers to the local `run`.
  QObject::connect(closer, &QTimer::timeout, [&run, closer] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      run.text = box->text();
      box->done(0);
      closer->stop();
    }
  });
  closer->start(20);
  run.result = application()->exec();
  // Deletion waits for the next event loop. The timer is already stopped by then, so it cannot
  // write to `run` after this function has returned.
  closer->deleteLater();
  return run;
}

}  // namespace

TEST(HDRApplicationFilter, WhileBusyOnlyRepaintsAndLettersPassAndEscapeSetsTheFlag) {
  HDRApplication *app = application();
  ASSERT_NE(app, nullptr);
  QWidget widget;

  QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QPaintEvent paint(QRect(0, 0, 4, 4));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QEvent resize(QEvent::Resize);
  QEvent timer(QEvent::Timer);

  struct Case {
    QEvent *event;
    bool swallowedWhenBusy;
    bool setsEscape;
  };
  // Resize events pass too, besides paint events and letter presses. A letter's release is
  // swallowed although its press passes, and Escape is both swallowed and recorded in the flag.
  const Case cases[] = {
      {&click, true, false},  {&paint, false, false}, {&escape, true, true},  {&letter, false, false},
      {&release, true, false}, {&resize, false, false}, {&timer, true, false},
  };

  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event->type()));
    // Clearing the flag for each case keeps the Escape case from making the following ones read 1.
    MP_UI_SetEscapePressed(0);
    MP_UI_SetThumbnailRun(0);
    EXPECT_FALSE(app->eventFilter(&widget, c.event));  // idle: nothing filtered
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);

    // A thumbnail run is what counts as busy here. The same event object is offered again, so only
    // the engine's state differs from the idle check above.
    MP_UI_SetThumbnailRun(1);
    EXPECT_EQ(app->eventFilter(&widget, c.event), c.swallowedWhenBusy);
    EXPECT_EQ(MP_UI_GetEscapePressed(), c.setsEscape ? 1 : 0);
    MP_UI_SetThumbnailRun(0);
  }
  MP_UI_SetEscapePressed(0);
}

// The sweep's caption names the space bar; it stops a sweep as Escape does,
// and stays an ordinary key while other work runs.
TEST(HDRApplicationFilter, SpaceOrEscapeStopsARealtimeSweep) {
  HDRApplication *app = application();
  ASSERT_NE(app, nullptr);
  QWidget widget;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  struct Case {
    QKeyEvent *key;
    bool sweep;
    bool stops;
  };
  const Case cases[] = {{&escape, true, true}, {&space, true, true}, {&space, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.key->key() << " sweep " << c.sweep);
    MP_UI_SetEscapePressed(0);
    MP_UI_SetRealtimePreviewRun(c.sweep ? 1 : 0);
    // One of the two runs is active in each case, so the engine is never idle here. The third
    // case, Space during a thumbnail run, therefore shows that the kind of work decides: the key
    // passes and the flag stays 0.
    MP_UI_SetThumbnailRun(c.sweep ? 0 : 1);
    EXPECT_EQ(app->eventFilter(&widget, c.key), c.stops);
    EXPECT_EQ(MP_UI_GetEscapePressed(), c.stops ? 1 : 0);
  }
  // The last case leaves the thumbnail run set. Left on, it would have the filter swallow timer
  // events, which the fatal-error tests rely on to throw and to close the box.
  MP_UI_SetRealtimePreviewRun(0);
  MP_UI_SetThumbnailRun(0);
  MP_UI_SetEscapePressed(0);
}

TEST(HDRApplicationFatal, AnAllocationFailureEndsTheLoopWithTheComposedMessage) {
  // A main window would bring the recovery project into play, so this test requires that none
  // exists.
  ASSERT_EQ(g_pMainWindow, nullptr);
  const FatalRun run = runThrowingSlot([] { throw std::bad_alloc(); });
  EXPECT_EQ(run.result, HDRApplication::kFatalExitCode);
  EXPECT_TRUE(run.text.startsWith(QStringLiteral("Client Version: V10.31.03926 (64-Bit)\r\n") +
                                  application()->operatingSystem() + QStringLiteral("\r\n\r\n")))
      << run.text.toStdString();
  EXPECT_TRUE(application()->operatingSystem().startsWith(QStringLiteral("Betriebssystem: ")));
  EXPECT_TRUE(run.text.contains(QStringLiteral("Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n")));
  // Only the start of the detail line is compared; what follows "sending event " depends on the
  // event being delivered.
  EXPECT_TRUE(run.text.contains(QStringLiteral("Error std::bad_alloc sending event ")));
  // Without a main window there is no recovery project and no notice.
  EXPECT_FALSE(run.text.contains(QStringLiteral("Projektdatei wurde gespeichert")));
  EXPECT_FALSE(QFileInfo::exists(Helper::UserDataFolder() + QStringLiteral("Recover.lmvProject")));
}

TEST(HDRApplicationFatal, TheMessageSpeaksTheLanguageLoadedAfterTheApplicationWasMade) {
  // The program loads its translation after the application object exists.
  QTranslator english;
  ASSERT_TRUE(english.load(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../translations/translation_en_GB.qm")));
  QCoreApplication::installTranslator(&english);
  const FatalRun run = runThrowingSlot([] { throw std::bad_alloc(); });
  // The message is already composed, so the translator can go before the checks. Other tests in
  // this process expect the German source texts.
  QCoreApplication::removeTranslator(&english);
  EXPECT_TRUE(run.text.contains(QStringLiteral("\r\nOperating system: "))) << run.text.toStdString();
  EXPECT_TRUE(run.text.contains(QStringLiteral("A serious memory error occurred"))) << run.text.toStdString();
  // The German caption would show up here if the operating system line had been fixed when the
  // application was constructed, before the translator was installed.
  EXPECT_FALSE(run.text.contains(QStringLiteral("Betriebssystem"))) << run.text.toStdString();
}

TEST(HDRApplicationFatal, OtherExceptionsHaveNoDetailLineAndAWindowThatCannotSaveWritesNothing) {
  // Constructing the window sets g_pMainWindow, so the handler now has a window to ask for a
  // recovery project. Nothing is loaded in it, and neither the file nor the notice may appear.
  auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test OS"));
  ASSERT_EQ(g_pMainWindow, window.get());
  EXPECT_EQ(window->dataFolderPath(), Helper::UserDataFolder());
  const FatalRun run = runThrowingSlot([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(run.result, HDRApplication::kFatalExitCode);
  EXPECT_TRUE(run.text.contains(QStringLiteral("Ein schwerwiegender Fehler ist aufgetreten\r\n\r\n")));
  // Unlike the allocation failure, this exception adds no "Error ..." line, so "boom" is not
  // passed on that way.
  EXPECT_FALSE(run.text.contains(QStringLiteral("Error ")));
  EXPECT_FALSE(run.text.contains(QStringLiteral("Projektdatei wurde gespeichert")));
  EXPECT_FALSE(QFileInfo::exists(Helper::UserDataFolder() + QStringLiteral("Recover.lmvProject")));
}

TEST(HDRApplicationFatal, TheSavedProjectNoticeStandsBeforeTheDetailLine) {
  // The third argument says that a project was saved. Calling the composer directly covers the
  // notice without a real save, and comparing the full text fixes the order and the blank lines
  // between the parts.
  const QString text = HDRApplication::composeFatalMessage(QStringLiteral("Betriebssystem: X"),
                                                           QStringLiteral("Sentence"), true, QStringLiteral("Detail"));
  EXPECT_EQ(text, QStringLiteral("Client Version: V10.31.03926 (64-Bit)\r\nBetriebssystem: X\r\n\r\nSentence\r\n\r\n"
                                 "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                                 "regulären Programmstart automatisch geladen.\r\n\r\nDetail"));
}

TEST(HDRApplicationEvents, FileOpenEventsAreKept) {
  // sendEvent() delivers at once, without an event loop, so the path can be read back on the next
  // line. Its true result means the application handled the event.
  QFileOpenEvent open(QStringLiteral("/photos/p.lmvProject"));
  EXPECT_TRUE(QCoreApplication::sendEvent(application(), &open));
  EXPECT_EQ(application()->openFileRequest(), QStringLiteral("/photos/p.lmvProject"));
}
