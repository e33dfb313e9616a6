// The main window's start page and its link to the maker's web services: the
// installation's link file, the start-page HTML, what the start-up downloads
// bring (version check, news, forced news, video-manual and newsletter
// addresses, status text), the logo and news button and the menu slots that
// open web pages.
//
// Downloaded content is untrusted: news is shown as plain text, only http and
// https addresses are opened or linked, log lines are bounded and stripped of
// control characters, and the cached version file is replaced only by a
// complete, non-empty download written to a temporary file first.

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>

#include <iostream>

#include "engine/core/checked_save_file.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/version_check.h"
#include "kit/browser_pages.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "modules/viewers/statistic_window.h"
#include "modules/viewers/welcome_window.h"
#include "services/file_downloader.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"

namespace {
QString g_linkFileFolder;

// Downloads are acted on only this long after the end of construction.
constexpr double kDownloadWindowMs = 2000.0;
// The version file is a few kilobytes; anything larger is not taken.
constexpr int kMaxVersionTextBytes = 64 * 1024;
// Longest stretch of a downloaded text written to the start-up log.
constexpr int kMaxLoggedChars = 4096;

void logLine(const QString &text) { std::cout << text.toStdString() << std::endl; }

QString boxSheet(int minWidth, int minHeight) {
  return QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:%1px; min-height: %2px}")
      .arg(minWidth)
      .arg(minHeight);
}

// Opens a web page in the browser. Without a browser (or an address) the
// click would seem to do nothing: the photographer is told instead.
void openWebLink(QWidget *parent, const QString &address) {
  // Anything but an http or https address (a file, a program, a custom
  // scheme handler) is never handed to the desktop.
  if (VersionCheck::IsWebLink(address) && QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::TolerantMode)))
    return;
  GUI::ShowWebPageNotOpened(parent, address);
}
}  // namespace

void HDRMainWindow::setLinkFileFolder(const QString &folder) { g_linkFileFolder = folder; }

void HDRMainWindow::LoadAllLinkIniInformation() {
  m_sCaptionSuffix.clear();
  m_sBrowserPage.clear();
  const QString folder = g_linkFileFolder.isEmpty() ? QDir::currentPath() : g_linkFileFolder;
  const QString path = folder + QStringLiteral("/settings/") + QStringLiteral("link_hdr.ini");
  if (QFileInfo(path).isFile()) {
    const QSettings settings(path, QSettings::IniFormat);
    const QString caption = settings.value(QStringLiteral("captiontext")).toString();
    if (!caption.isEmpty()) m_sCaptionSuffix = QStringLiteral(" - ") + caption;
    m_sBrowserPage = settings.value(QStringLiteral("openbrowserpage")).toString();
  }
  m_sHomepageUrl = tr("HomepageURL RUVAZOD");
}

void HDRMainWindow::buildStartPageText() {
  m_sStartPageText = VersionCheck::StartPageHtml(MP_UI_GetStyleBackgroundColor());
}

QString HDRMainWindow::makerSiteUrl() const {
  const QString address = m_sHomepageUrl.trimmed();
  if (address.isEmpty() || address.contains(QStringLiteral("://"))) return address;
  return QStringLiteral("https://") + address;
}

// ---- downloads ----

void HDRMainWindow::getDownloadedVersionText() {
  handleDownloadedVersionText(m_pVersionDownloader != nullptr ? m_pVersionDownloader->downloadedData()
                                                              : QByteArray());
}

void HDRMainWindow::getDownloadedStatText() {
  handleDownloadedStatText(m_pStatTextDownloader != nullptr ? m_pStatTextDownloader->downloadedData()
                                                            : QByteArray());
}

void HDRMainWindow::getDownloadedText() {
  if (MP_GetElapsedMs(m_dConstructionEndStamp) > kDownloadWindowMs)
    logLine(QStringLiteral("StatText skipped (2000ms elapsed)"));
  else
    logLine(QStringLiteral("---------- downloaded stat/*.txt ------------"));
}

void HDRMainWindow::getDownloadedWelcomeText() {
  auto *downloader = qobject_cast<FileDownloader *>(sender());
  handleDownloadedWelcomeText(downloader != nullptr ? downloader->downloadedData() : QByteArray());
}

void HDRMainWindow::handleDownloadedStatText(const QByteArray &data) {
  if (MP_GetElapsedMs(m_dConstructionEndStamp) > kDownloadWindowMs) {
    logLine(QStringLiteral("StatText skipped (2000ms elapsed)"));
    return;
  }
  logLine(QStringLiteral("---------- downloaded stat/*.txt ------------"));
  logLine(VersionCheck::LoggableText(data, kMaxLoggedChars));
  logLine(QStringLiteral("------ end downloaded stat/*.txt ------------"));
}

void HDRMainWindow::handleDownloadedVersionText(const QByteArray &data) {
  const QString productKey = VersionCheck::ProductKey();
  const QString path = m_sDataFolder + QStringLiteral("versiondownload.ini");

  bool downloaded = false;
  if (MP_GetElapsedMs(m_dConstructionEndStamp) > kDownloadWindowMs) {
    logLine(QStringLiteral("VersionText skipped (2000ms elapsed)"));
  } else if (data.isEmpty() || data.size() > kMaxVersionTextBytes) {
    // A failed, empty or oversize download keeps what an earlier run stored.
    logLine(QStringLiteral("VersionText not stored (%1 bytes)").arg(data.size()));
  } else {
    downloaded = WriteFileAtomically(path, (QString::fromLatin1(data) + QLatin1Char('\n')).toUtf8());
    if (downloaded && MP_UI_GetLogOutput()) logLine(QStringLiteral("Writing File: ") + path);
  }

  m_sUpdateMessage.clear();
  m_sNewsText.clear();
  m_sForcedNewsText.clear();
  m_sVideoManualUrl.clear();
  m_sNewsletterUrl.clear();
  m_iForcedNewsInterval = 24;

  const CGlobalOptions *options = CGlobalOptions::instance();
  const VersionCheck::SVersionInfo info =
      VersionCheck::ReadVersionInfo(path, productKey, VersionCheck::LocaleSuffix(options->locale));
  m_sNewsText = info.news;
  m_sForcedNewsText = info.forcedNews;
  m_iForcedNewsInterval = info.forcedNewsHours;
  m_sVideoManualUrl = info.videoLink;
  m_sNewsletterUrl = info.newsletterLink;

  // An entry appears only when its address can be opened.
  if (VersionCheck::IsWebLink(m_sVideoManualUrl) && videoManualAct != nullptr) videoManualAct->setVisible(true);
  logLine(QStringLiteral("VideoLink: ") + VersionCheck::LoggableText(m_sVideoManualUrl.toLatin1(), kMaxLoggedChars));
  if (VersionCheck::IsWebLink(m_sNewsletterUrl) && newsletterAct != nullptr) newsletterAct->setVisible(true);
  logLine(QStringLiteral("Newsletter: ") + VersionCheck::LoggableText(m_sNewsletterUrl.toLatin1(), kMaxLoggedChars));

  qint32 number = 0;
  const bool supported = VersionCheck::VersionNumber(info.major, info.minor, info.build, number);
  logLine(QStringLiteral("|") + VersionCheck::LoggableText(productKey.toLatin1(), kMaxLoggedChars) +
          QStringLiteral("| act: ") + QString::number(VersionCheck::kProgramVersionNumber) +
          QStringLiteral(" - dwn: ") + (supported ? QString::number(number) : QStringLiteral("unsupported")));
  if (VersionCheck::IsNewerVersion(info)) m_sUpdateMessage = VersionCheck::UpdateMessage(productKey, info);
  // What an earlier run stored answers nothing about today's version.
  m_bVersionChecked = downloaded && info.hasVersion && supported;
  if (!m_bVersionChecked) m_sUpdateMessage.clear();

  showUpdateInformation(false);
  showForcedNews();
  updateLogoButton();
}

void HDRMainWindow::updateLogoButton() {
  if (talvernLogoButton == nullptr) return;
  const bool news = !m_sNewsText.isEmpty();
  talvernLogoButton->setIcon(
      QIcon::fromTheme(news ? QStringLiteral("RuvazodLogoNews") : QStringLiteral("RuvazodLogo"), QIcon()));
  talvernLogoButton->setToolTip(news ? tr("Zeigt die Neuigkeiten des Herstellers")
                                     : tr("Öffnet die Internetseite des Herstellers im Browser"));
}

void HDRMainWindow::handleDownloadedWelcomeText(const QByteArray &data) {
  const bool showAlways = m_pWelcomeWindow != nullptr && m_pWelcomeWindow->isShowAlways();
  if (!showAlways && MP_GetElapsedMs(m_dConstructionEndStamp) > kDownloadWindowMs) {
    logLine(QStringLiteral("Welcome Window skipped (2000ms elapsed)"));
    return;
  }
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(QString::fromUtf8(data).toUtf8(), QCryptographicHash::Md5).toHex());
  QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  if (showAlways || settings.value(QStringLiteral("Hash")).toString() != hash) {
    settings.setValue(QStringLiteral("Hash"), hash);
    settings.sync();
  } else {
    logLine(QStringLiteral("Welcome Window skipped (hash identical)"));
  }
}

// ---- boxes ----

void HDRMainWindow::showUpdateInformation(bool fromMenu) {
  const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;
  if (!m_sUpdateMessage.isEmpty()) {
    // Built from escaped parts; the only markup is the program's own.
    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), m_sUpdateMessage, QString(), tr("Ok"));
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(veryLarge ? boxSheet(80, 30) : boxSheet(50, 20));
    box.exec();
    return;
  }
  if (!fromMenu) return;
  if (!m_bVersionChecked) {
    // Nothing was downloaded in this run: no claim about the version.
    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"),
                      tr("Die Version konnte nicht geprüft werden. Bitte versuchen Sie es später erneut."), QString(),
                      tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(veryLarge ? boxSheet(110, 30) : boxSheet(80, 20));
    box.exec();
    return;
  }
  const QString quote = QStringLiteral("\"");
  const QString text = QStringLiteral("<center>") + QStringLiteral("<p>") + QStringLiteral("<font size=") + quote +
                       QStringLiteral("5") + quote + QStringLiteral(" color=") + quote + QStringLiteral("#001f00") +
                       quote + QStringLiteral(">") + tr("Sie benutze die aktuelle Version") +
                       QStringLiteral("</font>") + QStringLiteral("</center>");
  HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), text, QString(), tr("Ok"));
  box.setTextFormat(Qt::RichText);
  box.setStyleSheet(veryLarge ? boxSheet(110, 30) : boxSheet(80, 20));
  box.exec();
}

void HDRMainWindow::showForcedNews() {
  QSettings timer(m_sDataFolder + QStringLiteral("newstimer.ini"), QSettings::IniFormat);
  const quint32 lastShown = timer.value(QStringLiteral("Time"), 0u).toUInt();
  if (!m_sUpdateMessage.isEmpty() || m_sForcedNewsText.isEmpty() || m_bForcedNewsShown) return;
  if (!VersionCheck::ForcedNewsDue(Helper::CurrentTimeUtc(), lastShown, m_iForcedNewsInterval)) return;
  m_bForcedNewsShown = true;
  HDRMessageBox box(this, QMessageBox::Information, tr("Forced News Title"), m_sForcedNewsText, QString(),
                    tr("Fenster schliessen"));
  box.setTextFormat(Qt::PlainText);
  box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? boxSheet(900, 32) : boxSheet(450, 20));
  box.exec();
  timer.setValue(QStringLiteral("Time"), Helper::CurrentTimeUtc());
  timer.sync();
}

// ---- menu slots and the logo button ----

void HDRMainWindow::talvernLogo() {
  if (m_sNewsText.isEmpty()) {
    recordEventCode(QStringLiteral("0510_TalvernLogoButton"));
    openWebLink(this, makerSiteUrl());
    return;
  }
  recordEventCode(QStringLiteral("0509_NewsButton"));
  HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_sNewsText, QString(), tr("Ok"));
  box.setTextFormat(Qt::PlainText);
  box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? boxSheet(80, 30) : boxSheet(50, 20));
  box.exec();
}

void HDRMainWindow::homepage() {
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iHomepageOpened"), 1);
  recordEventCode(QStringLiteral("0508_Homepage"));
  QString address = tr("Homepage URL");
  address.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageUrl, Qt::CaseInsensitive);
  openWebLink(this, address);
}

void HDRMainWindow::videomanual() { openWebLink(this, m_sVideoManualUrl); }

void HDRMainWindow::newsletter() { openWebLink(this, m_sNewsletterUrl); }

void HDRMainWindow::statistic() {
  if (m_pStatisticWindow != nullptr) m_pStatisticWindow->exec();
}

void HDRMainWindow::updateCheckOnMenu() {
  recordEventCode(QStringLiteral("0502_UpdateCheck"));
  showUpdateInformation(true);
}

void HDRMainWindow::showWelcomeWindow() {
  if (m_iWelcomeShown != 0 || m_pWelcomeWindow == nullptr) return;
  m_iWelcomeShown = 1;
  m_pWelcomeWindow->setModal(false);
  m_pWelcomeWindow->show();
}
