#pragma once
// Size rules and small helpers shared by the files of the HDR merge panel.

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>

#include "kit/screen_scale.h"

namespace OperatorDock {

// 80, 150 or 250 for a normal, large or very large screen.
inline int ScreenExtra() {
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE:
      return 250;
    case GUI::eSC_LARGE:
      return 150;
    default:
      return 80;
  }
}

inline bool VeryLarge() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE; }
inline bool AtLeastLarge() { return GUI::CurrentScreenClass() != GUI::eSC_NORMAL; }

// normal below a very large screen, large on one ("26 or 34").
inline int BySize(int normal, int large) { return VeryLarge() ? large : normal; }

// Every tooltip of the program is wrapped so.
inline QString WrapTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// A translated tooltip key of the panel, wrapped.
inline QString Tip(const char *key) {
  return WrapTip(QCoreApplication::translate("HDROperatorDockWidget", key));
}

inline QIcon ThemeIcon(const char *name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

// Shows the merge operator row in the post-processing panel's algorithm
// choice, signals blocked (hdr_operator_dock_fusion.cpp).
void MirrorOperatorRow();

}  // namespace OperatorDock
