/*
 * Draws a histogram of the window's result image and shows the colour under the cursor in three
 * elements below it. CreateImage fetches the result through the owning panel, draws into a scratch
 * picture and copies it to a reusable pixel buffer, which m_Image wraps for paintEvent. Painting
 * thus never touches the result, and the histogram stays as it is until CreateImage is called
 * again. The cursor colour takes a separate path, through OnSetMouseColor.
 */
#include "modules/colormodule/histogram_view.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "engine/display/diagrams.h"
#include "kit/collapsible.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"
#include "modules/colormodule/color_module.h"

namespace ColorModule {

// ---------------------------------------------------------------------------
// Histogram image

CHistogrammImage::CHistogrammImage(CHistogrammControls *owner) : GUI::CBaseLabel(owner), m_pOwner(owner) {
  SetMargin(0.0f);
}

CHistogrammImage::~CHistogrammImage() { CleanUp(); }

void CHistogrammImage::CleanUp() {
  GUI::LogLine(QStringLiteral("ColorModule::CHistogrammImage::CleanUp()"));
  // m_Image points into the memory of m_Pixels, so it has to go before the buffer is destroyed.
  m_Image = QImage();
  m_Pixels.Destroy();
}

bool CHistogrammImage::CreateImage() {
  CColorModule *window = m_pOwner != nullptr ? m_pOwner->Owner() : nullptr;
  if (window == nullptr) return false;
  const Helper::CRGB48Buffer &result = window->ResultImage();
  const QSize source = result.Size();
  if (result.Data() == nullptr || source.width() <= 0 || source.height() <= 0) return false;
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) throw Helper::CExceptionInvalidParameter();
  // Drawn into a scratch picture first, so a failing drawing keeps the old one.
  QImage drawn(w, h, QImage::Format_RGB32);
  drawn.fill(0);
  // The row stride is given in pixels, not bytes: at four bytes a pixel, a row of 1200 bytes
  // counts as 300. A status other than 0 means failure.
  const int status = MP_UI_DrawHistogram(result.Data(), reinterpret_cast<uint32_t *>(drawn.bits()),
                                         static_cast<int>(drawn.bytesPerLine() / 4), source.width(), source.height(),
                                         w, h, 1, 1, 1, 1, 0, 1);
  if (status != 0) return false;
  // From here until m_Image is set again, the old picture may point at memory the buffer has given
  // up, so nothing may paint in between.
  m_Pixels.Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  quint32 *pixels = m_Pixels.HandleClearPolicy();
  for (int y = 0; y < h; ++y)
    std::copy_n(reinterpret_cast<const quint32 *>(drawn.constScanLine(y)), w, pixels + static_cast<size_t>(y) * w);
  // This constructor copies nothing: m_Pixels must live at least as long as the picture. Rows are
  // packed without padding, hence the 4 * w bytes per row.
  m_Image = QImage(reinterpret_cast<uchar *>(pixels), w, h, 4 * w, QImage::Format_RGB32);
  return true;
}

void CHistogrammImage::paintEvent(QPaintEvent *) {
  const QRectF contents = ContentsRectF();
  // Before the first successful CreateImage, and after CleanUp, there is nothing to draw.
  if (contents.isEmpty() || m_Image.isNull()) return;
  QPainter p(this);
  // The pixels replace what is beneath them with no blending. If the label has been resized since
  // CreateImage, the picture is stretched to fit.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(contents, m_Image);
}

// ---------------------------------------------------------------------------
// Histogram panel

CHistogrammControls::CHistogrammControls(CColorModule *window) : CControlBase(window, false, window) {
  const int P = PanelWidth();
  const int U = ScaleToScreen(26);
  setFixedWidth(P);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pSection = new HDRCollapsible(this);
  m_pSection->SetTitle(tr("Color Adjust Window Histogramm Title"));
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Histogramm")));
  layout->addWidget(m_pSection);

  auto *content = new QWidget(this);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addSpacing(6);

  m_pImage = new CHistogrammImage(this);
  const int w = P - U;
  // The histogram is half as high as it is wide, so a width of 301 gives lround(150.5) = 151.
  // CreateImage later draws at exactly this size.
  m_pImage->setFixedSize(w, static_cast<int>(std::lround(w * 0.5)));
  auto *imageRow = new QHBoxLayout();
  imageRow->setContentsMargins(0, 0, 0, 0);
  imageRow->addWidget(m_pImage, 0, Qt::AlignHCenter);
  column->addLayout(imageRow);

  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addSpacing(2);
  m_pElements[0] = new GUI::CColorElement(2, true, content);
  row->addWidget(m_pElements[0]);
  // Each caption goes into the row at the point of the call, so the order of these calls and the
  // addWidget calls is the order on screen.
  auto label = [&](const QString &text) {
    auto *l = new QLabel(text, content);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(l);
    row->addSpacing(5);
  };
  label(tr("RGB:"));
  m_pElements[1] = new GUI::CColorElement(0, false, content);
  m_pElements[1]->SetReadOnly(true);
  m_pElements[1]->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Mouse Pos Color RGB")));
  row->addWidget(m_pElements[1]);
  label(tr("HSL:"));
  m_pElements[2] = new GUI::CColorElement(1, false, content);
  m_pElements[2]->SetReadOnly(true);
  m_pElements[2]->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Mouse Pos Color HSL")));
  row->addWidget(m_pElements[2]);
  row->addSpacing(2);
  column->addLayout(row);

  m_pSection->AddWidget(content, true, true);
  m_pSection->SetOpened(false);
  // Starts in the state for a cursor outside the picture: elements disabled and black.
  OnSetMouseColor(false, QColor());
}

// Deleting a child widget by hand also removes it from its Qt parent, so it is not deleted a
// second time with the widget tree.
CHistogrammControls::~CHistogrammControls() { delete m_pImage; }

void CHistogrammControls::Reset() { m_pSection->SetOpened(false); }

void CHistogrammControls::OnSetMouseColor(bool inside, QColor colour) {
  // Rebuilding the colour from its three components drops any alpha. An invalid colour shows as
  // black even when the cursor is inside.
  const QColor shown = inside && colour.isValid() ? QColor(colour.red(), colour.green(), colour.blue()) : QColor(Qt::black);
  for (GUI::CColorElement *element : m_pElements) {
    element->setEnabled(inside);
    // Following the cursor is no user edit, so the element must not send signals for the new
    // colour.
    const QSignalBlocker silent(element);
    element->SetColor(shown);
  }
}

}  // namespace ColorModule
