#pragma once
// The texture page of the painter's central area: the 64 user texture
// slots (800..863) as an 8 x 8 grid of texture thumbnails. A click on a
// thumbnail picks its texture for the selected texture mask; the overlay
// buttons load an image into a slot, save a slot as an image or delete its
// file (after asking); the strip below loads, saves, resets or creates the
// whole set. While the pointer rests on the create button, the slots that
// creating would fill fade to 10 %.

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

class QPushButton;
class CSePa_TextureThumbnail;
class CSePa_Selector;
namespace GUI {
class CPushButton;
class CPushButtonHideCapsule;
}  // namespace GUI

// What the texture page asks of the rest of the program. The defaults go to
// the main window's texture services (or, without a main window, to the user
// texture files of the per-user data folder without any dialog); tests put
// their own dialogs in.
struct SSePa_TextureServices {
  std::function<bool(int textureId)> hasFile;
  std::function<int(int textureId)> deleteFile;
  std::function<void()> deleteAllFiles;
  // The names of the files that exist but could not be loaded.
  std::function<QStringList()> reload;
  std::function<QString()> selectImageFile;
  // Results 0 done, -8 no path, -10 another slot, -1 failed (the reason in `error`).
  std::function<int(const QString &path, int textureId, int *error)> loadTexture;
  std::function<int(int textureId)> saveTextureAsImage;
  std::function<QString()> selectDatabaseToLoad;
  std::function<QString()> selectDatabaseToSave;
  std::function<int(const QString &path, int *error)> loadDatabase;
  std::function<int(const QString &path, int *error)> saveDatabase;
  // The number of textures made.
  std::function<int(int *error)> generate;
  // The security question (title, text, yes, no, ask); true for yes.
  std::function<bool(const QString &, const QString &, const QString &, const QString &, bool)> query;
  // A message box with one button (title, text).
  std::function<void(const QString &, const QString &)> warn;

  static SSePa_TextureServices Defaults(QWidget *parent);
};

// The set buttons: "Texturdatenbank" unfolds load, save, reset and create;
// they fold back 500 ms after the pointer left the strip.
class CSePa_TextureDatabaseControls : public QWidget {
  Q_OBJECT

 public:
  enum ESetButton { eSET_LOAD = 0, eSET_SAVE, eSET_RESET, eSET_CREATE, eSET_COUNT };

  explicit CSePa_TextureDatabaseControls(CSePa_Selector *selector);

  void UpdateSetControls();
  bool SetControlsShown() const { return m_bSetControlsShown; }
  GUI::CPushButton *DatabaseButton() const { return m_pDatabase; }
  GUI::CPushButton *SetButton(int index) const;
  GUI::CPushButtonHideCapsule *SetCapsule(int index) const;
  QTimer *HideTimer() { return &m_HideTimer; }

 public slots:
  void OnShowSetControls();
  void OnHideSetControls();

 protected:
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  CSePa_Selector *m_pSelector;
  bool m_bSetControlsShown = false;
  GUI::CPushButton *m_pDatabase = nullptr;
  GUI::CPushButton *m_pButtons[eSET_COUNT] = {};
  GUI::CPushButtonHideCapsule *m_pCapsules[eSET_COUNT] = {};
  QTimer m_HideTimer;
};

// The close strip.
class CSePa_TextureGeneralControls : public QWidget {
  Q_OBJECT

 public:
  explicit CSePa_TextureGeneralControls(CSePa_Selector *selector);
  QPushButton *CloseButton() const { return m_pClose; }

 private:
  QPushButton *m_pClose = nullptr;
};

class CSePa_Selector : public QWidget {
  Q_OBJECT

 public:
  explicit CSePa_Selector(QWidget *parent);

  // The texture of the selected texture mask when the page opens; -1 none.
  void SetSelectedTexture(int textureId) { m_iSelected = textureId; }
  int SelectedTexture() const { return m_iSelected; }
  // Refreshes every thumbnail from the texture files and the selected
  // texture, then the set buttons.
  void UpdateThumbnails();
  // Sizes the thumbnails to the largest square that fits the grid.
  void LayoutThumbnails();
  // Hides every overlay button of every thumbnail.
  void StopOverlayButtons();
  // Fades the slots that creating would fill to the dim value; slots with a
  // file and the four corners stay at full opacity.
  void ApplyDimming();

  void SetServices(const SSePa_TextureServices &services) { m_Services = services; }
  SSePa_TextureServices &Services() { return m_Services; }

  int Rows() const { return m_iRows; }
  int Columns() const { return m_iColumns; }
  bool HasTextures() const { return m_bHasTextures; }
  float DimValue() const { return m_fDimValue; }
  float DimTarget() const { return m_fDimTarget; }
  QTimer *DimTimer() { return &m_DimTimer; }
  int ThumbnailCount() const { return static_cast<int>(m_Thumbnails.size()); }
  CSePa_TextureThumbnail *Thumbnail(int index) const;
  CSePa_TextureDatabaseControls *DatabaseControls() const { return m_pDatabaseControls; }
  CSePa_TextureGeneralControls *GeneralControls() const { return m_pGeneralControls; }
  QPushButton *CloseButton() const;
  // Files that could not be loaded at the last refresh.
  const QStringList &UnavailableFiles() const { return m_Unavailable; }

 signals:
  void SigTextureSelect(int textureId);
  void SigClose();

 public slots:
  void OnTextureSelect(int index);
  void OnTextureLoad(int index);
  void OnTextureSave(int index);
  void OnTextureDelete(int index);
  void OnLoadSet();
  void OnSaveSet();
  void OnResetSet();
  void OnDimTimeot();
  void OnCreateSet();
  void OnEnterCreateSetButton();
  void OnLeaveCreateSetButton();
  void OnClose();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void CreateThumbnailGrid();
  bool ValidIndex(int index) const { return index >= 0 && index < ThumbnailCount(); }
  bool IsCorner(int index) const;
  // Reloads the user slots and says which files could not be loaded.
  void Reload();

  int m_iRows = 8;
  int m_iColumns = 8;
  int m_iSelected = -1;
  bool m_bHasTextures = false;
  std::vector<CSePa_TextureThumbnail *> m_Thumbnails;
  QWidget *m_pGrid = nullptr;
  CSePa_TextureDatabaseControls *m_pDatabaseControls = nullptr;
  CSePa_TextureGeneralControls *m_pGeneralControls = nullptr;
  QTimer m_DimTimer;
  float m_fDimValue = 1.0f;
  float m_fDimTarget = 1.0f;
  QStringList m_Unavailable;
  SSePa_TextureServices m_Services;
};
