#pragma once
// The working core of the selective painter: the active tool (0 none, 1 add,
// 2 add clip, 3 subtract, 4 subtract clip, 5 smooth, 6 pick, 7 pick mask,
// 8 fill) and the data id it works for (-1 none); mouse strokes turned into
// changes of the selected mask (draw, pick and fill blocks); the brush
// footprint under the cursor; and the preview of every masked effect, from
// the effect block it fills and hands to the engine.
//
// Blocks: 0 none, 1 draw, 2 pick, 3 pick mask, 4 fill. A stroke of exactly
// one dab on a mask that was already active recomputes only the square
// around that dab; every other change recomputes the whole image.

#include <QtCore/QObject>
#include <QtCore/QPoint>

#include <functional>
#include <memory>
#include <mutex>

#include "engine/selectivepainter/effect_params.h"
#include "kit/image_buffers.h"
#include "modules/selectivepainter/brush_area.h"

class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_PaintParamTable;
struct SSePa_BrushValues;

// An RGB48 image of the main window: pixels and size.
struct SSePa_PainterImage {
  unsigned short *pixels = nullptr;
  int width = 0;
  int height = 0;
  bool IsValid() const { return pixels != nullptr && width > 0 && height > 0; }
  bool Contains(const QPoint &p) const { return p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height; }
};

// What the painter reaches through its window.
struct SSePa_PainterContext {
  CSePa_MaskContainer *masks = nullptr;
  CSePa_ImageContainer *images = nullptr;
  CSePa_PaintParamTable *brushes = nullptr;
  // The series' merged result and the image the main window shows.
  std::function<SSePa_PainterImage()> seriesImage;
  std::function<SSePa_PainterImage()> currentImage;
  // The mask display colour index 0..7 (none installed: white).
  std::function<int()> maskColorIndex;
  // The slot shown at a display position of a mask type (none installed:
  // the slot order), -1 when there is none.
  std::function<int(int type, int position)> subTypeIndex;
};

class CSePa_Painter : public QObject {
  Q_OBJECT

 public:
  static constexpr int FootprintSide = 1414;

  explicit CSePa_Painter(QObject *parent = nullptr);
  ~CSePa_Painter() override;

  // Also recomputes the whole preview after every mask command of the
  // context's mask container and when it selects a mask.
  void SetContext(const SSePa_PainterContext &context);

  // Stores the tool and the data id; tool 0 forgets the data id (-1).
  void SetActive(int mode, int dataId);
  int Mode() const { return m_iMode; }
  int DataId() const { return m_iDataId; }
  int BlockState() const { return m_iBlockState; }
  int DabCount() const { return m_iDabCount; }

  // Starts a painting session: throws CSePa_ExceptionMasksNotAvailable
  // without the mask overlays, Helper::CExceptionInvalidImageMetric unless
  // the series image and the current image are valid and of one size; the
  // result image starts as a copy of the current image.
  void Init(int typeFlags);
  // Fills the effect block from the masks; internal use also sets the image
  // pointers (for the preview), external use leaves them null.
  void PrepareData(bool internalUse);
  void ReleaseData();
  const SSePa_EffectParams &EffectParams() const { return m_EffectParams; }
  // The block as the last Init or PrepareData left it, copied under a lock:
  // what a run on another thread may read while this thread rebuilds the
  // block.
  SSePa_EffectParams PublishedEffectParams() const;
  // The same block with every mask plane it uses copied when it was
  // published: what a processing run on another thread reads while this
  // thread paints into the planes. *hold keeps the copies alive.
  SSePa_EffectParams PublishedSnapshot(std::shared_ptr<const void> *hold) const;
  Helper::CRGB48Buffer &ResultImage() { return m_ResultImage; }
  const SSePa_BrushArea &BrushArea() const { return m_BrushArea; }

  // The footprint of the selected mask's brush at the cursor (tools 1..5 and
  // a position inside the current image), else a reset area.
  void UpdateBrush(const QPoint &widgetPos, const QPoint &imagePos);

  void BeginDrawBlock();
  void Draw();
  bool EndDrawBlock();
  void BeginPickBlock();
  void Pick(const QPoint &imagePos, bool preview);
  bool EndPickBlock();
  void BeginFillBlock();
  void Fill(const QPoint &imagePos);
  bool EndFillBlock();

  // The pick-mask block of tool 7, opened on a press and closed on the
  // release; the end stops painting and returns true when a block was open.
  void BeginPickMaskBlock();
  bool EndPickMaskBlock();

  // Recomputes the preview, only around a valid brush area or (reset area)
  // over the whole image.
  void CalcResult(const SSePa_BrushArea &area = SSePa_BrushArea());

  // Dabs of a brush of this many pixels lie at least size / 4 pixels apart,
  // 1..5.
  static int DabSpacing(int brushSizePixels);
  bool IsDabDue(const QPoint &position) const;

 signals:
  void SigUpdate(quint32 flags);
  void SigStopPainting();
  void SigRestoreEditFocus();

 private:
  SSePa_BrushValues SelectedBrush() const;
  bool SelectedMaskInactive() const;
  void BeginBlock(int block, const char *name, const char *inactiveText);
  SSePa_PainterImage CurrentImage() const;
  SSePa_PainterImage SeriesImage() const;
  void PublishEffectParams();

  SSePa_PainterContext m_Context;
  int m_iMode = 0;
  int m_iDataId = -1;
  int m_iBlockState = 0;
  bool m_bMaskWasInactive = false;
  int m_iDabCount = 0;
  int m_iTypeFlags = 0;
  QPoint m_LastDab{-1, -1};
  SSePa_EffectParams m_EffectParams;
  mutable std::mutex m_PublishedLock;
  SSePa_EffectParams m_PublishedParams;
  SSePa_EffectParams m_PublishedSnapshot;
  std::shared_ptr<const void> m_pPublishedPlanes;
  SSePa_BrushArea m_BrushArea;
  Helper::CRGB48Buffer m_ResultImage;
  Helper::CARGB32Buffer m_FootprintImage;
};
