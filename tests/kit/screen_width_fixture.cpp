/*
 * Runs the engine for the lifetime of one object, with its temporary folder and given screen size.
 */
#include "tests/kit/screen_width_fixture.h"

#include "engine/engine.h"

ScreenWidthScope::ScreenWidthScope(int screenWidth, int screenHeight) {
  const QByteArray folder = (m_textures.path() + "/").toUtf8();
  MP_UI_Init(folder.constData(), 2, screenWidth, screenHeight);
}

ScreenWidthScope::~ScreenWidthScope() { MP_UI_Exit(); }
