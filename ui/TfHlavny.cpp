/*
 * Builds the main window and ties its controls to the one Dokument. The constructor sets up fonts,
 * number fields, text validators and both grids, then connects every handler through a wrapper
 * that runs it under the general error handler. Edits flow from the fields into the document
 * through the change handlers; the other way, ZobrazPosudenie and FormCreate fill the fields with
 * plni_ set, so the handlers that fire on those changes write nothing back. Computation and the
 * unit-vehicle conversion run in the document, and their texts land in the two grids.
 */
#include "TfHlavny.h"

#include "CisloPole.h"
#include "Cp1250.h"
#include "Datum.h"
#include "Dialogy.h"
#include "FormatCisel.h"
#include "JednotkoveVozidla.h"
#include "KolieskoLenSFokusom.h"
#include "Metoda.h"
#include "ObsluhaChyb.h"
#include "Oddelovac.h"
#include "Pisma.h"
#include "PoliaZadania.h"
#include "PopisyVysledkov.h"
#include "PouzivatelDialogmi.h"
#include "TextovyValidator.h"
#include "TfInfo.h"
#include "Vypocet.h"
#include "Vyrobca.h"
#include "ZUtf8.h"
#include "ZuzeniePisma.h"
#include "ui_TfHlavny.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QShortcut>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// QLineEdit's own maximum length, which stands for no limit.
constexpr int kBezLimitu = 32767;

// Runs no handler: those follow the user's choice only.
void NastavPruhy(QComboBox& zoznam, int pruhy)
{
    // A lane count with no list item leaves the list's current item as it is; setCurrentIndex
    // emits no activated, so no handler runs.
    if (const std::optional<int> polozka = PolozkaPruhov(pruhy))
        zoznam.setCurrentIndex(*polozka);
}

} // namespace

// dokument_ receives *pouzivatel_, so pouzivatel_ must stay declared before dokument_ in the
// class; the document also gets a callable that gives today's date as text.
TfHlavny::TfHlavny(Dialogy& dialogy, ObsluhaChyb& obsluhaChyb, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfHlavny>())
    , dialogy_(dialogy)
    , obsluhaChyb_(obsluhaChyb)
    , pouzivatel_(std::make_unique<PouzivatelDialogmi>(dialogy))
    , dokument_(*pouzivatel_, [] { return TextDatumu(Dnes()); })
{
    // Must come first: everything below reaches the controls through ui, and NastavPolia finds its
    // fields by name among them.
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(688, 680);
    NastavPolia();

    ui->Label20->setText(ZUtf8(Rozriedeny(kWebVyrobcu)));
    NastavPismaFormulara();
    ZuzPopisky(*this);
    // Label17 has no click signal; eventFilter below takes its mouse releases and opens the
    // calendar.
    ui->Label17->installEventFilter(this);

    // The form's length limit holds for typing only: Qt's own would also cut a
    // longer text that a file brings, and the next save would lose its end.
    // Not even Qt's default may stay, so a text of any length is kept whole.
    for (QLineEdit* pole : {ui->edStavba, ui->edVjazd, ui->edRok, ui->edDatum, ui->edAutor}) {
        // A limit below Qt's default is kept for typing; the default means none. E.g. maxLength 40
        // gives najviac 40, maxLength 32767 gives 0.
        const int najviac = pole->maxLength() < kBezLimitu ? pole->maxLength() : 0;
        pole->setMaxLength(std::numeric_limits<int>::max());
        // The validator is made a child of the field, which thus deletes it, and it takes the
        // field's present text as one the program set.
        pole->setValidator(new TextovyValidator(najviac, pole));
    }

    ui->sgVysledky->setColumnWidth(0, 278);
    ui->sgVysledky->setColumnWidth(1, 68);
    QFont hodnoty(QStringLiteral("Arial"));
    hodnoty.setPixelSize(12);
    hodnoty.setBold(true);
    // Column 0's items come from the form file; column 1's are made here because ZobrazVysledky
    // writes into them. Their flags leave out ItemIsEditable, so the user cannot edit a result.
    for (int riadok = 0; riadok < ui->sgVysledky->rowCount(); ++riadok) {
        ui->sgVysledky->item(riadok, 0)->setBackground(palette().button());
        auto* bunka = new QTableWidgetItem;
        bunka->setFont(hodnoty);
        bunka->setTextAlignment(Qt::AlignCenter);
        bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ui->sgVysledky->setItem(riadok, 1, bunka);
    }
    ui->sgVysledky->setItemDelegateForColumn(0, new PopisyVysledkov(ui->sgVysledky));
    // ZobrazJV and VymazJV write into these column-0 items, so each row needs one.
    for (int riadok = 0; riadok < ui->sgJV->rowCount(); ++riadok) {
        auto* bunka = new QTableWidgetItem;
        bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ui->sgJV->setItem(riadok, 0, bunka);
    }

    // Handlers are connected before FormCreate, so its setting of the date does reach
    // edDatumChange; plni_ keeps that from counting as an edit.
    PripojOvladace();
    FormCreate();
    ui->sgJV->setFocus();
}

TfHlavny::~TfHlavny() = default;

// The number fields allow and show what the field table gives them; the form
// only places them.
void TfHlavny::NastavPolia()
{
    // Each entry names its field by meno after the prefix "ed": meno "Mo" finds edMo. A name with
    // no field fails the assertion.
    for (const PoleZadania& p : kPoliaZadania) {
        auto* pole = findChild<CisloPole*>(QStringLiteral("ed") + ZUtf8(p.meno));
        Q_ASSERT(pole);
        pole->Nastav(p);
    }
}

// Fonts and colours, not style sheets: the same look, without matching style
// rules against every control of the form while the window is being built.
void TfHlavny::NastavPismaFormulara()
{
    constexpr Pismo kZaklad{"MS Sans Serif", 11};
    constexpr Pismo kSkupina{"MS Sans Serif", 11, true};
    constexpr Pismo kPopis{"Tahoma", 11};
    constexpr Pismo kTucnyPopis{"Tahoma", 11, true};
    const std::pair<QWidget*, Pismo> pisma[] = {
        {ui->KlientskaOblast, kZaklad},
        {ui->Label20, {"Bitstream Vera Sans", 13, true}},
        {ui->GroupBox1, kSkupina},
        {ui->Label5, kPopis},
        {ui->Label6, kPopis},
        {ui->Label7, kPopis},
        {ui->Label8, kPopis},
        {ui->GroupBox2, kSkupina},
        {ui->Label10, kTucnyPopis},
        {ui->Label12, kTucnyPopis},
        {ui->btVypocet, kSkupina},
        {ui->GroupBox3, kTucnyPopis},
        {ui->Label17, {"MS Sans Serif", 11, false, true}},
    };
    for (const auto& [ovladac, pismo] : pisma)
        NastavPismo(*ovladac, pismo);
    // White on the logo's black; black in the conversion group whatever the desktop's colours.
    NastavFarbuTextu(*ui->Label20, Qt::white);
    NastavFarbuTextu(*ui->GroupBox1, Qt::black);
}

void TfHlavny::PripojOvladace()
{
    // Every handler runs as a command of its own, under the general error handler.
    const auto prikaz = [this](void (TfHlavny::*obsluha)()) {
        // Turns a member handler into a callable for connect; each call runs the handler through
        // SpustiPrikaz, so an exception it throws goes to obsluhaChyb_.
        return [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); };
    };

    connect(ui->mnNovy, &QAction::triggered, this, prikaz(&TfHlavny::mnNovyClick));
    connect(ui->mnOtvor, &QAction::triggered, this, prikaz(&TfHlavny::mnOtvorClick));
    connect(ui->mnUloz, &QAction::triggered, this, prikaz(&TfHlavny::mnUlozClick));
    connect(ui->mnUlozAko, &QAction::triggered, this, prikaz(&TfHlavny::mnUlozAkoClick));
    connect(ui->mnPdf, &QAction::triggered, this, prikaz(&TfHlavny::mnPDFClick));
    connect(ui->mnExit, &QAction::triggered, this, prikaz(&TfHlavny::mnExitClick));
    connect(ui->mnProtokol, &QAction::triggered, this, prikaz(&TfHlavny::mnProtokolClick));
    connect(ui->mnTlac, &QAction::triggered, this, prikaz(&TfHlavny::mnTlacClick));
    connect(ui->mnRezerva, &QAction::triggered, this, prikaz(&TfHlavny::mnRezervaClick));
    connect(ui->mnManual, &QAction::triggered, this, prikaz(&TfHlavny::mnManualClick));
    connect(ui->mnUzivanie, &QAction::triggered, this, prikaz(&TfHlavny::mnUzivanieClick));

    // The toolbar buttons run the same handlers as their menu items.
    connect(ui->SpeedButton1, &QToolButton::clicked, this, prikaz(&TfHlavny::mnNovyClick));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, prikaz(&TfHlavny::mnOtvorClick));
    connect(ui->SpeedButton3, &QToolButton::clicked, this, prikaz(&TfHlavny::mnUlozClick));
    connect(ui->SpeedButton4, &QToolButton::clicked, this, prikaz(&TfHlavny::mnUlozAkoClick));
    connect(ui->SpeedButton5, &QToolButton::clicked, this, prikaz(&TfHlavny::mnProtokolClick));
    connect(ui->SpeedButton6, &QToolButton::clicked, this, prikaz(&TfHlavny::mnTlacClick));
    connect(ui->SpeedButton7, &QToolButton::clicked, this, prikaz(&TfHlavny::mnExitClick));

    connect(ui->btVypocet, &QToolButton::clicked, this, prikaz(&TfHlavny::btVypocetClick));
    connect(ui->btPocetJV, &QToolButton::clicked, this, prikaz(&TfHlavny::btPocetJVClick));

    // The flat buttons take no focus; their keys press them, so the key runs
    // exactly what the mouse does. F9 recalculates as in a spreadsheet.
    const auto kluc = [this](QKeySequence klavesy, QToolButton* tlacidlo) {
        // The shortcut has the window as parent and Qt's default window context, and calls
        // click(), so the button's own clicked connection runs the handler.
        connect(new QShortcut(klavesy, this), &QShortcut::activated, tlacidlo, &QToolButton::click);
    };
    kluc(QKeySequence(Qt::Key_F9), ui->btVypocet);
    kluc(QKeySequence(Qt::CTRL | Qt::Key_J), ui->btPocetJV);
    // The date field opens its calendar as a date picker does.
    auto* kalendar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), ui->edDatum);
    // WidgetShortcut: Alt+Down works only while edDatum has the focus.
    kalendar->setContext(Qt::WidgetShortcut);
    connect(kalendar, &QShortcut::activated, this,
            [this] { SpustiPrikaz([this] { Label17Click(); }); });

    // Scrolling over the form changes no list.
    KolieskoLenSFokusom(*ui->cbPruhyOkruhu);
    KolieskoLenSFokusom(*ui->cbPruhyVjazdu);

    // A radio button's handler follows its state, also when the program selects it.
    const auto vyber = [this, prikaz](QRadioButton* tlacidlo, void (TfHlavny::*obsluha)()) {
        // Switching buttons emits toggled(false) for the old one and toggled(true) for the new;
        // only the second runs a handler. ZobrazTok's setChecked thus also reaches ZvolTok, but
        // only when the button was not checked already.
        connect(tlacidlo, &QRadioButton::toggled, this, [spusti = prikaz(obsluha)](bool zapnute) {
            if (zapnute)
                spusti();
        });
    };
    vyber(ui->rbtOkruh, &TfHlavny::rbtOkruhClick);
    vyber(ui->rbtVyjazd, &TfHlavny::rbtVyjazdClick);
    vyber(ui->rbtVjazd, &TfHlavny::rbtVjazdClick);
    // The direction buttons are one Tab stop, the chosen one, from either side;
    // the arrows move among them.
    for (QRadioButton* tlacidlo : {ui->rbtOkruh, ui->rbtVyjazd, ui->rbtVjazd}) {
        const auto zastavka = [tlacidlo](bool zapnute) {
            tlacidlo->setFocusPolicy(zapnute ? Qt::StrongFocus : Qt::ClickFocus);
        };
        // toggled fires only on a change, so the starting state is set by hand once.
        zastavka(tlacidlo->isChecked());
        connect(tlacidlo, &QRadioButton::toggled, tlacidlo, zastavka);
    }

    // Lists follow the user's choice only, even of the item already chosen.
    connect(ui->cbPruhyOkruhu, &QComboBox::activated, this, prikaz(&TfHlavny::cbPruhyOkruhuChange));
    connect(ui->cbPruhyVjazdu, &QComboBox::activated, this, prikaz(&TfHlavny::cbPruhyVjazduChange));

    // Edit fields follow every change of their text, typed or set.
    connect(ui->edStavba, &QLineEdit::textChanged, this, prikaz(&TfHlavny::edStavbaChange));
    connect(ui->edVjazd, &QLineEdit::textChanged, this, prikaz(&TfHlavny::edVjazdChange));
    connect(ui->edRok, &QLineEdit::textChanged, this, prikaz(&TfHlavny::edRokChange));
    connect(ui->edDatum, &QLineEdit::textChanged, this, prikaz(&TfHlavny::edDatumChange));
    connect(ui->edAutor, &QLineEdit::textChanged, this, prikaz(&TfHlavny::edAutorChange));

    connect(ui->edMo, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edMoChange));
    connect(ui->edMa, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edMaChange));
    connect(ui->edMe, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edMeChange));
    connect(ui->edB, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edBChange));
    connect(ui->edBeta, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edBetaChange));
    connect(ui->edGama, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edGamaChange));
    connect(ui->edPeso, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edPesoChange));
    connect(ui->edMoto, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edMotoChange));
    connect(ui->edOsob, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edOsobChange));
    connect(ui->edNaklad, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edNakladChange));
    connect(ui->edKlbak, &CisloPole::ZmenaHodnoty, this, prikaz(&TfHlavny::edKlbakChange));
}

bool TfHlavny::SpustiPrikaz(const std::function<void()>& prikaz)
{
    return obsluhaChyb_.Spusti(prikaz);
}

void TfHlavny::PripojManual(std::function<QWidget*()> okno)
{
    // Kept as given and called on every mnManualClick; an empty callable leaves that command
    // without effect.
    fManual_ = std::move(okno);
}

void TfHlavny::FormCreate()
{
    // Cleared first so that refilling from kPolozkyPruhov never doubles the items.
    for (QComboBox* zoznam : {ui->cbPruhyOkruhu, ui->cbPruhyVjazdu}) {
        zoznam->clear();
        for (std::string_view polozka : kPolozkyPruhov)
            zoznam->addItem(ZUtf8(polozka));
    }
    const Zadanie& z = dokument_.Obsah().zadanie;
    NastavPruhy(*ui->cbPruhyOkruhu, z.PruhyOkruhu);
    NastavPruhy(*ui->cbPruhyVjazdu, z.PruhyVjazdu);
    // Only the date is set here, and plni_ keeps that shown text from being written back as an
    // edit.
    plni_ = true;
    ui->edDatum->setText(QString::fromStdString(z.Datum));
    plni_ = false;
    ZobrazTitulok();
}

std::string TfHlavny::Oddelovac()
{
    return DesatinnyOddelovacUtf8();
}

// ---------------------------------------------------------------- the assessment

void TfHlavny::ZobrazPosudenie(Dokument::Nahrada nahrada)
{
    // Nothing was replaced: the fields keep what they show.
    if (nahrada == Dokument::Nahrada::Ziadna)
        return;
    const Zadanie& z = dokument_.Obsah().zadanie;
    // Set for the whole fill, so no textChanged or ZmenaHodnoty handler writes the shown values
    // back; it is cleared before the results are shown.
    plni_ = true;
    // A byte the file's code page leaves undefined shows as U+FFFD.
    const auto zobraz = [](QLineEdit& pole, const std::string& text) {
        // fromStdString reads UTF-8, so the stored text goes through Cp1250NaZobrazenie first.
        pole.setText(QString::fromStdString(Cp1250NaZobrazenie(text)));
    };
    // setText leaves a field unmodified, so its TextovyValidator keeps a longer text whole and
    // widens the typing room to that text's length.
    zobraz(*ui->edStavba, z.Stavba);
    zobraz(*ui->edVjazd, z.Vjazd);
    zobraz(*ui->edRok, z.Rok);
    zobraz(*ui->edDatum, z.Datum);
    zobraz(*ui->edAutor, z.Autor);
    NastavPruhy(*ui->cbPruhyOkruhu, z.PruhyOkruhu);
    NastavPruhy(*ui->cbPruhyVjazdu, z.PruhyVjazdu);
    // ZobrazTok may run ZvolTok through the toggled handler, which also clears and shows counts;
    // the two calls after it cover a button that was already checked and emits nothing.
    ZobrazTok();
    VymazJV();
    ZobrazPocty();
    ZobrazIntenzity();
    ui->edB->NastavHodnotu(z.B);
    ui->edBeta->NastavHodnotu(z.Beta);
    ui->edGama->NastavHodnotu(z.Gama);
    ui->edPeso->NastavHodnotu(z.Peso);
    plni_ = false;
    // A file brings its stored results; any other replacement clears all ten rows with empty
    // texts.
    if (nahrada == Dokument::Nahrada::ZoSuboru)
        ZobrazVysledky(RiadkyZVysledkov(dokument_.Obsah().vysledky, Oddelovac()));
    else
        ZobrazVysledky({});
    RezervaNovehoPosudenia();
}

void TfHlavny::ZobrazVysledky(const std::array<std::string, 10>& riadky)
{
    // riadky has ten entries, and the grid must have at least ten rows with the column-1 items
    // made in the constructor.
    for (int riadok = 0; riadok < 10; ++riadok)
        ui->sgVysledky->item(riadok, 1)->setText(
            QString::fromStdString(riadky[static_cast<std::size_t>(riadok)]));
}

// ---------------------------------------------------------------- computation

void TfHlavny::btVypocetClick()
{
    Vypocet();
}

bool TfHlavny::Vypocet()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // Vypocitaj takes the decimal separator for its result texts.
    return ZobrazVypocet(dokument_.Vypocitaj(Oddelovac()));
}

bool TfHlavny::ZobrazVypocet(const VypocetVysledok& vypocet)
{
    // A computation that did not run changes no field and emits no Vypocitane.
    if (!vypocet.Vykonany)
        return false;
    // Two decimals, which the fields show exactly: no change is announced.
    ui->edBeta->NastavHodnotu(dokument_.Obsah().zadanie.Beta);
    ui->edGama->NastavHodnotu(dokument_.Obsah().zadanie.Gama);
    ZobrazVysledky(vypocet.Riadky);
    // Emitted only after the results are shown, so whatever follows the signal sees them.
    emit Vypocitane();
    return true;
}

// ---------------------------------------------------------------- unit vehicles

void TfHlavny::ZobrazTok()
{
    const std::pair<QRadioButton*, Dokument::Tok> tlacidla[] = {
        {ui->rbtOkruh, Dokument::Tok::Okruh},
        {ui->rbtVyjazd, Dokument::Tok::Vyjazd},
        {ui->rbtVjazd, Dokument::Tok::Vjazd},
    };
    // Only the button of the document's flow is checked here; none is unchecked directly.
    for (const auto& [tlacidlo, tok] : tlacidla)
        if (tok == dokument_.VybranyTok())
            tlacidlo->setChecked(true);
}

void TfHlavny::VymazJV()
{
    // Every row is emptied, whatever the grid's row count.
    for (int riadok = 0; riadok < ui->sgJV->rowCount(); ++riadok)
        ui->sgJV->item(riadok, 0)->setText(QString());
}

void TfHlavny::ZobrazPocty()
{
    // Indices 0 to 3 are the same ones the four count handlers pass to ZmenaPoctu, so each
    // category keeps one field.
    const PocetVozidiel& pocty = dokument_.Pocty();
    ui->edMoto->NastavHodnotu(pocty[0]);
    ui->edOsob->NastavHodnotu(pocty[1]);
    ui->edNaklad->NastavHodnotu(pocty[2]);
    ui->edKlbak->NastavHodnotu(pocty[3]);
}

void TfHlavny::ZvolTok(Dokument::Tok tok)
{
    // The conversion shown belonged to the former flow, so it is cleared; the counts are read
    // again after the choice.
    dokument_.ZvolTok(tok);
    VymazJV();
    ZobrazPocty();
}

void TfHlavny::rbtOkruhClick()
{
    ZvolTok(Dokument::Tok::Okruh);
}

void TfHlavny::rbtVyjazdClick()
{
    ZvolTok(Dokument::Tok::Vyjazd);
}

void TfHlavny::rbtVjazdClick()
{
    ZvolTok(Dokument::Tok::Vjazd);
}

void TfHlavny::ZmenaPoctu(std::size_t kategoria, const CisloPole& pole)
{
    // CelaHodnota gives the field's whole-number value; while plni_ is set nothing reaches the
    // document.
    if (!plni_)
        dokument_.ZmenPocet(kategoria, pole.CelaHodnota());
}

void TfHlavny::edMotoChange()
{
    ZmenaPoctu(0, *ui->edMoto);
}
void TfHlavny::edOsobChange()
{
    ZmenaPoctu(1, *ui->edOsob);
}
void TfHlavny::edNakladChange()
{
    ZmenaPoctu(2, *ui->edNaklad);
}
void TfHlavny::edKlbakChange()
{
    ZmenaPoctu(3, *ui->edKlbak);
}

void TfHlavny::ZobrazJV(const PrepocetJV& prepocet)
{
    // TextyJV gives five texts, written into rows 0 to 4, which the grid must have.
    const std::array<std::string, 5> texty = TextyJV(prepocet, Oddelovac());
    for (std::size_t i = 0; i < texty.size(); ++i)
        ui->sgJV->item(static_cast<int>(i), 0)->setText(QString::fromStdString(texty[i]));
}

void TfHlavny::ZobrazIntenzity()
{
    const Zadanie& z = dokument_.Obsah().zadanie;
    ui->edMo->NastavHodnotu(z.Mo);
    ui->edMa->NastavHodnotu(z.Ma);
    ui->edMe->NastavHodnotu(z.Me);
}

void TfHlavny::btPocetJVClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // PrepocitajNaJV calls back with the conversion to show it; only when it returns true are the
    // intensities read back from the document and shown.
    if (dokument_.PrepocitajNaJV([this](const PrepocetJV& prepocet) { ZobrazJV(prepocet); }))
        ZobrazIntenzity();
}

// ---------------------------------------------------------------- lane counts

void TfHlavny::cbPruhyOkruhuChange()
{
    // The item's index is turned back into a lane count; afterwards focus goes to Beta, which
    // shows the value the document holds after the choice.
    dokument_.ZvolPruhyOkruhu(PruhyPolozky(ui->cbPruhyOkruhu->currentIndex()));
    ui->edBeta->setFocus();
    ui->edBeta->NastavHodnotu(dokument_.Obsah().zadanie.Beta);
}

void TfHlavny::cbPruhyVjazduChange()
{
    // Likewise for the entry's lanes and Gama.
    dokument_.ZvolPruhyVjazdu(PruhyPolozky(ui->cbPruhyVjazdu->currentIndex()));
    ui->edGama->setFocus();
    ui->edGama->NastavHodnotu(dokument_.Obsah().zadanie.Gama);
}

// ---------------------------------------------------------------- plain inputs

void TfHlavny::ZmenaTextu(std::string Zadanie::*kam, const QLineEdit& pole)
{
    // The undefined bytes the field shows as U+FFFD go back into the file as they came.
    if (!plni_) {
        // toStdString gives UTF-8; the stored text is passed in as it stands and then replaced by
        // the converted result.
        std::string& text = dokument_.Uprav().*kam;
        text = Cp1250ZoZobrazenia(pole.text().toStdString(), text);
    }
}

void TfHlavny::edStavbaChange()
{
    ZmenaTextu(&Zadanie::Stavba, *ui->edStavba);
}
void TfHlavny::edVjazdChange()
{
    ZmenaTextu(&Zadanie::Vjazd, *ui->edVjazd);
}
void TfHlavny::edRokChange()
{
    ZmenaTextu(&Zadanie::Rok, *ui->edRok);
}
void TfHlavny::edDatumChange()
{
    ZmenaTextu(&Zadanie::Datum, *ui->edDatum);
}
void TfHlavny::edAutorChange()
{
    ZmenaTextu(&Zadanie::Autor, *ui->edAutor);
}

void TfHlavny::ZmenaCisla(double Zadanie::*kam, const CisloPole& pole)
{
    // Hodnota is the field's value as a double; a filled value is skipped through plni_.
    if (!plni_)
        dokument_.Uprav().*kam = pole.Hodnota();
}

void TfHlavny::edMoChange()
{
    ZmenaCisla(&Zadanie::Mo, *ui->edMo);
}
void TfHlavny::edMaChange()
{
    ZmenaCisla(&Zadanie::Ma, *ui->edMa);
}
void TfHlavny::edMeChange()
{
    ZmenaCisla(&Zadanie::Me, *ui->edMe);
}
void TfHlavny::edBChange()
{
    ZmenaCisla(&Zadanie::B, *ui->edB);
}
void TfHlavny::edBetaChange()
{
    ZmenaCisla(&Zadanie::Beta, *ui->edBeta);
}
void TfHlavny::edGamaChange()
{
    ZmenaCisla(&Zadanie::Gama, *ui->edGama);
}

void TfHlavny::edPesoChange()
{
    // Peso takes the field's whole-number value, not Hodnota, so it does not go through
    // ZmenaCisla.
    if (!plni_)
        dokument_.Uprav().Peso = ui->edPeso->CelaHodnota();
}

void TfHlavny::Label17Click()
{
    // The calendar opens on the date the field holds, or on today.
    const Datum d = DatumKalendara(ui->edDatum->text().toStdString());
    const std::optional<QDate> datum = dialogy_.Kalendar(QDate(d.Rok, d.Mesiac, d.Den));
    // A cancelled calendar leaves the field as it was.
    if (!datum)
        return;
    // plni_ stays false here, so this set text reaches the document through edDatumChange, unlike
    // the date FormCreate sets.
    ui->edDatum->setText(
        QString::fromStdString(TextDatumu({datum->year(), datum->month(), datum->day()})));
}

bool TfHlavny::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Only a left-button release inside the label counts, as a click: a press on it released
    // outside does nothing.
    if (objekt == ui->Label17 && udalost->type() == QEvent::MouseButtonRelease) {
        const auto* mys = static_cast<QMouseEvent*>(udalost);
        if (mys->button() == Qt::LeftButton &&
            ui->Label17->rect().contains(mys->position().toPoint())) {
            SpustiPrikaz([this] { Label17Click(); });
            // The event is consumed once the calendar command has run.
            return true;
        }
    }
    // Every other event, of any object, goes on to QMainWindow.
    return QMainWindow::eventFilter(objekt, udalost);
}

// ---------------------------------------------------------------- commands

void TfHlavny::mnManualClick()
{
    // An empty callable or a null window leaves the command without effect.
    QWidget* manual = fManual_ ? fManual_() : nullptr;
    if (!manual)
        return;
    // The same window is brought forward each time; raise and activateWindow put one already open
    // back on top.
    manual->show();
    manual->raise();
    manual->activateWindow();
}

void TfHlavny::mnUzivanieClick()
{
    // fInfo lives on the stack with this window as parent and is destroyed when the method
    // returns.
    TfInfo fInfo(this);
    dialogy_.ZobrazModalne(fInfo);
}
