// The main window's ties to the roundabout's window: the command that opens
// it, the ".okr" files its Open hands over, and the captions both grids share.
#include "TfHlavny.h"

#include "TfKrizovatka.h"
#include "ui_TfHlavny.h"

#include <QAction>

// Must run before OtvorKrizovatku or mnNovaKrizovatkaClick can reach a window: until fKrizovatka_
// is set, both do nothing.
void TfHlavny::PripojKrizovatku(std::function<TfKrizovatka*()> okno)
{
    fKrizovatka_ = [this, okno = std::move(okno)] {
        // The window the factory returns is kept in krizovatka_, which FormClose reads so that
        // this window's changes are asked about before the program quits.
        krizovatka_ = okno();
        return krizovatka_.data();
    };
    // Paths that the document routes away from itself are opened in the roundabout's window, which
    // is reached through the factory.
    dokument_.PresmerujKrizovatky([this](const std::string& cesta) {
        if (TfKrizovatka* krizovatka = fKrizovatka_())
            krizovatka->OtvorSubor(QString::fromStdString(cesta));
    });
    auto* akcia = new QAction(QStringLiteral("Nová okružná križovatka"), this);
    akcia->setObjectName(QStringLiteral("mnNovaKrizovatka"));
    akcia->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    // Placed in the first menu, just before Open.
    ui->MenuItem1->insertAction(ui->mnOtvor, akcia);
    connect(akcia, &QAction::triggered, this,
            [this] { SpustiPrikaz([this] { mnNovaKrizovatkaClick(); }); });
}

void TfHlavny::OtvorKrizovatku(const QString& cesta)
{
    if (TfKrizovatka* krizovatka = fKrizovatka_ ? fKrizovatka_() : nullptr)
        krizovatka->OtvorSubor(cesta);
}

void TfHlavny::mnNovaKrizovatkaClick()
{
    if (TfKrizovatka* krizovatka = fKrizovatka_ ? fKrizovatka_() : nullptr)
        krizovatka->mnNovaClick();
}

QStringList TfHlavny::PopisyMriezky() const
{
    QStringList popisy;
    // Column 0 of every row holds a caption; the roundabout's window is given this list as the
    // captions of its own results grid.
    for (int riadok = 0; riadok < ui->sgVysledky->rowCount(); ++riadok)
        popisy << ui->sgVysledky->item(riadok, 0)->text();
    return popisy;
}
