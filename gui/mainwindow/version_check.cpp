#include "gui/mainwindow/version_check.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <limits>
#include <utility>

namespace VersionCheck {

namespace {
// An unquoted comma splits an INI value into a list; a text with commas is
// joined again.
QString textValue(const QSettings &settings, const QString &key) {
  const QVariant value = settings.value(key);
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

void readInt(const QSettings &settings, const QString &key, int &target) {
  if (!settings.contains(key)) return;
  bool ok = false;
  const int value = textValue(settings, key).trimmed().toInt(&ok);
  target = ok ? value : 0;
}
}  // namespace

bool VersionNumber(int major, int minor, int build, qint32 &number) {
  const qint64 wide = (static_cast<qint64>(major) * 1000 + minor) * 100000 + build;
  if (wide < std::numeric_limits<qint32>::min() || wide > std::numeric_limits<qint32>::max()) return false;
  number = static_cast<qint32>(wide);
  return true;
}

QString ProductKey() {
  QString key = QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD") + QLatin1Char(' ') +
                QCoreApplication::translate("Program", "VERSION_NORMAL");
  key.remove(QLatin1Char('#'));
  return key;
}

QString LocaleSuffix(const QString &locale) {
  if (locale == QLatin1String("de_DE")) return QStringLiteral("_de_DE");
  if (locale == QLatin1String("fr_FR")) return QStringLiteral("_fr_FR");
  return QStringLiteral("_en_GB");
}

SVersionInfo ReadVersionInfo(const QString &path, const QString &productKey, const QString &localeSuffix) {
  SVersionInfo info;
  if (!QFileInfo(path).isFile()) return info;
  const QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return info;
  const QString p = productKey;
  info.hasVersion = true;
  for (const auto &[suffix, target] : {std::pair<const char *, int *>{"_major", &info.major},
                                       std::pair<const char *, int *>{"_minor", &info.minor},
                                       std::pair<const char *, int *>{"_build", &info.build}}) {
    const QString key = p + QLatin1String(suffix);
    bool ok = false;
    if (settings.contains(key)) textValue(settings, key).trimmed().toInt(&ok);
    if (!ok) info.hasVersion = false;
    readInt(settings, key, *target);
  }
  info.downloadUrl = textValue(settings, p + QStringLiteral("_win_url"));
  info.news = textValue(settings, p + localeSuffix);
  info.forcedNews = textValue(settings, p + QStringLiteral("_forced") + localeSuffix);
  if (settings.contains(p + QStringLiteral("_forced_hours"))) {
    info.forcedNewsHours = 0;
    readInt(settings, p + QStringLiteral("_forced_hours"), info.forcedNewsHours);
  }
  info.videoLink = textValue(settings, p + QStringLiteral("_videolink") + localeSuffix);
  info.newsletterLink = textValue(settings, p + QStringLiteral("_newsletter") + localeSuffix);
  return info;
}

bool IsNewerVersion(const SVersionInfo &info) {
  qint32 number = 0;
  return VersionNumber(info.major, info.minor, info.build, number) && number > kProgramVersionNumber;
}

bool IsWebLink(const QString &text) {
  const QUrl url(text.trimmed(), QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

QString UpdateMessage(const QString &productKey, const SVersionInfo &info) {
  const QString quote = QStringLiteral("\"");
  QString message = QStringLiteral("<center>") + QStringLiteral("<p>");
  message += QStringLiteral("<font size=") + quote + QStringLiteral("5") + quote + QStringLiteral(" color=") + quote +
             QStringLiteral("#001f00") + quote + QStringLiteral(">");
  message += QStringLiteral("<b>") + QCoreApplication::translate("HDRMainWindow", "Eine neue Version ist verfügbar") +
             QStringLiteral("</b>");
  message += QStringLiteral("<br/>") +
             (productKey + QString::asprintf(" V%d.%02d.%05d", info.major, info.minor, info.build)).toHtmlEscaped();
  message += QStringLiteral("<br/><br/>") +
             QCoreApplication::translate("HDRMainWindow", "Zum Download bitte den Link anklicken") +
             QStringLiteral("</font><br/>");
  message += QStringLiteral("<font size=") + quote + QStringLiteral("5") + quote + QStringLiteral(" color=") + quote +
             QStringLiteral("#1f0000") + quote + QStringLiteral(">");
  const QString address = info.downloadUrl.trimmed();
  if (IsWebLink(address)) {
    const QString href = QUrl(address, QUrl::TolerantMode).toString(QUrl::FullyEncoded).toHtmlEscaped();
    message += QStringLiteral("<a href=") + quote + href + quote + QStringLiteral(">") + address.toHtmlEscaped() +
               QStringLiteral("</a>");
  } else {
    message += address.toHtmlEscaped();
  }
  message += QStringLiteral("</font><br/>");
  message += QStringLiteral("</p>") + QStringLiteral("</center>");
  return message;
}

bool ForcedNewsDue(quint32 now, quint32 lastShown, int intervalHours) {
  if (intervalHours == 0) return true;
  const quint32 interval = static_cast<quint32>(intervalHours) * 3600u;
  return static_cast<quint32>(now - lastShown) >= interval;
}

QString StartPageHtml(unsigned int backgroundColor) {
  const QString quote = QStringLiteral("\"");
  return QStringLiteral("<html><body bgcolor=") + quote + QStringLiteral("#") +
         QString::number(backgroundColor, 16) + quote + QStringLiteral(">") + QStringLiteral("<center> <p><img src=") +
         quote + QStringLiteral("images") + QStringLiteral("/") + QStringLiteral("back") + QStringLiteral(".png") +
         quote + QStringLiteral(" ></p></center>");
}

QString LoggableText(const QByteArray &data, int maxChars) {
  const QString text = QString::fromLatin1(data.left(qMax(0, maxChars)));
  QString clean;
  clean.reserve(text.size());
  for (const QChar c : text) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || (!c.isNull() && c.category() != QChar::Other_Control))
      clean += c;
  }
  return clean;
}

}  // namespace VersionCheck
