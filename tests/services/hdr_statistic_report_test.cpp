/*
 * Checks the HTML text that reportHtml() builds from the counters of an HDRStatistic store. Each
 * test works in a temporary folder of its own and either starts the store there with no file or
 * first lets the fixture write a statistic.ini for it to read. The report is then compared as a
 * whole with the all-zero layout or searched for single rows. Counters get into a store through
 * the file or through add(), and the last test uses both ways on one store.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "services/hdr_statistic.h"

namespace {

// The folder lives as long as one test, so tests cannot see each other's counters. Stores built
// one after another inside a single test do share it, which is why storeWith() replaces the file.
class StatisticReport : public ::testing::Test {
 protected:
  // The file name is appended to this directly, so the closing slash has to be part of the result.
  QString folder() const { return dir.path() + QStringLiteral("/"); }

  // A store whose file already holds the given counters.
  std::unique_ptr<HDRStatistic> storeWith(const QList<QPair<QString, int>> &values) {
    // The lines are written without a section header; in an INI file read by QSettings such
    // leading keys count as top-level ones. Counters that are not listed are simply missing from
    // the file and show up as 0 in the report.
    QFile f(folder() + "statistic.ini");
    // Truncate drops what an earlier store in the same folder left behind. Without it a shorter
    // file would keep the tail of the longer one and bring old counters into the next case.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const auto &[key, value] : values) f.write((key + "=" + QString::number(value) + "\n").toUtf8());
    // Closing flushes the buffered lines to disk before the store's constructor reads them.
    f.close();
    return std::make_unique<HDRStatistic>(folder());
  }

  QTemporaryDir dir;
};

// The whole report with every counter at 0, written out from the layout of the
// statistics window: sections, groups split by one blank line, two blank lines
// after each section but the last.
const char *const kAllZeroReport =
    "<center><font size=\"5\">VERSION_NAME_RUVAZOD - V10.31.03926 - Statistik<br/><br/></font><font size=\"4\">"
    "Programmstarts: 0<br/>"
    "<br/>"
    "<b>Laden & Speichern</b><br/>"
    "<br/>"
    "Einzelbilder eingeladen: 0<br/>"
    "Belichtungsreihen eingeladen: 0<br/>"
    "Ergebnisbilder gespeichert: 0<br/>"
    "<br/>"
    "Bestehende Projekte eingeladen: 0<br/>"
    "Neue Projekte angelegt: 0<br/>"
    "<br/>"
    "In Belichtungsreihen geladene Bilddateien: 0<br/>"
    "Höchste Anzahl von Bilddateien in einer Belichtungsreihe: 0<br/>"
    "Größte geladene Bilddatei (in Megapixel):   0.00<br/>"
    "<br/>"
    "An Externe Programme übertragene Bilddateien: 0<br/>"
    "An Externe Programme übertragene Belichtungsreihen: 0<br/>"
    "Vom Plugin importierte Bilddateien: 0<br/>"
    "<br/>"
    "Gesicherte Wiederherstellungspunkte: 0<br/>"
    "Geladene Wiederherstellungspunkte: 0<br/>"
    "<br/>"
    "Einzelbilder per Drag & Drop geladen: 0<br/>"
    "Belichtungsreihen per Drag & Drop geladen: 0<br/>"
    "Projekte per Drag & Drop geladen: 0<br/>"
    "Ordner per Drag & Drop geladen: 0<br/>"
    "<br/>"
    "Addons importiert: 0<br/>"
    "Addons entfernt: 0<br/>"
    "<br/><br/>"
    "<b>Post-Processing & Voreinstellungen</b><br/>"
    "<br/>"
    "Aufwendigste Berechnung (in Sekunden): 0.00<br/>"
    "Echtzeit Animationsmodus: 0<br/>"
    "<br/>"
    "Voreinstellungen erzeugt: 0<br/>"
    "Voreinstellungen gelöscht: 0<br/>"
    "Voreinstellungen importiert: 0<br/>"
    "Voreinstellungen exportiert: 0<br/>"
    "Voreinstellungen umbenannt: 0<br/>"
    "<br/>"
    "Preset-Combiner: 0<br/>"
    "Preset-Gallery erstellt: 0<br/>"
    "<br/><br/>"
    "<b>Modulnutzung</b><br/>"
    "<br/>"
    "Bilddaten-Browser geöffnet: 0<br/>"
    "Belichtungsreihenanalyse durchgeführt: 0<br/>"
    "HDR-Painter aktiviert: 0<br/>"
    "HDR-Stil Einstellugen geöffnet: 0<br/>"
    "HDR-Stil gespeichert: 0<br/>"
    "<br/>"
    "Panoramaviewer geöffnet: 0<br/>"
    "Bildsequenzplayer geöffnet: 0<br/>"
    "EXIF-Informationen geöffnet: 0<br/>"
    "Histogramm geöffnet: 0<br/>"
    "Vergleichsfenster geöffnet: 0<br/>"
    "Kratzer & Sensorfehlerkorrektur geöffnet: 0<br/>"
    "lokale Anpassungen geöffnet: 0<br/>"
    "Farbmodul geöffnet: 0<br/>"
    "Verlaufs-Browser geöffnet: 0<br/>"
    "<br/>"
    "HDR Dynamik Automatik 'Hochkontrast': 0<br/>"
    "HDR Dynamik Automatik 'Optimal': 0<br/>"
    "HDR Dynamik Automatik 'Komprimiert': 0<br/>"
    "<br/>"
    "Grenzpixelanzeige angesehen: 0<br/>"
    "Luminance-Map angesehen: 0<br/>"
    "<br/>"
    "Einstellungen geöffnet: 0<br/>"
    "Benchmark geöffnet: 0<br/>"
    "Hilfe geöffnet: 0<br/>"
    "Homepage aufgerufen: 0<br/>"
    "About Fenster angezeigt: 0<br/>"
    "<br/>"
    "Fenster zurückgesetzt: 0<br/>"
    "<br/><br/>"
    "<b>Zusatzfunktionen</b><br/>"
    "<br/>"
    "Eingangsbilddaten zugeschnitten: 0<br/>"
    "<br/>"
    "Belichtungsreihe horizontal gespiegelt: 0<br/>"
    "Belichtungsreihe vertikal gespiegelt: 0<br/>"
    "Belichtungsreihe nach links rotiert: 0<br/>"
    "Belichtungsreihe nach rechts rotiert: 0<br/>"
    "<br/>"
    "Verschiebungen nachträglich ausgerichtet: 0<br/>"
    "Rotation nachträglich ausgerichtet: 0<br/>"
    "Zoom nachträglich ausgerichtet: 0<br/>"
    "Mikrodetails nachträglich ausgerichtet: 0<br/>"
    "</font></center>";

// No file exists in the folder yet, so every counter starts at 0. The comparison covers the
// complete text, so a changed label, a moved row or one line break more or less fails here and has
// to be repeated in the constant.
TEST_F(StatisticReport, AllZeroReportHasTheFullLayout) {
  HDRStatistic store(folder());
  const QString first = store.reportHtml();
  EXPECT_EQ(first, QString::fromUtf8(kAllZeroReport));
  EXPECT_EQ(store.reportHtml(), first);  // a second call gives the same text
}

// One set of counters to start from and the single row it must produce. The row text is UTF-8 and
// also serves as the trace shown on a failure.
struct FractionCase {
  QList<QPair<QString, int>> counters;
  const char *expected;
};

// Three rows are scaled to two decimals, each with its own spacing. The average is images divided
// by series and padded to six characters: 14 / 4 gives two blanks and 3.50, while 1234.00 already
// has seven and touches the label. Pixels are divided by a million and padded too. Milliseconds
// are divided by 1000 without padding, so 123456 becomes 123.46.
TEST_F(StatisticReport, FractionalRowsAreFormattedLikeTheWindowShowsThem) {
  const FractionCase cases[] = {
      {{{"m_iExposureSeriesLoaded", 4}, {"m_iExposureSeriesImagesLoaded", 14}},
       "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  3.50<br/>"},
      {{{"m_iExposureSeriesLoaded", 3}, {"m_iExposureSeriesImagesLoaded", 10}},
       "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  3.33<br/>"},
      {{{"m_iExposureSeriesLoaded", 1}, {"m_iExposureSeriesImagesLoaded", 1234}},
       "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe1234.00<br/>"},
      {{{"m_iLargestImageLoaded", 24000000}}, "Größte geladene Bilddatei (in Megapixel):  24.00<br/>"},
      {{{"m_iLargestImageLoaded", 0}}, "Größte geladene Bilddatei (in Megapixel):   0.00<br/>"},
      {{{"m_iHighestPPCalcTime", 1500}}, "Aufwendigste Berechnung (in Sekunden): 1.50<br/>"},
      {{{"m_iHighestPPCalcTime", 123456}}, "Aufwendigste Berechnung (in Sekunden): 123.46<br/>"},
  };
  for (const FractionCase &c : cases) {
    SCOPED_TRACE(c.expected);
    auto store = storeWith(c.counters);
    // The expected text ends in the line break, so further decimals such as 3.333 would not match.
    EXPECT_TRUE(store->reportHtml().contains(QString::fromUtf8(c.expected)));
  }
}

// The average needs a positive number of series. With 0 there is nothing to divide by, and -2 with
// 12 images would give -6.00, so in both cases the row is left out, while the series count itself
// is still printed with its sign.
TEST_F(StatisticReport, AverageRowOnlyWithSeriesLoaded) {
  // Both rows are held in one string, so an average row or a blank line between them would break
  // the match.
  const QString direct = QString::fromUtf8(
      "In Belichtungsreihen geladene Bilddateien: 12<br/>"
      "Höchste Anzahl von Bilddateien in einer Belichtungsreihe: 0<br/>");
  for (int series : {0, -2}) {
    SCOPED_TRACE(series);
    auto store = storeWith({{"m_iExposureSeriesLoaded", series}, {"m_iExposureSeriesImagesLoaded", 12}});
    const QString report = store->reportHtml();
    EXPECT_TRUE(report.contains(direct));
    EXPECT_FALSE(report.contains("Durchschnittliche"));
    EXPECT_TRUE(report.contains(QStringLiteral("Belichtungsreihen eingeladen: %1<br/>").arg(series)));
  }
}

// Some counters are kept in the store but have no row in the report. A counter that gets a row
// must leave this list and join the all-zero layout.
TEST_F(StatisticReport, ShowsCurrentCountsAndLeavesOutTheHiddenCounters) {
  const QStringList hidden = {
      "m_iSCPImports", "m_iSCPImagesLoaded", "m_iSCPLogFilesSaved", "m_iSCPZoom100", "m_iSCPZoom200",
      "m_iSCPZoom300", "m_iSCPZoom400", "m_iSCPZoom500", "m_iSCPZoom600", "m_iSCPZoom700", "m_iSCPZoom800",
      "m_iSCPZoom900", "m_iSCPZoom1000", "m_iSCPQuality1", "m_iSCPQuality2", "m_iSCPQuality3", "m_iSCPQuality4",
      "m_iSCPQuality5", "m_iSCPQuality6", "m_iSCPQuality7", "m_iVideosLoaded", "m_iLIFImports",
      "m_iLIFImagesLoaded", "m_iBatchProcessingOpened", "m_iDragDropLoadVideo", "m_iAlignDetailClicked",
      "m_iPresetResorted", "m_iRawDevMotiv0", "m_iRawDevMotiv1", "m_iRawDevMotiv2", "m_iRawDevMotiv3",
      "m_iRawDevMotiv4", "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7", "m_iRawDevMotiv8",
      "m_iRawDevMotiv9", "m_iWebAnimCreated", "m_iVideoCreated", "m_iVrmlCreated", "m_iRawWindowOpened"};
  // Stops the test if the list was shortened or extended by accident, before its entries are used
  // below.
  ASSERT_EQ(hidden.size(), 41);

  // Every hidden counter holds a number of its own that no shown row can hold.
  QList<QPair<QString, int>> values;
  // The values run from 90001 for the first name to 90041 for the last, so a number found in the
  // report points to the counter it came from.
  for (int i = 0; i < hidden.size(); ++i) values.append({hidden[i], 90001 + i});
  auto store = storeWith(values);
  const QString before = store->reportHtml();
  // The shown counters are missing from the file and therefore 0, so the hidden values must not
  // change a single character of the report.
  EXPECT_EQ(before, QString::fromUtf8(kAllZeroReport));
  for (int i = 0; i < hidden.size(); ++i) EXPECT_FALSE(before.contains(QString::number(90001 + i)));

  // Counts made after a report show up in the next one; a negative value keeps its sign.
  store->add("m_iExifViewed", 3);
  // Nothing was stored for this counter, so adding -1 to 0 makes it negative.
  store->add("m_iWindowsResetted", -1);
  store->add("m_iHDRstyleConfig", 2);
  const QString after = store->reportHtml();
  EXPECT_TRUE(after.contains(QString::fromUtf8("EXIF-Informationen geöffnet: 3<br/>")));
  EXPECT_TRUE(after.contains(QString::fromUtf8("Fenster zurückgesetzt: -1<br/>")));
  EXPECT_TRUE(after.contains(QString::fromUtf8("HDR-Stil Einstellugen geöffnet: 2<br/>")));
}

}  // namespace
