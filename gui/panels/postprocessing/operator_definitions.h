#pragma once
// Reading the post-processing operator definitions: the embedded document
// ":/operators/PPOperators.xml" and the documents of loaded add-ons, each an
// `operators` root with `operator` elements whose attributes are plain texts.
// These helpers turn attribute texts into values and open the documents with
// their log lines; the catalogue (operator_catalogue.h) builds items, records
// and pages from what they deliver.

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtXml/QDomDocument>

#include <functional>

class QDomElement;

namespace PPOperators {

// Translation context of every definition text.
inline constexpr const char *kContext = "PPOperators.xml";
// Add-on slots of the main window's add-on table.
inline constexpr int kAddonSlots = 128;
// Largest add-on document read, bytes.
inline constexpr qint64 kMaxDocumentBytes = 16 * 1024 * 1024;
// Texture slots of the engine a texture slider may name.
inline constexpr int kTextureSlotLast = 1279;
// Item data of a catalogue entry beside its kernel hash (Qt::UserRole): the
// texture slots its texture sliders can reach (first -1: none) and why the
// operator cannot work here (empty: it can). Qt::UserRole + 1 marks applied
// entries the catalogue does not know.
inline constexpr int kTextureFirstRole = Qt::UserRole + 2;
inline constexpr int kTextureLastRole = Qt::UserRole + 3;
inline constexpr int kUnavailableTextRole = Qt::UserRole + 4;

// Registers the embedded definitions and the panel's theme icons.
void InitResources();

// "1" is true, anything else (absent included) false.
bool flagAttribute(const QDomElement &element, const QString &name);
// Base-10 integer; text that does not parse gives 0.
int integerAttribute(const QDomElement &element, const QString &name);
unsigned unsignedAttribute(const QDomElement &element, const QString &name);
// Floating-point number with a point; text that does not parse gives 0.
double decimalAttribute(const QDomElement &element, const QString &name);
// The attribute's text looked up as a translation key in kContext; without a
// translation the key itself.
QString translatedAttribute(const QDomElement &element, const QString &name);
QString translated(const QString &key);

// Type code of a type text (0 "tonemapping" .. 8 "ai"); -1 for any other text.
int typeCode(const QString &typeText);
// Background of the catalogue items of a type code (0..8); invalid otherwise.
QColor typeColour(int code);

// A control element counts as shown when it is visible and its version is at
// most 2; an operator is taken under the same rule.
bool isShown(const QDomElement &element);

// Number of control elements (combo, geometry, slider, line, position,
// spline, color) below an operator element, hidden ones included.
int controlCount(const QDomElement &operatorElement);

// Tool-tip frame of the panel, around an already prepared text.
QString tooltipFrame(const QString &text);
// The same for a text from an add-on document: escaped first, so that the
// document cannot bring its own markup into the panel.
QString tooltipFrameFor(const QString &text, bool fromAddon);

// Where log lines go: standard output unless a receiver is installed.
using LogSink = std::function<void(const QString &)>;
void log(const LogSink &sink, const QString &line);

// Opens the embedded document. An unopenable resource gives an empty
// document silently; a parse error logs
// "ERROR in PPOperators.xml: <message> at line <l> column <c>".
QDomDocument embeddedDocument(const LogSink &sink, const QString &resource = QStringLiteral(":/operators/PPOperators.xml"));

// The add-on document of a slot whose "Addon/ppxml" text is `fileName`:
// refused with a log line unless the name is a plain file name that resolves
// inside "<dataFolder>Addons/xml/" and is at most kMaxDocumentBytes; an empty name reads nothing and an
// unopenable file is skipped silently (both false). Otherwise true, with
// "Addon XML <path> successful" or
// "ERROR in <path>: <message> at line <l> column <c>" logged.
bool addonDocument(const QString &dataFolder, const QString &fileName, const LogSink &sink, QDomDocument *document);

}  // namespace PPOperators
