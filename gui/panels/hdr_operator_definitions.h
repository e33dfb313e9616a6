#pragma once
// The merge operators offered by the HDR merge panel, read from an XML
// document embedded in the program (":/operators/HDROperators.xml"). Each
// operator names the engine kernel that weights the exposures and lists its
// parameters; the k-th parameter element (document order) owns the panel's
// slider slot k, which feeds row k of the kernel's parameter table.

#include <QtCore/QList>
#include <QtCore/QString>

class QDomDocument;

// Slider slots per operator: the rows of the kernel's parameter table.
constexpr int kOperatorSlotCount = 11;

// One parameter element of an operator definition and the slider it makes.
// (Not the engine's SOperatorParameter, an operator's value slot: two classes
// of one name in one program would share their inline members.)
struct SOperatorDefinitionParameter {
  bool visible = true;  // "visible" reads "1"
  int order = 0;        // position of the slider on the page, ascending
  QString type;         // only "slider" makes a control
  QString style;        // gradient stops of the groove (translated)
  QString tooltip;      // translated, not yet wrapped
  QString name;         // translated
  QString low;          // translated
  QString high;         // translated
  QString unit;
  int min = 0;
  int max = 0;
  float defaultValue = 0.0f;  // fraction 0..1 of [min, max]
  int grating = 0;            // snap step; 0 leaves the slider's own step of 1

  bool makesSlider() const { return visible && type == QLatin1String("slider"); }
};

struct SOperatorDefinition {
  QString name;    // translated list text
  QString kernel;  // engine kernel name, not translated
  int whiteOpacity = 0;
  QList<SOperatorDefinitionParameter> parameters;  // document order
};

// Translation context of every text of the definitions.
inline constexpr char kOperatorDefinitionsContext[] = "HDROperators.xml";

// The embedded document.
QString EmbeddedOperatorDefinitionsPath();

// Opens and parses the document at path. A document that is not well-formed
// prints one line "ERROR in HDROperators.xml: <message> at line <n> column
// <m>" to standard output; a file that cannot be opened leaves the document
// empty without a word.
void LoadOperatorDocument(const QString &path, QDomDocument &document);

// The listed operators of a document, in list order: those whose "visible"
// reads "1" and whose "version" is at most 200. Numbers that do not read as
// numbers count as 0; absent "visible" and "type" take their declared
// defaults ("1", "slider").
QList<SOperatorDefinition> ListedOperators(const QDomDocument &document);

// Slot indices of an operator's sliders in page order: ascending "order",
// equal orders in document order; parameters that make no slider, whose
// order lies outside 0..P-1 (P parameters) or whose slot would lie beyond
// the eleventh are left out.
QList<int> SliderSlotsInPageOrder(const SOperatorDefinition &definition);
