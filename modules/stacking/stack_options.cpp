/*
 * Keeps a stacking run's small decisions apart from its dialogs. Two INI files in the per-user
 * data folder carry state between runs: ReadStackOptions works on a QSettings its caller has
 * opened, while the two save format functions open their own file on each call. The other
 * functions work on the strings and numbers passed in and hold no state.
 */
#include "modules/stacking/stack_options.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <algorithm>

#include "model/image_stacking.h"
#include "services/helper_services.h"

namespace {

const char *const kKnownKeys[] = {"darkflatlightmode", "sharpnesscheckMode", "percentilsharpenMode",
                                  "alignMode",         "alignmotivMode",     "sharpnesscheckType",
                                  "aberrationMode",    "erosionMode",        "darkframeMode",
                                  "flatframeMode",     "sigmaclip",          "scalefactor"};

// Text that is no integer gives -1 as well, so callers can't tell it from a missing key.
int storedInt(const QSettings &options, const char *key) {
  bool ok = false;
  const int value = options.value(QLatin1String(key), -1).toInt(&ok);
  return ok ? value : -1;
}

QString saveFormatFile() { return Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"); }

}  // namespace

QString StackingOptionsPath() { return Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"); }

SStackStoredOptions ReadStackOptions(const QSettings &options) {
  SStackStoredOptions stored;
  stored.kind = storedInt(options, "darkflatlightmode");
  stored.sharpnessCheck = storedInt(options, "sharpnesscheckMode");
  stored.sharpnessLimit = storedInt(options, "percentilsharpenMode");
  // Counts by presence, so a key with an unreadable value adds 1 here although its field above
  // reads -1.
  for (const char *key : kKnownKeys) stored.keysPresent += options.contains(QLatin1String(key)) ? 1 : 0;
  return stored;
}

void CleanStackFileList(QStringList &files) {
  const int count = std::min<int>(kStackMaxFiles, static_cast<int>(files.size()));
  // Runs backwards so that removeAt(i) doesn't shift entries still to be visited. With "a.txt" and
  // "b.log", "b.log" goes first and "a.txt" stays as the last entry left.
  for (int i = count - 1; i >= 0; --i) {
    files[i].replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString &entry = files[i];
    const bool skipped = entry.endsWith(QLatin1String(".txt")) || entry.endsWith(QLatin1String(".log")) ||
                         entry.endsWith(QLatin1String(".dat"));
    if (skipped && files.size() > 1) files.removeAt(i);
  }
}

// QT_TRANSLATE_NOOP marks the word for the translation tools and returns it unchanged; the caller
// has to translate it.
const char *StackKindWord(int kind) {
  switch (kind) {
    case eSTACK_BIAS: return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterbias");
    case eSTACK_DARK: return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterdark");
    case eSTACK_FLAT: return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterflat");
    case eSTACK_LIGHT: return QT_TRANSLATE_NOOP("HDRMainWindow", "Masterlight");
    default: return nullptr;
  }
}

QString StackProposedName(const QString &firstFramePath, int frames, const QString &kindWord,
                          const QString &fallback) {
  QString name = firstFramePath;
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  // "D:\m31\a.b.cr2" with 12 frames is "D:\m31\a.b" at this point and ends as "a.b_plus_11", or
  // "a.b_plus_11_Masterdark" with that kind word.
  name += QStringLiteral("_plus_%1").arg(frames - 1);
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const int slash = name.lastIndexOf(QLatin1Char('/'));
  if (slash >= 0) name = name.mid(slash + 1);
  if (name.isEmpty()) name = fallback;
  if (!kindWord.isEmpty()) name += QStringLiteral("_") + kindWord;
  return name;
}

unsigned ReadLastStackFormat() {
  const QString path = saveFormatFile();
  if (!QFileInfo::exists(path)) return 2;
  const QSettings settings(path, QSettings::IniFormat);
  bool ok = false;
  const unsigned index = settings.value(QStringLiteral("lastSavedStackFormat"), 2u).toUInt(&ok);
  // A value that is no unsigned number falls back to 2 too. Large numbers pass unchecked, so the
  // caller must cope with an index that has no format.
  return ok ? index : 2u;
}

void StoreLastStackFormat(int index) {
  // A negative index, such as the -1 for an unknown file ending, leaves the stored format as it
  // was.
  if (index < 0) return;
  QSettings settings(saveFormatFile(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("lastSavedStackFormat"), index);
}

QString StackReturnedPath(QString path) { return path.replace(QStringLiteral(".tif32"), QStringLiteral(".tif")); }
