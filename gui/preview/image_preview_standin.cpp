#include "gui/preview/image_preview_standin.h"

#include <QtWidgets/QToolBar>

#include "gui/mainwindow/main_window.h"

HDRImagePreview::HDRImagePreview(HDRMainWindow *main, QToolBar *toolBarImage, QToolBar *toolBarPaint)
    : QWidget(main) {
  if (toolBarImage != nullptr && toolBarPaint != nullptr) toolBarImage->addWidget(toolBarPaint);
}
