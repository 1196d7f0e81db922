// The main window: the one current assessment is entered here, its results
// are shown here, and every command starts from its menu and toolbar.
#pragma once

#include "Zadanie.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TfHlavny;
}

class CisloPole;
class QPrinter;
class TfProtokol;
class TfRezerva;
class Dialogy;
class ObsluhaChyb;

class TfHlavny : public QMainWindow {
    Q_OBJECT

public:
    TfHlavny(Dialogy& dialogy, ObsluhaChyb& obsluhaChyb, QWidget* parent = nullptr);
    ~TfHlavny() override;

    // The document: the file the assessment is bound to and whether it has
    // changes no file holds yet.
    QString NazovSuboru;
    bool MaSubor = false;
    bool Zmena = false;

    // The inputs as the window holds them: texts from the edit fields, lane
    // counts from the lists (0 when a list has no item chosen), the numbers
    // and vehicle counts from their stored copies.
    Zadanie AktualneZadanie() const;
    const Vysledky& AktualneVysledky() const { return vysledky_; }

    // The window after reading a file: the texts go into their fields (which
    // marks the assessment changed), the rest is stored, the assessment counts
    // as unchanged, and then the lists, "Mo-okruh", the number fields and the
    // results column show it. Only a number with more decimals than its field
    // shows marks the assessment changed again.
    void ZobrazZadanie(const Zadanie& zadanie, const Vysledky& vysledky);
    // Its two halves, for a read that stops part way: the texts into their
    // fields, the lane lists set, everything else stored (no field shows it
    // yet); and the refresh of the flow, the number fields and the results
    // column from what is stored, which first keeps every stored number as
    // its field limits it.
    void PrevezmiZadanie(const Zadanie& zadanie, const Vysledky& vysledky);
    void ObnovOkno();
    // Empties the assessment as New does after its prompt and the unbinding:
    // the author, the lane lists and the chosen flow stay.
    void NoveZadanie();
    // The caption with the bound file, as New, Open and Save As show it.
    void ZobrazNazovSuboru();
    // Open once the file is chosen (from the open dialog or the command line):
    // reads it and binds the window to it, or tells why it was refused and
    // starts a new assessment. A file that cannot be read changes nothing;
    // its error goes to the general error handler.
    void OtvorSubor(const QString& cesta);

    Dialogy& dialogy() const { return dialogy_; }
    ObsluhaChyb& obsluhaChyb() const { return obsluhaChyb_; }
    // Runs a command; an error that escapes it goes to the general error
    // handler. False when an error ended the command.
    bool SpustiPrikaz(const std::function<void()>& prikaz);

    // The manual window, which lives from its first use to the end of the
    // program: `okno` gives it, made the first time it is asked for.
    void PripojManual(std::function<QWidget*()> okno);
    void PripojManual(QWidget* manual)
    {
        PripojManual([manual] { return manual; });
    }
    // The protocol preview, likewise.
    void PripojProtokol(std::function<TfProtokol*()> okno);
    void PripojProtokol(TfProtokol* protokol)
    {
        PripojProtokol([protokol] { return protokol; });
    }

    // The caption at creation and its prefix when a file is bound.
    static QString Titulok();

public slots:
    void mnNovyClick();
    void mnOtvorClick();
    void mnUlozClick();
    void mnUlozAkoClick();
    void mnExitClick();
    void mnPDFClick();
    void mnProtokolClick();
    void mnTlacClick();
    void mnRezervaClick();
    void mnManualClick();
    void mnUzivanieClick();
    void btVypocetClick();

signals:
    // A computation ran to its end; the reserve window follows it.
    void Vypocitane();

public:
    // Runs whenever the window closes: the save prompt, then the end of the
    // program. False when the user chose to stay (Zrušiť, or no file name for
    // the save); a failed save throws and keeps the window open as well.
    bool FormClose();

protected:
    void closeEvent(QCloseEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void FormCreate();
    void PripojOvladace();

    // The document. Uloz and UlozAko are false when the save dialog was
    // cancelled; a failed write throws and leaves Zmena as it was.
    bool Uloz();
    bool UlozAko();
    void Otvor();
    // The save prompt before changes could be lost: true when the command may
    // go on (saved, or the user chose not to save).
    bool PonukniUlozenie();

    // Unit vehicles.
    void btPocetJVClick();
    void rbtOkruhClick();
    void rbtVyjazdClick();
    void rbtVjazdClick();
    void ZapisIntenzity();
    void ZobrazPocty(const PocetVozidiel& pocty);
    PocetVozidiel& VybranePocty();
    void ZmenaPoctu(std::size_t kategoria, const CisloPole& pole);
    void edMotoChange();
    void edOsobChange();
    void edNakladChange();
    void edKlbakChange();
    void VymazJV();

    // Lane counts.
    void cbPruhyOkruhuChange();
    void cbPruhyVjazduChange();

    // Plain inputs.
    void edStavbaChange();
    void edVjazdChange();
    void edRokChange();
    void edDatumChange();
    void edAutorChange();
    void ZmenaCisla(double& kam, const CisloPole& pole);
    void edMoChange();
    void edMaChange();
    void edMeChange();
    void edBChange();
    void edBetaChange();
    void edGamaChange();
    void edPesoChange();
    void Label17Click();

    void ZobrazVysledky(const std::array<std::string, 10>& riadky);
    // The numbers and counts of the inputs limited to their fields' ranges.
    void ObmedzNaRozsahPoli();
    static std::string Oddelovac();
    static QString DnesnyDatum();
    // The locale's short date, or "d. M. yyyy" where the file could not hold it.
    static QString TextDatumu(const QDate& datum);

    std::unique_ptr<Ui::TfHlavny> ui;
    Dialogy& dialogy_;
    ObsluhaChyb& obsluhaChyb_;
    // Numbers and vehicle counts of the inputs; the texts and lane counts live
    // in their controls.
    Zadanie zadanie_;
    Vysledky vysledky_;
    // The calendar opens on the date last accepted in it.
    QDate datumKalendara_{2007, 4, 7};
    // The file dialogs open with the name last chosen in each.
    QString posledneOtvorenie_;
    QString posledneUlozenie_;
    std::function<QWidget*()> fManual_;
    std::function<TfProtokol*()> fProtokol_;
    QPointer<TfRezerva> fRezerva_;
    std::unique_ptr<QPrinter> tlaciaren_;
    // The PDF export's save dialog opens with the name chosen last.
    QString poslednyPdf_;
};
