/*
 * Shows an exposure's metadata as collapsible sections with HTML tables, and offers a button that
 * opens a GPS position on a map. showImageInfo stores titles and tables in m_pExifInfo, and
 * resizeContent later derives the section heights from the same tables, so the info has to be in
 * place before it runs. The button follows the master exposure of the current viewer host, not the
 * image shown, and is refreshed when the info is cleared and when the dock is shown.
 */
#include "gui/panels/exif_dock.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <iostream>

#include "engine/core/settings.h"
#include "gui/panels/exif_map_link.h"
#include "gui/panels/viewer_dock_host.h"
#include "kit/browser_pages.h"
#include "kit/collapsible.h"
#include "model/exposure.h"

namespace {

constexpr int kMinimumSide = 282;

QString WrapToolTip(const QString &text) {
  // The tags make Qt treat the tooltip as rich text, which wraps long lines; a plain one would
  // stay on one line.
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

CExifTextBrowser::CExifTextBrowser(QWidget *parent) : QTextBrowser(parent) {
  // Both switches are off so that a click on a link in a table neither navigates the browser nor
  // starts an external program.
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

// An empty result for every request keeps pictures or style sheets named in the HTML from being
// loaded.
QVariant CExifTextBrowser::loadResource(int, const QUrl &) { return QVariant(); }

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setMinimumSize(kMinimumSide, kMinimumSide);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QVBoxLayout *layout = contentLayout();
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(1);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int index = 0; index < kSections; ++index) {
    auto *section = new HDRCollapsible(this);
    layout->addWidget(section);
    section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // Captions come from the file (the maker note's names the camera make):
    // shown as text, never as markup.
    section->Headline()->setTextFormat(Qt::RichText);
    auto *text = new CExifTextBrowser(this);
    section->AddWidget(text, true, true);
    text->setStyleSheet(QStringLiteral("padding-top: 6px;"));
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    text->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The first two sections start open. The collapse signal is connected only afterwards, so this
    // call does not reach resizeContent.
    section->SetOpened(index < 2);
    m_pSections[index] = section;
    m_pSectionTexts[index] = text;
    connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
  }
  auto *spacer = new QLabel(this);
  spacer->setFixedHeight(10);
  layout->addWidget(spacer);
  m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
  m_pGpsButton->setToolTip(WrapToolTip(tr("tooltip GPS auf Google Maps öffnen")));
  m_pGpsButton->setFixedHeight(30);
  connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
  layout->addWidget(m_pGpsButton);
  for (int index = 0; index < kSections; ++index) {
    const QSignalBlocker block(m_pSections[index]);
    m_pSections[index]->SetOpened(index < 2);
  }
  // Nothing is shown before the first image.
  for (HDRCollapsible *section : m_pSections) section->hide();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::showImageInfo(CExposure *image) {
  if (image == nullptr) {
    clearImageInfo();
    return;
  }
  // Built from the plain title each time, so file names do not pile up when images change.
  setWindowTitle(plainTitle() + QStringLiteral(": ") + image->GetFileName());
  auto info = std::make_unique<SExifInfo>();
  image->GetMetadata(info->titles, info->tables);
  m_pExifInfo = std::move(info);
  for (int n = 1; n <= kSections; ++n) {
    // Table keys start at 1 and the arrays at 0: key 1 belongs to m_pSections[0].
    HDRCollapsible *section = m_pSections[n - 1];
    // The exposure keeps no XMP table; should one appear it is not shown.
    if (n == kXmpSection || !m_pExifInfo->titles.contains(n)) {
      section->hide();
      continue;
    }
    // The title is plain text and is escaped for the rich text headline; the table is HTML
    // already, and escaping it would show its tags.
    section->SetTitle(m_pExifInfo->titles.value(n).toHtmlEscaped());
    m_pSectionTexts[n - 1]->setHtml(m_pExifInfo->tables.value(n));
    section->show();
  }
  resizeContent();
}

void HDRExifDockwidget::clearImageInfo() {
  // Dropped first: without info resizeContent returns at once, so no height is computed from
  // tables that are gone.
  m_pExifInfo.reset();
  for (int index = 0; index < kSections; ++index) {
    m_pSections[index]->hide();
    m_pSections[index]->SetTitle(QString());
    m_pSectionTexts[index]->clear();
  }
  setWindowTitle(plainTitle());
  UpdateGpsButton();
}

void HDRExifDockwidget::resetSections() {
  for (int index = 0; index < kSections; ++index) {
    // Blocked so that collapse does not trigger a resize for each section; clearImageInfo hides
    // them all right after.
    const QSignalBlocker block(m_pSections[index]);
    m_pSections[index]->SetOpened(index < 2);
  }
  clearImageInfo();
}

int HDRExifDockwidget::SectionHeight(const QString &table, bool open) {
  if (!open) return kClosedHeight;
  // Estimated from the row count: 10 rows give 17 * 10 + 67 = 237. Only a bare <tr> is counted, so
  // a row tag with attributes would add no height.
  return 17 * static_cast<int>(table.count(QStringLiteral("<tr>"), Qt::CaseInsensitive)) + 67;
}

void HDRExifDockwidget::resizeContent() {
  if (m_pExifInfo == nullptr) return;
  int sum = 0;
  for (int index = 0; index < kSections; ++index) {
    HDRCollapsible *section = m_pSections[index];
    // isHidden is true only for sections hidden explicitly; isVisible would also be false while
    // the dock itself is off screen, and the sum would come out as 0.
    if (section->isHidden()) continue;
    section->setFixedHeight(SectionHeight(m_pExifInfo->tables.value(index + 1), section->IsOpened()));
    section->setFixedWidth(kSectionWidth);
    sum += section->height();
  }
  m_pContentWidget->setFixedWidth(kSectionWidth + 20);
  // The extra 50 leave room for the spacer of 10 and the button of 30 below the sections.
  m_pContentWidget->setFixedHeight(sum + 50);
  setMaximumWidth(m_pContentWidget->width() + 20);
}

QUrl HDRExifDockwidget::mapUrl() const {
  const ViewerDockHost *host = CurrentViewerDockHost();
  const CExposure *master = host != nullptr ? host->masterExposure() : nullptr;
  // The empty QUrl is invalid, which is how the callers recognise that there is no position to
  // open.
  if (master == nullptr) return QUrl();
  return ExifMap::MapUrl(QString::fromLatin1(ExifMap::kDefaultHost), master->GPSLatitudeRef, master->GPSLatitude,
                         master->GPSLongitudeRef, master->GPSLongitude);
}

void HDRExifDockwidget::UpdateGpsButton() {
  const ViewerDockHost *host = CurrentViewerDockHost();
  const CExposure *master = host != nullptr ? host->masterExposure() : nullptr;
  m_pGpsButton->setVisible(master != nullptr && !master->GetGpsLatitudeDecimal().isEmpty());
  // Tags that do not parse give no address: the button stays but cannot be used.
  m_pGpsButton->setEnabled(mapUrl().isValid());
}

void HDRExifDockwidget::gpsButtonClicked() {
  // Worked out again at the click, because the master exposure may have changed since the button
  // was last updated.
  const QUrl url = mapUrl();
  if (!url.isValid()) return;
  // The position stays out of the log, and out of the warning.
  const QString address = url.toString(QUrl::RemoveFragment);
  if (MP_UI_GetLogOutput() != 0) std::cout << "OpenURL: " << address.toStdString() << std::endl;
  // The browser gets the full address; the warning gets the one without its fragment.
  if (!QDesktopServices::openUrl(url)) GUI::ShowWebPageNotOpened(this, address);
}

void HDRExifDockwidget::closeEvent(QCloseEvent *event) {
  emit closeClicked();
  QDockWidget::closeEvent(event);
}

void HDRExifDockwidget::showEvent(QShowEvent *event) {
  UpdateGpsButton();
  QWidget::showEvent(event);
  // Has to come before the widths below, because it sets a maximum width of its own that would
  // undo the fixed width of a docked panel.
  resizeContent();
  if (!isVisible()) return;
  if (isFloating()) {
    // Both limits are set again, since docking pins them to the same value. Without info
    // resizeContent leaves the maximum alone, so it is set here as well.
    setMinimumWidth(kMinimumSide);
    setMaximumWidth(m_pContentWidget->width() + 20);
  } else {
    setFixedWidth(kMinimumSide);
  }
}
