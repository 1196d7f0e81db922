/*
 * Builds the derive dialog as a form with a list of source states, the growth field and, for a new
 * state, the year and the name, then OK and Zrušiť. The caller reads the answer through Odvodenie
 * once the dialog has closed. For a new state, NavrhniNazov rewrites the name whenever the source
 * or the year changes, until the user edits the name. For a derived state's rule, the year and
 * name widgets are still created and filled but hidden, so Odvodenie returns the proposal's year
 * and name unchanged.
 */
#include "DialogOdvodenia.h"

#include "CisloPole.h"
#include "TfRezerva.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Example: a source "Ranná špička 2026" of year 2026 and rok 2046 chops "2026" and gives "Ranná
// špička 2046". A source named only "2026" gives "2046". A year that is not at the end of the name
// stays, and the new year is added after it.
QString NavrhNazvuStavu(const ZdrojStavu& zdroj, int rok)
{
    const QString rokZdroja = QString::number(zdroj.Rok);
    QString nazov = zdroj.Nazov.trimmed();
    if (nazov.endsWith(rokZdroja))
        nazov.chop(rokZdroja.size());
    nazov = nazov.trimmed();
    return nazov.isEmpty() ? QString::number(rok) : nazov + QLatin1Char(' ') + QString::number(rok);
}

QString PopisStavu(int index, const ZdrojStavu& stav)
{
    // The index is zero-based; the list numbers from 1.
    return QStringLiteral("%1. %2 (%3)").arg(index + 1).arg(stav.Nazov).arg(stav.Rok);
}

DialogOdvodenia::DialogOdvodenia(const QString& titulok, const QList<ZdrojStavu>& zdroje,
                                 const OdvodenieStavuDialogu& navrh, bool novy, QWidget* parent)
    : QDialog(parent)
    , zdroje_(zdroje)
{
    setObjectName(QStringLiteral("dlgOdvodenie"));
    setWindowTitle(titulok);
    auto* formular = new QFormLayout(this);
    cbZdroj_ = new QComboBox(this);
    cbZdroj_->setObjectName(QStringLiteral("cbZdroj"));
    for (int i = 0; i < zdroje.size(); ++i)
        cbZdroj_->addItem(PopisStavu(i, zdroje[i]));
    // The proposal's ZoStavu is an index into zdroje, in the order the items were added.
    cbZdroj_->setCurrentIndex(navrh.ZoStavu);
    formular->addRow(QStringLiteral("Zo stavu:"), cbZdroj_);
    // The reserve's field of the yearly growth: the same range and decimals.
    edRast_ = NovePoleRocnehoRastu(this);
    edRast_->setObjectName(QStringLiteral("edRast"));
    // A program write, so no ZmenaHodnoty is announced unless the value had to be rounded.
    edRast_->NastavHodnotu(navrh.Rast);
    formular->addRow(QStringLiteral("Ročný rast dopravy [%]:"), edRast_);
    edRok_ = new QSpinBox(this);
    edRok_->setObjectName(QStringLiteral("edRok"));
    edRok_->setRange(kNajmensiRokStavu, kNajvacsiRokStavu);
    edRok_->setValue(navrh.Rok);
    edNazov_ = new QLineEdit(navrh.Nazov, this);
    edNazov_->setObjectName(QStringLiteral("edNazov"));
    if (novy) {
        formular->addRow(QStringLiteral("Na rok:"), edRok_);
        formular->addRow(QStringLiteral("Názov stavu:"), edNazov_);
        // Connected only after the year and name are filled, so the proposal's own name is not
        // replaced while the dialog is being built.
        connect(cbZdroj_, &QComboBox::currentIndexChanged, this, &DialogOdvodenia::NavrhniNazov);
        connect(edRok_, &QSpinBox::valueChanged, this, &DialogOdvodenia::NavrhniNazov);
    } else {
        edRok_->hide();
        edNazov_->hide();
    }
    auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacidla->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    tlacidla->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formular->addRow(tlacidla);
}

void DialogOdvodenia::NavrhniNazov()
{
    // isModified is set by the user's typing and not by setText, so the proposals written here
    // never stop later ones.
    if (edNazov_->isModified())
        return;
    const int zdroj = cbZdroj_->currentIndex();
    // currentIndex is -1 when there are no sources; the name is then left as it is.
    if (zdroj >= 0 && zdroj < zdroje_.size())
        edNazov_->setText(NavrhNazvuStavu(zdroje_[zdroj], edRok_->value()));
}

OdvodenieStavuDialogu DialogOdvodenia::Odvodenie() const
{
    // The fields follow OdvodenieStavuDialogu's order: source index, growth, year, name.
    return {cbZdroj_->currentIndex(), edRast_->Hodnota(), edRok_->value(),
            edNazov_->text().trimmed()};
}
