/*
 * Drives the composite part of the mask panel inside a shown painter window: loading, scaling,
 * mirroring, tiling and saving a picture. The fixture replaces the file dialog, the save and the
 * error message by recorders, but keeps the real picture loader, so decoding and its failures are
 * genuine. A test sets `chosen`, opens the window through OpenComposite and works on it in a
 * callback. Panel commands change the type record and image slot 0 at once, while OnUpdate
 * refreshes the controls and preview. After the window has closed, several tests read the effect
 * parameters it produced.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>

#include <algorithm>
#include <vector>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_sources.h"
#include "model/asset_images.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;

// Two flat halves, left dark and right light, 8-bit.
QString WriteStepPicture(const QString &folder, int w, int h, int dark, int light) {
  // Column w / 2 is the first light one. PNG keeps the levels exactly, so tests can expect level *
  // 256 in the 16-bit slot wherever no scaling blurs them, for example 10 * 256 = 2560.
  QImage image(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = x < w / 2 ? dark : light;
      image.setPixelColor(x, y, QColor(v, v, v));
    }
  const QString path = folder + QStringLiteral("/step.png");
  EXPECT_TRUE(image.save(path));
  return path;
}

// Slot and Record look things up anew on each call. Record follows the selected mask, so after a
// switch to another type it no longer means the composite record.
class CompositeSection : public PainterWindow {
 protected:
  CSePa_MaskControls *Panel() const { return window->MaskControls(); }
  TSePa_ImageBuffer &Slot(int slot) const { return window->Images()->GetImageBuffer(slot); }
  SSePa_MaskTypeParam &Record() const { return Masks()->GetTypeParam(Masks()->Selected()); }

  // Opens the first composite mask, painted and active, with the panel's
  // outside services recorded; `during` sees the shown window.
  void OpenComposite(const std::function<void()> &during) {
    // Set inside the first callback, once Show has returned, and checked after the modal run is
    // over.
    bool result = false;
    MainWindowTest::RunRecordingModals([&] { result = window->Show(-1, D(D::eCOMPOSITE, 100)); },
                                       [&](QWidget *dialog) {
                                         // The callback can be handed other dialogs too, or the
                                         // window before it is visible. Working on those would run
                                         // the test body at the wrong time.
                                         if (dialog != window.get() || !dialog->isVisible()) return;
                                         TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(Masks()->Selected());
                                         // The test has painted nothing, so the flags are set by
                                         // hand to make the mask count as painted and switched on.
                                         mask.Param().bOccupied = true;
                                         mask.Param().bActive = true;
                                         CSePa_MaskControls::SCompositeServices services;
                                         // `chosen` is read at the time of the call, not when the
                                         // service is installed, so a test can change it between
                                         // two loads. An empty value plays the cancelled dialog.
                                         services.openImage = [this](const QString &, bool remember) {
                                           rememberAsked = remember;
                                           return chosen;
                                         };
                                         // The real loader scales to the w and h it is given and
                                         // reports the file's own size through fw and fh.
                                         services.loadImage = [](const QString &path, int w, int h,
                                                                 unsigned short *pixels, int *fw, int *fh) {
                                           return LoadAssetImageToRGB48(path, w, h, pixels, fw, fh);
                                         };
                                         services.saveImage = [this](const unsigned short *p, int w, int h) {
                                           // The pixels are copied, three values each, so that
                                           // they can be compared after the panel's call has
                                           // ended.
                                           saved.assign(p, p + static_cast<size_t>(w) * h * 3);
                                           savedSize = QSize(w, h);
                                           return 0;
                                         };
                                         services.showError = [this](const QString &, const QString &text) {
                                           errors << text;
                                         };
                                         // The services must be in place before the test body
                                         // runs, or a click on the picture selector would not
                                         // reach the recorders.
                                         Panel()->SetCompositeServices(services);
                                         window->OnUpdate(16);
                                         // A failed ASSERT in the body returns from that lambda
                                         // alone, so OnClose still runs and the modal window does
                                         // not stay open.
                                         if (during) during();
                                         window->OnClose();
                                       });
    EXPECT_TRUE(result);
  }

  QString chosen;
  bool rememberAsked = false;
  QStringList errors;
  std::vector<unsigned short> saved;
  QSize savedSize;
};

TEST_F(CompositeSection, APictureOfAnotherSizeIsScaledByCatmullRomAndKeepsItsOwnSize) {
  chosen = WriteStepPicture(dir.path(), 40, 30, 0x40, 0xC0);
  OpenComposite([&] {
    ASSERT_EQ(Masks()->Selected(), D(D::eCOMPOSITE, 100));
    // Before a picture only the selector works and shows the placeholder.
    EXPECT_EQ(Panel()->CompositeThumbnail()->ShownState(), CSePa_Thumbnail::eSTATE_PLACEHOLDER);
    EXPECT_FALSE(Panel()->CompositeSlider(1)->IsEnabled());
    // The spy has to exist before the click, since it records the signals sent after its
    // construction.
    QSignalSpy updates(Panel(), &CSePa_MaskControls::SigUpdate);
    // One click runs the whole chain: the recorded dialog returns `chosen`, the loader fills slot
    // 0, and path and size go into the record.
    Panel()->CompositeThumbnail()->click();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 17u);
    EXPECT_EQ(Record().strCOM_ImagePath, chosen);
    // The record keeps the file's size, 40 x 30, although the slot below holds the picture
    // stretched to 120 x 80, with no regard to the aspect ratio.
    EXPECT_EQ(Record().iCOM_OriginalWidth, 40);
    EXPECT_EQ(Record().iCOM_OriginalHeight, 30);
    EXPECT_TRUE(rememberAsked);
    EXPECT_TRUE(Slot(0).IsOccupied());
    // The reads below index by a width of 120, so another size has to stop the test here.
    ASSERT_EQ(Slot(0).Size(), QSize(120, 80));
    // Flat areas keep their level; a cubic kernel overshoots beside the step,
    // which a bilinear or box filter never does.
    const quint16 *p = Slot(0).Pixels();
    // The step at source column 20 lands at column 60 of row 40. Columns 5 and 115 are far enough
    // away that the kernel sees one flat level. Index + 2 reads the blue value, which also checks
    // that all channels are filled.
    EXPECT_NEAR(p[(40 * 120 + 5) * 3], 0x40 * 256, 2);
    EXPECT_NEAR(p[(40 * 120 + 115) * 3 + 2], 0xC0 * 256, 2);
    // Started at the opposite ends so that the first pixel replaces both.
    quint16 highest = 0, lowest = 65535;
    for (int x = 0; x < 120; ++x) {
      highest = std::max(highest, p[(40 * 120 + x) * 3]);
      lowest = std::min(lowest, p[(40 * 120 + x) * 3]);
    }
    // The flat levels are 49152 and 16384, so the row has to reach above 49652 and below 15884.
    // The margin of 500 is far more than rounding could cause.
    EXPECT_GT(highest, 0xC0 * 256 + 500) << highest;
    EXPECT_LT(lowest, 0x40 * 256 - 500) << lowest;
    // The thumbnail shows the picture; a refresh that brings nothing new
    // renders nothing.
    EXPECT_EQ(Panel()->CompositeThumbnail()->ShownState(), CSePa_Thumbnail::eSTATE_IMAGE);
    const int renders = Panel()->CompositeThumbnail()->RenderCount();
    window->OnUpdate(1);
    EXPECT_EQ(Panel()->CompositeThumbnail()->RenderCount(), renders);
    EXPECT_TRUE(Panel()->CompositeSlider(1)->IsEnabled());
  });
}

// A composite mask painted over the sky: after a picture is loaded the
// preview shows the picture there (orange instead of blue) and the field
// below, where the mask is empty, as it was.
TEST_F(CompositeSection, AFreshlyLoadedPictureShowsWhereTheCompositeMaskIsPainted) {
  QImage orange(90, 60, QImage::Format_RGB888);
  orange.fill(QColor(230, 130, 30));
  // A light line in each tenth row keeps the picture from being one flat colour. The lines are
  // redder than they are blue as well, so the check on the sky holds wherever the sampled row
  // falls.
  for (int y = 0; y < 60; y += 10)
    for (int x = 0; x < 90; ++x) orange.setPixelColor(x, y, QColor(250, 240, 200));
  chosen = dir.path() + QStringLiteral("/orange.png");
  ASSERT_TRUE(orange.save(chosen));
  OpenComposite([&] {
    TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(Masks()->Selected());
    // Rows lie one after another, so the first half of the values is the upper half of the
    // picture. The mask begins zeroed, which leaves the lower half empty.
    std::fill_n(mask.Pixels(), static_cast<size_t>(width) * height / 2, static_cast<unsigned short>(65535));
    Panel()->CompositeThumbnail()->click();
    // The update lets the window take up the new picture and mask. Events still waiting are then
    // handled before the result is read.
    window->OnUpdate(17);
    QCoreApplication::processEvents();
    const Helper::CRGB48Buffer &result = window->Painter()->ResultImage();
    ASSERT_EQ(result.Size(), QSize(width, height));
    const unsigned short *sky = result.Data() + (static_cast<size_t>(15) * width + 60) * 3;
    // Red above blue by more than 10000 cannot come from a blue sky. The orange itself differs by
    // about 200 * 256 = 51200, which leaves room for blending.
    EXPECT_GT(sky[0], sky[2] + 10000) << sky[0] << " " << sky[1] << " " << sky[2];
    const unsigned short *field = result.Data() + (static_cast<size_t>(70) * width + 60) * 3;
    const unsigned short *original = current.data() + (static_cast<size_t>(70) * width + 60) * 3;
    // Compared for equality, without tolerance: where the mask is zero, the painter must pass the
    // original values through.
    EXPECT_EQ(std::vector<unsigned short>(field, field + 3), std::vector<unsigned short>(original, original + 3));
    // With the variable set, the test also leaves a picture of the window for looking at. The
    // checks do not depend on it.
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (!folder.isEmpty()) {
      EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/painter_composite.png")));
    }
  });
}

TEST_F(CompositeSection, AFailedLoadKeepsTheSlotItsPathAndItsSize) {
  // Made in the slot's own size, so the later comparison with 120 x 80 also holds for the original
  // size in the record.
  const QString good = WriteStepPicture(dir.path(), 120, 80, 10, 200);
  QFile garbage(dir.path() + QStringLiteral("/broken.png"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // The eight signature bytes are those of a real PNG, so a test of the file's beginning accepts
  // it and the failure comes in decoding. The length 30 is 8 plus the 22 characters of text.
  garbage.write(QByteArray("\x89PNG\r\n\x1a\n this is not a picture", 30));
  garbage.close();
  QFile empty(dir.path() + QStringLiteral("/empty.jpg"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  OpenComposite([&] {
    chosen = good;
    ASSERT_TRUE(Panel()->LoadImage(QString(), false));
    // A copy, not a pointer: a failed load that wrote into the slot would change both sides of a
    // pointer comparison.
    const std::vector<unsigned short> before(Slot(0).Pixels(), Slot(0).Pixels() + Slot(0).ElementCount());
    QSignalSpy updates(Panel(), &CSePa_MaskControls::SigUpdate);
    // Four different failures: undecodable content, no content, no file, and a folder in place of
    // a file.
    const QString bad[] = {garbage.fileName(), empty.fileName(), dir.path() + QStringLiteral("/missing.tif"),
                           dir.path()};
    for (const QString &path : bad) {
      SCOPED_TRACE(path.toStdString());
      errors.clear();
      chosen = path;
      Panel()->COM_OnImageClicked();
      // Exactly one message for each failure. The list is emptied in each round, so a second
      // message or a silent failure is noticed.
      EXPECT_EQ(errors.size(), 1);
      EXPECT_EQ(Record().strCOM_ImagePath, good);
      EXPECT_EQ(Record().iCOM_OriginalWidth, 120);
      EXPECT_EQ(Record().iCOM_OriginalHeight, 80);
      EXPECT_TRUE(std::equal(before.begin(), before.end(), Slot(0).Pixels()));
    }
    // Cancelling the dialog says nothing and changes nothing.
    errors.clear();
    chosen.clear();
    Panel()->COM_OnImageClicked();
    EXPECT_TRUE(errors.isEmpty());
    // The spy began after the good load, so this covers the four failures and the cancelled dialog
    // together.
    EXPECT_EQ(updates.size(), 0);
  });
}

TEST_F(CompositeSection, MirrorFlipTilingAutoAspectAndSaveWorkOnTheSlotsPicture) {
  // The picture already has the slot's size, so no resampling disturbs the levels and the checks
  // can ask for equality.
  chosen = WriteStepPicture(dir.path(), 120, 80, 10, 200);
  OpenComposite([&] {
    ASSERT_TRUE(Panel()->LoadImage(QString(), false));
    window->OnUpdate(17);
    const std::vector<unsigned short> original(Slot(0).Pixels(), Slot(0).Pixels() + Slot(0).ElementCount());
    auto at = [&](int x, int y) { return Slot(0).Pixels()[(static_cast<size_t>(y) * 120 + x) * 3]; };
    EXPECT_EQ(at(0, 0), 10 * 256);
    Panel()->CompositeButton(CSePa_MaskControls::eCOM_FLIP_X)->click();
    // After the mirroring, the light right half begins at column 0. The opposite corner has to
    // turn dark, which shows that the last row was mirrored too.
    EXPECT_EQ(at(0, 0), 200 * 256);
    EXPECT_EQ(at(119, 79), 10 * 256);
    Panel()->CompositeButton(CSePa_MaskControls::eCOM_FLIP_X)->click();
    EXPECT_TRUE(std::equal(original.begin(), original.end(), Slot(0).Pixels()));
    // A top-to-bottom flip of a picture that differs only left to right
    // changes nothing; twice is the identity in any case.
    Panel()->CompositeButton(CSePa_MaskControls::eCOM_FLIP_Y)->click();
    EXPECT_TRUE(std::equal(original.begin(), original.end(), Slot(0).Pixels()));

    Panel()->CompositeButton(CSePa_MaskControls::eCOM_TILING)->click();
    EXPECT_TRUE(Record().bCOM_Tiling);
    // Tiling makes the aspect slider usable. Automatic aspect takes it away again below, while
    // zoom, slider 1, stays enabled.
    EXPECT_TRUE(Panel()->CompositeSlider(0)->IsEnabled());
    Panel()->CompositeButton(CSePa_MaskControls::eCOM_AUTO_ASPECT)->click();
    EXPECT_TRUE(Record().bCOM_AutoAspect);
    // The sliders' enabled state is refreshed by the update, so it is checked after this call.
    window->OnUpdate(1);
    EXPECT_FALSE(Panel()->CompositeSlider(0)->IsEnabled());
    EXPECT_TRUE(Panel()->CompositeSlider(1)->IsEnabled());

    Panel()->CompositeButton(CSePa_MaskControls::eCOM_SAVE)->click();
    EXPECT_EQ(savedSize, QSize(120, 80));
    // The two mirrorings cancelled out, so the saved pixels must equal the ones first loaded.
    EXPECT_TRUE(std::equal(original.begin(), original.end(), saved.begin()));
  });
  // Read after the window has closed. Index 0 is the first composite slot, the one used above.
  const SSePa_EffectParams *record = window->GetEffectParams();
  EXPECT_EQ(record->CompositeTiling[0], 1);
  EXPECT_EQ(record->CompositeAutoAspect[0], 1);
  EXPECT_EQ(record->CompositeOriginalWidth[0], 120);
}

TEST_F(CompositeSection, SliderEndsReachTheEffectRangesAndTheBalanceSlidersStayHidden) {
  chosen = WriteStepPicture(dir.path(), 60, 40, 10, 200);
  OpenComposite([&] {
    ASSERT_TRUE(Panel()->LoadImage(QString(), false));
    window->OnUpdate(17);
    for (int i = 0; i < CSePa_MaskControls::CompositeSliderCount; ++i) {
      SCOPED_TRACE(i);
      // isVisibleTo asks whether the slider would show if the panel did, so the answer does not
      // depend on the panel's own parents. Sliders from 8 on have to be hidden.
      EXPECT_EQ(Panel()->CompositeSlider(i)->isVisibleTo(Panel()), i < 8);
    }
    // Slider 1 drives the zoom and slider 0 the aspect. They are set to opposite ends so that a
    // mix-up of the two would show.
    Panel()->CompositeSlider(1)->SetValueRel(0.0f);
    Panel()->CompositeSlider(0)->SetValueRel(1.0f);
    EXPECT_FLOAT_EQ(Record().fCOM_ZoomRel, 0.0f);
    EXPECT_FLOAT_EQ(Record().fCOM_AspectRel, 1.0f);
    window->OnUpdate(1);
    EXPECT_TRUE(Panel()->CompositeButton(CSePa_MaskControls::eCOM_DEFAULTS)->isEnabled());
    // The texture sliders' ends too.
    Panel()->OnTypeSelected(D::eTEXTURE);
    TSePa_MaskBuffer &texture = Masks()->GetMaskBuffer(Masks()->Selected());
    // The switch of type selected another mask, whose own flags have to be set before its sliders
    // are used.
    texture.Param().bOccupied = true;
    texture.Param().bActive = true;
    Panel()->TXT_OnSelect(805);
    window->OnUpdate(1);
    Panel()->TextureSlider(0)->SetValueRel(1.0f);
    Panel()->TextureSlider(13)->SetValueRel(1.0f);
  });
  const SSePa_EffectParams *record = window->GetEffectParams();
  // The record holds relative values from 0 to 1, the effect its own ranges: zoom 0 becomes 0.5,
  // aspect 1 becomes 1.9, texture scale 1 becomes 20 and specularity 1 becomes 256.
  EXPECT_FLOAT_EQ(record->CompositeZoom[0], 0.5f);
  EXPECT_FLOAT_EQ(record->CompositeAspect[0], 1.9f);
  EXPECT_FLOAT_EQ(record->TextureScale[0], 20.0f);
  EXPECT_FLOAT_EQ(record->TextureSpecularity[0], 256.0f);
  for (int r = 0; r < SSePa_EffectParams::kCompositeReserved; ++r) EXPECT_FLOAT_EQ(record->CompositeReserved[r][0], 0.5f);
}

TEST_F(CompositeSection, CommandsOnAnotherTypeChangeNoPicture) {
  chosen = WriteStepPicture(dir.path(), 60, 40, 10, 200);
  OpenComposite([&] {
    Panel()->OnTypeSelected(D::eSTANDARD);
    // With a standard mask selected there is no picture slot to fill, so the load must report
    // failure even though `chosen` names a good file.
    EXPECT_FALSE(Panel()->LoadImage(QString(), false));
    Panel()->COM_OnImageFlipX();
    Panel()->COM_OnImageSave();
    EXPECT_FALSE(Slot(0).IsOccupied());
    EXPECT_TRUE(saved.empty());
    // Asked for by its description, because Record() would now give the standard mask's record.
    EXPECT_TRUE(Masks()->GetTypeParam(D(D::eCOMPOSITE, 100)).strCOM_ImagePath.isEmpty());
  });
}

TEST_F(CompositeSection, TheBlendModeListIsThereWithoutAMainWindow) {
  // Fetched before the window is shown, so the list must already be filled by then.
  GUI::CComboBox *blend = Panel()->LayerFXSelector();
  ASSERT_EQ(blend->count(), 109);
  EXPECT_EQ(blend->itemData(0).toInt(), 0);
  // Row and stored value differ: row 5 carries the effect number 45. Selecting by effect therefore
  // goes through findData, as below.
  EXPECT_EQ(blend->itemData(5).toInt(), 45);
  OpenComposite([&] {
    const int row = blend->findData(45);
    ASSERT_GE(row, 0);
    blend->setCurrentIndex(row);
    EXPECT_EQ(Masks()->GetMaskBuffer(Masks()->Selected()).Param().iLayerFX, 45);
  });
}

TEST(CompositePictureFile, TheTraceNamesEveryLoadResult) {
  EXPECT_EQ(SePa_LoadResultName(0), QStringLiteral("MP_SUCCESS"));
  EXPECT_EQ(SePa_LoadResultName(-8), QStringLiteral("MP_NOPATH"));
  EXPECT_EQ(SePa_LoadResultName(-7), QStringLiteral("MP_NORESOLUTION"));
  EXPECT_EQ(SePa_LoadResultName(-2), QStringLiteral("MP_ZEROPOINTER"));
  EXPECT_EQ(SePa_LoadResultName(-1), QStringLiteral("MP_OUTOFMEMORY"));
  // A code without a name of its own must still give a readable text for the trace.
  EXPECT_EQ(SePa_LoadResultName(-3), QStringLiteral("___UNKNOWN___"));
}

}  // namespace
}  // namespace SePaWindowTest
