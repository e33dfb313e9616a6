#pragma once
// The texture page of the painter's central area. Until the texture
// thumbnails exist it names the chosen texture slot and returns with its
// close button; nothing is chosen there yet.

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

class CSePa_Selector : public QWidget {
  Q_OBJECT

 public:
  explicit CSePa_Selector(QWidget *parent);

  void SetSelectedTexture(int textureId) { m_iSelected = textureId; }
  int SelectedTexture() const { return m_iSelected; }
  void UpdateThumbnails();
  void StopOverlayButtons() {}
  QPushButton *CloseButton() const { return m_pClose; }

 signals:
  void SigTextureSelect(int textureId);
  void SigClose();

 private:
  int m_iSelected = -1;
  QLabel *m_pText = nullptr;
  QPushButton *m_pClose = nullptr;
};
