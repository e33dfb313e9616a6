// Boxes and labels the program writes with markup of its own, shown by the
// real main window: each is rich text on purpose (set so, never left to
// Qt's guess), shows its headings and line breaks formatted, and shows
// every name in it as written (markup as text, a line break as "⏎").
// Pictures go to the folder named by LMV_RENDER_DIR (or a temporary folder
// that is removed afterwards):
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='BoxesFormatted.*'

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

#include <functional>

#include "gui/panels/hdr_operator_dock.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/fixtures/full_disk.h"

namespace {

// A profile name with markup (a file name holds no "/", so no end tags)
// and one with a line break.
const QString kMarkupProfile = QStringLiteral("<h1>Neu &amp; <img src=x width=900>.pfp");
const QString kTwoLineProfile = QStringLiteral("Zwei\nZeilen.pfp");
const QString kRefusedProfile = QStringLiteral("<b>Zukunft.pfp");

QString Shown(QString name) { return name.replace(QLatin1Char('\n'), QChar(0x23CE)); }
QString Escaped(const QString &name) { return Shown(name).toHtmlEscaped(); }
QString OperatorText(const char *key) { return QCoreApplication::translate("HDROperatorDockWidget", key); }

// What a label shows: its text itself when plain, else the text of its document.
QString Displayed(const QLabel *label) {
  if (label->textFormat() == Qt::PlainText) return label->text();
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Whether the label's document shows `words` underlined, or in bold.
bool ShownWith(const QLabel *label, const QString &words, bool underline) {
  QTextDocument document;
  document.setHtml(label->text());
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.text().contains(words)) continue;
      return underline ? fragment.charFormat().fontUnderline() : fragment.charFormat().fontWeight() >= QFont::Bold;
    }
  return false;
}

// What the message box showed while it was open.
struct SShownBox {
  QString title;
  QString text;
  Qt::TextFormat boxFormat = Qt::AutoText;
  Qt::TextFormat labelFormat = Qt::AutoText;
  QString displayed;
  bool underlined = false;
  bool bold = false;
  QSize size;
};

class BoxesFormatted : public MainWindowTest::MainWindowFixture {
 protected:
  QString renderFolder() {
    QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = temporary.path();
    QDir().mkpath(folder);
    return folder;
  }
  // Runs the call and records the message box it opens; the box is drawn
  // into `picture`. `underlined` and `bold` name words looked for in it.
  SShownBox RecordBox(const std::function<void()> &call, const QString &picture, const QString &underlined = QString(),
                      const QString &bold = QString()) {
    SShownBox shown;
    const QString path = renderFolder() + QLatin1Char('/') + picture;
    MainWindowTest::AnswerNextModal([&](QWidget *widget) {
      auto *box = qobject_cast<QMessageBox *>(widget);
      ASSERT_NE(box, nullptr);
      const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      shown.title = box->windowTitle();
      shown.text = box->text();
      shown.boxFormat = box->textFormat();
      shown.labelFormat = label->textFormat();
      shown.displayed = Displayed(label);
      if (!underlined.isEmpty()) shown.underlined = ShownWith(label, underlined, true);
      if (!bold.isEmpty()) shown.bold = ShownWith(label, bold, false);
      shown.size = box->size();
      EXPECT_TRUE(box->grab().save(path)) << path.toStdString();
      box->close();
    });
    call();
    return shown;
  }
  QTemporaryDir temporary;
};

TEST_F(BoxesFormatted, TheProfileImportReportShowsItsHeadingsAndTheNamesAsWritten) {
  Build();
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  ASSERT_NE(dock, nullptr);
  QTemporaryDir source;
  const auto write = [&](const QString &name, int build) {
    const QString path = source.filePath(name);
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("VersionMajor"), 10);
    file.setValue(QStringLiteral("VersionMinor"), 31);
    file.setValue(QStringLiteral("VersionBuild"), build);
    file.setValue(QStringLiteral("VersionFamily"), 0);
    file.setValue(QStringLiteral("VersionVersion"), 200);
    file.sync();
    return path;
  };
  const QStringList paths = {write(kMarkupProfile, 3926), write(kTwoLineProfile, 3926),
                             write(kRefusedProfile, 3927)};
  const QString profiles = HDROperatorDockWidget::fusionProfilesFolder();
  for (const QString &name : {kMarkupProfile, kTwoLineProfile}) QFile::remove(profiles + name);

  const QString heading = OperatorText("Importierte Profile");
  const SShownBox shown = RecordBox([&] { dock->importFusionProfiles(paths); },
                                    QStringLiteral("profile_import_report.png"), heading);
  EXPECT_EQ(shown.title, OperatorText("FusionProfile Import Messagetitle"));
  EXPECT_EQ(shown.boxFormat, Qt::RichText);
  EXPECT_EQ(shown.labelFormat, Qt::RichText);
  EXPECT_EQ(shown.text, QStringLiteral("<u>%1</u><br/>- %2<br/>- %3<br/><br/><u>%4</u><br/>- %5 (%6: -3)<br/>")
                            .arg(heading, Escaped(kMarkupProfile), Escaped(kTwoLineProfile),
                                 OperatorText("Nicht importierte Profile"), Escaped(kRefusedProfile),
                                 OperatorText("Fehlercode")));
  // Formatted: the heading underlined, each entry on its own line, the
  // names with their markup as text.
  EXPECT_TRUE(shown.underlined);
  EXPECT_FALSE(shown.displayed.contains(QStringLiteral("<br/>")));
  EXPECT_FALSE(shown.displayed.contains(QStringLiteral("<u>") + heading));
  EXPECT_TRUE(shown.displayed.contains(heading + QStringLiteral("\n- ") + Shown(kMarkupProfile) +
                                       QStringLiteral("\n- ") + Shown(kTwoLineProfile) + QLatin1Char('\n')))
      << shown.displayed.toStdString();
  EXPECT_TRUE(shown.displayed.contains(QStringLiteral("- ") + kRefusedProfile)) << shown.displayed.toStdString();
  EXPECT_LT(shown.size.height(), 700);
  EXPECT_LT(shown.size.width(), 1400);
  // Both were imported under their own names.
  EXPECT_TRUE(QFile::exists(profiles + kMarkupProfile));
  EXPECT_TRUE(QFile::exists(profiles + kTwoLineProfile));
  for (const QString &name : {kMarkupProfile, kTwoLineProfile}) QFile::remove(profiles + name);
}

// A profile the import cannot copy (its folder on a read-only disk): the
// report says why, formatted like the rest of it.
TEST_F(BoxesFormatted, AProfileTheImportCannotCopySaysWhy) {
  Build();
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  ASSERT_NE(dock, nullptr);
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  if (!disk.makeReadOnly()) GTEST_SKIP() << "the disk could not be mounted read-only";
  QTemporaryDir source;
  const QString path = source.filePath(QStringLiteral("Abend <1>.pfp"));
  {
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("VersionMajor"), 10);
    file.setValue(QStringLiteral("VersionMinor"), 31);
    file.setValue(QStringLiteral("VersionBuild"), 3926);
    file.setValue(QStringLiteral("VersionFamily"), 0);
    file.setValue(QStringLiteral("VersionVersion"), 200);
  }
  // The profiles folder stands on the read-only disk.
  const QString profiles = HDROperatorDockWidget::fusionProfilesFolder();
  const QString kept = profiles.chopped(1) + QStringLiteral(".kept");
  ASSERT_TRUE(!QFileInfo::exists(profiles) || QDir().rename(profiles.chopped(1), kept));
  ASSERT_TRUE(QFile::link(disk.folder(), profiles.chopped(1)));
  const SShownBox shown = RecordBox([&] { dock->importFusionProfiles({path}); },
                                    QStringLiteral("profile_import_copy_failed.png"),
                                    OperatorText("Nicht importierte Profile"));
  QFile::remove(profiles.chopped(1));
  if (QFileInfo::exists(kept)) QDir().rename(kept, profiles.chopped(1));
  EXPECT_EQ(shown.labelFormat, Qt::RichText);
  EXPECT_TRUE(shown.underlined);
  EXPECT_TRUE(shown.displayed.contains(QStringLiteral("- Abend <1>.pfp (") + OperatorText("Kopieren fehlgeschlagen") +
                                       QStringLiteral(": ")))
      << shown.displayed.toStdString();
  EXPECT_FALSE(shown.displayed.endsWith(QStringLiteral(": )"))) << shown.displayed.toStdString();
  EXPECT_TRUE(disk.files().isEmpty());
}

// The other boxes and labels with markup of their own: each is rich text
// on purpose, formatted, with the names from outside shown as written.
TEST_F(BoxesFormatted, TheOtherRichBoxesAndLabelsAreFormattedWithTheirNamesEscaped) {
  Build();
  const QString addon = QStringLiteral("<b>Fremd</b>\nAddon");
  const QString activated = QStringLiteral("<i>Neu</i> & Co");
  struct Case {
    const char *name;
    std::function<SShownBox()> show;
    QStringList displayed;  // each shown as written
    QString bold;           // words shown in bold ("" for none)
  };
  const Case cases[] = {
      {"add-on information",
       [&] {
         window->m_Addons[0] = AddonRecord();
         window->m_Addons[0].loaded = true;
         window->m_Addons[0].name = addon;
         window->m_slActivatedAddons = QStringList{activated};
         return RecordBox([&] { window->infoAddonClicked(); }, QStringLiteral("addon_information.png"));
       },
       {Shown(addon), activated},
       QString()},
      {"export name line of the options",
       [&] {
         HDROptionsWindow *options = window->m_pOptionsWindow;
         options->m_pExportPrefixLineEdit->setText(QStringLiteral("vor"));
         options->m_pExportSuffixLineEdit->setText(QStringLiteral("HDR"));
         const QLabel *label = options->m_pExportFileNameLabel;
         SShownBox shown;
         shown.text = label->text();
         shown.boxFormat = shown.labelFormat = label->textFormat();
         shown.displayed = Displayed(label);
         shown.bold = ShownWith(label, QStringLiteral("vor_"), false);
         return shown;
       },
       {QStringLiteral("-> vor_")},
       QStringLiteral("vor_")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const SShownBox shown = c.show();
    EXPECT_EQ(shown.labelFormat, Qt::RichText);
    for (const QString &words : c.displayed)
      EXPECT_TRUE(shown.displayed.contains(words)) << shown.displayed.toStdString();
    EXPECT_FALSE(shown.displayed.contains(QStringLiteral("<br/>"))) << shown.displayed.toStdString();
    if (!c.bold.isEmpty()) {
      EXPECT_TRUE(shown.bold);
    }
  }
}

}  // namespace
