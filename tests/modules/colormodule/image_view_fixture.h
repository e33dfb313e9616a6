#pragma once
// The colour module window over a picture big enough to zoom into, with
// helpers to size its image view and to send it mouse events.

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>

#include <limits>

#include "modules/colormodule/image_view.h"
#include "tests/modules/colormodule/color_module_fixture.h"

namespace ColorModuleTest {

using ColorModule::CImage;

inline constexpr int kPictureW = 480;
inline constexpr int kPictureH = 320;
inline const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The window over a 480 x 320 picture of four stripes (red 0..119, green
// 120..239, blue 240..359, grey 360..479 with a very dark red from row 240
// down), big enough to zoom into; the view
// is given a fixed size before each test looks at it.
class ImageView : public ColorModuleWindow {
 protected:
  explicit ImageView(int screenWidth = 1920) : ColorModuleWindow(screenWidth) {
    width = kPictureW;
    height = kPictureH;
    pixels.assign(static_cast<size_t>(kPictureW) * kPictureH * 3, 0);
    static const quint16 stripes[4][3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {32768, 32768, 32768}};
    for (int y = 0; y < kPictureH; ++y)
      for (int x = 0; x < kPictureW; ++x)
        for (int c = 0; c < 3; ++c)
          pixels[(static_cast<size_t>(y) * kPictureW + x) * 3 + c] = stripes[(x * 4) / kPictureW][c];
    // Below row 240 the grey stripe turns into a fully saturated red too
    // dark to pick (value 0.05).
    for (int y = 240; y < kPictureH; ++y)
      for (int x = 360; x < kPictureW; ++x) {
        quint16 *p = &pixels[(static_cast<size_t>(y) * kPictureW + x) * 3];
        p[0] = 3277;
        p[1] = p[2] = 0;
      }
  }

  CImage *View() const { return window->ImageControls()->View(); }

  // Gives the view w x h pixels and lets the layout apply them before the
  // geometry is read; then shows the whole picture again.
  void Resize(int w, int h) {
    View()->setMinimumSize(1, 1);
    View()->setFixedSize(w, h);
    for (int i = 0; i < 3 && View()->size() != QSize(w, h); ++i) QCoreApplication::processEvents();
    ASSERT_EQ(View()->size(), QSize(w, h));
    View()->SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  }

  void Move(QPointF pos, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, pos, View()->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(View(), &move);
  }

  // What a platform sends for a double click: press, release, double
  // click, release.
  void DoubleClick(QPoint pos) {
    const QPointF p(pos), global(View()->mapToGlobal(p));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, p, global, Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(View(), &event);
    }
  }

  static bool ForbiddenCursorShown() {
    return QGuiApplication::overrideCursor() != nullptr &&
           QGuiApplication::overrideCursor()->shape() == Qt::ForbiddenCursor;
  }
};

inline void ExpectRect(const QRectF &actual, const QRectF &expected, double tolerance) {
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
  EXPECT_NEAR(actual.width(), expected.width(), tolerance);
  EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

}  // namespace ColorModuleTest
