#include "modules/colormodule/histogram_view.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "engine/display/diagrams.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen_scale.h"
#include "modules/colormodule/color_module.h"

namespace ColorModule {

CHistogrammControls::CHistogrammControls(CColorModule *window) : CControlBase(window, false, window) {
  setFixedWidth(PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pSection = new HDRCollapsible(this);
  m_pSection->SetTitle(tr("Color Adjust Window Histogram Title"));
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Histogram")));
  layout->addWidget(m_pSection);
  auto *content = new QWidget(this);
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 6, 0, 0);
  m_pGraph = new QLabel(content);
  const int w = PanelWidth() - ScaleToScreen(40);
  m_pGraph->setFixedSize(w, w / 3);
  m_pReadOut = new QLabel(content);
  m_pReadOut->setAlignment(Qt::AlignCenter);
  column->addWidget(m_pGraph, 0, Qt::AlignHCenter);
  column->addWidget(m_pReadOut);
  m_pSection->AddWidget(content, true, true);
  m_pSection->SetOpened(false);
  OnSetMouseColor(false, QColor());
}

bool CHistogrammControls::Rebuild() {
  if (Owner() == nullptr) return false;
  const Helper::CRGB48Buffer &result = Owner()->ResultImage();
  const QSize size = result.Size();
  if (result.Data() == nullptr || size.isEmpty()) return false;
  QImage image(m_pGraph->size(), QImage::Format_RGB32);
  if (image.isNull()) return false;
  const int status = MP_UI_DrawHistogram(result.Data(), reinterpret_cast<uint32_t *>(image.bits()),
                                         static_cast<int>(image.bytesPerLine() / 4), size.width(), size.height(),
                                         image.width(), image.height(), 1, 1, 1, 1, 0, 0);
  if (status != 0) return false;
  m_Histogram = image;
  m_pGraph->setPixmap(QPixmap::fromImage(image));
  return true;
}

void CHistogrammControls::CleanUp() {
  m_Histogram = QImage();
  m_pGraph->clear();
}

void CHistogrammControls::Reset() { m_pSection->SetOpened(false); }

void CHistogrammControls::OnSetMouseColor(bool inside, QColor colour) {
  if (!inside) {
    m_pReadOut->setText(tr("RGB: -  HSL: -"));
    return;
  }
  const QColor hsl = colour.toHsl();
  m_pReadOut->setText(tr("RGB: %1, %2, %3  HSL: %4°, %5 %, %6 %")
                          .arg(colour.red())
                          .arg(colour.green())
                          .arg(colour.blue())
                          .arg(qMax(0, hsl.hslHue()))
                          .arg(qRound(hsl.hslSaturationF() * 100.0f))
                          .arg(qRound(hsl.lightnessF() * 100.0f)));
}

}  // namespace ColorModule
