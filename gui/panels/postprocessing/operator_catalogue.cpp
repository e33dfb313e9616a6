// Reading the operator definitions into the catalogue: one item, one template
// record and one parameter page per operator taken.

#include <QtCore/QSignalBlocker>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>
#include <QtXml/QDomNodeList>

#include <algorithm>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"

using namespace PPOperators;

namespace {
// Fixed texts of the panel are translated in the panel's context.
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

// Phases of the timing report, in report order.
enum EPhase { eINIT, eBASE, ePH_COMBO, ePH_GEO, ePH_SLIDER, ePH_SPLINE, ePH_LINE, ePH_POS, ePH_COLOR, ePHASES };
// Indexed by EPhase, so a new phase needs its label at the same position. The padding gives the
// labels one width and lines up the numbers in the report.
const char *const kPhaseLabels[ePHASES] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                           " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};

// Searches every depth below parent, not just direct children, and keeps document order. That
// order gives each control its index in the page's lists.
QList<QDomElement> elementsOf(const QDomElement &parent, const char *tag) {
  QList<QDomElement> elements;
  const QDomNodeList nodes = parent.elementsByTagName(QLatin1String(tag));
  for (int i = 0; i < nodes.count(); ++i) elements.append(nodes.at(i).toElement());
  return elements;
}

// A parameter page that gets its controls just before it is first shown.
class COperatorPageBox : public QGroupBox {
 public:
  COperatorPageBox(const QString &title, std::function<void()> build, QWidget *parent)
      : QGroupBox(title, parent), m_build(std::move(build)) {}
  // QWidget::show() ends up here too, so becoming the stack's current page is enough to trigger
  // the build. It runs before the base call, so the box is first shown with its layout already
  // filled.
  void setVisible(bool visible) override {
    if (visible && m_build) {
      // The callback is moved out and the member cleared before the call. A further
      // setVisible(true) during the build then finds nothing to run, and a moved-from
      // std::function is not guaranteed to be empty by itself.
      const std::function<void()> build = std::move(m_build);
      m_build = nullptr;
      build();
    }
    QGroupBox::setVisible(visible);
  }

 private:
  std::function<void()> m_build;
};

GUI::CPushButton *iconButton(const char *icon, const QString &tooltip, QWidget *parent) {
  auto *button = new GUI::CPushButton(parent);
  button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  button->setToolTip(tooltip);
  return button;
}
}  // namespace

// Add-on texts are escaped on the way and therefore appear as plain characters, while built-in
// texts may carry markup.
QString HDRPostProcessingPanel::tooltip(const QDomElement &element, bool fromAddon) const {
  return tooltipFrameFor(translatedAttribute(element, QStringLiteral("tooltip")), fromAddon);
}

// Does nothing unless the table supplies both callbacks. Kernels already in the catalogue win over
// later ones, so an add-on cannot replace an operator that was read before it.
void HDRPostProcessingPanel::readAddonDefinitions(const QString &dataFolder, const SAddonTable &addons) {
  if (!addons.isAddonLoaded || !addons.addonName) return;
  for (int slot = 0; slot < kAddonSlots; ++slot) {
    if (!addons.isAddonLoaded(slot)) continue;
    QDomDocument document;
    if (addonDocument(dataFolder, addons.addonName(slot), m_LogSink, &document))
      AddEffectsToStackedWidget(document, true);
  }
}

// Runs each operator element through the filters in a fixed order (shown, control count, new
// kernel name) and hands the survivors to addOperator. Call it once per document; the catalogue
// lists grow with each call. The timing report covers this document only.
void HDRPostProcessingPanel::AddEffectsToStackedWidget(QDomDocument document, bool fromAddon) {
  double phaseMs[ePHASES] = {};
  int phaseCount[ePHASES] = {};
  // An unknown type text inherits the type of the last accepted operator in this document. After a
  // "geometry" operator (code 2), one with an unknown type is also given 2; if it comes first, it
  // counts as tone mapping.
  int previousType = eOP_TONEMAPPING;

  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  for (int i = 0; i < operators.count(); ++i) {
    const QDomElement element = operators.at(i).toElement();
    const double start = MP_GetTimeStamp();
    // Counted for each element examined, taken or not, whereas the base phase counts accepted
    // operators. The difference between the two is the number skipped.
    ++phaseCount[eINIT];
    const bool taken = isShown(element);
    phaseMs[eINIT] += MP_GetElapsedMs(start);
    if (!taken) continue;
    // Every control fills one parameter row of the kernel record.
    const int controls = controlCount(element);
    // Hidden controls count as well, because buildOperatorPage creates a widget for them and
    // templateSlots gives them a row.
    if (controls > MP_MAX_PARAMETER) {
      log(m_LogSink, QStringLiteral("Operator %1 refused: %2 controls, at most %3")
                         .arg(element.attribute(QStringLiteral("kernel")))
                         .arg(controls)
                         .arg(MP_MAX_PARAMETER));
      continue;
    }
    // The first operator with a given kernel name stays. Leaving before the type is evaluated
    // means that a duplicate does not influence the type inherited by the next operator.
    if (m_kernelNames.contains(element.attribute(QStringLiteral("kernel")))) continue;
    const int code = typeCode(element.attribute(QStringLiteral("type")));
    const int type = code >= 0 ? code : previousType;
    previousType = type;
    addOperator(element, type, fromAddon, phaseMs, phaseCount);
  }

  double total = 0.0;
  // Milliseconds are cut off per line but summed unrounded, so the total can exceed the sum of the
  // printed values: two phases of 0.6 ms print as 0 and 0, with a total of 1.
  for (int phase = 0; phase < ePHASES; ++phase) {
    total += phaseMs[phase];
    log(m_LogSink, QString::fromLatin1(kPhaseLabels[phase]) + QString::number(static_cast<long long>(phaseMs[phase])) +
                       QStringLiteral(" ms (") + QString::number(phaseCount[phase]) + QLatin1Char(')'));
  }
  log(m_LogSink, QStringLiteral(" total   ") + QString::number(static_cast<long long>(total)) + QStringLiteral(" ms"));
}

// Appends exactly one entry each to m_kernelNames, m_catalogueItems, m_catalogueOperators and
// m_operatorPages. These lists run in parallel: index k means the same operator in all of them, so
// none may be sorted, filtered or extended alone.
void HDRPostProcessingPanel::addOperator(const QDomElement &element, int type, bool fromAddon, double *phaseMs,
                                         int *phaseCount) {
  double start = MP_GetTimeStamp();
  const QString kernel = element.attribute(QStringLiteral("kernel"));
  const QString name = translatedAttribute(element, QStringLiteral("name"));
  const QString typeText = element.attribute(QStringLiteral("type"));
  m_kernelNames.append(kernel);

  // Catalogue item, owned by the lists once they take it.
  const uint32_t hash = CPostProcessing::kernelHash(kernel);
  auto *item = new QListWidgetItem(name);
  // The same hash goes into the template record. It links an item to its operator after the lists
  // have sorted the items, when a row number no longer equals k.
  item->setData(Qt::UserRole, static_cast<uint>(hash));
  item->setBackground(typeColour(type));
  m_catalogueItems.append(item);
  // Groups are keyed by the type text as written, not by the code, and m_typeNames remembers the
  // order of first appearance. An operator with an unknown type text thus gets a group of its own,
  // although its colour comes from the inherited type.
  if (!m_itemsByType.contains(typeText)) {
    m_typeNames.append(typeText);
    m_itemsByType.insert(typeText, {});
  }
  m_itemsByType[typeText].append(item);

  // Template record.
  SPostProcessingOperator record;
  record.Kernel = kernel;
  record.uiKernelHash = hash;
  record.name = name;
  record.eType = type;
  record.bActive = true;
  record.iprecalcSmooth = integerAttribute(element, QStringLiteral("precalcSmooth"));
  record.bReadBWPoint = flagAttribute(element, QStringLiteral("readBWpoint"));
  record.bCalcBW = flagAttribute(element, QStringLiteral("calcBW"));
  record.bCalcGradation = flagAttribute(element, QStringLiteral("calcGradation"));
  record.bPano = flagAttribute(element, QStringLiteral("pano"));
  m_catalogueOperators.append(record);

  // Page: the box now, its controls when it is first shown or asked for
  // (building every page's controls at start-up costs over a second).
  const int k = static_cast<int>(m_operatorPages.size());
  // Both routes to the controls meet in operatorPage(k): the first show calls it through this
  // callback, templateSlots calls it directly. Whichever comes first does the build, and the other
  // finds the record's build function already cleared.
  auto *page = new COperatorPageBox(name, [this, k] { operatorPage(k); }, this);
  SOperatorPage pageRecord;
  // The element is captured by copy. A QDomElement is a handle that shares its node, so the
  // attributes can still be read when the build runs long after this function has returned.
  pageRecord.build = [this, k, page, element, fromAddon] { buildOperatorPage(k, page, element, fromAddon); };
  m_operatorPages.append(pageRecord);
  // The record first: the first page added becomes the current one and is
  // built right away.
  m_pParameterPages->addWidget(page);
  phaseMs[eBASE] += MP_GetElapsedMs(start);
  ++phaseCount[eBASE];

  // The controls are counted per kind; the texture slots a slider names are
  // wanted from the start, whether its page was built or not.
  const struct {
    EPhase phase;
    const char *tag;
  } kinds[] = {{ePH_COMBO, "combo"}, {ePH_GEO, "geometry"}, {ePH_SLIDER, "slider"}, {ePH_LINE, "line"},
               {ePH_POS, "position"}, {ePH_SPLINE, "spline"}, {ePH_COLOR, "color"}};
  for (const auto &kind : kinds) {
    // Restarted for each kind. The time measured here is that of finding and counting the elements
    // and marking textures, since the widgets themselves are built later.
    start = MP_GetTimeStamp();
    const QList<QDomElement> elements = elementsOf(element, kind.tag);
    phaseCount[kind.phase] += static_cast<int>(elements.size());
    if (kind.phase == ePH_SLIDER) {
      // Becomes the smallest range that spans the texture sliders: 10 to 12 and 30 to 32 give 10
      // to 32, including slots that no slider names. Without a texture slider, -1 and -1 are
      // stored, which is still a valid QVariant and is read back as such by
      // refreshOperatorAvailability.
      int rangeFirst = -1, rangeLast = -1;
      for (const QDomElement &slider : elements) {
        if (!flagAttribute(slider, QStringLiteral("hastexture"))) continue;
        // Only engine texture slots can be wanted, whatever range a document names.
        const int first = std::max(integerAttribute(slider, QStringLiteral("min")), 0);
        // With min -3 and max 5, slots 0 to 5 are marked. If clamping leaves first above last, the
        // loop marks nothing and the slider does not touch the range.
        const int last = std::min(integerAttribute(slider, QStringLiteral("max")), kTextureSlotLast);
        for (int slot = first; slot <= last; ++slot) MP_UI_SetTextureNeeded(slot, 1);
        if (first > last) continue;
        rangeFirst = rangeFirst < 0 ? first : std::min(rangeFirst, first);
        rangeLast = std::max(rangeLast, last);
      }
      // The catalogue judges the operator's textures by this range.
      item->setData(kTextureFirstRole, rangeFirst);
      item->setData(kTextureLastRole, rangeLast);
    }
    phaseMs[kind.phase] += MP_GetElapsedMs(start);
  }
}

// Returns the record with its controls in place, building them on the first call. k must be a
// valid index; it is not checked here.
SOperatorPage &HDRPostProcessingPanel::operatorPage(int k) {
  SOperatorPage &page = m_operatorPages[k];
  if (page.build) {
    // Cleared before the call, so a nested request for the same page returns the partly filled
    // record instead of building it twice. The record is looked up anew afterwards rather than
    // through the earlier reference.
    const std::function<void()> build = std::move(page.build);
    page.build = nullptr;
    build();
  }
  return m_operatorPages[k];
}

// Creates the controls kind by kind and appends one entry per element to the record's lists,
// hidden elements included. templateSlots relies on that: leaving out a hidden control would shift
// the parameter rows of all those behind it.
void HDRPostProcessingPanel::buildOperatorPage(int k, QGroupBox *page, const QDomElement &element, bool fromAddon) {
  const int tier = screenTier();
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  const int screenWidth = MP_UI_GetScreenWidth();
  auto *layout = new QVBoxLayout(page);
  layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Ties the box to the layout's size hint, so the page takes its size from the rows and cannot be
  // resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Each comparison adds 0 or 1, which makes the top margin 0 below a width of 2560, 4 from 2560
  // and 8 from 3840.
  layout->setContentsMargins(9, 4 * ((screenWidth >= 2560) + (screenWidth >= 3840)), 10, 11);
  layout->addSpacing(5);
  // This reference is used until the end of the build. Nothing on the way may append to
  // m_operatorPages, since growing the list can move its records.
  SOperatorPage &pageRecord = m_operatorPages[k];

  const int pickerWidth = tier + 230;
  const int rowHeight = large ? 32 : 24;
  bool anyShownComboOrGeometry = false;

  // Blend-mode and opacity rows.
  for (const QDomElement &combo : elementsOf(element, "combo")) {
    const bool shown = isShown(combo);
    anyShownComboOrGeometry |= shown;
    auto *row = new QHBoxLayout();
    if (shown) {
      auto *browser = iconButton("HDRBrowser", tooltipFrame(dockTr("Tooltip LayerMode Browser Button")), this);
      browser->setFixedSize(32, large ? 32 : 26);
      browser->setFlat(true);
      browser->setCheckable(false);
      connect(browser, &QPushButton::clicked, this, &HDRPostProcessingPanel::layermodeTypBrowserButtonClicked);
      row->addWidget(browser);
    }
    auto *comboBox = new GUI::CComboBox(page);
    // A shown spin box moves to the page when its row joins the layout. A hidden one is put in no
    // row and stays a child of the panel.
    auto *spinBox = new GUI::CDoubleSpinBox(this);
    spinBox->setDecimals(0);
    spinBox->setRange(0, 100);
    spinBox->setSingleStep(10);
    spinBox->setAccelerated(true);
    spinBox->setValue(100);
    spinBox->setSuffix(QStringLiteral("%"));
    spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // With tracking off, typing "75" reports 75 once when the entry is finished, not 7 first.
    spinBox->setKeyboardTracking(false);
    if (shown) {
      FillBlendModeComboBox(comboBox);
      comboBox->setToolTip(tooltip(combo, fromAddon));
      // Lets the popup show all entries without scrolling; the lower bound of 1 covers an empty
      // list.
      comboBox->setMaxVisibleItems(std::max(1, comboBox->count()));
      // Multiplication comes first because this is integer arithmetic: a tier of 50 gives 2250 /
      // 60 = 37, plus 136 is 173, while 45 / 60 on its own would be 0.
      comboBox->setFixedWidth(tier * 45 / 60 + 136);
      comboBox->setFixedHeight(rowHeight);
      comboBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
      spinBox->setToolTip(tooltipFrame(dockTr("Tooltip LayerEffekt SpinBox")));
      spinBox->setFixedWidth(tier * 13 / 60 + 55);
      spinBox->setFixedHeight(rowHeight);
      row->addWidget(comboBox);
      row->addWidget(spinBox);
    } else {
      comboBox->hide();
      spinBox->hide();
    }
    layout->addLayout(row);
    // Connected only now, so filling the list and setting the initial 100 % do not arrive as
    // changes made by the user.
    connect(comboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingPanel::parameterValueChanged);
    connect(spinBox, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingPanel::opactiySpinBoxValueChanged);
    pageRecord.comboBoxes.append(comboBox);
    pageRecord.opacitySpinBoxes.append(spinBox);
  }

  // Geometry sets: the picker stays hidden, its buttons are the page's part.
  for (const QDomElement &geometry : elementsOf(element, "geometry")) {
    const bool shown = isShown(geometry);
    anyShownComboOrGeometry |= shown;
    auto *picker = new HDRPositionPicker(ePickerGeometry, translatedAttribute(geometry, QStringLiteral("name")), page);
    picker->setFixedWidth(pickerWidth);
    layout->addWidget(picker);
    picker->setToolTip(tooltip(geometry, fromAddon));
    picker->hide();
    // The picker is hidden in either case, so its enabled state is what records whether the set is
    // offered.
    picker->setEnabled(shown);
    // Two values, x and y, make up a point, hence half of kValues points. All of them start at the
    // origin.
    for (int point = 0; point < HDRPositionPicker::kValues / 2; ++point) picker->setDefaultPosition(0.0f, 0.0f, point);
    picker->refreshControls(false);
    connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingPanel::parameterValueChanged);
    pageRecord.geometryPickers.append(picker);
    // Null entries keep the five button lists in step with geometryPickers, so one index fits all
    // six. Code that walks the button lists has to test for null.
    if (!shown) {
      pageRecord.geometryEditButtons.append(nullptr);
      pageRecord.geometryCopyButtons.append(nullptr);
      pageRecord.geometryPasteButtons.append(nullptr);
      pageRecord.geometryPresetButtons.append(nullptr);
      pageRecord.geometryClearButtons.append(nullptr);
      continue;
    }
    auto *row = new QHBoxLayout();
    const int height = large ? 40 : 32;
    // One table row per button; list names the record's list that receives it. QT_TRANSLATE_NOOP
    // only marks the text for extraction, the translation happens in dockTr inside the loop.
    struct SButton {
      const char *icon;
      const char *tooltip;
      int width;
      Qt::Alignment alignment;
      QList<GUI::CPushButton *> *list;
    };
    // The copy button shows the icon named "GeometryPaste" and the paste
    // button the one named "GeometryCopy".
    const SButton buttons[] = {
        {"GeometryEdit", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButton Select"),
         tier / 8 + 52, Qt::AlignLeft | Qt::AlignVCenter, &pageRecord.geometryEditButtons},
        {"GeometryPaste", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonCopy Select"),
         tier / 8 + 32, Qt::AlignRight | Qt::AlignVCenter, &pageRecord.geometryCopyButtons},
        {"GeometryCopy", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPaste Select"),
         tier / 8 + 32, Qt::AlignLeft | Qt::AlignVCenter, &pageRecord.geometryPasteButtons},
        {"GeometryPreset", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPreset Select"),
         tier / 8 + 32, Qt::AlignCenter, &pageRecord.geometryPresetButtons},
        {"GeometryDelete", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonClear Select"),
         tier / 8 + 40, Qt::AlignRight | Qt::AlignVCenter, &pageRecord.geometryClearButtons},
    };
    for (const SButton &entry : buttons) {
      GUI::CPushButton *button = iconButton(entry.icon, tooltipFrame(dockTr(entry.tooltip)), page);
      button->setFixedSize(entry.width, height);
      row->addWidget(button, 0, entry.alignment);
      connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::geometryButtonPressed);
      entry.list->append(button);
    }
    layout->addLayout(row);
  }

  // Sliders, each with its texture or real-time preview button.
  const int e = large ? 22 : 14;
  const QList<QDomElement> sliderElements = elementsOf(element, "slider");
  for (const QDomElement &slider : sliderElements) {
    const bool shown = isShown(slider);
    const bool hasTexture = flagAttribute(slider, QStringLiteral("hastexture"));
    const int minimum = integerAttribute(slider, QStringLiteral("min"));
    const int maximum = integerAttribute(slider, QStringLiteral("max"));
    auto *row = new QHBoxLayout();
    GUI::CPushButton *button = nullptr;
    // A texture slider is operated through its button. Its HDRSlider exists all the same, but
    // hidden, because templateSlots takes the parameter's default from it.
    if (hasTexture) {
      const char *icon = tier >= 150 ? "TextureSelect_150" : tier >= 100 ? "TextureSelect_100"
                                                            : tier >= 50  ? "TextureSelect_050"
                                                                          : "TextureSelect";
      button = iconButton(icon, tooltipFrame(dockTr("Tooltip SliderButton Texture Select")), page);
      button->setFixedHeight(large ? 48 : 40);
      connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::textureButtonPressed);
    } else {
      button = iconButton("Play", tooltipFrame(dockTr("Tooltip SliderButton Realtime Preview")), page);
      button->setFixedSize(e, large ? 22 : 18);
      connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::sliderButtonPressed);
    }
    button->setVisible(shown);
    row->addWidget(button);
    auto *control = new HDRSlider(page, translatedAttribute(slider, QStringLiteral("name")),
                                  translatedAttribute(slider, QStringLiteral("low")),
                                  translatedAttribute(slider, QStringLiteral("high")), slider.attribute(QStringLiteral("unit")),
                                  minimum, maximum, 5, integerAttribute(slider, QStringLiteral("grating")), false,
                                  translatedAttribute(slider, QStringLiteral("style")), false, 1);
    // Subtracting e, the preview button's width, keeps button and slider together at tier + 224:
    // for a tier of 100 that is 14 + 310 or 22 + 302, both 324.
    control->setFixedWidth(tier - e + 224);
    control->setToolTip(tooltip(slider, fromAddon));
    control->setVisible(shown && !hasTexture);
    const float fraction = static_cast<float>(decimalAttribute(slider, QStringLiteral("default")));
    // The default attribute is a relative value, not one in units of min and max; a missing or
    // unreadable one becomes 0. Setting it before the signal is connected keeps the initialisation
    // silent.
    control->setValueRel(fraction);
    control->setDefaultValueRel(fraction);
    control->isRadius = flagAttribute(slider, QStringLiteral("isradius"));
    row->addWidget(control);
    layout->addLayout(row);
    connect(control, &HDRSlider::valueUpdated, this, &HDRPostProcessingPanel::parameterValueChanged);
    pageRecord.sliders.append(control);
    pageRecord.sliderButtons.append(button);
  }

  // Pickers of the other kinds: hidden and disabled unless shown.
  auto addPicker = [&](int kind, const QDomElement &source, int flags) {
    auto *picker = new HDRPositionPicker(kind, translatedAttribute(source, QStringLiteral("name")), page, flags);
    picker->setFixedWidth(pickerWidth);
    picker->setToolTip(tooltip(source, fromAddon));
    const bool shown = isShown(source);
    picker->setVisible(shown);
    picker->setEnabled(shown);
    layout->addWidget(picker);
    // Connected before the callers set their defaults. A default whose setting emits valueUpdated
    // therefore has to be set with signals blocked, as the spline loop does for its preset.
    connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingPanel::parameterValueChanged);
    return picker;
  };
  auto decimal = [](const QDomElement &source, const char *name) {
    return static_cast<float>(decimalAttribute(source, QLatin1String(name)));
  };

  const QList<QDomElement> lineElements = elementsOf(element, "line");
  for (const QDomElement &line : lineElements) {
    HDRPositionPicker *picker = addPicker(ePickerLine, line, 0);
    // Point 0 is the line's start (x1, y1), point 1 its end (x2, y2).
    picker->setDefaultPosition(decimal(line, "x1"), decimal(line, "y1"), 0);
    picker->setDefaultPosition(decimal(line, "x2"), decimal(line, "y2"), 1);
    picker->refreshControls(false);
    pageRecord.linePickers.append(picker);
  }

  const QList<QDomElement> positionElements = elementsOf(element, "position");
  for (const QDomElement &position : positionElements) {
    HDRPositionPicker *picker = addPicker(ePickerPosition, position, 0);
    picker->setPositionType(unsignedAttribute(position, QStringLiteral("type")));
    picker->setDefaultPosition(decimal(position, "x"), decimal(position, "y"), 0);
    picker->refreshControls(false);
    pageRecord.positionPickers.append(picker);
  }

  const QList<QDomElement> splineElements = elementsOf(element, "spline");
  for (const QDomElement &spline : splineElements) {
    // Used twice: as the picker's flags on construction, and to select the group from which the
    // default preset is taken.
    const unsigned category = unsignedAttribute(spline, QStringLiteral("category"));
    HDRPositionPicker *picker = addPicker(ePickerSpline, spline, static_cast<int>(category));
    {
      // The preset applies while the page is built: nothing to report yet.
      const QSignalBlocker quiet(picker);
      picker->setCurvePreset(static_cast<int>(category), static_cast<int>(unsignedAttribute(spline, QStringLiteral("default"))));
    }
    picker->setCurveColor(unsignedAttribute(spline, QStringLiteral("color")));
    pageRecord.splinePickers.append(picker);
  }

  const QList<QDomElement> colorElements = elementsOf(element, "color");
  for (const QDomElement &color : colorElements) {
    HDRPositionPicker *picker = addPicker(ePickerColor, color, 0);
    picker->setDefaultColor(decimal(color, "r"), decimal(color, "g"), decimal(color, "b"));
    picker->refreshControls(false);
    pageRecord.colorPickers.append(picker);
  }

  // Combos and geometry sets count only when shown, the other kinds as soon as the document has an
  // element of them. An operator whose single control is a hidden combo thus gets the "no
  // parameters" label.
  const bool anyOtherControl = !sliderElements.isEmpty() || !lineElements.isEmpty() || !positionElements.isEmpty() ||
                               !splineElements.isEmpty() || !colorElements.isEmpty();
  if (!anyShownComboOrGeometry && !anyOtherControl) {
    auto *label = new QLabel(dockTr("keine Parameter verfügbar"), page);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font: italic"));
    label->setFixedSize(tier + 233, 15);
    layout->addWidget(label);
  }
  // A page built after the first copy of geometry sets can paste them, and
  // its pickers work on the stack attached before it was built.
  for (GUI::CPushButton *paste : pageRecord.geometryPasteButtons)
    if (paste != nullptr) paste->setEnabled(m_bGeometrySetsCopied);
  // Null as long as no stack has been attached; the pickers are then left as built.
  if (m_pPickerStack != nullptr) {
    for (const QList<HDRPositionPicker *> *pickers : {&pageRecord.positionPickers, &pageRecord.linePickers,
                                                      &pageRecord.splinePickers, &pageRecord.geometryPickers}) {
      for (HDRPositionPicker *picker : *pickers) {
        picker->adaptToImage();
        picker->setPostProcessing(m_pPickerStack);
      }
    }
  }
}

// Hands the items over to the two lists, group by group in order of first appearance. Call it
// after the last document has been read, because items added later are in no list.
void HDRPostProcessingPanel::AddEffectsToListWidgets() {
  for (const QString &typeText : m_typeNames) {
    QList<QListWidgetItem *> items = m_itemsByType.value(typeText);
    // Sorts a copy, so m_itemsByType keeps the reading order. Names that differ only in case, such
    // as "Blur" and "blur", compare equal and stay in the order in which they were read.
    std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
      return a->text().toLower() < b->text().toLower();
    });
    // The type text decides, not the type code: an unknown type that inherited tone mapping still
    // goes to the post-process list.
    QListWidget *list = typeText == QLatin1String("tonemapping") ? m_pTonemappingList : m_pPostProcessList;
    for (QListWidgetItem *item : items) list->addItem(item);
  }
}

// Produces the default parameter rows of operator k, building its page first if necessary. The
// kinds follow a fixed order that differs from the page's layout: two sliders, a colour and a
// combo give rows 0 and 1, 2 and 3. An index out of range gives an empty set.
COperatorParameters HDRPostProcessingPanel::templateSlots(int k) {
  COperatorParameters values;
  if (k < 0 || k >= m_operatorPages.size()) return values;
  const SOperatorPage &page = operatorPage(k);
  // The returned reference points into values and holds only until the next append, so each use
  // below writes its row at once.
  auto append = [&values](EParameterKind kind) -> SOperatorParameter & {
    values.append(SOperatorParameter());
    values.last().eType = kind;
    return values.last();
  };
  for (const HDRSlider *slider : page.sliders) append(eSLIDER).fValues[0] = slider->defaultValueRel();
  for (const HDRPositionPicker *picker : page.positionPickers) picker->copyDefaultCurve(append(ePOS).fValues);
  for (const HDRPositionPicker *picker : page.linePickers) picker->copyDefaultCurve(append(eLINE).fValues);
  for (const HDRPositionPicker *picker : page.splinePickers) picker->copyDefaultCurve(append(eSPLINE).fValues);
  for (const HDRPositionPicker *picker : page.colorPickers) picker->copyDefaultCurve(append(eCOLOR).fValues);
  // Mode 0 at 100 % opacity, the same opacity the page's spin box starts with.
  for (int i = 0; i < page.comboBoxes.size(); ++i) {
    SOperatorParameter &slot = append(eCOMBO);
    slot.fValues[0] = 0.0f;
    slot.fValues[1] = 100.0f;
  }
  // Geometry rows keep the values of a default-constructed SOperatorParameter; only their kind is
  // set.
  for (int i = 0; i < page.geometryPickers.size(); ++i) append(eGEO);
  return values;
}
