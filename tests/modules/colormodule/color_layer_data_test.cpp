/*
 * Checks SColorLayerData, the colour record of one layer, without a window: its defaults, the
 * arithmetic on the hue circle, the range a picked colour gets, and saving and loading through
 * QSettings. Hues and saturations run from 0 to 1. A hue range may cross 0, so its minimum can be
 * larger than its maximum. The ColorLayerFile tests write an ini file in a temporary folder and
 * load it into a second record.
 */
#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <limits>

#include "modules/colormodule/color_layer_data.h"

namespace {

// For values the record computes itself; results that pass through QColor get a wider tolerance,
// since QColor stores its HSV parts as integers.
constexpr float kTol = 1e-5f;

TEST(ColorLayerData, ANewLayerSelectsRedAroundTheCircleAndIsInactive) {
  const SColorLayerData d;
  EXPECT_FALSE(d.m_bActive);
  EXPECT_TRUE(d.m_bSrcFirstSet);
  EXPECT_TRUE(d.m_bDstFirstSet);
  EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(-1, -1));
  EXPECT_EQ(d.m_pntDstImagePosRel, QPointF(-1, -1));
  EXPECT_NEAR(d.m_fSrcHueMin, 0.95f, kTol);
  EXPECT_NEAR(d.m_fSrcHueMax, 0.05f, kTol);
  EXPECT_NEAR(d.m_fSrcHue, 0.0f, kTol);
  EXPECT_NEAR(d.m_fSrcSatMin, 0.8f, kTol);
  EXPECT_NEAR(d.m_fSrcSatMax, 1.0f, kTol);
  EXPECT_NEAR(d.m_fSrcSat, 0.9f, kTol);
  EXPECT_NEAR(d.m_fSrcVal, 1.0f, kTol);
  EXPECT_NEAR(d.m_fSrcSoftness, 0.5f, kTol);
  EXPECT_NEAR(d.m_fDstHue, 0.0f, kTol);
  EXPECT_NEAR(d.m_fDstSat, 0.9f, kTol);
  EXPECT_NEAR(d.m_fDstVal, 1.0f, kTol);
  EXPECT_NEAR(d.m_fDstSatContrast, 0.5f, kTol);
  EXPECT_NEAR(d.m_fDstValContrast, 0.5f, kTol);
  EXPECT_NEAR(d.m_fSrcSatReset, 0.9f, kTol);
  EXPECT_NEAR(d.m_fDstSatReset, 0.9f, kTol);
}

TEST(ColorLayerData, HuesWrapOntoTheCircle) {
  const struct {
    float in, out;
  } cases[] = {{-0.05f, 0.95f}, {1.05f, 0.05f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {-1.25f, 0.75f}, {0.5f, 0.5f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_NEAR(WrapHue(c.in), c.out, kTol);
  }
}

TEST(ColorLayerData, APickedColourGetsAWindowCutAtItsLimitsAndRecentred) {
  const struct {
    const char *name;
    QColor colour;
    float hueMin, hueMax, hue, satMin, satMax, sat;
  } cases[] = {
      {"hue 0.02 wraps through red", QColor::fromHsvF(0.02f, 0.5f, 1.0f), 0.97f, 0.07f, 0.02f, 0.3f, 0.7f, 0.5f},
      {"full saturation is cut at 1", QColor::fromHsvF(0.5f, 1.0f, 1.0f), 0.45f, 0.55f, 0.5f, 0.8f, 1.0f, 0.9f},
      {"lowest pickable saturation", QColor::fromHsvF(0.5f, 0.1f, 1.0f), 0.45f, 0.55f, 0.5f, 0.1f, 0.3f, 0.2f},
      {"grey is hue 0, saturation cut at 0.1", QColor(128, 128, 128), 0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    SColorLayerData d;
    d.SetSourceFromColor(c.colour, QPointF(0.25, 0.75));
    EXPECT_NEAR(d.m_fSrcHueMin, c.hueMin, 1e-3f);
    EXPECT_NEAR(d.m_fSrcHueMax, c.hueMax, 1e-3f);
    EXPECT_NEAR(d.m_fSrcHue, c.hue, 1e-3f);
    EXPECT_NEAR(d.m_fSrcSatMin, c.satMin, 1e-3f);
    EXPECT_NEAR(d.m_fSrcSatMax, c.satMax, 1e-3f);
    EXPECT_NEAR(d.m_fSrcSat, c.sat, 1e-3f);
    EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
  }
}

TEST(ColorLayerData, HueWidthsAreMeasuredAroundTheCircle) {
  SColorLayerData d;  // 0.95 .. 0.05 around 0
  EXPECT_NEAR(d.HueWidthBelow(), 0.05f, kTol);
  EXPECT_NEAR(d.HueWidthAbove(), 0.05f, kTol);
  // Moving the centre keeps the widths.
  d.SetSource(0.5f, d.m_fSrcSat, d.m_fSrcVal, -d.HueWidthBelow(), d.HueWidthAbove(), -0.1f, 0.1f);
  EXPECT_NEAR(d.m_fSrcHueMin, 0.45f, kTol);
  EXPECT_NEAR(d.m_fSrcHueMax, 0.55f, kTol);
}

// The destination has no lower limit of 0.1 for saturation, so the grey's 0 stays 0, and the
// brightness set before the pick survives.
TEST(ColorLayerData, ADestinationPickChangesHueAndSaturationOnly) {
  SColorLayerData d;
  d.m_fDstVal = 0.4f;
  d.SetDestinationFromColor(QColor(128, 128, 128), QPointF(0.5, 0.5));
  EXPECT_EQ(d.m_fDstHue, 0.0f);
  EXPECT_EQ(d.m_fDstSat, 0.0f);
  EXPECT_EQ(d.m_fDstVal, 0.4f);
  EXPECT_EQ(d.m_pntDstImagePosRel, QPointF(0.5, 0.5));
}

TEST(ColorLayerData, ResetOfTheColourSettingsKeepsFlagsAndPositions) {
  SColorLayerData d;
  d.m_bActive = true;
  d.m_bSrcFirstSet = false;
  d.m_bShowModifiedMask = true;
  d.m_pntSrcImagePosRel = QPointF(0.1, 0.2);
  d.m_bInverted = true;
  d.m_fDstHue = 0.6f;
  d.m_fSrcSoftness = 0.9f;
  EXPECT_FALSE(d.EqualSettings(SColorLayerData()));
  d.ResetColorSettings();
  // True although the flags and the source position still differ: EqualSettings leaves those out.
  EXPECT_TRUE(d.EqualSettings(SColorLayerData()));
  EXPECT_TRUE(d.m_bActive);
  EXPECT_FALSE(d.m_bSrcFirstSet);
  EXPECT_TRUE(d.m_bShowModifiedMask);
  EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(0.1, 0.2));
}

class ColorLayerFile : public ::testing::Test {
 protected:
  QString Path() const { return dir.filePath(QStringLiteral("layer.ini")); }
  QTemporaryDir dir;
};

TEST_F(ColorLayerFile, TheTwentySevenKeysRoundTrip) {
  SColorLayerData d;
  d.m_bActive = true;
  d.m_bShowSrcBaseCtrls = true;
  d.m_pntDstImagePosRel = QPointF(0.3, 0.6);
  d.SetSourceFromColor(QColor::fromHsvF(0.3f, 0.6f, 0.7f), QPointF(0.25, 0.5));
  d.m_fDstHue = 0.7f;
  d.m_fDstValContrast = 0.25f;
  {
    // The inner scope destroys the writer, which flushes the file before the reader opens it.
    QSettings settings(Path(), QSettings::IniFormat);
    d.Save(settings);
    EXPECT_EQ(settings.allKeys().size(), 27);
  }
  QSettings settings(Path(), QSettings::IniFormat);
  SColorLayerData back;
  back.Load(settings);
  EXPECT_TRUE(back.EqualSettings(d));
  EXPECT_TRUE(back.m_bActive);
  EXPECT_TRUE(back.m_bShowSrcBaseCtrls);
  EXPECT_EQ(back.m_pntSrcImagePosRel, QPointF(0.25, 0.5));
  EXPECT_EQ(back.m_pntDstImagePosRel, QPointF(0.3, 0.6));
}

// Load treats two kinds of damage differently. Numbers outside the range are limited, while text,
// nan and inf leave the field as it was. The hue bound 7.5 is clamped to 1.0, not wrapped to 0.5.
TEST_F(ColorLayerFile, DamagedValuesAreLimitedOrKept) {
  {
    QSettings settings(Path(), QSettings::IniFormat);
    // Qt converts the texts nan and inf to doubles without an error, so a successful conversion is
    // not enough to accept a value.
    settings.setValue(QStringLiteral("m_fSrcHueMin"), QStringLiteral("nan"));
    settings.setValue(QStringLiteral("m_fSrcHueMax"), 7.5);
    settings.setValue(QStringLiteral("m_fSrcSatMin"), -3.0);
    settings.setValue(QStringLiteral("m_fSrcSoftness"), QStringLiteral("soft"));
    settings.setValue(QStringLiteral("m_fDstSatContrast"), QStringLiteral("inf"));
    settings.setValue(QStringLiteral("m_fDstVal"), -0.5);
    settings.setValue(QStringLiteral("m_pntSrcImagePosRel"), QPointF(4.0, 0.5));
  }
  QSettings settings(Path(), QSettings::IniFormat);
  SColorLayerData d;
  d.Load(settings);
  const SColorLayerData fresh;
  EXPECT_EQ(d.m_fSrcHueMin, fresh.m_fSrcHueMin);  // not a number: kept
  EXPECT_EQ(d.m_fSrcHueMax, 1.0f);
  EXPECT_EQ(d.m_fSrcSatMin, 0.1f);                 // saturation bounds never below 0.1
  EXPECT_EQ(d.m_fSrcSoftness, fresh.m_fSrcSoftness);
  EXPECT_EQ(d.m_fDstSatContrast, fresh.m_fDstSatContrast);
  EXPECT_EQ(d.m_fDstVal, 0.0f);
  EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(-1, -1));  // beside the image: none
  EXPECT_EQ(d.m_fSrcVal, fresh.m_fSrcVal);            // missing: unchanged
}

}  // namespace
