// Style-sheet placeholder resolution, the engine style colours it sets, the
// current style settings and the push-button sheets.

#include <gtest/gtest.h>

#include <QtWidgets/QPushButton>

#include <memory>

#include "engine/engine.h"
#include "kit/style_sheets.h"
#include "tests/kit/kit_widget_support.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// Checks that style placeholders turn into colours, sizes and font names, and that the engine's
// colours and the button sheets follow the same settings. Two token lists are resolved against
// tables of expected text, so a value's place in a row must match its token's place in the list.
// The fixture holds a screen width and a style scope; tests edit the scope's settings and then
// resolve, which also writes the engine's global colours. The closing test drops the scope to show
// the behaviour without a current style.
const char kColourTokens[] =
    "STYLE_BACKGROUND+9 STYLE_BACKGROUND+6 STYLE_BACKGROUND+5 STYLE_BACKGROUND+4 STYLE_BACKGROUND+3 "
    "STYLE_BACKGROUND+2 STYLE_BACKGROUND+1 STYLE_BACKGROUND STYLE_BORDERCOLOR+3 STYLE_BORDERCOLOR+2 "
    "STYLE_BORDERCOLOR+1 STYLE_BORDERCOLOR STYLE_BOXCOLOR+1 STYLE_BOXCOLOR-1 STYLE_BOXCOLOR STYLE_TEXTCOLOR-9 "
    "STYLE_TEXTCOLOR-8 STYLE_TEXTCOLOR-4 STYLE_TEXTCOLOR-1 STYLE_TEXTCOLOR+1 STYLE_TEXTCOLOR+2 STYLE_TEXTCOLOR "
    "STYLE_MAINCOLOR-2 STYLE_MAINCOLOR-1 STYLE_MAINCOLOR+1 STYLE_MAINCOLOR+2 STYLE_MAINCOLOR+3 STYLE_MAINCOLOR+5 "
    "STYLE_MAINCOLOR STYLE_TEXTRGBCOLOR STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR STYLE_BORDERRADIUS-3 "
    "STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS";

// One palette: the style code, the expected words in the order of kColourTokens, and three engine
// colours that repeat words of that row. The dark main colour equals STYLE_BACKGROUND+3, the main
// colour STYLE_MAINCOLOR and the background STYLE_BACKGROUND, so code 2 has 0x373737, 0x505050 and
// 0x282828.
struct StyleCase {
  int code;
  const char *expected;  // the values of kColourTokens, computed by hand in single precision
  unsigned engineMainDark, engineMain, engineBackground;
};

// Style 99 with colour 0x3A6EA5 and rounded corners.
const StyleCase kStyles[] = {
    {0,
     "585565 464450 393741 34333c 302e37 2c2a32 27262d 232228 212026 201f25 1f1e24 161519 2c2b33 2b2931 2c2a32 "
     "8d8d8d 919191 a3a3a3 b1b1b1 bababa bfbfbf b6b6b6 44424e 45434f 474451 484552 494653 514f5d 464450 "
     "182,182,182 f1e7df 59b02f 0px 0px 1px 6px 1px",
     0x302E37, 0x464450, 0x232228},
    {1,
     "64614b 504d3c 413f30 3c3a2d 373529 323025 2d2b21 28261e 26241c 25231b 24221b 191812 333126 312f24 323025 "
     "8b8b8b 909090 a2a2a2 afafaf b8b8b8 bcbcbc b4b4b4 4e4b3a 4f4c3b 514e3c 524f3d 53503e 5d5a45 504d3c "
     "180,180,180 f1e7df 59b02f 0px 0px 1px 6px 1px",
     0x373529, 0x504D3C, 0x28261E},
    {2,
     "656565 505050 414141 3c3c3c 373737 323232 2d2d2d 282828 262626 252525 242424 191919 333333 313131 323232 "
     "9c9c9c a1a1a1 b5b5b5 c4c4c4 cfcfcf d4d4d4 cacaca 4e4e4e 4f4f4f 515151 525252 535353 5d5d5d 505050 "
     "202,202,202 f1e7df 59b02f 0px 0px 1px 6px 1px",
     0x373737, 0x505050, 0x282828},
    {3,
     "a9a9a9 a4a4a4 a2a2a2 a0a0a0 9e9e9e 9c9c9c 9a9a9a 989898 8b8b8b 898989 878787 858585 adadad a9a9a9 ababab "
     "3b3b3b 3d3d3d 444444 4a4a4a 4e4e4e 505050 4c4c4c bbbbbb bdbdbd c0c0c0 c2c2c2 c4c4c4 dbdbdb bfbfbf "
     "76,76,76 212121 81ff44 0px 0px 1px 6px 1px",
     0x9E9E9E, 0xBFBFBF, 0x989898},
    {4,
     "4f4f64 3f3f50 333341 2f2f3c 2b2b37 272732 23232d 1f1f28 1e1e26 1d1d25 1c1c24 131319 282833 262631 272732 "
     "858585 898989 9a9a9a a7a7a7 b0b0b0 b4b4b4 acacac 3d3d4e 3e3e4f 3f3f51 404052 414153 49495d 3f3f50 "
     "172,172,172 f1e7df 59b02f 0px 0px 1px 6px 1px",
     0x2B2B37, 0x3F3F50, 0x1F1F28},
    {5,
     "644545 503737 412c2c 3c2929 372525 322222 2d1f1f 281b1b 261a1a 251919 241818 191111 332323 312121 322222 "
     "7a7a7a 7e7e7e 8e8e8e 9a9a9a a1a1a1 a5a5a5 9e9e9e 4e3535 4f3636 513737 523838 533939 5d4040 503737 "
     "158,158,158 f1e7df 59b02f 0px 0px 1px 6px 1px",
     0x372525, 0x503737, 0x281B1B},
    {6,
     "645446 504338 41362d 3c322a 372e26 322a23 2d251f 28211c 261f1a 251f19 241e19 191511 332a23 312922 322a23 "
     "828282 868686 979797 a3a3a3 acacac b0b0b0 a8a8a8 4e4136 4f4237 514438 524439 53453a 5d4e41 504338 "
     "168,168,168 f1e7df 59b02f 0px 0px 1px 6px 1px",
     0x372E26, 0x504338, 0x28211C},
    {99,
     "3a6ea5 2e5884 25476b 224263 1f3c5a 1d3752 1a314a 172c42 16293e 15283d 14273b 0e1b29 1d3854 1c3550 1d3752 "
     "acacac b1b1b1 c7c7c7 d8d8d8 e3e3e3 e9e9e9 dedede 2d5580 2d5682 2e5985 2f5a87 305b88 356699 2e5884 "
     "222,222,222 f1e7df 59b02f 4px 5px 5px 6px 6px",
     0x1F3C5A, 0x2E5884, 0x172C42},
};

const char kFontTokens[] = "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX";

class StyleSheetTest : public ::testing::Test {
 protected:
  // Takes down the old pair before building the new one, so two scopes of a kind never exist at
  // once and the style scope is created with the new width in place. The settings object is
  // replaced too: whatever a test changed in kitStyle->settings is gone after this call.
  void Start(int screenWidth) {
    kitStyle.reset();
    screen.reset();
    screen = std::make_unique<ScreenWidthScope>(screenWidth);
    kitStyle = std::make_unique<KitTest::StyleScope>();
  }
  void SetUp() override { Start(1920); }
  // Releases in the reverse order of creation. Resetting an empty pointer does nothing, so a test
  // may drop kitStyle itself, as the last one does.
  void TearDown() override {
    kitStyle.reset();
    screen.reset();
  }
  QString Resolve(const QString &text) { return GUI::ReplaceStylePlaceholders(text, kitStyle->settings); }

  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<KitTest::StyleScope> kitStyle;
};

TEST_F(StyleSheetTest, EveryStyleResolvesEveryTokenAtEveryScreenWidth) {
  // Font sizes at level 2 below 3840 pixels and from 3840 on.
  const struct {
    int width;
    const char *fonts;
  } widths[] = {{1920, "17px 14px 14px 13px"}, {2560, "17px 14px 14px 13px"},
                {3839, "17px 14px 14px 13px"}, {3840, "21px 18px 16px 16px"}};
  const QString sheet = QString::fromLatin1(kColourTokens) + " " + QString::fromLatin1(kFontTokens) +
                        " \"STYLE_FONTFAMILY\"";
  for (const auto &w : widths) {
    // Has to come before the settings are filled in, because it makes a new settings object.
    Start(w.width);
    for (const StyleCase &style : kStyles) {
      kitStyle->settings.code = style.code;
      // For style 99 this is 58, 110, 165 with a grey average of 111, which is on the dark side.
      // STYLE_BACKGROUND takes 0.4 of each channel, truncated: 23, 44, 66, written 172c42.
      // STYLE_TEXTCOLOR is twice the average, 222 or de, in all three channels.
      kitStyle->settings.color = 0x3A6EA5;
      kitStyle->settings.rounded = true;  // honoured by the free style only
      kitStyle->settings.fontFamily = QStringLiteral("DejaVu Sans");
      const QString expected =
          QString::fromLatin1(style.expected) + " " + QString::fromLatin1(w.fonts) + " \"DejaVu Sans\"";
      // Resolving comes before the engine checks below, since it is what writes these colours.
      EXPECT_EQ(Resolve(sheet), expected) << "style " << style.code << " at " << w.width;
      EXPECT_EQ(MP_UI_GetStyleMainColorDark(), style.engineMainDark) << "style " << style.code;
      EXPECT_EQ(MP_UI_GetStyleMainColor(), style.engineMain) << "style " << style.code;
      EXPECT_EQ(MP_UI_GetStyleBackgroundColor(), style.engineBackground) << "style " << style.code;
    }
  }
}

TEST_F(StyleSheetTest, FontSizeLevelsAndFamily) {
  // Rows are the levels 0 to 4, columns the widths 3839 and 3840. Level 0 gives the menu 11 pixels
  // on the narrower screen and 14 on the wider one.
  const char *const levels[5][2] = {{"11px 10px 10px 11px", "14px 16px 12px 12px"},
                                    {"14px 12px 12px 12px", "17px 17px 14px 14px"},
                                    {"17px 14px 14px 13px", "21px 18px 16px 16px"},
                                    {"20px 16px 15px 13px", "24px 19px 18px 18px"},
                                    {"24px 18px 16px 14px", "28px 20px 20px 20px"}};
  const int widths[2] = {3839, 3840};
  for (int column = 0; column < 2; ++column) {
    Start(widths[column]);
    for (int level = 0; level < 5; ++level) {
      kitStyle->settings.fontSize = level;
      EXPECT_EQ(Resolve(kFontTokens), QLatin1String(levels[level][column])) << level << " at " << widths[column];
    }
    // A level outside 0..4 leaves the four tokens in the text.
    kitStyle->settings.fontSize = 5;
    EXPECT_EQ(Resolve(kFontTokens), QLatin1String(kFontTokens));
  }
  // An empty family gives an empty name, so Qt keeps its default font.
  kitStyle->settings.fontFamily.clear();
  EXPECT_EQ(Resolve("font-family: \"STYLE_FONTFAMILY\";"), "font-family: \"\";");
}

// Passes channel values directly, so edge colours need no palette. 126, 127, 129 averages 382 / 3
// = 127 and takes the dark factor 0.4, giving 50, 50, 51 or 323233. 127, 128, 129 averages 128 and
// takes 0.8, giving 101, 102, 103 or 656667. A channel of 2 still prints as two digits, as in
// 000002.
TEST_F(StyleSheetTest, SchemeBoundaryPrecisionAndLeadingZeros) {
  const struct {
    int r, g, b;
    const char *text;
    const char *expected;
  } cases[] = {
      // Grey average (an integer quotient) 127 is dark, 128 light.
      {126, 127, 129, "STYLE_BACKGROUND", "323233"},
      {127, 128, 129, "STYLE_BACKGROUND", "656667"},
      // 100 x 2.1 in single precision truncates to 209.
      {100, 100, 100, "STYLE_TEXTCOLOR+2", "d1d1d1"},
      // Clamped at 255 from a grey average of 122 on.
      {122, 122, 122, "STYLE_TEXTCOLOR+2", "ffffff"},
      {0, 0, 5, "STYLE_BACKGROUND", "000002"},
      // Suffixed tokens are never eaten by the bare one; an unknown suffix stays.
      {101, 101, 101, "STYLE_BACKGROUND+2", "323232"},
      {101, 101, 101, "STYLE_BACKGROUND+7", "282828+7"},
      {101, 101, 101, "STYLE_MAINCOLOR+4;", "505050+4;"},
      {101, 101, 101, "STYLE_UNKNOWN", "STYLE_UNKNOWN"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(GUI::ReplaceStyleColors(c.text, c.r, c.g, c.b, false, GUI::eSG_ALL), c.expected)
        << c.text << " for " << c.r << "," << c.g << "," << c.b;
  // Each channel is limited to 0..255 and printed as two hex digits: 300 becomes ff, -4 becomes 00
  // and 16 becomes 10.
  EXPECT_EQ(GUI::ScaledColorHex(300, -4, 16, 1.0f), "ff0010");
  EXPECT_EQ(GUI::ScaledColorRgb(101, 50, 0, 2.0f), "202,100,0");
}

TEST_F(StyleSheetTest, MaskSelectsGroupsAndTheEngineColours) {
  MP_UI_SetStyleBackgroundColor(0x123456);
  const QString text = "STYLE_BACKGROUND STYLE_BORDERCOLOR STYLE_BORDERRADIUS STYLE_SELECTCOLOR";
  // Tokens outside the mask stay in the text letter for letter. Rounding is passed straight in
  // here, so the plain radius token gives 6px; the limit to style 99 shows only in calls through
  // Resolve.
  EXPECT_EQ(GUI::ReplaceStyleColors(text, 101, 101, 101, true, GUI::eSG_BACKGROUND | GUI::eSG_BORDERRADIUS),
            "282828 STYLE_BORDERCOLOR 6px STYLE_SELECTCOLOR");
  EXPECT_EQ(MP_UI_GetStyleBackgroundColor(), 0x123456u);  // without bit 0x8000000 the engine keeps its colours
}

TEST_F(StyleSheetTest, EveryResolutionSetsTheEngineStyleColours) {
  MP_UI_SetStyleBackgroundColor(0x123456);
  MP_UI_SetStyleTextColor(0);
  EXPECT_EQ(Resolve("QWidget { }"), "QWidget { }");
  EXPECT_EQ(MP_UI_GetStyleBackgroundColor(), 0x282828u);
  EXPECT_EQ(MP_style_text_color, 0xFFFFFFu);
  EXPECT_FLOAT_EQ(MP_style_shade, 0.09f);
  // Grey: 0xAFAFAF on the dark scheme, 0x5F5F5F on the light one.
  EXPECT_EQ(MP_style_grey_color, 0xAFAFAFu);
  EXPECT_EQ(MP_style_grey_color2, 0x9F9F9Fu);
  EXPECT_EQ(MP_style_grey_color3, 0x2F2F2Fu);

  // Code 3 is a light palette. The greys change with it although the text resolved next is empty.
  kitStyle->settings.code = 3;
  Resolve(QString());
  EXPECT_EQ(MP_UI_GetStyleBackgroundColor(), 0x989898u);
  EXPECT_EQ(MP_style_grey_color, 0x5F5F5Fu);
  EXPECT_EQ(MP_style_grey_color2, 0x7F7F7Fu);
  EXPECT_EQ(MP_style_grey_color3, 0x4F4F4Fu);
}

// 98 and 100 stand next to the free style's 99, and 7 follows the last palette, so the fallback is
// tried at each edge. Rounding is switched on, but the radius stays 1px because the code is not
// 99.
TEST_F(StyleSheetTest, CodesWithoutPaletteAreDrawnLikeCodeTwoAndOnlyTheFreeStyleRounds) {
  for (int code : {-1, 7, 42, 98, 100}) {
    kitStyle->settings.code = code;
    kitStyle->settings.rounded = true;
    EXPECT_EQ(Resolve("STYLE_BACKGROUND STYLE_BORDERRADIUS"), "282828 1px") << code;
  }
  kitStyle->settings.code = 99;
  kitStyle->settings.color = 0x5F5F5F;
  EXPECT_EQ(Resolve("STYLE_BORDERRADIUS-1"), "5px");
  kitStyle->settings.rounded = false;
  EXPECT_EQ(Resolve("STYLE_BORDERRADIUS-1"), "1px");
}

TEST_F(StyleSheetTest, ToggleButtonColoursFollowTheEngineBackground) {
  QPushButton button;
  // An empty text is enough to set the engine's colours, so the background is known before the
  // button's sheet is built.
  Resolve(QString());  // engine background 0x282828
  GUI::SetToggleButtonStyle(&button, kitStyle->settings);
  const QString sheet = button.styleSheet();
  EXPECT_FALSE(sheet.contains("STYLE_"));
  // Printed in the order normal, hover, hover-checked, checked.
  const qsizetype normal = sheet.indexOf("rgb(64, 76, 64)");
  const qsizetype hover = sheet.indexOf("rgb(96, 122, 96)");
  const qsizetype hoverChecked = sheet.indexOf("rgb(122, 157, 122)");
  const qsizetype checked = sheet.indexOf("rgb(111, 143, 111)");
  // indexOf gives -1 for a missing text. With normal at 0 or later and each place strictly after
  // the one before, all four colours are proved present as well as ordered.
  ASSERT_GE(normal, 0);
  EXPECT_LT(normal, hover);
  EXPECT_LT(hover, hoverChecked);
  EXPECT_LT(hoverChecked, checked);
  EXPECT_LT(sheet.indexOf("QPushButton:hover {"), hover);
  EXPECT_LT(sheet.indexOf("QPushButton:checked {"), checked);
}

TEST_F(StyleSheetTest, ButtonSheetsReplaceTheWholeSheetAndIgnoreNullButtons) {
  QPushButton button;
  button.setStyleSheet("QPushButton { color: red; }");
  GUI::SetGreenButtonStyle(&button, kitStyle->settings);
  QString sheet = button.styleSheet();
  EXPECT_TRUE(sheet.startsWith("QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6f8f6f, "
                               "stop:1 #5f7f5f)"));
  EXPECT_FALSE(sheet.contains("color: red"));
  EXPECT_FALSE(sheet.contains("STYLE_"));
  EXPECT_TRUE(sheet.contains("border-radius: 1px"));
  // Counts each occurrence of the class name, so a rule added to the button sheet or dropped from
  // it needs this number changed.
  EXPECT_EQ(sheet.count("QPushButton"), 6);

  GUI::SetRedButtonStyle(&button, kitStyle->settings);
  sheet = button.styleSheet();
  EXPECT_TRUE(sheet.contains("stop:0 #8f6f6f, stop:1 #7f5f5f"));
  EXPECT_FALSE(sheet.contains("6f8f6f"));

  // Twelve different numbers keep the four triples apart. The sheet prints the last triple first,
  // then the second, the third and the first, so argument order and print order differ.
  GUI::SetRgbButtonStyle(&button, kitStyle->settings, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  sheet = button.styleSheet();
  EXPECT_LT(sheet.indexOf("rgb(10, 11, 12)"), sheet.indexOf("rgb(4, 5, 6)"));
  EXPECT_LT(sheet.indexOf("rgb(4, 5, 6)"), sheet.indexOf("rgb(7, 8, 9)"));
  EXPECT_LT(sheet.indexOf("rgb(7, 8, 9)"), sheet.indexOf("rgb(1, 2, 3)"));

  // Null buttons must be ignored. There is no expectation, as reaching the end of the test is the
  // check.
  GUI::SetGreenButtonStyle(nullptr, kitStyle->settings);
  GUI::SetRedButtonStyle(nullptr, kitStyle->settings);
  GUI::SetRgbButtonStyle(nullptr, kitStyle->settings, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  GUI::SetToggleButtonStyle(nullptr, kitStyle->settings);
}

TEST_F(StyleSheetTest, MainSheetIsResolvedForTheSettingsAndAMissingSheetChangesNothing) {
  QWidget widget;
  ASSERT_TRUE(GUI::LoadStyleSheetFrom(&widget, GUI::MainStyleSheetPath(), kitStyle->settings));
  EXPECT_FALSE(widget.styleSheet().contains("STYLE_"));
  EXPECT_TRUE(widget.styleSheet().contains("background-color: #282828"));
  // Code 3 would give #989898, so the #282828 still found below shows that the failed load left
  // the old sheet alone.
  kitStyle->settings.code = 3;
  EXPECT_FALSE(GUI::LoadStyleSheetFrom(&widget, ":/styles/no_such_sheet.css", kitStyle->settings));
  EXPECT_TRUE(widget.styleSheet().contains("background-color: #282828"));
}

TEST_F(StyleSheetTest, CurrentSettingsResolveAndWithoutThemNothingIsResolvedOrStyled) {
  kitStyle->settings.code = 3;
  kitStyle->Apply();
  ASSERT_NE(GUI::CurrentStyle(), nullptr);
  EXPECT_EQ(GUI::CurrentStyle()->code, 3);
  EXPECT_EQ(GUI::ResolveStyle("STYLE_BACKGROUND"), "989898");
  QPushButton green;
  GUI::SetGreenButtonStyle(&green);
  QPushButton expected;
  GUI::SetGreenButtonStyle(&expected, kitStyle->settings);
  EXPECT_EQ(green.styleSheet(), expected.styleSheet());

  // Ending the scope leaves no current style. ResolveStyle then returns its text unchanged and the
  // button functions set no sheet, instead of falling back to a default palette.
  kitStyle.reset();
  EXPECT_EQ(GUI::CurrentStyle(), nullptr);
  EXPECT_EQ(GUI::ResolveStyle("STYLE_BACKGROUND"), "STYLE_BACKGROUND");
  QPushButton plain;
  GUI::SetGreenButtonStyle(&plain);
  GUI::SetRedButtonStyle(&plain);
  GUI::SetToggleButtonStyle(&plain);
  EXPECT_EQ(plain.styleSheet(), "");
}

}  // namespace
