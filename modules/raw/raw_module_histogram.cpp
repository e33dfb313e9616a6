/*
 * Draws a picture's channel histogram into a 32-bit pixel buffer and shows it in a label, inside a
 * fixed-width collapsible area with a readout of the mouse colour. Both drawing methods size the
 * buffer, fetch its memory, let MP_UI_DrawHistogram fill it and then call Show, which hands the
 * pixels to the label. OnSetMouseColor passes one colour to the swatch and to the RGB and HSL
 * fields together.
 */
#include "modules/raw/raw_module_histogram.h"

#include <QtGui/QImage>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <new>

#include "engine/display/diagrams.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "modules/raw/raw_module_areas.h"
#include "modules/raw/raw_module_label.h"

namespace {

// Rich text lets Qt wrap a long tooltip; plain text would stay on one line.
QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Takes up spare width in a row. The colour row has two of these, so the RGB group stays between
// the swatch and the HSL group.
QWidget *stretch(QWidget *parent) {
  auto *spacer = new QWidget(parent);
  spacer->setFixedHeight(1);
  spacer->setMinimumWidth(0);
  spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  return spacer;
}

}  // namespace

CRawModuleHistogramm::CRawModuleHistogramm(QWidget *parent, int width, int height)
    : QLabel(parent), m_iWidth(width), m_iHeight(height) {
  // A size that is not positive leaves the label unfixed, and the drawing methods return early on
  // the same test.
  if (width > 0 && height > 0) setFixedSize(width, height);
}

CRawModuleHistogramm::~CRawModuleHistogramm() { m_Buffer.Destroy(); }

void CRawModuleHistogramm::Show() {
  // The image only wraps m_Buffer, with rows of 4 bytes per pixel and no padding: 300 pixels take
  // 1200 bytes. The pixmap gets its own copy, so the next drawing can reuse the buffer.
  const QImage image(reinterpret_cast<const uchar *>(m_Buffer.Data()), m_iWidth, m_iHeight, 4 * m_iWidth,
                     QImage::Format_ARGB32);
  setPixmap(QPixmap::fromImage(image));
}

void CRawModuleHistogramm::DrawEmpty() {
  if (m_iWidth <= 0 || m_iHeight <= 0) return;
  try {
    m_Buffer.tCreate(static_cast<quint32>(m_iWidth * m_iHeight), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  } catch (const std::bad_alloc &) {
    return;
  }
  quint32 *pixels = m_Buffer.HandleClearPolicy();
  if (pixels == nullptr) return;
  MP_UI_DrawHistogram(nullptr, pixels, m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
  Show();
}

// The label changes only in Show, so an invalid ref or a failed allocation also keeps the old
// picture.
void CRawModuleHistogramm::DrawImage(const SRawModuleBufferRef &ref) {
  if (m_iWidth <= 0 || m_iHeight <= 0 || !ref.IsValid()) return;
  try {
    m_Buffer.tCreate(static_cast<quint32>(m_iWidth * m_iHeight), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  } catch (const std::bad_alloc &) {
    return;
  }
  quint32 *pixels = m_Buffer.HandleClearPolicy();
  if (pixels == nullptr) return;
  // Drawn into a copy: a failure leaves the picture shown as it was.
  if (MP_UI_DrawHistogram(ref.pixels, pixels, m_iWidth, ref.width, ref.height, m_iWidth, m_iHeight, 1, 1, 1, 1, 0,
                          1) != 0)
    return;
  Show();
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget *window) : HDRCollapsible(window) {
  setFixedWidth(RawModuleColumnWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
  SetTitle(tr("Histogramm"));
  QWidget *content = CreateRawAreaContent(this);
  // The cast is unchecked: the content widget's layout has to be a QVBoxLayout.
  auto *layout = static_cast<QVBoxLayout *>(content->layout());
  const int w = RawModuleColumnWidth() - ScaleToScreen(24);
  // Two fifths of the width, multiplied first to limit the rounding: 276 gives 2760 / 25 = 110.
  const int h = (w * 10) / 25;
  m_pHistogram = new CRawModuleHistogramm(content, w, h);
  layout->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
  layout->addSpacing(10);

  auto *row = new QHBoxLayout();
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(row);
  row->addSpacing(2);
  m_pSwatch = new QLabel(content);
  m_pSwatch->setFixedSize(ScaleToScreen(20), ScaleToScreen(20));
  m_pSwatch->setScaledContents(true);
  m_pSwatch->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
  // Setting scaled contents stretches these 4 x 4 pixels over the swatch, so a colour change fills
  // just 16 pixels.
  m_SwatchPixmap = QPixmap(4, 4);
  m_SwatchPixmap.fill(Qt::black);
  m_pSwatch->setPixmap(m_SwatchPixmap);
  // Has to match the swatch's fill, because OnSetMouseColor skips the refill for an equal colour.
  m_Colour = QColor(Qt::black);
  row->addWidget(m_pSwatch);
  row->addWidget(stretch(content));
  row->addWidget(new QLabel(tr("RGB:"), content));
  row->addSpacing(5);
  m_pRgb = new GUI::CColorElement(0, false, content);
  m_pRgb->SetReadOnly(true);
  m_pRgb->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
  row->addWidget(m_pRgb);
  row->addWidget(stretch(content));
  row->addWidget(new QLabel(tr("HSL:"), content));
  row->addSpacing(5);
  m_pHsl = new GUI::CColorElement(1, false, content);
  m_pHsl->SetReadOnly(true);
  m_pHsl->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
  row->addWidget(m_pHsl);
  row->addSpacing(2);
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool valid, QColor colour) {
  // An invalid position shows opaque black in disabled fields.
  const QColor shown = valid ? colour : QColor(0, 0, 0, 255);
  m_pSwatch->setEnabled(valid);
  if (shown != m_Colour) {
    m_SwatchPixmap.fill(shown);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    m_Colour = shown;
    ++m_iSwatchFills;
  }
  m_pRgb->setEnabled(valid);
  m_pRgb->SetColor(shown);
  m_pHsl->setEnabled(valid);
  m_pHsl->SetColor(shown);
  repaint();
}
