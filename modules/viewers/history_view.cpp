/*
 * Shows the image history as a carousel of preview pictures from which a double click picks an
 * entry. Showing the window takes the entry lists from the module host, filters them by age and
 * search text, measures the cost of a frame and starts a timer that calls calcView. Navigation
 * moves a target position; calcView lets the current position follow it, draws the pictures and
 * notes the entry under the mouse, which the double click then takes as the result. Images and
 * projects keep separate positions but share one picture cache.
 */
#include "modules/viewers/history_view.h"

#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>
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
#include "kit/combo_box.h"
#include "kit/cursors.h"
#include "kit/dialogs.h"
#include "kit/line_edit.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "modules/module_host.h"
#include "modules/viewers/algorithm_browser.h"
#include "modules/viewers/history_entry.h"
#include "modules/viewers/shortcut_settings.h"
#include "services/helper_services.h"

// The icons of the age filter; outside any namespace, as Qt asks.
static void InitHistoryViewResources() { Q_INIT_RESOURCE(history_view); }

namespace {

// A preview picture is written at about 50,000 pixels. Anything far larger
// in the history folder is read scaled down to this many pixels, so that a
// damaged or replaced file cannot fill the 500 cache slots with huge images;
// a side beyond the largest is not read at all.
constexpr qint64 kMaxPicturePixels = 250000;
constexpr int kMaxPictureSide = 32768;

// One choice of the age filter. The rows stand in the order of the combo box, because daysBackFor
// uses the box's index to find the row; days is the greatest age that still passes.
struct SDaysBack {
  const char *icon;
  const char *label;
  int days;
};
constexpr SDaysBack kDaysBack[] = {
    {"HistoryDays_1", QT_TRANSLATE_NOOP("HDRHistoryView", "heute"), 0},
    {"HistoryDays_7", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Woche"), 7},
    {"HistoryDays_30", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Monat"), 30},
    {"HistoryDays_90", QT_TRANSLATE_NOOP("HDRHistoryView", "3 Monate"), 90},
    {"HistoryDays_365", QT_TRANSLATE_NOOP("HDRHistoryView", "1 Jahr"), 365},
    {"HistoryDays_all", QT_TRANSLATE_NOOP("HDRHistoryView", "alle"), HDRHistoryView::kAllDays},
};
// Index of the last row, "alle", so that a new window starts without an age limit.
constexpr int kDaysBackStart = 5;

// Positions of a list run from 0 to its last index; an empty list has only 0.
double ClampTo(double position, double last) { return std::clamp(position, 0.0, std::max(0.0, last)); }

QString Tip(const char *text) {
  return QStringLiteral("<H4><p>") + HDRHistoryView::tr(text) + QStringLiteral("</p></H4><p></p>");
}

// Asks the reader for the size before decoding, so that an oversized file is refused or scaled
// without being held in full by the caller. A picture of 1000 x 1000 pixels gives f = 0.5 and is
// read as 500 x 500. An unreadable file returns a null image.
QImage LoadPicture(const QString &path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (size.isValid()) {
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (pixels > kMaxPicturePixels) {
      const double f = std::sqrt(static_cast<double>(kMaxPicturePixels) / static_cast<double>(pixels));
      // A very narrow picture could scale to a side of 0, hence the minimum of one pixel.
      reader.setScaledSize(QSize(std::max(1, static_cast<int>(size.width() * f)),
                                 std::max(1, static_cast<int>(size.height() * f))));
    }
  }
  return reader.read();
}

}  // namespace

// ---- View ----------------------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget *parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tracking is needed on the viewport as well, since it receives the mouse events; without it the
  // position would only update while a button is held, and hovering would find no entry.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
}

void historyviewQScrollArea::mousePressEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  lastMovePosition = p;
  dragging = true;
  // The press is reported as well as starting a drag, so that a plain click on the position bar
  // already jumps there.
  emit mousePressed(p.x(), p.y());
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  mousePosition = p;
  // The distance is the previous position minus the new one, so dragging to the left gives a
  // positive dx and moves on to newer entries. The position is reported too, which lets a held
  // button scrub along the bar.
  if (dragging) {
    emit cursorDrag(lastMovePosition.x() - p.x(), lastMovePosition.y() - p.y());
    emit mousePressed(p.x(), p.y());
  }
  lastMovePosition = p;
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent *) { dragging = false; }

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent *) { emit doubleClick(); }

void historyviewQScrollArea::wheelEvent(QWheelEvent *event) {
  // Turning the wheel during a drag with the left button is ignored.
  if (event->buttons() & Qt::LeftButton) return;
  emit wheelZoom(event->angleDelta().y());
}

void historyviewQLabel::paintEvent(QPaintEvent *) { algorithmviewQLabel::paintCanvas(this); }

// ---- Viewer --------------------------------------------------------------

QString HDRHistoryView::picturePath(const QString &entryFilePath) {
  const QFileInfo info(entryFilePath);
  QString name = info.fileName();
  // Turns "hist_12.ini" into "image_12.png". The replacement works on the file name alone, so a
  // folder with "hist" in its name keeps it.
  name.replace(QLatin1String("hist"), QLatin1String("image"));
  name.replace(QLatin1String(".ini"), QLatin1String(".png"));
  const QString folder = entryFilePath.left(entryFilePath.size() - info.fileName().size());
  return folder + name;
}

int HDRHistoryView::daysBackFor(int index) {
  // Covers the -1 of a combo box without a selection: no age limit applies then.
  if (index < 0 || index >= static_cast<int>(std::size(kDaysBack))) return kAllDays;
  return kDaysBack[index].days;
}

QString HDRHistoryView::shortenedCaption(const QString &caption, int viewWidth) {
  // Reckons 14 pixels per character. A view 1400 pixels wide allows 100 characters; a longer
  // caption keeps 48 from each end, so both the start of the path and the file name remain
  // readable.
  const int limit = viewWidth / 14;
  if (caption.size() <= limit) return caption;
  const int keep = std::max(3, limit / 2 - 2);
  return caption.left(keep) + QStringLiteral(" ... ") + caption.right(keep);
}

HDRHistoryView::HDRHistoryView(QWidget *parent) : HDRInfoDialog(parent) {
  InitHistoryViewResources();
  // Fixed for the life of the window. The view, the canvas and the buffer of each frame all take
  // this size.
  m_ViewSize = HDRAlgorithmBrowser::viewSizeFor(Helper::ScreenGeometry().size());
  setWindowTitle(tr("History Viewer"));
  const bool veryLarge = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  mainLayout()->addLayout(column);

  // Search, the two lists and the age filter.
  auto *top = new QHBoxLayout();
  m_pSearch = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
  m_pSearch->setMaxLength(100);
  m_pSearch->setFixedSize(veryLarge ? QSize(326, 32) : QSize(226, 24));
  m_pSearch->setContextMenuPolicy(Qt::NoContextMenu);
  m_pSearch->setToolTip(Tip("Tooltip Historyview Suchfilter"));
  top->addWidget(m_pSearch, 0, Qt::AlignLeft | Qt::AlignVCenter);

  const QSize listButton = veryLarge ? QSize(216, 42) : QSize(116, 34);
  auto checkable = [&](const char *tooltip) {
    auto *b = new QPushButton(this);
    b->setCheckable(true);
    // Without this, Enter in the search field could press one of the buttons, as dialogs do with
    // auto-default buttons.
    b->setAutoDefault(false);
    b->setMinimumSize(listButton);
    b->setFixedHeight(listButton.height());
    b->setToolTip(Tip(tooltip));
    return b;
  };
  m_pImageButton = checkable("tooltip Histoyview ImageButton");
  m_pImageButton->setChecked(true);
  m_pProjectButton = checkable("tooltip Histoyview ProjectButton");
  top->addWidget(m_pImageButton, 0, Qt::AlignRight);
  top->addWidget(m_pProjectButton, 0, Qt::AlignLeft);

  m_pDaysBack = new GUI::CComboBox(this);
  m_pDaysBack->setFixedSize(veryLarge ? QSize(230, 42) : QSize(130, 34));
  m_pDaysBack->setMaxVisibleItems(20);
  m_pDaysBack->setToolTip(Tip("Tooltip History Daysback"));
  for (const SDaysBack &entry : kDaysBack)
    m_pDaysBack->addItem(GUI::ThemeIcon(entry.icon), QStringLiteral("  ") + tr(entry.label));
  // Set before the signal is connected below, so that building the window does not filter the
  // lists.
  m_pDaysBack->setCurrentIndex(kDaysBackStart);
  top->addWidget(m_pDaysBack, 0, Qt::AlignRight);
  column->addLayout(top);

  // The carousel.
  m_pView = new historyviewQScrollArea(this);
  m_pView->setAlignment(Qt::AlignCenter);
  ensureApplicationCursors();
  m_pView->setCursor(g_CursorOpenHand);
  m_pView->setFixedSize(m_ViewSize);
  m_pCanvas = new historyviewQLabel(m_pView);
  m_pCanvas->setScaledContents(true);
  m_pCanvas->setFixedSize(m_ViewSize);
  m_pCanvas->setMouseTracking(true);
  // The canvas lets the mouse through to the view, which keeps its state.
  m_pCanvas->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pView->setWidget(m_pCanvas);
  column->addWidget(m_pView);

  // Clear, auto play, exit.
  const QSize buttonSize = veryLarge ? QSize(206, 42) : QSize(106, 34);
  auto *bottom = new QHBoxLayout();
  auto button = [&](const char *text, const char *tooltip, Qt::Alignment alignment) {
    auto *b = new QPushButton(tr(text), this);
    b->setAutoDefault(false);
    // Wide enough for a longer translation.
    const int textWidth = b->fontMetrics().horizontalAdvance(b->text()) + 16;
    b->setFixedSize(std::max(buttonSize.width(), textWidth), buttonSize.height());
    b->setToolTip(Tip(tooltip));
    bottom->addWidget(b, 0, alignment);
    return b;
  };
  m_pClearButton = button("History löschen", "tooltip History löschen", Qt::AlignLeft | Qt::AlignBottom);
  m_pAutoButton = button("Automatisch", "tooltip History automatisch", Qt::AlignHCenter | Qt::AlignBottom);
  // The button's checked state is the only switch for automatic play: calcView reads it on each
  // frame, and handlers that take over the position uncheck it.
  m_pAutoButton->setCheckable(true);
  m_pExitButton = button("History Exit", "tooltip Historyview verlassen", Qt::AlignRight | Qt::AlignBottom);
  // The button every menu window closes with.
  m_pExitButton->setObjectName(QStringLiteral("close_button"));
  column->addLayout(bottom);

  connect(m_pSearch, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
  connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
  connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
  connect(m_pDaysBack, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
  connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
  connect(m_pView, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
  connect(m_pView, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
  connect(m_pView, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
  connect(m_pView, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

  // cachedPicture indexes all kCacheSlots places without checking the size, so the cache must have
  // its full length before the first frame.
  m_Cache.resize(kCacheSlots);
  clearPictureCache();
  updateButtonTexts();
}

HDRHistoryView::~HDRHistoryView() = default;

ModuleHost *HDRHistoryView::host() const { return ModuleHostOf(parentWidget()); }

// The image button alone decides the mode. The two click handlers keep the project button opposite
// to it.
bool HDRHistoryView::projectMode() const { return !m_pImageButton->isChecked(); }

// A negative position means "not placed yet". It takes effect at the next filterEntryLists, which
// then moves the list to its newest entry.
void HDRHistoryView::resetPosition(bool project) { m_Modes[project ? 1 : 0].current = -1.0; }

void HDRHistoryView::setupShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The group has to be chosen before the shortcuts are created. An action for which no shortcut
  // is returned is skipped.
  settings->setGroup(QStringLiteral("HistoryViewer"));
  using Slot = void (HDRHistoryView::*)();
  const struct {
    const char *name;
    Slot slot;
  } actions[] = {
      {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
      {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
      {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext},
  };
  for (const auto &action : actions)
    if (QShortcut *shortcut = settings->createShortcut(this, QLatin1String(action.name)))
      connect(shortcut, &QShortcut::activated, this, action.slot);
}

// ---- Lists ---------------------------------------------------------------

void HDRHistoryView::reloadLists() {
  m_sHoverCaption.clear();
  m_dFade = 0.0;
  // Left beyond right marks the bar as not drawn yet, and mousePressed ignores presses until
  // calcView has stored the real area.
  m_iBarLeft = m_iBarTop = INT_MAX;
  m_iBarRight = m_iBarBottom = 0;
  m_sHoverPath.clear();
  m_sResultPath.clear();
  m_AllImages.clear();
  m_AllProjects.clear();
  // Without a module host both lists stay empty, and the window shows its "no entries" text.
  if (ModuleHost *store = host()) store->historyLists(&m_AllProjects, &m_AllImages);
  filterEntryLists();
  m_pAutoButton->setChecked(false);
  // The swing starts near phase 0, where the cosine is close to 1, so automatic play begins at the
  // newest entry.
  m_dPhase = 0.01;
  if (MP_UI_GetLogOutput() != 0) {
    std::printf("History Viewer initialized... \nImage Entries found: %d\nProject Entries found: %d\n",
                static_cast<int>(m_FilteredImages.size()), static_cast<int>(m_FilteredProjects.size()));
    std::fflush(stdout);
  }
}

// Rebuilds both lists on every change of the search text or the age choice. The entry files are
// read again each time, and both positions are then fitted to the new lengths.
void HDRHistoryView::filterEntryLists() {
  m_FilteredImages.clear();
  m_FilteredProjects.clear();
  const qint64 daysBack = daysBackFor(m_pDaysBack->currentIndex());
  const qint64 today = QDate::currentDate().toJulianDay();
  const QString search = m_pSearch->text();
  const auto passes = [&](const QString &entry) {
    // With "1 Woche" an entry 7 days old passes and one 8 days old does not. A missing day number
    // reads as 134217727, far above today's Julian day; the signed difference is then negative and
    // passes. The age is tested first, which spares reading the paths of entries that are too old.
    if (daysBack < today - static_cast<qint64>(HistoryEntryDayNumber(entry))) return false;
    const QStringList paths = HistoryImagePaths(entry);
    // One matching path is enough for a series of several images. An entry that lists no paths
    // never passes, whatever the search text.
    return std::any_of(paths.begin(), paths.end(),
                       [&](const QString &path) { return path.contains(search, Qt::CaseInsensitive); });
  };
  for (const QString &entry : m_AllImages)
    if (passes(entry)) m_FilteredImages << entry;
  for (const QString &entry : m_AllProjects)
    if (passes(entry)) m_FilteredProjects << entry;

  // An empty list gets -1 as its last index; ClampTo turns that into position 0.
  m_Modes[0].last = static_cast<double>(m_FilteredImages.size()) - 1.0;
  m_Modes[1].last = static_cast<double>(m_FilteredProjects.size()) - 1.0;
  for (SMode &m : m_Modes) {
    // With ten entries the last index is 9, so the list starts at 8.75 and glides to 9. With one
    // entry or none the start is negative and the clamp below lifts it to 0.
    if (m.current < 0.0) {
      // The newest entry slides in from a quarter entry before it.
      m.current = m.last - 0.25;
      m.target = ClampTo(m.last, m.last);
    }
    // Also pulls a position back that lies beyond the end after the filter has shortened the list.
    m.current = ClampTo(m.current, m.last);
    m.target = ClampTo(m.target, m.last);
  }
  updateButtonTexts();
}

void HDRHistoryView::updateButtonTexts() {
  // The counts are those of the filtered lists, so they follow the search text while it is typed.
  m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", static_cast<int>(m_FilteredImages.size())));
  m_pProjectButton->setText(tr("Projekte") +
                            QString::asprintf(" (%d)", static_cast<int>(m_FilteredProjects.size())));
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

// ---- Picture cache -------------------------------------------------------

const QImage &HDRHistoryView::cachedPicture(const QString &path) {
  // Gives an empty path something to refer to. The returned reference points into the cache, so a
  // caller must be done with it before asking for the next picture, which may replace that slot.
  static const QImage none;
  if (path.isEmpty()) return none;
  for (int i = kCacheSlots - 1; i >= 0; --i)
    if (m_Cache[static_cast<size_t>(i)].path == path) return m_Cache[static_cast<size_t>(i)].picture;
  // Free slots, recognised by their empty path, are used first. When none is left, m_iReplace
  // walks through the slots in turn and wraps after the last, so the picture loaded longest ago
  // goes first.
  auto free = std::find_if(m_Cache.begin(), m_Cache.end(), [](const SSlot &slot) { return slot.path.isEmpty(); });
  SSlot *slot = nullptr;
  if (free != m_Cache.end()) {
    slot = &*free;
  } else {
    slot = &m_Cache[static_cast<size_t>(m_iReplace)];
    m_iReplace = (m_iReplace + 1) % kCacheSlots;
  }
  // A file that could not be read is cached as a null picture under its path, so it is not tried
  // again on every frame; calcView skips it when drawing.
  slot->picture = LoadPicture(path);
  slot->path = path;
  return slot->picture;
}

void HDRHistoryView::clearPictureCache() {
  // An empty path alone marks a slot as free. The old picture stays in memory until the slot is
  // filled again, but it can no longer be found.
  for (SSlot &slot : m_Cache) slot.path.clear();
  m_iReplace = 0;
}

int HDRHistoryView::cachedPictureCount() const {
  return static_cast<int>(
      std::count_if(m_Cache.begin(), m_Cache.end(), [](const SSlot &slot) { return !slot.path.isEmpty(); }));
}

// ---- Showing and frames --------------------------------------------------

void HDRHistoryView::showEvent(QShowEvent *event) {
  reloadLists();
  // The frame interval, which also paces every animation step, follows the
  // measured cost of a frame.
  calcView();
  // The frame before this loop is not counted, because it loads the pictures from disk. Five
  // frames averaging 12 ms give 18 ms, so the timer is asked for an interval with half as much
  // time in reserve.
  double total = 0.0;
  for (int i = 0; i < 5; ++i) {
    calcView();
    total += m_pCanvas->lastFrameMs;
  }
  const double measured = total / 5.0 * 1.5;
  m_dFrameInterval = HDRAlgorithmBrowser::frameIntervalFor(measured);
  if (MP_UI_GetLogOutput() != 0) {
    std::printf("Synctime %f to %f\n", measured, m_dFrameInterval);
    std::fflush(stdout);
  }
  // Replaces a timer left from an earlier show, so that two timers never drive the same animation.
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
  m_pTimer->start(static_cast<int>(m_dFrameInterval));
  m_pExitButton->setFocus();
  HDRInfoDialog::showEvent(event);
}

void HDRHistoryView::done(int r) {
  // Ends the ticks for every way of closing that passes through done(). Deleting a null pointer
  // does nothing, so a call without a running timer is fine.
  delete m_pTimer;
  m_pTimer = nullptr;
  HDRInfoDialog::done(r);
}

// Advances the animation by one step and draws the whole frame anew. T is the planned interval,
// not the time really passed, so frames that run late slow the motion down.
void HDRHistoryView::calcView() {
  const double stamp = MP_GetTimeStamp();
  const int W = m_ViewSize.width();
  const int H = m_ViewSize.height();
  const double T = m_dFrameInterval;
  SMode &mode = currentMode();
  const QStringList &list = currentList();
  const int n = static_cast<int>(list.size());
  const double L = mode.last;

  if (m_pAutoButton->isChecked()) {
    // Swings from the newest entry to the oldest and back.
    mode.target = (std::cos(2.0 * M_PI * m_dPhase) + 1.0) * 0.5 * L;
    // The step is divided by the list length, so long lists do not rush past. With a last index of
    // 10 and a 30 ms interval it is 0.0007, so a full swing takes about 1,430 frames or 43
    // seconds. The minimum of 1 avoids a division by zero for a single entry.
    m_dPhase += (T / 30.0 * 0.007) / std::max(1.0, L);
    if (m_dPhase > 1.0) m_dPhase -= 1.0;
  }
  // Covers a tenth of the remaining distance per 30 ms: 10 % at T = 30, 5 % at T = 15. This keeps
  // the speed nearly the same for different intervals and lets the motion slow down towards the
  // target.
  mode.current -= (mode.current - mode.target) * T / 30.0 * 0.1;
  mode.current = ClampTo(mode.current, L);
  const double g = mode.current;

  QString hover;
  // Four bytes for each pixel. When no buffer is available the frame is not drawn, but the hovered
  // path below is still cleared and the time still stored.
  void *buffer = W > 0 && H > 0 ? MP_UI_GetScratchBuffer(static_cast<uint64_t>(W) * H * 4) : nullptr;
  if (buffer != nullptr) {
    // Background: the upper half plain, the lower half running to the lighter shade.
    const QColor a = GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND"));
    const QColor b = GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND+6"));
    // At least 1, because it divides the colour steps below and a view one pixel high would give
    // 0.
    const int half = std::max(1, H / 2);
    for (int y = 0; y < H; ++y) {
      // Stays 0 down to the middle row, which keeps the upper half at the plain colour, and then
      // counts the rows below it.
      const int u = std::max(0, y - H / 2);
      const int r = a.red() + u * (b.red() - a.red()) / half;
      const int gr = a.green() + u * (b.green() - a.green()) / half;
      const int bl = a.blue() + u * (b.blue() - a.blue()) / half;
      const quint32 pixel = 0xFF000000u | (static_cast<quint32>(r) << 16) | (static_cast<quint32>(gr) << 8) |
                            static_cast<quint32>(bl);
      quint32 *row = static_cast<quint32 *>(buffer) + static_cast<size_t>(y) * W;
      std::fill(row, row + W, pixel);
    }
    // The image uses the scratch buffer directly without a copy, so the buffer must not be given
    // to another use until the pixmap has been made from it.
    QImage canvas(static_cast<uchar *>(buffer), W, H, W * 4, QImage::Format_RGB32);
    QPainter painter(&canvas);

    // The carousel: eleven places around the current position.
    const QPoint mouse = m_pView->mousePosition;
    // Splits the position into an entry and a fraction: 7.3 puts entry 7 at place 0, shifted by
    // 0.3 of a place to the left. Places that fall outside the list are skipped.
    const int base = static_cast<int>(g);
    const double fraction = g - base;
    int hovered = -1;
    for (int j = -5; j <= 5; ++j) {
      const int i = base + j;
      if (i < 0 || i >= n) continue;
      const QImage &picture = cachedPicture(picturePath(list.at(i)));
      if (picture.isNull()) continue;
      double x = (j - fraction) * W / 6.0 + W / 2.0;
      const double d = x - W / 2.0;
      // Falls from 1 in the middle to 0 at the left and right edges and below 0 beyond them. Size,
      // height, opacity and mirror image all follow from it, which gives the impression of depth.
      const double I = 1.0 - d * d / (static_cast<double>(W) * W / 4.0);
      // Pushes the neighbours away from the larger middle picture. In a view of 1200 pixels the
      // next place lies at 800 with I = 0.889 and moves to about 889, while the middle and the
      // edges stay where they are.
      x += d * I * 0.5;
      // The lower edge of a picture: 65 % of the height in the middle, 50 % at the sides, so the
      // row curves backwards.
      const double y = H * I * 0.15 + H * 0.5;
      // The fourth root softens the influence of the shape. A 4:3 picture gives 1, a panorama of
      // 2:1 about 0.90, so wide pictures are shrunk only a little.
      const double aspect = std::clamp(std::pow((4.0 / 3.0) / (static_cast<double>(picture.width()) / picture.height()),
                                                0.25),
                                       0.5, 1.5);
      const double s = std::clamp(aspect * 2.59 * I * (W / 3000.0), 0.001, 999.0);
      const int dw = static_cast<int>(picture.width() * s);
      const int dh = static_cast<int>(picture.height() * s);
      if (dw <= 0 || dh <= 0) continue;
      // Runs from 0.75 in the middle down to 0.05 at the edges.
      double opacity = 0.75 - (1.0 - I) * 0.7;
      const int left = static_cast<int>(x - dw / 2.0);
      const int top = static_cast<int>(y - dh);
      // Places are drawn from left to right and may overlap, so a later hit replaces an earlier
      // one and the picture lying on top wins. The hovered picture is drawn fully opaque.
      if (mouse.x() >= left && mouse.x() < static_cast<int>(x + dw / 2.0) && mouse.y() >= top &&
          mouse.y() < static_cast<int>(y)) {
        hovered = i;
        hover = list.at(i);
        opacity = 1.0;
      }
      const QImage drawn = picture.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.setOpacity(std::clamp(opacity, 0.0, 1.0));
      painter.drawImage(QPoint(left, top), drawn);
      // A faint reflection at 9 % in the middle and half a percent at the edges. It is half as
      // high as the picture, flipped top to bottom, and its gap below the picture shrinks from 40
      // pixels to nothing towards the sides.
      const double mirrorOpacity = 0.09 - (1.0 - I) * 0.085;
      if (dh / 2 > 0 && mirrorOpacity > 0.0) {
        painter.setOpacity(mirrorOpacity);
        painter.drawImage(QPoint(left, static_cast<int>(I * 40.0 + y)),
                          drawn.scaled(dw, dh / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .mirrored(false, true));
      }
    }

    // Drawn after the loop so that the text lies above all pictures. Without a hovered entry the
    // stored caption is dropped, so the next one fades in from zero again.
    if (hovered >= 0) {
      drawCaption(painter, list.at(hovered), hovered, n);
    } else {
      m_sHoverCaption.clear();
      m_dFade = 0.0;
    }

    if (n == 0) {
      QFont font(QStringLiteral("Arial"));
      font.setPointSize(24);
      painter.setFont(font);
      painter.setOpacity(1.0);
      // Reached only with an empty list, when no picture lies beneath the text.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setPen(QColor(255, 255, 255, 240));
      painter.drawText(QRect(0, static_cast<int>(0.45 * H), W, static_cast<int>(0.1 * H)), Qt::AlignCenter,
                       tr("keine Einträge gefunden"));
    }

    // The position bar, which a press scrubs through the entries.
    const int barY = static_cast<int>(0.98 * H);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    painter.setPen(QColor(255, 255, 255, 240));
    painter.drawLine(0, barY, W, barY);
    // A single entry has no range to show, and n - 1 would be a zero divisor. With 11 entries,
    // position 5 and a width of 811 the knob starts at 800 x 5 / 10 + 1 = 401.
    if (n > 1) {
      painter.setBrush(QColor(255, 255, 255, 240));
      painter.drawEllipse(static_cast<int>((W - 11) * g / (n - 1)) + 1, barY - 3, 6, 6);
    }
    // The painter has to finish with the canvas before the pixmap is taken from it.
    painter.end();
    m_iBarLeft = 0;
    m_iBarRight = W;
    // The area that reacts is taller than the drawn line, to make it easier to hit. At a height of
    // 500 the line lies at about 490 and presses from about 470 down to 510 count.
    m_iBarTop = static_cast<int>(0.96 * H) - 10;
    m_iBarBottom = H + 10;

    // The frame timer runs on the GUI thread, which makes its pixmaps itself.
    const QPixmap pixmap = QPixmap::fromImage(canvas);
    if (!pixmap.isNull()) m_pCanvas->setPixmap(pixmap);
  }
  // Stored on every frame, so a double click picks what the last drawn frame showed under the
  // mouse, or nothing.
  m_sHoverPath = hover;
  // This cost feeds the measurement in showEvent and the speed at which the caption fades in.
  m_pCanvas->lastFrameMs = MP_GetElapsedMs(stamp);
}

// Writes the facts about the hovered entry over the carousel. It reads the entry file anew for
// each value on every frame, so its cost is part of the frame time.
void HDRHistoryView::drawCaption(QPainter &painter, const QString &entry, int index, int count) {
  const int W = m_ViewSize.width();
  const int H = m_ViewSize.height();
  QString caption = HistoryEntryProjectPath(entry);
  const int images = HistoryEntryImageCount(entry);
  if (caption.isEmpty()) {
    // Without a project path the first image path serves as the caption, and a series of five
    // images gets " (+4)". value(0) gives an empty text when no path is stored.
    caption = HistoryImagePaths(entry).value(0);
    if (images > 1) caption += QString::asprintf(" (+%d)", images - 1);
  }
  caption = shortenedCaption(caption, W);
  if (caption == m_sHoverCaption) {
    // While the caption stays the same, the opacity grows by 0.005 for each millisecond the last
    // frame took to compute: with 10 ms per frame the text is solid after 20 frames. Another
    // caption starts again at 0.
    m_dFade = std::clamp(m_dFade + m_pCanvas->lastFrameMs * 0.005, 0.0, 1.0);
  } else {
    m_sHoverCaption = caption;
    m_dFade = 0.0;
  }

  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font(QStringLiteral("Arial"));
  // Grows with the view: 1200 pixels give 17 points.
  font.setPointSize(W / 240 + 12);
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 255, 240));
  painter.setOpacity(m_dFade);
  // Centres a text across the full width in a strip that starts at the given fraction of the
  // height and is 5 % high. The strips are placed by these fractions, not by the drawing order.
  const auto line = [&](double fraction, const QString &text) {
    // A small view's line box is lower than the font: the glyphs may reach out of it.
    painter.drawText(QRect(0, static_cast<int>(fraction * H), W, static_cast<int>(0.05 * H)),
                     Qt::AlignCenter | Qt::TextDontClip, text);
  };
  line(0.08, caption);
  line(0.03, tr("Eintrag") + QString::asprintf(" %d / %d", index + 1, count));
  const int width = HistoryEntryWidth(entry);
  const int height = HistoryEntryHeight(entry);
  // A missing size reads as -1 and leaves the line out. 6000 x 4000 is shown as 24.00 megapixels.
  if (width > 0 && height > 0)
    line(0.13, tr("Auflösung") + QString::asprintf(": %d x %d ", width, height) +
                   QString::asprintf(" - %.2f ", static_cast<double>(width) * height / 1000000.0) + tr("Megapixel"));
  line(0.18, images > 1 ? tr("Belichtungsreihe mit %1 Bildern").arg(images) : tr("HDR aus einem Bild"));
  const QString camera = HistoryEntryCameraData(entry);
  // Entries whose camera text is empty or contains "unknown" in any letter case get no camera
  // line.
  if (!camera.isEmpty() && !camera.contains(QLatin1String("unknown"), Qt::CaseInsensitive))
    line(0.85, tr("Kameradaten") + QStringLiteral(": ") + camera);
  line(0.9, tr("Hinzugefügt") + QStringLiteral(": ") + HistoryEntryDateTime(entry));
}

// ---- Mouse and navigation ------------------------------------------------

void HDRHistoryView::clampTargets() {
  // Both lists are clamped, not just the visible one. Handlers can therefore move a target freely
  // and call this afterwards.
  for (SMode &m : m_Modes) m.target = ClampTo(m.target, m.last);
}

void HDRHistoryView::cursorDrag(qint32 dx, qint32) {
  // Automatic play has to stop, since calcView would otherwise overwrite the dragged target on the
  // next frame.
  m_pAutoButton->setChecked(false);
  // 280 pixels of dragging move the target by one entry. The vertical distance plays no part.
  currentMode().target += dx / 350.0 * 1.25;
  clampTargets();
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y) {
  // Receives every press and drag position of the view and reacts only inside the bar's area.
  // Before the first drawn frame the area is empty and nothing passes.
  if (y < m_iBarTop || y > m_iBarBottom || m_iBarRight <= m_iBarLeft) return;
  m_pAutoButton->setChecked(false);
  // The share of the width becomes a position in the list: x = 300 in a view of 1200 pixels gives
  // 0.25, which is position 3 among 13 entries. It may fall between two entries.
  const double at = std::clamp(static_cast<double>(x - m_iBarLeft) / (m_iBarRight - m_iBarLeft), 0.0, 1.0);
  currentMode().target = (static_cast<double>(currentList().size()) - 1.0) * at;
  clampTargets();
}

// The wheel signal ends here without effect, so turning the wheel leaves the position unchanged.
void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::previousPage() {
  // Three entries back from a whole position: 7 - 2.51 = 4.49 is cut to 4. Near the start the
  // result can be negative, which the clamp turns into 0.
  currentMode().target = static_cast<int>(currentMode().target - 2.51);
  clampTargets();
}

void HDRHistoryView::nextPage() {
  // Cutting the fraction puts the target on a whole entry even after a drag: 7.4 becomes 10.
  currentMode().target = static_cast<int>(currentMode().target + 3);
  clampTargets();
}

void HDRHistoryView::toStart() {
  currentMode().target = 0;
  clampTargets();
}

void HDRHistoryView::toEnd() {
  currentMode().target = currentMode().last;
  clampTargets();
}

void HDRHistoryView::toPrev() {
  // From 5 the result is 4.49, cut to 4. From 5.6, between two entries, it is 5.09 and stops at 5,
  // the entry just passed.
  currentMode().target = static_cast<int>(currentMode().target - 0.51);
  clampTargets();
}

void HDRHistoryView::toNext() {
  // From 5.6 the result is 6.6, cut to 6, so the next whole entry follows in that case too.
  currentMode().target = static_cast<int>(currentMode().target + 1);
  clampTargets();
}

void HDRHistoryView::imageButtonClicked() {
  // A click toggles a checkable button, so a click on the active one would switch it off. Setting
  // both states explicitly keeps exactly one of them checked. Each list returns to its own last
  // position.
  m_pImageButton->setChecked(true);
  m_pProjectButton->setChecked(false);
  clampTargets();
}

void HDRHistoryView::projectButtonClicked() {
  m_pProjectButton->setChecked(true);
  m_pImageButton->setChecked(false);
  clampTargets();
}

// ---- Ending --------------------------------------------------------------

void HDRHistoryView::doubleClick() {
  // The result is stored before the dialog is accepted, so the caller finds it afterwards. A
  // double click beside the pictures leaves the window open.
  m_sResultPath = m_sHoverPath;
  if (m_sResultPath.isEmpty()) return;
  m_pAutoButton->setChecked(false);
  accept();
}

void HDRHistoryView::exitClicked() { reject(); }

void HDRHistoryView::clearClicked() {
  // Without a main window it asks, as every confirmation does without an
  // options window.
  const ModuleHost *current = CurrentModuleHost();
  // The question is asked unless a host exists and has confirmations turned off. Any answer other
  // than yes ends the handler before something is deleted.
  if (current == nullptr || current->confirmationsOn()) {
    HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                      tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
    box.setYesButtonDefault();
    box.setStyleSheet(GUI::TwoButtonBoxSheet());
    box.exec();
    if (!box.isYesClicked()) return;
  }
  if (ModuleHost *store = host()) store->clearHistory();
  // Cached pictures are found by path alone, so a later entry with the same file name would
  // otherwise show the deleted picture.
  clearPictureCache();
  m_AllImages.clear();
  m_AllProjects.clear();
  // Filters the emptied lists, which sets the counts on the buttons to 0 and the positions to 0.
  filterEntryLists();
  m_sHoverPath.clear();
  // No result may remain, because its entry has been cleared; the window then closes as rejected.
  m_sResultPath.clear();
  reject();
}
