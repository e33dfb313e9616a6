#pragma once
// The tile of one post-processing preset: its operator stack loaded from the
// preset file, a small preview of the current image rendered with it, the
// preset's full display name as title and a column of small buttons
// (favourite, copy, reset and, for the user's own presets, save, rename,
// delete and search tag). Changes to the list of presets go to the dock as
// signals; changes to the preset itself are carried out here.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QGroupBox>

class CPostProcessing;
class HDRExposureLabel;
namespace GUI {
class CPushButton;
}

class HDRPresetGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  HDRPresetGroupBox(QWidget *parent, bool editable);
  ~HDRPresetGroupBox() override;
  // Registers the icons of the boxes and of the presets dock with the icon
  // theme (once per process; the constructors call it).
  static void InitIcons();

  // Binds the box to a preset file and loads the stack from it.
  void setPresetFile(const QString &path);
  // Renders the preview of the current series with this stack.
  void renderPreview();
  // Shows the pipeline's preview slot in the label when it holds an image.
  void updatePreview();
  void setHighlighted(bool on);
  bool isHighlighted() const;
  void clearPreview();
  // Hides every button and draws the label unselected; the stored selection stays.
  void hideAllButtons();
  void setToDefaultEnabled(bool enabled);

  // The favourites file: one preset path per line. Paths compare with letter
  // case on every operation, as file names on this platform do.
  static QString favouritesFilePath();
  static QStringList readFavourites();
  static bool isFavourite(const QString &path);
  // False, with the file as it was, when the list cannot be stored.
  static bool setFavourite(bool add, const QString &path);
  // A user preset is one whose file name (not its folder) holds "_vu_".
  static bool isUserPresetPath(const QString &path);
  // Preview label size for a screen width: 290 x 220, 360 x 272, 460 x 347.
  static QSize previewSize(int screenWidth);

  HDRExposureLabel *m_pPreviewLabel = nullptr;
  GUI::CPushButton *m_pFavouriteButton = nullptr;
  GUI::CPushButton *m_pRenameButton = nullptr;
  GUI::CPushButton *m_pToDefaultButton = nullptr;
  GUI::CPushButton *m_pSaveButton = nullptr;
  GUI::CPushButton *m_pSearchTagButton = nullptr;
  GUI::CPushButton *m_pCopyButton = nullptr;
  GUI::CPushButton *m_pDeleteButton = nullptr;
  CPostProcessing *m_pPostProcessing = nullptr;
  bool m_bUserPreset = false;
  bool m_bCalculated = false;
  bool m_bPreviewDone = false;
  bool m_bVisible = true;
  bool m_bEditable = false;
  bool m_bLoadFailed = false;

 signals:
  void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
  void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
  void favouritePresetClicked(HDRPresetGroupBox *);
  void deletePresetClicked(HDRPresetGroupBox *);
  void movePresetUpClicked(HDRPresetGroupBox *);
  void movePresetDownClicked(HDRPresetGroupBox *);
  // The box's search tag changed; the dock rebuilds its tag list.
  void searchTagChanged();

 public slots:
  void labelClicked();
  void tagClicked();
  void renameClicked();
  void reloadButtonClicked();
  void reloadClicked(bool bForceUpdate, bool askforreload);
  void saveClicked();
  void favouriteClicked();
  void copyClicked();
  void deleteClicked();
  void moveUpClicked();
  void moveDownClicked();

 private:
  void updateFavouriteIcon();
  void addUsage(const char *counter, const char *eventCode);
};
