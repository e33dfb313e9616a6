/*
 * Turns XML operator definitions into values the panel can use, and fetches the documents
 * themselves from the embedded resources or an add-on folder. The attribute readers never fail:
 * absent or malformed text becomes 0 or false, which the visibility and type checks build on.
 * Loading reports through the log sink, or to standard output when there is none. Resources must
 * be registered before an embedded document is opened, which embeddedDocument sees to itself.
 */
#include "gui/panels/postprocessing/operator_definitions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtXml/QDomElement>
#include <QtXml/QDomNodeList>

#include <cstdio>

// The resources (definitions and the panel's icons) live in a static
// library: they are registered on first use.
static void initPanelResources() {
  // The static initialiser runs once, however often this is called. The function stands outside
  // the namespace because Q_INIT_RESOURCE does not work inside one.
  static const bool registered = [] {
    Q_INIT_RESOURCE(post_processing_panel);
    return true;
  }();
  (void)registered;
}

namespace PPOperators {

void InitResources() { initPanelResources(); }

namespace {
struct STypeEntry {
  const char *text;
  QColor colour;
};

// The position in the table is the type code, so reordering entries changes the codes. Callers
// must pass 0 to 8; there is no check here.
const STypeEntry &typeEntry(int code) {
  static const STypeEntry entries[] = {
      {"tonemapping", QColor(255, 127, 57, 28)}, {"enhance", QColor(248, 255, 57, 28)},
      {"geometry", QColor(118, 255, 57, 28)},    {"exposure", QColor(57, 255, 211, 28)},
      {"color", QColor(57, 99, 255, 28)},        {"smooth", QColor(187, 57, 255, 28)},
      {"artwork", QColor(255, 57, 178, 28)},     {"mask", QColor(128, 128, 128, 28)},
      {"ai", QColor(57, 178, 255, 28)},
  };
  return entries[code];
}

const char *const kControlKinds[] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};

QString parseMessage(const QString &where, const QString &message, int line, int column) {
  return QStringLiteral("ERROR in %1: %2 at line %3 column %4").arg(where, message).arg(line).arg(column);
}
}  // namespace

bool flagAttribute(const QDomElement &element, const QString &name) {
  return element.attribute(name) == QLatin1String("1");
}

// The whole text has to be a decimal integer within range: "12px", "1.5" and an empty attribute
// all give 0.
int integerAttribute(const QDomElement &element, const QString &name) {
  bool ok = false;
  const int value = element.attribute(name).toInt(&ok, 10);
  return ok ? value : 0;
}

unsigned unsignedAttribute(const QDomElement &element, const QString &name) {
  bool ok = false;
  const unsigned value = element.attribute(name).toUInt(&ok, 10);
  return ok ? value : 0u;
}

double decimalAttribute(const QDomElement &element, const QString &name) {
  bool ok = false;
  const double value = element.attribute(name).toDouble(&ok);
  return ok ? value : 0.0;
}

// Without a matching translation, Qt returns the key itself, so untranslated names still appear.
QString translated(const QString &key) {
  return QCoreApplication::translate(kContext, key.toUtf8().constData());
}

QString translatedAttribute(const QDomElement &element, const QString &name) {
  return translated(element.attribute(name));
}

int typeCode(const QString &typeText) {
  for (int code = 0; code <= 8; ++code)
    if (typeText == QLatin1String(typeEntry(code).text)) return code;
  return -1;
}

QColor typeColour(int code) { return code >= 0 && code <= 8 ? typeEntry(code).colour : QColor(); }

// A missing version reads as 0 and passes; version 3 or higher hides the element even with
// visible="1".
bool isShown(const QDomElement &element) {
  return flagAttribute(element, QStringLiteral("visible")) && integerAttribute(element, QStringLiteral("version")) <= 2;
}

int controlCount(const QDomElement &operatorElement) {
  int count = 0;
  for (const char *kind : kControlKinds)
    count += operatorElement.elementsByTagName(QLatin1String(kind)).count();
  return count;
}

QString tooltipFrame(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

QString tooltipFrameFor(const QString &text, bool fromAddon) {
  return tooltipFrame(fromAddon ? text.toHtmlEscaped() : text);
}

void log(const LogSink &sink, const QString &line) {
  if (sink) {
    sink(line);
    return;
  }
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A resource that cannot be opened gives an empty document without a log line; a parse error is
// logged.
QDomDocument embeddedDocument(const LogSink &sink, const QString &resource) {
  initPanelResources();
  QDomDocument document;
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return document;
  QString message;
  int line = 0, column = 0;
  if (!document.setContent(file.readAll(), &message, &line, &column))
    log(sink, parseMessage(QStringLiteral("PPOperators.xml"), message, line, column));
  return document;
}

// True means that the file was read, not that it parsed: a syntax error is only logged.
bool addonDocument(const QString &dataFolder, const QString &fileName, const LogSink &sink, QDomDocument *document) {
  *document = QDomDocument();
  if (fileName.isEmpty()) return false;
  // The name comes from an add-on's description: only a plain file name
  // inside the add-on definitions folder is read.
  const QString folder = dataFolder + QStringLiteral("Addons/xml/");
  // Refuses ".." anywhere in the name, so "a..b.xml" is rejected as well.
  const bool plainName = !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
                         !fileName.contains(QLatin1String("..")) && fileName != QLatin1String(".");
  const QString path = folder + fileName;
  if (!plainName) {
    log(sink, QStringLiteral("Addon XML %1 refused: not a file name in %2").arg(fileName, folder));
    return false;
  }
  // Canonical paths have symbolic links resolved, so a link in the folder that leads elsewhere
  // fails the prefix test. They are empty for paths that do not exist.
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  const QString canonicalPath = QFileInfo(path).canonicalFilePath();
  if (canonicalPath.isEmpty()) return false;  // no such file: skipped silently
  // The appended slash keeps a sibling such as "xml2" from matching the folder "xml".
  if (canonicalFolder.isEmpty() || !canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'))) {
    log(sink, QStringLiteral("Addon XML %1 refused: it lies outside %2").arg(path, folder));
    return false;
  }
  QFile file(canonicalPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Checked before readAll, so an oversized file is never loaded into memory; exactly
  // kMaxDocumentBytes is still accepted.
  if (file.size() > kMaxDocumentBytes) {
    log(sink, QStringLiteral("Addon XML %1 refused: larger than %2 bytes").arg(path).arg(kMaxDocumentBytes));
    return false;
  }
  QString message;
  int line = 0, column = 0;
  if (document->setContent(file.readAll(), &message, &line, &column))
    log(sink, QStringLiteral("Addon XML %1 successful").arg(path));
  else
    log(sink, parseMessage(path, message, line, column));
  return true;
}

}  // namespace PPOperators
