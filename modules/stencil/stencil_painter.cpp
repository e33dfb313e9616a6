// The stencil painter window (see the header).
#include "modules/stencil/stencil_painter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtGui/QShowEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/state.h"
#include "engine/display/display_conversion.h"
#include "engine/stencil/stencil_copy.h"
#include "engine/stencil/stencil_variation.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/kit_log.h"
#include "kit/labels_frames.h"
#include "kit/numeric_helpers.h"
#include "kit/opacity_widgets.h"
#include "kit/push_buttons.h"
#include "kit/save_dialog.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "modules/module_host.h"
#include "modules/settings_dialogs.h"
#include "modules/stencil/stencil_file.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"
#include "services/progress.h"

// The window's icons live in this library's resource file.
static void InitStencilPainterResources() { Q_INIT_RESOURCE(stencil_icons); }

namespace {
// The tags make Qt treat the tooltip as rich text, which it wraps over several lines. The text
// goes in unescaped, so a "<" or "&" in a translation is read as markup.
QString Tip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

const char *const kGradient = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The search qualities in the order of their levels.
const char *const kQualities[] = {
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityFast"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityGood"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityExcellent"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityWiderange"),
    QT_TRANSLATE_NOOP("CStencilPainter", "StencilQualityUltrawiderange")};

// The keyboard moves of the selected stencil in image pixels: plain arrows,
// Shift and Ctrl, each left, right, up, down.
QPoint MoveDelta(int index) {
  // One step per group of four indices. Index 6, for example, has 6 / 4 = 1 and so step 5, and 6 %
  // 4 = 2, which gives (0, -5): five pixels up. The order must match the index that
  // createShortcuts builds from modifier and direction.
  static const int kSteps[3] = {1, 5, 10};
  if (index < 0 || index >= 12) return QPoint(0, 0);
  const int step = kSteps[index / 4];
  const QPoint directions[4] = {{-step, 0}, {step, 0}, {0, -step}, {0, step}};
  return directions[index % 4];
}
}  // namespace

// Linear mapping of a slider position 0..1 onto the radius range. With a range of 0.009 to 0.05 a
// position of 0.5 gives 0.0295. The outer clamp catches float rounding that would land just past
// an end of the range.
float CStencilPainter::RadiusFromFraction(float fraction) {
  return std::clamp(kMinRadius + (kMaxRadius - kMinRadius) * std::clamp(fraction, 0.0f, 1.0f), kMinRadius, kMaxRadius);
}

// The inverse of RadiusFromFraction, used to set the sliders from a stored radius. A radius
// outside the range lands on an end of the slider. With a range of 0.009 to 0.05 the default
// radius 0.025 gives 0.016 / 0.041, about 0.39.
float CStencilPainter::FractionFromRadius(float radius) {
  return std::clamp((std::clamp(radius, kMinRadius, kMaxRadius) - kMinRadius) / (kMaxRadius - kMinRadius), 0.0f, 1.0f);
}

// The order matters: the window size and the view must exist before BuildControls, which computes
// the overview's height from the one and connects signals to the other. Clear and UpdateControls
// come last because they reach into the buttons and sliders created there.
CStencilPainter::CStencilPainter(QWidget *parent) : GUI::CDialog(parent) {
  // Has to run before BuildControls looks up its icons. Q_INIT_RESOURCE may not be used inside a
  // namespace, which is why its wrapper stands outside the anonymous one.
  InitStencilPainterResources();
  GUI::InitIconTheme();
  // Without a screen (a headless session) the window takes a usable size.
  QRect geometry = Helper::ScreenGeometry();
  if (geometry.isEmpty()) geometry = QRect(0, 0, 1280, 1024);
  // 85 percent of the screen in each direction, cut to whole pixels: the fallback of 1280 x 1024
  // gives 1088 x 870.
  m_WindowSize = QSize(static_cast<int>(geometry.width() * 0.85), static_cast<int>(geometry.height() * 0.85));
  // CustomizeWindowHint drops the default title bar decorations, so the title and the close button
  // have to be asked for again.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::WindowModal);
  setFixedSize(m_WindowSize);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Stencil Painter"));

  auto *row = new QHBoxLayout(this);
  row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pStencilLabel = new CStencilLabel(this, this);
  m_pStencilLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The stretch factor gives the view the width that the fixed control column leaves over.
  row->addWidget(m_pStencilLabel, 1);
  row->addSpacing(3);
  // Room for four wide buttons plus a margin, 344 units before scaling. BuildControls takes 20
  // units off this for the usable width inside a group box.
  const int columnWidth = ScaleToScreen(40) + 4 * ScaleToScreen(76);
  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop);
  BuildControls(column, columnWidth);
  row->addLayout(column);

  connect(m_pStencilLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
  // The direct connection runs the slot inside the emit, so the mode flag has already changed when
  // the view carries on after its signal. The same holds for SigCreatePixmap and the rebuild flag.
  connect(m_pStencilLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
          Qt::DirectConnection);
  connect(m_pStencilLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
  connect(m_pStencilLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap,
          Qt::DirectConnection);
  // Clear runs a slot only for a button whose state really changes, so the explicit UpdateControls
  // makes sure that the widgets match the state in every case.
  Clear();
  UpdateControls();
}

CStencilPainter::~CStencilPainter() { ReleaseBuffers(); }

// Creates the column from top to bottom and fills m_Buttons, which the rest of the class indexes
// without null checks; a new EButton value therefore needs its button here. The widgets belong to
// their Qt parents, and the members only point to them.
void CStencilPainter::BuildControls(QBoxLayout *column, int columnWidth) {
  const int inner = columnWidth - ScaleToScreen(20);
  const int square = ScaleToScreen(34), wide = ScaleToScreen(76);
  // Shows the themed icon when there is one, otherwise the sign as text, and registers the button
  // under its key. An invalid size leaves the sizing to the caller, as for Export and Import.
  const auto button = [&](QPushButton *b, EButton which, const char *icon, const char *sign, const char *tip,
                          QSize size) {
    const QIcon themed = GUI::ThemeIcon(icon);
    if (themed.isNull())
      b->setText(QString::fromUtf8(sign));
    else
      b->setIcon(themed);
    if (size.isValid()) b->setFixedSize(size);
    b->setToolTip(Tip(tr(tip)));
    // Push buttons in a QDialog are auto-default unless told otherwise, and the Enter key would
    // then click one of them.
    b->setAutoDefault(false);
    m_Buttons[which] = b;
    return b;
  };
  // Appends the group to the column at once, so the order of the calls is the order on screen.
  const auto box = [&](QGroupBox *group, const QString &title) {
    group->setTitle(title);
    group->setFixedWidth(columnWidth);
    column->addWidget(group);
    auto *layout = new QVBoxLayout(group);
    return layout;
  };
  const auto sizeSlider = [&](QWidget *parent, const char *tip) {
    auto *slider = new GUI::CSlider(parent, tr("Größe"), QStringLiteral("-"), QStringLiteral("+"));
    slider->SetGradient(QString::fromLatin1(kGradient));
    // The slider's default position stands for the radius of a default-constructed stencil, so it
    // follows a change of that default by itself.
    slider->SetDefaultValueRel(FractionFromRadius(SStencil().fRadiusRel));
    slider->SetTracking(true);
    slider->setToolTip(Tip(tr(tip)));
    return slider;
  };

  // General: the overview, zoom, the variation view and the two view switches.
  auto *general = new QGroupBox(this);
  QVBoxLayout *generalLayout = box(general, tr("Allgemeine Elemente"));
  m_pRadarLabel = new CStencilPainterRadarLabel(general, this);
  // Gives the overview the proportions of the window. An inner width of 324 in a window of 1088 x
  // 870 gives a height of 259. The max keeps the divisor from being zero.
  const int radarHeight = Helper::RoundToInt(static_cast<float>(inner) * static_cast<float>(m_WindowSize.height()) /
                                             static_cast<float>(std::max(1, m_WindowSize.width())));
  m_pRadarLabel->setFixedSize(inner, radarHeight);
  generalLayout->addWidget(m_pRadarLabel, 0, Qt::AlignHCenter);
  // The overview talks to the view directly; its zoom centre and wheel signals do not pass through
  // a slot of this class.
  connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pStencilLabel, &CStencilLabel::OnSetZoomCenter);
  connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigWheel, m_pStencilLabel, &CStencilLabel::OnWheel);

  m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
  m_pZoomSlider->SetTracking(true);
  m_pZoomSlider->SetDefaultValueRel(0.0f);
  m_pZoomSlider->setToolTip(Tip(tr("tooltip Stencil Window Zoom")));
  generalLayout->addWidget(m_pZoomSlider);
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
  generalLayout->addSpacing(20);

  auto *variationRow = new QHBoxLayout();
  auto *variation = button(new GUI::CPushButton(general), eVARIATION, "StencilShowVariation", "\u25d1",
                           QT_TR_NOOP("tooltip Stencil Window Show Variation"), QSize(square, square));
  variation->setCheckable(true);
  variationRow->addWidget(variation);
  m_pVariationSlider = new HDRSlider(general, QStringLiteral("-"), QStringLiteral("+"));
  m_pVariationSlider->setGradient(QString::fromLatin1(kGradient));
  m_pVariationSlider->setFixedWidth(inner - 2 * square);
  m_pVariationSlider->setSpinBoxVisible(false);
  // The same value that Clear gives m_fVariationIntensity; the two should change together.
  m_pVariationSlider->setDefaultValueRel(0.5f);
  m_pVariationSlider->tracking = true;
  m_pVariationSlider->setToolTip(Tip(tr("tooltip Stencil Window Variation Intensity")));
  variationRow->addWidget(m_pVariationSlider);
  generalLayout->addLayout(variationRow);
  // The signal toggled also fires when code changes the state with setChecked, which Clear and
  // OnSetNewStencil build on. With clicked, only the user's clicks and click() calls would reach
  // the slot.
  connect(variation, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
  connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
  generalLayout->addSpacing(4);

  auto *switchRow = new QHBoxLayout();
  auto *active = button(new GUI::CPushButton(general), eSTENCILS_ACTIVE, "StencilActive", "\u2713",
                        QT_TR_NOOP("tooltip Stencil Window Stencil Active"), QSize(wide, square));
  active->setCheckable(true);
  auto *sources = button(new GUI::CPushButton(general), eSHOW_SOURCES, "StencilShowSources", "\u25cc",
                         QT_TR_NOOP("tooltip Stencil Window Show Sources"), QSize(wide, square));
  sources->setCheckable(true);
  switchRow->addWidget(active);
  switchRow->addWidget(sources);
  switchRow->addStretch(1);
  generalLayout->addLayout(switchRow);
  connect(active, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
  connect(sources, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);

  // The search quality.
  m_pParameterBox = new GUI::COpacityGroupBox(this);
  QVBoxLayout *parameterLayout = box(m_pParameterBox, tr("Stencil Parameter"));
  m_pQualityComboBox = new GUI::CComboBox(m_pParameterBox);
  m_pQualityComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pQualityComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pQualityComboBox->setMaxVisibleItems(5);
  // A row's number has to equal its quality level: OnQualitySelected casts the row back to
  // EQualities, and UpdateControls selects the row by m_eQuality. A new level needs its text in
  // kQualities at the same position.
  for (int level = eFAST; level <= eULTRAWIDERANGE; ++level)
    m_pQualityComboBox->addItem(tr(kQualities[level]), QVariant::fromValue(static_cast<EQualities>(level)));
  m_pQualityComboBox->setToolTip(Tip(tr("tooltip Stencil Window Qualities")));
  parameterLayout->addWidget(m_pQualityComboBox);
  // Connected only after the rows are in, because adding the first row makes it current and emits
  // currentIndexChanged, which would overwrite m_eQuality.
  connect(m_pQualityComboBox, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);

  // New stencils and the whole list.
  m_pCountBox = new GUI::COpacityGroupBox(this);
  // UpdateControls replaces this title with the stencil count, so it needs no translation.
  QVBoxLayout *countLayout = box(m_pCountBox, QStringLiteral("Placeholder"));
  auto *newRow = new QHBoxLayout();
  // This button and the other four in the count and selection boxes must stay COpacityPushButton
  // objects, since UpdateControls casts them to that type without a check.
  auto *newStencil = button(new GUI::COpacityPushButton(m_pCountBox), eNEW_STENCIL, "StencilNew", "+",
                            QT_TR_NOOP("tooltip Stencil Window New Stencil"), QSize(square, square));
  newStencil->setCheckable(true);
  newRow->addWidget(newStencil);
  m_pNewSizeSlider = sizeSlider(m_pCountBox, QT_TR_NOOP("tooltip Stencil Window New Stencil Size"));
  m_pNewSizeSlider->setFixedWidth(inner - 2 * square);
  newRow->addWidget(m_pNewSizeSlider);
  countLayout->addLayout(newRow);
  connect(newStencil, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
  connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
  auto *allRow = new QHBoxLayout();
  auto *recalc = button(new GUI::COpacityPushButton(m_pCountBox), eRECALC_ALL, "StencilRecalcAll", "\u21bb",
                        QT_TR_NOOP("tooltip Stencil Window Recalc All"), QSize(wide, square));
  auto *deleteAll = button(new GUI::COpacityPushButton(m_pCountBox), eDELETE_ALL, "StencilDeleteAll", "\u2715\u2715",
                           QT_TR_NOOP("tooltip Stencil Window Delete All"), QSize(wide, square));
  allRow->addWidget(recalc);
  allRow->addWidget(deleteAll);
  allRow->addStretch(1);
  countLayout->addLayout(allRow);
  connect(recalc, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
  connect(deleteAll, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);

  // The selected stencil.
  m_pSelectionBox = new GUI::COpacityGroupBox(this);
  QVBoxLayout *selectionLayout = box(m_pSelectionBox, tr("Selektierter Bereich"));
  m_pSizeSlider = sizeSlider(m_pSelectionBox, QT_TR_NOOP("tooltip Stencil Window Stencil Size"));
  m_pSizeSlider->setFixedWidth(inner);
  selectionLayout->addWidget(m_pSizeSlider);
  // The two signals split the work: each value change only stores the new radius, while the end of
  // the operation starts the source search and the sorting. The slider for new stencils needs just
  // the first, as it has no stencil to search for.
  connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
  connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
  auto *selectedRow = new QHBoxLayout();
  auto *bestMatch = button(new GUI::COpacityPushButton(m_pSelectionBox), eBEST_MATCH, "StencilBestMatch", "\u25ce",
                           QT_TR_NOOP("tooltip Stencil Window Best Match"), QSize(wide, square));
  auto *remove = button(new GUI::COpacityPushButton(m_pSelectionBox), eDELETE, "StencilDelete", "\u2715",
                        QT_TR_NOOP("tooltip Stencil Window Delete"), QSize(wide, square));
  selectedRow->addWidget(bestMatch);
  selectedRow->addWidget(remove);
  selectedRow->addStretch(1);
  selectionLayout->addLayout(selectedRow);
  connect(bestMatch, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
  connect(remove, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);

  // Export and import.
  auto *exchange = new QGroupBox(this);
  QVBoxLayout *exchangeLayout = box(exchange, tr("Datenaustausch"));
  auto *exchangeRow = new QHBoxLayout();
  auto *exportButton = button(new GUI::CPushButton(exchange), eEXPORT, "Stencil_Export", "", QT_TR_NOOP("tooltip Stencil Window Export"),
                              QSize());
  // Set after the helper has run, so the caption appears whether or not the theme has an icon.
  exportButton->setText(tr("Export"));
  exportButton->setFixedHeight(square);
  exportButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto *importButton = button(new GUI::CPushButton(exchange), eIMPORT, "Stencil_Import", "", QT_TR_NOOP("tooltip Stencil Window Import"),
                              QSize());
  importButton->setText(tr("Import"));
  importButton->setFixedHeight(square);
  importButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  exchangeRow->addWidget(exportButton);
  exchangeRow->addSpacing(20);
  exchangeRow->addWidget(importButton);
  exchangeLayout->addLayout(exchangeRow);
  connect(exportButton, &QPushButton::clicked, this, &CStencilPainter::OnExport);
  connect(importButton, &QPushButton::clicked, this, &CStencilPainter::OnImport);

  column->addStretch(1);
  auto *finishFrame = new GUI::CGlobalSectionFrame(this);
  finishFrame->setFixedWidth(columnWidth);
  auto *finishLayout = new QVBoxLayout(finishFrame);
  auto *finish = new QPushButton(tr("Beenden"), finishFrame);
  finish->setFixedSize(inner, square);
  finish->setToolTip(Tip(tr("tooltip Stencil Window Finish")));
  finish->setAutoDefault(false);
  m_Buttons[eFINISH] = finish;
  finishLayout->addWidget(finish, 0, Qt::AlignHCenter);
  column->addWidget(finishFrame);
  connect(finish, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
}

// ---- operations for the main window ----

bool CStencilPainter::Show(const unsigned short *pixels, int width, int height) {
  // The result stays false for a missing or empty image, for a failed allocation and for a window
  // that ends with eCONTROLLED_CLOSED.
  bool result = false;
  if (pixels != nullptr && width > 0 && height > 0) {
    try {
      // Must come before m_Image.Set, because CreateBuffers starts with ReleaseBuffers, and that
      // clears m_Image.
      CreateBuffers(width, height);
      // The pixels are borrowed, not copied, so the caller has to keep them alive until Show
      // returns. The cast is needed for the type of m_Image; CreatePixmap takes the image as the
      // unchanged original for each rebuild.
      m_Image.Set(const_cast<quint16 *>(pixels), QSize(width, height));
      result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    } catch (const std::bad_alloc &) {
      GUI::LogLine(QStringLiteral("CStencilPainter::Show() -> out of memory for %1 x %2").arg(width).arg(height));
    }
    // Runs after the window has closed and also after a failed allocation. It drops the reference
    // to the caller's pixels, so a later CreatePixmap returns null instead of reading them.
    ReleaseBuffers();
  }
  // Runs on other threads take the stencils as the user left them.
  PublishCopyList();
  GUI::LogLine(QStringLiteral("CStencilPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
  return result;
}

// Back to the initial state, except for the search quality, which keeps its value. Each flag is
// assigned as well as its button, because setChecked on a button that already has the state emits
// nothing and would leave a differing flag as it was.
void CStencilPainter::Clear() {
  m_pStencilLabel->RemoveAll();
  m_fVariationIntensity = 0.5f;
  m_NewStencil = SStencil();
  // A button whose state changes runs its slot.
  m_bShowVariation = false;
  m_Buttons[eVARIATION]->setChecked(false);
  m_bStencilsActive = true;
  m_Buttons[eSTENCILS_ACTIVE]->setChecked(true);
  m_bShowSources = false;
  m_Buttons[eSHOW_SOURCES]->setChecked(false);
  m_pStencilLabel->Reset();
  m_bRecreatePixmap = true;
  m_bNewStencilMode = false;
  m_Buttons[eNEW_STENCIL]->setChecked(false);
  // Last, after RemoveAll, so that readers of the published list see it empty as well.
  PublishCopyList();
}

// Creates the shortcuts with their signals blocked; UpdateShortcuts then decides which may act. A
// null result from createShortcut is tolerated throughout, and an editing shortcut that was not
// created is not stored either.
void CStencilPainter::createShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  settings->setGroup(shortcutGroup());
  const auto make = [&](const char *name, int modifier = ShortcutSettings::eAS_WRITTEN) {
    QShortcut *shortcut = settings->createShortcut(this, QString::fromLatin1(name), modifier);
    if (shortcut != nullptr) shortcut->blockSignals(true);
    return shortcut;
  };
  const auto edit = [&](const char *name, auto action, int modifier = ShortcutSettings::eAS_WRITTEN) {
    QShortcut *shortcut = make(name, modifier);
    if (shortcut == nullptr) return shortcut;
    connect(shortcut, &QShortcut::activated, this, action);
    // The key is the name followed by the modifier as a number, for example "moveLeft2", which
    // keeps the three variants of one direction apart. Shortcut() builds the same string for its
    // search.
    m_EditShortcuts.emplace_back(QString::fromLatin1(name) + QString::number(modifier), shortcut);
    return shortcut;
  };
  m_pZoomIn = make("zoomIn");
  if (m_pZoomIn != nullptr) connect(m_pZoomIn, &QShortcut::activated, m_pStencilLabel, &CStencilLabel::OnZoomIn);
  m_pZoomOut = make("zoomOut");
  if (m_pZoomOut != nullptr) connect(m_pZoomOut, &QShortcut::activated, m_pStencilLabel, &CStencilLabel::OnZoomOut);
  m_pEnableStencils = make("enableStencils");
  // Going through the button keeps its checked state and its slot in step with the key. A disabled
  // button ignores click(), so the same detour in the new and delete shortcuts makes them obey the
  // limits set in UpdateControls.
  if (m_pEnableStencils != nullptr)
    connect(m_pEnableStencils, &QShortcut::activated, this, [this] { m_Buttons[eSTENCILS_ACTIVE]->click(); });
  edit("newStencil", [this] { m_Buttons[eNEW_STENCIL]->click(); });
  edit("deleteSelected", [this] { m_Buttons[eDELETE]->click(); });
  edit("sizePlus", [this] { OnSizePlus(); });
  edit("sizeMinus", [this] { OnSizeMinus(); });
  edit("selectPrevious", [this] { OnSelectOther(0); });
  edit("selectNext", [this] { OnSelectOther(1); });
  static const char *const kDirections[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
  for (int modifier = 0; modifier < 3; ++modifier) {
    for (int direction = 0; direction < 4; ++direction) {
      // Must fit MoveDelta: modifier 1 with direction 3 gives index 7, which is five pixels down.
      const int index = 4 * modifier + direction;
      QShortcut *shortcut = edit(kDirections[direction], [this, index] { OnMoveStencil(index); }, modifier);
      // Every move searches for a source again, so holding the key down moves the stencil once
      // instead of queuing up searches.
      if (shortcut != nullptr) shortcut->setAutoRepeat(false);
    }
  }
  // Must be set before the call below, which otherwise returns at once and leaves every shortcut
  // blocked.
  m_bShortcutsCreated = true;
  UpdateShortcuts();
}

// The zoom and enable shortcuts live in their own members and exist as variant 0 only; the others
// are found by name and variant. Returns null for an unknown name and for a shortcut that could
// not be created.
QShortcut *CStencilPainter::Shortcut(const QString &name, int variant) const {
  if (variant == 0 && name == QLatin1String("zoomIn")) return m_pZoomIn;
  if (variant == 0 && name == QLatin1String("zoomOut")) return m_pZoomOut;
  if (variant == 0 && name == QLatin1String("enableStencils")) return m_pEnableStencils;
  const QString key = name + QString::number(variant);
  for (const auto &entry : m_EditShortcuts)
    if (entry.first == key) return entry.second;
  return nullptr;
}

unsigned CStencilPainter::GetStencilCount() const { return m_pStencilLabel->GetStencilCount(); }

// A negative index gives the defaults, in line with what the list returns for a free slot or an
// index past 499.
SStencil CStencilPainter::GetStencil(int index) const {
  return index < 0 ? SStencil() : m_pStencilLabel->GetStencil(static_cast<unsigned>(index));
}

// Republishes the copy list after every record, so other threads see each change at once. The
// preview is left alone here; showEvent marks it for rebuilding when the window opens.
void CStencilPainter::SetStencil(unsigned index, const SStencil &stencil) {
  m_pStencilLabel->SetStencil(index, stencil);
  PublishCopyList();
}

// Rebuilds the list and stores a copy for other threads. The returned reference points to the
// list's own buffer, which the next build overwrites, so it suits only the thread that edits the
// stencils.
const SStencilCopyList &CStencilPainter::BuildCopyList() {
  const SStencilCopyList &list = m_pStencilLabel->BuildCopyList();
  // Covers the copying into the published list alone. The slots themselves are not protected by
  // this lock, so the building above must stay on the thread that changes them.
  const std::lock_guard<std::mutex> lock(m_PublishedLock);
  *m_pPublished = list;
  return list;
}

void CStencilPainter::PublishCopyList() { BuildCopyList(); }

// Returns a copy made under the lock, about 10 KB (five arrays of 500 floats and the count), so
// the caller's list cannot change while a run is using it.
SStencilCopyList CStencilPainter::PublishedCopyList() const {
  const std::lock_guard<std::mutex> lock(m_PublishedLock);
  return *m_pPublished;
}

// ---- buffers and pixmaps ----

void CStencilPainter::CreateBuffers(int width, int height) {
  // Also detaches the current image, so the caller has to set it afterwards.
  ReleaseBuffers();
  // Widened before multiplying, because the product can exceed an int: 50000 x 50000 is 2.5
  // billion. An image of 6000 x 4000 needs 144 MB for the three 16-bit channels and 96 MB for the
  // 32-bit pixels.
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  m_RGBBuffer.assign(pixels * 3, 0);
  m_ARGBBuffer.assign(pixels, 0);
  // The new pixmaps are null, which CreatePixmap takes as "not built yet".
  m_pPixmaps[0] = std::make_unique<QPixmap>();
  m_pPixmaps[1] = std::make_unique<QPixmap>();
}

void CStencilPainter::ReleaseBuffers() {
  m_pPixmaps[0].reset();
  m_pPixmaps[1].reset();
  // Swapping with an empty temporary gives the memory back; clear() would keep the capacity of a
  // large image allocated.
  std::vector<quint16>().swap(m_RGBBuffer);
  std::vector<quint32>().swap(m_ARGBBuffer);
  m_Image.Clear();
}

// Index 0 is the preview with stencils and variation, index 1 the plain image. A call rebuilds
// what is stale in both, whichever is asked for. The pixmap stays owned by the painter: a rebuild
// changes its content in place, and ReleaseBuffers ends its life.
const QPixmap *CStencilPainter::CreatePixmap(unsigned index) {
  if (index >= 2 || !m_pPixmaps[0] || !m_pPixmaps[1] || !m_Image.IsValid()) return nullptr;
  const int width = m_Image.size.width(), height = m_Image.size.height();
  const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  // Guards the writes below: the buffers must hold three values and one 32-bit pixel for each
  // image pixel. Larger buffers are accepted.
  if (m_RGBBuffer.size() < values || m_ARGBBuffer.size() < values / 3) return nullptr;
  for (unsigned i = 0; i < 2; ++i) {
    // Skips a pixmap that is already built, unless a change has marked both as stale.
    if (!m_bRecreatePixmap && !m_pPixmaps[i]->isNull()) continue;
    // Every round starts from the untouched image. Otherwise the copies of an earlier rebuild
    // would remain visible, and pixmap 1 would show the corrections made for pixmap 0.
    std::copy(m_Image.pixels, m_Image.pixels + values, m_RGBBuffer.begin());
    if (i == 0) {
      if (m_bStencilsActive && !m_pStencilLabel->ShowsUncorrected()) {
        const SStencilCopyList &copies = m_pStencilLabel->BuildCopyList();
        // Writes into the working buffer and gets the original image as a separate last argument,
        // so the borrowed pixels stay available unaltered for the next round.
        MP_StencilApplyCopies(static_cast<int>(copies.count), copies.destX, copies.destY, copies.radius, copies.srcX,
                              copies.srcY, width, height, m_RGBBuffer.data(), m_Image.pixels);
      }
      // Applied after the copies so that it shows the corrected image, and in place, with the same
      // buffer as input and output.
      if (m_bShowVariation)
        MP_StencilCalcVariation(m_fVariationIntensity, width, height, m_RGBBuffer.data(), m_RGBBuffer.data());
    }
    MP_UI_ConvertRGB48ToARGB(width, height, m_RGBBuffer.data(), m_ARGBBuffer.data());
    // The QImage only refers to m_ARGBBuffer, which the next round overwrites, so it has to become
    // a pixmap within this round. The stride is 4 * width bytes because each pixel is one quint32
    // without padding.
    const QImage image(reinterpret_cast<const uchar *>(m_ARGBBuffer.data()), width, height, 4 * width,
                       QImage::Format_ARGB32);
    *m_pPixmaps[i] = QPixmap::fromImage(image);
  }
  // Cleared only after both rounds; clearing it inside the loop would leave pixmap 1 stale.
  m_bRecreatePixmap = false;
  return m_pPixmaps[index].get();
}

// ---- refresh ----

void CStencilPainter::UpdateAll() {
  // The common refresh after a change. The view's geometry comes before ClampAll, since clamping
  // works with the image size, and UpdateControls comes last so that the sliders show the clamped
  // values. The update() calls merely schedule a repaint, which then finds the final state.
  m_pStencilLabel->UpdateGeometry();
  m_pStencilLabel->ClampAll();
  m_pStencilLabel->update();
  m_pRadarLabel->UpdateGeometry();
  m_pRadarLabel->update();
  UpdateControls();
}

// Carries the state into the widgets, never the other way round. Most slots end here through
// UpdateAll, so a widget set here must not start its own slot again, or the two would call each
// other.
void CStencilPainter::UpdateControls() {
  const unsigned n = m_pStencilLabel->GetStencilCount();
  const bool active = m_pStencilLabel->IsEditable();
  const auto enable = [](QWidget *widget, bool on) { widget->setEnabled(on); };
  if (active) {
    // Disabled once all 500 slots are taken.
    enable(m_Buttons[eNEW_STENCIL], n < eMAX_STENCILS);
    // The two size sliders are never enabled together: the one for new stencils belongs to this
    // mode, the other to a selected stencil.
    if (m_bNewStencilMode) {
      m_pNewSizeSlider->SetEnabled(true);
      m_pSizeSlider->SetEnabled(false);
      enable(m_Buttons[eDELETE], false);
      enable(m_Buttons[eBEST_MATCH], false);
    } else {
      m_pNewSizeSlider->SetEnabled(false);
      const int selected = m_pStencilLabel->GetSelectedIndex();
      if (selected >= 0) {
        const SStencil stencil = m_pStencilLabel->GetStencil(static_cast<unsigned>(selected));
        m_pSizeSlider->SetValueRel(FractionFromRadius(stencil.fRadiusRel), true);
        m_pSizeSlider->SetEnabled(true);
        enable(m_Buttons[eDELETE], true);
        // Offered only for a stencil whose source was set by hand or whose search failed, since
        // the button can do nothing but switch the automatic search on.
        enable(m_Buttons[eBEST_MATCH], !stencil.bFindBestMatch);
      } else {
        m_pSizeSlider->SetEnabled(false);
        enable(m_Buttons[eDELETE], false);
        enable(m_Buttons[eBEST_MATCH], false);
      }
    }
  } else {
    enable(m_Buttons[eNEW_STENCIL], false);
    m_pNewSizeSlider->SetEnabled(false);
    m_pSizeSlider->SetEnabled(false);
    enable(m_Buttons[eDELETE], false);
    enable(m_Buttons[eBEST_MATCH], false);
  }
  {
    // Without the blocker the new value could run OnZoomUpdated, which calls UpdateAll and so
    // leads back to this method.
    const QSignalBlocker block(m_pZoomSlider);
    m_pZoomSlider->SetValueRel(m_pStencilLabel->GetZoomFraction(), true);
  }
  const float opacity = active ? 1.0f : 0.25f;
  for (GUI::COpacityGroupBox *group : {m_pParameterBox, m_pCountBox, m_pSelectionBox}) group->SetOpacity(opacity);
  // The unchecked cast holds only for these five buttons, which BuildControls creates as
  // COpacityPushButton. The others are of other types and must not be added to this list.
  for (EButton which : {eNEW_STENCIL, eBEST_MATCH, eDELETE, eRECALC_ALL, eDELETE_ALL})
    static_cast<GUI::COpacityPushButton *>(m_Buttons[which])->SetOpacity(opacity);
  m_pNewSizeSlider->SetOpacity(opacity);
  m_pSizeSlider->SetOpacity(opacity);
  m_pVariationSlider->setEnabledSilently(m_bShowVariation);
  {
    const QSignalBlocker block(m_pVariationSlider);
    m_pVariationSlider->setValueRel(m_fVariationIntensity);
  }
  // With 12 stencils the title ends in "( 12/500 )".
  m_pCountBox->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                        QString::asprintf("( %i/%i )", static_cast<int>(n), static_cast<int>(eMAX_STENCILS)));
  m_pNewSizeSlider->SetValueRel(FractionFromRadius(m_NewStencil.fRadiusRel), true);
  // These three depend on the count alone and stay usable while the view is not editable.
  for (EButton which : {eRECALC_ALL, eDELETE_ALL, eEXPORT}) enable(m_Buttons[which], n > 0);
  enable(m_Buttons[eIMPORT], true);
  enable(m_Buttons[eFINISH], true);
  {
    // Selecting the row would otherwise count as a choice by the user and run OnQualitySelected.
    const QSignalBlocker block(m_pQualityComboBox);
    m_pQualityComboBox->setCurrentIndex(m_eQuality);
  }
  UpdateShortcuts();
}

// Three levels of access: zooming works as soon as the shortcuts exist, switching the stencils
// needs the pointer inside the window, and editing needs an editable view on top of that. Blocking
// the signals leaves the key assignments themselves in place.
void CStencilPainter::UpdateShortcuts() {
  if (!m_bShortcutsCreated) return;
  const bool editable = m_bMouseInside && m_pStencilLabel->IsEditable();
  for (QShortcut *shortcut : {m_pZoomIn, m_pZoomOut})
    if (shortcut != nullptr) shortcut->blockSignals(false);
  if (m_pEnableStencils != nullptr) m_pEnableStencils->blockSignals(!m_bMouseInside);
  for (const auto &entry : m_EditShortcuts) entry.second->blockSignals(!editable);
}

// The new flag takes effect through UpdateAll, which ends in UpdateShortcuts.
void CStencilPainter::SetMouseInside(bool inside) {
  m_bMouseInside = inside;
  UpdateAll();
}

// ---- events ----

void CStencilPainter::showEvent(QShowEvent *event) {
  // Every opening starts with a reset view, stale pixmaps and the new-stencil mode off, while the
  // stencils themselves stay.
  m_pStencilLabel->Reset();
  m_bRecreatePixmap = true;
  m_bNewStencilMode = false;
  GUI::SetChecked(m_Buttons[eNEW_STENCIL], false, true);
  // Fitting needs the current geometry, so this comes first. The zoom fraction that results from
  // the fit then becomes the slider's default, which makes resetting the slider return to the
  // fitted view.
  m_pStencilLabel->UpdateGeometry();
  m_pStencilLabel->ZoomToFit();
  m_pZoomSlider->SetDefaultValueRel(m_pStencilLabel->GetZoomFraction());
  UpdateAll();
  setFocus(Qt::OtherFocusReason);
  GUI::CDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent *event) {
  SetMouseInside(true);
  GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent *event) {
  // A leave event also arrives when the pointer moves onto the window's own title bar or border.
  // The frame geometry includes these, so the editing keys keep working there.
  if (!frameGeometry().contains(QCursor::pos())) SetMouseInside(false);
  GUI::CDialog::leaveEvent(event);
}

// ---- slots ----

void CStencilPainter::OnUpdate() { UpdateAll(); }

// If the button changes, its toggled signal runs OnNewStencil, which releases the grabs and
// refreshes the window. If it already has the state, only the flag is written.
void CStencilPainter::OnSetNewStencil(bool on) {
  m_bNewStencilMode = on;
  m_Buttons[eNEW_STENCIL]->setChecked(on);
}

// Just marks the pixmaps as stale. The work is done in the next CreatePixmap call, so several
// changes in a row cost one rebuild.
void CStencilPainter::OnCreatePixmap() { m_bRecreatePixmap = true; }

void CStencilPainter::OnZoomUpdated() {
  // UpdateAll reads the zoom back from the view, so the slider ends up at the value the view has
  // accepted.
  m_pStencilLabel->SetZoomFraction(m_pZoomSlider->ValueRel());
  UpdateAll();
}

void CStencilPainter::OnEnableVariation(bool on) {
  m_bShowVariation = on;
  m_bRecreatePixmap = true;
  UpdateAll();
}

void CStencilPainter::OnVariationIntensityUpdated() {
  m_fVariationIntensity = m_pVariationSlider->valueRel();
  // The variation is computed into pixmap 0, so a new intensity needs a rebuild and not just a
  // repaint.
  m_bRecreatePixmap = true;
  UpdateAll();
}

void CStencilPainter::OnEnableStencils(bool on) {
  m_bStencilsActive = on;
  m_bRecreatePixmap = true;
  UpdateAll();
}

void CStencilPainter::OnShowSources(bool on) {
  m_bShowSources = on;
  m_bRecreatePixmap = true;
  UpdateAll();
}

// Searches every stencil again in slot order, each followed by the neighbours whose source touches
// its destination, so a stencil may be searched more than once. The radii stay the same, which is
// why no sorting follows.
void CStencilPainter::OnRecalcAll() {
  const unsigned n = m_pStencilLabel->GetStencilCount();
  if (n > 0) {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(19, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
    const double stamp = MP_GetTimeStamp();
    unsigned done = 0;
    for (unsigned i = 0; i < eMAX_STENCILS; ++i) {
      if (m_pStencilLabel->Slot(i).m_bInUse) {
        m_pStencilLabel->FindBestMatch(i);
        m_pStencilLabel->RematchOverlapping(i);
        ++done;
      }
      // Measured by stencils rather than slots: after three of four it reports 0.75, and free
      // slots repeat the last value. The check for n > 0 above also protects this division.
      ProgressValue(19, static_cast<float>(done) / static_cast<float>(n));
    }
    GUI::LogLine(QStringLiteral("OnRecalcAll: %1 ms").arg(MP_GetElapsedMs(stamp)));
    // Leaves the finished progress window on screen for a moment.
    QThread::msleep(250);
    ProgressFinish(&progress);
  }
  UpdateAll();
}

// The single place that decides the last argument of the three SecurityQuery calls in this class.
bool CStencilPainter::AskConfirmations() const { return true; }

void CStencilPainter::OnDeleteAll() {
  if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                          tr("Ja"), tr("Nein"), AskConfirmations()))
    return;
  m_pStencilLabel->RemoveAll();
  m_bRecreatePixmap = true;
  UpdateAll();
}

void CStencilPainter::OnNewStencil(bool on) {
  // A grabbed handle is what marks a stencil as selected, so entering the mode gives up the
  // selection. Leaving it releases nothing.
  if (on) m_pStencilLabel->ReleaseGrabs();
  m_bNewStencilMode = on;
  UpdateAll();
}

void CStencilPainter::OnNewSizeUpdated() {
  // Changes the template only; stencils already placed keep their radius.
  m_NewStencil.fRadiusRel = RadiusFromFraction(m_pNewSizeSlider->ValueRel());
  UpdateAll();
}

// Runs for each slider change and leaves out the costly search, so dragging stays fluid.
void CStencilPainter::OnSizeUpdated() {
  ApplySelectedSize(false);
  UpdateAll();
}

// Stores the final radius again and then makes up for the search and sorting that the intermediate
// steps left out.
void CStencilPainter::OnSizeUpdateFinished() {
  ApplySelectedSize(true);
  UpdateAll();
}

void CStencilPainter::OnBestMatch() {
  // False means switching the automatic search on, whatever the flag was; OnToggleBestMatch passes
  // true to flip it.
  SetSelectedBestMatch(false);
  UpdateAll();
}

void CStencilPainter::OnToggleBestMatch() {
  SetSelectedBestMatch(true);
  UpdateAll();
}

void CStencilPainter::OnDeleteSelected() {
  // Checked before the question, so that the user is not asked about deleting nothing.
  if (!m_pStencilLabel->HasSelection()) {
    UpdateAll();
    return;
  }
  if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                          tr("Ja"), tr("Nein"), AskConfirmations()))
    return;
  m_pStencilLabel->DeleteSelected();
  UpdateAll();
}

// An empty result means that the user cancelled. When fileDialog is set, it replaces the real
// dialogs, and its path for saving still goes through PathForFilter; a path for opening is passed
// on as it is.
QString CStencilPainter::AskFile(bool save, const QString &caption, const QString &start) {
  const QString filter = QStringLiteral("*.%1").arg(StencilFile::Extension());
  if (fileDialog) return save ? GUI::PathForFilter(fileDialog(save, caption, start, filter), filter)
                              : fileDialog(save, caption, start, filter);
  return save ? GUI::GetSaveFileName(this, caption, start, filter)
              : QFileDialog::getOpenFileName(this, caption, start, filter);
}

void CStencilPainter::OnExport() {
  GUI::LogLine(QStringLiteral("CStencilPainter::OnExport()"));
  // Qt does not support exceptions that leave a slot, so they are caught and reported here.
  // OnImport does the same.
  try {
    QString folder;
    GetSettingsDialogPath(folder);
    const QString path = AskFile(true, tr("Korrekturen speichern"), folder + QStringLiteral("/") + tr("Meine Korrekturen"));
    if (path.isEmpty()) return;
    // Remembered before writing, so the folder is offered again even if the export fails. A
    // cancelled dialog has returned already and leaves the last path as it was.
    if (ModuleHost *host = CurrentModuleHost()) host->setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    QString error;
    if (!StencilFile::Export(*m_pStencilLabel, path, &error))
      GUI::Critical(this, tr("Korrekturen speichern"),
                    tr("Die Korrekturen konnten nicht nach \"%1\" geschrieben werden.").arg(QDir::toNativeSeparators(path)) +
                        (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
                    tr("Ok"), true);
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
}

void CStencilPainter::OnImport() {
  GUI::LogLine(QStringLiteral("CStencilPainter::OnImport()"));
  try {
    // The question appears only when there are stencils that the import would overwrite.
    if (m_pStencilLabel->GetStencilCount() > 0 &&
        !GUI::SecurityQuery(this, tr("Korrekturen laden"), tr("Sollen bestehende Korrekturen wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"), AskConfirmations()))
      return;
    QString folder;
    GetSettingsDialogPath(folder);
    const QString path = AskFile(false, tr("Korrekturen laden"), folder);
    if (path.isEmpty()) return;
    if (ModuleHost *host = CurrentModuleHost()) host->setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    // A file that is no stencil file changes nothing and says nothing.
    StencilFile::Import(*m_pStencilLabel, path);
    // Set whether or not the file was accepted; a refused file costs one needless rebuild. Other
    // threads get the imported stencils when Show publishes the list after the window closes.
    m_bRecreatePixmap = true;
    UpdateAll();
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int mode) {
  // Mode 0 goes backward, any other value forward. Without a selection the index is -1, and the
  // list then picks the last or the first stencil.
  m_pStencilLabel->SelectOther(m_pStencilLabel->GetSelectedIndex(), mode != 0);
  UpdateAll();
}

void CStencilPainter::OnMoveStencil(int index) {
  // An index outside 0..11 turns into a move by (0, 0).
  m_pStencilLabel->MoveSelected(MoveDelta(index));
  m_bRecreatePixmap = true;
  UpdateAll();
}

void CStencilPainter::OnSizePlus() {
  // Both sliders get the step, because the key does not know the mode; UpdateControls keeps at
  // most one of them enabled.
  m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
  m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus() {
  m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
  m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

void CStencilPainter::OnQualitySelected(int index) {
  GUI::LogLine(QStringLiteral("CStencilPainter::OnQualitySelected(): %1").arg(index));
  // An empty selection reports -1 and leaves the quality as it was. Changing the quality does not
  // search the existing stencils again; that is left to OnRecalcAll or the next edit.
  if (Helper::IsValidIndex(index, m_pQualityComboBox->count())) m_eQuality = static_cast<EQualities>(index);
}

void CStencilPainter::ApplySelectedSize(bool finished) {
  // Writes the slider's radius into the selected stencil's record. Only a finished change goes on
  // to the search, which must see the new radius and the switched-on flag.
  const int selected = m_pStencilLabel->GetSelectedIndex();
  if (selected < 0) return;
  const unsigned i = static_cast<unsigned>(selected);
  CStencil &slot = m_pStencilLabel->Slot(i);
  slot.m_Data.fRadiusRel = RadiusFromFraction(m_pSizeSlider->ValueRel());
  // A resized stencil always goes back to the automatic source.
  slot.m_Data.bFindBestMatch = true;
  slot.m_bInUse = true;
  if (!finished) return;
  // The sorting has to stay last because it exchanges slots, after which i may name another
  // stencil: with radii 0.03, 0.02 and 0.01, enlarging the third to 0.04 moves it from slot 2 to
  // slot 0. The selection moves along, since the grab marks sit in the slot's handles.
  m_pStencilLabel->FindBestMatch(i);
  m_pStencilLabel->RematchOverlapping(i);
  m_pStencilLabel->SortByRadius();
}

void CStencilPainter::SetSelectedBestMatch(bool toggle) {
  const int selected = m_pStencilLabel->GetSelectedIndex();
  if (selected < 0) return;
  const unsigned i = static_cast<unsigned>(selected);
  CStencil &slot = m_pStencilLabel->Slot(i);
  // With toggle the flag is flipped, otherwise it is forced on.
  slot.m_Data.bFindBestMatch = toggle ? !slot.m_Data.bFindBestMatch : true;
  slot.m_bInUse = true;
  // Switching the search off keeps the current source position, so there is nothing to search for.
  if (!slot.m_Data.bFindBestMatch) return;
  // A failed search turns the flag off again, and the refresh in the calling slot then re-enables
  // the best-match button.
  m_pStencilLabel->FindBestMatch(i);
  m_pStencilLabel->RematchOverlapping(i);
}
