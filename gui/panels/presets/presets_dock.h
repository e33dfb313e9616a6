#pragma once
// The presets dock: one box per post-processing preset (system presets beside
// the program, presets of loaded add-ons, the user's own), each with a small
// preview of the current image; category buttons, favourites, a search text
// and a search-tag combo decide which boxes are shown. A click on a preview
// hands that preset's stack to the main window; the remaining previews are
// rendered one after another on a 20 ms timer that every operation changing
// the image stops before and restarts after its work.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtWidgets/QPushButton>

#include <array>
#include <functional>

#include "gui/panels/main_window_docks.h"
#include "kit/dock_dialog_base.h"
#include "model/project_registry.h"

class CPostProcessing;
class HDRPresetGroupBox;
class HDRSlider;
class QGroupBox;
class QGridLayout;
class QScrollArea;
namespace GUI {
class CComboBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

// A category button: its filter key and its title without the count.
class _QPushButton : public QPushButton {
 public:
  _QPushButton(QWidget *parent, const QString &title, const QString &category)
      : QPushButton(title, parent), m_strCategory(category), m_strTitle(title) {}
  QString m_strCategory;
  QString m_strTitle;
};

// The loaded add-ons as the dock asks for them: whether a slot (0..127) is
// loaded, its preset file-name prefix ("Addon/presets") and its name for the
// log ("Addon/name"). Without answers no add-on is loaded.
struct SPresetAddonSource {
  std::function<bool(int)> isAddonLoaded;
  std::function<QString(int)> addonPresetPrefix;
  std::function<QString(int)> addonName;
};

// Takes part in project files with its selection, scroll position, category
// buttons and style mode (presets_dock_project.cpp).
class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
  Q_OBJECT

 public:
  HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRPresetsDockWidget() override;

  // Folder of the system presets: "settings/" beside the program unless set.
  static QString systemPresetFolder();
  static void setSystemPresetFolder(const QString &folder);
  static QString userPresetFolder();
  static QString addonPresetFolder();
  static SPresetAddonSource &addonSource();
  // Ends the program; tests replace it to see the code.
  static std::function<void(int)> &exitHandler();
  // Files of a folder matching the pattern, plain files only, sorted by name
  // with letter case counting; a missing folder lists nothing.
  static QStringList listPresetFiles(const QString &folder, const QString &pattern);

  QWidget *createControls();
  _QPushButton *createPresetCategory(QWidget *parent, const QString &title, const QString &key, int height);
  HDRPresetGroupBox *createPresetGroupBox(const QString &path, bool editable);
  void relayoutPresetBoxes();
  void scrollToEnd();
  void infoText(QString &text) override;

  // ---- Preset files (presets_dock_files.cpp) ----
  // Result of checking a preset file before it is imported.
  enum EPresetImportCheck {
    eIMPORT_OK = 0,
    eIMPORT_NO_TIMESTAMP = 1,
    eIMPORT_NO_DISPLAYNAME = 2,
    eIMPORT_NO_CATEGORY = 3,
    eIMPORT_INCOMPATIBLE = 4,
    eIMPORT_PRESENT = 5,
    eIMPORT_ADDON = 6
  };
  // Version number of a preset file: (major * 100 + minor) * 100000 + build.
  static qint64 presetVersionNumber(qint64 major, qint64 minor, qint64 build);
  // A free path for a new user preset, "pp_vu_%06i.ini" in the data folder:
  // one above the highest number there, never the name of an existing file.
  static QString createNewPresetFilePath();
  // Reads the preset file and returns its import check; changes nothing.
  static int checkPresetForImport(const QString &path);
  // The folder the preset and photo-style file dialogs start in.
  static QString presetDialogFolder();
  // Imports the files in order, each as a new user preset, and returns the
  // coloured report (empty when no path was given).
  QString importPresetFiles(const QStringList &paths);
  // Adds one to the usage counter (when there is a statistics store) and
  // hands the event code to the main window.
  static void recordUsage(const char *counter, const char *eventCode);
  // The error box for a preset file (or gallery page) that could not be
  // written: the file, and on the line below the system's reason.
  static void showFileWriteError(QWidget *parent, const QString &path, const QString &reason);

  // ---- Project files (presets_dock_project.cpp) ----
  // The selected box, the scroll positions, the category buttons, the
  // photo-style mode and a copy ("pp_*.ini" in the data folder) of every
  // preset whose stack has changes not saved to its own file.
  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;

  // ---- Selection and previews ----
  // The stack whose result the main window shows (null while none is).
  void setCurrentStackSource(std::function<const CPostProcessing *()> source) {
    m_CurrentStackSource = std::move(source);
  }
  void stopPreviews();
  // Re-highlights the selected box and applies it again. A current stack
  // that no box holds stays current: only the previews start again.
  void restartPreviews();
  void restartPreviews(bool) { restartPreviews(); }
  // Starts the 20 ms preview timer again without touching the selection.
  void resumePreviewTimer();
  bool previewsRunning() const { return m_PreviewTimer.isActive(); }
  void ClearAllPreviews();
  void ResetAllPresets();
  HDRPresetGroupBox *selectedPresetBox() const;
  HDRPresetGroupBox *presetBoxAt(int index) const { return m_PresetBoxes.at(index); }
  void applyGreyScaleToPresets(float colour, float saturation);
  void applyFilmTypeToPresets(int filmType);
  void applyStructureToPresets(int type, float f1, float f2, float f3, float f4, float f5, bool flag, int i1, int i2,
                               int i3, int i4);

  // ---- Filters ----
  void EnableFilterButtons();
  void updateFilterButtonTexts();
  void FillFilterTagComboBoxFromPresets();
  void clearSearchFilter();
  void activateFirstVisiblePreset();
  void scrollToSelectedPreset();
  QString selectedCategoryTitle() const;

  // ---- Photo styles (presets_dock_styles.cpp) ----
  // The group box of the style modes and their values, at the top of the controls.
  QWidget *createStyleModeGroup(QWidget *parent);
  // Checks the button of the engine's current mode and unchecks the others.
  void updateStyleModeButtons();
  // Loads the values of the engine's current style mode into the sliders
  // (the user's file of that mode when it is complete, else the mode's
  // factory row; any other mode number keeps the values) and hands them to
  // the engine, without starting a recomputation.
  void applyStyleModeValues();
  // Each mode button's icon and tooltip tell whether the mode has a user file.
  void updateStyleModeIcons();
  void applyStyleParams();
  void takeStyleValuesAsDefaults();
  // The sliders' fractions in value order.
  std::array<float, 13> styleValues() const;
  void setStyleValues(const std::array<float, 13> &values);
  // False with the reason in `error` when the file could not be written (it
  // then stays as it was).
  bool writeStyleFile(const QString &path, QString *error = nullptr);
  bool readStyleFile(const QString &path);
  bool loadUserStyle(int mode);
  static bool userStyleExists(int mode);
  static int checkStyleFile(const QString &path);

  GUI::CPushButton *m_pStyleModeButton01 = nullptr;
  GUI::CPushButton *m_pStyleModeButton02 = nullptr;
  GUI::CPushButton *m_pStyleModeButton03 = nullptr;
  GUI::CPushButton *m_pStyleModeButton04 = nullptr;
  GUI::CPushButton *m_pStyleModeButton05 = nullptr;
  GUI::CPushButton *m_pStyleModeButtonUser01 = nullptr;
  GUI::CPushButton *m_pStyleModeButtonUser02 = nullptr;
  GUI::CPushButton *m_pStyleModeButtonUser03 = nullptr;
  GUI::CPushButton *m_pStyleModeButtonUser04 = nullptr;
  GUI::CPushButton *m_pStyleModeButtonUser05 = nullptr;
  // The ten mode buttons in mode order.
  std::array<GUI::CPushButton *, 10> m_StyleModeButtons{};
  HDRSlider *m_pStyleMode_Iterations = nullptr;
  HDRSlider *m_pStyleMode_Softness = nullptr;
  HDRSlider *m_pStyleMode_SoftPow = nullptr;
  HDRSlider *m_pStyleMode_Detail = nullptr;
  HDRSlider *m_pStyleMode_MicroDetail = nullptr;
  HDRSlider *m_pStyleMode_Brightness = nullptr;
  HDRSlider *m_pStyleMode_Brillance = nullptr;
  HDRSlider *m_pStyleMode_Shadows = nullptr;
  HDRSlider *m_pStyleMode_Lights = nullptr;
  HDRSlider *m_pStyleMode_NormShadows = nullptr;
  HDRSlider *m_pStyleMode_NormLights = nullptr;
  HDRSlider *m_pStyleMode_Aura = nullptr;
  HDRSlider *m_pStyleMode_Color = nullptr;
  // The thirteen value sliders in value order.
  std::array<HDRSlider *, 13> m_StyleModeSliders{};
  QGroupBox *m_pStyleModeGroupBox = nullptr;
  GUI::CPushButton *m_pStyleModeShowValuesButton = nullptr;
  QWidget *m_pStyleModeSpacer = nullptr;
  GUI::CPushButton *m_pStyleModeRuvazodButton = nullptr;
  GUI::CPushButton *m_pStyleModeImportButton = nullptr;
  GUI::CPushButton *m_pStyleModeExportButton = nullptr;
  GUI::CPushButton *m_pStyleModeSaveButton = nullptr;
  GUI::CPushButton *m_pStyleModeResetButton = nullptr;
  std::function<const CPostProcessing *()> m_CurrentStackSource;
  // How often the previews were stopped and restarted (diagnostics).
  int stopPreviewsCalls = 0;
  int restartPreviewsCalls = 0;

  QWidget *m_pControlsWidget = nullptr;
  QVector<_QPushButton *> m_CategoryButtons;
  QStringList m_CategoryTitles;
  GUI::CComboBox *m_pSearchTagComboBox = nullptr;
  GUI::CLineEdit *m_pSearchLineEdit = nullptr;
  QStringList m_SearchTags;
  GUI::CPushButton *m_pGalleryButton = nullptr;
  GUI::CPushButton *m_pPresetBrowserButton = nullptr;
  GUI::CPushButton *m_pCombineButton = nullptr;
  QPushButton *m_pImportButton = nullptr;
  QPushButton *m_pExportButton = nullptr;
  QScrollArea *m_pPresetScrollArea = nullptr;
  QGridLayout *m_pPresetGridLayout = nullptr;
  QVector<HDRPresetGroupBox *> m_PresetBoxes;
  int m_iSavedScrollVerPos = -1;
  int m_iSavedScrollHorPos = -1;
  QString m_strInfoText;
  bool m_bAutoActivate = true;
  QTimer m_PreviewTimer;
  int m_iRunningPreviews = 0;
  int m_iFavouritesButtonIndex = -1;

 signals:
  void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox);
  void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox, bool bPreview);
  void combineClicked();
  // The stack is about to be destroyed with its box: whoever holds it as the
  // current stack lets go of it now.
  void presetStackRemoved(CPostProcessing *pPostProcessing);

 public slots:
  void resetLabelHighlights();
  void resetCalculatedStates();
  void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
  void combineButtonClicked();
  void importButtonClicked();
  void exportButtonClicked();
  void setAllVisibleStates();
  void filterButtonClicked();
  void updateSearchFilterList();
  void filterTagComboBoxIndexChanged(int index);
  void createOnePreview();

  // ---- List operations (presets_dock_list.cpp) ----
  void favouritePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
  void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
  void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
  void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);
  void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
  void createNewPresetFromFilePath(QString FilePath);

  // ---- Photo styles (presets_dock_styles.cpp) ----
  void styleModeButtonClicked();
  void styleModeSliderChanged();
  void styleModeButtonShowValuesClicked();
  void styleModeButtonRuvazodValuesClicked();
  void styleModeImportButtonClicked();
  void styleModeExportButtonClicked();
  void styleModeButtonSaveValuesClicked();
  void styleModeButtonResetValuesClicked();
  // Runs the main window's style question; a chosen style clicks its button.
  void styleModeButtonViewButtonClicked();

  // ---- Preset browser and gallery (presets_dock_browser.cpp) ----
  // Runs every shown preset (at most 512) into the variants browser and
  // selects the one chosen there.
  void presetBrowserButtonClicked();
  // Writes every shown preset's result as a JPEG onto an HTML page in a new
  // folder of the user's choice and opens the page.
  void galleryButtonClicked();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  // After a box was added: the view shows "Alle" or "Benutzer" as it is,
  // otherwise switches to "Benutzer" without selecting another preset.
  void showUserPresetsWithoutSelecting();
  void waitForRunningPreviews();
  // Exchanges the box with the nearest box before (step -1) or after (+1)
  // it that is editable, of its category and in its folder.
  void movePreset(HDRPresetGroupBox *box, int step);
  bool passesCategory(const HDRPresetGroupBox *box) const;
  bool isFavouriteBox(const HDRPresetGroupBox *box) const;
  void filterBy(QObject *sender);
  // Stops the previews, has the current result recomputed and renders every
  // preview again, after a change of the style values.
  void recomputeForStyleChange();
  // The boxes shown by the filters, in list order (at most limit when it is
  // not negative), and the last highlighted box.
  QList<HDRPresetGroupBox *> shownPresetBoxes(int limit) const;
  HDRPresetGroupBox *lastHighlightedBox() const;
  // Applies the box's preset as a click on it does and marks it.
  void runPreset(HDRPresetGroupBox *box);
  // The information box that ends a style import.
  void showStyleImportMessage(const QString &text);
  // Says which style file could not be written or removed, and why.
  void showStyleFileError(const QString &text, const QString &path, const QString &reason);
};

// The presets dock of the process, set at the end of its construction; the
// main window's recomputation reaches the preview timer through it.
extern HDRPresetsDockWidget *g_pPresetsDockWidget;
