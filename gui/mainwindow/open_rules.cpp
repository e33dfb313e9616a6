/*
 * Decides from the text of a path, and in one case from the file system, what the main window is
 * asked to open. All functions are free of shared state apart from constant tables, so they can be
 * called in any order. Messages and argument lists both end as SMessageParts, with one difference:
 * a text has to be cut into paths at its image endings, while a list already has them apart.
 */
#include "gui/mainwindow/open_rules.h"

#include <QtCore/QFileInfo>

namespace OpenRules {

namespace {

// The caller must pass the path in lower case, and the endings must be written that way too,
// because the comparison itself is exact.
bool endsWithAny(const QString &lowerPath, std::initializer_list<const char *> endings) {
  for (const char *ending : endings)
    if (lowerPath.endsWith(QLatin1String(ending))) return true;
  return false;
}

QString normalisedPath(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace

bool IsSidecarPath(const QString &path) {
  return endsWithAny(path.toLower(), {".ini", ".txt", ".log", ".xmp", ".tmp", ".temp", ".exe", ".dll", ".nfo",
                                      ".info", ".xml", ".htm", ".html", ".doc", ".docx", ".xmlx"});
}

QStringList WithoutSidecarFiles(const QStringList &paths) {
  QStringList kept;
  for (const QString &path : paths)
    if (!IsSidecarPath(path)) kept.append(path);
  return kept;
}

QString FormatEventCode(const QString &path) {
  struct Row {
    std::initializer_list<const char *> endings;
    const char *code;
  };
  // Tested from top to bottom, and the first row that fits gives the code. This table is separate
  // from MessageImageEndings(), so a new format has to be entered in both to be known to both.
  static const Row rows[] = {
      {{".jpeg", ".jpg", ".jif"}, "0051_Format_jpg"},
      {{".jp2"}, "0052_Format_jp2"},
      {{".jxr", ".hdp", ".wdp"}, "0053_Format_jpgxr"},
      {{".tif", ".tiff", ".tif32"}, "0054_Format_tif"},
      {{".bmp"}, "0055_Format_bmp"},
      {{".png"}, "0056_Format_png"},
      {{".psd"}, "0057_Format_psd"},
      {{".pcx"}, "0058_Format_pcx"},
      {{".tga"}, "0059_Format_tga"},
      {{".koa"}, "0060_Format_koa"},
      {{".iff"}, "0061_Format_iff"},
      {{".lbm"}, "0062_Format_lbm"},
      {{".pict"}, "0063_Format_pict"},
      {{".pic"}, "0064_Format_pic"},
      {{".pct"}, "0065_Format_pct"},
      {{".sgi"}, "0066_Format_sgi"},
      {{".ppm"}, "0067_Format_ppm"},
      {{".pcd"}, "0068_Format_pcd"},
      {{".exr"}, "0071_Format_exr"},
      {{".hdr"}, "0072_Format_hdr"},
      {{".pfm"}, "0073_Format_pfm"},
      {{".dng"}, "0080_Format_dng"},
      {{".cr2", ".cr3", ".crw"}, "0081_Format_RawCanon"},
      {{".raf"}, "0082_Format_RawFuji"},
      {{".fff", ".3fr"}, "0083_Format_RawHasselblad"},
      {{".rwl"}, "0084_Format_RawLeica"},
      {{".kdc", ".dcr"}, "0085_Format_RawKodak"},
      {{".iiq"}, "0086_Format_RawMamiya"},
      {{".mrw"}, "0087_Format_RawMinolta"},
      {{".nef", ".nrw", ".nrf"}, "0088_Format_RawNikon"},
      {{".orf"}, "0089_Format_RawOlympus"},
      {{".rw2", ".raw"}, "0090_Format_RawPanasonic"},
      {{".pef"}, "0091_Format_RawPentax"},
      {{".x3f"}, "0092_Format_RawSigma"},
      {{".srw"}, "0093_Format_RawSamsung"},
      {{".sr2", ".srf", ".arw"}, "0094_Format_RawSony"},
  };
  const QString lower = path.toLower();
  for (const Row &row : rows)
    if (endsWithAny(lower, row.endings)) return QString::fromLatin1(row.code);
  return QStringLiteral("0099_Format_unknown");
}

// The range counts steps to each side of the given image, and the count adds the image itself:
// index 2 gives range 3 and 7 images. The count is always odd, so the series has a true middle
// place. An index of -1, a combo box without a selection, gives 6 and 13 like the largest entry.
void AutomaticSeriesSize(int comboIndex, int *count, int *range) {
  const int r = comboIndex >= 0 && comboIndex <= 4 ? comboIndex + 1 : 6;
  if (range != nullptr) *range = r;
  if (count != nullptr) *count = 2 * r + 1;
}

const QStringList &MessageImageEndings() {
  static const QStringList endings = {
      QStringLiteral(".ppm"),  QStringLiteral(".pfm"),  QStringLiteral(".jpg"),  QStringLiteral(".jpe"),
      QStringLiteral(".jpeg"), QStringLiteral(".jif"),  QStringLiteral(".tiff"), QStringLiteral(".tif"),
      QStringLiteral(".tif32"), QStringLiteral(".webp"), QStringLiteral(".bmp"),  QStringLiteral(".png"),
      QStringLiteral(".psd"),  QStringLiteral(".pcx"),  QStringLiteral(".tga"),  QStringLiteral(".exr"),
      QStringLiteral(".hdr"),  QStringLiteral(".cr2"),  QStringLiteral(".cr3"),  QStringLiteral(".crw"),
      QStringLiteral(".raf"),  QStringLiteral(".fff"),  QStringLiteral(".3fr"),  QStringLiteral(".dng"),
      QStringLiteral(".kdc"),  QStringLiteral(".dcr"),  QStringLiteral(".mrw"),  QStringLiteral(".nef"),
      QStringLiteral(".nrw"),  QStringLiteral(".nrf"),  QStringLiteral(".orf"),  QStringLiteral(".rw2"),
      QStringLiteral(".raw"),  QStringLiteral(".rwl"),  QStringLiteral(".pef"),  QStringLiteral(".srw"),
      QStringLiteral(".sr2"),  QStringLiteral(".srf"),  QStringLiteral(".arw"),  QStringLiteral(".pcd"),
      QStringLiteral(".koa"),  QStringLiteral(".iff"),  QStringLiteral(".lbm"),  QStringLiteral(".pict"),
      QStringLiteral(".pct"),  QStringLiteral(".pic"),  QStringLiteral(".sgi"),  QStringLiteral(".jp2"),
      QStringLiteral(".jxr"),  QStringLiteral(".hdp"),  QStringLiteral(".wdp"),  QStringLiteral(".iiq"),
      QStringLiteral(".x3f"),
  };
  return endings;
}

QString MessageImageEnding(const QString &path) {
  const QString lower = path.toLower();
  QString best;
  for (const QString &ending : MessageImageEndings())
    if (lower.endsWith(ending) && ending.size() > best.size()) best = ending;
  return best;
}

// Expects the lower-case form that MessageImageEnding() returns; ".PPM" would not match.
bool IsPluginImageEnding(const QString &ending) {
  return ending == QLatin1String(".ppm") || ending == QLatin1String(".pfm");
}

SMessageParts SplitMessageText(QString text) {
  SMessageParts parts;
  const QString switchText = QLatin1String(kRawDevelopmentSwitch) + QLatin1Char(' ');
  // The blank belongs to the search text, so "-rawdevelopment a.jpg" becomes "a.jpg" without a gap
  // in front.
  if (text.contains(switchText)) {
    parts.rawDevelopment = true;
    text.remove(switchText);
  }
  // A trailing switch without its blank is a switch as well.
  if (text == QLatin1String(kRawDevelopmentSwitch) ||
      text.endsWith(QLatin1Char(' ') + QLatin1String(kRawDevelopmentSwitch))) {
    parts.rawDevelopment = true;
    // sizeof counts the closing zero, so 16 - 1 cuts exactly the 15 characters of the switch. The
    // blank before it goes with trimmed().
    text.chop(qsizetype(sizeof(kRawDevelopmentSwitch)) - 1);
  }
  text = text.trimmed();
  if (text.isEmpty()) return parts;
  // Tested before any cutting, because such a path may itself hold an image ending: "a.jpg b.lif"
  // stays one path.
  if (text.endsWith(QLatin1String(".lmvProject")) || text.endsWith(QLatin1String(".lif"))) {
    parts.paths.append(normalisedPath(text));
    return parts;
  }
  // Cut after every image ending that closes a word; the longest ending
  // that fits wins, so ".tif32" is never read as ".tif".
  const QString lower = text.toLower();
  qsizetype start = 0;
  // Traced for "a b.tif32 c.jpg": the dot at 3 gives end 9 and the path "a b.tif32", the next path
  // starts at 10, and the dot at 11 gives end 15 and "c.jpg". The blank inside the first name
  // survives because only an ending separates paths.
  for (qsizetype dot = lower.indexOf(QLatin1Char('.')); dot >= 0; dot = lower.indexOf(QLatin1Char('.'), dot + 1)) {
    qsizetype end = -1;
    for (const QString &ending : MessageImageEndings()) {
      const qsizetype after = dot + ending.size();
      // Skips an ending that would run past the text or is no longer than the one already found.
      if (after > lower.size() || after <= end) continue;
      if (QStringView(lower).mid(dot, ending.size()) != ending) continue;
      if (after == lower.size() || lower.at(after) == QLatin1Char(' ')) end = after;
    }
    // An ordinary dot, as in "trip.old/a.png". The start stays where it is, so the folder remains
    // part of the path.
    if (end < 0) continue;
    const QString path = text.mid(start, end - start).trimmed();
    if (!path.isEmpty()) parts.paths.append(normalisedPath(path));
    // Steps over the separating blank. At the end of the text this lies one past the end, but then
    // no further dot is found and it is not used.
    start = end + 1;
    dot = end - 1;
  }
  return parts;
}

SMessageParts MessagePartsOfList(const QStringList &arguments) {
  SMessageParts parts;
  for (const QString &argument : arguments) {
    if (argument == QLatin1String(kRawDevelopmentSwitch)) {
      parts.rawDevelopment = true;
      continue;
    }
    // Trimmed only for the test; unlike the paths of SplitMessageText(), the path itself keeps its
    // outer blanks.
    if (!argument.trimmed().isEmpty()) parts.paths.append(normalisedPath(argument));
  }
  return parts;
}

EDropKind ClassifyDrop(const QString &path) {
  if (path.endsWith(QLatin1String(".lmvProject"))) return EDropKind::Project;
  if (path.endsWith(QLatin1String(".praddon"))) return EDropKind::AddonPackage;
  if (path.endsWith(QLatin1String(".lif"))) return EDropKind::HandoverFile;
  // Reached only when no ending matched, so a folder named "x.lmvProject" counts as a project. A
  // path that does not exist is no folder and comes out as an image.
  if (QFileInfo(path).isDir()) return EDropKind::Folder;
  return EDropKind::Image;
}

}  // namespace OpenRules
