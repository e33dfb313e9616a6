// The composite section of the mask panel: the photograph of the selected
// composite slot (loaded from a file, mirrored, flipped, saved), its
// placement (aspect, zoom, scroll, tiling, automatic aspect) and its tone
// (luminance, contrast, saturation, temperature). Every control writes
// straight into the selected mask's type record and asks for a recompute.

#include <QtCore/QFileInfo>
#include <QtWidgets/QBoxLayout>

#include <exception>
#include <new>

#include "engine/core/types.h"
#include "kit/dialogs.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "modules/module_host.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"

namespace {

// One row of the slider table, which drives building, reading and writing alike. The texts are
// translation keys that pass through tr() when the slider is built, so the table itself stays
// language neutral. The member pointer names the float of the type record behind the slider; it
// gives the default, the value shown and the target of a change, so a row cannot show one value
// and store another.
struct SCompositeSlider {
  const char *title;
  const char *left;
  const char *right;
  const char *tooltip;
  const char *groove;
  // A pointer to member is not tied to an object: record.*field works on the selected mask's
  // record as well as on a temporary record of defaults.
  float SSePa_MaskTypeParam::*field;
};

// Neutral grey groove shared by the four placement sliders, whose values have no tone or colour to
// picture.
const char *const kPlain = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// In the order on screen; the last five are the hidden balance sliders.
const SCompositeSlider kCompositeSliders[CSePa_MaskControls::CompositeSliderCount] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"), "-", "+",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"), kPlain,
     &SSePa_MaskTypeParam::fCOM_AspectRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"), "-", "+",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"), kPlain,
     &SSePa_MaskTypeParam::fCOM_ZoomRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"), "-", "+",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
     kPlain, &SSePa_MaskTypeParam::fCOM_ScrollHRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"), "-", "+",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Vertical"),
     kPlain, &SSePa_MaskTypeParam::fCOM_ScrollVRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkel"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hell"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"),
     "stop:0 #2f2f2f, stop:1 #cfcfcf", &SSePa_MaskTypeParam::fCOM_LuminanceRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "gering"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hoch"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Contrast"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
     "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     &SSePa_MaskTypeParam::fCOM_ContrastRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Saturation"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "grau"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "bunt"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Saturation"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", &SSePa_MaskTypeParam::fCOM_SaturationRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Temperatur"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "kuehl"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "warm"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Color Temperatur"),
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
     &SSePa_MaskTypeParam::fCOM_TemperaturRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Spitzlichter"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkler"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "heller"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceLight"),
     "stop:0 #afafaf, stop:1 #ffffff", &SSePa_MaskTypeParam::fCOM_BalanceLightRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Schatten"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkler"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "heller"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceShadow"),
     "stop:0 #00000f, stop:1 #5f5f5f", &SSePa_MaskTypeParam::fCOM_BalanceShadowRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Cyan/Rot"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Cyan"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rot"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceRed"),
     "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", &SSePa_MaskTypeParam::fCOM_BalanceRedRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Magenta/Gruen"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Magenta"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gruen"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceGrn"),
     "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", &SSePa_MaskTypeParam::fCOM_BalanceGrnRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gelb/Blau"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gelb"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Blau"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceBlu"),
     "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", &SSePa_MaskTypeParam::fCOM_BalanceBluRel},
};

// Index into kCompositeSliders, not a count: rows 8 to 12 are hidden after building. It has to
// move along when a row is inserted before the balance rows.
constexpr int kFirstBalanceSlider = 8;

}  // namespace

// Gives null for a number outside the enum, and also for a valid one as long as
// InitCompositeControls has not run, because the members start as null.
GUI::CPushButton *CSePa_MaskControls::CompositeButton(int button) const {
  switch (button) {
    case eCOM_TILING: return m_pCOM_Tiling;
    case eCOM_AUTO_ASPECT: return m_pCOM_AutoAspect;
    case eCOM_FLIP_X: return m_pCOM_ImageFlipX;
    case eCOM_FLIP_Y: return m_pCOM_ImageFlipY;
    case eCOM_SAVE: return m_pCOM_ImageSave;
    case eCOM_DEFAULTS: return m_pCOM_Defaults;
    default: return nullptr;
  }
}

// Builds the section from top to bottom into the layout the page already has, then installs the
// default services. It has to run before UpdateCompositeControls, which uses the widgets without
// null checks, and before SetCompositeServices, because the assignments at its end replace all
// four functions.
void CSePa_MaskControls::InitCompositeControls(QWidget *page) {
  // The cast is unchecked, so the caller must hand over a page whose layout is a QVBoxLayout.
  auto *layout = static_cast<QVBoxLayout *>(page->layout());
  // The thumbnail is a 4:3 box, rounded down by integer division: a base size of 200 gives a width
  // of 150 and a height of 112.
  const int width = SePa_ThumbnailBaseSize() * 3 / 4;
  const int height = width * 3 / 4;
  m_pCOM_ImageSelector = new CSePa_Thumbnail(true, page);
  m_pCOM_ImageSelector->SetThumbnailSize(QSize(width, height));
  m_pCOM_ImageSelector->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Composite Image Selector")));
  layout->addWidget(m_pCOM_ImageSelector, 0, Qt::AlignHCenter);
  connect(m_pCOM_ImageSelector, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

  auto *row = new QHBoxLayout();
  layout->addLayout(row);
  // This expanding spacer and its twin at the end of the row share the free width, which keeps the
  // buttons centred.
  row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
  const int side = ScaleToScreen(26);
  // Creates one button, appends it to the row and stores it through the given member address. The
  // order of the calls is therefore the order on screen.
  auto button = [&](GUI::CPushButton **place, bool checkable, const char *icon, const char *sign,
                    const char *tooltip) {
    auto *b = new GUI::CPushButton(page);
    b->setCheckable(checkable);
    b->setFixedSize(side, side);
    b->setIcon(SePa_Icon(icon, sign));
    b->setToolTip(SePa_Tooltip(tr(tooltip)));
    row->addWidget(b, 0, Qt::AlignLeft);
    *place = b;
  };
  button(&m_pCOM_Tiling, true, "SP_Tiling", "\u25A6",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Tiling"));
  button(&m_pCOM_AutoAspect, true, "SP_RatioLock", "\u25AD",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Auto Aspect"));
  row->addSpacing(side / 2);
  button(&m_pCOM_ImageFlipX, false, "SP_ComposingMirror", "\u21C6",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Horizontally"));
  button(&m_pCOM_ImageFlipY, false, "SP_ComposingFlip", "\u21C5",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Vertically"));
  row->addSpacing(side / 2);
  button(&m_pCOM_ImageSave, false, "SP_texture_Save", "\u2193",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Save"));
  row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
  // The signal is clicked and not toggled: setChecked does not emit it, so showing a record's
  // state does not run the handlers. When it arrives from a checkable button the new state is
  // already set, which is why the handlers can read isChecked().
  connect(m_pCOM_Tiling, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
  connect(m_pCOM_AutoAspect, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
  connect(m_pCOM_ImageFlipX, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
  connect(m_pCOM_ImageFlipY, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
  connect(m_pCOM_ImageSave, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageSave);

  // Runs parallel to kCompositeSliders and must keep its order. Entry 4, for example, is
  // COM_OnLuminance, which calls COM_OnSlider(4), and row 4 of the table names fCOM_LuminanceRel.
  // Swapping two entries on one side would make a slider write another slider's field.
  void (CSePa_MaskControls::*const kSlots[CompositeSliderCount])() = {
      &CSePa_MaskControls::COM_OnAspect,       &CSePa_MaskControls::COM_OnZoom,
      &CSePa_MaskControls::COM_OnScrollH,      &CSePa_MaskControls::COM_OnScrollV,
      &CSePa_MaskControls::COM_OnLuminance,    &CSePa_MaskControls::COM_OnContrast,
      &CSePa_MaskControls::COM_OnSaturation,   &CSePa_MaskControls::COM_OnTemperatur,
      &CSePa_MaskControls::COM_OnBalanceLight, &CSePa_MaskControls::COM_OnBalanceShadow,
      &CSePa_MaskControls::COM_OnBalanceRed,   &CSePa_MaskControls::COM_OnBalanceGrn,
      &CSePa_MaskControls::COM_OnBalanceBlu};
  // The reset positions come from the same SetDefaults that UpdateCompositeControls compares
  // against, so a slider's default and the state of the defaults button agree.
  SSePa_MaskTypeParam defaults;
  defaults.SetDefaults();
  for (int i = 0; i < CompositeSliderCount; ++i) {
    const SCompositeSlider &d = kCompositeSliders[i];
    auto *slider = new GUI::CSlider(page, tr(d.title), tr(d.left), tr(d.right));
    slider->SetGradient(QString::fromLatin1(d.groove));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setToolTip(SePa_Tooltip(tr(d.tooltip)));
    slider->SetDefaultValueRel(defaults.*(d.field));
    slider->SetTracking(true);
    layout->addWidget(slider);
    m_CompositeSliders[static_cast<size_t>(i)] = slider;
    connect(slider, &GUI::CSlider::SigValueChanged, this, kSlots[i]);
    // Gaps after vertical scroll (3) and temperature (7) set the placement, tone and balance
    // groups apart.
    if (i == 3 || i == 7) layout->addSpacing(20);
  }
  // The balance values have no effect and no storage: built, never shown.
  for (int i = kFirstBalanceSlider; i < CompositeSliderCount; ++i) m_CompositeSliders[static_cast<size_t>(i)]->hide();

  layout->addSpacing(20);
  auto *defaultsRow = new QHBoxLayout();
  m_pCOM_Defaults = new GUI::CPushButton(page);
  m_pCOM_Defaults->setFixedSize(side, side);
  m_pCOM_Defaults->setIcon(SePa_Icon("SP_ToDefault", "\u21BA"));
  m_pCOM_Defaults->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Defaults")));
  defaultsRow->addWidget(m_pCOM_Defaults, 0, Qt::AlignLeft);
  defaultsRow->addStretch();
  layout->addLayout(defaultsRow);
  connect(m_pCOM_Defaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);

  // The host is looked up at each call instead of being captured here, so the panel can be built
  // before a host exists. Without a host the empty path reads as a cancelled dialog, and LoadImage
  // ends without a message.
  m_CompositeServices.openImage = [](const QString &folder, bool useLastPath) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->selectImageFileToLoadFrom(folder, useLastPath) : QString();
  };
  // Without a host the result is an error code, so LoadImage takes its failure branch and leaves
  // the record alone.
  m_CompositeServices.loadImage = [](const QString &path, int w, int h, unsigned short *pixels, int *fileWidth,
                                     int *fileHeight) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->loadImageToRGB48(path, w, h, pixels, fileWidth, fileHeight, true) : MP_ZEROPOINTER;
  };
  m_CompositeServices.saveImage = [](const unsigned short *pixels, int w, int h) {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->saveComposingImage(pixels, w, h) : MP_NOPATH;
  };
  // Capturing this is sound because the function is kept in a member of the same panel, which also
  // serves as the parent of the message box.
  m_CompositeServices.showError = [this](const QString &title, const QString &text) {
    GUI::Critical(this, title, text, tr("OK"), true);
  };
}

// Carries the record's state to the widgets, the opposite direction of the COM_On handlers. The
// picture does not come from the record but from m_ImageContent, so UpdateImageParam has to run
// first when the selection or the picture has changed. Apart from the thumbnail, the controls need
// an active section and a record that names a picture.
void CSePa_MaskControls::UpdateCompositeControls(const SSePa_MaskTypeParam &record, bool active) {
  // Three cases: no picture clears the thumbnail, a picture not yet shown is set once, and one
  // already shown is left alone, so that changing a setting does not set the picture again.
  // Clearing does not touch the flag; UpdateImageParam resets it with the next picture it accepts.
  if (!m_ImageContent.m_Image.IsValid()) {
    m_pCOM_ImageSelector->Clear();
  } else if (!m_bImageThumbnailValid) {
    m_pCOM_ImageSelector->SetImage(m_ImageContent);
    m_bImageThumbnailValid = true;
  }
  for (int i = 0; i < CompositeSliderCount; ++i)
    m_CompositeSliders[static_cast<size_t>(i)]->SetValueRel(record.*(kCompositeSliders[i].field), true);
  for (auto [button, on] : {std::pair{m_pCOM_Tiling, record.bCOM_Tiling}, std::pair{m_pCOM_AutoAspect, record.bCOM_AutoAspect}}) {
    // Keeps setChecked from emitting toggled while the record is merely being displayed. The block
    // ends with each pass of the loop.
    const QSignalBlocker block(button);
    button->setChecked(on);
  }
  const bool v = active && !record.strCOM_ImagePath.isEmpty();
  // The thumbnail needs no picture to be enabled, since clicking it is how the first one gets
  // loaded. Tied to v, an empty slot could not be filled from here.
  m_pCOM_ImageSelector->setEnabled(active);
  // Starts at 1 because the aspect slider has a further condition: with automatic aspect on it
  // stays disabled even when a picture is present.
  for (int i = 1; i < CompositeSliderCount; ++i) m_CompositeSliders[static_cast<size_t>(i)]->SetEnabled(v);
  m_CompositeSliders[0]->SetEnabled(v && !record.bCOM_AutoAspect);
  for (GUI::CPushButton *b : {m_pCOM_Tiling, m_pCOM_AutoAspect, m_pCOM_ImageFlipX, m_pCOM_ImageFlipY, m_pCOM_ImageSave})
    b->setEnabled(v);
  // The defaults button is enabled only while the record differs from a fresh one, so there is
  // something to reset.
  SSePa_MaskTypeParam defaults;
  defaults.SetDefaults();
  m_pCOM_Defaults->setEnabled(v && record.DiffersFromDefaults(defaults));
}

// Prepares the picture for the thumbnail without touching a widget; UpdateCompositeControls shows
// it later. The content is emptied first, so every early return leaves "no picture" behind instead
// of that of the previous mask.
void CSePa_MaskControls::UpdateImageParam() {
  m_ImageContent = SSePa_ThumbnailContent();
  const int slot = SelectedCompositeSlot();
  if (slot < 0 || !m_pSelectivePainter->Masks()->HasSelectedMask()) return;
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  // The record decides whether there is a picture, not the buffer: pixels in the slot are ignored
  // while the path is empty.
  if (masks->GetTypeParam(masks->Selected()).strCOM_ImagePath.isEmpty()) return;
  TSePa_ImageBuffer &image = m_pSelectivePainter->Images()->GetImageBuffer(slot);
  const Helper::SImageRef ref(image.Pixels(), image.Size());
  if (ref.IsValid()) m_ImageContent.m_Image = ref;
  // Reset even if the slot is the same as before, because its pixels may have changed in place, as
  // after loading another file.
  m_bImageThumbnailValid = false;
}

// The texture counterpart of UpdateImageParam, with the same order: empty the content, then fill
// it if a texture mask is selected. It hands on an index, not pixels.
void CSePa_MaskControls::UpdateTextureParam() {
  m_TextureContent = SSePa_ThumbnailContent();
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  if (!masks->HasSelectedMask() || masks->Selected().m_eType != CSePa_MaskDescription::eTEXTURE) return;
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
  const int texture = masks->GetTypeParam(masks->Selected()).iTXT_TextureIdx;
  // A negative index means that no texture is chosen; the content then stays empty.
  if (texture < 0) return;
  m_bTextureThumbnailValid = false;
  m_TextureContent.m_iTextureIdx = texture;
}

// Forgets both pictures and switches the two helper line flags back to their initial value, true,
// which PerspectiveGuide reports.
void CSePa_MaskControls::ResetThumbnails() {
  m_bImageThumbnailValid = false;
  m_bTextureThumbnailValid = false;
  m_ImageContent = SSePa_ThumbnailContent();
  m_TextureContent = SSePa_ThumbnailContent();
  m_bShowHelperH = true;
  m_bShowHelperV = true;
  // The null checks allow a call before the sections have been built.
  if (m_pCOM_ImageSelector != nullptr) m_pCOM_ImageSelector->Clear();
  if (m_pTXT_Thumbnail != nullptr) m_pTXT_Thumbnail->Clear();
}

// The common gate of loading, flipping, saving and the thumbnail: a result of 0 or more can be
// used as a slot number for the image container. Subtype -1 stands for no selection and is sorted
// out before the conversion; the range check then catches an index outside the slots of the type.
int CSePa_MaskControls::SelectedCompositeSlot() const {
  const CSePa_MaskDescription d = m_pSelectivePainter->Masks()->Selected();
  if (d.m_eType != CSePa_MaskDescription::eCOMPOSITE || d.m_iSubType == -1) return -1;
  const int slot = CSePa_MaskDescription::sIndexOf(d.m_eType, d.m_iSubType);
  return slot >= 0 && slot < CSePa_MaskDescription::sNumSubTypes(d.m_eType) ? slot : -1;
}

// Asks for a file, loads it into the slot's buffer and, on success, updates the record. False
// covers several cases: no composite slot, a cancelled dialog, a slot without memory and a failed
// load; just the last one shows a message. Recomputing and signalling are left to the caller, see
// COM_OnImageClicked.
bool CSePa_MaskControls::LoadImage(const QString &startFolder, bool rememberFolder) {
  const int slot = SelectedCompositeSlot();
  if (slot < 0) return false;
  const QString path =
      m_CompositeServices.openImage ? m_CompositeServices.openImage(startFolder, rememberFolder) : QString();
  if (path.isEmpty()) return false;
  TSePa_ImageBuffer &image = m_pSelectivePainter->Images()->GetImageBuffer(slot);
  // The loader writes through the raw pixel pointer, so the slot must own memory before it is
  // called.
  if (!image.HoldsData()) return false;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  SSePa_MaskTypeParam &record = masks->GetTypeParam(masks->Selected());
  int fileWidth = 0, fileHeight = 0;
  // The size passed in is the slot's, while the file's own size comes back through the last two
  // arguments. For a slot of 1200 x 800 and a file of 6000 x 4000, the loader is asked for 1200 x
  // 800 pixels and the record gets 6000 and 4000. An unset service counts as a failed load.
  const int result = m_CompositeServices.loadImage
                         ? m_CompositeServices.loadImage(path, image.Size().width(), image.Size().height(),
                                                         image.Pixels(), &fileWidth, &fileHeight)
                         : MP_ZEROPOINTER;
  if (result == MP_SUCCESS) {
    // The record names only a picture that is really in the slot.
    record.strCOM_ImagePath = path;
    record.iCOM_OriginalWidth = fileWidth;
    record.iCOM_OriginalHeight = fileHeight;
    // Marks the slot as in use, in step with the path just stored in the record.
    image.Param().bOccupied = true;
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::LoadImage() -> Size: %1 / %2   File: %3")
                     .arg(fileWidth)
                     .arg(fileHeight)
                     .arg(path));
    return true;
  }
  // The log gets the name of the result code; the user sees the file name without its folder.
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + SePa_LoadResultName(result));
  if (m_CompositeServices.showError)
    m_CompositeServices.showError(tr("Composingbild laden"),
                                  tr("Das Bild \"%1\" konnte nicht geladen werden.").arg(QFileInfo(path).fileName()));
  return false;
}

// A cancelled or failed load changes nothing in the record, so there is nothing to recompute or
// announce. In this section the handlers that change a slot's pixels send 17, those that change a
// setting send 1.
void CSePa_MaskControls::COM_OnImageClicked() {
  if (!LoadImage(QString(), true)) return;
  Recompute();
  emit SigUpdate(17);
}

// The shared end of the thirteen slider slots. The number picks both the widget and the record
// field: 1 reads the zoom slider and writes fCOM_ZoomRel of the mask selected at that moment. The
// value must be stored before Recompute, and the signal follows last so that receivers find the
// new state.
void CSePa_MaskControls::COM_OnSlider(int slider) {
  // Both the table and the widget array are indexed without a check of their own below.
  if (slider < 0 || slider >= CompositeSliderCount) return;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetTypeParam(masks->Selected()).*(kCompositeSliders[slider].field) =
      m_CompositeSliders[static_cast<size_t>(slider)]->ValueRel();
  Recompute();
  emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnTiling() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetTypeParam(masks->Selected()).bCOM_Tiling = m_pCOM_Tiling->isChecked();
  Recompute();
  emit SigUpdate(1);
}

// Besides the stored flag this affects the aspect slider, which UpdateCompositeControls disables
// while automatic aspect is on.
void CSePa_MaskControls::COM_OnAutoAspect() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetTypeParam(masks->Selected()).bCOM_AutoAspect = m_pCOM_AutoAspect->isChecked();
  Recompute();
  emit SigUpdate(1);
}

// Mirrors (horizontal) or flips the picture in the selected slot with the help of a scratch buffer
// that lives for this call. Exceptions end here because they must not travel out of a slot into
// Qt's event loop; after one, neither the recompute nor the signal takes place.
void CSePa_MaskControls::FlipImage(bool horizontal) {
  const int slot = SelectedCompositeSlot();
  if (slot < 0) return;
  try {
    CSePa_ImageContainer *images = m_pSelectivePainter->Images();
    // Without created images the flip is skipped, but the recompute and the signal still follow.
    if (images->IsCreated()) {
      TSePa_ImageBuffer work;
      // Create reports failure by its return value; turning that into bad_alloc sends it down the
      // same path as the other errors, to the message in the catch block.
      if (!work.Create(images->Size(), TSePa_ImageBuffer::eCP_ON_CREATE)) throw std::bad_alloc();
      if (horizontal) images->tPerformMirror(slot, work);
      else images->tPerformFlip(slot, work);
      // Gives the scratch memory back before Recompute starts instead of holding it until the end
      // of the block.
      work.Destroy();
    }
    Recompute();
    emit SigUpdate(17);
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
}

void CSePa_MaskControls::COM_OnImageFlipX() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()"));
  FlipImage(true);
}

void CSePa_MaskControls::COM_OnImageFlipY() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
  FlipImage(false);
}

// Hands the slot's pixels to the service at the slot's size, not at the size of the file they came
// from. Zoom, scroll and tone stay in the record and are not passed along.
void CSePa_MaskControls::COM_OnImageSave() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::COM_OnImageSave()"));
  const int slot = SelectedCompositeSlot();
  if (slot < 0) return;
  TSePa_ImageBuffer &image = m_pSelectivePainter->Images()->GetImageBuffer(slot);
  // Keeps an unallocated or zero-sized buffer away from the service, which receives a bare pointer
  // with its width and height.
  if (!image.HoldsData() || image.ElementCount() == 0) return;
  if (m_CompositeServices.saveImage)
    m_CompositeServices.saveImage(image.Pixels(), image.Size().width(), image.Size().height());
}
