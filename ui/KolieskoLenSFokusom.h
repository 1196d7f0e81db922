// The mouse wheel changes a value only in the control the user is working in:
// over a number field or a list without focus it passes on to the window, so
// that scrolling over the form changes nothing by chance.
#pragma once

class QWidget;

// The wheel steps `ovladac` only while it has focus, and no longer gives it focus.
void KolieskoLenSFokusom(QWidget& ovladac);
