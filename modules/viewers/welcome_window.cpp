/*
 * Displays an HTML page with a line for link targets below it and a check box that is kept in an
 * ini file. Hovering over a link writes its target to the line; a click goes to linkClicked, which
 * asks WelcomeLinkAllowed before passing the address to the desktop. The box is loaded once during
 * construction and written on each user click or by resetShowAlways.
 */
#include "modules/viewers/welcome_window.h"

#include <QtCore/QSettings>
#include <QtCore/QTextStream>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

#include "kit/browser_pages.h"
#include "modules/viewers/reference_page.h"

namespace {
// A browser that loads nothing a page refers to: no pictures, style sheets
// or files from the disk or elsewhere.
class CClosedBrowser : public _QTextBrowser {
 public:
  explicit CClosedBrowser(QWidget *parent) : _QTextBrowser(parent) {}
  // The invalid QVariant tells the browser that the resource is not available. The page itself
  // still appears, since setHtml passes its text in directly.
  QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};
}  // namespace

bool WelcomeLinkAllowed(const QUrl &url) {
  const QString scheme = url.scheme().toLower();
  // A relative link has no scheme and is refused, as are file and mailto links, or an http address
  // without a host.
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString &text, const QString &dataFolder, QWidget *parent)
    : HDRInfoDialog(parent), m_sText(text), m_sDataFolder(dataFolder) {
  setWindowTitle(tr("Willkommen"));
  auto *column = new QVBoxLayout();
  mainLayout()->insertLayout(0, column);
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  m_pBrowser = new CClosedBrowser(this);
  m_pBrowser->setReadOnly(true);
  // The browser does not navigate by itself; it only emits anchorClicked, which leaves the
  // decision to linkClicked.
  m_pBrowser->setOpenLinks(false);
  m_pBrowser->setOpenExternalLinks(false);
  m_pBrowser->setHtml(m_sText);
  m_pBrowser->setFixedSize(640, 670);
  column->addWidget(m_pBrowser);
  connect(m_pBrowser, &QTextBrowser::anchorClicked, this, &HDRWelcomeWindow::linkClicked);
  m_pLinkLabel = new QLabel(this);
  // Link targets come from the page, so any markup in them is shown as characters and not
  // rendered.
  m_pLinkLabel->setTextFormat(Qt::PlainText);
  m_pLinkLabel->setFixedWidth(640);
  column->addWidget(m_pLinkLabel);
  // The signal carries an empty URL when the pointer leaves a link, which clears the line.
  connect(m_pBrowser, qOverload<const QUrl &>(&QTextBrowser::highlighted), this,
          [this](const QUrl &url) { m_pLinkLabel->setText(url.toDisplayString()); });

  auto *row = new QHBoxLayout();
  column->addLayout(row);
  m_pShowAlways = new QCheckBox(tr("Fenster immer anzeigen"));
  m_pShowAlways->setToolTip(ReferencePage::ToolTip(tr("tooltip Checkbox immer anzeigen")));
  row->addWidget(m_pShowAlways, 0, Qt::AlignLeft | Qt::AlignBottom);
  readShowAlways();
  connect(m_pShowAlways, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
  m_pClose = new QPushButton(tr("Schließen"), this);
  m_pClose->setObjectName(QStringLiteral("close_button"));
  m_pClose->setAutoDefault(false);
  m_pClose->setFixedSize(76, 34);
  m_pClose->setToolTip(ReferencePage::ToolTip(tr("Welcome verlassen")));
  row->addWidget(m_pClose, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(m_pClose, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

void HDRWelcomeWindow::linkClicked(const QUrl &url) {
  if (!WelcomeLinkAllowed(url)) {
    m_pLinkLabel->setText(tr("Link nicht geöffnet: %1").arg(url.toDisplayString()));
    return;
  }
  m_pLinkLabel->setText(url.toDisplayString());
  if (!QDesktopServices::openUrl(url)) GUI::ShowWebPageNotOpened(this, url.toDisplayString());
}

bool HDRWelcomeWindow::isShowAlways() const { return m_pShowAlways->isChecked(); }

void HDRWelcomeWindow::resetShowAlways() {
  // setChecked does not emit clicked, so the new state has to be stored explicitly.
  m_pShowAlways->setChecked(true);
  writeShowAlways();
}

void HDRWelcomeWindow::readShowAlways() {
  // The file name is appended without a separator, so the data folder must end with one.
  const QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  const QVariant stored = settings.value(QStringLiteral("ShowAlways"));
  // A missing key has to be told apart from a stored false, because toBool() on an invalid value
  // would give false and leave the box unchecked.
  if (!stored.isValid()) {
    m_pShowAlways->setChecked(true);
    return;
  }
  // Ini values are read back as text; an empty text, "0" and "false" count as off, anything else
  // as on.
  const bool on = stored.toBool();
  std::printf("WelcomeShowAlways %d\n", on ? 1 : 0);
  std::fflush(stdout);
  m_pShowAlways->setChecked(on);
}

void HDRWelcomeWindow::writeShowAlways() {
  QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  settings.setValue(QStringLiteral("ShowAlways"), m_pShowAlways->isChecked());
  // Writes the file now instead of leaving it to a later point.
  settings.sync();
}
