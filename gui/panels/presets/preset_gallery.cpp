#include "gui/panels/presets/preset_gallery.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringEncoder>
#include <QtCore/QUrl>

#include "engine/core/checked_save_file.h"
#include "model/text_utils.h"

namespace PresetGallery {

namespace {

constexpr int kMaxNameLength = 100;

QString Escaped(const QString &text) { return text.toHtmlEscaped(); }

// A link target inside the gallery folder: each path part percent-encoded.
QString LinkTarget(const QString &relativePath) {
  QStringList parts = relativePath.split(QLatin1Char('/'));
  for (QString &part : parts) part = QString::fromLatin1(QUrl::toPercentEncoding(part));
  return parts.join(QLatin1Char('/'));
}

}  // namespace

QString folderName(const QDateTime &when) {
  const QDate d = when.date();
  const QTime t = when.time();
  return QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD") + QStringLiteral(" Gallery ") +
         QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + QLatin1Char('_') +
         QString::asprintf("%02d%02d%02d", t.hour(), t.minute(), t.second());
}

QString safeName(const QString &name) {
  QString out;
  for (const QChar c : SanitisedFileName(name)) {
    if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control) continue;
    if (QStringLiteral("<>:\"|?*").contains(c)) continue;
    out.append(c);
  }
  out.truncate(kMaxNameLength);
  // Windows drops trailing blanks and dots; a name never ends in them here either.
  while (!out.isEmpty() && (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('.')))) out.chop(1);
  return out.isEmpty() ? QStringLiteral("_") : out;
}

QString key(const QString &categoryTitle) {
  if (categoryTitle.size() < 2) return QStringLiteral("gallery");
  const QString safe = safeName(categoryTitle);
  return safe.size() < 2 ? QStringLiteral("gallery") : safe;
}

QString imageName(int number, const QString &name) {
  return QString::asprintf("%03d_", number) + safeName(name) + QStringLiteral(".jpg");
}

QString caption(const QString &imageFile) {
  QString text = imageFile.mid(4);
  if (text.endsWith(QLatin1String(".jpg"))) text.chop(4);
  return text;
}

QString page(const SPage &p) {
  const QString heading = Escaped(p.title) + QStringLiteral(" - ") + Escaped(p.galleryWord);
  QStringList lines;
  lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("    <html>")
        << QStringLiteral("    <font face=\"Arial\">") << QStringLiteral("    <head>")
        << QStringLiteral("        <title>") + heading + QStringLiteral("</title>") << QStringLiteral("    </head>")
        << QString()
        << QStringLiteral("    <h1 align=\"center\">") + heading + QStringLiteral(" '") + Escaped(p.key) +
               QStringLiteral("'</h1>")
        << QStringLiteral("    <hr>") << QString();
  const bool model = p.cameraModel.size() > 1;
  if (model || p.iso > 0) {
    QString camera = QStringLiteral("    <p align=\"center\">") + Escaped(p.cameraWord) + QStringLiteral(": ");
    if (model) camera += Escaped(p.cameraModel);
    // The ISO part only with a value: a model alone is not followed by a bare "ISO".
    if (p.iso > 0) {
      if (model) camera += QStringLiteral(" - ");
      camera += Escaped(p.isoWord) + QLatin1Char(' ') + QString::number(p.iso);
    }
    lines << camera + QStringLiteral("</p>") << QString();
  }
  lines << QStringLiteral("    <body bgcolor=\"#bebebe\">");
  const QString folder = QStringLiteral("images/") + p.key + QLatin1Char('/');
  for (int i = 0; i < p.images.size(); ++i) {
    const QString &file = p.images.at(i);
    const QString target = Escaped(LinkTarget(folder + file));
    if (i % 4 == 0 && i != 0) lines << QString();
    if (i % 4 == 0)
      lines << QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
            << QStringLiteral("            <tr>");
    lines << QStringLiteral("                <td align=\"center\"><a href=\"") + target +
                 QStringLiteral("\"><img border=\"0\" src=\"") + target + QStringLiteral("\" alt=\"") +
                 Escaped(file) + QStringLiteral("\" width=\"400\"></a>")
          << QStringLiteral("                    <br/> <a href=\"") + target + QStringLiteral("\">") +
                 Escaped(caption(file)) + QStringLiteral("</a>")
          << QStringLiteral("                </td>");
    if (i % 4 == 3 || i == p.images.size() - 1)
      lines << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
  }
  lines << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>")
        << QStringLiteral("    <p align=\"center\">") + Escaped(p.createdWith) + QStringLiteral(" <a href=\"") +
               Escaped(p.makerUrl) + QStringLiteral("\">") + Escaped(p.title) + QLatin1Char(' ') +
               Escaped(p.version) + QStringLiteral("</a> - ") + Escaped(p.date) + QStringLiteral("</p>")
        << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool writePage(const QString &path, const QString &text, QString *error) {
  QStringEncoder encoder(QStringConverter::System);
  const QByteArray bytes = encoder.encode(text);
  return WriteFileAtomically(path, bytes, error);
}

}  // namespace PresetGallery
