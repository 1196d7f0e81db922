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
#include "Pisma.h"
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

// Lane count 1..3 chooses its item, 0 leaves the list without a choice; any
// other count leaves the list as it was. Runs no handler: those follow the
// user's choice only.
void NastavPruhy(QComboBox& zoznam, int pruhy)
{
    if (pruhy >= 1 && pruhy <= 3)
        zoznam.setCurrentIndex(pruhy - 1);
    else if (pruhy == 0)
        zoznam.setCurrentIndex(-1);
}

} // namespace

TfHlavny::TfHlavny(Dialogy& dialogy, ObsluhaChyb& obsluhaChyb, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfHlavny>())
    , dialogy_(dialogy)
    , obsluhaChyb_(obsluhaChyb)
    , pouzivatel_(std::make_unique<PouzivatelDialogmi>(dialogy))
    , dokument_(*pouzivatel_, [] { return TextDatumu(Dnes()); })
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(688, 680);

    ui->Label20->setText(ZUtf8(Rozriedeny(kWebVyrobcu)));
    NastavPismaFormulara();
    ZuzPopisky(*this);
    ui->Label17->installEventFilter(this);

    // The form's length limit holds for typing only: Qt's own would also cut a
    // longer text that a file brings, and the next save would lose its end.
    // Not even Qt's default may stay, so a text of any length is kept whole.
    for (QLineEdit* pole : {ui->edStavba, ui->edVjazd, ui->edRok, ui->edDatum, ui->edAutor}) {
        const int najviac = pole->maxLength() < kBezLimitu ? pole->maxLength() : 0;
        pole->setMaxLength(std::numeric_limits<int>::max());
        pole->setValidator(new TextovyValidator(najviac, pole));
    }

    ui->sgVysledky->setColumnWidth(0, 278);
    ui->sgVysledky->setColumnWidth(1, 68);
    QFont hodnoty(QStringLiteral("Arial"));
    hodnoty.setPixelSize(12);
    hodnoty.setBold(true);
    for (int riadok = 0; riadok < ui->sgVysledky->rowCount(); ++riadok) {
        ui->sgVysledky->item(riadok, 0)->setBackground(palette().button());
        auto* bunka = new QTableWidgetItem;
        bunka->setFont(hodnoty);
        bunka->setTextAlignment(Qt::AlignCenter);
        bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ui->sgVysledky->setItem(riadok, 1, bunka);
    }
    ui->sgVysledky->setItemDelegateForColumn(0, new PopisyVysledkov(ui->sgVysledky));
    for (int riadok = 0; riadok < ui->sgJV->rowCount(); ++riadok) {
        auto* bunka = new QTableWidgetItem;
        bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ui->sgJV->setItem(riadok, 0, bunka);
    }

    PripojOvladace();
    FormCreate();
    ui->sgJV->setFocus();
}

TfHlavny::~TfHlavny() = default;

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
        connect(new QShortcut(klavesy, this), &QShortcut::activated, tlacidlo, &QToolButton::click);
    };
    kluc(QKeySequence(Qt::Key_F9), ui->btVypocet);
    kluc(QKeySequence(Qt::CTRL | Qt::Key_J), ui->btPocetJV);
    // The date field opens its calendar as a date picker does.
    auto* kalendar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), ui->edDatum);
    kalendar->setContext(Qt::WidgetShortcut);
    connect(kalendar, &QShortcut::activated, this,
            [this] { SpustiPrikaz([this] { Label17Click(); }); });

    // Scrolling over the form changes no list.
    KolieskoLenSFokusom(*ui->cbPruhyOkruhu);
    KolieskoLenSFokusom(*ui->cbPruhyVjazdu);

    // A radio button's handler follows its state, also when the program selects it.
    const auto vyber = [this, prikaz](QRadioButton* tlacidlo, void (TfHlavny::*obsluha)()) {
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
    fManual_ = std::move(okno);
}

void TfHlavny::FormCreate()
{
    for (QComboBox* zoznam : {ui->cbPruhyOkruhu, ui->cbPruhyVjazdu}) {
        zoznam->clear();
        zoznam->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    }
    const Zadanie& z = dokument_.Obsah().zadanie;
    NastavPruhy(*ui->cbPruhyOkruhu, z.PruhyOkruhu);
    NastavPruhy(*ui->cbPruhyVjazdu, z.PruhyVjazdu);
    plni_ = true;
    ui->edDatum->setText(QString::fromStdString(z.Datum));
    plni_ = false;
    ZobrazTitulok();
}

std::string TfHlavny::Oddelovac()
{
    return QLocale().decimalPoint().toStdString();
}

// ---------------------------------------------------------------- the assessment

void TfHlavny::ZobrazPosudenie(Dokument::Nahrada nahrada)
{
    if (nahrada == Dokument::Nahrada::Ziadna)
        return;
    const Zadanie& z = dokument_.Obsah().zadanie;
    plni_ = true;
    // A byte the file's code page leaves undefined shows as U+FFFD.
    const auto zobraz = [](QLineEdit& pole, const std::string& text) {
        pole.setText(QString::fromStdString(Cp1250NaZobrazenie(text)));
    };
    zobraz(*ui->edStavba, z.Stavba);
    zobraz(*ui->edVjazd, z.Vjazd);
    zobraz(*ui->edRok, z.Rok);
    zobraz(*ui->edDatum, z.Datum);
    zobraz(*ui->edAutor, z.Autor);
    NastavPruhy(*ui->cbPruhyOkruhu, z.PruhyOkruhu);
    NastavPruhy(*ui->cbPruhyVjazdu, z.PruhyVjazdu);
    if (nahrada == Dokument::Nahrada::ZoSuboru) {
        ui->rbtOkruh->setChecked(true);
    } else {
        VymazJV();
    }
    ZobrazPocty(z.*VybranePocty());
    ui->edMo->NastavHodnotu(z.Mo);
    ui->edMa->NastavHodnotu(z.Ma);
    ui->edMe->NastavHodnotu(z.Me);
    ui->edB->NastavHodnotu(z.B);
    ui->edBeta->NastavHodnotu(z.Beta);
    ui->edGama->NastavHodnotu(z.Gama);
    ui->edPeso->NastavHodnotu(z.Peso);
    plni_ = false;
    if (nahrada == Dokument::Nahrada::ZoSuboru)
        ZobrazVysledky(RiadkyZVysledkov(dokument_.Obsah().vysledky, Oddelovac()));
    else
        ZobrazVysledky({});
    RezervaNovehoPosudenia();
}

void TfHlavny::ZobrazVysledky(const std::array<std::string, 10>& riadky)
{
    for (int riadok = 0; riadok < 10; ++riadok)
        ui->sgVysledky->item(riadok, 1)->setText(
            QString::fromStdString(riadky[static_cast<std::size_t>(riadok)]));
}

// ---------------------------------------------------------------- computation

void TfHlavny::btVypocetClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const VypocetVysledok vypocet = dokument_.Vypocitaj(Oddelovac());
    if (vypocet.Vykonany) {
        // Two decimals, which the fields show exactly: no change is announced.
        ui->edBeta->NastavHodnotu(dokument_.Obsah().zadanie.Beta);
        ui->edGama->NastavHodnotu(dokument_.Obsah().zadanie.Gama);
    }
    for (const Sprava& sprava : vypocet.Spravy) {
        const QString text = QString::fromStdString(sprava.Text);
        if (sprava.Druh == DruhSpravy::Varovanie)
            dialogy_.Varovanie(text);
        else
            dialogy_.Informacia(text);
    }
    if (vypocet.Vykonany) {
        ZobrazVysledky(vypocet.Riadky);
        emit Vypocitane();
    }
}

// ---------------------------------------------------------------- unit vehicles

PocetVozidiel Zadanie::*TfHlavny::VybranePocty() const
{
    if (ui->rbtVyjazd->isChecked())
        return &Zadanie::VozidlaMa;
    if (ui->rbtVjazd->isChecked())
        return &Zadanie::VozidlaMe;
    return &Zadanie::VozidlaMo;
}

void TfHlavny::VymazJV()
{
    for (int riadok = 0; riadok < ui->sgJV->rowCount(); ++riadok)
        ui->sgJV->item(riadok, 0)->setText(QString());
}

void TfHlavny::ZobrazPocty(const PocetVozidiel& pocty)
{
    ui->edMoto->NastavHodnotu(pocty[0]);
    ui->edOsob->NastavHodnotu(pocty[1]);
    ui->edNaklad->NastavHodnotu(pocty[2]);
    ui->edKlbak->NastavHodnotu(pocty[3]);
}

void TfHlavny::rbtOkruhClick()
{
    VymazJV();
    ZobrazPocty(dokument_.Obsah().zadanie.VozidlaMo);
}

void TfHlavny::rbtVyjazdClick()
{
    VymazJV();
    ZobrazPocty(dokument_.Obsah().zadanie.VozidlaMa);
}

void TfHlavny::rbtVjazdClick()
{
    VymazJV();
    ZobrazPocty(dokument_.Obsah().zadanie.VozidlaMe);
}

void TfHlavny::ZmenaPoctu(std::size_t kategoria, const CisloPole& pole)
{
    if (!plni_)
        (dokument_.Uprav().*VybranePocty())[kategoria] = pole.CelaHodnota();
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

void TfHlavny::ZapisIntenzity()
{
    // The fields announce every edit of a count: they differ from the
    // assessment only by what has not been taken over yet.
    const PocetVozidiel pocty = {ui->edMoto->CelaHodnota(), ui->edOsob->CelaHodnota(),
                                 ui->edNaklad->CelaHodnota(), ui->edKlbak->CelaHodnota()};
    if (pocty != dokument_.Obsah().zadanie.*VybranePocty())
        dokument_.Uprav().*VybranePocty() = pocty;
}

void TfHlavny::btPocetJVClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    ZapisIntenzity();
    const PrepocetJV prepocet = PrepocitajNaJV(dokument_.Obsah().zadanie.*VybranePocty());
    const std::string oddelovac = Oddelovac();
    for (std::size_t i = 0; i < prepocet.Kategorie.size(); ++i)
        ui->sgJV->item(static_cast<int>(i), 0)
            ->setText(QString::fromStdString(FormatPevne(prepocet.Kategorie[i], 1, oddelovac)));
    ui->sgJV->item(4, 0)->setText(
        QString::fromStdString(FormatPevne(prepocet.Spolu, 1, oddelovac)));

    CisloPole* pole = ui->edMo;
    double Zadanie::*intenzita = &Zadanie::Mo;
    QString otazka =
        QStringLiteral("Zapísať intenzitu dopravy v jednotkových vozidlách na okruhu?");
    if (ui->rbtVyjazd->isChecked()) {
        pole = ui->edMa;
        intenzita = &Zadanie::Ma;
        otazka = QStringLiteral("Zapísať intenzitu dopravy v jednotkových vozidlách na výjazde?");
    } else if (ui->rbtVjazd->isChecked()) {
        pole = ui->edMe;
        intenzita = &Zadanie::Me;
        otazka = QStringLiteral("Zapísať intenzitu dopravy v jednotkových vozidlách na vjazde?");
    }
    if (!dialogy_.Potvrdenie(otazka))
        return;
    pole->NastavHodnotu(prepocet.Spolu);
    dokument_.Uprav().*intenzita = pole->Hodnota();
}

// ---------------------------------------------------------------- lane counts

void TfHlavny::cbPruhyOkruhuChange()
{
    Zadanie& z = dokument_.Uprav();
    z.PruhyOkruhu = ui->cbPruhyOkruhu->currentIndex() + 1;
    z.Beta = PredvolenaBeta(z.PruhyOkruhu);
    ui->edBeta->setFocus();
    ui->edBeta->NastavHodnotu(z.Beta);
}

void TfHlavny::cbPruhyVjazduChange()
{
    Zadanie& z = dokument_.Uprav();
    z.PruhyVjazdu = ui->cbPruhyVjazdu->currentIndex() + 1;
    z.Gama = PredvolenaGama(z.PruhyVjazdu);
    ui->edGama->setFocus();
    ui->edGama->NastavHodnotu(z.Gama);
}

// ---------------------------------------------------------------- plain inputs

void TfHlavny::ZmenaTextu(std::string Zadanie::*kam, const QLineEdit& pole)
{
    // The undefined bytes the field shows as U+FFFD go back into the file as they came.
    if (!plni_) {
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
    if (!plni_)
        dokument_.Uprav().Peso = ui->edPeso->CelaHodnota();
}

void TfHlavny::Label17Click()
{
    // The calendar opens on the date the field holds, or on today.
    const Datum d = PrecitajDatum(ui->edDatum->text().toStdString()).value_or(Dnes());
    const std::optional<QDate> datum = dialogy_.Kalendar(QDate(d.Rok, d.Mesiac, d.Den));
    if (!datum)
        return;
    ui->edDatum->setText(
        QString::fromStdString(TextDatumu({datum->year(), datum->month(), datum->day()})));
}

bool TfHlavny::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui->Label17 && udalost->type() == QEvent::MouseButtonRelease) {
        const auto* mys = static_cast<QMouseEvent*>(udalost);
        if (mys->button() == Qt::LeftButton &&
            ui->Label17->rect().contains(mys->position().toPoint())) {
            SpustiPrikaz([this] { Label17Click(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

// ---------------------------------------------------------------- commands

void TfHlavny::mnManualClick()
{
    QWidget* manual = fManual_ ? fManual_() : nullptr;
    if (!manual)
        return;
    manual->show();
    manual->raise();
    manual->activateWindow();
}

void TfHlavny::mnUzivanieClick()
{
    TfInfo fInfo(this);
    dialogy_.ZobrazModalne(fInfo);
}
