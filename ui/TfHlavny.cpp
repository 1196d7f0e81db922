#include "TfHlavny.h"

#include "CisloPole.h"
#include "Cp1250.h"
#include "Dialogy.h"
#include "FormatCisel.h"
#include "JednotkoveVozidla.h"
#include "KolieskoLenSFokusom.h"
#include "Metoda.h"
#include "ObsluhaChyb.h"
#include "PopisyVysledkov.h"
#include "TextovyValidator.h"
#include "TfInfo.h"
#include "Vypocet.h"
#include "Vyrobca.h"
#include "ZUtf8.h"
#include "ZuzeniePisma.h"
#include "ui_TfHlavny.h"

#include <QPrinter>
#include <QLocale>
#include <QMouseEvent>
#include <QShortcut>

#include <algorithm>
#include <limits>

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
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(688, 680);

    ui->Label20->setText(ZUtf8(Rozriedeny(kWebVyrobcu)));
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

QString TfHlavny::Titulok()
{
    return QStringLiteral("T A L V E N I X  1.2");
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
    MaSubor = false;
    for (QComboBox* zoznam : {ui->cbPruhyOkruhu, ui->cbPruhyVjazdu}) {
        zoznam->clear();
        zoznam->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        zoznam->setCurrentIndex(0);
    }
    ui->edDatum->setText(DnesnyDatum());
    Zmena = false;
}

std::string TfHlavny::Oddelovac()
{
    return QLocale().decimalPoint().toStdString();
}

QString TfHlavny::DnesnyDatum()
{
    return TextDatumu(QDate::currentDate());
}

QString TfHlavny::TextDatumu(const QDate& datum)
{
    const QString kratky = QLocale().toString(datum, QLocale::ShortFormat);
    // A locale whose date the file's code page cannot hold (other digits,
    // other scripts) would save it as question marks.
    const bool zapisatelny = std::all_of(kratky.cbegin(), kratky.cend(), [](QChar znak) {
        return !znak.isSurrogate() && JeVCp1250(znak.unicode());
    });
    if (zapisatelny)
        return kratky;
    return QLocale::c().toString(datum, QStringLiteral("d. M. yyyy"));
}

void TfHlavny::ZobrazNazovSuboru()
{
    setWindowTitle(Titulok() + QStringLiteral(" - ") + NazovSuboru);
}

// ---------------------------------------------------------------- the assessment

Zadanie TfHlavny::AktualneZadanie() const
{
    Zadanie z = zadanie_;
    z.Stavba = ui->edStavba->text().toStdString();
    z.Vjazd = ui->edVjazd->text().toStdString();
    z.Rok = ui->edRok->text().toStdString();
    z.Datum = ui->edDatum->text().toStdString();
    z.Autor = ui->edAutor->text().toStdString();
    z.PruhyOkruhu = ui->cbPruhyOkruhu->currentIndex() + 1;
    z.PruhyVjazdu = ui->cbPruhyVjazdu->currentIndex() + 1;
    return z;
}

void TfHlavny::ZobrazZadanie(const Zadanie& z, const Vysledky& v)
{
    PrevezmiZadanie(z, v);
    Zmena = false;
    ObnovOkno();
}

void TfHlavny::PrevezmiZadanie(const Zadanie& z, const Vysledky& v)
{
    ui->edStavba->setText(QString::fromStdString(z.Stavba));
    ui->edVjazd->setText(QString::fromStdString(z.Vjazd));
    ui->edRok->setText(QString::fromStdString(z.Rok));
    ui->edDatum->setText(QString::fromStdString(z.Datum));
    ui->edAutor->setText(QString::fromStdString(z.Autor));
    NastavPruhy(*ui->cbPruhyOkruhu, z.PruhyOkruhu);
    NastavPruhy(*ui->cbPruhyVjazdu, z.PruhyVjazdu);
    zadanie_ = z;
    vysledky_ = v;
}

void TfHlavny::ObnovOkno()
{
    // A file may hold values no field can: the stored copies keep what the
    // fields show, so the computation, the next save and the protocol agree.
    ObmedzNaRozsahPoli();
    ui->rbtOkruh->setChecked(true);
    ZobrazPocty(zadanie_.VozidlaMo);
    const Zadanie& z = zadanie_;
    ui->edMo->NastavHodnotu(z.Mo);
    ui->edMa->NastavHodnotu(z.Ma);
    ui->edMe->NastavHodnotu(z.Me);
    ui->edB->NastavHodnotu(z.B);
    ui->edBeta->NastavHodnotu(z.Beta);
    ui->edGama->NastavHodnotu(z.Gama);
    ui->edPeso->NastavHodnotu(z.Peso);
    ZobrazVysledky(RiadkyZVysledkov(vysledky_, Oddelovac()));
}

void TfHlavny::ObmedzNaRozsahPoli()
{
    Zadanie& z = zadanie_;
    const std::pair<double*, const CisloPole*> cisla[] = {
        {&z.Mo, ui->edMo}, {&z.Ma, ui->edMa},     {&z.Me, ui->edMe},
        {&z.B, ui->edB},   {&z.Beta, ui->edBeta}, {&z.Gama, ui->edGama},
    };
    for (const auto& [kam, pole] : cisla)
        *kam = pole->VRozsahu(*kam);
    z.Peso = static_cast<std::int32_t>(ui->edPeso->VRozsahu(z.Peso));
    // The three sets of counts share the four count fields.
    const CisloPole* pocty[] = {ui->edMoto, ui->edOsob, ui->edNaklad, ui->edKlbak};
    for (PocetVozidiel* sada : {&z.VozidlaMo, &z.VozidlaMa, &z.VozidlaMe})
        for (std::size_t i = 0; i < sada->size(); ++i)
            (*sada)[i] = static_cast<std::int32_t>(pocty[i]->VRozsahu((*sada)[i]));
}

void TfHlavny::NoveZadanie()
{
    VymazJV();
    zadanie_.VozidlaMo = {};
    zadanie_.VozidlaMa = {};
    zadanie_.VozidlaMe = {};
    ZobrazPocty({});

    ui->edDatum->setText(DnesnyDatum());
    ui->edStavba->clear();
    ui->edRok->clear();
    ui->edVjazd->clear();

    zadanie_.Mo = zadanie_.Ma = zadanie_.Me = zadanie_.B = 0;
    zadanie_.Beta = zadanie_.Gama = 0;
    zadanie_.Peso = 0;
    vysledky_ = Vysledky{};

    for (CisloPole* pole : {ui->edMo, ui->edMa, ui->edMe, ui->edB, ui->edBeta, ui->edGama, ui->edPeso})
        pole->NastavHodnotu(0);
    ZobrazVysledky({});
    Zmena = false;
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
    Zadanie z = AktualneZadanie();
    const VypocetVysledok vypocet = Vypocitaj(z, vysledky_, Oddelovac());
    if (vypocet.Vykonany) {
        zadanie_.Mo = z.Mo;
        zadanie_.Ma = z.Ma;
        zadanie_.Me = z.Me;
        zadanie_.B = z.B;
        zadanie_.Beta = z.Beta;
        zadanie_.Gama = z.Gama;
        // Two decimals, which the fields show exactly: no change is announced.
        ui->edBeta->NastavHodnotu(z.Beta);
        ui->edGama->NastavHodnotu(z.Gama);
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

PocetVozidiel& TfHlavny::VybranePocty()
{
    if (ui->rbtVyjazd->isChecked())
        return zadanie_.VozidlaMa;
    if (ui->rbtVjazd->isChecked())
        return zadanie_.VozidlaMe;
    return zadanie_.VozidlaMo;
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
    ZobrazPocty(zadanie_.VozidlaMo);
}

void TfHlavny::rbtVyjazdClick()
{
    VymazJV();
    ZobrazPocty(zadanie_.VozidlaMa);
}

void TfHlavny::rbtVjazdClick()
{
    VymazJV();
    ZobrazPocty(zadanie_.VozidlaMe);
}

void TfHlavny::ZmenaPoctu(std::size_t kategoria, const CisloPole& pole)
{
    Zmena = true;
    VybranePocty()[kategoria] = pole.CelaHodnota();
}

void TfHlavny::edMotoChange() { ZmenaPoctu(0, *ui->edMoto); }
void TfHlavny::edOsobChange() { ZmenaPoctu(1, *ui->edOsob); }
void TfHlavny::edNakladChange() { ZmenaPoctu(2, *ui->edNaklad); }
void TfHlavny::edKlbakChange() { ZmenaPoctu(3, *ui->edKlbak); }

void TfHlavny::ZapisIntenzity()
{
    VybranePocty() = {ui->edMoto->CelaHodnota(), ui->edOsob->CelaHodnota(),
                      ui->edNaklad->CelaHodnota(), ui->edKlbak->CelaHodnota()};
}

void TfHlavny::btPocetJVClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    ZapisIntenzity();
    const PrepocetJV prepocet = PrepocitajNaJV(VybranePocty());
    const std::string oddelovac = Oddelovac();
    for (std::size_t i = 0; i < prepocet.Kategorie.size(); ++i)
        ui->sgJV->item(static_cast<int>(i), 0)
            ->setText(QString::fromStdString(FormatPevne(prepocet.Kategorie[i], 1, oddelovac)));
    ui->sgJV->item(4, 0)->setText(QString::fromStdString(FormatPevne(prepocet.Spolu, 1, oddelovac)));

    CisloPole* pole = ui->edMo;
    double* intenzita = &zadanie_.Mo;
    QString otazka = QStringLiteral("Zapísať intenzitu dopravy v jednotkových vozidlách na okruhu?");
    if (ui->rbtVyjazd->isChecked()) {
        pole = ui->edMa;
        intenzita = &zadanie_.Ma;
        otazka = QStringLiteral("Zapísať intenzitu dopravy v jednotkových vozidlách na výjazde?");
    } else if (ui->rbtVjazd->isChecked()) {
        pole = ui->edMe;
        intenzita = &zadanie_.Me;
        otazka = QStringLiteral("Zapísať intenzitu dopravy v jednotkových vozidlách na vjazde?");
    }
    if (!dialogy_.Potvrdenie(otazka))
        return;
    pole->NastavHodnotu(prepocet.Spolu);
    *intenzita = pole->Hodnota();
    Zmena = true;
}

// ---------------------------------------------------------------- lane counts

void TfHlavny::cbPruhyOkruhuChange()
{
    Zmena = true;
    zadanie_.Beta = PredvolenaBeta(ui->cbPruhyOkruhu->currentIndex() + 1);
    ui->edBeta->setFocus();
    ui->edBeta->NastavHodnotu(zadanie_.Beta);
}

void TfHlavny::cbPruhyVjazduChange()
{
    Zmena = true;
    zadanie_.Gama = PredvolenaGama(ui->cbPruhyVjazdu->currentIndex() + 1);
    ui->edGama->setFocus();
    ui->edGama->NastavHodnotu(zadanie_.Gama);
}

// ---------------------------------------------------------------- plain inputs

void TfHlavny::edStavbaChange() { Zmena = true; }
void TfHlavny::edVjazdChange() { Zmena = true; }
void TfHlavny::edRokChange() { Zmena = true; }
void TfHlavny::edDatumChange() { Zmena = true; }
void TfHlavny::edAutorChange() { Zmena = true; }

void TfHlavny::ZmenaCisla(double& kam, const CisloPole& pole)
{
    Zmena = true;
    kam = pole.Hodnota();
}

void TfHlavny::edMoChange() { ZmenaCisla(zadanie_.Mo, *ui->edMo); }
void TfHlavny::edMaChange() { ZmenaCisla(zadanie_.Ma, *ui->edMa); }
void TfHlavny::edMeChange() { ZmenaCisla(zadanie_.Me, *ui->edMe); }
void TfHlavny::edBChange() { ZmenaCisla(zadanie_.B, *ui->edB); }
void TfHlavny::edBetaChange() { ZmenaCisla(zadanie_.Beta, *ui->edBeta); }
void TfHlavny::edGamaChange() { ZmenaCisla(zadanie_.Gama, *ui->edGama); }

void TfHlavny::edPesoChange()
{
    Zmena = true;
    zadanie_.Peso = ui->edPeso->CelaHodnota();
}

void TfHlavny::Label17Click()
{
    const std::optional<QDate> datum = dialogy_.Kalendar(datumKalendara_);
    if (!datum)
        return;
    datumKalendara_ = *datum;
    ui->edDatum->setText(TextDatumu(*datum));
}

bool TfHlavny::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui->Label17 && udalost->type() == QEvent::MouseButtonRelease) {
        const auto* mys = static_cast<QMouseEvent*>(udalost);
        if (mys->button() == Qt::LeftButton && ui->Label17->rect().contains(mys->position().toPoint())) {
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
