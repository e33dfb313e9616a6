// The shipped translation files: every text of the program has a finished
// translation in each of them, placeholders and rich text survive the
// translation, and the loader takes the built files (falling back past a
// damaged one) together with Qt's own translation of its standard texts.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>

#include "services/global_options.h"
#include "services/helper_services.h"
#include "tests/gui/translations/translation_check.h"

namespace {

const QStringList kShippedLocales = {QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("en_US")};

QString sourceFolder() { return QStringLiteral(LMV_SOURCE_DIR); }
QString builtTranslations() { return QStringLiteral(LMV_TRANSLATIONS_DIR); }

bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the shipped .ts files into `folder` and brings the copies up to date
// with the current sources, as the refresh command of the README does.
void refreshCopies(const QString &folder) {
  const QDir shipped(sourceFolder() + QStringLiteral("/resources/translations"));
  for (const QString &name : shipped.entryList({QStringLiteral("translation_*.ts")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder + QLatin1Char('/') + name)) << name.toStdString();
  QProcess cmake;
  cmake.setProcessChannelMode(QProcess::MergedChannels);
  cmake.start(QStringLiteral(LMV_CMAKE),
              {QStringLiteral("-DLUPDATE=") + QStringLiteral(LMV_LUPDATE),
               QStringLiteral("-DTEXT_SCAN=") + QStringLiteral(LMV_TEXT_SCAN),
               QStringLiteral("-DSOURCE_DIR=") + sourceFolder(), QStringLiteral("-DWORK_DIR=") + folder + QStringLiteral("/work"),
               QStringLiteral("-DTS_DIR=") + folder, QStringLiteral("-P"),
               sourceFolder() + QStringLiteral("/cmake/UpdateTranslations.cmake")});
  ASSERT_TRUE(cmake.waitForFinished(180000));
  ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
}

}  // namespace

TEST(TranslationFiles, TheShippedLocalesAreGermanAndTwoEnglishOnes) {
  const QDir shipped(sourceFolder() + QStringLiteral("/resources/translations"));
  QStringList locales;
  for (const QString &name : shipped.entryList({QStringLiteral("translation_*.ts")}, QDir::Files, QDir::Name))
    locales << QFileInfo(name).completeBaseName().mid(QStringLiteral("translation_").size());
  EXPECT_EQ(locales, kShippedLocales);
  for (const QString &locale : kShippedLocales) EXPECT_TRUE(CGlobalOptions::supportedLocales().contains(locale));
}

// A text added to the program without its translations turns this red; the
// failure lists the missing texts by file and context.
TEST(TranslationFiles, EveryTextOfTheProgramHasAFinishedTranslationInEveryShippedFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_NO_FATAL_FAILURE(refreshCopies(folder.path()));
  for (const QString &locale : kShippedLocales) {
    SCOPED_TRACE(locale.toStdString());
    QString language;
    const QList<TranslationCheck::Message> messages =
        TranslationCheck::ReadTs(folder.filePath(QStringLiteral("translation_%1.ts").arg(locale)), &language);
    EXPECT_EQ(language, locale);
    // Far more than the few version keys: the file holds the program's texts.
    EXPECT_GT(messages.size(), 500);
    const QStringList problems = TranslationCheck::Problems(messages);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " texts without a usable translation:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
  }
}

// The checker itself: each kind of fault in a hand-made file is reported
// under its context, a sound entry is not.
TEST(TranslationFiles, TheCheckReportsUnfinishedEmptyVanishedMismatchedAndBrokenEntries) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("translation_en_GB.ts"));
  ASSERT_TRUE(writeFile(path, R"ts(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Sound</name>
    <message><source>Bild %1 von %2</source><translation>Image %1 of %2</translation></message>
    <message numerus="yes"><source>%n Bild(er)</source><translation><numerusform>%n image</numerusform><numerusform>%n images</numerusform></translation></message>
    <message><source>About Key</source><translation>&lt;p&gt;Rich &lt;b&gt;text&lt;/b&gt;&lt;/p&gt;</translation></message>
</context>
<context>
    <name>Faulty</name>
    <message><source>Neu</source><translation type="unfinished">New</translation></message>
    <message><source>Leer</source><translation></translation></message>
    <message><source>Weg</source><translation type="vanished">Gone</translation></message>
    <message><source>Datei %1 fehlt</source><translation>File is missing</translation></message>
    <message><source>%1 von %2</source><translation>%1 of %1</translation></message>
    <message numerus="yes"><source>%n Datei(en)</source><translation><numerusform>%n file</numerusform><numerusform>files</numerusform></translation></message>
    <message><source>tooltip Fett</source><translation>&lt;b&gt;Bold</translation></message>
</context>
</TS>
)ts"));
  QString language;
  const QList<TranslationCheck::Message> messages = TranslationCheck::ReadTs(path, &language);
  EXPECT_EQ(language, QStringLiteral("en_GB"));
  ASSERT_EQ(messages.size(), 10);
  const QStringList problems = TranslationCheck::Problems(messages);
  const QStringList expected = {
      QStringLiteral("Faulty: \"Neu\": unfinished"),
      QStringLiteral("Faulty: \"Leer\": empty translation"),
      QStringLiteral("Faulty: \"Weg\": vanished"),
      QStringLiteral("Faulty: \"Datei %1 fehlt\": placeholders differ from the source"),
      QStringLiteral("Faulty: \"%1 von %2\": placeholders differ from the source"),
      QStringLiteral("Faulty: \"%n Datei(en)\": placeholders differ from the source"),
      QStringLiteral("Faulty: \"tooltip Fett\": rich text is not well formed"),
  };
  EXPECT_EQ(problems, expected);
}

// The built files beside the program: the loader takes the system locale's
// file, German keeps its source texts and translates the keys, English
// translates both, and Qt's standard texts follow the language.
TEST(TranslationFiles, TheLoaderTakesTheBuiltFilesAndQtsOwnTranslation) {
  QTemporaryDir program;
  ASSERT_TRUE(program.isValid());
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(program.path()));
  ASSERT_TRUE(QDir().mkpath(CGlobalOptions::translationsFolder()));
  for (const QString &locale : kShippedLocales) {
    const QString name = QStringLiteral("translation_%1.qm").arg(locale);
    ASSERT_TRUE(QFile::copy(builtTranslations() + QLatin1Char('/') + name,
                            CGlobalOptions::translationsFolder() + QLatin1Char('/') + name))
        << "missing built file " << name.toStdString();
    EXPECT_TRUE(CGlobalOptions::probeTranslationFile(locale)) << locale.toStdString();
  }

  struct Case {
    const char *system;
    const char *locale;
    const char *cancel;       // a German source text
    const char *whiteBalance;  // a key
    const char *qtCancel;     // Qt's own button text
  };
  const Case cases[] = {
      {"en_US", "en_US", "Cancel", "White balance of the RAW images", "Cancel"},
      {"en_AU", "en_GB", "Cancel", "White balance of the RAW images", "Cancel"},
      {"de_CH", "de_DE", "Abbrechen", "Weißabgleich der RAW-Bilder", "Abbrechen"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.system);
    QFile::remove(CGlobalOptions::languageIniPath());
    CGlobalOptions *options = CGlobalOptions::instance();
    options->init(QString::fromLatin1(c.system));
    EXPECT_EQ(options->locale, QString::fromLatin1(c.locale));
    EXPECT_EQ(QSettings(CGlobalOptions::languageIniPath(), QSettings::IniFormat).value(QStringLiteral("locale")),
              QString::fromLatin1(c.locale));
    EXPECT_EQ(options->translator->translate("HDRMainWindow", "Abbrechen"), QString::fromUtf8(c.cancel));
    EXPECT_EQ(options->translator->translate("HDRRAWDevelopmentWindow", "RAW WhiteBalance Groupbox"),
              QString::fromUtf8(c.whiteBalance));
    EXPECT_EQ(options->translator->translate("Program", "VERSION_NAME_RUVAZOD"), QStringLiteral("Lumivane 10"));
    // What a standard dialog button shows: Qt's source text when untranslated.
    QString qtCancel = options->qtTranslator->translate("QPlatformTheme", "Cancel");
    if (qtCancel.isEmpty()) qtCancel = QStringLiteral("Cancel");
    EXPECT_EQ(qtCancel, QString::fromUtf8(c.qtCancel));
    CGlobalOptions::destroy();
  }
  QDir::setCurrent(previous);
}

// A damaged file of the chosen locale is not usable: the fallback search
// goes on to the next usable file ("de_DE" is left out, so that is "en_US").
TEST(TranslationFiles, ADamagedFileOfTheChosenLocaleIsPassedOver) {
  const QByteArray english = readFile(builtTranslations() + QStringLiteral("/translation_en_GB.qm"));
  ASSERT_GT(english.size(), 1000);
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty", QByteArray()},
      {"truncated", english.left(english.size() / 3)},
      {"not a translation", QByteArray("<TS>this is no compiled translation</TS>\n").repeated(40)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(program.path()));
    ASSERT_TRUE(QDir().mkpath(CGlobalOptions::translationsFolder()));
    ASSERT_TRUE(writeFile(CGlobalOptions::translationsFolder() + QStringLiteral("/translation_en_GB.qm"), c.bytes));
    ASSERT_TRUE(QFile::copy(builtTranslations() + QStringLiteral("/translation_en_US.qm"),
                            CGlobalOptions::translationsFolder() + QStringLiteral("/translation_en_US.qm")));
    QFile::remove(CGlobalOptions::languageIniPath());
    EXPECT_FALSE(CGlobalOptions::probeTranslationFile(QStringLiteral("en_GB")));
    CGlobalOptions::instance()->init(QStringLiteral("en_GB"));
    EXPECT_EQ(CGlobalOptions::instance()->locale, QStringLiteral("en_US"));
    EXPECT_EQ(CGlobalOptions::instance()->translator->translate("HDRMainWindow", "Abbrechen"), QStringLiteral("Cancel"));
    CGlobalOptions::destroy();
    QDir::setCurrent(previous);
  }
}
