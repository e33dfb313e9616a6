// The HTML report of the usage statistics shown by the statistics window.

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>

#include "services/hdr_statistic.h"
#include "lmv_version.h"

namespace {

QString label(const char *source) { return QCoreApplication::translate("Statistic", source); }

class ReportBuilder {
 public:
  explicit ReportBuilder(QString &out) : m_out(out) {}

  void valueRow(const char *source, int value) {
    m_out += label(source);
    m_out += QStringLiteral(": %1").arg(value);
    m_out += QStringLiteral("<br/>");
  }
  // A row with a fractional value: the label, the formatted number, the break.
  void formattedRow(const char *source, const char *format, float value) {
    m_out += label(source);
    m_out += QString::asprintf(format, double(value));
    m_out += QStringLiteral("<br/>");
  }
  void blank(int lines = 1) {
    for (int i = 0; i < lines; ++i) m_out += QStringLiteral("<br/>");
  }
  void heading(const char *source) {
    m_out += QStringLiteral("<b>");
    m_out += label(source);
    m_out += QStringLiteral("</b><br/>");
  }
  void raw(const QString &text) { m_out += text; }

 private:
  QString &m_out;
};

}  // namespace

const QString &HDRStatistic::reportHtml() {
  QMutexLocker lock(&m_mutex);
  m_sReportHtml.clear();
  ReportBuilder r(m_sReportHtml);

  r.raw(QStringLiteral("<center>"));
  r.raw(QStringLiteral("<font size=\"5\">"));
  r.raw(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"));
  r.raw(QStringLiteral(" - " LMV_VERSION_CAPTION " - "));
  r.raw(label("Statistik"));
  r.raw(QStringLiteral("<br/><br/>"));
  r.raw(QStringLiteral("</font>"));
  r.raw(QStringLiteral("<font size=\"4\">"));

  r.valueRow("Programmstarts", m_iProgramStarted);
  r.blank();

  r.heading("Laden & Speichern");
  r.blank();
  r.valueRow("Einzelbilder eingeladen", m_iSingleImagesLoaded);
  r.valueRow("Belichtungsreihen eingeladen", m_iExposureSeriesLoaded);
  r.valueRow("Ergebnisbilder gespeichert", m_iImagesSaved);
  r.blank();
  r.valueRow("Bestehende Projekte eingeladen", m_iProjectsLoaded);
  r.valueRow("Neue Projekte angelegt", m_iProjectsSaved);
  r.blank();
  r.valueRow("In Belichtungsreihen geladene Bilddateien", m_iExposureSeriesImagesLoaded);
  if (m_iExposureSeriesLoaded > 0)
    r.formattedRow("Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe", "%6.2f",
                   float(m_iExposureSeriesImagesLoaded) / float(m_iExposureSeriesLoaded));
  r.valueRow("Höchste Anzahl von Bilddateien in einer Belichtungsreihe", m_iSeriesHighestImageAmount);
  r.formattedRow("Größte geladene Bilddatei (in Megapixel)", ": %6.2f",
                 float(m_iLargestImageLoaded) / 1000000.0f);
  r.blank();
  r.valueRow("An Externe Programme übertragene Bilddateien", m_iImagesExported);
  r.valueRow("An Externe Programme übertragene Belichtungsreihen", m_iExposureSeriesExported);
  r.valueRow("Vom Plugin importierte Bilddateien", m_iImagesFromPlugin);
  r.blank();
  r.valueRow("Gesicherte Wiederherstellungspunkte", m_iUndoSaved);
  r.valueRow("Geladene Wiederherstellungspunkte", m_iUndoLoaded);
  r.blank();
  r.valueRow("Einzelbilder per Drag & Drop geladen", m_iDragDropLoadImage);
  r.valueRow("Belichtungsreihen per Drag & Drop geladen", m_iDragDropLoadSeries);
  r.valueRow("Projekte per Drag & Drop geladen", m_iDragDropLoadProject);
  r.valueRow("Ordner per Drag & Drop geladen", m_iDragDropLoadFolder);
  r.blank();
  r.valueRow("Addons importiert", m_iAddonImported);
  r.valueRow("Addons entfernt", m_iAddonDeleted);
  r.blank(2);

  r.heading("Post-Processing & Voreinstellungen");
  r.blank();
  r.formattedRow("Aufwendigste Berechnung (in Sekunden)", ": %.2f", float(m_iHighestPPCalcTime) / 1000.0f);
  r.valueRow("Echtzeit Animationsmodus", m_iAnimModeUsed);
  r.blank();
  r.valueRow("Voreinstellungen erzeugt", m_iPresetCreated);
  r.valueRow("Voreinstellungen gelöscht", m_iPresetDeleted);
  r.valueRow("Voreinstellungen importiert", m_iPresetsImported);
  r.valueRow("Voreinstellungen exportiert", m_iPresetsExported);
  r.valueRow("Voreinstellungen umbenannt", m_iPresetRenamed);
  r.blank();
  r.valueRow("Preset-Combiner", m_iPresetCombinerOpened);
  r.valueRow("Preset-Gallery erstellt", m_iPresetGalleryCreated);
  r.blank(2);

  r.heading("Modulnutzung");
  r.blank();
  r.valueRow("Bilddaten-Browser geöffnet", m_iImageBrowserOpened);
  r.valueRow("Belichtungsreihenanalyse durchgeführt", m_iAnalyseExposureSeries);
  r.valueRow("HDR-Painter aktiviert", m_iHDRPainterOpened);
  r.valueRow("HDR-Stil Einstellugen geöffnet", m_iHDRstyleConfig);
  r.valueRow("HDR-Stil gespeichert", m_iHDRstyleSaved);
  r.blank();
  r.valueRow("Panoramaviewer geöffnet", m_iPanoramaViewerOpened);
  r.valueRow("Bildsequenzplayer geöffnet", m_iSequencePlayerOpened);
  r.valueRow("EXIF-Informationen geöffnet", m_iExifViewed);
  r.valueRow("Histogramm geöffnet", m_iHistogramViewed);
  r.valueRow("Vergleichsfenster geöffnet", m_iCompareWindowViewed);
  r.valueRow("Kratzer & Sensorfehlerkorrektur geöffnet", m_iStencilWindowOpened);
  r.valueRow("lokale Anpassungen geöffnet", m_iSelectivePaintWindowOpened);
  r.valueRow("Farbmodul geöffnet", m_iColorModuleOpened);
  r.valueRow("Verlaufs-Browser geöffnet", m_iHistoryBrowserOpened);
  r.blank();
  r.valueRow("HDR Dynamik Automatik 'Hochkontrast'", m_iHDRDynamicHighUsed);
  r.valueRow("HDR Dynamik Automatik 'Optimal'", m_iHDRDynamicOptimalUsed);
  r.valueRow("HDR Dynamik Automatik 'Komprimiert'", m_iHDRDynamicCompressedUsed);
  r.blank();
  r.valueRow("Grenzpixelanzeige angesehen", m_iBorderPixelViewed);
  r.valueRow("Luminance-Map angesehen", m_iLuminanceMapViewed);
  r.blank();
  r.valueRow("Einstellungen geöffnet", m_iOptionsOpened);
  r.valueRow("Benchmark geöffnet", m_iBenchmarkOpened);
  r.valueRow("Hilfe geöffnet", m_iHelpOpened);
  r.valueRow("Homepage aufgerufen", m_iHomepageOpened);
  r.valueRow("About Fenster angezeigt", m_iAboutOpened);
  r.blank();
  r.valueRow("Fenster zurückgesetzt", m_iWindowsResetted);
  r.blank(2);

  r.heading("Zusatzfunktionen");
  r.blank();
  r.valueRow("Eingangsbilddaten zugeschnitten", m_iOriginalImageCropOpened);
  r.blank();
  r.valueRow("Belichtungsreihe horizontal gespiegelt", m_iHMirrorClicked);
  r.valueRow("Belichtungsreihe vertikal gespiegelt", m_iVMirrorClicked);
  r.valueRow("Belichtungsreihe nach links rotiert", m_iRotateLeftClicked);
  r.valueRow("Belichtungsreihe nach rechts rotiert", m_iRotateRightClicked);
  r.blank();
  r.valueRow("Verschiebungen nachträglich ausgerichtet", m_iAlignScrollClicked);
  r.valueRow("Rotation nachträglich ausgerichtet", m_iAlignRotateClicked);
  r.valueRow("Zoom nachträglich ausgerichtet", m_iAlignZoomClicked);
  r.valueRow("Mikrodetails nachträglich ausgerichtet", m_iAlignMikroDetailClicked);

  r.raw(QStringLiteral("</font>"));
  r.raw(QStringLiteral("</center>"));
  return m_sReportHtml;
}
