#pragma once
// Usage statistics: 104 named counters that count how often the user starts
// the program, loads and saves, opens windows and uses tools, plus three
// record values. Every accepted count rewrites "statistic.ini" in the per-user
// data folder before add() returns, so memory and file always agree.
//
// Counters are named by their key text ("m_i" and a name, as
// "m_iExifViewed"), matched exactly and case-sensitively. Three of them keep
// the largest amount seen instead of a sum: "m_iLargestImageLoaded",
// "m_iSeriesHighestImageAmount" and "m_iHighestPPCalcTime".
//
// Thread safety: add() is called from the GUI thread and from the batch
// processing thread. One mutex serialises every update together with its
// write of the file, and the building of the report, so concurrent counts are
// neither lost nor written over each other.

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The counter keys in the order of the file.
#define HDR_STATISTIC_COUNTERS(X) \
  X(m_iProgramStarted) \
  X(m_iSCPImports) \
  X(m_iSCPImagesLoaded) \
  X(m_iSCPLogFilesSaved) \
  X(m_iSCPZoom100) \
  X(m_iSCPZoom200) \
  X(m_iSCPZoom300) \
  X(m_iSCPZoom400) \
  X(m_iSCPZoom500) \
  X(m_iSCPZoom600) \
  X(m_iSCPZoom700) \
  X(m_iSCPZoom800) \
  X(m_iSCPZoom900) \
  X(m_iSCPZoom1000) \
  X(m_iSCPQuality1) \
  X(m_iSCPQuality2) \
  X(m_iSCPQuality3) \
  X(m_iSCPQuality4) \
  X(m_iSCPQuality5) \
  X(m_iSCPQuality6) \
  X(m_iSCPQuality7) \
  X(m_iImagesSaved) \
  X(m_iExposureSeriesLoaded) \
  X(m_iSingleImagesLoaded) \
  X(m_iVideosLoaded) \
  X(m_iLIFImports) \
  X(m_iLIFImagesLoaded) \
  X(m_iProjectsLoaded) \
  X(m_iProjectsSaved) \
  X(m_iUndoLoaded) \
  X(m_iUndoSaved) \
  X(m_iImagesExported) \
  X(m_iExposureSeriesExported) \
  X(m_iPanoramaViewerOpened) \
  X(m_iHDRPainterOpened) \
  X(m_iImageBrowserOpened) \
  X(m_iBatchProcessingOpened) \
  X(m_iDragDropLoadProject) \
  X(m_iDragDropLoadImage) \
  X(m_iDragDropLoadVideo) \
  X(m_iDragDropLoadSeries) \
  X(m_iDragDropLoadFolder) \
  X(m_iImagesFromPlugin) \
  X(m_iBenchmarkOpened) \
  X(m_iHomepageOpened) \
  X(m_iHelpOpened) \
  X(m_iAboutOpened) \
  X(m_iOptionsOpened) \
  X(m_iWindowsResetted) \
  X(m_iHMirrorClicked) \
  X(m_iVMirrorClicked) \
  X(m_iRotateLeftClicked) \
  X(m_iRotateRightClicked) \
  X(m_iAlignScrollClicked) \
  X(m_iAlignRotateClicked) \
  X(m_iAlignZoomClicked) \
  X(m_iAlignDetailClicked) \
  X(m_iAlignMikroDetailClicked) \
  X(m_iPresetCombinerOpened) \
  X(m_iPresetGalleryCreated) \
  X(m_iPresetCreated) \
  X(m_iPresetDeleted) \
  X(m_iPresetsImported) \
  X(m_iPresetsExported) \
  X(m_iAddonImported) \
  X(m_iAddonDeleted) \
  X(m_iExifViewed) \
  X(m_iHistogramViewed) \
  X(m_iCompareWindowViewed) \
  X(m_iBorderPixelViewed) \
  X(m_iLuminanceMapViewed) \
  X(m_iLargestImageLoaded) \
  X(m_iExposureSeriesImagesLoaded) \
  X(m_iSeriesHighestImageAmount) \
  X(m_iAnimModeUsed) \
  X(m_iHDRDynamicHighUsed) \
  X(m_iHDRDynamicOptimalUsed) \
  X(m_iHDRDynamicCompressedUsed) \
  X(m_iHighestPPCalcTime) \
  X(m_iPresetRenamed) \
  X(m_iPresetResorted) \
  X(m_iRawDevMotiv0) \
  X(m_iRawDevMotiv1) \
  X(m_iRawDevMotiv2) \
  X(m_iRawDevMotiv3) \
  X(m_iRawDevMotiv4) \
  X(m_iRawDevMotiv5) \
  X(m_iRawDevMotiv6) \
  X(m_iRawDevMotiv7) \
  X(m_iRawDevMotiv8) \
  X(m_iRawDevMotiv9) \
  X(m_iWebAnimCreated) \
  X(m_iVideoCreated) \
  X(m_iVrmlCreated) \
  X(m_iRawWindowOpened) \
  X(m_iStencilWindowOpened) \
  X(m_iSelectivePaintWindowOpened) \
  X(m_iColorModuleOpened) \
  X(m_iHistoryBrowserOpened) \
  X(m_iOriginalImageCropOpened) \
  X(m_iSequencePlayerOpened) \
  X(m_iAnalyseExposureSeries) \
  X(m_iHDRstyleConfig) \
  X(m_iHDRstyleSaved)

class HDRStatistic {
 public:
  // dataFolder is the per-user data folder ending in "/"; the file is
  // dataFolder + "statistic.ini". The constructor loads what the file holds
  // and writes it back at once, so the file exists afterwards with every key.
  explicit HDRStatistic(const QString &dataFolder);
  virtual ~HDRStatistic();

  HDRStatistic(const HDRStatistic &) = delete;
  HDRStatistic &operator=(const HDRStatistic &) = delete;

  // Adds amount to the counter named name (a maximum counter keeps the larger
  // of the two) and rewrites the file. A maximum counter that already holds
  // amount or more changes nothing and is not written. A name that is no key
  // changes nothing but the file is still rewritten.
  void add(const QString &name, int amount);

  // Builds the HTML report of the counters. The text stays valid until the
  // next call; the statistics window calls it on the GUI thread.
  const QString &reportHtml();

  // The current value of the counter named key; 0 and *known false for a name
  // that is no key.
  int counter(const QString &key, bool *known = nullptr) const;

  // dataFolder + "statistic.ini".
  QString filePath() const;

  // The 104 counter keys in file order.
  static QStringList counterKeys();

 private:
  struct CounterEntry {
    const char *key;
    int HDRStatistic::*member;
  };
  static const CounterEntry kCounters[];

  void read();
  void write();
  int *findCounter(const QString &key);

  QString m_sDataFolder;
  QString m_sReportHtml;

  int m_iProgramStarted = 0;
  int m_iExposureSeriesLoaded = 0;
  int m_iSingleImagesLoaded = 0;
  int m_iVideosLoaded = 0;
  int m_iLIFImports = 0;
  int m_iLIFImagesLoaded = 0;
  int m_iSCPImports = 0;
  int m_iSCPImagesLoaded = 0;
  int m_iSCPLogFilesSaved = 0;
  int m_iSCPZoom100 = 0;
  int m_iSCPZoom200 = 0;
  int m_iSCPZoom300 = 0;
  int m_iSCPZoom400 = 0;
  int m_iSCPZoom500 = 0;
  int m_iSCPZoom600 = 0;
  int m_iSCPZoom700 = 0;
  int m_iSCPZoom800 = 0;
  int m_iSCPZoom900 = 0;
  int m_iSCPZoom1000 = 0;
  int m_iSCPQuality1 = 0;
  int m_iSCPQuality2 = 0;
  int m_iSCPQuality3 = 0;
  int m_iSCPQuality4 = 0;
  int m_iSCPQuality5 = 0;
  int m_iSCPQuality6 = 0;
  int m_iSCPQuality7 = 0;
  int m_iImagesSaved = 0;
  int m_iProjectsLoaded = 0;
  int m_iProjectsSaved = 0;
  int m_iUndoLoaded = 0;
  int m_iUndoSaved = 0;
  int m_iImagesExported = 0;
  int m_iExposureSeriesExported = 0;
  int m_iPanoramaViewerOpened = 0;
  int m_iHDRPainterOpened = 0;
  int m_iImageBrowserOpened = 0;
  int m_iBatchProcessingOpened = 0;
  int m_iDragDropLoadProject = 0;
  int m_iDragDropLoadImage = 0;
  int m_iDragDropLoadVideo = 0;
  int m_iDragDropLoadSeries = 0;
  int m_iDragDropLoadFolder = 0;
  int m_iImagesFromPlugin = 0;
  int m_iBenchmarkOpened = 0;
  int m_iHomepageOpened = 0;
  int m_iHelpOpened = 0;
  int m_iAboutOpened = 0;
  int m_iOptionsOpened = 0;
  int m_iWindowsResetted = 0;
  int m_iHMirrorClicked = 0;
  int m_iVMirrorClicked = 0;
  int m_iRotateLeftClicked = 0;
  int m_iRotateRightClicked = 0;
  int m_iAlignScrollClicked = 0;
  int m_iAlignRotateClicked = 0;
  int m_iAlignZoomClicked = 0;
  int m_iAlignDetailClicked = 0;
  int m_iAlignMikroDetailClicked = 0;
  int m_iPresetCombinerOpened = 0;
  int m_iPresetGalleryCreated = 0;
  int m_iPresetCreated = 0;
  int m_iPresetDeleted = 0;
  int m_iPresetsImported = 0;
  int m_iPresetsExported = 0;
  int m_iAddonImported = 0;
  int m_iAddonDeleted = 0;
  int m_iExifViewed = 0;
  int m_iHistogramViewed = 0;
  int m_iCompareWindowViewed = 0;
  int m_iBorderPixelViewed = 0;
  int m_iLuminanceMapViewed = 0;
  int m_iLargestImageLoaded = 0;
  int m_iExposureSeriesImagesLoaded = 0;
  int m_iSeriesHighestImageAmount = 0;
  int m_iAnimModeUsed = 0;
  int m_iHDRDynamicHighUsed = 0;
  int m_iHDRDynamicOptimalUsed = 0;
  int m_iHDRDynamicCompressedUsed = 0;
  int m_iHighestPPCalcTime = 0;
  int m_iPresetRenamed = 0;
  int m_iPresetResorted = 0;
  int m_iRawDevMotiv0 = 0;
  int m_iRawDevMotiv1 = 0;
  int m_iRawDevMotiv2 = 0;
  int m_iRawDevMotiv3 = 0;
  int m_iRawDevMotiv4 = 0;
  int m_iRawDevMotiv5 = 0;
  int m_iRawDevMotiv6 = 0;
  int m_iRawDevMotiv7 = 0;
  int m_iRawDevMotiv8 = 0;
  int m_iRawDevMotiv9 = 0;
  int m_iWebAnimCreated = 0;
  int m_iVideoCreated = 0;
  int m_iVrmlCreated = 0;
  int m_iRawWindowOpened = 0;
  int m_iStencilWindowOpened = 0;
  int m_iSelectivePaintWindowOpened = 0;
  int m_iColorModuleOpened = 0;
  int m_iHistoryBrowserOpened = 0;
  int m_iOriginalImageCropOpened = 0;
  int m_iSequencePlayerOpened = 0;
  int m_iAnalyseExposureSeries = 0;
  int m_iHDRstyleConfig = 0;
  int m_iHDRstyleSaved = 0;

  mutable QMutex m_mutex;
};
