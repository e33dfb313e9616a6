#pragma once
// The rules of an image stacking run that need no dialog: the stacking
// options file, the kind of frames, the cleaning of the file list, the
// name proposed for the result and the stored save format.

#include <QtCore/QString>
#include <QtCore/QStringList>

class QSettings;

// Frame kinds of the kind question; 5 is only ever read from the options
// file (light frames, result named without a kind word).
enum EStackKind {
  eSTACK_OTHER = 0,
  eSTACK_BIAS = 1,
  eSTACK_DARK = 2,
  eSTACK_FLAT = 3,
  eSTACK_LIGHT = 4,
  eSTACK_LIGHT_UNNAMED = 5,
};

// "laststackingoptions.ini" in the per-user data folder.
QString StackingOptionsPath();

// The values the options file holds: -1 for an absent key; `keysPresent`
// counts the twelve known keys present, whatever their values.
struct SStackStoredOptions {
  int kind = -1;            // "darkflatlightmode"
  int sharpnessCheck = -1;  // "sharpnesscheckMode"
  int sharpnessLimit = -1;  // "percentilsharpenMode"
  int keysPresent = 0;
};
SStackStoredOptions ReadStackOptions(const QSettings &options);

// The list cleaning of a run: over the first min(30000, count) entries from
// the last to the first, "\" becomes "/" and an entry ending in ".txt",
// ".log" or ".dat" (case-sensitive) is removed while more than one entry is
// left.
void CleanStackFileList(QStringList &files);

// The untranslated kind word of the result name ("Masterbias" ..., context
// "HDRMainWindow"), null for kinds without one.
const char *StackKindWord(int kind);

// The proposed file name: the first frame's path cut before its last ".",
// "_plus_" and frames - 1, only the part after the last "/" ("\" counted as
// "/"), `fallback` when that is empty, then "_" and the kind word when it is
// not empty.
QString StackProposedName(const QString &firstFramePath, int frames, const QString &kindWord,
                          const QString &fallback);

// "lastSavedStackFormat" of "lastsaveformat.ini": 2 when the file or key is
// missing.
unsigned ReadLastStackFormat();
void StoreLastStackFormat(int index);

// The run's returned path: every ".tif32" (case-sensitive) becomes ".tif".
QString StackReturnedPath(QString path);
