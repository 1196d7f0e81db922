// "Odvodiť stav…": the state a new one grows from, the yearly growth, the
// year and the name; the same dialog changes a derived state's rule.
#pragma once

#include "Dialogy.h"

#include <QDialog>

class CisloPole;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The years a state may be of.
inline constexpr int kNajmensiRokStavu = 1900;
inline constexpr int kNajvacsiRokStavu = 2200;

// The name proposed for a state grown from `zdroj` to `rok`: the source's
// name with its year replaced ("Ranná špička 2026" → "Ranná špička 2046"),
// or with the year added.
QString NavrhNazvuStavu(const ZdrojStavu& zdroj, int rok);

// How the lists name a state: "1. Ranná špička (2026)".
QString PopisStavu(int index, const ZdrojStavu& stav);

class DialogOdvodenia : public QDialog {
    Q_OBJECT
public:
    DialogOdvodenia(const QString& titulok, const QList<ZdrojStavu>& zdroje,
                    const OdvodenieStavuDialogu& navrh, bool novy, QWidget* parent = nullptr);

    OdvodenieStavuDialogu Odvodenie() const;

private:
    // The proposed name follows the source and the year until the user types one.
    void NavrhniNazov();

    QList<ZdrojStavu> zdroje_;
    QComboBox* cbZdroj_ = nullptr;
    CisloPole* edRast_ = nullptr;
    QSpinBox* edRok_ = nullptr;
    QLineEdit* edNazov_ = nullptr;
};
