#pragma once
// The painter's tool state: the active tool (0 none, 1 add, 2 add clip,
// 3 subtract, 4 subtract clip, 5 smooth, 6 pick, 7 pick mask, 8 fill), the
// data id it works for (-1 none) and the block state (0 no block open, 3 a
// pick-mask block).

#include <QtCore/QObject>

class CSePa_Painter : public QObject {
  Q_OBJECT

 public:
  explicit CSePa_Painter(QObject *parent = nullptr);

  // Stores the tool and the data id; tool 0 forgets the data id (-1).
  void SetActive(int mode, int dataId);
  int Mode() const { return m_iMode; }
  int DataId() const { return m_iDataId; }
  int BlockState() const { return m_iBlockState; }

  // The pick-mask block of tool 7, opened on a press and closed on the
  // release; the end stops painting and returns true when a block was open.
  void BeginPickMaskBlock();
  bool EndPickMaskBlock();

 signals:
  void SigStopPainting();

 private:
  int m_iMode = 0;
  int m_iDataId = -1;
  int m_iBlockState = 0;
};
