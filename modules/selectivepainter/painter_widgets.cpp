/*
 * Supplies the panels with a column width that depends on the screen class, a thumbnail size
 * derived from it, tooltip markup, and icons that fall back to a drawn sign.
 */
#include "modules/selectivepainter/painter_widgets.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cstring>

#include "kit/screen_scale.h"
#include "kit/theme_icons.h"

int SePa_PanelWidth() {
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE: return 300 + 250;
    case GUI::eSC_LARGE: return 300 + 150;
    case GUI::eSC_NORMAL: break;
  }
  return 300 + 80;
}

int SePa_ThumbnailBaseSize() { return SePa_PanelWidth() - ScaleToScreen(20) - ScaleToScreen(10); }

QString SePa_Tooltip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QIcon SePa_Icon(const char *name, const char *sign, const QColor &colour) {
  QIcon icon = GUI::ThemeIcon(name);
  // An icon can be non-null and still offer no sizes, so both are tested before the theme's
  // picture is used.
  if (!icon.isNull() && !icon.availableSizes().isEmpty()) return icon;
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colour);
  QFont font = painter.font();
  // The length counts UTF-8 bytes, so a single non-ASCII sign also gets the smaller 13 pixel font.
  font.setPixelSize(std::strlen(sign) > 1 ? 13 : 20);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(sign));
  return QIcon(pixmap);
}
