// Where definition documents come from and what reading them reports: the
// embedded document, the add-on documents of the data folder, parse errors
// and refused add-on names.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// ASSERT_TRUE returns from this helper alone, so after a failed open the calling test still runs
// on. The file is closed, and its content flushed, when `file` goes out of scope, so a reader
// started after the call sees all of it.
void WriteFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

// Wraps a single operator in an `operators` root. The bytes are UTF-8 because the XML declaration
// names that encoding.
QByteArray AddonDocument(const QString &kernel, const QString &name) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>") +
          Operator(kernel, name, QStringLiteral("color"), ComboAndGeometry()) + QStringLiteral("</operators>"))
      .toUtf8();
}

// Gives each test its own data folder on disk, which QTemporaryDir deletes together with the
// fixture.
class DocumentsTest : public PanelTest {
 protected:
  DocumentsTest() {
    // Paths are built by plain concatenation, so the folder has to end in a slash. The add-on
    // folder is made up front because QFile does not create missing directories when it opens a
    // file for writing.
    dataFolder = data.path() + QLatin1Char('/');
    QDir().mkpath(dataFolder + QStringLiteral("Addons/xml"));
  }
  QString addonPath(const QString &name) const { return dataFolder + QStringLiteral("Addons/xml/") + name; }

  QTemporaryDir data;
  QString dataFolder;
};

TEST_F(DocumentsTest, MalformedEmbeddedDocumentIsReportedWithPosition) {
  const QString path = data.path() + QStringLiteral("/broken.xml");
  WriteFile(path, "<?xml version=\"1.0\"?>\n<operators>\n  <operator kernel=\"x\">\n</operators>\n");
  const QDomDocument document = PPOperators::embeddedDocument([this](const QString &line) { log.append(line); }, path);
  ASSERT_EQ(log.size(), 1);
  // The message names PPOperators.xml although the document was read from broken.xml.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ERROR in PPOperators.xml: .+ at line 4 column \\d+$")).match(log[0]).hasMatch())
      << log[0].toStdString();
  // Reading goes on over what the parser delivered.
  panel->AddEffectsToStackedWidget(document);
  EXPECT_TRUE(panel->m_catalogueOperators.isEmpty());

  log.clear();
  // A file that does not exist is not an error here: nothing is logged, unlike for one that fails
  // to parse.
  PPOperators::embeddedDocument([this](const QString &line) { log.append(line); }, path + QStringLiteral(".missing"));
  EXPECT_TRUE(log.isEmpty());
}

// Slots are read in ascending order; only loaded slots with a definitions
// file count. The first add-on operator continues the catalogue.
TEST_F(DocumentsTest, AddonDocumentsFollowTheEmbeddedOneBySlot) {
  WriteFile(addonPath("three.xml"), AddonDocument("MP_calcPixelThree", "Drei"));
  WriteFile(addonPath("seven.xml"), AddonDocument("MP_calcPixelSeven", "Sieben"));
  WriteFile(addonPath("bad.xml"), "<operators><operator>");
  WriteFile(addonPath("unloaded.xml"), AddonDocument("MP_calcPixelUnloaded", "nie"));
  HDRPostProcessingPanel::SAddonTable table;
  // Slots 3 and 7 are the good cases. Slot 5 is loaded without a name, 9 names a malformed file,
  // 11 names a file that was never written, and 12 has a valid file but is not loaded.
  table.isAddonLoaded = [](int slot) { return slot == 3 || slot == 7 || slot == 5 || slot == 9 || slot == 11; };
  table.addonName = [](int slot) {
    switch (slot) {
      case 3: return QStringLiteral("three.xml");
      case 7: return QStringLiteral("seven.xml");
      case 9: return QStringLiteral("bad.xml");
      case 11: return QStringLiteral("absent.xml");
      case 12: return QStringLiteral("unloaded.xml");
      default: return QString();  // slot 5: loaded, no definitions file
    }
  };
  // The embedded operators go in first, so the add-ons are appended behind them; the list widgets
  // are filled last, from the complete catalogue.
  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument(nullptr));
  panel->readAddonDefinitions(dataFolder, table);
  panel->AddEffectsToListWidgets();

  const int embedded = panel->m_kernelNames.indexOf(QStringLiteral("MP_calcPixelThree"));
  // indexOf gives -1 for a kernel that was not found, so this catches a missing add-on as well as
  // one that landed at the front.
  ASSERT_GT(embedded, 0);
  // The first add-on operator follows the embedded document's last one.
  const QDomNodeList shipped = PPOperators::embeddedDocument(nullptr).elementsByTagName(QStringLiteral("operator"));
  ASSERT_GT(shipped.size(), 0);
  const QString lastShipped = shipped.at(shipped.size() - 1).toElement().attribute(QStringLiteral("kernel"));
  EXPECT_EQ(embedded, panel->m_kernelNames.indexOf(lastShipped) + 1) << lastShipped.toStdString();
  // mid() without a length runs to the end of the list, so this also shows that slots 5, 9, 11 and
  // 12 added no kernel.
  EXPECT_EQ(panel->m_kernelNames.mid(embedded), QStringList({"MP_calcPixelThree", "MP_calcPixelSeven"}));
  // A kernel's index is also its page index: `embedded` pages come before the first add-on, and
  // the two add-ons follow.
  EXPECT_EQ(panel->m_pParameterPages->count(), embedded + 2);
  EXPECT_EQ(qobject_cast<QGroupBox *>(panel->m_pParameterPages->widget(embedded))->title(), QStringLiteral("Drei"));

  const QStringList expected = {
      QStringLiteral("Addon XML %1 successful").arg(addonPath("three.xml")),
      QStringLiteral("Addon XML %1 successful").arg(addonPath("seven.xml")),
  };
  const QStringList lines = messages();
  // Two successes and the parse error of slot 9; the slots 5, 11 and 12 stay silent.
  ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
  EXPECT_EQ(lines.mid(0, 2), expected);
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("ERROR in %1: ").arg(addonPath("bad.xml"))));
  EXPECT_TRUE(QRegularExpression(QStringLiteral(" at line \\d+ column \\d+$")).match(lines[2]).hasMatch());
  // Every catalogue item reached one of the two lists.
  EXPECT_EQ(panel->m_pTonemappingList->count() + panel->m_pPostProcessList->count(), panel->m_catalogueItems.size());
}

TEST_F(DocumentsTest, AddonNamesOutsideTheDefinitionsFolderAreRefused) {
  // The file really exists where "../../outside.xml" leads from Addons/xml, as does sub/inner.xml
  // below, so a refusal cannot be mistaken for a missing file.
  WriteFile(dataFolder + QStringLiteral("outside.xml"), AddonDocument("MP_calcPixelOutside", "draussen"));
  QDir().mkpath(addonPath("sub"));
  WriteFile(addonPath("sub/inner.xml"), AddonDocument("MP_calcPixelInner", "innen"));
  // The link has a plain name inside the folder, but its target lies outside. Without the link the
  // name would count as missing and log nothing, so the test stops if it cannot be made.
  ASSERT_TRUE(QFile::link(dataFolder + QStringLiteral("outside.xml"), addonPath("link.xml")));
  const char *const refused[] = {"../../outside.xml", "sub/inner.xml", "sub\\inner.xml", "..", "link.xml"};
  for (const char *name : refused) {
    SCOPED_TRACE(name);
    log.clear();
    // Created anew for each name, so the check for a null root cannot be influenced by an earlier
    // pass.
    QDomDocument document;
    EXPECT_FALSE(PPOperators::addonDocument(dataFolder, QString::fromLatin1(name),
                                            [this](const QString &line) { log.append(line); }, &document));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("refused")));
    EXPECT_TRUE(document.documentElement().isNull());
  }
  // Empty names and missing files are passed over without a word.
  log.clear();
  QDomDocument document;
  EXPECT_FALSE(PPOperators::addonDocument(dataFolder, QString(), [this](const QString &l) { log.append(l); }, &document));
  EXPECT_FALSE(PPOperators::addonDocument(dataFolder, QStringLiteral("none.xml"), [this](const QString &l) { log.append(l); },
                                          &document));
  EXPECT_TRUE(log.isEmpty());
}

// Names and tooltips of add-on documents reach rich text only escaped.
TEST_F(DocumentsTest, AddonTextsAreEscapedInTooltips) {
  // The XML parser turns the entities back into characters, so the panel receives `<img src=x>`
  // and `<b>fett</b>` as attribute values.
  const QString controls = QStringLiteral(
      "<slider visible=\"1\" version=\"0\" name=\"s\" tooltip=\"&lt;img src=x&gt;\" min=\"0\" max=\"10\"/>"
      "<combo visible=\"1\" version=\"0\" tooltip=\"&lt;b&gt;fett&lt;/b&gt;\"/>");
  // The same controls are read twice and only the add-on flag differs, so any difference between
  // the tooltips comes from that flag. Page 0 is the embedded operator, page 1 the add-on.
  read(Operator("MP_calcPixelEmbedded", "e", "color", controls));
  read(Operator("MP_calcPixelAddon", "a", "color", controls), true);
  // Embedded text keeps its markup and goes into the tooltip unescaped.
  EXPECT_EQ(panel->operatorPage(0).sliders[0]->toolTip(), QStringLiteral("<H4><p><img src=x></p></H4><p></p>"));
  EXPECT_EQ(panel->operatorPage(1).sliders[0]->toolTip(),
            QStringLiteral("<H4><p>&lt;img src=x&gt;</p></H4><p></p>"));
  EXPECT_EQ(panel->operatorPage(1).comboBoxes[0]->toolTip(),
            QStringLiteral("<H4><p>&lt;b&gt;fett&lt;/b&gt;</p></H4><p></p>"));
}

}  // namespace
