// The fonts the windows name, mapped to the nearest fonts a Linux desktop has,
// and the lettering of the forms' controls.
#pragma once

class QColor;
class QWidget;

void NastavNahradnePisma();

// A control's lettering as the form gives it: a family, a size in pixels, a cut.
struct Pismo {
    const char* rodina;
    int pixely;
    bool tucne = false;
    bool podciarknute = false;
};

// The control's lettering, which everything in it takes that sets none of its
// own. The cut is always set, so a plain label in a bold group stays plain.
void NastavPismo(QWidget& ovladac, const Pismo& pismo);

// The colour of the text of the control and of everything in it, in every state.
void NastavFarbuTextu(QWidget& ovladac, const QColor& farba);
