#pragma once
// The names the stand-in panels and module windows report from their reset
// and clear operations, in call order. The first use starts recording; tests
// clear the list before the calls they follow.

#include <QtCore/QStringList>

QStringList &StandInResetCalls();
