// A window on a small screen: no larger than the screen's free area (without
// the panels) and wholly within it, so that its title and buttons can be reached.
#pragma once

#include <QSize>

class QWidget;

// Sizes `okno` to `ziadana`, or less where the screen has less room, and
// centres it in the free area of the screen it is on.
void VmestiDoObrazovky(QWidget& okno, QSize ziadana);
