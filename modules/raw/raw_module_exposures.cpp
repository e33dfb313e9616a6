/*
 * Fills the strip with a box for each usable exposure of the window's current series and draws the
 * box's pixmap scaled into a label of fixed size. A box keeps only its exposure's series index and
 * looks the file name up through it whenever it is resized or shown. A click travels from the box
 * through the signal mapper to the strip, which moves the selection flag and emits SigUpdate;
 * scrolling emits it too while a thumbnail is waiting. UpdateThumbnails hands the working record
 * to the labels, where pending ones in view start developing.
 */
#include "modules/raw/raw_module_exposures.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/core/state.h"
#include "kit/geometry_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/style_sheets.h"
#include "kit/text_helpers.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_module.h"

namespace {

// Shared by every thumbnail: only one of them develops at a time, and its
// result is on its pixmap before the next one starts.
Helper::CGrowingBuffer<unsigned short> s_ThumbnailBuffer;

// Yields null without a window, a series or a matching entry. The index -1 of a freshly reset box
// therefore means "no exposure", and callers must test the result.
CExposure *exposureAt(int index) {
  CRawModule *window = CRawModule::Instance();
  CExposureSeries *series = window != nullptr ? window->CurrentSeries() : nullptr;
  if (series == nullptr || index < 0 || index >= series->Exposures.size()) return nullptr;
  return series->Exposures.at(index);
}

}  // namespace

int RawModuleStripStep() {
  const int screen = MP_UI_GetScreenWidth();
  if (screen >= 3840) return 250;
  if (screen >= 2560) return 150;
  return 80;
}

// ---------------------------------------------------------------------------
// Thumbnail

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure *box)
    : CRawModuleLabel(box, true, box), m_pBox(box) {
  // Keeps the label at about 4:3: step 80 gives 240 x 180, step 150 gives 310 x 232 and step 250
  // gives 410 x 307, as the integer division drops the half pixel.
  const int step = RawModuleStripStep();
  setFixedSize(step + 160, (3 * step + 480) / 4);
}

CRawModuleExposureLabel::~CRawModuleExposureLabel() { setPixmap(QPixmap()); }

Helper::CGrowingBuffer<unsigned short> &CRawModuleExposureLabel::ResultBuffer() { return s_ThumbnailBuffer; }

void CRawModuleExposureLabel::Reset() {
  setPixmap(QPixmap());
  ResetCalculation();
}

// With `recalc` the label is only marked. Without it, an idle label repaints at once, which also
// brings the selection frame up to date, because SetSelected merely stores a flag.
void CRawModuleExposureLabel::UpdateThumbnail(bool recalc, const SRawModuleData &working) {
  if (recalc)
    MarkPending();
  else if (!IsPending())
    repaint();
  // Tested after the marking above, so a new request can start in the same call. A label scrolled
  // out of view stays pending until a later call finds it visible.
  if (IsPending() && !visibleRegion().isEmpty()) StartCalculation(m_pBox->SeriesIndex(), working);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent *event) {
  {
    // The inner block ends this painter before the base class paints, as Qt allows only one active
    // painter on a widget at a time.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect contents = contentsRect();
    painter.fillRect(contents, BackgroundColor());
    const QPixmap shown = pixmap();
    if (!shown.isNull()) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
      const QSize target = Helper::FitSizeToAspect(contents.size(), shown.size(), 0);
      // Centres the picture: a target of 240 x 160 in contents of 240 x 180 gets left 0 and top
      // 10. The lower bound of 0 keeps a larger target from starting outside the contents.
      const int left = std::max(0, Helper::RoundToInt((contents.width() - target.width()) / 2.0f));
      const int top = std::max(0, Helper::RoundToInt((contents.height() - target.height()) / 2.0f));
      painter.drawPixmap(QRect(contents.left() + left, contents.top() + top, target.width(), target.height()), shown);
    }
    // Comes after the pixmap, which would otherwise cover the frame.
    if (m_pBox->IsSelected()) DrawSelectionFrame(painter);
  }
  CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectionFrame(QPainter &painter) {
  const QRect c = contentsRect();
  if (!c.isValid()) return;
  bool ok = false;
  // The style value is read as a hexadecimal number; if it does not parse, no frame is drawn.
  const uint rgb = GUI::ResolveStyle(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
  if (!ok) return;
  painter.save();
  // Four nested one-pixel rectangles: the outermost and innermost are dark grey and enclose two in
  // the selection colour, so the frame stands out on bright and dark pictures.
  for (int i = 0; i < 4; ++i) {
    const QColor colour = (i == 0 || i == 3) ? QColor(0x2E, 0x2E, 0x2E) : QColor::fromRgb(rgb);
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    const int l = c.left() + i, t = c.top() + i, r = c.right() - i, b = c.bottom() - i;
    painter.drawLine(l, t, r, t);
    painter.drawLine(r, t, r, b);
    painter.drawLine(r, b, l, b);
    painter.drawLine(l, b, l, t);
  }
  painter.restore();
}

// ---------------------------------------------------------------------------
// Box

CRawModuleExposure::CRawModuleExposure(QWidget *parent) : QGroupBox(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto *layout = new QVBoxLayout(this);
  m_pLabel = new CRawModuleExposureLabel(this);
  layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
  if (CRawModule *window = CRawModule::Instance())
    connect(m_pLabel, &CRawModuleLabel::SigUpdate, window, &CRawModule::OnUpdate);
  m_pMasterLabel = new QLabel(tr("Masterbild"), this);
  layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
  // The thumbnail sets the width; a long title is shortened, never widens it.
  const QMargins margins = layout->contentsMargins();
  setFixedWidth(m_pLabel->width() + margins.left() + margins.right());
  // Must follow the creation of both labels, since Reset uses them without a null test.
  Reset();
}

CRawModuleExposure::~CRawModuleExposure() { m_pLabel->setPixmap(QPixmap()); }

void CRawModuleExposure::Reset() {
  m_pLabel->setPixmap(QPixmap());
  m_bSelected = false;
  m_bMaster = false;
  m_iSeriesIndex = -1;
  m_pLabel->Reset();
  m_pMasterLabel->hide();
  setTitle(QStringLiteral("___EMPTY___"));
}

// Shortens the name to the current width, hence the calls on resize and show; the tooltip keeps
// the full name. Without an exposure the old title stays.
void CRawModuleExposure::UpdateTitle() {
  CExposure *exposure = exposureAt(m_iSeriesIndex);
  if (exposure == nullptr) return;
  const QString name = exposure->GetFileName();
  setTitle(Helper::ElideMiddleToWidth(name, QStringLiteral("..."), font(), width()));
  setToolTip(QStringLiteral("<H4><p>") + GUI::RichName(name) + QStringLiteral("</p></H4><p></p>"));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent *event) {
  // Connected slots run inside this emit, and the base handler still needs the box afterwards, so
  // no slot may delete it.
  if (event->button() == Qt::LeftButton) emit SigClicked();
  QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent *event) {
  UpdateTitle();
  QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent *event) {
  // SetMaster only stores the flag; the mark becomes visible here.
  m_pMasterLabel->setVisible(m_bMaster);
  UpdateTitle();
  QGroupBox::showEvent(event);
}

// ---------------------------------------------------------------------------
// Strip

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent) : GUI::CScrollArea(parent, true) {
  setFixedWidth(RawModuleStripStep() + 210);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
  auto *content = new QWidget();
  m_pLayout = new QVBoxLayout(content);
  // Lets the content widget follow the size of its boxes, so adding or removing one needs no
  // resize call.
  m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
  setWidget(content);
  m_pMapper = new QSignalMapper(this);
  connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
  hide();
}

// Boxes go while the mapper and the layout, which Clear uses, still exist.
CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

CRawModuleExposure *CRawModuleExposureSeries::Box(int position) const {
  return Helper::IsValidIndex(position, m_Boxes.size()) ? m_Boxes[position] : nullptr;
}

void CRawModuleExposureSeries::Rebuild() {
  Clear();
  CRawModule *window = CRawModule::Instance();
  CExposureSeries *series = window != nullptr ? window->CurrentSeries() : nullptr;
  if (series == nullptr) {
    setVisible(false);
    return;
  }
  for (int i = 0; i < series->Exposures.size(); ++i) {
    const CExposure *exposure = series->Exposures.at(i);
    if (exposure == nullptr || exposure->Synthetic || exposure->Dark || exposure->Flat) continue;
    auto *box = new CRawModuleExposure(this);
    // Series index and list position differ once a frame is skipped: with a dark frame at 0 and
    // images at 1 and 2, the boxes at positions 0 and 1 hold the indices 1 and 2.
    box->SetSeriesIndex(i);
    box->SetMaster(exposure->Master || exposure == series->MasterExposure);
    m_pLayout->addWidget(box, 0);
    m_Boxes.append(box);
  }
  for (int k = 0; k < m_Boxes.size(); ++k) {
    CRawModuleExposure *box = m_Boxes[k];
    m_pMapper->setMapping(box, k);
    connect(box, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
    // More than one box can count as master, through its own flag or the series' pointer. Clearing
    // the others first leaves one selected, the last; without a master none is.
    if (box->IsMaster()) {
      for (CRawModuleExposure *other : m_Boxes) other->SetSelected(false);
      box->SetSelected(true);
    }
  }
  // A single image offers nothing to choose, so the strip stays hidden.
  setVisible(m_Boxes.size() > 1);
}

// Takes each box out of the mapper, the layout and the list before deleting it, so none of them
// keeps a dangling pointer.
void CRawModuleExposureSeries::Clear() {
  while (!m_Boxes.isEmpty()) {
    CRawModuleExposure *box = m_Boxes.first();
    m_pMapper->removeMappings(box);
    m_pLayout->removeWidget(box);
    m_Boxes.remove(0);
    delete box;
  }
}

int CRawModuleExposureSeries::SelectedIndex() const {
  for (int k = 0; k < m_Boxes.size(); ++k)
    if (m_Boxes[k]->IsSelected()) return k;
  return -1;
}

void CRawModuleExposureSeries::ScrollToSelected() {
  const int k = SelectedIndex();
  if (k < 0) {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    return;
  }
  // Starting from the bottom makes ensureWidgetVisible scroll upwards, so a box further up lands
  // near the upper edge with a 50 pixel margin, wherever the bar stood before.
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  ensureWidgetVisible(m_Boxes[k], 50, 50);
}

void CRawModuleExposureSeries::showEvent(QShowEvent *event) {
  ScrollToSelected();
  GUI::CScrollArea::showEvent(event);
}

void CRawModuleExposureSeries::OnExposureClicked(int position) {
  if (Helper::IsValidIndex(position, m_Boxes.size())) {
    for (CRawModuleExposure *box : m_Boxes) box->SetSelected(false);
    m_Boxes[position]->SetSelected(true);
  }
  // 5 is 1 + 4, preview and panel refresh. Flag 2 is left out because a new selection does not
  // change the values the thumbnails are developed with.
  emit SigUpdate(5);
}

// Scrolling may uncover labels whose development was put off, so an update pass is requested, but
// only while at least one is pending.
void CRawModuleExposureSeries::OnSliderValueChanged(int) {
  const bool waiting =
      std::any_of(m_Boxes.begin(), m_Boxes.end(), [](CRawModuleExposure *box) { return box->Label()->IsPending(); });
  if (waiting) emit SigUpdate(4);
}

void CRawModuleExposureSeries::UpdateThumbnails(bool recalc, const SRawModuleData &working) {
  // A hidden strip ignores the call entirely, so a `recalc` made then marks no label as pending.
  if (!isVisible()) return;
  for (CRawModuleExposure *box : m_Boxes) box->Label()->UpdateThumbnail(recalc, working);
}
