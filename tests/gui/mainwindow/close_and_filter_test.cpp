// Close refusals, the application event filter, plug-in refusal boxes, the
// recovery project and the external program of the options.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include "engine/engine.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/spin_boxes.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

using MainWindowTest::MainWindowFixture;

TEST_F(MainWindowFixture, CloseIsRefusedWhileTheEngineWorks) {
  Build();
  // One flag at a time, so that each is shown to be enough to refuse the close by itself.
  const struct { int calc, realtime; } cases[] = {{1, 0}, {0, 1}};
  for (const auto &c : cases) {
    MP_UI_SetCalcRunning(c.calc);
    MP_UI_SetRealtimePreviewRun(c.realtime);
    // A new event for each case: Qt creates events accepted, so a refusal shows only if the window
    // ignores this one.
    QCloseEvent event;
    QCoreApplication::sendEvent(window.get(), &event);
    EXPECT_FALSE(event.isAccepted());
  }
  // These flags live outside the window, and either one left set would refuse the close below as
  // well.
  MP_UI_SetCalcRunning(0);
  MP_UI_SetRealtimePreviewRun(0);
  // Accepted: the generated automatic exposures go, other files stay.
  const QString folder = window->dataFolderPath();
  // The temporary QFile creates an empty file and closes it at the end of the statement, so no
  // handle is open when the window deletes it. The name is appended directly, so the folder path
  // has to end with a separator.
  QFile(folder + QStringLiteral("x Automatic exposure 1.tif")).open(QIODevice::WriteOnly);
  QFile(folder + QStringLiteral("keep.tif")).open(QIODevice::WriteOnly);
  QCloseEvent event;
  ::testing::internal::CaptureStdout();
  QCoreApplication::sendEvent(window.get(), &event);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(event.isAccepted());
  EXPECT_NE(log.find("Closing  Time: "), std::string::npos);
  EXPECT_NE(log.find(" sec"), std::string::npos);
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("x Automatic exposure 1.tif")));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("keep.tif")));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("tmstylemode.ini")));
}

TEST_F(MainWindowFixture, EventFilterSwallowsToolTipsPlainComboWheelsAndFullScreenEscape) {
  Build();
  QWidget target;
  // The filter is called directly to read its answer: true stops the event, false lets it through
  // to its target. The same tip gets both answers, depending on the check box alone.
  QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
  window->m_pOptionsWindow->m_pToolTipsCheckBox->setChecked(true);
  EXPECT_FALSE(window->eventFilter(&target, &tip));
  window->m_pOptionsWindow->m_pToolTipsCheckBox->setChecked(false);
  EXPECT_TRUE(window->eventFilter(&target, &tip));

  QComboBox plain;
  plain.addItems({QStringLiteral("a"), QStringLiteral("b")});
  GUI::CComboBox kit(nullptr);
  // One notch down, sent to three receivers: only the plain QComboBox loses it, while the kit's
  // combo box and an ordinary widget still get theirs.
  QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(window->eventFilter(&plain, &wheel));
  EXPECT_FALSE(window->eventFilter(&kit, &wheel));
  EXPECT_FALSE(window->eventFilter(&target, &wheel));
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."), std::string::npos);

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // With full screen off, Escape belongs to the target. Once the action is checked, the filter
  // takes the key and unchecks the action.
  EXPECT_FALSE(window->eventFilter(&target, &escape));
  window->showFullscreenAct->setEnabled(true);
  window->showFullscreenAct->setChecked(true);
  EXPECT_TRUE(window->eventFilter(&target, &escape));
  EXPECT_FALSE(window->showFullscreenAct->isChecked());
}

TEST_F(MainWindowFixture, PluginRefusalsShowEvenWithNoticesOff) {
  Build();
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(false);
  for (int kind = 0; kind <= 5; ++kind) {
    // Fresh for each kind, so a box that fails to appear leaves an empty text instead of the
    // previous kind's.
    QString shown;
    // Armed before the call, because a modal box would hold up checkPluginMode() until it is
    // answered.
    MainWindowTest::AnswerNextModal([&](QWidget *box) {
      if (auto *message = qobject_cast<QMessageBox *>(box)) shown = message->text();
    });
    window->checkPluginMode(kind);
    EXPECT_EQ(shown, HDRMainWindow::pluginModeText(kind)) << kind;
  }
  window->checkPluginMode(6);  // shows nothing, returns at once
  // Together with 6, this covers both sides of the range 0 to 5; no answer is armed for either
  // call.
  window->checkPluginMode(-1);
}

TEST_F(MainWindowFixture, RecoveryProjectIsKeptUnlessItLoaded) {
  const QString folder = QDir::homePath() + QStringLiteral("/Lumivane 10/");
  // Creates the parent folder as well, which the project file on the next line needs. Everything
  // has to be in place before Build(), since the window looks for a recovery project as it starts.
  QDir().mkpath(folder + QStringLiteral("Recover.data"));
  QFile(folder + QStringLiteral("Recover.lmvProject")).open(QIODevice::WriteOnly);

  // A start with files never asks.
  Build(QStringLiteral("/photos/a.jpg"));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Recover.lmvProject")));
  // The window is destroyed so that the next Build() is a new start that finds the same files.
  window.reset();

  // "Ja" but the file holds no project: the refusal is shown and nothing is
  // deleted.
  QString refusal;
  MainWindowTest::AnswerNextModal([&refusal](QWidget *box) {
    if (auto *message = qobject_cast<QMessageBox *>(box)) message->buttons().first()->click();
    // Armed from within the first answer, so that it takes the box following the question and not
    // the question itself. The text is captured by reference and read after Build() returns.
    MainWindowTest::AnswerNextModal([&refusal](QWidget *next) {
      if (auto *message = qobject_cast<QMessageBox *>(next)) refusal = message->text();
    });
  });
  Build();
  // The usual line, and below it why: the file names no exposures.
  EXPECT_EQ(refusal, QStringLiteral("Projektdateien unvollständig.\n\n") +
                         QDir::toNativeSeparators(folder + QStringLiteral("Recover.lmvProject")) +
                         QStringLiteral(": die Projektdatei nennt keine Belichtungen"));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Recover.lmvProject")));
  window.reset();

  // "Nein": kept as a backup instead of being destroyed.
  MainWindowTest::AnswerNextModal([](QWidget *box) {
    auto *message = qobject_cast<QMessageBox *>(box);
    // The button is found by its text, so this answer doesn't depend on the order of the buttons.
    for (QAbstractButton *b : message->buttons())
      if (b->text() == QStringLiteral("Nein")) b->click();
  });
  Build();
  // The project file and its data folder are renamed together, so the backup stays a complete
  // pair.
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Recover.lmvProject")));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Recover_backup.lmvProject")));
  EXPECT_TRUE(QDir(folder + QStringLiteral("Recover_backup.data")).exists());
}

TEST(OptionsWindow, ExternalProgramMustBeARegularExecutable) {
  QTemporaryDir dir;
  // Has a program's suffix but no execute permission, so the name alone must not make it usable.
  const QString plain = dir.filePath(QStringLiteral("editor.EXE"));
  const QString script = dir.filePath(QStringLiteral("editor"));
  QFile(plain).open(QIODevice::WriteOnly);
  {
    // The block closes the file, so its content and permissions are on disk before the options
    // look at it. The execute bit is added to the permissions the file already has.
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }
  HDROptionsWindow options;
  // The folder is the case that tells a regular file from an executable one: it exists and usually
  // carries execute bits, yet must be refused.
  const struct { QString path; bool usable; } cases[] = {
      {plain, false}, {script, true}, {dir.path(), false}, {dir.filePath(QStringLiteral("missing")), false},
      {QString(), false}};
  for (const auto &c : cases) {
    // The path goes into the first editor's field before that editor is selected, and an unusable
    // one comes back as an empty path.
    options.m_pExternalEditorLineEdits[0]->setText(c.path);
    options.setExternalEditorIndex(0);
    EXPECT_EQ(options.externalProgramPath().isEmpty(), !c.usable) << c.path.toStdString();
  }
  options.m_sExternalEditorNames[4] = QStringLiteral("Gimp");
  EXPECT_EQ(options.externalProgramName(4), QStringLiteral("Gimp"));
  // An index without a name gives an empty string.
  EXPECT_TRUE(options.externalProgramName(12).isEmpty());
  // The index selects an entry of the list and isn't the amount itself: index 5 stands for
  // 134217727.
  options.m_pUndoMaxAmount->setCurrentIndex(5);
  EXPECT_EQ(options.undoMaxAmount(), 134217727);
}
