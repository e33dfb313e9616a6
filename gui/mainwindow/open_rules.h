#pragma once
// The rules by which the main window sorts the files it is asked to open:
// side-car files left out of a series, the usage event of a file format, the
// image endings of command lines and instance messages, how a message is
// taken apart into paths, and what a single dropped path is.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace OpenRules {

// Most images a series takes from one open.
constexpr int kMaxSeriesImages = 19;

// True for a path ending in a side-car or non-image extension (".xmp",
// ".txt", ".ini", ...; letter case ignored).
bool IsSidecarPath(const QString &path);
// The paths that are not side-car files, in their order.
QStringList WithoutSidecarFiles(const QStringList &paths);

// Usage event of a file's format by its extension ("0051_Format_jpg" ...,
// "0099_Format_unknown"); letter case ignored.
QString FormatEventCode(const QString &path);

// Size of the automatic series of the options' combo box index: 3 images
// over range 1 for index 0 up to 13 over range 6 for index 5 and beyond.
void AutomaticSeriesSize(int comboIndex, int *count, int *range);

// The image endings recognised in command lines and messages, in order
// (".ppm", ".pfm", ".jpg", ...).
const QStringList &MessageImageEndings();
// The recognised image ending of a path (lower case), empty when it has none.
QString MessageImageEnding(const QString &path);
// ".ppm" and ".pfm": a single such image counts as coming from a plug-in.
bool IsPluginImageEnding(const QString &ending);

// The switch of a message that lets the RAW development dialog take part.
inline constexpr char kRawDevelopmentSwitch[] = "-rawdevelopment";

// A message taken apart: whether it carried the RAW development switch, and
// its paths in message order (backslashes turned into "/").
struct SMessageParts {
  bool rawDevelopment = false;
  QStringList paths;
};
// From a message text, arguments joined by single blanks: every
// "-rawdevelopment " is taken out; a text that ends in ".lmvProject" or
// ".lif" (exact case) is one path; otherwise the text is cut after each
// recognised image ending (letter case ignored) that is followed by a blank
// or the end, and a rest without such an ending is dropped.
SMessageParts SplitMessageText(QString text);
// From arguments that arrived as a list: "-rawdevelopment" is the switch,
// every other argument one path.
SMessageParts MessagePartsOfList(const QStringList &arguments);

// What a single dropped path is, tested in this order (endings in exact case).
enum class EDropKind { Project, AddonPackage, HandoverFile, Folder, Image };
EDropKind ClassifyDrop(const QString &path);

}  // namespace OpenRules
