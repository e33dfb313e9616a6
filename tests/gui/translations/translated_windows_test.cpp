// The windows a new user meets first (the main window with its start page,
// the options, the about window, the RAW loading options and the first-start
// style question), built with the shipped translation of an English and of a
// German system: no label, button, tool tip, item or menu text shows a raw
// key or (in English) a German source text, and no text the windows ask for
// is missing from the loaded files.
//
// With LMV_TRANSLATION_PNG_DIR set, each window is also saved there as
// "<locale>_<window>.png" for a look.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <functional>
#include <memory>

#include "gui/panels/options_window.h"
#include "gui/windows/about_window.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "modules/measure/measure_module.h"
#include "modules/raw/raw_development_window.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/texture_chooser.h"
#include "modules/viewers/tm_style_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/translations/translation_check.h"

namespace {

// Asked last, so only for texts no loaded translation knows.
class MissingTextRecorder : public QTranslator {
 public:
  QString translate(const char *context, const char *source, const char *, int) const override {
    const QString text = QString::fromUtf8(source).trimmed();
    const QString where = QString::fromUtf8(context);
    // Qt's own contexts have no English file of their own (the source texts
    // are English); empty texts and the gradient styles of the operator
    // definitions are not shown as text.
    if (text.isEmpty() || where.startsWith(QLatin1Char('Q')) || text.startsWith(QLatin1String("stop:")))
      return QString();
    missing.insert(where + QStringLiteral(": \"") + text + QLatin1Char('"'));
    return QString();
  }
  bool isEmpty() const override { return false; }
  mutable QSet<QString> missing;
};

QString plain(const QString &text) {
  const QString shown = text.contains(QLatin1Char('<')) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
  return shown.trimmed();
}

// Every text a user can read in the widget tree: window and group titles,
// labels, buttons, items, tabs, actions (menus and tool bars) and tool tips.
QStringList shownTexts(QWidget *root) {
  QStringList texts;
  auto add = [&texts](const QString &text) {
    const QString shown = plain(text);
    if (!shown.isEmpty()) texts << shown;
  };
  QList<QWidget *> widgets = root->findChildren<QWidget *>();
  widgets.prepend(root);
  for (QWidget *w : widgets) {
    add(w->windowTitle());
    add(w->toolTip());
    if (auto *label = qobject_cast<QLabel *>(w)) add(label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w)) add(button->text());
    if (auto *group = qobject_cast<QGroupBox *>(w)) add(group->title());
    if (auto *combo = qobject_cast<QComboBox *>(w))
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    if (auto *list = qobject_cast<QListWidget *>(w))
      for (int i = 0; i < list->count(); ++i) add(list->item(i)->text()), add(list->item(i)->toolTip());
    if (auto *tabs = qobject_cast<QTabBar *>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i)), add(tabs->tabToolTip(i));
    if (auto *dock = qobject_cast<QDockWidget *>(w)) add(dock->windowTitle());
    if (auto *menu = qobject_cast<QMenu *>(w)) add(menu->title());
    if (auto *edit = qobject_cast<QTextEdit *>(w)) add(edit->toPlainText());
  }
  for (QAction *action : root->findChildren<QAction *>()) {
    add(action->text());
    add(action->toolTip());
  }
  return texts;
}

}  // namespace

class TranslatedWindowsTest : public MainWindowTest::MainWindowFixture,
                              public ::testing::WithParamInterface<const char *> {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(program.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(program.path()));
    ASSERT_TRUE(QDir().mkpath(CGlobalOptions::translationsFolder()));
    for (const char *locale : {"de_DE", "en_GB", "en_US"}) {
      const QString name = QStringLiteral("translation_%1.qm").arg(QLatin1String(locale));
      ASSERT_TRUE(QFile::copy(QStringLiteral(LMV_TRANSLATIONS_DIR) + QLatin1Char('/') + name,
                              CGlobalOptions::translationsFolder() + QLatin1Char('/') + name));
    }
    // The start page shows the installation's picture from the program folder.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("images")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LMV_SOURCE_DIR) + QStringLiteral("/resources/images/back.png"),
                            QStringLiteral("images/back.png")));
    // A fresh user on a system of this language: no "language.ini" yet.
    QFile::remove(CGlobalOptions::languageIniPath());
    ::testing::internal::CaptureStdout();
    CGlobalOptions::instance()->init(QString::fromLatin1(GetParam()));
    ::testing::internal::GetCapturedStdout();
    // The recorder first: translators installed later are asked before it.
    QCoreApplication::installTranslator(&recorder);
    QCoreApplication::installTranslator(g_Options->qtTranslator);
    QCoreApplication::installTranslator(g_Options->translator);
    english = QString::fromLatin1(GetParam()).startsWith(QLatin1String("en"));
    readForbiddenTexts();
  }
  void TearDown() override {
    window.reset();
    if (g_Options) {
      QCoreApplication::removeTranslator(g_Options->translator);
      QCoreApplication::removeTranslator(g_Options->qtTranslator);
    }
    QCoreApplication::removeTranslator(&recorder);
    CGlobalOptions::destroy();
    QDir::setCurrent(previous);
    MainWindowFixture::TearDown();
  }

  // Texts that must not show: every source text the shipped file of the
  // locale turns into something else (keys, and in English the German
  // texts), unless that same text is also a translation of another one.
  void readForbiddenTexts() {
    QString language;
    const QString file = QStringLiteral(LMV_SOURCE_DIR) + QStringLiteral("/resources/translations/translation_") +
                         QString::fromLatin1(GetParam()) + QStringLiteral(".ts");
    const QList<TranslationCheck::Message> messages = TranslationCheck::ReadTs(file, &language);
    ASSERT_FALSE(messages.isEmpty());
    QSet<QString> translated;
    for (const auto &m : messages)
      for (const QString &t : m.translations) translated.insert(plain(t));
    for (const auto &m : messages) {
      const QString source = plain(m.source);
      if (m.translations.isEmpty() || plain(m.translations.first()) == source) continue;
      if (!translated.contains(source)) forbidden.insert(source);
    }
  }

  // Checks one window; saves it when a folder for pictures is given.
  void check(QWidget *root, const char *name) {
    SCOPED_TRACE(name);
    root->resize(root->sizeHint().expandedTo(QSize(800, 600)));
    root->show();
    QCoreApplication::processEvents();
    QStringList wrong;
    for (const QString &text : shownTexts(root))
      if (forbidden.contains(text) && !wrong.contains(text)) wrong << text;
    EXPECT_TRUE(wrong.isEmpty()) << "untranslated texts shown:\n" << wrong.join(QLatin1Char('\n')).toStdString();
    QStringList missing(recorder.missing.cbegin(), recorder.missing.cend());
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "texts missing from the translation:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
    recorder.missing.clear();
    const QByteArray folder = qgetenv("LMV_TRANSLATION_PNG_DIR");
    if (!folder.isEmpty())
      root->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/%1_%2.png").arg(QLatin1String(GetParam()),
                                                                                          QLatin1String(name)));
  }

  QTemporaryDir program;
  QString previous;
  MissingTextRecorder recorder;
  QSet<QString> forbidden;
  bool english = false;
};

TEST_P(TranslatedWindowsTest, TheFirstWindowsShowOnlyTheLanguageOfTheSystem) {
  EXPECT_EQ(g_Options->locale, QString::fromLatin1(GetParam()));
  Build();
  window->setDefaultTonemappingStyleMode();
  check(window.get(), "main_window");

  HDROptionsWindow options(window.get());
  check(&options, "options");

  HDRAboutWindow about(window.get(), QStringLiteral("www.brightmoor.example"));
  check(&about, "about");

  HDRRAWDevelopmentWindow raw(window.get());
  check(&raw, "raw_development");

  // The style question every new user answers at the first start.
  HDRTMStyleWindow style(window.get());
  check(&style, "style_question");

  // A sample of what the user reads, in the language of the system.
  const QStringList texts = shownTexts(window.get());
  const QString startPage = english ? QStringLiteral("Start page") : QStringLiteral("Startseite");
  const QString cancel = english ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen");
  EXPECT_TRUE(texts.contains(startPage));
  EXPECT_EQ(QCoreApplication::translate("HDRMainWindow", "Abbrechen"), cancel);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

TEST_P(TranslatedWindowsTest, TheBoxAfterTheStyleChoiceShowsOnlyTheLanguageOfTheSystem) {
  Build();
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(true);
  window->show();
  window->removeTMStyleModeFile();
  QStringList texts;
  MainWindowTest::AnswerNextModal([&](QWidget *) {
    MainWindowTest::AnswerNextModal([&](QWidget *box) {
      texts = shownTexts(box);
      const QByteArray folder = qgetenv("LMV_TRANSLATION_PNG_DIR");
      if (!folder.isEmpty())
        box->grab().save(QString::fromLocal8Bit(folder) +
                         QStringLiteral("/%1_style_information.png").arg(QLatin1String(GetParam())));
    });
    window->m_pTMStyleWindow->styleButton(0)->click();
  });
  window->showInitialTonemappingStyleModeWindowFromMenu();
  window->removeTMStyleModeFile();
  EXPECT_TRUE(texts.contains(QCoreApplication::translate("HDRMainWindow", "Info")));
  EXPECT_TRUE(texts.contains(QCoreApplication::translate("HDRMainWindow", "Ok")));
  EXPECT_TRUE(texts.contains(QCoreApplication::translate("HDRMainWindow", "TMStyle Infobox Messagetext")));
  for (const QString &text : texts) EXPECT_FALSE(forbidden.contains(text)) << text.toStdString();
  EXPECT_TRUE(recorder.missing.isEmpty());
}

TEST_P(TranslatedWindowsTest, TheSequencePlayerAndTheTextureChooserShowOnlyTheLanguageOfTheSystem) {
  Build();
  CSequencePlayer player(window.get());
  check(&player, "sequence_player");
  EXPECT_EQ(player.speedSlider()->name(), english ? QStringLiteral("Speed") : QStringLiteral("Geschwindigkeit"));
  EXPECT_FALSE(player.playButton()->toolTip().contains(QStringLiteral("tooltip")));
  CTextureSelector chooser(window.get());
  check(&chooser, "texture_chooser");
  EXPECT_EQ(chooser.windowTitle(), english ? QStringLiteral("Texture Selector") : QStringLiteral("Texturauswahl"));
}

TEST_P(TranslatedWindowsTest, TheMeasureModuleShowsOnlyTheLanguageOfTheSystem) {
  Build();
  CMeasureModule measure(window.get());
  check(&measure, "measure_module");
  EXPECT_EQ(measure.windowTitle(), english ? QStringLiteral("Measure Module") : QStringLiteral("Messmodul"));
}

TEST_P(TranslatedWindowsTest, TheZoomSliderOfThePreviewBarShowsItsTextsWhole) {
  Build();
  auto *slider = window->findChild<HDRSlider *>(QStringLiteral("m_pZoomSlider"));
  ASSERT_NE(slider, nullptr);
  // Laid out on its own at the width the bar gives it, in the window's style
  // at every font size the View menu offers.
  slider->setParent(nullptr);
  for (int size : {0, 4}) {
    SCOPED_TRACE(size);
    window->fontSizeActs[size]->trigger();
    slider->setStyleSheet(window->styleSheet());
    slider->show();
    QCoreApplication::processEvents();
    // Every text whole, inside the slider, and on nothing else.
    QList<const QWidget *> parts;
    for (const QLabel *label : slider->findChildren<QLabel *>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()));
      EXPECT_TRUE(slider->rect().contains(label->geometry())) << label->geometry().x() << "+" << label->width();
      parts << label;
    }
    for (const QAbstractSpinBox *box : slider->findChildren<QAbstractSpinBox *>())
      if (box->isVisible()) parts << box;
    for (int i = 0; i < parts.size(); ++i)
      for (int j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
            << parts[i]->objectName().toStdString() << " " << parts[i]->geometry().x() << "+" << parts[i]->width()
            << " meets " << parts[j]->geometry().x() << "+" << parts[j]->width();
    const QByteArray folder = qgetenv("LMV_TRANSLATION_PNG_DIR");
    if (!folder.isEmpty())
      slider->grab().save(QString::fromLocal8Bit(folder) +
                          QStringLiteral("/%1_zoom_slider_%2.png").arg(QLatin1String(GetParam())).arg(size));
  }
  delete slider;
}

TEST_P(TranslatedWindowsTest, TextsOfTheRoadReadRightInTheLanguage) {
  struct Row {
    const char *context, *source, *german, *english;
  };
  const Row rows[] = {
      {"HDRPresetsDockWidget", "Favouriten", "Favoriten", "Favourites"},
      {"HDRProgressWindow", "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren",
       "Es ist ein Fehler aufgetreten: Protokoll ansehen oder fortfahren", "An error occurred: view the log or continue"},
      // The style question explains the choice; the box after it confirms it.
      {"HDRTMStyleWindow", "TMStyle Window Explanation",
       "Wählen Sie den HDR-Stil, den Sie bevorzugen. Er bestimmt das Tonemapping neuer Bilder; Sie können ihn "
       "jederzeit unter „Foto-Stile“ ändern.",
       "Choose the HDR style you prefer. It sets the tone mapping of new images; you can change it at any time "
       "under “Photo styles”."},
      {"HDRMainWindow", "TMStyle Infobox Messagetext",
       "Ihr HDR-Stil ist eingestellt: Neue Bilder erhalten das Tonemapping dieses Stils. Sie können ihn jederzeit "
       "mit den Schaltflächen unter „Foto-Stile“ ändern oder über Extras > Zurücksetzen > HDR-Stil neu wählen.",
       "Your HDR style is set: new images are tone-mapped in this style. You can change it at any time with the "
       "buttons under “Photo styles”, or choose again with Tools > Reset > HDR style."},
      // Ticked (the default), the option saves at full size without the
      // question; its key names the opposite.
      {"HDROptionsWindow", "Beim Speichern PreviewMode Frage stellen",
       "Beim Speichern im Preview-Modus ohne Rückfrage in voller Auflösung neu berechnen",
       "Recompute at full resolution without asking when saving in preview mode"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(QCoreApplication::translate(r.context, r.source),
              QString::fromUtf8(english ? r.english : r.german));
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslatedWindowsTest, ::testing::Values("en_US", "en_GB", "de_DE"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                           return std::string(info.param);
                         });
