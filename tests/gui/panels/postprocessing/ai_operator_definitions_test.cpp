// The shipped definitions of the AI filter, landscape and AI tone-mapping
// operators: version (14 keeps an operator out of the catalogue), the
// controls in the order of the kernels' parameter rows, the slider defaults
// and end words.

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <vector>

#include "gui/panels/postprocessing/operator_definitions.h"

namespace {

// Compares the embedded operator definitions with a hand-written table. Each table row is looked
// up by its kernel name, then the attributes of the element found and its child controls, in
// document order, are held against the row. The type found in the document decides which further
// checks apply: tone-mapping operators need calcGradation 1, the others need 0 plus fixed texts on
// the mask curve and the first slider. Words and names go through fromUtf8 because some contain
// non-ASCII letters.
struct Expected {
  const char* kernel;
  const char* name;
  int version;
  std::vector<float> defaults;  // of the sliders, in order
  const char* low;              // end words of the first slider
  const char* high;
};

// The length of the defaults list also fixes how many sliders an operator must have. Rows with
// version 14 are looked up like the others, so those operators must stay in the document even
// though the catalogue leaves them out.
const Expected kOperators[] = {
    {"MP_calcPixelAIJpgArtifacts", "AI JpgArtifacts", 0, {0.5f}, "mehr", "weniger"},
    {"MP_calcPixelAIDayToNight", "AI DayToNight", 14, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAIOptimize", "AI Optimize", 0, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAISunlight", "AI Sunlight", 14, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAICompress", "AI Compress", 0, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAIMicrodetails", "AI Microdetails", 0, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAISharpen", "AI Sharpen", 0, {0.25f}, "gering", "stark"},
    {"MP_calcPixelAIDenoise", "AI Denoise", 0, {0.25f}, "gering", "stark"},
    {"MP_calcPixelAIGlamour", "AI Glamour", 14, {0.75f}, "gering", "stark"},
    {"MP_calcPixelAIDetails", "AI Details", 0, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAIColorBalance", "AI ColorBalance", 0, {0.75f}, "gering", "stark"},
    {"MP_calcPixelAIColorAge", "AI ColorAge", 14, {0.5f}, "gering", "stark"},
    {"MP_calcPixelAILandscapeAutumn", "AI Landscape Autumn", 0, {1.0f, 0.5f, 0.5f, 0.5f}, "gering", "stark"},
    {"MP_calcPixelAILandscapeBW2Col", "AI Landscape BW2Col", 14, {1.0f, 0.5f, 0.6f, 0.5f}, "gering", "stark"},
    {"MP_calcPixelAILandscapeIRPurple", "AI Landscape IRPurple", 14, {1.0f, 0.5f, 0.5f, 0.5f}, "gering", "stark"},
    {"MP_calcPixelAILandscapeSunset", "AI Landscape Sunset", 0, {1.0f, 0.5f, 0.5f, 0.5f}, "gering", "stark"},
    {"MP_calcPixelAILandscapeWinter", "AI Landscape Winter", 0, {1.0f, 0.5f, 0.4f, 0.625f}, "gering", "stark"},
    {"MP_calcPixelTMiterAI01", "Iter Tonemapping AI01", 0, {0.0f, 0.251f, 0.25f, 0.0f, 0.0f}, "klein", "groß"},
    {"MP_calcPixelTMiterAIU01", "Iter Tonemapping AIU01", 14, {0.0f, 0.251f, 0.25f, 0.0f, 0.0f}, "klein", "groß"},
    {"MP_calcPixelTMiterAIU04", "Iter Tonemapping AIU04", 14, {0.0f, 0.251f, 0.25f, 0.0f, 0.0f}, "klein", "groß"},
};

// Walks all operator elements and returns the first whose kernel attribute matches exactly, case
// included. Without a match the result is a null element, which the caller has to test before
// reading from it.
QDomElement find(const QDomDocument& document, const char* kernel) {
  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  for (int i = 0; i < operators.size(); ++i) {
    const QDomElement op = operators.at(i).toElement();
    if (op.attribute(QStringLiteral("kernel")) == QLatin1String(kernel)) return op;
  }
  return {};
}

}  // namespace

TEST(AIOperatorDefinitions, VersionsRowsDefaultsAndEndWords) {
  // The callback drops the string it is handed, so the document is judged by the expectations
  // below alone.
  const QDomDocument document = PPOperators::embeddedDocument([](const QString&) {});
  for (const Expected& e : kOperators) {
    SCOPED_TRACE(e.kernel);
    const QDomElement op = find(document, e.kernel);
    // Stops the whole test at the first missing operator. Attributes of a null element read as
    // empty strings, so going on would only add misleading failures.
    ASSERT_FALSE(op.isNull());
    EXPECT_EQ(op.attribute(QStringLiteral("name")), QString::fromUtf8(e.name));
    // toInt() yields 0 for an absent attribute, so a row with version 0 also accepts an operator
    // that states no version.
    EXPECT_EQ(op.attribute(QStringLiteral("version")).toInt(), e.version);
    // Taken from the document, not from the table; any type other than tonemapping must then be
    // exactly "ai".
    const bool toneMapping = op.attribute(QStringLiteral("type")) == QLatin1String("tonemapping");
    EXPECT_EQ(op.attribute(QStringLiteral("type")), toneMapping ? QStringLiteral("tonemapping") : QStringLiteral("ai"));
    EXPECT_EQ(op.attribute(QStringLiteral("calcGradation")), toneMapping ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(op.attribute(QStringLiteral("pano")), QStringLiteral("0"));

    // Sliders first, then the curve, the combo and the geometry.
    QStringList controls;
    std::vector<float> defaults;
    // Stays null until the first slider is met, and later sliders leave it alone; the end words
    // belong to that one.
    QDomElement first;
    for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
      controls.append(c.tagName());
      if (c.tagName() == QLatin1String("slider")) {
        defaults.push_back(c.attribute(QStringLiteral("default")).toFloat());
        if (first.isNull()) first = c;
      }
      if (c.tagName() == QLatin1String("spline") && !toneMapping) {
        EXPECT_EQ(c.attribute(QStringLiteral("tooltip")), QStringLiteral("tooltip AI Maskierung"));
        EXPECT_EQ(c.attribute(QStringLiteral("name")), QStringLiteral("Maskierung"));
      }
    }
    // Starts with one "slider" per default value. Five defaults, as for the tone mappers, give
    // five sliders and three further controls, eight tags in all; an extra, missing or swapped
    // child element fails the comparison.
    QStringList expected(static_cast<int>(e.defaults.size()), QStringLiteral("slider"));
    expected << QStringLiteral("spline") << QStringLiteral("combo") << QStringLiteral("geometry");
    EXPECT_EQ(controls, expected);
    // Guards the loop below, which indexes both lists with the same counter.
    ASSERT_EQ(defaults.size(), e.defaults.size());
    for (size_t i = 0; i < defaults.size(); ++i) EXPECT_FLOAT_EQ(defaults[i], e.defaults[i]) << i;
    EXPECT_EQ(first.attribute(QStringLiteral("low")), QString::fromUtf8(e.low));
    EXPECT_EQ(first.attribute(QStringLiteral("high")), QString::fromUtf8(e.high));
    if (!toneMapping) {
      const QString look = QString::fromUtf8(e.name).mid(3);  // "Denoise", "Landscape Autumn"
      EXPECT_EQ(first.attribute(QStringLiteral("tooltip")), QStringLiteral("tooltip AI ") + look);
      EXPECT_EQ(first.attribute(QStringLiteral("name")), QStringLiteral("Intensität"));
    }
  }
}
