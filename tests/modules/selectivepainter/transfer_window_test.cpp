/*
 * Drives the window that hands a mask or a picture to the painter's slots, following the data from
 * a source buffer through an element's button to the slot's pixels, its flags and the effect
 * record. The fixture offers two ways in: one prepares the painter and fills the window without
 * showing it, so that buttons can be clicked straight away, the other goes through the modal call
 * and closes the window again. Many checks turn on the difference between a position in a list,
 * which is what an element knows, and the slot shown there, which is what a buffer belongs to.
 * Slots keep their content for the length of a test, so later steps build on earlier pastes or
 * reset them first.
 */
#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <vector>

#include "engine/selectivepainter/effect_params.h"
#include "kit/push_buttons.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/transfer_controls.h"
#include "modules/selectivepainter/transfer_element.h"
#include "modules/selectivepainter/transfer_window.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;
using SelectivePainterTransfer::CElement;
using SelectivePainterTransfer::CTransfer;

// Handed unchanged to the painter and to the transfer, so both are prepared with the same set.
constexpr int kFlags = 15;

// The count is width times height times channels, widened before the multiplication: 120 x 80 with
// 3 channels gives 28800 elements. One value everywhere lets a test compare the whole buffer by
// counting.
std::vector<unsigned short> Flat(QSize size, int channels, unsigned short value) {
  return std::vector<unsigned short>(static_cast<size_t>(size.width()) * size.height() * channels, value);
}

// A grey mask whose left half is white and right half black.
std::vector<unsigned short> LeftHalf(QSize size) {
  std::vector<unsigned short> mask(static_cast<size_t>(size.width()) * size.height(), 0);
  // The halving is an integer division, so an odd width puts its middle column on the black side:
  // of 3 columns only column 0 is white, of 121 columns 0 to 59 are.
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width() / 2; ++x) mask[static_cast<size_t>(y) * size.width() + x] = 65535;
  return mask;
}

// Asks whether the widget would be visible if the window were, so it also works after Prepare,
// where the window itself is never shown and isVisible() would be false throughout.
bool Shown(const QWidget *widget, const QWidget *window) { return widget->isVisibleTo(window); }

// Keeps the order and the number of the dialogs, so comparing with a list of one title also proves
// that no second box appeared.
QStringList Titles(const QList<ModalRecord> &records) {
  QStringList titles;
  for (const ModalRecord &record : records) titles << record.title;
  return titles;
}

// The accessors go through the painter window on each call instead of keeping pointers, so they
// can be used before and after a new Init alike.
class TransferWindow : public PainterWindow {
 protected:
  QSize Size() const { return QSize(width, height); }
  CTransfer *Transfer() const { return window->Transfer(); }
  SelectivePainterTransfer::CTopControls *Top() const { return Transfer()->TopControls(); }
  SelectivePainterTransfer::CMainControls *Main() const { return Transfer()->MainControls(); }
  // Returns a reference to the painter's own buffer: a test can fill it before a paste and read
  // the outcome from the same object.
  TSePa_MaskBuffer &Mask(const D &description) { return Masks()->GetMaskBuffer(description); }

  // The painter prepared as the transfer prepares it, then the transfer
  // window filled without being shown.
  bool Prepare(int kind, const unsigned short *pixels, QSize size, bool openAllowed = true) {
    // The painter comes first because the transfer works on its buffers. A false result means that
    // the elements may not be filled, so callers assert it before they touch one.
    if (!window->Show(kFlags, D())) return false;
    return Transfer()->Init(kind, kFlags, pixels, size, openAllowed);
  }

  // Runs the whole transfer; `during` acts on the open window, which is then
  // closed with its close button unless `during` ended it.
  QList<ModalRecord> Run(int kind, const unsigned short *pixels, QSize size, bool openAllowed,
                         const std::function<void()> &during, D *result) {
    bool ran = false;
    // Show blocks until the window ends, so *result is written only then and must not be read
    // inside `during`. No Prepare is needed before it.
    return RunRecordingModals([&] { *result = Transfer()->Show(kind, pixels, size, kFlags, openAllowed); },
                              [&](QWidget *dialog) {
                                // The callback can also see other dialogs, such as message boxes;
                                // those are passed over, and `ran` keeps `during` from acting
                                // twice on the transfer window.
                                if (dialog != Transfer() || ran) return;
                                ran = true;
                                if (during) during();
                                if (Transfer()->isVisible()) Transfer()->PageControls()->CloseButton()->click();
                              });
  }
};

// Source and target are flat, so each case has one expected value for all pixels. The difference
// is the larger minus the smaller value: 50000 and 30000 give 20000 in either order, which is why
// both orders are listed.
TEST_F(TransferWindow, PasteModesCombineTheSourceIntoTheMaskTheElementShows) {
  const struct {
    int button;
    unsigned short target, source, expected;
  } cases[] = {
      {CElement::eBTN_PASTE, 30000, 50000, 50000},
      {CElement::eBTN_PASTE_MAX, 30000, 50000, 50000},
      {CElement::eBTN_PASTE_MIN, 30000, 50000, 30000},
      {CElement::eBTN_PASTE_MAX_SUB_MIN, 30000, 50000, 20000},
      {CElement::eBTN_PASTE_MAX_SUB_MIN, 50000, 30000, 20000},
      // The slot's own mask: the difference empties it, max and min keep it.
      {CElement::eBTN_PASTE_MAX_SUB_MIN, 41234, 41234, 0},
      {CElement::eBTN_PASTE_MAX, 41234, 41234, 41234},
      {CElement::eBTN_PASTE_MIN, 41234, 41234, 41234},
  };
  // Position 3 of the standard list shows standard slot 1.
  const D target(D::eSTANDARD, 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " t " << c.target << " s " << c.source);
    const std::vector<unsigned short> source = Flat(Size(), 1, c.source);
    ASSERT_TRUE(Prepare(CTransfer::eKIND_MASK, source.data(), Size()));
    TSePa_MaskBuffer &mask = Mask(target);
    std::fill(mask.Pixels(), mask.Pixels() + mask.ElementCount(), c.target);
    // All cases use the same slot, so the flags are cleared here; otherwise the checks below could
    // pass on what the previous paste had set.
    mask.Param().bOccupied = false;
    mask.Param().bActive = false;
    CElement *element = Main()->Element(D::eSTANDARD, 3);
    ASSERT_NE(element, nullptr);
    element->Button(c.button)->click();
    EXPECT_EQ(std::count(mask.Pixels(), mask.Pixels() + mask.ElementCount(), c.expected),
              static_cast<long>(mask.ElementCount()));
    EXPECT_TRUE(mask.Param().bOccupied);
    EXPECT_TRUE(mask.Param().bActive);
    // The element shows the new content at once.
    const QImage shown = element->ImageLabel(0)->pixmap().toImage();
    // The label shows 8 bits per channel, the high byte of the 16-bit value: 50000 >> 8 is 195 and
    // 20000 >> 8 is 78. The centre is sampled to stay clear of the edges.
    EXPECT_EQ(qRed(shown.pixel(shown.width() / 2, shown.height() / 2)), c.expected >> 8);
    // A paste alone chooses no mask for the painter, so the result is still the default
    // description.
    EXPECT_EQ(Transfer()->Result(), D());
  }
}

TEST_F(TransferWindow, APastePreparesTheEffectRecordWithoutOpeningThePainterAndCloseReturnsNoMask) {
  const std::vector<unsigned short> source = LeftHalf(Size());
  // Starts as a real mask description, so that the comparison with D() proves that Show replaced
  // it.
  D result(D::eTEXTURE, 201);
  const auto records = Run(CTransfer::eKIND_MASK, source.data(), Size(), true,
                           [&] {
                             // The record is inactive while the window is open and nothing is
                             // pasted, so the 1 found afterwards comes from the click.
                             EXPECT_EQ(window->GetEffectParams()->StandardActive[1], 0);
                             Main()->Element(D::eSTANDARD, 3)->Button(CElement::eBTN_PASTE)->click();
                             // The window stays open after a paste.
                             EXPECT_TRUE(Transfer()->isVisible());
                           },
                           &result);
  EXPECT_EQ(result, D());
  // One title only: the paste raised no message box of its own.
  EXPECT_EQ(Titles(records), QStringList{QStringLiteral("Selective Painter Transfer Window")});
  EXPECT_FALSE(window->isVisible());
  const SSePa_EffectParams *effects = window->GetEffectParams();
  EXPECT_EQ(effects->StandardActive[1], 1);
  ASSERT_NE(effects->StandardMask[1], nullptr);
  // The first row tells the halves apart: its first pixel is white and its last black, so the
  // record carries the pasted picture and not just a set flag.
  EXPECT_EQ(effects->StandardMask[1][0], 65535);
  EXPECT_EQ(effects->StandardMask[1][width - 1], 0);
  // The window lets go of the caller's buffer when Show returns; the pointer must not outlive the
  // call, as the caller may free the pixels.
  EXPECT_EQ(Transfer()->SourcePixels(), nullptr);
}

TEST_F(TransferWindow, OpenPainterReturnsTheMaskTheElementShowsEvenAfterAReorder) {
  // The first composite position now shows slot 3 (id 103), the second
  // slot 0.
  window->MaskControls()->SetSubTypeItemPos(D::eCOMPOSITE, 3, 0);
  const std::vector<unsigned short> source = LeftHalf(Size());
  D result;
  Run(CTransfer::eKIND_MASK, source.data(), Size(), true,
      [&] {
        // Position 0 pastes into id 103 and position 1 opens id 100. Code that took positions for
        // slots would fill 100 and return 101, so the two clicks together catch a missing
        // translation.
        Main()->Element(D::eCOMPOSITE, 0)->Button(CElement::eBTN_PASTE)->click();
        Main()->Element(D::eCOMPOSITE, 1)->Button(CElement::eBTN_OPEN)->click();
      },
      &result);
  EXPECT_EQ(result, D(D::eCOMPOSITE, 100));
  EXPECT_TRUE(Mask(D(D::eCOMPOSITE, 103)).IsOccupied());
  EXPECT_EQ(Mask(D(D::eCOMPOSITE, 103)).Pixels()[0], 65535);
  EXPECT_FALSE(Mask(D(D::eCOMPOSITE, 100)).IsOccupied());

  // Without the open switch no element offers the painter and a stray
  // request changes nothing.
  Run(CTransfer::eKIND_MASK, source.data(), Size(), false,
      [&] {
        EXPECT_FALSE(Shown(Main()->Element(D::eCOMPOSITE, 1)->Button(CElement::eBTN_OPEN), Transfer()));
        Transfer()->OnOpenPainter(D::eCOMPOSITE, 1);
      },
      &result);
  // The first run left id 100 in this variable, so the default description shows that the refused
  // request was answered with no mask.
  EXPECT_EQ(result, D());
}

TEST_F(TransferWindow, MaskModeOffersFourPastesAndTheToggledSections) {
  const std::vector<unsigned short> source = LeftHalf(Size());
  // An occupied composite image is the second picture of its mask.
  TSePa_ImageBuffer *image = nullptr;
  ASSERT_TRUE(Prepare(CTransfer::eKIND_MASK, source.data(), Size(), true));
  image = &window->Images()->GetImageBuffer(1);
  std::fill(image->Pixels(), image->Pixels() + image->ElementCount(), 40000);
  image->Param().bOccupied = true;
  // The first Init was needed to reach the image buffers, but it filled the elements while the
  // image was still empty. Filling them again brings the now occupied image in as a second
  // picture.
  ASSERT_TRUE(Transfer()->Init(CTransfer::eKIND_MASK, kFlags, source.data(), Size(), true));

  // Empty masks are shown black without being touched: they take no memory.
  for (int position : {0, 9, 15}) {
    SCOPED_TRACE(position);
    // A list position is turned into a slot and the slot into the id that a description needs; the
    // three numbers need not agree.
    const int slot = window->MaskControls()->GetSubTypeIndex(D::eTEXTURE, position);
    EXPECT_FALSE(Mask(D(D::eTEXTURE, D::sSubTypeAt(D::eTEXTURE, slot))).IsCleared());
    const QImage black = Main()->Element(D::eTEXTURE, position)->ImageLabel(0)->pixmap().toImage();
    ASSERT_FALSE(black.isNull());
    EXPECT_EQ(black.pixel(black.width() / 2, black.height() / 2), qRgb(0, 0, 0));
  }

  CElement *sourceElement = Top()->SourceElement();
  EXPECT_EQ(sourceElement->Title(), QStringLiteral("Selective Painter Transfer Window Current Mask"));
  // The source element is there to look at only, so its buttons are hidden as a whole.
  EXPECT_FALSE(Shown(sourceElement->ButtonColumn(), Transfer()));
  // Indexed by mask type. The two types without a toggle, 3 and 5, still count as checked in the
  // loop below.
  const bool toggleShown[6] = {true, true, true, false, true, false};
  for (int type = 0; type < 6; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(Shown(Top()->TypeButton(type), Transfer()), toggleShown[type]);
    EXPECT_TRUE(Top()->TypeButton(type)->isChecked());
  }
  for (int type : {D::eSTANDARD, D::eCOLORFILTER, D::eCOMPOSITE, D::eTEXTURE}) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(Shown(Main()->Container(type), Transfer()));
    CElement *element = Main()->Element(type, 0);
    ASSERT_NE(element, nullptr);
    for (int b = 0; b < CElement::eBTN_COUNT; ++b) EXPECT_TRUE(Shown(element->Button(b), Transfer())) << b;
    EXPECT_TRUE(element->Button(CElement::eBTN_PASTE)->toolTip().contains(
        QStringLiteral("Selective Painter Transfer Window Paste Mask")));
  }
  EXPECT_EQ(Main()->Element(D::eSTANDARD, 0)->Title(), window->MaskControls()->GetSubTypeName(D::eSTANDARD, 0));
  // The standard list has twelve positions (slots 5, 7 and 14 are not
  // offered); 3D and colourize have no section.
  for (int position = 0; position < 15; ++position)
    EXPECT_EQ(Main()->Element(D::eSTANDARD, position) != nullptr, position < 12) << position;
  // The two types without a section differ: colourize has a container that stays hidden, while 3D
  // has none, so the getter can return null and its result needs a check before use.
  EXPECT_FALSE(Shown(Main()->Container(D::eCOLORIZE), Transfer()));
  EXPECT_EQ(Main()->Container(D::e3D), nullptr);
  // A separator belongs to the section below it. Standard is the first section, so there is
  // nothing to divide it from and its separator stays hidden.
  EXPECT_FALSE(Shown(Main()->Separator(D::eSTANDARD), Transfer()));
  EXPECT_TRUE(Shown(Main()->Separator(D::eCOLORFILTER), Transfer()));

  // Hovering shows the composite image only where there is one.
  CElement *withImage = Main()->Element(D::eCOMPOSITE, 1);
  CElement *without = Main()->Element(D::eCOMPOSITE, 0);
  EXPECT_TRUE(withImage->ImageLabel(1)->HasImage());
  withImage->ShowImage(1);
  without->ShowImage(1);
  // Asking for a second picture that is not there leaves the element on page 0 instead of showing
  // an empty page.
  EXPECT_EQ(withImage->CurrentPage(), 1);
  EXPECT_EQ(without->CurrentPage(), 0);
  withImage->ShowImage(0);

  // Switching standard off hides its section and the separator after it.
  Top()->OnToggleEnable(D::eSTANDARD);
  EXPECT_FALSE(Shown(Main()->Container(D::eSTANDARD), Transfer()));
  EXPECT_FALSE(Shown(Main()->SectionTitle(D::eSTANDARD), Transfer()));
  EXPECT_FALSE(Shown(Main()->Separator(D::eCOLORFILTER), Transfer()));
  EXPECT_TRUE(Shown(Main()->Separator(D::eCOMPOSITE), Transfer()));
  // The toggle was called directly, without a click on the button, so after Update the button's
  // check mark has to follow the stored state.
  Top()->Update();
  EXPECT_FALSE(Top()->TypeButton(D::eSTANDARD)->isChecked());
  Top()->OnToggleEnable(D::eSTANDARD);
  EXPECT_TRUE(Shown(Main()->Container(D::eSTANDARD), Transfer()));
}

TEST_F(TransferWindow, ImageModeOffersOnePasteIntoEachCompositeSlot) {
  std::vector<unsigned short> source = SkyAndField(width, height);
  ASSERT_TRUE(Prepare(CTransfer::eKIND_IMAGE, source.data(), Size(), true));
  EXPECT_EQ(Top()->SourceElement()->Title(), QStringLiteral("Selective Painter Transfer Window Current Image"));
  for (int type = 0; type < 6; ++type) {
    EXPECT_FALSE(Shown(Top()->TypeButton(type), Transfer())) << type;
    // There is no 3D container, and Shown would call through the null pointer.
    if (type == D::e3D) continue;
    EXPECT_EQ(Shown(Main()->Container(type), Transfer()), type == D::eCOMPOSITE) << type;
    EXPECT_FALSE(Shown(Main()->SectionTitle(type), Transfer())) << type;
  }
  for (int position = 0; position < 8; ++position) {
    SCOPED_TRACE(position);
    CElement *element = Main()->Element(D::eCOMPOSITE, position);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(Shown(element->Button(CElement::eBTN_PASTE), Transfer()));
    for (int b : {CElement::eBTN_PASTE_MAX, CElement::eBTN_PASTE_MIN, CElement::eBTN_PASTE_MAX_SUB_MIN})
      EXPECT_FALSE(Shown(element->Button(b), Transfer()));
    EXPECT_TRUE(Shown(element->Button(CElement::eBTN_OPEN), Transfer()));
    EXPECT_TRUE(element->Button(CElement::eBTN_PASTE)->toolTip().contains(
        QStringLiteral("Selective Painter Transfer Window Paste Image")));
  }
  // An empty slot shows the checkerboard's two greys.
  const QImage empty = Main()->Element(D::eCOMPOSITE, 2)->ImageLabel(0)->pixmap().toImage();
  // Collects the colours wherever they occur: the test asks that both greys are present, not where
  // the squares fall or that no other colour appears.
  QSet<QRgb> greys;
  for (int y = 0; y < empty.height(); ++y)
    for (int x = 0; x < empty.width(); ++x) greys.insert(empty.pixel(x, y));
  EXPECT_TRUE(greys.contains(qRgb(0x58, 0x58, 0x58)));
  EXPECT_TRUE(greys.contains(qRgb(0xA8, 0xA8, 0xA8)));

  // From here position 2 stands for slot 5. The image buffer and the mask, id 105, are found by
  // slot, while the effect record is indexed by position; slot 2 must stay empty.
  window->MaskControls()->SetSubTypeItemPos(D::eCOMPOSITE, 5, 2);
  Main()->Element(D::eCOMPOSITE, 2)->Button(CElement::eBTN_PASTE)->click();
  TSePa_ImageBuffer &image = window->Images()->GetImageBuffer(5);
  EXPECT_TRUE(image.IsOccupied());
  EXPECT_TRUE(std::equal(source.begin(), source.end(), image.Pixels()));
  const D mask(D::eCOMPOSITE, 105);
  // Pasting a picture also marks the composite mask of the same slot as occupied and active, so
  // image and mask are usable together.
  EXPECT_TRUE(Mask(mask).Param().bOccupied);
  EXPECT_TRUE(Mask(mask).Param().bActive);
  // A picture handed over in memory has no file, so the path field takes this fixed text, in
  // exactly this spelling. The original size equals the slot's because the source had that size.
  EXPECT_EQ(Masks()->GetTypeParam(mask).strCOM_ImagePath, QStringLiteral("TransferedImage"));
  EXPECT_EQ(Masks()->GetTypeParam(mask).iCOM_OriginalWidth, width);
  EXPECT_EQ(Masks()->GetTypeParam(mask).iCOM_OriginalHeight, height);
  EXPECT_FALSE(window->Images()->GetImageBuffer(2).IsOccupied());
  // The composite record at the slot's position carries the image.
  EXPECT_EQ(window->GetEffectParams()->CompositeImage[2], image.Pixels());
  EXPECT_EQ(window->GetEffectParams()->CompositeActive[2], 1);
}

// The slot is 120 x 80, a ratio of 1.5. A source of 121 x 80 has 1.5125 and still passes, so the
// ratio is compared with some tolerance, while 80 x 80 with 1.0 is refused.
TEST_F(TransferWindow, ASourceOfAnotherSizeIsScaledToTheSlotOrRefused) {
  // Preview size (half) and a larger hand-over: scaled to the 120 x 80 slot,
  // the left half stays white and the right half black.
  for (QSize size : {QSize(60, 40), QSize(240, 160), QSize(121, 80)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const std::vector<unsigned short> source = LeftHalf(size);
    ASSERT_TRUE(Prepare(CTransfer::eKIND_MASK, source.data(), size));
    Main()->Element(D::eSTANDARD, 0)->Button(CElement::eBTN_PASTE)->click();
    const unsigned short *mask = Mask(D(D::eSTANDARD, 0)).Pixels();
    for (int y : {0, height / 2, height - 1}) {
      EXPECT_EQ(mask[y * width], 65535);
      // The samples keep two pixels away from the middle, at columns 58 and 62, because scaling
      // may blend or shift the edge: 60 white columns of 121 end near column 59.5 of 120.
      EXPECT_EQ(mask[y * width + width / 2 - 2], 65535);
      EXPECT_EQ(mask[y * width + width / 2 + 2], 0);
      EXPECT_EQ(mask[y * width + width - 1], 0);
    }
    const std::vector<unsigned short> picture = Flat(size, 3, 23456);
    ASSERT_TRUE(Prepare(CTransfer::eKIND_IMAGE, picture.data(), size));
    Main()->Element(D::eCOMPOSITE, 0)->Button(CElement::eBTN_PASTE)->click();
    TSePa_ImageBuffer &image = window->Images()->GetImageBuffer(0);
    EXPECT_TRUE(image.IsOccupied());
    // A flat picture must come out of the scaling with the same value in each element, so even a
    // rounding loss of 1 would show here.
    EXPECT_EQ(std::count(image.Pixels(), image.Pixels() + image.ElementCount(), 23456),
              static_cast<long>(image.ElementCount()));
  }

  // A tiny source is scaled up without reading beside it.
  const std::vector<unsigned short> tiny = LeftHalf(QSize(3, 2));
  // 3 x 2 has the slot's ratio and is therefore accepted. Only its column 0 is white, so opposite
  // corners of the enlarged mask must be white and black.
  ASSERT_TRUE(Prepare(CTransfer::eKIND_MASK, tiny.data(), QSize(3, 2)));
  Main()->Element(D::eSTANDARD, 1)->Button(CElement::eBTN_PASTE)->click();
  const unsigned short *scaledUp = Mask(D(D::eSTANDARD, 12)).Pixels();  // position 1
  EXPECT_EQ(scaledUp[0], 65535);
  EXPECT_EQ(scaledUp[width * height - 1], 0);

  // Another aspect ratio is refused with a message; the slot stays as it was.
  const QSize square(80, 80);
  const std::vector<unsigned short> source = Flat(square, 1, 777);
  ASSERT_TRUE(Prepare(CTransfer::eKIND_MASK, source.data(), square));
  TSePa_MaskBuffer &mask = Mask(D(D::eSTANDARD, 2));  // position 4
  // Paste is called directly because a button click gives no return value, and the refusal has to
  // be reported to the caller as well as to the user.
  const auto records = RunRecordingModals([&] { EXPECT_FALSE(Transfer()->Paste(D::eSTANDARD, 4, 0)); });
  ASSERT_EQ(records.size(), 1);
  EXPECT_TRUE(records[0].text.contains(QStringLiteral("80 x 80")));
  EXPECT_FALSE(mask.IsOccupied());
  EXPECT_EQ(std::count(mask.Pixels(), mask.Pixels() + mask.ElementCount(), 0), static_cast<long>(mask.ElementCount()));
}

// Each row spoils one argument and leaves the others usable: the pointer, the width, the height,
// and the kind, once as none and once as an unknown number.
TEST_F(TransferWindow, InvalidSourceDataShowsTheCriticalErrorBoxAndNoWindow) {
  const std::vector<unsigned short> pixels = Flat(Size(), 3, 1000);
  const struct {
    int kind;
    const unsigned short *pixels;
    QSize size;
  } cases[] = {
      {CTransfer::eKIND_MASK, nullptr, Size()},
      {CTransfer::eKIND_IMAGE, pixels.data(), QSize(0, 80)},
      {CTransfer::eKIND_IMAGE, pixels.data(), QSize(120, -1)},
      {CTransfer::eKIND_NONE, pixels.data(), Size()},
      {7, pixels.data(), Size()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.size.width() << " x " << c.size.height());
    // Preset to a real mask, so the default description afterwards can only come from the failed
    // Show.
    D result(D::eSTANDARD, 1);
    const auto records = RunRecordingModals(
        [&] { result = Transfer()->Show(c.kind, c.pixels, c.size, kFlags, true); });
    EXPECT_EQ(result, D());
    // Had the transfer window opened as well, its title would be in the list next to the error
    // box.
    EXPECT_EQ(Titles(records), QStringList{QStringLiteral("Critical Error")});
  }
}

TEST_F(TransferWindow, ElementButtonsSendTheirTypeAndPosition) {
  CElement element(nullptr, D::eTEXTURE, 6, true, true);
  QStringList sent;
  // The inner function copies `name`, since the parameter is gone by the time a signal arrives,
  // and refers to `sent`, so all five connections append to one list in the order of the clicks.
  auto record = [&](const char *name) {
    return [&sent, name](D::EType type, int position) {
      sent << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(static_cast<int>(type)).arg(position);
    };
  };
  QObject::connect(&element, &CElement::SigPaste, record("paste"));
  QObject::connect(&element, &CElement::SigPasteMax, record("max"));
  QObject::connect(&element, &CElement::SigPasteMin, record("min"));
  QObject::connect(&element, &CElement::SigPasteMaxSubMin, record("diff"));
  QObject::connect(&element, &CElement::SigOpenPainter, record("open"));
  // The click handlers write to standard output. The capture spans just the clicks and ends before
  // the checks, so that their failure messages are still printed.
  testing::internal::CaptureStdout();
  for (int b = 0; b < CElement::eBTN_COUNT; ++b) element.Button(b)->click();
  const std::string log = testing::internal::GetCapturedStdout();
  // The buttons are clicked in the order of their enum, so this list fixes that order too. The 2
  // is the number of the texture type and the 6 the position given to the constructor.
  EXPECT_EQ(sent, (QStringList{"paste 2 6", "max 2 6", "min 2 6", "diff 2 6", "open 2 6"}));
  // The texts are searched as parts of the log, so whatever stands before them in a line is not
  // compared.
  for (const char *line : {"electivePainterTransfer::CElement::OnPaste()\n", "::OnPasteMax()\n", "::OnPasteMin()\n",
                           "::OnPasteMaxSubMin()\n", "electivePainterTransfer::CElement::OnOpenPainter()\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line;

  // Without a picture or size nothing changes.
  const std::vector<unsigned short> pixels = Flat(QSize(4, 3), 3, 100);
  EXPECT_FALSE(element.SetImage(nullptr, nullptr, QSize(4, 3), CElement::eKIND_MASK, true));
  // The second picture pointer may be null, as in the call above; here it is the zero width that
  // is refused.
  EXPECT_FALSE(element.SetImage(pixels.data(), nullptr, QSize(0, 3), CElement::eKIND_MASK, true));
  EXPECT_EQ(element.Kind(), CElement::eKIND_NONE);
  EXPECT_FALSE(element.ImageLabel(0)->HasImage());
  // A refused picture leaves even the tooltip as it was after construction.
  EXPECT_EQ(element.Button(CElement::eBTN_PASTE)->toolTip(), QStringLiteral("<H4><p>Placeholder</p></H4><p></p>"));
}

}  // namespace
}  // namespace SePaWindowTest
