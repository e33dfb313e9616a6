/*
 * Reads the merge operators from an XML document into plain definition structures.
 * LoadOperatorDocument parses the file, ListedOperators filters and translates its operator
 * elements, and SliderSlotsInPageOrder then gives the order in which an operator's sliders are
 * laid out. A file that cannot be opened surfaces as an empty list, not as an error code.
 */
#include "gui/panels/hdr_operator_definitions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtXml/QDomDocument>

#include <cstdio>

// Registers the embedded resource once, on first use, through the static local. It stands outside
// the unnamed namespace because Q_INIT_RESOURCE cannot be used inside one.
static void InitOperatorResourceOnce() {
  static const bool done = [] {
    Q_INIT_RESOURCE(hdr_operators);
    return true;
  }();
  (void)done;
}

namespace {

// The XML text itself is the translation key; a text without a translation comes back unchanged.
QString Translated(const QString &text) {
  return QCoreApplication::translate(kOperatorDefinitionsContext, text.toUtf8().constData());
}

int IntAttribute(const QDomElement &element, const char *name) {
  return element.attribute(QString::fromLatin1(name)).toInt();  // not a number: 0
}

SOperatorDefinitionParameter ReadParameter(const QDomElement &element) {
  SOperatorDefinitionParameter p;
  // Only the exact text "1" counts as visible, so "true" hides the parameter.
  p.visible = element.attribute(QStringLiteral("visible"), QStringLiteral("1")) == QLatin1String("1");
  p.order = IntAttribute(element, "order");
  p.type = element.attribute(QStringLiteral("type"), QStringLiteral("slider"));
  p.style = Translated(element.attribute(QStringLiteral("style")));
  p.tooltip = Translated(element.attribute(QStringLiteral("tooltip")));
  p.name = Translated(element.attribute(QStringLiteral("name")));
  p.low = Translated(element.attribute(QStringLiteral("low")));
  p.high = Translated(element.attribute(QStringLiteral("high")));
  p.min = IntAttribute(element, "min");
  p.max = IntAttribute(element, "max");
  p.unit = element.attribute(QStringLiteral("unit"));
  p.defaultValue = element.attribute(QStringLiteral("default")).toFloat();
  p.grating = IntAttribute(element, "grating");
  return p;
}

}  // namespace

QString EmbeddedOperatorDefinitionsPath() {
  InitOperatorResourceOnce();
  return QStringLiteral(":/operators/HDROperators.xml");
}

void LoadOperatorDocument(const QString &path, QDomDocument &document) {
  // The path may point into the resource, which must be registered before the file is opened.
  InitOperatorResourceOnce();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  QString message;
  int line = 0;
  int column = 0;
  if (!document.setContent(&file, &message, &line, &column)) {
    const QString text = QStringLiteral("ERROR in HDROperators.xml: ") + message + QStringLiteral(" at line ") +
                         QString::number(line) + QStringLiteral(" column ") + QString::number(column) +
                         QLatin1Char('\n');
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
  }
  file.close();
}

QList<SOperatorDefinition> ListedOperators(const QDomDocument &document) {
  QList<SOperatorDefinition> listed;
  const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
  for (int i = 0; i < operators.count(); ++i) {
    const QDomElement element = operators.at(i).toElement();
    const bool visible = element.attribute(QStringLiteral("visible"), QStringLiteral("1")) == QLatin1String("1");
    // Skipped operators leave no gap: an operator's position in the result is its list row, not
    // its position in the document.
    if (!visible || IntAttribute(element, "version") > 200) continue;
    SOperatorDefinition definition;
    definition.name = Translated(element.attribute(QStringLiteral("name")));
    definition.kernel = element.attribute(QStringLiteral("kernel"));
    definition.whiteOpacity = IntAttribute(element, "whiteopacity");
    const QDomNodeList parameters = element.elementsByTagName(QStringLiteral("parameter"));
    // Hidden parameters are appended too. Dropping one would move the later ones to lower slots
    // and so to other rows of the kernel's table.
    for (int k = 0; k < parameters.count(); ++k) definition.parameters.append(ReadParameter(parameters.at(k).toElement()));
    listed.append(definition);
  }
  return listed;
}

// Collects the slots by trying each order value in turn: orders 2, 0, 1 for slots 0, 1, 2 give the
// list 1, 2, 0. With three parameters, one of order 3 is not reached and gets no slider.
QList<int> SliderSlotsInPageOrder(const SOperatorDefinition &definition) {
  QList<int> result;
  const int count = static_cast<int>(definition.parameters.size());
  for (int order = 0; order < count; ++order)
    for (int k = 0; k < count && k < kOperatorSlotCount; ++k) {
      const SOperatorDefinitionParameter &p = definition.parameters.at(k);
      if (p.order == order && p.makesSlider()) result.append(k);
    }
  return result;
}
