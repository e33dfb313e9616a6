/*
 * Shows a set of pictures as a zoomable grid in a modal dialog and returns the index of the one
 * picked. The caller sets entries and their count, then calls run(); showEvent measures the cost
 * of a frame and starts a timer that calls calcView for every frame. The mouse and shortcut
 * handlers mostly just change target zoom, target position, selection or presence, and calcView
 * moves the current values towards them, draws the frame and finds the entry under the pointer.
 * The presence values link the parts: they decide which entries take a cell, how opaque they are
 * and whether compressing is possible.
 */
#include "modules/viewers/algorithm_browser.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/cursors.h"
#include "kit/style_sheets.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"

namespace {

struct SGrid {
  int columns;
  int rows;
};

// Both tables must stay sorted by columns times rows, because gridFor takes the first grid that is
// large enough.
constexpr SGrid kLandscape[] = {
    {1, 1},   {2, 1},   {2, 2},   {3, 2},   {4, 2},   {4, 3},   {5, 3},   {6, 3},   {5, 4},   {6, 4},   {6, 5},
    {7, 5},   {8, 5},   {9, 5},   {8, 6},   {9, 6},   {10, 6},  {11, 6},  {12, 6},  {12, 7},  {14, 7},  {15, 7},
    {15, 8},  {16, 8},  {17, 8},  {18, 8},  {18, 9},  {19, 9},  {20, 9},  {21, 10}, {22, 10}, {22, 11}, {23, 11},
    {25, 12}, {26, 12}, {26, 13}, {27, 13}, {27, 14}, {28, 14}, {30, 15}, {32, 16}};
// Upright pictures get more columns per row: 12 entries are laid out as 6 x 2 here, but as 4 x 3
// in the landscape table.
constexpr SGrid kPortrait[] = {
    {1, 1},  {2, 1},  {3, 1},  {4, 1},   {4, 2},   {5, 2},   {6, 2},   {7, 2},   {7, 3},   {8, 3},
    {9, 3},  {10, 3}, {10, 4}, {12, 4},  {14, 4},  {15, 4},  {15, 5},  {16, 5},  {18, 5},  {20, 6},
    {25, 7}, {25, 8}, {30, 9}, {35, 9},  {35, 10}, {40, 10}, {40, 11}, {40, 12}, {42, 13}};

// Presence of an entry: 100 present, 25..100 marked, below 25 vanishing,
// 0.5 or less gone.
constexpr float kPresent = 100.0f;
constexpr float kMarkedFloor = 25.0f;
constexpr float kGone = 0.5f;

// Exactly 25 still counts as marked; calcView lets marked entries fade towards that value without
// dropping below it.
bool IsMarked(float presence) { return presence >= kMarkedFloor && presence < kPresent; }

// A style colour as the browser draws it; the dark grey when it cannot be read.
QColor StyleColour(const char *token) {
  // Expects up to six hexadecimal digits with an optional leading #; longer values, such as those
  // with an alpha part, fall back to the grey.
  bool ok = false;
  QString text = GUI::ResolveStyle(QLatin1String(token)).trimmed();
  if (text.startsWith(QLatin1Char('#'))) text.remove(0, 1);
  const uint rgb = text.toUInt(&ok, 16);
  if (!ok || text.size() > 6) return {46, 46, 46};
  return QColor::fromRgb(rgb);
}

QString Tip(const char *text) {
  return QStringLiteral("<H4><p>") + HDRAlgorithmBrowser::tr(text) + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

// ---- View ----------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget *parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setMouseTracking(true);
  // A scroll area receives its mouse events through the viewport, so hovering without a pressed
  // button needs tracking there too.
  viewport()->setMouseTracking(true);
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // Starting from the press position keeps the first drag step from including earlier movement.
    lastMovePosition = p;
    if (!dragging) pressPosition = p;
    dragging = true;
    emit mousePressed(p.x(), p.y());
  } else if (event->button() == Qt::RightButton) {
    // Only a flag: calcView reads it in each frame to show the comparison while the button is
    // held.
    rightButton = true;
  }
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  mousePosition = p;
  if (dragging) {
    // Sends previous minus current position, so moving right gives a negative x; cursorDrag
    // subtracts it again.
    emit cursorDrag(lastMovePosition.x() - p.x(), lastMovePosition.y() - p.y());
    emit mousePressed(p.x(), p.y());
  }
  lastMovePosition = p;
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    dragging = false;
    // Tells a click from a drag: less than 5 pixels on both axes. Pressed at (100, 100), a release
    // at (104, 96) selects, one at (105, 100) does not.
    if (std::abs(p.x() - pressPosition.x()) < 5 && std::abs(p.y() - pressPosition.y()) < 5)
      emit mouseReferenceReleased(p.x(), p.y());
  } else if (event->button() == Qt::RightButton) {
    rightButton = false;
  }
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent *) { emit doubleClick(); }

void algorithmviewQScrollArea::wheelEvent(QWheelEvent *event) {
  // No zooming during a drag with the left button.
  if (event->buttons() & Qt::LeftButton) return;
  emit wheelZoom(event->angleDelta().y());
}

// ---- Canvas --------------------------------------------------------------

void algorithmviewQLabel::paintCanvas(QLabel *label) {
  const QPixmap pixmap = label->pixmap();
  // There is no pixmap until calcView has delivered the first frame.
  if (pixmap.isNull()) return;
  QPainter painter(label);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(QRect(0, 0, label->width(), label->height()), pixmap);
}

void algorithmviewQLabel::paintEvent(QPaintEvent *) { paintCanvas(this); }

// ---- Browser -------------------------------------------------------------

QSize HDRAlgorithmBrowser::viewSizeFor(const QSize &screen) {
  // Starts with 90 % of the screen width and half of that as height, then shrinks in steps of 5 %
  // until the height is below the screen's. 1920 x 1080 gives 1728 x 864 at once; 3440 x 1440 ends
  // at 80 %, about 2752 x 1376.
  const double sw = screen.width();
  double f = 0.9;
  int width = static_cast<int>(sw * f);
  int height = static_cast<int>(sw * f * 0.5);
  while (height >= screen.height() && f - 0.05 > 0.05) {
    f -= 0.05;
    width = static_cast<int>(sw * f);
    height = static_cast<int>(sw * f * 0.5);
  }
  return {width, height};
}

// Seven landscape entries get 4 x 2, the first grid with at least seven cells. More entries than
// the largest grid holds still get that grid, and the rows beyond it lie outside the basic view.
QSize HDRAlgorithmBrowser::gridFor(int visible, bool landscape) {
  const SGrid *first = landscape ? std::begin(kLandscape) : std::begin(kPortrait);
  const SGrid *last = landscape ? std::end(kLandscape) : std::end(kPortrait);
  for (const SGrid *g = first; g != last; ++g)
    if (g->columns * g->rows >= visible) return {g->columns, g->rows};
  return {(last - 1)->columns, (last - 1)->rows};
}

// Rounds a frame cost in milliseconds to a steady rate of about 60, 30, 20, 15 or 10 frames a
// second; 18 ms gives 33.33.
double HDRAlgorithmBrowser::frameIntervalFor(double measured) {
  if (measured < 16.0) return 16.66;
  if (measured < 32.0) return 33.33;
  if (measured < 49.0) return 50.0;
  if (measured < 65.0) return 66.66;
  return 100.0;
}

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent) : HDRInfoDialog(parent) {
  m_ViewSize = viewSizeFor(Helper::ScreenGeometry().size());
  // All slots start as gone; setEntryCount makes them visible.
  m_Presence.fill(kGone);
  m_Growth.fill(0.05f);
  setWindowTitle(tr("Varianten-Browser"));

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  mainLayout()->addLayout(column);

  m_pView = new algorithmviewQScrollArea(this);
  m_pView->setAlignment(Qt::AlignCenter);
  // Has to come before the shared cursor is used in the next line.
  ensureApplicationCursors();
  m_pView->setCursor(g_CursorOpenHand);
  m_pView->setFixedSize(m_ViewSize);
  m_pCanvas = new algorithmviewQLabel(m_pView);
  m_pCanvas->setScaledContents(true);
  // The same size as the view, so nothing scrolls and the view's mouse positions are also canvas
  // positions.
  m_pCanvas->setFixedSize(m_ViewSize);
  m_pCanvas->setMouseTracking(true);
  // The canvas lets the mouse through to the view, which keeps its state.
  m_pCanvas->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pView->setWidget(m_pCanvas);
  column->addWidget(m_pView);

  const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;
  const QSize buttonSize = veryLarge ? QSize(156, 42) : QSize(106, 34);
  auto *row = new QHBoxLayout();
  auto *hint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
  row->addWidget(hint, 0, Qt::AlignLeft | Qt::AlignBottom);
  auto button = [&](const char *text, const char *tooltip, Qt::Alignment alignment) {
    auto *b = new QPushButton(tr(text), this);
    // Wide enough for a longer translation.
    const int textWidth = b->fontMetrics().horizontalAdvance(b->text()) + 16;
    b->setFixedSize(std::max(buttonSize.width(), textWidth), buttonSize.height());
    b->setToolTip(Tip(tooltip));
    row->addWidget(b, 0, alignment);
    return b;
  };
  m_pCompressButton = button("Komprimieren", "tooltip VariantenBrowser komprimieren", Qt::AlignRight | Qt::AlignBottom);
  m_pResetButton = button("Zurücksetzen", "tooltip VariantenBrowser zurücksetzen", Qt::AlignLeft | Qt::AlignBottom);
  m_pExitButton = button("Browser schließen", "tooltip VariantenBrowser schließen", Qt::AlignRight | Qt::AlignBottom);
  column->addLayout(row);
  connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
  connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);

  connect(m_pView, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
  connect(m_pView, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
  connect(m_pView, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
  connect(m_pView, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
  connect(m_pView, &algorithmviewQScrollArea::mouseReferenceReleased, this,
          &HDRAlgorithmBrowser::mouseReferenceReleased);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

// Keeps only the pointer: the pixels, packed RGB with width * 3 bytes per row, must stay valid as
// long as the dialog can draw them. Unusable data leaves an empty entry, drawn as a placeholder
// frame. The small growth value makes the new picture grow in again.
void HDRAlgorithmBrowser::setEntry(int index, int width, int height, const unsigned char *rgb) {
  if (index < 0 || index >= kMaxEntries) return;
  const bool usable = rgb != nullptr && width > 0 && height > 0;
  m_Entries[static_cast<size_t>(index)] = usable ? SEntry{rgb, width, height} : SEntry{};
  m_Growth[static_cast<size_t>(index)] = 0.05f;
}

void HDRAlgorithmBrowser::setEntryCount(int count) {
  m_iEntryCount = std::clamp(count, 0, kMaxEntries);
  // Drops all marks and brings back removed entries; the pictures set through setEntry are not
  // touched.
  for (int i = 0; i < kMaxEntries; ++i) m_Presence[static_cast<size_t>(i)] = i < m_iEntryCount ? kPresent : kGone;
}

// Returns the index picked by a double click or the select shortcut, -1 after closing without a
// choice, and -2 after cancelByReset.
int HDRAlgorithmBrowser::run() {
  m_iResult = -1;
  exec();
  return m_iResult;
}

void HDRAlgorithmBrowser::cancelByReset() {
  m_iResult = -2;
  reject();
}

int HDRAlgorithmBrowser::visibleEntryCount() const {
  return static_cast<int>(std::count_if(m_Presence.begin(), m_Presence.end(), [](float p) { return p > kGone; }));
}

void HDRAlgorithmBrowser::setupShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  settings->setGroup(QStringLiteral("HDRAlgorithmBrowser"));
  using Slot = void (HDRAlgorithmBrowser::*)();
  // Pairs each action name with its slot. Compress and reset share the slots of their buttons, and
  // an action without a shortcut object is skipped.
  const struct {
    const char *name;
    Slot slot;
  } actions[] = {
      {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
      {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
      {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
      {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
      {"select", &HDRAlgorithmBrowser::shortcutSelect},       {"delete", &HDRAlgorithmBrowser::shortcutDelete},
      {"compress", &HDRAlgorithmBrowser::compressClicked},    {"reset", &HDRAlgorithmBrowser::resetClicked},
  };
  for (const auto &action : actions)
    if (QShortcut *shortcut = settings->createShortcut(this, QLatin1String(action.name)))
      connect(shortcut, &QShortcut::activated, this, action.slot);
}

void HDRAlgorithmBrowser::showEvent(QShowEvent *event) {
  m_iHovered = -1;
  m_iResult = -1;
  m_pView->rightButton = false;
  m_dMaxZoom = 2.2;
  m_dTargetZoom = m_dZoom = 1.0;
  m_dTargetX = m_dX = 0.5;
  m_dTargetY = m_dY = 0.5;

  // The frame interval, which also paces every animation step, follows the
  // measured cost of a frame.
  calcView();
  // The call above is left out of the measurement, so one-time costs of the first frame do not
  // distort the mean of the five that follow.
  double total = 0.0;
  for (int i = 0; i < 5; ++i) {
    const double stamp = MP_GetTimeStamp();
    calcView();
    total += MP_GetElapsedMs(stamp);
  }
  // Half as much again as reserve: a mean of 12 ms counts as 18 and selects the 33.33 ms interval.
  const double measured = total / 5.0 * 1.5;
  m_dFrameInterval = frameIntervalFor(measured);
  if (MP_UI_GetLogOutput()) {
    std::printf("Synctime %f to %f\n", measured, m_dFrameInterval);
    std::fflush(stdout);
  }
  // The dialog can be shown more than once; without this each show would add another running
  // timer.
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
  m_pTimer->start(static_cast<int>(m_dFrameInterval));
  HDRInfoDialog::showEvent(event);
}

// Accepting and rejecting both end here, so the animation stops whichever way the dialog closes.
// The null pointer keeps the delete in showEvent valid.
void HDRAlgorithmBrowser::done(int r) {
  delete m_pTimer;
  m_pTimer = nullptr;
  HDRInfoDialog::done(r);
}

void HDRAlgorithmBrowser::chooseGrid() {
  bool landscape = true;
  // The first entry with pixels decides the orientation for the whole grid; square pictures count
  // as landscape.
  for (int i = 0; i < m_iEntryCount; ++i) {
    const SEntry &e = m_Entries[static_cast<size_t>(i)];
    if (e.rgb == nullptr) continue;
    landscape = e.width >= e.height;
    break;
  }
  // Based on the entries still visible, and run for every frame, so the grid tightens as entries
  // vanish.
  const QSize g = gridFor(visibleEntryCount(), landscape);
  m_iColumns = g.width();
  m_iRows = g.height();
  // Half a cell is the smallest position, so the outermost cells can be brought to the middle but
  // not beyond: 4 columns allow 0.125 to 0.875.
  m_dMinX = 0.5 / m_iColumns;
  m_dMinY = 0.5 / m_iRows;
}

void HDRAlgorithmBrowser::calcView() {
  const int W = m_ViewSize.width();
  const int H = m_ViewSize.height();
  void *buffer = W > 0 && H > 0 ? MP_UI_GetScratchBuffer(static_cast<uint64_t>(W) * H * 4) : nullptr;
  if (buffer != nullptr) {
    const double T = m_dFrameInterval;
    // Each frame covers a share of the remaining distance that grows with the frame interval, so
    // slow machines animate about as fast as quick ones: 8 % of the zoom gap at 16.66 ms, 50 % at
    // 100 ms. Both factors stay below 1 at the longest interval, so nothing overshoots.
    m_dZoom += (m_dTargetZoom - m_dZoom) * T * 0.005;
    m_dX += (m_dTargetX - m_dX) * T * 0.008;
    m_dY += (m_dTargetY - m_dY) * T * 0.008;

    // The image only wraps the scratch buffer, so all painting goes straight into it.
    QImage canvas(static_cast<uchar *>(buffer), W, H, W * 4, QImage::Format_RGB32);
    canvas.fill(StyleColour("STYLE_BACKGROUND+1"));
    const QColor border = StyleColour("STYLE_BORDERCOLOR");
    chooseGrid();

    const int screenWidth = MP_UI_GetScreenWidth();
    const double fontBase = screenWidth >= 3840 ? W / 480.0 : (screenWidth >= 2560 ? W / 320.0 : W / 240.0);
    const int shadowOffset = screenWidth >= 3840 ? 3 : 2;
    const QPoint mouse = m_pView->mousePosition;
    const bool comparing = m_pView->rightButton;
    // The comparison picture needs the hovered entry while this frame is still searching for it,
    // so the last frame's result is used.
    const int previousHovered = m_iHovered;
    int hovered = -1;
    int lastW = -1;
    int lastH = -1;
    // Counts visible entries only, so the cells of removed ones are filled by those that follow.
    int o = 0;

    QPainter painter(&canvas);
    for (int j = 0; j < m_iEntryCount; ++j) {
      float &presence = m_Presence[static_cast<size_t>(j)];
      if (presence <= kGone) continue;
      // A marked entry loses a tenth of its distance to 25 per frame and so settles at about a
      // quarter of full opacity. Below 25 it loses a tenth of its value instead: from 24.999 it
      // takes 38 frames to fall under 0.5 and give up its cell.
      if (IsMarked(presence)) presence -= (presence - kMarkedFloor) * 0.1f;
      if (presence < kMarkedFloor) presence -= presence * 0.1f;

      const int column = o % m_iColumns;
      const int row = o / m_iColumns;
      ++o;
      // The grid point 1 - m_dX lies in the middle of the view, so a larger m_dX moves the
      // pictures to the right. With 4 columns and m_dX 0.875 the centre of the first column,
      // 0.125, is in the middle at any zoom.
      const double cx = (((column + 0.5) / m_iColumns - (1.0 - m_dX)) * m_dZoom + 0.5) * W;
      const double cy = (((row + 0.5) / m_iRows - (1.0 - m_dY)) * m_dZoom + 0.5) * H;
      const SEntry &e = m_Entries[static_cast<size_t>(j)];
      if (e.rgb == nullptr) {
        // An entry without pixels borrows the size of the last picture laid out in this frame;
        // before the first one it only takes up its cell.
        if (lastW < 0) continue;
        const QRect frame(static_cast<int>(cx - lastW / 2.0), static_cast<int>(cy - lastH / 2.0), lastW, lastH);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(0.1);
        painter.fillRect(frame, Qt::black);
        painter.setOpacity(1.0);
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        continue;
      }

      const double fit = std::min(static_cast<double>(W / m_iColumns) / e.width,
                                  static_cast<double>(H / m_iRows) / e.height);
      // The zoom at which a picture, shown at 95 % of its cell, reaches its own size: a fit of
      // 0.25 gives about 4.21. The last picture laid out sets the limit for all.
      if (fit > 0.0) m_dMaxZoom = 1.0 / fit / 0.95;
      // The upper bound of 1 means that pictures are never enlarged beyond their own pixels.
      const double s = std::clamp(fit * 0.95 * m_dZoom, 0.0, 1.0);
      float &growth = m_Growth[static_cast<size_t>(j)];
      // Earlier entries grow faster. At 16.66 ms the first gains about 0.033 per frame and is full
      // after 29 frames; the last of 32 grows at half that speed, as (1 / 32) to the power 0.2 is
      // 0.5.
      growth = std::clamp(
          growth + static_cast<float>(std::pow(static_cast<double>(m_iEntryCount - j) / m_iEntryCount, 0.2) * T *
                                      0.002),
          0.05f, 1.0f);
      const int dw = static_cast<int>(e.width * s * growth);
      const int dh = static_cast<int>(e.height * s * growth);
      const int left = static_cast<int>(cx - dw / 2.0);
      const int top = static_cast<int>(cy - dh / 2.0);
      const int right = static_cast<int>(cx + dw / 2.0);
      const int bottom = static_cast<int>(cy + dh / 2.0);
      lastW = dw;
      lastH = dh;
      if (mouse.x() >= left && mouse.x() < right && mouse.y() >= top && mouse.y() < bottom) hovered = j;
      // Skips pictures outside the view, but only after their size has been noted for later
      // placeholders.
      if (right < 0 || left > W || bottom < 0 || top > H) continue;

      const QRect target(left, top, dw, dh);
      const float opacity = presence / kPresent;
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setOpacity(opacity);
      // Wraps the entry's pixels without copying them; the row length is given because the rows
      // are not padded to four bytes.
      painter.drawImage(target, QImage(e.rgb, e.width, e.height, e.width * 3, QImage::Format_RGB888));
      QString caption = j < m_Captions.size() ? m_Captions.at(j) : QString();
      // While the right button is held over another entry, the selected picture is drawn over it
      // at the same place and size, with its own caption in green, so the two can be compared
      // directly.
      const bool overlay = comparing && j == previousHovered && m_iSelected != j && m_iSelected >= 0 &&
                           m_iSelected < m_iEntryCount && m_Entries[static_cast<size_t>(m_iSelected)].rgb != nullptr;
      if (overlay) {
        const SEntry &sel = m_Entries[static_cast<size_t>(m_iSelected)];
        painter.drawImage(target, QImage(sel.rgb, sel.width, sel.height, sel.width * 3, QImage::Format_RGB888));
        caption = m_iSelected < m_Captions.size() ? m_Captions.at(m_iSelected) : QString();
      }
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.setBrush(Qt::NoBrush);
      if (j == m_iSelected) {
        painter.setOpacity(0.5);
        painter.setPen(QPen(QColor(128, 255, 128), 2, Qt::DashLine));
        painter.drawRect(target.adjusted(-4, -4, 4, 4));
      }
      // Captions grow with the picture: a width of 700 adds 10 points, up to a limit of 12, or 14
      // under the pointer.
      double extra = std::min(12.0, dw / 70.0);
      int shade = 255;
      if (hovered == j) {
        painter.setOpacity(0.75);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(target);
        extra = std::min(14.0, dw / 70.0);
        shade = 176;
      }
      if (caption.isEmpty()) continue;
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      QFont font(QStringLiteral("Arial"));
      // At least 1, since Qt rejects point sizes of zero or less.
      font.setPointSize(std::max(1, static_cast<int>(fontBase + extra)));
      painter.setFont(font);
      painter.setOpacity(opacity);
      const int px = static_cast<int>(cx);
      // Centres the caption near the picture's upper edge; for a height of 400 that is 180 pixels
      // above its middle.
      const int py = static_cast<int>(cy - dh * 0.45);
      const QRect box(px - static_cast<int>(0.4 * W), py - static_cast<int>(0.05 * H), static_cast<int>(0.8 * W),
                      static_cast<int>(0.1 * H));
      // The dark copy goes first so that the caption lies over its own shadow and stays readable
      // on bright pictures.
      painter.setPen(QColor(16, 16, 16));
      painter.drawText(box.translated(shadowOffset, shadowOffset), Qt::AlignCenter, caption);
      painter.setPen(overlay ? QColor(128, 255, 128) : QColor(shade, shade, shade));
      painter.drawText(box, Qt::AlignCenter, caption);
    }
    painter.end();
    // Published only after the loop, because the comparison above depends on the previous value.
    m_iHovered = hovered;
    // Copies the frame out of the scratch buffer, so the label does not depend on that memory
    // later.
    const QPixmap pixmap = QPixmap::fromImage(canvas);
    if (!pixmap.isNull()) m_pCanvas->setPixmap(pixmap);
  }
  // Done even when no buffer was available, so the button still follows the marks.
  bool anyMarked = false;
  for (int i = 0; i < m_iEntryCount; ++i) anyMarked = anyMarked || IsMarked(m_Presence[static_cast<size_t>(i)]);
  m_pCompressButton->setEnabled(anyMarked);
}

void HDRAlgorithmBrowser::compressClicked() {
  // The shortcut calls this slot too, without regard to the button's state.
  if (!m_pCompressButton->isEnabled()) return;
  bool selectedGoes = false;
  for (int i = 0; i < m_iEntryCount; ++i) {
    float &presence = m_Presence[static_cast<size_t>(i)];
    if (!IsMarked(presence)) continue;
    // Just under the marked range, so calcView takes the entry as vanishing from the next frame on
    // and fades it out.
    presence = 24.999f;
    selectedGoes = selectedGoes || i == m_iSelected;
  }
  // If the selected entry is removed, the first full one takes over the selection.
  if (!selectedGoes) return;
  for (int i = 0; i < m_iEntryCount; ++i)
    if (m_Presence[static_cast<size_t>(i)] >= kPresent) {
      m_iSelected = i;
      break;
    }
}

void HDRAlgorithmBrowser::resetClicked() {
  // Brings back marked and already vanished entries alike; the selection stays.
  for (int i = 0; i < m_iEntryCount; ++i) m_Presence[static_cast<size_t>(i)] = kPresent;
  m_dTargetZoom = 1.0;
  m_dTargetX = m_dTargetY = 0.5;
}

void HDRAlgorithmBrowser::exitClicked() { reject(); }

void HDRAlgorithmBrowser::doubleClick() {
  // With nothing under the pointer the result is -1 and the dialog stays open.
  m_iResult = m_iHovered;
  if (m_iResult >= 0) accept();
}

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::wheelZoom(qint32 delta) {
  // A usual wheel notch of 120 adds 0.2 at an interval of 16.66 ms. The inner max keeps the bounds
  // in order when pictures smaller than their cells give a largest zoom below 1.
  m_dTargetZoom = std::clamp(m_dTargetZoom + delta * m_dFrameInterval * 0.0001, 1.0, std::max(1.0, m_dMaxZoom));
}

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy) {
  const double W = std::max(1, m_ViewSize.width());
  const double H = std::max(1, m_ViewSize.height());
  // Dividing by size and zoom keeps the picture under the pointer: 100 pixels at zoom 2 in a view
  // 1728 wide are about 0.029. A single column has 0.5 as both bounds, so it cannot be moved
  // sideways.
  m_dTargetX = std::clamp(m_dTargetX - dx / W / m_dZoom, m_dMinX, std::max(m_dMinX, 1.0 - m_dMinX));
  m_dTargetY = std::clamp(m_dTargetY - dy / H / m_dZoom, m_dMinY, std::max(m_dMinY, 1.0 - m_dMinY));
}

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32) {
  // Arrives only for clicks, not after drags. A click between the pictures keeps the old
  // selection.
  if (m_iHovered >= 0) m_iSelected = m_iHovered;
}

// Half the zoom range per key press, or a quarter with more than 150 entries: for a largest zoom
// of 4.2 that is 1.6 or 0.8.
double HDRAlgorithmBrowser::zoomStep() const { return (m_dMaxZoom - 1.0) * (m_iEntryCount <= 150 ? 0.5 : 0.25); }

void HDRAlgorithmBrowser::shortcutZoomIn() {
  m_dTargetZoom = std::clamp(m_dTargetZoom + zoomStep(), 1.0, std::max(1.0, m_dMaxZoom));
}

void HDRAlgorithmBrowser::shortcutZoomOut() {
  m_dTargetZoom = std::clamp(m_dTargetZoom - zoomStep(), 1.0, std::max(1.0, m_dMaxZoom));
}

void HDRAlgorithmBrowser::shortcutMoveLeft() {
  // Moves by one column. Adding shifts the pictures to the right and so brings the left neighbour
  // into the middle; the other three directions follow the same rule.
  m_dTargetX = std::clamp(m_dTargetX + 1.0 / std::max(1, m_iColumns), m_dMinX, std::max(m_dMinX, 1.0 - m_dMinX));
}

void HDRAlgorithmBrowser::shortcutMoveRight() {
  m_dTargetX = std::clamp(m_dTargetX - 1.0 / std::max(1, m_iColumns), m_dMinX, std::max(m_dMinX, 1.0 - m_dMinX));
}

void HDRAlgorithmBrowser::shortcutMoveUp() {
  m_dTargetY = std::clamp(m_dTargetY + 1.0 / std::max(1, m_iRows), m_dMinY, std::max(m_dMinY, 1.0 - m_dMinY));
}

void HDRAlgorithmBrowser::shortcutMoveDown() {
  m_dTargetY = std::clamp(m_dTargetY - 1.0 / std::max(1, m_iRows), m_dMinY, std::max(m_dMinY, 1.0 - m_dMinY));
}

void HDRAlgorithmBrowser::shortcutToStart() {
  m_dTargetZoom = 1.0;
  m_dTargetX = m_dTargetY = 0.5;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_dTargetX = m_dTargetY = 0.5; }

void HDRAlgorithmBrowser::shortcutDelete() {
  // The hovered index comes from the last frame and may be -1 or, after the count was lowered, too
  // large.
  if (m_iHovered < 0 || m_iHovered >= m_iEntryCount) return;
  int full = 0;
  for (int i = 0; i < m_iEntryCount; ++i) full += m_Presence[static_cast<size_t>(i)] >= kPresent ? 1 : 0;
  float &presence = m_Presence[static_cast<size_t>(m_iHovered)];
  // The last full variant stays.
  if (full <= 1 && presence >= kPresent) return;
  // Works as a switch: a full entry drops just below 100 and so becomes marked, while a marked or
  // vanishing one returns to full. The exact comparison holds because full entries are always set
  // from the constant itself.
  presence = presence == kPresent ? 99.999f : kPresent;
}
