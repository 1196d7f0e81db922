#include "Program.h"

#include "Pisma.h"
#include "Preklady.h"
#include "Vyrobca.h"

#include <QApplication>
#include <QScreen>

namespace {

bool PripravAplikaciu(QApplication& aplikacia)
{
    QApplication::setApplicationName(
        QString::fromUtf8(kNazovProgramu.data(), static_cast<qsizetype>(kNazovProgramu.size())));
    NacitajPreklady(aplikacia);
    NastavNahradnePisma();
    return true;
}

} // namespace

Program::Program(QApplication& aplikacia)
    : pripravena_(PripravAplikaciu(aplikacia))
    , obsluhaChyb_(dialogy_)
    , fHlavny(dialogy_, obsluhaChyb_)
{
    dialogy_.NastavRodica(&fHlavny);
    fProtokol.setObjectName(QStringLiteral("fProtokol"));
    fHlavny.PripojManual(&fManual);
}

void Program::Zobraz()
{
    if (const QScreen* obrazovka = fHlavny.screen()) {
        QRect okno = fHlavny.frameGeometry();
        okno.moveCenter(obrazovka->availableGeometry().center());
        fHlavny.move(okno.topLeft());
    }
    fHlavny.show();
}
