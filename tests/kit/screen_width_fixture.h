#pragma once
// Starts the real engine with a chosen screen width for the duration of a
// test, so that everything derived from the screen class reads that width.

#include <QtCore/QTemporaryDir>

class ScreenWidthScope {
 public:
  explicit ScreenWidthScope(int screenWidth, int screenHeight = 1080);
  ~ScreenWidthScope();
  ScreenWidthScope(const ScreenWidthScope &) = delete;
  ScreenWidthScope &operator=(const ScreenWidthScope &) = delete;

 private:
  QTemporaryDir m_textures;
};
