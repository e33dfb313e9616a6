// Renders a sample window carrying the main sheet in style 2 (dark) and
// style 3 (light) and checks a few of its colours. To look at the pictures:
//   LMV_STYLE_SAMPLE_DIR=/some/folder QT_QPA_PLATFORM=offscreen
//     build/release/tests/kit_tests --gtest_filter='SampleWindow.*'
// writes sample_style2.png and sample_style3.png into that folder.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QStringListModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "kit/style_sheets.h"
#include "tests/kit/kit_widget_support.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// Fills the window with one of each styled kind of widget; returns the plain
// label whose background shows the sheet's background colour.
QWidget *BuildSample(QMainWindow &window) {
  // The menu bar is created by the first menuBar() call and belongs to the window.
  window.menuBar()->addMenu("Datei");
  window.menuBar()->addMenu("Bearbeiten");
  window.menuBar()->addMenu("Ansicht");
  QToolBar *toolBar = window.addToolBar("Werkzeuge");
  toolBar->addAction("Neu");
  toolBar->addAction("Öffnen");
  toolBar->addSeparator();
  QAction *checked = toolBar->addAction("Vorschau");
  checked->setCheckable(true);
  // The action is left checked so that the sheet's look for a checked tool button appears in the
  // picture.
  checked->setChecked(true);

  auto *dock = new QDockWidget("Belichtungsreihe", &window);
  // The body is made without a parent; setWidget() below hands it to the dock, and the layout
  // makes the widgets added to it children of the body.
  auto *dockBody = new QWidget;
  auto *dockLayout = new QVBoxLayout(dockBody);
  auto *list = new QListView;
  // A view does not own its model, so the list is given as the model's parent and frees it.
  list->setModel(new QStringListModel({"IMG_0001.CR2", "IMG_0002.CR2", "IMG_0003.CR2"}, list));
  // Making the second row current also selects it, which brings the selection colours into the
  // picture.
  list->setCurrentIndex(list->model()->index(1, 0));
  dockLayout->addWidget(list);
  dockLayout->addWidget(new QLabel("Drei Bilder"));
  dock->setWidget(dockBody);
  window.addDockWidget(Qt::LeftDockWidgetArea, dock);

  auto *central = new QWidget;
  auto *grid = new QGridLayout(central);
  auto *tabs = new QTabBar;
  tabs->addTab("Tonwerte");
  tabs->addTab("Farbe");
  tabs->addTab("Details");
  grid->addWidget(tabs, 0, 0, 1, 2);

  auto *group = new QGroupBox("Einstellungen");
  auto *groupLayout = new QGridLayout(group);
  auto *check = new QCheckBox("Automatisch ausrichten");
  check->setChecked(true);
  groupLayout->addWidget(check, 0, 0);
  groupLayout->addWidget(new QCheckBox("Geisterbilder entfernen"), 0, 1);
  auto *slider = new QSlider(Qt::Horizontal);
  slider->setValue(40);
  groupLayout->addWidget(slider, 1, 0);
  auto *spin = new QSpinBox;
  spin->setValue(40);
  groupLayout->addWidget(spin, 1, 1);
  auto *combo = new QComboBox;
  combo->addItems({"Natürlich", "Kräftig"});
  groupLayout->addWidget(combo, 2, 0);
  auto *dspin = new QDoubleSpinBox;
  dspin->setValue(1.25);
  // One disabled field stands beside the enabled ones to show the sheet's disabled colours.
  dspin->setEnabled(false);
  groupLayout->addWidget(dspin, 2, 1);
  grid->addWidget(group, 1, 0, 1, 2);

  auto *normal = new QPushButton("Berechnen");
  auto *green = new QPushButton("Übernehmen");
  auto *red = new QPushButton("Verwerfen");
  auto *toggle = new QPushButton("Vergleich");
  toggle->setCheckable(true);
  toggle->setChecked(true);
  // These three calls give single buttons a style of their own, while the first button keeps what
  // the window's sheet says.
  GUI::SetGreenButtonStyle(green);
  GUI::SetRedButtonStyle(red);
  GUI::SetToggleButtonStyle(toggle);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {normal, green, red, toggle}) buttons->addWidget(b);
  auto *disabled = new QPushButton("Gesperrt");
  disabled->setEnabled(false);
  buttons->addWidget(disabled);
  grid->addLayout(buttons, 2, 0, 1, 2);

  auto *edit = new QLineEdit("Ergebnis_HDR");
  grid->addWidget(edit, 3, 0);
  auto *progress = new QProgressBar;
  progress->setValue(62);
  grid->addWidget(progress, 3, 1);
  auto *text = new QTextEdit("Hinweise zur Belichtungsreihe.");
  text->setMaximumHeight(60);
  grid->addWidget(text, 4, 0);
  auto *scroll = new QScrollArea;
  // The label is taller than the 60 pixels allowed to the scroll area, so the scroll bar has a
  // real range and a visible handle.
  auto *tall = new QLabel("Lange Liste\n\n\n\n\n\n\n\n\n\nEnde");
  scroll->setWidget(tall);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setMaximumHeight(60);
  grid->addWidget(scroll, 4, 1);
  auto *plain = new QLabel;
  plain->setObjectName("plain");
  // An empty label would shrink to almost nothing, so the minimum size keeps a patch of background
  // visible.
  plain->setMinimumSize(40, 20);
  grid->addWidget(plain, 5, 0);
  window.setCentralWidget(central);
  return plain;
}

QColor BackgroundOf(QMainWindow &window) {
  const QImage image = window.grab().toImage();
  QWidget *central = window.centralWidget();
  // Three pixels inside the lower right corner lies within the margin of the grid layout, where no
  // child widget covers the background. The point is mapped to the window because the grabbed
  // image also contains the menu bar, tool bar and dock.
  const QPoint corner = central->mapTo(&window, QPoint(central->width() - 3, central->height() - 3));
  return QColor(image.pixel(corner));
}

TEST(SampleWindow, RendersInTheDarkAndTheLightStyle) {
  // The engine must run before a sheet is resolved, since screen-dependent values come from it.
  // Declared first, it is also shut down last, after the windows are gone.
  ScreenWidthScope screen(1920);
  const struct {
    int code;
    QColor background;
  } styles[] = {{2, QColor(0x28, 0x28, 0x28)}, {3, QColor(0x98, 0x98, 0x98)}};
  // When the variable is not set, the pictures are written to the user's home folder.
  const QString dir = qEnvironmentVariableIsSet("LMV_STYLE_SAMPLE_DIR")
                          ? qEnvironmentVariable("LMV_STYLE_SAMPLE_DIR")
                          : QDir::homePath();
  for (const auto &style : styles) {
    // A new scope in each round keeps the settings of one style out of the next; standing before
    // the window, it also outlives it.
    KitTest::StyleScope kitStyle;
    kitStyle.settings.code = style.code;
    // Apply() comes after the code is changed and before the sheet is loaded, so the window is
    // built with the chosen style.
    kitStyle.Apply();
    QMainWindow window;
    GUI::LoadStyleSheetFrom(&window, GUI::MainStyleSheetPath(), kitStyle.settings);
    BuildSample(window);
    window.resize(900, 560);
    window.show();
    // Pending layout and style events must be handled first, otherwise the grab could show an
    // unfinished window.
    QApplication::processEvents();
    EXPECT_EQ(BackgroundOf(window), style.background) << "style " << style.code;
    const QString path = QDir(dir).filePath(QStringLiteral("sample_style%1.png").arg(style.code));
    // Saving is part of the test, so a folder that does not exist or cannot be written to makes it
    // fail.
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
  }
}

TEST(SampleWindow, ReResolvingRestylesARunningWindow) {
  ScreenWidthScope screen(1920);
  KitTest::StyleScope kitStyle;
  QMainWindow window;
  GUI::LoadStyleSheetFrom(&window, GUI::MainStyleSheetPath(), kitStyle.settings);
  BuildSample(window);
  window.resize(600, 400);
  window.show();
  QApplication::processEvents();
  // The scope's initial settings give the same dark background as style 2, the starting point for
  // the change below.
  EXPECT_EQ(BackgroundOf(window), QColor(0x28, 0x28, 0x28));
  kitStyle.settings.code = 99;
  // With this code the background is derived from the colour, each channel at about 0.4: 0x3A = 58
  // gives 23 = 0x17, 110 gives 44 = 0x2c and 165 gives 66 = 0x42.
  kitStyle.settings.color = 0x3A6EA5;
  kitStyle.Apply();
  // The sheet is loaded again on the same window; its widgets are not rebuilt and must take the
  // new colours as they are.
  GUI::LoadStyleSheetFrom(&window, GUI::MainStyleSheetPath(), kitStyle.settings);
  QApplication::processEvents();
  EXPECT_EQ(BackgroundOf(window), QColor(0x17, 0x2c, 0x42));
}

}  // namespace
