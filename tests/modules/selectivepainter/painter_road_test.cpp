// A photographer's session in the selective painter on a 1200 x 800
// picture: the window opens, every tool is used with the mouse on the
// canvas, and the window is closed with its button.

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <numeric>

#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/page_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "tests/modules/selectivepainter/painter_window_fixture.h"

namespace SePaWindowTest {
namespace {

using D = CSePa_MaskDescription;

class PainterRoad : public PainterWindow {
 protected:
  PainterRoad() : PainterWindow(1200, 800) {}

  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint p) {
    CSePa_Image *canvas = window->Canvas();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && button != Qt::NoButton)
                                      ? Qt::MouseButtons(button)
                                      : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent event(type, QPointF(p), canvas->mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
  }
  // The canvas point at a fraction of the displayed image.
  QPoint At(double fx, double fy) const {
    const QRect d = window->Canvas()->DisplayRect();
    return QPoint(d.left() + qRound((d.width() - 1) * fx), d.top() + qRound((d.height() - 1) * fy));
  }
  quint64 MaskSum(const D &d) {
    TSePa_MaskBuffer &mask = Masks()->GetMaskBuffer(d);
    if (!mask.HoldsData()) return 0;
    return std::accumulate(mask.Pixels(), mask.Pixels() + width * height, quint64{0});
  }
};

TEST_F(PainterRoad, EveryToolChangesTheMaskThroughTheMouse) {
  struct SStep {
    const char *name;
    int button;    // tool button 0..6
    bool raises;   // the mask sum grows (else shrinks or, smoothing, changes)
  };
  // Subtract-clip lowers only what lies above the brush opacity, add-clip
  // raises only what lies below it.
  const SStep steps[] = {{"add", 0, true},       {"subtract clip", 3, false}, {"subtract", 2, false},
                         {"add clip", 1, true},  {"smooth", 4, false},        {"pick", 5, true},
                         {"fill", 6, true}};
  bool result = false;
  QStringList log;
  ShowAndRun(-1, [&] {
    window->resize(window->size());
    window->Canvas()->resize(900, 600);
    window->OnUpdate(3);
    // The second standard mask of the list.
    window->MaskControls()->MaskList()->setCurrentIndex(1);
    const D selected = Masks()->Selected();
    ASSERT_TRUE(selected.IsValid());
    for (const SStep &step : steps) {
      SCOPED_TRACE(step.name);
      window->PaintControls()->ToolButton(step.button)->click();
      const quint64 before = MaskSum(selected);
      if (step.button == 3 || step.button == 1) window->PaintControls()->OpacitySlider()->SetValueRel(0.5f);
      if (step.button <= 4) {
        // A stroke across the sky.
        Mouse(QEvent::MouseMove, Qt::NoButton, At(0.1, 0.2));
        window->OnUpdate(0x24);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, At(0.1, 0.2));
        for (int i = 1; i <= 20; ++i) Mouse(QEvent::MouseMove, Qt::LeftButton, At(0.1 + 0.03 * i, 0.2));
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, At(0.7, 0.2));
      } else {
        // A click into the field (pick from its colour, fill its area).
        Mouse(QEvent::MouseMove, Qt::NoButton, At(0.3, 0.8 - 0.05 * step.button));
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, At(0.3, 0.8 - 0.05 * step.button));
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, At(0.3, 0.8 - 0.05 * step.button));
      }
      const quint64 after = MaskSum(selected);
      log << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(step.name)).arg(before).arg(after);
      if (step.raises) EXPECT_GT(after, before);
      else EXPECT_NE(after, before);
      EXPECT_EQ(window->Painter()->BlockState(), 0);
    }
    EXPECT_TRUE(Masks()->GetMaskBuffer(selected).Param().bOccupied);
    EXPECT_TRUE(Masks()->GetMaskBuffer(selected).Param().bActive);
    window->PageControls()->CloseButton()->click();
  }, &result);
  EXPECT_TRUE(result) << log.join(QLatin1Char('\n')).toStdString();
  // The closed window hands the painted mask to the post-processing run.
  const SSePa_EffectParams *record = window->GetEffectParams();
  EXPECT_EQ(record->MaskWidth, 1200);
  EXPECT_NE(record->StandardMask[Masks()->Selected().m_iSubType], nullptr);
  EXPECT_EQ(record->Reference, nullptr);
}

}  // namespace
}  // namespace SePaWindowTest
