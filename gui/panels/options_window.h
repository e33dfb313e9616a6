#pragma once
// The options window. It holds the option widgets that the rest of the
// program reads: confirmation and notice switches, tool tips, undo amount,
// folders, external programs, result-name prefix and suffix and the progress
// display. Its pages, the options file and the engine options grow here with
// the options dialog.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "gui/kit/dock_dialog_base.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSlider;

class HDROptionsWindow : public HDRInfoDialog {
  Q_OBJECT

 public:
  static constexpr int kExternalPrograms = 12;
  static constexpr int kPathOptions = 5;  // 0 projects, 1 series, 2 single images, 3 results, 4 presets

  explicit HDROptionsWindow(QWidget *parent = nullptr);
  ~HDROptionsWindow() override;

  // Checked: confirmations of GUI::SecurityQuery are shown.
  QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
  // Checked: notices of GUI::Information are shown.
  QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;
  // "ToolTips Aktivieren": unchecked suppresses every tool tip.
  QCheckBox *m_pToolTipsCheckBox = nullptr;
  QCheckBox *m_pResetHDRAlgorithmCheckBox = nullptr;
  QCheckBox *m_pResetGrainEngineCheckBox = nullptr;
  QCheckBox *m_pResetVirtualDetailCheckBox = nullptr;
  // "minimal freier Speicherplatz" of the undo storage, GB.
  QDoubleSpinBox *m_pUndoSafetyMemSpinBox = nullptr;
  // "1", "5", "10", "20", "50", "beliebig".
  QComboBox *m_pUndoMaxAmount = nullptr;
  // "ProgressBar Nie" ... "ProgressBar Immer".
  QComboBox *m_pProgressBarComboBox = nullptr;
  QLineEdit *m_pPathLineEdits[kPathOptions] = {};
  QLineEdit *m_pExternalNameLineEdits[kExternalPrograms] = {};
  QLineEdit *m_pExternalPathLineEdits[kExternalPrograms] = {};
  QComboBox *m_pExternalProgramComboBox = nullptr;  // index of the selected program
  QLineEdit *m_pResultPrefixLineEdit = nullptr;
  QLineEdit *m_pResultSuffixLineEdit = nullptr;
  // Opening images: "Automatische Belichtungsreihe erzeugen" with its size
  // (six items, 3 to 13 images), "Erste Bildanzeige:" (0 "HDR-Bild",
  // 1 "Tonemapping/Post-Processing") and "Bildvorbereitung bei Import anzeigen".
  QCheckBox *m_phdrsingleCreateSeriesCheckBox = nullptr;
  QComboBox *m_phdrsingleCreateSeriesComboBox = nullptr;
  QComboBox *m_pAutoFirstImageComboBox = nullptr;
  QCheckBox *m_pAutoRawDevOnImportCheckBox = nullptr;

  // File formats of written images (read by the result writer).
  QSlider *m_pFFjpgQualitySlider = nullptr;          // 10..100, 95
  QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;     // "Optimiertes Jpeg"
  QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;  // "Progressive Jpeg speichern"
  QComboBox *m_pFFtifCompressionComboBox = nullptr;  // none, Packbits, Deflate, LZW
  QComboBox *m_pFFpngCompressionComboBox = nullptr;  // none, fast, normal, maximal
  QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;    // "Interlaced"
  QSlider *m_pFFwebpQualitySlider = nullptr;         // 1..100, 75
  QCheckBox *m_pFFwebpLosslessCheckBox = nullptr;    // "Verlustfreies Webp"
  // Saving the result: checked, preview mode recomputes at full size without
  // a question; checked, the crop window runs before the file dialog.
  QCheckBox *m_pAutoSaveImagePreviewModeCheckBox = nullptr;
  QCheckBox *m_pAutoSaveImageCropWindowCheckBox = nullptr;

  // Cleared when the window is shown, set when the options are applied.
  bool applied = false;

  // Resets the flagged pages to their defaults, then applies and writes all
  // options; the third flag is the calculation-settings page. The pages grow
  // here; until then the call is only recorded.
  void resetPagesAndApply(bool page1, bool page2, bool page3, bool page4, bool page5);
  int resetPagesCalls = 0;
  unsigned lastResetPages = 0;  // bit k set: page k + 1 was flagged

  // Text of path line edit index; the current directory when that folder does
  // not exist; an empty text stays empty.
  QString pathOption(int index) const;
  QString seriesPath() const { return pathOption(1); }
  QString singleImagePath() const { return pathOption(2); }
  QString presetsPath() const { return pathOption(4); }
  QString resultsPath() const { return pathOption(3); }

  // The selected external program's path; empty unless it names a regular,
  // executable file.
  QString externalProgramPath() const;
  // Display name of external program k (0..11); empty outside that range.
  QString externalProgramName(int k) const;
  QString resultNamePrefix() const;
  QString resultNameSuffix() const;
  // 1, 5, 10, 20, 50 or 134217727 for the combo box indexes 0..5; 1 otherwise.
  int undoMaxAmount() const;
  static int undoMaxAmountForIndex(int index);
  // The minimum free disk space the undo storage leaves, GB.
  double undoMinimumFreeGb() const;

  // Whether path may be started as an external program.
  static bool isUsableExternalProgram(const QString &path);
  // Starts the selected external program on the file, directly with an
  // argument vector (never through a shell); false when no usable program is
  // selected or it cannot be started.
  bool startExternalProgram(const QString &filePath) const;

 protected:
  void showEvent(QShowEvent *event) override;
};

// The options window, created once at start-up.
extern HDROptionsWindow *g_pOptionsWindow;
