#include "services/global_options.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtCore/QTranslator>

#include <iostream>

#include "services/helper_services.h"

CGlobalOptions *g_Options = nullptr;

namespace {

struct LocaleAlias {
  const char *alias;
  const char *target;
};

const LocaleAlias kLocaleAliases[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"},
    {"en_AU", "en_GB"}, {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"},
    {"en_IN", "en_GB"}, {"en_IE", "en_GB"}, {"en_JM", "en_GB"}, {"en_NZ", "en_GB"},
    {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"}, {"fr_BE", "fr_FR"},
    {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};

// A translation counts only when both version keys translate: one test for
// the start-up choice and for the fallback search, so that a file that
// passes the search is never thrown out again by the first test.
bool translatesVersionKeys(const QTranslator &translator) {
  return !translator.isEmpty() && !translator.translate("Program", "VERSION_NAME").isEmpty() &&
         !translator.translate("Program", "VERSION_NAME_RUVAZOD").isEmpty();
}

bool loadTranslation(QTranslator *translator, const QString &locale) {
  return translator->load(QStringLiteral("translation_") + locale, CGlobalOptions::translationsFolder());
}

// Qt's translation of its own texts for the locale's language
// ("qtbase_de.qm"); a language Qt lacks leaves the translator empty (every
// load starts by clearing what the translator held).
void loadQtTranslation(QTranslator *translator, const QString &locale) {
  (void)translator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

CGlobalOptions::CGlobalOptions() : translator(new QTranslator), qtTranslator(new QTranslator) {}

CGlobalOptions::~CGlobalOptions() {
  delete qtTranslator;
  delete translator;
}

CGlobalOptions *CGlobalOptions::instance() {
  if (!g_Options) g_Options = new CGlobalOptions;
  return g_Options;
}

void CGlobalOptions::destroy() {
  delete g_Options;
  g_Options = nullptr;
}

const QStringList &CGlobalOptions::supportedLocales() {
  static const QStringList locales = {QStringLiteral("de_DE"), QStringLiteral("en_GB"),
                                      QStringLiteral("en_US"), QStringLiteral("fr_FR"),
                                      QStringLiteral("it_IT"), QStringLiteral("es_ES"),
                                      QStringLiteral("jp_JP"), QStringLiteral("ru_RU")};
  return locales;
}

QString CGlobalOptions::applyLocaleAliases(QString name) {
  for (const LocaleAlias &row : kLocaleAliases)
    name.replace(QLatin1String(row.alias), QLatin1String(row.target), Qt::CaseInsensitive);
  return name;
}

QString CGlobalOptions::languageIniPath() { return Helper::UserDataFolder() + QStringLiteral("language.ini"); }

QString CGlobalOptions::translationsFolder() { return QDir::currentPath() + QStringLiteral("/translations"); }

bool CGlobalOptions::probeTranslationFile(const QString &locale) {
  QTranslator probe;
  if (!loadTranslation(&probe, locale)) return false;
  return translatesVersionKeys(probe);
}

void CGlobalOptions::init() { init(QLocale::system().name()); }

void CGlobalOptions::init(const QString &systemLocaleName) {
  previewMode = true;
  realtimeMode = true;

  QString chosen;
  const QString iniPath = languageIniPath();
  if (QFileInfo(iniPath).isFile()) {
    QSettings ini(iniPath, QSettings::IniFormat);
    chosen = ini.value(QStringLiteral("locale")).toString();
  } else {
    chosen = applyLocaleAliases(systemLocaleName);
  }
  if (!supportedLocales().contains(chosen)) chosen = QStringLiteral("en_GB");

  // Reloading the same translator object keeps its installation valid.
  loadTranslation(translator, chosen);
  if (!translatesVersionKeys(*translator)) {
    for (const QString &candidate : supportedLocales()) {
      if (!probeTranslationFile(candidate)) continue;
      chosen = candidate;
      loadTranslation(translator, chosen);
      break;
    }
  }

  loadQtTranslation(qtTranslator, chosen);

  std::cout << "Selected Locale: " << chosen.toStdString() << std::endl;
  setLocale(chosen);
}

void CGlobalOptions::setLocale(const QString &newLocale) {
  if (!supportedLocales().contains(newLocale)) return;
  QDir().mkpath(Helper::UserDataFolder());
  QSettings ini(languageIniPath(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("locale"), newLocale);
  ini.sync();
  locale = newLocale;
}
