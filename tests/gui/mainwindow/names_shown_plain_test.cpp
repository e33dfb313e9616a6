// File and folder names holding markup and a line break, shown by the real
// main window: the batch window's run summary, its line of skipped files,
// and the warning box of a save aimed at a folder that is gone. Each shows
// the name as written (the line break as "⏎"), in plain text, in a box of a
// sane size. Pictures go to the folder named by LMV_RENDER_DIR (or a
// temporary folder that is removed afterwards):
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='NamesShownPlain.*'

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "gui/mainwindow/result_dialogs.h"
#include "modules/batch/batch_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

// The folder name of the report that found the fault, with a second line.
const QString kHostileFolder = QStringLiteral("<h1>OUT <img width=1400 height=700>\nzweite Zeile");
// A picture name with markup and a line break.
const QString kHostileFile = QStringLiteral("<b>kaputt\n&amp; <i>.jpg");

QString Shown(QString name) { return name.replace(QLatin1Char('\n'), QChar(0x23CE)); }

// What a label shows: its text itself when plain, else the text of its document.
QString Displayed(const QLabel *label) {
  if (label->textFormat() == Qt::PlainText) return label->text();
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

class NamesShownPlain : public MainWindowTest::MainWindowFixture {
 protected:
  QString renderFolder() {
    QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = temporary.path();
    QDir().mkpath(folder);
    return folder;
  }
  // A box of a sane size on a 1920 x 1080 screen, its button inside it.
  static void ExpectSaneBox(QMessageBox *box) {
    EXPECT_LT(box->height(), 700) << box->width() << " x " << box->height();
    EXPECT_LT(box->width(), 1400) << box->width() << " x " << box->height();
    for (QAbstractButton *button : box->buttons()) {
      const QRect inBox(button->mapTo(box, QPoint(0, 0)), button->size());
      EXPECT_TRUE(box->rect().contains(inBox)) << button->text().toStdString();
    }
  }
  QTemporaryDir temporary;
};

TEST_F(NamesShownPlain, TheBatchSummaryAndItsStatusShowHostileNamesAsWritten) {
  Build();
  const QString render = renderFolder();
  HDRBatchWindow *batch = window->m_pBatchWindow;
  ASSERT_NE(batch, nullptr);
  batch->setBrowserMode(0);
  batch->setHDR32Mode(0);
  batch->show();

  QTemporaryDir source(QDir::home().filePath(QStringLiteral("names-source-XXXXXX")));
  ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("a.png")), 600, 500, 90));
  QFile damaged(source.filePath(kHostileFile));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\xFF\xD8\xFF\xE0 not a picture");
  damaged.close();
  QTemporaryDir parent(QDir::home().filePath(QStringLiteral("names-target-XXXXXX")));
  const QString target = parent.filePath(kHostileFolder);
  ASSERT_TRUE(QDir().mkpath(target));

  batch->m_pTargetPathLineEdit->setText(target);
  batch->m_pSourcePathLineEdit->setText(source.path());
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 120000 && !(!batch->m_bLoading && batch->m_bPreviewsFinished))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(batch->m_SkippedFiles.size(), 1) << batch->m_SkippedFiles.join(QLatin1Char('|')).toStdString();
  // The status line's tool tip names the skipped file as written.
  QLabel tip;
  tip.setText(batch->m_pStatusLabel->toolTip());
  EXPECT_TRUE(Displayed(&tip).contains(Shown(kHostileFile))) << Displayed(&tip).toStdString();

  batch->startClicked();
  timer.restart();
  while (timer.elapsed() < 300000 && (batch->m_pProcessThread != nullptr || batch->m_bStartRequested))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(QDir(target).entryList(QDir::Files).size(), 1);
  auto *summary = qobject_cast<QMessageBox *>(batch->m_pRunSummary.data());
  ASSERT_NE(summary, nullptr);
  QTest::qWait(50);

  const QString text = summary->informativeText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Geschrieben nach %1 (1):\n  ")
                                  .arg(Shown(QDir::toNativeSeparators(target)))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Übersprungen, Datei nicht lesbar: ") + Shown(kHostileFile)))
      << text.toStdString();
  const auto *informative = summary->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
  ASSERT_NE(informative, nullptr);
  EXPECT_EQ(informative->textFormat(), Qt::PlainText);
  EXPECT_EQ(Displayed(informative), text);
  ExpectSaneBox(summary);
  const QString path = render + QStringLiteral("/batch_summary_hostile_names.png");
  EXPECT_TRUE(summary->grab().save(path)) << path.toStdString();
  summary->close();
  batch->hide();
}

TEST_F(NamesShownPlain, ASaveIntoAFolderThatIsGoneNamesItAsWritten) {
  Build();
  QTemporaryDir parent(QDir::home().filePath(QStringLiteral("names-gone-XXXXXX")));
  const QString gone = parent.filePath(kHostileFolder);
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  const QString render = renderFolder();
  MainWindowTest::AnswerNextModal([&](QWidget *widget) {
    auto *box = qobject_cast<QMessageBox *>(widget);
    ASSERT_NE(box, nullptr);
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    format = label->textFormat();
    shown = Displayed(label);
    ExpectSaneBox(box);
    EXPECT_TRUE(box->grab().save(render + QStringLiteral("/save_folder_gone_hostile_name.png")));
    box->close();
  });
  EXPECT_FALSE(ResultSaveUsable(window.get(), gone + QStringLiteral("/stack.tiff")));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, QStringLiteral("Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.")
                       .arg(Shown(QDir::toNativeSeparators(gone))));
}

}  // namespace
