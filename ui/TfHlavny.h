// The main window: the one current assessment is entered here, its results
// are shown here, and every command starts from its menu and toolbar.
#pragma once

#include "Dokument.h"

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
class QLineEdit;
class QPrinter;
class TfKrizovatka;
class TfProtokol;
class TfRezerva;
class Dialogy;
class ObsluhaChyb;

class TfHlavny : public QMainWindow {
    Q_OBJECT

public:
    TfHlavny(Dialogy& dialogy, ObsluhaChyb& obsluhaChyb, QWidget* parent = nullptr);
    ~TfHlavny() override;

    // The assessment, its file and its changes; the window shows it and
    // writes every edit into it.
    Dokument& dokument() { return dokument_; }
    const Dokument& dokument() const { return dokument_; }

    // The fields after a command replaced the assessment: a new one keeps the
    // chosen flow; one from a file shows the flow on the roundabout. Nothing
    // the fields show this way counts as a change.
    void ZobrazPosudenie(Dokument::Nahrada nahrada);
    // A ".kr1" chosen elsewhere (another window's open dialog, the command
    // line): the save prompt, then the file; a file that is refused or cannot
    // be read changes nothing, and its error goes to the general error handler.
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

    // The roundabout's window, made the first time it is asked for: Súbor gets
    // "Nová okružná križovatka", and a ".okr" chosen in Open goes to it.
    void PripojKrizovatku(std::function<TfKrizovatka*()> okno);
    // A ".okr" from the command line, in the roundabout's window.
    void OtvorKrizovatku(const QString& cesta);
    // An entry of the roundabout as a new, unsaved assessment (after the save prompt).
    void OtvorVjazd(const Posudenie& vjazd);
    // The captions of the results grid, row by row.
    QStringList PopisyMriezky() const;

public slots:
    void mnNovyClick();
    void mnNovaKrizovatkaClick();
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
    void NastavPolia();
    void NastavPismaFormulara();
    void PripojOvladace();

    // The caption the document gives.
    void ZobrazTitulok();

    // The computation, its results shown; true when it ran.
    bool Vypocet();
    // What a computation that ran changed: the coefficients and the results.
    bool ZobrazVypocet(const VypocetVysledok& vypocet);
    // Before the protocol: the document computes and says whether it may be made.
    bool PripravProtokol();

    // Unit vehicles.
    void btPocetJVClick();
    void rbtOkruhClick();
    void rbtVyjazdClick();
    void rbtVjazdClick();
    void ZvolTok(Dokument::Tok tok);
    void ZobrazTok();
    void ZobrazPocty();
    void ZobrazIntenzity();
    void ZobrazJV(const PrepocetJV& prepocet);
    void ZmenaPoctu(std::size_t kategoria, const CisloPole& pole);
    void edMotoChange();
    void edOsobChange();
    void edNakladChange();
    void edKlbakChange();
    void VymazJV();

    // An open reserve window shows the new assessment's reserve, or closes
    // when its computation would be refused.
    void RezervaNovehoPosudenia();

    // Lane counts.
    void cbPruhyOkruhuChange();
    void cbPruhyVjazduChange();

    // Plain inputs.
    void edStavbaChange();
    void edVjazdChange();
    void edRokChange();
    void edDatumChange();
    void edAutorChange();
    void ZmenaTextu(std::string Zadanie::*kam, const QLineEdit& pole);
    void ZmenaCisla(double Zadanie::*kam, const CisloPole& pole);
    void edMoChange();
    void edMaChange();
    void edMeChange();
    void edBChange();
    void edBetaChange();
    void edGamaChange();
    void edPesoChange();
    void Label17Click();

    void ZobrazVysledky(const std::array<std::string, 10>& riadky);
    static std::string Oddelovac();

    std::unique_ptr<Ui::TfHlavny> ui;
    Dialogy& dialogy_;
    ObsluhaChyb& obsluhaChyb_;
    std::unique_ptr<Pouzivatel> pouzivatel_;
    Dokument dokument_;
    // The fields are being filled from the document: that is no edit.
    bool plni_ = false;
    std::function<QWidget*()> fManual_;
    std::function<TfProtokol*()> fProtokol_;
    QPointer<TfRezerva> fRezerva_;
    std::function<TfKrizovatka*()> fKrizovatka_;
    QPointer<TfKrizovatka> krizovatka_;
    std::unique_ptr<QPrinter> tlaciaren_;
};
