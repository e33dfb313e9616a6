/*
 * Fills the information window from translated texts. Both constructors end in build(), which
 * creates three titled boxes with a rich-text view each and the OK button, and then sets the
 * texts. The static size functions turn a screen width into pixel sizes; build() reads that width
 * once, so a window keeps its sizes for life. The homepage address is used only while the first
 * text is put together and is not stored.
 */
#include "gui/windows/about_window.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "lmv_version.h"

namespace {

const char *const kVersion = LMV_VERSION_CAPTION;

// A null parent, or one of another class, makes the cast yield null, so the lookup falls through
// to the global window. An empty result simply removes the address marker from the text in
// build().
QString MainWindowHomepage(QWidget *parent) {
  if (auto *main = qobject_cast<HDRMainWindow *>(parent)) return main->homepageUrl();
  if (g_pMainWindow != nullptr) return g_pMainWindow->homepageUrl();
  return QString();
}

}  // namespace

HDRAboutWindow::HDRAboutWindow(QWidget *parent) : HDRInfoDialog(parent) { build(MainWindowHomepage(parent)); }

HDRAboutWindow::HDRAboutWindow(QWidget *parent, const QString &homepageUrl) : HDRInfoDialog(parent) {
  build(homepageUrl);
}

QString HDRAboutWindow::versionText() { return QString::fromLatin1(kVersion); }

// The large-screen case adds two amounts: 3840 gives 680 + 250 + 200 = 1130, 2560 gives 680 + 150
// = 830, and 1920 gives 680 + 80 = 760.
int HDRAboutWindow::boxWidthFor(int screenWidth) {
  const int a = screenWidth >= 3840 ? 250 : (screenWidth >= 2560 ? 150 : 80);
  return 680 + a + (screenWidth >= 3840 ? 200 : 0);
}

int HDRAboutWindow::textHeightFor(int screenWidth) { return screenWidth >= 3840 ? 200 : 150; }

QSize HDRAboutWindow::okButtonSizeFor(int screenWidth) {
  return screenWidth >= 3840 ? QSize(126, 42) : QSize(76, 34);
}

// An index outside 0..2 yields null instead of reading past the array.
QGroupBox *HDRAboutWindow::groupBox(int i) const { return (i >= 0 && i < 3) ? m_pBoxes[i] : nullptr; }

QTextBrowser *HDRAboutWindow::textBox(int i) const { return (i >= 0 && i < 3) ? m_pTexts[i] : nullptr; }

void HDRAboutWindow::build(const QString &homepageUrl) {
  const int screenWidth = MP_UI_GetScreenWidth();
  setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
  setWindowTitle(tr("Über dieses Programm"));

  auto *layout = new QVBoxLayout();
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  mainLayout()->addLayout(layout);

  const QString titles[3] = {tr("About Groupbox Version"), tr("About Groupbox Credits"),
                             tr("About Groupbox License")};
  for (int i = 0; i < 3; ++i) {
    m_pBoxes[i] = new QGroupBox(titles[i], this);
    m_pBoxes[i]->setFixedWidth(boxWidthFor(screenWidth));
    auto *boxLayout = new QVBoxLayout(m_pBoxes[i]);
    auto *text = new _QTextBrowser(m_pBoxes[i]);
    text->setReadOnly(true);
    text->setFixedHeight(textHeightFor(screenWidth));
    text->setContextMenuPolicy(Qt::NoContextMenu);
    // Links leave the box for the system's web browser.
    text->setOpenLinks(true);
    text->setOpenExternalLinks(true);
    boxLayout->addWidget(text);
    m_pTexts[i] = text;
    layout->addWidget(m_pBoxes[i]);
  }

  const QString programName = QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD");
  QString version = QStringLiteral("<H4>") + programName + QStringLiteral(" - ") + versionText() +
                    QStringLiteral(" - </H4>") + tr("RUVAZOD About copyright text & links");
  // Must run before setHtml(), because it works on the assembled string. It replaces each
  // occurrence of the marker, so the translated text decides where and how often the address
  // appears.
  version.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepageUrl);
  m_pTexts[0]->setHtml(version);
  m_pTexts[1]->setHtml(tr("About credits Liste RUVAZOD"));
  m_pTexts[2]->setHtml(tr("About License Liste"));

  auto *buttons = new QHBoxLayout();
  m_pOkButton = new QPushButton(tr("OK"), this);
  m_pOkButton->setFixedSize(okButtonSizeFor(screenWidth));
  m_pOkButton->setToolTip(QStringLiteral("<H4><p>") + tr("About verlassen") + QStringLiteral("</p></H4><p></p>"));
  buttons->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
  layout->addLayout(buttons);
  connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::confirmClicked() { close(); }
