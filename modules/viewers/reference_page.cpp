/*
 * Supplies the pieces from which a reference window is put together: sizes, browser, button row
 * and tool-tip markup. It also holds the export path, where WriteAndOpen prefixes a page with
 * FileHead, saves it and opens it. The functions keep no state of their own; widgets they create
 * belong to the dialog passed in, and the caller connects the buttons.
 */
#include "modules/viewers/reference_page.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRect>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>

#include "engine/core/checked_save_file.h"
#include "kit/browser_pages.h"
#include "kit/screen_scale.h"
#include "lmv_version.h"
#include "modules/module_host.h"
#include "services/helper_services.h"

namespace ReferencePage {

QSize BrowserSize(const QRect &screen) {
  const int screenWidth = screen.isEmpty() ? 1920 : screen.width();
  const int screenHeight = screen.isEmpty() ? 1080 : screen.height();
  // Single precision on purpose: 2560 x 800 ends on a factor just below 0.6
  // and so on 1535 x 767.
  float factor = 0.70f;
  int width = 0, height = 0;
  // The body runs at least once, so a size is always set. A height equal to the screen height
  // counts as too high. For 2560 x 800 the factor 0.70 gives a height of 896, which fails, as does
  // 0.65, and the third pass fits.
  do {
    const float product = static_cast<float>(screenWidth) * factor;
    width = static_cast<int>(product);
    height = static_cast<int>(product * 0.5f);
    // Lowered after use, so the loop condition already sees the factor of the next pass. The lower
    // bound ends the loop on very wide, flat screens.
    factor -= 0.05f;
  } while (height >= screenHeight && factor > 0.05f);
  return QSize(width, height);
}

QString ProgramNameLine() {
  return QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD") + QLatin1Char(' ') +
         QCoreApplication::translate("Program", "VERSION_NORMAL") + QStringLiteral(" - ") +
         QStringLiteral(LMV_VERSION_CAPTION);
}

QString ToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

QSize ButtonSize() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? QSize(206, 40) : QSize(126, 34); }

QTextBrowser *CreateBrowser(QDialog *dialog, QSize size) {
  auto *browser = new QTextBrowser(dialog);
  browser->setReadOnly(true);
  // A click on a link then neither replaces the page in the widget nor opens anything.
  browser->setOpenLinks(false);
  browser->setFixedSize(size);
  browser->setContextMenuPolicy(Qt::NoContextMenu);
  // The scroll bars are widgets with a context menu of their own, so switching it off on the
  // browser alone would not reach them.
  browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  return browser;
}

SButtons AddButtonRow(QDialog *dialog, QBoxLayout *column, const QString &browserText, const QString &browserTip,
                      const QString &closeText, const QString &closeTip) {
  SButtons buttons;
  auto *row = new QHBoxLayout();
  column->addLayout(row);
  buttons.browser = new QPushButton(browserText, dialog);
  buttons.close = new QPushButton(closeText, dialog);
  buttons.close->setObjectName(QStringLiteral("close_button"));
  for (QPushButton *button : {buttons.browser, buttons.close}) {
    button->setFixedSize(ButtonSize());
    button->setAutoDefault(false);
  }
  buttons.browser->setToolTip(ToolTip(browserTip));
  buttons.close->setToolTip(ToolTip(closeTip));
  row->addWidget(buttons.browser, 0, Qt::AlignLeft | Qt::AlignBottom);
  row->addWidget(buttons.close, 0, Qt::AlignRight | Qt::AlignBottom);
  return buttons;
}

QString DataFolderOf(const QWidget *dialog) {
  // The host is looked up from the dialog's parent, not from the dialog. A null dialog is allowed
  // and leads to the fallback folder.
  const ModuleHost *host = ModuleHostOf(dialog != nullptr ? dialog->parentWidget() : nullptr);
  return host != nullptr ? host->dataFolderPath() : Helper::UserDataFolder();
}

QString FileHead() {
  // The declared charset has to match the toUtf8() in WriteAndOpen, or umlauts and other non-ASCII
  // letters would show wrongly.
  return QStringLiteral("<font face=Arial,Verdana><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
}

bool WriteAndOpen(QWidget *parent, const QString &path, const QString &page) {
  // The folder may not exist yet. The result is not tested here, because a folder that could not
  // be made shows up as a failed write in the next step.
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!WriteFileAtomically(path, (FileHead() + page + QLatin1Char('\n')).toUtf8())) {
    GUI::ShowPageFileNotWritten(parent, path);
    return false;
  }
  return GUI::OpenPageFileInBrowser(parent, path);
}

}  // namespace ReferencePage
