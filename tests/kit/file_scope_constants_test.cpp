// Fixed colours, keys and the process-wide containers of several components.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/file_scope_constants.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/key_translator.h"

namespace {

// Pins constants that several components share: tints, sizes, names and keys, and the initial
// state of process-wide containers. Some checks change the surroundings first, with a large screen
// or an installed translator, to show that the constants themselves do not follow. The last test
// fills two of the shared buffers, but in a child process, so the containers of this process are
// left as they were.
TEST(FileScopeConstants, OperatorTypeColours) {
  const struct {
    int r, g, b;
  } tints[9] = {{255, 127, 57}, {248, 255, 57}, {118, 255, 57}, {57, 255, 211},  {57, 99, 255},
                {187, 57, 255}, {255, 57, 178}, {128, 128, 128}, {57, 178, 255}};
  for (int type = 0; type < 9; ++type) {
    // All nine tints share the alpha 28, so only red, green and blue are listed in the table.
    EXPECT_EQ(OperatorTypeColours[type], QColor(tints[type].r, tints[type].g, tints[type].b, 28)) << type;
  }
  // The last filter button has no tint, and no operator type matches it.
  EXPECT_FALSE(OperatorTypeColours[9].isValid());
  for (int type = 0; type < 9; ++type) EXPECT_NE(OperatorTypeColours[type], OperatorTypeColours[9]);
}

TEST(FileScopeConstants, ColourLayerControlsKeepTheirSizeOnLargeScreens) {
  ScreenWidthScope screen(3840, 2160);
  // Guards the two checks below: if scaling left 26 unchanged on this screen, a scaled constant
  // could not be told from a fixed one.
  ASSERT_GT(ScaleToScreen(26), 26);  // a size scaled now would grow
  EXPECT_FLOAT_EQ(ColorModuleConstants::LayerControlWidth, 39.0f);
  EXPECT_FLOAT_EQ(ColorModuleConstants::LayerControlHeight, 26.0f);
}

TEST(FileScopeConstants, ColourElementStartsOpaqueBlack) {
  EXPECT_EQ(GUI::g_ColorElementDefaultColor, QColor(0, 0, 0, 255));
  GUI::CColorElement element(0, true, nullptr);
  EXPECT_EQ(element.Color(), QColor(0, 0, 0, 255));
  EXPECT_EQ(element.Color().alpha(), 255);
}

TEST(FileScopeConstants, TransferTypeNamesAreTranslatedWhereShown) {
  using namespace SelectivePainterConstants;
  // These texts are both the stored names and the lookup keys for translation, so changing one
  // here or in the constants cuts it off from its translation.
  const char *const names[6] = {"Selective Painter Transfer Window Type Standard",
                                "Selective Painter Transfer Window Type Composite",
                                "Selective Painter Transfer Window Type Texture",
                                "Selective Painter Transfer Window Type 3D",
                                "Selective Painter Transfer Window Type Colorfilter",
                                "Selective Painter Transfer Window Type Colorize"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TransferTypeNames[i], QString::fromLatin1(names[i]));
    // No translator of this test is installed yet, so the label falls back to the key itself.
    EXPECT_EQ(TransferTypeLabel(i), QString::fromLatin1(names[i]));
  }
  // -1 and 6 are the nearest values outside the range 0 to 5. They give an empty label instead of
  // an access beyond the array.
  EXPECT_TRUE(TransferTypeLabel(-1).isEmpty());
  EXPECT_TRUE(TransferTypeLabel(6).isEmpty());

  KeyTranslator translator;
  // A translation is found by context and key together. Only index 3 gets one, which leaves index
  // 0 to show the fallback while a translator is active.
  translator.add("SelectivePainterTransfer::CMainControls", names[3], "3D mask");
  InstalledTranslator installed(&translator);
  // The label changes as soon as the translator is in place, so it is looked up at each call. The
  // constant keeps the key, so anything that relies on the plain name is unaffected by the
  // language.
  EXPECT_EQ(TransferTypeLabel(3), QStringLiteral("3D mask"));
  EXPECT_EQ(TransferTypeNames[3], QString::fromLatin1(names[3]));
  EXPECT_EQ(TransferTypeLabel(0), QString::fromLatin1(names[0]));
}

TEST(FileScopeConstants, KeysAndNames) {
  // The rows hold references to the constants, not copies. The strings are compared exactly, so
  // case and spelling such as OptionesAera are part of the key.
  const struct {
    const QString &constant;
    const char *text;
  } keys[] = {
      {ColorModuleConstants::DisplayControlsGroup, "DisplayControls"},
      {ColorModuleConstants::LayerSetExtension, "cml"},
      {ColorModuleConstants::FolderName, "ColorModule"},
      {ColorModuleConstants::VersionMajorKey, "VersionMajor"},
      {ColorModuleConstants::VersionMinorKey, "VersionMinor"},
      {RawModuleConstants::OptionsAreaGroup, "OptionesAera"},
      {RawModuleConstants::HistogramAreaGroup, "HistogrammAera"},
      {RawModuleConstants::InformationAreaGroup, "InformationAera"},
      {RawModuleConstants::ProtectAreaGroup, "ProtectAera"},
      {RawModuleConstants::ParameterGroup, "SData"},
      {RawModuleConstants::FolderName, "RawModule"},
      {RawModuleConstants::EmptyText, ""},
      {StencilPainterConstants::ExportGroup, "Stencils"},
      {StencilPainterConstants::ExportExtension, "sec"},
      {MeasureModuleConstants::GridTypeNames[0], "Gridtype None"},
      {MeasureModuleConstants::GridTypeNames[1], "Gridtype Rectangle"},
      {MeasureModuleConstants::GridTypeNames[2], "Gridtype Circle"},
      {MeasureModuleConstants::ModuleName, "MeasureModule"},
      {SelectivePainterConstants::BrushGroup, "PaintParam_User"},
      {SelectivePainterConstants::BrushExtension, "spb"},
      {SelectivePainterConstants::MaskResolutionKey, "MaskResolution"},
      {SelectivePainterConstants::MaskFileBaseNames[0], "StandardMask"},
      {SelectivePainterConstants::MaskFileBaseNames[3], "3DMask"},
      {SelectivePainterConstants::MaskFileBaseNames[5], "ColorizeMask"},
      {SelectivePainterConstants::CompositeImageResolutionKey, "CompositeImageResolution"},
      {SelectivePainterConstants::CompositeImageBaseName, "CompositeImage"},
      {SelectivePainterConstants::MaskDisplayControlsGroup, "MaskDisplayControls"},
      {SelectivePainterConstants::SubTypesGroup, "SubTypes"},
      {SelectivePainterConstants::FolderName, "SelectivePainter"},
  };
  for (const auto &k : keys) EXPECT_EQ(k.constant, QString::fromLatin1(k.text));
  // The patterns are filled with a decimal index.
  EXPECT_EQ(StencilPainterConstants::StencilGroupPattern.arg(12), QStringLiteral("Stencil12"));
  // The index follows an underscore here, whereas the stencil pattern appends it directly, as in
  // Stencil12. Neither pads the number with zeros.
  EXPECT_EQ(SelectivePainterConstants::SubTypeOrderKeyPattern.arg(3), QStringLiteral("Order_3"));
  EXPECT_EQ(SelectivePainterConstants::SubTypeNameKeyPattern.arg(3), QStringLiteral("Name_3"));
}

// Reads process-wide objects without resetting them, so it relies on no earlier test in the same
// process having filled them.
TEST(FileScopeConstants, ContainersStartEmpty) {
  EXPECT_EQ(ColorModuleConstants::SharedPixelBuffer.Size(), QSize(0, 0));
  EXPECT_EQ(ColorModuleConstants::SharedPixelBuffer.Data(), nullptr);
  for (const QImage &image : ColorModuleConstants::SharedImages) EXPECT_TRUE(image.isNull());
  // The marker for no position is (-1, -1), not a null QPointF. A null point is (0, 0), so isNull
  // does not recognise this marker; compare with the constant.
  EXPECT_EQ(ColorModuleConstants::NoPickedPosition, QPointF(-1.0, -1.0));
  EXPECT_EQ(ColorModuleConstants::SelectionMargin, 0.0f);
  EXPECT_EQ(SelectivePainterConstants::ThumbnailDisplaySize, QSize(0, 0));
  EXPECT_EQ(SelectivePainterConstants::ThumbnailRgbSize, QSize(0, 0));
  for (const auto &list : SelectivePainterConstants::SubTypes) EXPECT_TRUE(list.isEmpty());
  EXPECT_TRUE(RawModuleConstants::AvailableItems.isEmpty());
  EXPECT_EQ(RawModuleConstants::PreviewBuffer.Capacity(), 0u);
  EXPECT_EQ(SRCompareConstants::DefaultViewCentre, QPointF(0.5, 0.5));
}

// Counts the places where part begins. The search resumes one character after each hit, so
// overlapping hits count too: \"aa\" is found twice in \"aaa\". part should not be empty, since an
// empty string matches at every position.
int CountOf(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The process-wide buffers report what they still hold when the process
// ends; the empty ones go silently. The child writes its standard output
// into its error stream so that the exit check can read it.
TEST(FileScopeConstantsDeathTest, BuffersStillHoldingMemoryReportAtExit) {
  // In this style gtest starts the test program anew for the child, so its buffers begin empty and
  // hold just what the statement below puts in.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child allocates 10 and 3 elements, reported as 40 and 6 bytes, so the elements take four
  // and two bytes. Pending output is flushed before descriptor 1 is redirected to the error
  // stream, which keeps earlier text out of the check. The child must leave through std::exit,
  // because that runs the destructors of static objects, where the reports are printed; _exit
  // would skip them.
  EXPECT_EXIT(
      {
        RawModuleConstants::PreviewBuffer.tCreate(10, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
        RawModuleConstants::LabelBufferA.tCreate(3, Helper::CGrowingBufferBase::eCP_ON_CREATE);
        std::fflush(stdout);
        ::dup2(2, 1);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      ::testing::Truly([](const std::string &err) {
        // The total of two shows that no other buffer reported. The line break in the next two
        // patterns ends the number, so a size of 400 or 60 would not be taken for 40 or 6.
        return CountOf(err, "CGrowingBuffer::Destroy() -> Size: ") == 2 &&
               CountOf(err, "CGrowingBuffer::Destroy() -> Size: 40\n") == 1 &&
               CountOf(err, "CGrowingBuffer::Destroy() -> Size: 6\n") == 1;
      }));
}

}  // namespace
