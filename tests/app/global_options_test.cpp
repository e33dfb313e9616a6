// The options record: locale choice, "language.ini" and the two switches.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>

#include "services/global_options.h"
#include "services/helper_services.h"

namespace {

// Exercises the options singleton both in memory and through its file on disk. SetUp removes the
// user data folder and destroys the record, so a test begins without "language.ini" and its first
// instance() call makes a new record. Tests plant a file with writeLanguageIni() where they need
// one, call init() or setLocale(), then compare the record's locale with what storedLocale() reads
// back. The file has to be planted before init(), which is the step that reads it.
class GlobalOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(Helper::UserDataFolder()).removeRecursively();
    CGlobalOptions::destroy();
  }
  void TearDown() override { CGlobalOptions::destroy(); }

  // The fatal assertion needs a void function and leaves only this helper, so the calling test
  // goes on after a failed open. The content reaches the disk when the local QFile is destroyed on
  // return.
  static void writeLanguageIni(const QByteArray &content) {
    QDir().mkpath(Helper::UserDataFolder());
    QFile file(CGlobalOptions::languageIniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  static QString storedLocale() {
    // A missing file or key yields an empty string, which equals none of the expected locales.
    return QSettings(CGlobalOptions::languageIniPath(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
  }
};

}  // namespace

TEST_F(GlobalOptionsTest, InitChoosesTheLocaleAndWritesItBack) {
  struct Case {
    const char *languageIni;  // null: no file
    QString systemLocale;
    QString expected;
  };
  // A stored value outranks the system locale even when it is unsupported: "de_AT" on a "de_DE"
  // system gives "en_GB", not "de_DE". Matching is case-sensitive, so "fr_fr" falls back as well.
  const Case cases[] = {
      {nullptr, QStringLiteral("de_CH"), QStringLiteral("de_DE")},
      {nullptr, QStringLiteral("en_NZ"), QStringLiteral("en_GB")},
      {nullptr, QStringLiteral("fr_BE"), QStringLiteral("fr_FR")},
      {nullptr, QStringLiteral("it_IT"), QStringLiteral("it_IT")},
      {nullptr, QStringLiteral("ja_JP"), QStringLiteral("en_GB")},  // the table holds "jp_JP"
      {nullptr, QStringLiteral("C"), QStringLiteral("en_GB")},
      // Aliases apply to the system locale only.
      {"locale=de_AT\n", QStringLiteral("de_DE"), QStringLiteral("en_GB")},
      {"locale=fr_FR\n", QStringLiteral("de_DE"), QStringLiteral("fr_FR")},
      {"locale=fr_fr\n", QStringLiteral("de_DE"), QStringLiteral("en_GB")},
      // A file without the key or with garbage: the default.
      {"other=1\n", QStringLiteral("de_DE"), QStringLiteral("en_GB")},
      {"\x01\x02[[[=\xff\n", QStringLiteral("de_DE"), QStringLiteral("en_GB")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.systemLocale.toStdString() + " / " + (c.languageIni ? c.languageIni : "no file"));
    // Only the folder is reset between cases. The record lives on, so init() must replace the
    // locale the previous case left in it.
    QDir(Helper::UserDataFolder()).removeRecursively();
    if (c.languageIni) writeLanguageIni(c.languageIni);
    CGlobalOptions *options = CGlobalOptions::instance();
    options->init(c.systemLocale);
    EXPECT_EQ(options->locale, c.expected);
    EXPECT_EQ(storedLocale(), c.expected);
    ASSERT_NE(options->translator, nullptr);
    EXPECT_TRUE(options->translator->isEmpty());  // no translation files here
  }
}

TEST_F(GlobalOptionsTest, SwitchesAreOnAtCreationAndAfterEveryInit) {
  CGlobalOptions *options = CGlobalOptions::instance();
  EXPECT_EQ(g_Options, options);
  EXPECT_TRUE(options->previewMode);
  EXPECT_TRUE(options->realtimeMode);
  EXPECT_TRUE(options->locale.isEmpty());
  // Both switches are turned off first, since otherwise init() could leave them untouched and the
  // checks below would still hold.
  options->previewMode = false;
  options->realtimeMode = false;
  options->init(QStringLiteral("de_DE"));
  EXPECT_TRUE(options->previewMode);
  EXPECT_TRUE(options->realtimeMode);

  CGlobalOptions::destroy();
  EXPECT_EQ(g_Options, nullptr);
  // "language.ini" still holds "de_DE" at this point, so the empty locale shows that creating the
  // record does not read the file.
  EXPECT_TRUE(CGlobalOptions::instance()->locale.isEmpty());  // a fresh record
}

TEST_F(GlobalOptionsTest, SetLocaleAcceptsOnlySupportedLocales) {
  CGlobalOptions *options = CGlobalOptions::instance();
  options->init(QStringLiteral("de_DE"));
  const QStringList rejected = {QStringLiteral("nl_NL"), QStringLiteral("de_de"), QStringLiteral("ja_JP"), QString()};
  for (const QString &locale : rejected) {
    options->setLocale(locale);
    EXPECT_EQ(options->locale, QStringLiteral("de_DE"));
    EXPECT_EQ(storedLocale(), QStringLiteral("de_DE"));
  }
  options->setLocale(QStringLiteral("ru_RU"));
  EXPECT_EQ(options->locale, QStringLiteral("ru_RU"));
  EXPECT_EQ(storedLocale(), QStringLiteral("ru_RU"));
}

TEST_F(GlobalOptionsTest, ProbeRejectsMissingAndEmptyTranslationFiles) {
  QTemporaryDir program;
  ASSERT_TRUE(program.isValid());
  const QString previous = QDir::currentPath();
  // The current folder belongs to the whole process, so it is noted beforehand and set back at the
  // end, before the temporary folder is removed.
  ASSERT_TRUE(QDir::setCurrent(program.path()));
  EXPECT_FALSE(CGlobalOptions::probeTranslationFile(QStringLiteral("de_DE")));
  ASSERT_TRUE(QDir().mkpath(CGlobalOptions::translationsFolder()));
  QFile empty(CGlobalOptions::translationsFolder() + QStringLiteral("/translation_fr_FR.qm"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  // Despite the variable's name the file has bytes in it, so the probe must reject it for its
  // content, not its size. Closing it first puts those bytes on disk.
  empty.write("not a translation");
  empty.close();
  EXPECT_FALSE(CGlobalOptions::probeTranslationFile(QStringLiteral("fr_FR")));
  // The search finds nothing usable: the chosen locale stays, untranslated.
  writeLanguageIni("locale=fr_FR\n");
  CGlobalOptions::instance()->init(QStringLiteral("de_DE"));
  EXPECT_EQ(CGlobalOptions::instance()->locale, QStringLiteral("fr_FR"));
  QDir::setCurrent(previous);
}
