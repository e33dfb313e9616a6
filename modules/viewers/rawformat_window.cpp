/*
 * Builds an HTML page of camera models grouped by maker and shows it in a text browser. The
 * constructor loads the models, derives the makers and fills the maker box with them. Showing the
 * window or changing the box runs buildHtml, which reads the box, assembles m_sPage and passes it
 * to the browser widget. The export button writes that same m_sPage, so the file matches the page
 * last built.
 */
#include "modules/viewers/rawformat_window.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include "kit/combo_box.h"
#include "kit/screen_scale.h"
#include "modules/viewers/camera_list.h"
#include "modules/viewers/reference_page.h"
#include "services/helper_services.h"

namespace {
// The maker box's first item lists all makers; a separator follows, then the
// makers in list order.
constexpr int kAllMakers = 0;
// Box index minus this value is the position in m_slMakers: item 2 is maker 0 and item 5 is maker
// 3.
constexpr int kFirstMaker = 2;
}  // namespace

HDRRawformatWindow::HDRRawformatWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Rawformat Window Title"));
  const QSize size = ReferencePage::BrowserSize(Helper::ScreenGeometry());
  m_iBrowserWidth = size.width();
  m_iBrowserHeight = size.height();
  // Has to come before the maker box is filled below, because the box takes its items from
  // m_slMakers.
  createCameraList();

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  mainLayout()->addLayout(column);

  auto *makerRow = new QHBoxLayout();
  makerRow->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  column->addLayout(makerRow);
  m_pMakerLabel = new QLabel(tr("Hersteller:"), this);
  makerRow->addWidget(m_pMakerLabel);
  const bool veryLarge = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  m_pMakerBox = new GUI::CComboBox(this);
  m_pMakerBox->setFixedWidth(veryLarge ? 280 : 200);
  m_pMakerBox->setToolTip(ReferencePage::ToolTip(tr("Tooltip Hersteller wählen")));
  m_pMakerBox->addItem(tr("alle Hersteller"));
  // The separator takes up index 1 of the box, which is why the makers start at kFirstMaker.
  m_pMakerBox->insertSeparator(1);
  m_pMakerBox->addItems(m_slMakers);
  m_pMakerBox->setMaxVisibleItems(30);
  m_pMakerBox->setFixedHeight(veryLarge ? 32 : 24);
  makerRow->addWidget(m_pMakerBox);
  // Connected only now: filling the box builds no page.
  connect(m_pMakerBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);

  m_pBrowser = ReferencePage::CreateBrowser(this, size);
  column->addWidget(m_pBrowser);
  const ReferencePage::SButtons buttons = ReferencePage::AddButtonRow(
      this, column, tr("im Browser öffnen"), tr("Tooltip Rawformat im Browser öffnen"), tr("Schließen"),
      tr("Rawformat Window verlassen"));
  m_pBrowserButton = buttons.browser;
  m_pCloseButton = buttons.close;
  connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::createCameraList() {
  m_slModels << CameraList::Models();
  m_slMakers = CameraList::Makers(m_slModels);
}

void HDRRawformatWindow::buildHtml() {
  // An index outside the makers (none chosen) lists every maker.
  const int index = m_pMakerBox->currentIndex();
  // The range check turns "all makers", the separator and -1 into -1, meaning no filter. Index 4
  // with ten makers gives 2, the third maker.
  const int chosen = index >= kFirstMaker && index - kFirstMaker < m_slMakers.size() ? index - kFirstMaker : -1;
  // The number in the title counts all models, even when the page is limited to one maker. The
  // filtered number stands in the maker's own heading.
  m_sPage = QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") + QStringLiteral(" (") +
            QString::number(m_slModels.size()) + QStringLiteral(")</b></font></p></center>");
  m_sPage += QStringLiteral("<center><p><font size=5>") + ReferencePage::ProgramNameLine() +
             QStringLiteral("</font></p></center>");
  if (chosen >= 0)
    m_sPage += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") + QStringLiteral(": ") +
               m_slMakers.at(chosen) + QStringLiteral("</i></font></p></center>");
  for (int i = 0; i < m_slMakers.size(); ++i) {
    if (chosen >= 0 && chosen != i) continue;
    const QString &maker = m_slMakers.at(i);
    const QString word = CameraList::MakerWord(maker);
    // The models are collected separately because the heading in front of them shows their count,
    // which is known only after the loop.
    QString section;
    int count = 0;
    for (const QString &model : m_slModels) {
      // A model belongs to a maker when its name begins with the maker's word, in exactly the same
      // case. Models that match no maker word appear in no section, though the title still counts
      // them.
      if (!model.startsWith(word, Qt::CaseSensitive)) continue;
      section += QStringLiteral("<p>") + CameraList::ShownText(model) + QStringLiteral("</p>");
      ++count;
    }
    m_sPage += QStringLiteral("<br><center><p><font size=6><u>") + maker + QStringLiteral(" (") +
               QString::number(count) + QStringLiteral(")</u></font></p></center><center><font size=5>") + section +
               QStringLiteral("</font></center>");
  }
  m_pBrowser->setHtml(m_sPage);
}

void HDRRawformatWindow::browserClicked() {
  // Uses the page as last built and does not rebuild it. showEvent has filled it before the button
  // can be clicked.
  ReferencePage::WriteAndOpen(this, ReferencePage::DataFolderOf(this) + QStringLiteral("rawformat.html"), m_sPage);
}

void HDRRawformatWindow::confirmClicked() { close(); }

// The index is ignored because buildHtml reads the current choice from the box itself.
void HDRRawformatWindow::producerSelected(int) { buildHtml(); }

void HDRRawformatWindow::done(int result) { QDialog::done(result); }

void HDRRawformatWindow::showEvent(QShowEvent *event) {
  // Built before the base class handles the event, so the browser already has its content. The box
  // is not reset, so a maker chosen earlier still applies when the window is shown again.
  buildHtml();
  QDialog::showEvent(event);
}
