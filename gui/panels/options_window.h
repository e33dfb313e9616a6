#pragma once
// The settings dialog. Its widgets are the option values: other components
// read them through g_pOptionsWindow when they need a value. The dialog keeps
// them in "options.ini" in the per-user data folder and pushes the
// calculation settings into the engine whenever the options are applied.
//
// Five pages in one tab widget: program, export, calculation, file formats
// and automatics. The frame, the options file and each page live in their
// own files under gui/panels/options/.

#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/dock_dialog_base.h"

class HDRSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
struct SResultWriteOptions;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

class HDROptionsWindow : public HDRInfoDialog {
  Q_OBJECT

 public:
  static constexpr int kExternalPrograms = 12;
  static constexpr int kPathOptions = 5;  // 0 projects, 1 series, 2 single images, 3 results, 4 presets
  static constexpr int kSampleRates = 6;
  static constexpr int kUnlimitedUndoLevels = 134217727;

  explicit HDROptionsWindow(QWidget *parent = nullptr);
  ~HDROptionsWindow() override;

  // The options file: "options.ini" in the per-user data folder.
  static QString optionsFilePath();

  // ---- program page
  // "paths/Orvalo", "paths/series", "paths/single", "paths/results", "paths/presets".
  GUI::CLineEdit *m_pPathLineEdits[kPathOptions] = {};
  QPushButton *m_pPathSelectButtons[kPathOptions] = {};
  GUI::CDoubleSpinBox *m_pGammaSpinBox = nullptr;  // 0.1..9.9, 2.2
  QCheckBox *m_pGammaViewCheckBox = nullptr;       // "HDR-Gamma in der Bildanzeige"
  GUI::CComboBox *m_pLanguageComboBox = nullptr;   // item data: locale code
  QGroupBox *m_pOpenCLGroupBox = nullptr;
  QCheckBox *m_pOpenCLCheckBox = nullptr;          // enabled only while OpenCL is usable
  // "ToolTips Aktivieren": unchecked suppresses every tool tip.
  QCheckBox *m_pToolTipsCheckBox = nullptr;
  QCheckBox *m_pStatusbarCheckBox = nullptr;
  // "ProgressBar Nie" ... "ProgressBar Immer" (EProgressDisplay).
  GUI::CComboBox *m_pProgressBarComboBox = nullptr;
  HDRSlider *m_pCompressionSlider = nullptr;       // 0..5, project data zlib level
  QCheckBox *m_pMultithreadCompressionCheckBox = nullptr;
  QCheckBox *m_pUndoSaveCheckBox = nullptr;
  // "1", "5", "10", "20", "50", "beliebig".
  GUI::CComboBox *m_pUndoMaxAmount = nullptr;
  // "minimal freier Speicherplatz" of the undo storage, GB; 1..disk size.
  GUI::CDoubleSpinBox *m_pUndoSafetyMemSpinBox = nullptr;
  QPushButton *m_pPreviewSizeFullButton = nullptr;  // "1:1 Pixel", mode 1
  QPushButton *m_pPreviewSizeFastButton = nullptr;  // "schnell", mode 2
  GUI::CDoubleSpinBox *m_pPreviewSizeSpinBox = nullptr;  // megapixels, 0.3..8.3

  // ---- export page
  QCheckBox *m_pUseOriginalPathCheckBox = nullptr;
  GUI::CComboBox *m_pExportFormatComboBox = nullptr;  // 0 TIF 8 bit, 1 JPEG 8 bit, 2 TIFF 16 bit
  GUI::CLineEdit *m_pExternalEditorLineEdits[kExternalPrograms] = {};
  QCheckBox *m_pExternalEditorCheckBoxes[kExternalPrograms] = {};
  // Rename buttons (editors 1 to 3 keep their names) and "..." buttons.
  GUI::CPushButton *m_pExternalEditorRenameButtons[kExternalPrograms] = {};
  QPushButton *m_pExternalEditorSelectButtons[kExternalPrograms] = {};
  // Export and import of the editors' paths and names as a ".pth" file.
  QPushButton *m_pExportExternalPathes = nullptr;
  QPushButton *m_pImportExternalPathes = nullptr;
  QString m_sExternalEditorNames[kExternalPrograms];
  int m_iExternalEditorIndex = 0;
  QLabel *m_pExportPrefixLabel = nullptr;
  GUI::CLineEdit *m_pExportPrefixLineEdit = nullptr;
  QLabel *m_pExportSuffixLabel = nullptr;
  GUI::CLineEdit *m_pExportSuffixLineEdit = nullptr;
  QLabel *m_pExportFileNameLabel = nullptr;

  // ---- calculation page
  HDRSlider *m_pQualitySlider = nullptr;        // 1..200, 100
  HDRSlider *m_pSuperquadricSlider = nullptr;   // 1..100, 50
  QLabel *m_pQualityLabel = nullptr;            // kernel shape preview, 101 x 101
  // "niedrig", "normal", "hoch", "ultra" and the hidden "extrem", "ultimativ".
  QPushButton *m_pSampleRateButtons[kSampleRates] = {};
  QCheckBox *m_phdrsingleSyntheticCheckBox = nullptr;
  // Opening one image: "Automatische Belichtungsreihe erzeugen" with its size
  // (six items, 3 to 13 images).
  QCheckBox *m_phdrsingleCreateSeriesCheckBox = nullptr;
  GUI::CComboBox *m_phdrsingleCreateSeriesComboBox = nullptr;
  GUI::CComboBox *m_pBlurModeComboBox = nullptr;  // item data: engine blur mode 0..3
  HDRSlider *m_pOptimizeSlider = nullptr;         // -100..100, 0
  QLabel *m_pOptimizeLabel = nullptr;             // power curve preview, 101 x 51
  QCheckBox *m_pLuminanceAutoCheckBox = nullptr;
  QCheckBox *m_pLuminanceAutoPerPixelCheckBox = nullptr;
  GUI::CComboBox *m_pLuminancePresetsComboBox = nullptr;  // "Benutzer", "Linear", "SDTV", "HDTV"
  HDRSlider *m_pLuminanceRSlider = nullptr;  // 0..100
  HDRSlider *m_pLuminanceGSlider = nullptr;
  HDRSlider *m_pLuminanceBSlider = nullptr;
  // The colour wheel and the same wheel in grey through the slider weights.
  QLabel *m_pLuminanceColorLabel = nullptr;
  QLabel *m_pLuminanceArrowLabel = nullptr;
  QLabel *m_pLuminanceGrayLabel = nullptr;
  GUI::CComboBox *m_pVRMaskComboBox = nullptr;

  // ---- file-format page (read by the result writer)
  HDRSlider *m_pFFjpgQualitySlider = nullptr;          // 10..100, 95
  QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;       // "Optimiertes Jpeg"
  QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;    // "Progressive Jpeg speichern"
  GUI::CComboBox *m_pFFtifCompressionComboBox = nullptr;  // none, Packbits, Deflate, LZW
  GUI::CComboBox *m_pFFpngCompressionComboBox = nullptr;  // none, fast, normal, maximal
  QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;      // "Interlaced"
  HDRSlider *m_pFFwebpQualitySlider = nullptr;         // 1..100, 75
  QCheckBox *m_pFFwebpLosslessCheckBox = nullptr;      // "Verlustfreies Webp"
  QLabel *m_pFFtifCompressionLabel = nullptr;
  QLabel *m_pFFpngCompressionLabel = nullptr;
  // The encoder settings these widgets give; the result writer turns them
  // into save flags.
  SResultWriteOptions fileFormatOptions() const;

  // ---- automatics page
  GUI::CComboBox *m_pAutoFirstImageComboBox = nullptr;  // 0 "HDR-Bild", 1 "Tonemapping/Post-Processing"
  QCheckBox *m_pResetHDRAlgorithmCheckBox = nullptr;
  QCheckBox *m_pResetPPOptimizerCheckBox = nullptr;
  QCheckBox *m_pResetGrainEngineCheckBox = nullptr;
  QCheckBox *m_pResetVirtualDetailCheckBox = nullptr;
  // Checked: confirmations of GUI::SecurityQuery are shown.
  QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
  // Checked: notices of GUI::Information are shown.
  QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;
  QCheckBox *m_pAutoUndoRAWCheckBox = nullptr;  // hidden; set only through the file
  QCheckBox *m_pAutoUndoHDRpaintCheckBox = nullptr;
  QCheckBox *m_pAutoUndoStencilCheckBox = nullptr;
  QCheckBox *m_pAutoUndoSelectivePaintCheckBox = nullptr;
  QCheckBox *m_pAutoUndoColorModuleCheckBox = nullptr;
  QCheckBox *m_pAutoRawDevOnImportCheckBox = nullptr;
  // Checked: saving in preview mode recomputes at full size WITHOUT a
  // question (the label says the opposite); checked: the crop window runs
  // before the file dialog.
  QCheckBox *m_pAutoSaveImagePreviewModeCheckBox = nullptr;
  QCheckBox *m_pAutoSaveImageCropWindowCheckBox = nullptr;
  QCheckBox *m_pAutoPOIFullsizeCheckBox = nullptr;
  QCheckBox *m_pBatchRecsursiveCheckBox = nullptr;
  QCheckBox *m_pBatchAutoLoadCheckBox = nullptr;
  QCheckBox *m_pVideoSettingsResetCheckBox = nullptr;     // hidden group
  QCheckBox *m_pVideoTimelineReducedCheckBox = nullptr;   // hidden group

  // ---- frame
  QTabWidget *m_pTabWidget = nullptr;
  GUI::CPushButton *m_pDefaultButton = nullptr;
  QPushButton *m_pOkButton = nullptr;
  QPushButton *m_pCancelButton = nullptr;
  QPushButton *m_pApplyButton = nullptr;
  // Cleared when the window is shown, set by every apply.
  bool m_bApplied = false;

  // Sets the widgets from the options file; a missing key leaves its widget
  // as it is, except where a key is always read.
  void loadOptions();
  // Sets the widgets of each flagged page to their defaults; writes nothing.
  void setDefaultOptions(bool program, bool exportPage, bool calculation, bool fileFormats, bool automatics);
  void setDefaultOptionsAndApply(bool program, bool exportPage, bool calculation, bool fileFormats,
                                 bool automatics);
  void selectCurrentLanguage();
  void setLuminanceAutoMode(bool automatic, bool perPixel);
  void updateLuminanceControls();
  // Pushes the three weight sliders into the engine; a set that sums to 0
  // gives equal weights instead.
  void applyLuminanceWeights();
  void setLuminanceWeights(float r, float g, float b);

  // Text of path line edit index; the current directory when that folder does
  // not exist; an empty text stays empty.
  QString pathOption(int index) const;
  QString projectPath() const { return pathOption(0); }
  QString seriesPath() const { return pathOption(1); }
  QString singleImagePath() const { return pathOption(2); }
  QString resultsPath() const { return pathOption(3); }
  QString presetsPath() const { return pathOption(4); }

  // Selects editor index (0..11) and checks only its box; other values are ignored.
  void setExternalEditorIndex(int index);
  // Path of editor n (0..11); empty unless it names a regular, executable file.
  QString externalEditorPath(int n) const;
  // The current editor's externalEditorPath.
  QString externalProgramPath() const;
  QString exportPrefix() const;
  QString exportSuffix() const;
  // Writes the twelve paths and names into a ".pth" settings file (other keys
  // of an existing file stay); false when the file could not be written.
  bool exportExternalPaths(const QString &file) const;
  // Reads them back: the first path always (empty when absent), the others
  // and the names where present. Like every edit it waits for apply.
  void importExternalPaths(const QString &file);
  // Display name of external program k (0..11); empty outside that range.
  QString externalProgramName(int k) const;
  // 1, 5, 10, 20, 50 or 134217727 for the combo box indexes 0..5; 1 otherwise.
  int undoMaxAmount() const;
  static int undoMaxAmountForIndex(int index);
  // The minimum free disk space the undo storage leaves, GB.
  double undoMinimumFreeGb() const;
  // Preview mode of the two buttons: 2 fast, 1 full size, 0 neither.
  int previewSizeMode() const;
  // The checked sample-rate button's rate (the last checked in level order), 0.65 when none.
  float sampleRate() const;
  static float sampleRateOfLevel(int level);

  // Replaces every character outside letters, digits and "-+()_ #" by "_".
  static QString cleanedNamePart(const QString &text);
  // "-> <b>prefix_Dateiname_suffix.ext</b>" for the export format index.
  static QString exportFileNameLabel(const QString &prefix, const QString &suffix, int formatIndex);

  // Whether path may be started as an external program.
  static bool isUsableExternalProgram(const QString &path);

  // Help text of a tab (0..4).
  static QString pageHelpText(int tab);

 public slots:
  void selectPathClicked();
  void selectExternalCheckboxClicked();
  void selectRenameExternalClicked();
  void selectExternalClicked();
  void exportExternalPathesClicked();
  void importExternalPathesClicked();
  void defaultClicked();
  void confirmClicked();
  void cancelClicked();
  void applyClicked();
  void CompressionLevelChanged();
  void UndoSaveChanged();
  void previewSizeClicked();
  void sampleRateClicked();
  void qualityChanged();
  void optimizeChanged();
  void luminancePresetSelected();
  void luminanceSliderUpdated();
  void luminanceUpdated();
  void tabChanged(int index);
  void hdrsingleSyntheticCheckBoxClicked();
  void hdrsingleCreateSeriesCheckBoxClicked();
  void anythingChanged();
  void done(int result) override;

 signals:
  // The window set its two luminance boxes and the engine's per-pixel flags
  // itself: options read again, defaults, a cancel.
  void luminanceModeSet();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QWidget *makePage(const QString &objectName, QVBoxLayout **layout);
  QWidget *buildProgramPage();
  QWidget *buildExportPage();
  QWidget *buildCalculationPage();
  QWidget *buildFileFormatPage();
  QWidget *buildAutomaticsPage();
  void fillLanguageComboBox();
  void applyUndoSafetyDefault();
  void setProgressBarIndexSilently(int index);
  void showNotice(const QString &text);
  void setSampleRate(float rate);
  // Start folder of the path-file dialogs.
  QString pathFileFolder() const;
  void drawKernelPreview();
  void drawPowerCurvePreview();
  void drawLuminanceWheels();
  // The check boxes of the Automatics page with their keys, in the file's order.
  struct SKeyedCheckBox {
    const char *key;
    QCheckBox *box;
  };
  QList<SKeyedCheckBox> automaticsCheckBoxes() const;
  // The luminance mode (both boxes and the engine's per-pixel flags) in force
  // when the window was shown or last applied while shown: a cancel reads the
  // options file again and then puts this mode back, because the SCA combo of
  // the post-processing panel, not the file, chose it.
  struct SLuminanceMode {
    bool automatic = true;
    bool perPixel = false;
    int flags = 0;
  };
  void keepLuminanceMode();
  bool m_bLuminanceModeKept = false;
  SLuminanceMode m_KeptLuminanceMode;

  QWidget *m_pProgramPage = nullptr;
  QGroupBox *m_pPathGroupBox = nullptr;
  QList<QGroupBox *> m_FixedWidthGroups;
  QString m_sSavedInfoText;
  // The colour wheel's pixels, drawn at the first luminance update.
  std::vector<uint32_t> m_LuminanceWheelPixels;

  // The options host of the model and the progress display setting this
  // window serves.
  struct Links;
  std::unique_ptr<Links> m_pLinks;
};

// The options window, created once by the main window.
extern HDROptionsWindow *g_pOptionsWindow;
