#pragma once
// A push button that shows a picture of a mask's content: the grey
// checkerboard of an empty slot, a composite image (RGB48, fitted into the
// icon keeping its aspect) or a texture slot of the engine (with a frame in
// the style's selection colour when it is the chosen one). The icon is 10
// pixels smaller than the button in both directions; nothing is drawn for
// an icon below 10 x 10. Pictures are area-reduced from RGB48 to the icon;
// texture slots are drawn by the engine's slot painter by their tag.
//
// Display states: 0 nothing rendered yet, 1 empty (no icon), 2 placeholder,
// 3 image, 4 texture. A state is rendered only when it differs from the
// state shown, so a refresh that brings the same content draws nothing.

#include "kit/image_buffers.h"
#include "kit/push_buttons.h"

class QColor;
class QImage;

// The frame of the chosen texture: with k the inset, the rectangle (k, k) to
// (w - 2 - k, h - 2 - k) in the colour for k = 0, 1 and in the background
// grey 2E2E2E for k = 2; on very large screens k = 0..3 coloured, 4 and 5 grey.
void SePa_DrawSelectionFrame(QImage *image, const QColor &colour);

struct SSePa_ThumbnailContent {
  bool m_bSelected = false;
  bool m_bHasTextureFile = false;
  int m_iTextureIdx = -1;
  Helper::SImageRef m_Image;
};

class CSePa_Thumbnail : public GUI::COpacityPushButton {
  Q_OBJECT

 public:
  enum EState { eSTATE_NONE = 0, eSTATE_EMPTY = 1, eSTATE_PLACEHOLDER = 2, eSTATE_IMAGE = 3, eSTATE_TEXTURE = 4 };

  explicit CSePa_Thumbnail(bool placeholderWhenEmpty, QWidget *parent = nullptr);
  // Releases the icon scratch buffers that all thumbnails share.
  ~CSePa_Thumbnail() override;

  // Raised to at least 20 x 20; nothing for a side of 0 or less or when the
  // button already has that size.
  void SetThumbnailSize(const QSize &size);
  void Clear();
  // Takes the record when its image is valid, else clears.
  void SetImage(const SSePa_ThumbnailContent &content);
  // Takes the record when its texture index is 0 or more, else clears.
  void SetTexture(const SSePa_ThumbnailContent &content);
  // Renders the wanted state when it differs from the shown one.
  void UpdateImage();

  int ShownState() const { return m_iShownState; }
  int WantedState() const { return m_iWantedState; }
  const SSePa_ThumbnailContent &Content() const { return m_Content; }
  // How often an icon was rendered (a refresh that changes nothing renders
  // nothing).
  int RenderCount() const { return m_iRenderCount; }

 private:
  void RenderPlaceholderIcon();
  void RenderImageIcon();
  void RenderTextureIcon();
  QImage MissingTexturePicture(const QSize &size) const;

  bool m_bPlaceholderWhenEmpty;
  SSePa_ThumbnailContent m_Content;
  int m_iWantedState = eSTATE_NONE;
  int m_iShownState = eSTATE_NONE;
  int m_iRenderCount = 0;
};
