// The kernel source text and the define lines the manager puts in front of
// it, checked without a device.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <string>

#include "engine/opencl/opencl_manager.h"

namespace {

const char *const kBuilt[26] = {
    "ColorSpaceConversion", "TMmeanlog",         "DeNoiseLumHD",      "SyntheticExposePicture",
    "ReExposePicture",      "bwpoint",           "ChromaticAberration", "PencilPaint",
    "ColorClouds",          "DeNoiseBanding",    "SkySmooth",         "HDLumSharpen",
    "Warp",                 "HDRaverage",        "FastHDRentropy",    "FastHDRmaxentropy",
    "FastHDRabsdist",       "FastHDRrgbabsdist", "HDRlinear",         "FastHDRrgrbgb",
    "HDRlumrgb",            "HDRloglinear",      "HDRquadriclinear",  "HDRsatlig",
    "HDRlumentropy",        "FastHDRdistance"};
// Kernels whose body is in the text but which a define line switches off
// (their CPU kernels run; their twins are compared in tests of their own).
const char *const kTextOnly[7] = {"Rotate",   "Oilpaint", "ColorPencilPaint", "ComicPaint",
                                  "WaxPaint", "Plastics", "Mandelbrot"};

TEST(KernelProgramSource, DefineListSwitchesFeaturesOnAndNoBuiltKernelOff) {
  const auto &names = OpenCLManager::programDefines();
  QSet<QString> unique;
  int features = 0, algorithms = 0, disabled = 0;
  for (const char *name : names) {
    const QString n = QString::fromLatin1(name);
    unique.insert(n);
    if (n.startsWith("FEATURE_FILTERLIST_")) ++features;
    if (n.startsWith("CL_COMPILE_ALG_")) ++algorithms;
    if (n.startsWith("CL_DISABLE_Pixel")) ++disabled;
  }
  EXPECT_EQ(unique.size(), 62);
  EXPECT_EQ(features, 9);
  EXPECT_EQ(algorithms, 2);
  EXPECT_EQ(disabled, 51);
  EXPECT_FALSE(unique.contains("CL_COMPILE_ALG_FOCUS"));
  EXPECT_TRUE(unique.contains("CL_DISABLE_PixelSharpen"));
  for (const char *kernel : kBuilt) {
    EXPECT_FALSE(unique.contains(QStringLiteral("CL_DISABLE_Pixel") + kernel)) << kernel;
  }
  for (const char *kernel : kTextOnly) {
    EXPECT_TRUE(unique.contains(QStringLiteral("CL_DISABLE_Pixel") + kernel)) << kernel;
  }
  // Each line goes to the front: the first name ends up last.
  const QByteArray source = OpenCLManager::programSource("RESOURCE");
  EXPECT_TRUE(source.startsWith("#define CL_DISABLE_PixelMandelbrot \r\n"));
  EXPECT_TRUE(source.endsWith("#define FEATURE_FILTERLIST_LAYEREFFECT \r\nRESOURCE"));
  EXPECT_EQ(source.count("#define "), 62);
  EXPECT_EQ(source.count(" \r\n"), 62);
}

TEST(KernelProgramSource, ResourceTextFollowsTheSourceConventions) {
  QByteArray text;
  ASSERT_TRUE(OpenCLManager::readProgramResource(&text));
  ASSERT_FALSE(text.isEmpty());
  // Lines end in carriage return and line feed.
  EXPECT_TRUE(text.endsWith("\r\n"));
  EXPECT_EQ(text.count('\n'), text.count("\r\n"));

  const QString source = QString::fromLatin1(text);
  // Exactly one variant of the layer and of the geometry opacity is switched on.
  const QRegularExpression layerVariant("^#define TEST_LAYERMETHOD_V(\\d)\\b",
                                        QRegularExpression::MultilineOption);
  const QRegularExpression geometryVariant("^#define TEST_GEOMETRYMETHOD_V(\\d)\\b",
                                           QRegularExpression::MultilineOption);
  QStringList layer, geometry;
  for (auto it = layerVariant.globalMatch(source); it.hasNext();) layer << it.next().captured(1);
  for (auto it = geometryVariant.globalMatch(source); it.hasNext();) geometry << it.next().captured(1);
  EXPECT_EQ(layer, QStringList{"5"});
  EXPECT_EQ(geometry, QStringList{"2"});
  // The text holds exactly one body of each opacity function.
  const QRegularExpression layerBody("\\bfloat4\\s+MP_calcLayerMethodOpacity\\s*\\(");
  const QRegularExpression geometryBody("\\bfloat\\s+MP_calcGeometryMethodOpacity\\s*\\(");
  EXPECT_EQ(source.count(layerBody), 1);
  EXPECT_EQ(source.count(geometryBody), 1);

  // The host defines the build switches; the text itself never does.
  EXPECT_FALSE(source.contains(QRegularExpression("^#define (CL_DISABLE_|CL_COMPILE_ALG_|FEATURE_FILTERLIST_)",
                                                  QRegularExpression::MultilineOption)));

  // The kernels of the text are exactly the 26 the program is built with
  // and the ones a define line switches off, each once.
  QSet<QString> built;
  for (const char *kernel : kBuilt) built.insert(QStringLiteral("MP_calcPixel") + kernel);
  for (const char *kernel : kTextOnly) built.insert(QStringLiteral("MP_calcPixel") + kernel);
  const QRegularExpression kernelName("__kernel\\s+void\\s+(\\w+)\\s*\\(");
  QStringList inText;
  for (auto it = kernelName.globalMatch(source); it.hasNext();) {
    const QString name = it.next().captured(1);
    EXPECT_TRUE(built.contains(name)) << name.toStdString();
    inText << name;
  }
  EXPECT_EQ(inText.size(), 33);
  EXPECT_EQ(QSet<QString>(inText.begin(), inText.end()), built);
}

}  // namespace
