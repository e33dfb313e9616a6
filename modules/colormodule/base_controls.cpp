/*
 * Builds the small widgets shared by the panels of the colour window and the helpers that size and
 * label them. PanelWidth is the common measure: the slider group and the close strip both derive
 * their widths from it, so changing it resizes them together. A slider group passes each finished
 * slider movement on as a signal of its own, so its users need not connect to the sliders. The
 * close strip reports nothing itself and wires its button straight to the window.
 */
#include "modules/colormodule/base_controls.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/theme_icons.h"
#include "modules/colormodule/color_module.h"

namespace ColorModule {

// Gives 630, 530 or 460 pixels. Any screen class without its own case ends at 460, the same as the
// normal one.
int PanelWidth() {
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE:
      return 380 + 250;
    case GUI::eSC_LARGE:
      return 380 + 150;
    case GUI::eSC_NORMAL:
      break;
  }
  return 380 + 80;
}

QString WrapTooltip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Looks in the theme first, then searches the symbol table by name. A name found in neither
// returns the null themed icon, so a new button name needs a theme icon or a table entry to show
// anything.
QIcon ModuleIcon(const char *name) {
  const QIcon themed = GUI::ThemeIcon(name);
  if (!themed.isNull()) return themed;
  static const struct {
    const char *name;
    const char16_t *symbol;
  } kSymbols[] = {
      {"CM_OpenLayer", u"\u25B8"},       {"CM_CloseLayer", u"\u25BE"},   {"CM_PickFromImage", u"\u271A"},
      {"CM_PickColor", u"\u25CE"},       {"CM_Arrow", u"\u2192"},        {"CM_DeleteLayer", u"\u2715"},
      {"CM_LayerMoveUp", u"\u25B4"},     {"CM_LayerMoveDown", u"\u25BE"}, {"CM_Invert", u"\u21C4"},
      {"CM_Copy", u"\u25A3"},            {"CM_Paste", u"\u25A4"},        {"CM_ShowMask", u"\u25D1"},
      {"CM_ShowMask_disabled", u"\u25CB"}, {"CM_SaveMask", u"\u2193"},   {"CM_Reset", u"\u21BA"},
      {"CM_SourceShowValues_on", u"\u25BE"}, {"CM_SourceShowValues_off", u"\u25B8"},
      {"CM_DestParamCopy", u"\u21E9"},   {"CM_NewLayer", u"+"},           {"CM_save_layers", u"\u2193"},
      {"CM_load_layers", u"\u2191"},     {"CM_Realtime_on", u"\u25B6"},  {"CM_Realtime_off", u"\u25A0"},
      {"CM_PickMaskColor", u"\u25D0"},  {"SP_1zu1", u"1:1"},
  };
  for (const auto &entry : kSymbols) {
    // The names are compared by content, since equal literals from different places need not share
    // an address.
    if (qstrcmp(entry.name, name) != 0) continue;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf16(entry.symbol));
    // The painter has to let go of the pixmap before the icon takes it over.
    painter.end();
    return QIcon(pixmap);
  }
  return themed;
}

// A side outside 0 and 1 leaves after the layout is set up, so the three slider pointers stay null
// and nothing is connected. Callers using the slider accessors on such a group must expect null.
CColorBaseControls::CColorBaseControls(int side, QWidget *parent) : QWidget(parent), m_iSide(side) {
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  const QMargins own = layout->contentsMargins();
  layout->setContentsMargins(0, own.top(), 0, own.bottom());
  if (side >= 2 || side < 0) return;
  const bool source = side == 0;
  // Only source saturation and value use 10 as their lower end; hue runs from 0 to 359 on both
  // sides because 360 would be the same red as 0.
  const int lower = source ? 10 : 0;
  const int width = PanelWidth() - ScaleToScreen(58);

  auto make = [&](const QString &title, const QString &tip, const QString &unit, int min, int max,
                  const QString &gradient, float defaultRel) {
    auto *slider = new GUI::CSlider(this, title, QString(), QString(), unit, min, max, 0);
    slider->SetGradient(gradient);
    slider->setFixedWidth(width);
    slider->SetDefaultValueRel(defaultRel);
    slider->SetTracking(false);
    slider->setToolTip(WrapTooltip(tip));
    return slider;
  };
  m_pHue = make(source ? tr("Quell Farbton") : tr("Ziel Farbton"),
                source ? tr("tooltip Color Adjust Window Quell Farbton") : tr("tooltip Color Adjust Window Ziel Farbton"),
                QStringLiteral("°"), 0, 359,
                QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                               "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000"),
                0.0f);
  // The gradient has four bands of reddish, greenish and bluish grey. The channel difference grows
  // from 16 (8f against 7f) through 48 and 80 to 112 (ef against 7f), and the close stops such as
  // 0.249 and 0.25 make a sharp edge between bands.
  m_pSat = make(source ? tr("Quell Sättigung") : tr("Ziel Sättigung"),
                source ? tr("tooltip Color Adjust Window Quell Sättigung")
                       : tr("tooltip Color Adjust Window Ziel Sättigung"),
                QStringLiteral("%"), lower, 100,
                QStringLiteral("stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, "
                               "stop:0.375 #7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, "
                               "stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef"),
                1.0f);
  m_pVal = make(source ? tr("Quell Belichtung") : tr("Ziel Belichtung"),
                source ? tr("tooltip Color Adjust Window Quell Belichtung")
                       : tr("tooltip Color Adjust Window Ziel Belichtung"),
                QStringLiteral("%"), lower, 100, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 1.0f);
  layout->addWidget(m_pHue, 1, Qt::AlignHCenter);
  layout->addWidget(m_pSat, 0, Qt::AlignHCenter);
  layout->addWidget(m_pVal, 0, Qt::AlignHCenter);
  connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
  connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
  connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

CHeadlineButton::CHeadlineButton(QWidget *parent) : GUI::CPushButton(parent) {
  SetTag(1);
  setFlat(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFixedHeight(ScaleToScreen(22));
}

// The style is applied again on each show, before the base class handles the event.
void CHeadlineButton::showEvent(QShowEvent *event) {
  ApplyGreenStyle();
  GUI::CPushButton::showEvent(event);
}

CPageControls::CPageControls(CColorModule *window) : CControlBase(window, true, window) {
  setFixedWidth(PanelWidth());
  auto *layout = new QHBoxLayout(this);
  m_pClose = new GUI::CPushButton(tr("Schließen"), this);
  m_pClose->SetTag(0);
  m_pClose->setFixedSize(PanelWidth() - ScaleToScreen(26), ScaleToScreen(34));
  m_pClose->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Close")));
  layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
  // Without a window the strip can still be built, but its button then does nothing.
  if (window != nullptr) connect(m_pClose, &QPushButton::clicked, window, &CColorModule::OnClose);
}

}  // namespace ColorModule
