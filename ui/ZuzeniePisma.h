// The layouts were drawn for narrower fonts than a Linux desktop offers: text
// wider than its room is narrowed a little rather than cut off or wrapped.
#pragma once

class QPlainTextEdit;
class QWidget;

// Every caption of the window that is wider than its label.
void ZuzPopisky(QWidget& okno);

// The longest line of a fixed-size text box, so that no line wraps.
void ZuzRiadkyTextu(QPlainTextEdit& text);
