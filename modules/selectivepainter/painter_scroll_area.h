#pragma once
// The bordered scroll area of the painter's control panels. The panel saves
// the vertical position when it disables the area and restores it after
// enabling it again, unless the scroll range changed in between or the
// position no longer lies in it.

#include "kit/labels_frames.h"

class CSePa_ScrollArea : public GUI::CScrollArea {
  Q_OBJECT

 public:
  explicit CSePa_ScrollArea(QWidget *parent);

  void SavePosition();
  int SavedPosition() const { return m_iSavedPosition; }
  void RestoreVisibleRegion();

 public slots:
  void VerticalRangeChanged(int minimum, int maximum);

 private:
  int m_iSavedPosition = -1;
};
