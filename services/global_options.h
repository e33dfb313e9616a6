#pragma once
// The process-wide options record: the two calculation switches (preview
// mode and real-time mode) and the user-interface language. The language
// part picks a locale at start-up, remembers it in "language.ini" in the
// per-user data folder and loads the matching translation file into a
// translator that the program entry installs into the application.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>

class QTranslator;

class CGlobalOptions {
 public:
  // The record, created on first use (both switches on, no locale).
  static CGlobalOptions *instance();
  // Deletes the record with its translator and clears g_Options; a later
  // instance() makes a fresh record.
  static void destroy();

  // Both switches on, then the locale: "language.ini" when it exists, else
  // the system locale with its aliases applied; a locale outside the
  // supported list becomes "en_GB"; a locale without a usable translation
  // file is replaced by the first supported one that has one. Logs
  // "Selected Locale: " on standard output and stores the choice.
  void init();
  // The same with the system locale name given (tests).
  void init(const QString &systemLocaleName);

  // Writes a supported locale into "language.ini" and keeps it; any other
  // text changes nothing. The translator is reloaded by the next init().
  void setLocale(const QString &locale);

  // Whether "translation_<locale>.qm" in the translations folder is usable:
  // not empty, and translating both version keys of the context "Program".
  static bool probeTranslationFile(const QString &locale);

  // The locales with translation files, in the order of the fallback search.
  static const QStringList &supportedLocales();
  // A system locale name with every alias replaced (letter case ignored).
  static QString applyLocaleAliases(QString name);
  // "language.ini" in the per-user data folder.
  static QString languageIniPath();
  // The folder of the translation files ("translations" in the working folder).
  static QString translationsFolder();

  // The merge and the operator stack compute at preview size.
  std::atomic<bool> previewMode{true};
  // A changed operator parameter reruns the computation at once.
  std::atomic<bool> realtimeMode{true};
  // The selected locale ("de_DE"); empty until init().
  QString locale;
  // The loaded translation; owned by the record.
  QTranslator *translator = nullptr;
  // Qt's own texts (standard dialogs and buttons) in the selected locale's
  // language, from Qt's translations folder; empty when Qt has none for it.
  // Owned by the record and reloaded by init() like `translator`.
  QTranslator *qtTranslator = nullptr;

  CGlobalOptions(const CGlobalOptions &) = delete;
  CGlobalOptions &operator=(const CGlobalOptions &) = delete;

 private:
  CGlobalOptions();
  ~CGlobalOptions();
};

// The record; null until the first instance() and after destroy().
extern CGlobalOptions *g_Options;
