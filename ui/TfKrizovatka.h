// The window of a whole roundabout: its identification, its arms, the matrix
// of turning movements with the flows of every entry, and every entry's
// results, all recomputed with each edit. The document decides; the window
// binds its controls to it.
#pragma once

#include "DokumentKrizovatky.h"
#include "RezervaKrizovatky.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class BunkyTabulky;
class CisloPole;
class Dialogy;
class ObrazokKrizovatkyPohlad;
class ObsluhaChyb;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
struct Posudenie;

class TfKrizovatka : public QMainWindow {
    Q_OBJECT

public:
    // `popisyVysledkov` are the captions of the main window's results grid.
    TfKrizovatka(Dialogy& dialogy, ObsluhaChyb& obsluhaChyb, QStringList popisyVysledkov,
                 QWidget* parent = nullptr);
    ~TfKrizovatka() override;

    DokumentKrizovatky& dokument() { return *dokument_; }
    const DokumentKrizovatky& dokument() const { return *dokument_; }

    // The main window: it takes an entry as a new assessment and opens the
    // ".kr1" files chosen in this window's open dialog.
    void PripojHlavne(std::function<void(const Posudenie&)> otvorVjazd,
                      std::function<void(const std::string&)> otvorPosudenie);
    // The manual, shown at its roundabout's section by the menu Nápoveda.
    void PripojManual(std::function<void()> zobrazManual) { manual_ = std::move(zobrazManual); }

    // A ".okr" chosen elsewhere (the main window, the command line): the save
    // prompt, then the file. Shows the window.
    void OtvorSubor(const QString& cesta);
    // The window closes: the save prompt; false when the user chose to stay.
    bool Zatvor();

    // Where the others hook in: the menus.
    QMenu* MenuSubor() const { return menuSubor_; }
    QMenu* MenuProtokol() const { return menuProtokol_; }
    QMenu* MenuUpravy() const { return menuUpravy_; }
    ObrazokKrizovatkyPohlad& Obrazok() const { return *obrazok_; }

    // The selected arm (its row in the arms table), 0 when none is selected.
    std::size_t VybraneRameno() const;

    // The protocol of the whole roundabout (TfKrizovatkaProtokol.cpp): the
    // preview, printing and the PDF, each with the pages the PDF has.
    void mnProtokolClick();
    void mnTlacClick();
    void mnPDFClick();
    // The roundabout's own preview window; none before the first preview.
    class TfProtokolKrizovatky* OknoProtokolu() const { return fProtokolKrizovatky_; }

public slots:
    void mnNovaClick();
    void mnOtvorClick();
    void mnUlozClick();
    void mnUlozAkoClick();
    void mnZatvorClick();
    void mnOtvorVjazdClick();
    void mnUlozVjazdyClick();
    void mnZositClick();
    void mnNacitajScitanieClick();
    void btVypocetClick();
    void btPridajClick();
    void btOdoberClick();
    void btHoreClick();
    void btDoleClick();
    void mnSpatClick();
    void mnZnovaClick();
    void mnManualClick();
    // The traffic states (TfKrizovatkaStavy.cpp).
    void cbStavActivated(int index);
    void edRokStavuChange(int rok);
    void btPridajStavClick();
    void btOdvodStavClick();
    void btPremenujStavClick();
    void btOdoberStavClick();
    void btStavHoreClick();
    void btStavDoleClick();
    void btPravidloClick();

signals:
    // The roundabout or its results changed: what shows them follows.
    void Prepocitane();

protected:
    void closeEvent(QCloseEvent* udalost) override;

private:
    void VytvorOvladace();
    void VytvorMenu();
    bool SpustiPrikaz(const std::function<void()>& prikaz);
    // Every control from the document, after a command replaced the
    // roundabout or changed its arms.
    void ZobrazVsetko();
    // What follows from the inputs: the sums, the flows, the results.
    void ZobrazVypocet();
    // The reserve's table at the yearly growth the field holds.
    void ZobrazRezervu();
    void ZobrazTitulok();
    void ZmenaPocetRamien();
    void PresunVyber(std::size_t index);
    // The menu Úpravy says what Undo and Redo would do.
    void ZobrazSpat();
    // An edit of the document from a control, then what follows from it.
    void Uprav(const std::function<void(OkruznaKrizovatka&)>& uprava, const std::string& popis,
               const std::string& skupina);
    // The controls of every arm and movement, made when the number of arms changed.
    void VytvorBunky(int n);
    // The matrix's columns as wide as their widest number.
    void NastavSirkyMatice();
    void Vloz(TabulkaKrizovatky kam, int riadok, int stlpec);
    void KalendarDatumu();

    Dialogy& dialogy_;
    ObsluhaChyb& obsluhaChyb_;
    QStringList popisyVysledkov_;
    std::unique_ptr<Pouzivatel> pouzivatel_;
    std::unique_ptr<DokumentKrizovatky> dokument_;
    std::function<void(const Posudenie&)> otvorVjazd_;
    // The controls are being filled from the document: that is no edit.
    bool plni_ = false;

    QMenu* menuSubor_ = nullptr;
    QMenu* menuProtokol_ = nullptr;
    QMenu* menuUpravy_ = nullptr;
    QAction* mnSpat_ = nullptr;
    QAction* mnZnova_ = nullptr;
    std::function<void()> manual_;
    QSplitter* spHlavny_ = nullptr;
    BunkyTabulky* bunkyRamien_ = nullptr;
    BunkyTabulky* bunkyPohybov_ = nullptr;
    QLineEdit* edStavba_ = nullptr;
    QLineEdit* edRok_ = nullptr;
    QLineEdit* edDatum_ = nullptr;
    QLineEdit* edAutor_ = nullptr;
    QSpinBox* edPocetRamien_ = nullptr;
    QTableWidget* sgRamena_ = nullptr;
    QTableWidget* sgPohyby_ = nullptr;
    QTableWidget* sgVysledky_ = nullptr;
    QPlainTextEdit* edSpravy_ = nullptr;
    ObrazokKrizovatkyPohlad* obrazok_ = nullptr;
    QTableWidget* sgRezerva_ = nullptr;
    CisloPole* edRastRocne_ = nullptr;
    QLabel* lbRok_ = nullptr;
    // The roundabout's crossings of the boundaries, as of the last computation.
    std::vector<PrechodKrizovatky> prechody_;

    // The traffic states' (TfKrizovatkaStavy.cpp): the selector above the
    // arms, the rule above a derived state's matrix and the summary tab.
    QWidget* VytvorVyberStavu(QWidget* rodic);
    QWidget* VytvorPravidlo(QWidget* rodic);
    QWidget* VytvorSuhrn(QWidget* rodic);
    // The selector, the year and the rule of the selected state; a derived
    // state's matrix read-only.
    void ZobrazStavy();
    // Entries × states, each entry's worst state marked.
    void ZobrazSuhrn();
    // A state command done: everything shows the document again.
    void PoPrikazeStavu(bool vykonany);
    QComboBox* cbStav_ = nullptr;
    QSpinBox* edRokStavu_ = nullptr;
    QPushButton* btStavHore_ = nullptr;
    QPushButton* btStavDole_ = nullptr;
    QWidget* gbPravidlo_ = nullptr;
    QLabel* lbPravidlo_ = nullptr;
    QTableWidget* sgSuhrn_ = nullptr;
    QLabel* lbNajhorsi_ = nullptr;

    // The protocol's (TfKrizovatkaProtokol.cpp): its commands in the menu
    // Protokol, and the preview following every recomputation while shown.
    void VytvorMenuProtokolu();
    void ZobrazProtokol();
    class TfProtokolKrizovatky* fProtokolKrizovatky_ = nullptr;
    // One printer for the window's life, so the print dialog offers what was chosen last.
    std::shared_ptr<class QPrinter> tlaciaren_;
};
