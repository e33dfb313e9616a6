// Every icon name the program asks the icon theme for has a picture in the
// shipped theme ("silk", the pictures the resource files list under
// ":/icons/silk"); the scan that finds those names is checked on small
// sources first.

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include <algorithm>
#include <iterator>

#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "tests/kit/icon_name_scan.h"

namespace {

QString sourceFolder() { return QStringLiteral(LMV_SOURCE_DIR); }

QString readFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's sources, by path below the source folder.
QMap<QString, QString> programSources() {
  QMap<QString, QString> files;
  for (const char *folder : {"engine", "services", "model", "kit", "modules", "gui", "app"}) {
    QDirIterator it(sourceFolder() + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files.insert(path.mid(sourceFolder().size() + 1), readFile(path));
    }
  }
  return files;
}

struct ThemePicture {
  QString size;      // the theme folder: "16x16", ..., "pictures"
  QString file;      // the file in the source tree
  QString resource;  // its path in the program's resources
  QString qrc;       // the resource file listing it
};

// The pictures of the icon theme that the resource files of the program list,
// by icon name.
QMultiMap<QString, ThemePicture> shippedPictures() {
  QMultiMap<QString, ThemePicture> pictures;
  static const QRegularExpression resource(QStringLiteral(R"re(<qresource prefix="([^"]*)">(.*?)</qresource>)re"),
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression entry(QStringLiteral(R"re(<file(?: alias="([^"]*)")?>([^<]*)</file>)re"));
  for (const char *folder : {"resources", "kit", "modules", "gui", "app"}) {
    QDirIterator it(sourceFolder() + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.qrc")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString qrc = it.next();
      const QString text = readFile(qrc);
      for (auto r = resource.globalMatch(text); r.hasNext();) {
        const auto block = r.next();
        QString prefix = block.captured(1);
        if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
        for (auto e = entry.globalMatch(block.captured(2)); e.hasNext();) {
          const auto file = e.next();
          const QString alias = prefix + (file.captured(1).isEmpty() ? file.captured(2) : file.captured(1));
          static const QRegularExpression themed(QStringLiteral(R"(^/icons/silk/([^/]+)/([^/]+)\.png$)"));
          const auto m = themed.match(alias);
          if (!m.hasMatch()) continue;
          pictures.insert(m.captured(2), {m.captured(1),
                                          QFileInfo(qrc).absolutePath() + QLatin1Char('/') + file.captured(2).trimmed(),
                                          QLatin1Char(':') + alias, qrc.mid(sourceFolder().size() + 1)});
        }
      }
    }
  }
  return pictures;
}

// The numbered names the program composes, with the numbers it asks for.
struct NumberedNames {
  const char *pattern;
  int first;
  int last;
};
constexpr NumberedNames kNumberedNames[] = {
    {"Gradient%1", 1, 88},        // the gradient presets of the painter and the gradient chooser
    {"DeGhostGradient%1", 1, 8},  // the deghost gradient buttons of the RAW window and the operator dock
    {"Farbtonung%1", 1, 8},       // the colour tone buttons
    {"graindefault_%1", 1, 2},    // the grain default question: without and with grain
    {"FontSize%1", 1, 5},         // the font size menu, sizes 0..4
    {"StyleSheet%1", 1, 7},       // the style sheet menu
    {"UndoLaden%1", 1, 10},       // the undo button, levels 0..9 (above: "UndoLaden10p")
    {"TMStyle%1", 1, 5},          // the tone-mapping style question
    {"GrainForm%1", 1, 6},        // the grain area's forms
    {"GrainMask%1", 1, 4},        // the grain area's masks
};

// Names put together from a table and a suffix, as the program writes them.
struct ComposedNames {
  const char *expression;
  QStringList names;
};
QStringList photoStyleModes() {
  QStringList names;
  for (const char *base : {"TMStyleMode%1", "TMStyleModeUser%1"})
    for (int n = 1; n <= 5; ++n)
      for (const char *suffix : {"", "_modified"})
        names << QString::fromLatin1(base).arg(n, 2, 10, QLatin1Char('0')) + QLatin1String(suffix);
  return names;
}
const ComposedNames kComposedNames[] = {
    // The photo style buttons of the presets dock, plain and changed.
    {R"(QLatin1String(kModes[m].icon) + (modified ? QStringLiteral("_modified") : QString()))", photoStyleModes()},
};

QStringList expand(const IconNameScan::Use &pattern) {
  QStringList names;
  for (const NumberedNames &numbered : kNumberedNames) {
    if (pattern.name != QLatin1String(numbered.pattern)) continue;
    for (int n = numbered.first; n <= numbered.last; ++n)
      names << pattern.name.arg(n, pattern.width, 10, QLatin1Char('0'));
  }
  return names;
}

QStringList names(const QList<IconNameScan::Use> &uses) {
  QStringList list;
  for (const IconNameScan::Use &use : uses) list << use.name;
  list.sort();
  return list;
}

// A scan of small sources, one case per way of naming an icon.
struct ScanCase {
  const char *what;
  const char *source;
  QStringList names;
  QStringList patterns;
  QStringList composed;
};

}  // namespace

TEST(IconNameScan, FindsEveryWayOfNamingAnIcon) {
  const ScanCase cases[] = {
      {"literal", R"(void f() { b->setIcon(QIcon::fromTheme(QStringLiteral("Open"))); })", {"Open"}, {}, {}},
      {"both sides of a condition",
       R"(void f() { b->setIcon(QIcon::fromTheme(on ? QStringLiteral("On") : QLatin1String("Off"), QIcon())); })",
       {"Off", "On"}, {}, {}},
      {"helper function, any parameter",
       "QIcon Tool(const QColor &c, const char *name) { return QIcon::fromTheme(QString::fromLatin1(name)); }\n"
       "void f() { Tool(Qt::red, \"Brush\"); }",
       {"Brush"}, {}, {}},
      {"helper of a helper, qualified call",
       "namespace GUI { QIcon Own(const QString &n) { return QIcon::fromTheme(n); } }\n"
       "QIcon Sign(const char *name, const char *sign) { return GUI::Own(name); }\n"
       "void f() { Sign(\"Eraser\", \"E\"); }",
       {"Eraser"}, {}, {}},
      {"lambda in the same file",
       "void f() { auto button = [&](const char *icon, const QString &tip) { b->setIcon(QIcon::fromTheme(QLatin1String(icon))); };\n"
       "button(\"Zoom\", tr(\"zoom\")); }",
       {"Zoom"}, {}, {}},
      {"comments and other texts are not names",
       "// QIcon::fromTheme(\"Commented\")\nvoid f() { l->setText(QStringLiteral(\"fromTheme(\\\"Nope\\\")\")); }", {}, {}, {}},
      {"table field",
       "struct SEntry { int id; const char *tip; const char *icon; };\n"
       "constexpr SEntry kEntries[] = {{1, \"a, b\", \"First\"}, {2, \"c\", nullptr}, {3, \"d\", \"Third\"}};\n"
       "void f() { for (const SEntry &e : kEntries) b->setIcon(QIcon::fromTheme(QLatin1String(e.icon))); }",
       {"First", "Third"}, {}, {}},
      {"anonymous table",
       "static const struct { const char *icon; int n; } kRows[] = {{\"Row1\", 1}, {\"Row2\", 2}};\n"
       "void f(int i) { b->setIcon(QIcon::fromTheme(QString::fromLatin1(kRows[i].icon))); }",
       {"Row1", "Row2"}, {}, {}},
      {"indexed array",
       "const char *const kModes[] = {\"ModeA\", \"ModeB\"};\n"
       "void f(int i) { b->setIcon(QIcon::fromTheme(QString::fromLatin1(kModes[i]))); }",
       {"ModeA", "ModeB"}, {}, {}},
      {"variable and returned value",
       "QString undoName(int level) { if (level > 2) return QStringLiteral(\"UndoMany\"); return QStringLiteral(\"Undo\"); }\n"
       "void f(int level) { const char *icon = level > 1 ? \"Deep\" : \"Flat\"; b->setIcon(QIcon::fromTheme(icon));\n"
       "a->setIcon(QIcon::fromTheme(undoName(level))); }",
       {"Deep", "Flat", "Undo", "UndoMany"}, {}, {}},
      {"structured binding over tuples",
       "void f() { for (auto [member, icon] : {std::tuple{&a, \"Import\"}, std::tuple{&b, \"Remove\"}})\n"
       "  (*member)->setIcon(QIcon::fromTheme(QLatin1String(icon))); }",
       {"Import", "Remove"}, {}, {}},
      {"constructor keeping the name in a member",
       "Edit::Edit(int mode, const QString &iconName, QWidget *parent) : QLineEdit(parent), m_sIcon(iconName) {}\n"
       "void Edit::paint() { label->setPixmap(QIcon::fromTheme(m_sIcon).pixmap(20, 20)); }\n"
       "void f() { new GUI::Edit(1, QStringLiteral(\"Search\"), this); }",
       {"Search"}, {}, {}},
      {"numbered",
       R"(void f(int n) { b->setIcon(QIcon::fromTheme(QStringLiteral("Grad%1").arg(n, 2, 10, QLatin1Char('0')))); })", {},
       {"Grad%1"}, {}},
      {"put together",
       R"(void f(const QString &s) { b->setIcon(QIcon::fromTheme(QStringLiteral("Mode_") + s)); })", {}, {},
       {R"(QStringLiteral("Mode_") + s)"}},
  };
  for (const ScanCase &c : cases) {
    SCOPED_TRACE(c.what);
    const IconNameScan::Result result = IconNameScan::Scan({{QStringLiteral("a.cpp"), QString::fromUtf8(c.source)}});
    QStringList expected = c.names;
    expected.sort();
    EXPECT_EQ(names(result.names), expected);
    EXPECT_EQ(names(result.patterns), c.patterns);
    EXPECT_EQ(names(result.composed), c.composed);
  }
}

TEST(IconNameScan, ReportsWhereAndTheWidthOfANumber) {
  const IconNameScan::Result result = IconNameScan::Scan(
      {{QStringLiteral("panel.cpp"),
        QStringLiteral("\nvoid f(int n) {\n  a(QIcon::fromTheme(QStringLiteral(\"Tone%1\").arg(n + 1)));\n"
                       "  b(QIcon::fromTheme(QStringLiteral(\"Grad%1\").arg(n, 2, 10, QLatin1Char('0'))));\n}\n")}});
  ASSERT_EQ(result.patterns.size(), 2);
  EXPECT_EQ(result.patterns.at(0).where, QStringLiteral("panel.cpp:3"));
  EXPECT_EQ(result.patterns.at(0).width, 0);
  EXPECT_EQ(result.patterns.at(1).width, 2);
}

// A helper named like another class's method that takes no icon only counts
// in the files of its own class.
TEST(IconNameScan, AHelperCountsWhereItsClassIsNotAnother) {
  const IconNameScan::Result result = IconNameScan::Scan(
      {{QStringLiteral("window.cpp"),
        QStringLiteral("QAction *Window::make(const char *name, const char *icon) { return new QAction(QIcon::fromTheme(icon), name); }\n"
                       "void Window::build() { make(\"saveAct\", \"Save\"); }\n")},
       {QStringLiteral("list.cpp"),
        QStringLiteral("QAction *List::make(const char *icon, const QString &text) { return new QAction(QIcon::fromTheme(icon), text); }\n"
                       "void List::build() { make(\"Clear\", tr(\"clear\")); }\n")}});
  EXPECT_EQ(names(result.names), (QStringList{QStringLiteral("Clear"), QStringLiteral("Save")}));
}

TEST(ShippedIcons, EveryIconNameTheProgramAsksForHasAPicture) {
  const IconNameScan::Result scan = IconNameScan::Scan(programSources());
  const QMultiMap<QString, ThemePicture> pictures = shippedPictures();
  ASSERT_FALSE(pictures.isEmpty());
  // The scan must see the look-ups of every kind of window.
  ASSERT_GT(scan.names.size(), 400);

  // Names of the desktop's icon theme stand before a program name that the
  // scan checks itself; the application icon comes from the installed theme
  // with embedded pictures as fallback (ApplicationIcon's own test).
  QSet<QString> desktopNames = {QStringLiteral("com.brightmoor.Lumivane10")};
  for (auto it = pictures.keyBegin(); it != pictures.keyEnd(); ++it)
    if (const QString freedesktop = GUI::FreedesktopIconName(*it); !freedesktop.isEmpty()) desktopNames.insert(freedesktop);
  ASSERT_TRUE(desktopNames.contains(QStringLiteral("document-open")));

  QMap<QString, QStringList> missing;  // name -> where it is asked for
  for (const IconNameScan::Use &use : scan.names)
    if (!pictures.contains(use.name) && !desktopNames.contains(use.name)) missing[use.name] << use.where;
  for (const IconNameScan::Use &pattern : scan.patterns) {
    const QStringList expanded = expand(pattern);
    EXPECT_FALSE(expanded.isEmpty()) << "numbered icon name " << pattern.name.toStdString() << " at "
                                     << pattern.where.toStdString() << " has no numbers in kNumberedNames";
    for (const QString &name : expanded)
      if (!pictures.contains(name)) missing[name] << pattern.where;
  }
  for (const IconNameScan::Use &use : scan.composed) {
    const auto known = std::find_if(std::begin(kComposedNames), std::end(kComposedNames),
                                    [&](const ComposedNames &c) { return use.name == QLatin1String(c.expression); });
    if (known != std::end(kComposedNames)) {
      for (const QString &name : known->names)
        if (!pictures.contains(name)) missing[name] << use.where;
      continue;
    }
    ADD_FAILURE() << "icon name put together at " << use.where.toStdString() << ": " << use.name.toStdString()
                  << " (name it with a literal or a numbered pattern)";
  }
  // Names of every kind of look-up: a literal, a table, a helper, a lambda,
  // a numbered name, a variable, a value returned by a function.
  QSet<QString> asked;
  for (const IconNameScan::Use &use : scan.names) asked.insert(use.name);
  for (const IconNameScan::Use &pattern : scan.patterns)
    for (const QString &name : expand(pattern)) asked.insert(name);
  for (const char *name : {"SetDefault", "SP_MaskActive", "SP_paint_add", "CM_NewLayer", "VD_mat01_Portrait",
                           "AddonInfo", "LineeditSearch",
                           "GrainForm6", "graindefault_02", "Gradient88", "UndoLaden10p", "TextureSelect_150",
                           "StyleSheet7", "saveProject"})
    EXPECT_TRUE(asked.contains(QLatin1String(name))) << name << " was not found by the scan";
  for (auto it = missing.constBegin(); it != missing.constEnd(); ++it)
    ADD_FAILURE() << "no picture for icon " << it.key().toStdString() << " asked for at "
                  << it.value().join(QStringLiteral(", ")).toStdString();
}

TEST(ShippedIcons, EveryPictureLoadsAtTheSizeOfItsFolder) {
  const QMultiMap<QString, ThemePicture> pictures = shippedPictures();
  for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
    SCOPED_TRACE(it.value().file.toStdString());
    const QImage image(it.value().file);
    ASSERT_FALSE(image.isNull());
    if (it.value().size == QLatin1String("pictures")) continue;
    const int side = it.value().size.section(QLatin1Char('x'), 0, 0).toInt();
    EXPECT_EQ(image.size(), QSize(side, side));
  }
}

// The resource files of resources/ are compiled into the widget kit, whose
// icon theme set-up registers them: each of their pictures is there.
TEST(ShippedIcons, TheKitsPicturesAreInTheProgramsResources) {
  GUI::InitIconTheme();
  const QMultiMap<QString, ThemePicture> pictures = shippedPictures();
  int checked = 0;
  for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
    if (!it.value().qrc.startsWith(QLatin1String("resources/"))) continue;
    EXPECT_TRUE(QFile::exists(it.value().resource)) << it.value().resource.toStdString() << " of " << it.value().qrc.toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 1000);
  EXPECT_FALSE(QIcon::fromTheme(QStringLiteral("SP_MaskActive")).isNull());
  EXPECT_FALSE(QIcon::fromTheme(QStringLiteral("Gradient88")).isNull());
}
