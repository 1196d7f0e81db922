#include "TfKrizovatka.h"

#include "CisloPole.h"
#include "Datum.h"
#include "Dialogy.h"
#include "FormatCisel.h"
#include "KolieskoLenSFokusom.h"
#include "Metoda.h"
#include "ObrazokKrizovatkyPohlad.h"
#include "ObsluhaChyb.h"
#include "PoliaZadania.h"
#include "PopisyVysledkov.h"
#include "PouzivatelDialogmi.h"
#include "Rezerva.h"
#include "RozsahyPoli.h"
#include "TfRezerva.h"
#include "ZUtf8.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The columns of the arms table.
enum Stlpec { kNazov, kB, kPruhyOkruhu, kPruhyVjazdu, kBeta, kGama, kChodci, kStlpcov };

// The roundabout's worst entry in the results.
const QColor kNajhorsi(255, 214, 214);

std::string Oddelovac()
{
    return QLocale().decimalPoint().toStdString();
}

// A number field as the main window's field of the same quantity is set.
CisloPole* NovePole(Pole velicina, QWidget* rodic)
{
    auto* pole = new CisloPole(rodic);
    pole->Nastav(PoleZ(velicina));
    pole->setFrame(false);
    return pole;
}

QComboBox* NovePruhy(QWidget* rodic)
{
    auto* zoznam = new QComboBox(rodic);
    for (std::string_view polozka : kPolozkyPruhov)
        zoznam->addItem(ZUtf8(polozka));
    KolieskoLenSFokusom(*zoznam);
    return zoznam;
}

QTableWidgetItem* NovaBunka(const QString& text = QString())
{
    auto* bunka = new QTableWidgetItem(text);
    bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return bunka;
}

QString Hlavicka(std::size_t index, const std::string& nazov)
{
    return QString::number(index + 1) + QLatin1Char(' ') + ZUtf8(nazov);
}

int Cislo(std::size_t index)
{
    return static_cast<int>(index);
}

} // namespace

TfKrizovatka::TfKrizovatka(Dialogy& dialogy, ObsluhaChyb& obsluhaChyb, QStringList popisyVysledkov,
                           QWidget* parent)
    : QMainWindow(parent)
    , dialogy_(dialogy)
    , obsluhaChyb_(obsluhaChyb)
    , popisyVysledkov_(std::move(popisyVysledkov))
    , pouzivatel_(std::make_unique<PouzivatelDialogmi>(dialogy, FiltreKrizovatky()))
    , dokument_(std::make_unique<DokumentKrizovatky>(
          *pouzivatel_, [] { return TextDatumu(Dnes()); }, Oddelovac()))
{
    setObjectName(QStringLiteral("fKrizovatka"));
    VytvorMenu();
    VytvorOvladace();
    resize(1240, 820);
    ZobrazVsetko();
}

TfKrizovatka::~TfKrizovatka() = default;

bool TfKrizovatka::SpustiPrikaz(const std::function<void()>& prikaz)
{
    return obsluhaChyb_.Spusti(prikaz);
}

void TfKrizovatka::PripojHlavne(std::function<void(const Posudenie&)> otvorVjazd,
                                std::function<void(const std::string&)> otvorPosudenie)
{
    otvorVjazd_ = std::move(otvorVjazd);
    dokument_->PresmerujInyDruh(std::move(otvorPosudenie));
}

void TfKrizovatka::VytvorMenu()
{
    const auto prikaz = [this](void (TfKrizovatka::*obsluha)()) {
        return [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); };
    };
    const auto polozka = [this, prikaz](QMenu* menu, const char* meno, const QString& text,
                                        void (TfKrizovatka::*obsluha)(), QKeySequence klavesy) {
        QAction* akcia = menu->addAction(text);
        akcia->setObjectName(QLatin1String(meno));
        akcia->setShortcut(klavesy);
        connect(akcia, &QAction::triggered, this, prikaz(obsluha));
    };
    menuSubor_ = menuBar()->addMenu(QStringLiteral("  Súbor  "));
    polozka(menuSubor_, "mnNova", QStringLiteral("Nová okružná križovatka"),
            &TfKrizovatka::mnNovaClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    polozka(menuSubor_, "mnOtvor", QStringLiteral("Otvoriť"), &TfKrizovatka::mnOtvorClick,
            QKeySequence::Open);
    polozka(menuSubor_, "mnUloz", QStringLiteral("Uložiť"), &TfKrizovatka::mnUlozClick,
            QKeySequence::Save);
    polozka(menuSubor_, "mnUlozAko", QStringLiteral("Uložiť ako ..."),
            &TfKrizovatka::mnUlozAkoClick, {});
    menuSubor_->addSeparator();
    polozka(menuSubor_, "mnNacitajScitanie", QStringLiteral("Načítať sčítanie dopravy…"),
            &TfKrizovatka::mnNacitajScitanieClick, {});
    menuSubor_->addSeparator();
    polozka(menuSubor_, "mnOtvorVjazd", QStringLiteral("Otvoriť vjazd"),
            &TfKrizovatka::mnOtvorVjazdClick, {});
    polozka(menuSubor_, "mnUlozVjazdy", QStringLiteral("Uložiť vjazdy ako .kr1…"),
            &TfKrizovatka::mnUlozVjazdyClick, {});
    menuSubor_->addSeparator();
    polozka(menuSubor_, "mnZatvor", QStringLiteral("Zatvoriť"), &TfKrizovatka::mnZatvorClick, {});
    menuProtokol_ = menuBar()->addMenu(QStringLiteral("  Protokol  "));
    menuProtokol_->setObjectName(QStringLiteral("menuProtokol"));
    VytvorMenuProtokolu();

    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this,
            prikaz(&TfKrizovatka::btVypocetClick));
}

void TfKrizovatka::VytvorOvladace()
{
    auto* stred = new QWidget(this);
    setCentralWidget(stred);
    auto* okno = new QHBoxLayout(stred);
    auto* lavy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    okno->addLayout(lavy, 1);
    okno->addLayout(pravy, 1);

    // Identification.
    auto* gbId = new QGroupBox(QStringLiteral(" Identifikačné údaje "), stred);
    auto* mriezka = new QGridLayout(gbId);
    const auto text = [this, gbId, mriezka](const char* meno, const QString& popis, int riadok,
                                            int stlpec, std::string OkruznaKrizovatka::*kam) {
        auto* pole = new QLineEdit(gbId);
        pole->setObjectName(QLatin1String(meno));
        pole->setPalette([&] {
            QPalette paleta = pole->palette();
            paleta.setColor(QPalette::Base, QColor(255, 255, 223));
            return paleta;
        }());
        mriezka->addWidget(new QLabel(popis, gbId), riadok, stlpec);
        mriezka->addWidget(pole, riadok, stlpec + 1);
        connect(pole, &QLineEdit::textChanged, this, [this, kam](const QString& novy) {
            if (plni_)
                return;
            SpustiPrikaz([this, kam, &novy] {
                dokument_->Uprav([&](OkruznaKrizovatka& k) { k.*kam = novy.toStdString(); });
                ZobrazVypocet();
            });
        });
        return pole;
    };
    edStavba_ = text("edStavba", QStringLiteral("Názov stavby"), 0, 0, &OkruznaKrizovatka::Stavba);
    edRok_ = text("edRok", QStringLiteral("Posudzovaný rok"), 0, 2, &OkruznaKrizovatka::Rok);
    edDatum_ =
        text("edDatum", QStringLiteral("Dátum spracovania"), 1, 2, &OkruznaKrizovatka::Datum);
    edAutor_ = text("edAutor", QStringLiteral("Spracoval"), 1, 0, &OkruznaKrizovatka::Spracoval);
    mriezka->setColumnStretch(1, 3);
    mriezka->setColumnStretch(3, 1);
    lavy->addWidget(gbId);

    // Arms.
    auto* gbRamena = new QGroupBox(QStringLiteral(" Ramená v poradí jazdy po okruhu "), stred);
    auto* ramena = new QVBoxLayout(gbRamena);
    auto* prikazy = new QHBoxLayout;
    prikazy->addWidget(new QLabel(QStringLiteral("Počet ramien:"), gbRamena));
    edPocetRamien_ = new QSpinBox(gbRamena);
    edPocetRamien_->setObjectName(QStringLiteral("edPocetRamien"));
    edPocetRamien_->setRange(static_cast<int>(kNajmenejRamien), static_cast<int>(kNajviacRamien));
    connect(edPocetRamien_, &QSpinBox::valueChanged, this, [this] {
        if (!plni_)
            SpustiPrikaz([this] { ZmenaPocetRamien(); });
    });
    prikazy->addWidget(edPocetRamien_);
    const auto tlacidlo = [this, gbRamena, prikazy](const char* meno, const QString& popis,
                                                    void (TfKrizovatka::*obsluha)()) {
        auto* bt = new QPushButton(popis, gbRamena);
        bt->setObjectName(QLatin1String(meno));
        connect(bt, &QPushButton::clicked, this,
                [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); });
        prikazy->addWidget(bt);
    };
    tlacidlo("btPridaj", QStringLiteral("Pridať rameno"), &TfKrizovatka::btPridajClick);
    tlacidlo("btOdober", QStringLiteral("Odobrať rameno"), &TfKrizovatka::btOdoberClick);
    tlacidlo("btHore", QStringLiteral("Posunúť hore"), &TfKrizovatka::btHoreClick);
    tlacidlo("btDole", QStringLiteral("Posunúť dole"), &TfKrizovatka::btDoleClick);
    prikazy->addStretch();
    ramena->addLayout(prikazy);
    sgRamena_ = new QTableWidget(0, kStlpcov, gbRamena);
    sgRamena_->setObjectName(QStringLiteral("sgRamena"));
    // Two-line headings: the fields keep their width and the names their room.
    sgRamena_->setHorizontalHeaderLabels({QStringLiteral("Názov ramena"), QStringLiteral("b [m]"),
                                          QStringLiteral("Pruhy\nokruhu"),
                                          QStringLiteral("Pruhy\nvjazdu"), QStringLiteral("beta"),
                                          QStringLiteral("gama"), QStringLiteral("Chodci\n[/h]")});
    for (int stlpec = kB; stlpec < kStlpcov; ++stlpec)
        sgRamena_->setColumnWidth(stlpec, 74);
    sgRamena_->horizontalHeader()->setSectionResizeMode(kNazov, QHeaderView::Stretch);
    sgRamena_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgRamena_->setSelectionMode(QAbstractItemView::SingleSelection);
    ramena->addWidget(sgRamena_);
    lavy->addWidget(gbRamena);

    // Turning movements.
    auto* gbPohyby =
        new QGroupBox(QStringLiteral(" Intenzity odbočovacích pohybov [j.v./h] "), stred);
    auto* pohyby = new QVBoxLayout(gbPohyby);
    pohyby->addWidget(new QLabel(QStringLiteral("Riadok: rameno, na ktorom doprava vchádza; "
                                                "stĺpec: rameno, na ktorom vychádza."),
                                 gbPohyby));
    sgPohyby_ = new QTableWidget(gbPohyby);
    sgPohyby_->setObjectName(QStringLiteral("sgPohyby"));
    pohyby->addWidget(sgPohyby_);
    lavy->addWidget(gbPohyby, 1);

    // The picture, redrawn with every computation.
    auto* gbObrazok = new QGroupBox(QStringLiteral(" Okružná križovatka "), stred);
    gbObrazok->setObjectName(QStringLiteral("gbObrazok"));
    auto* obrazok = new QVBoxLayout(gbObrazok);
    obrazok_ = new ObrazokKrizovatkyPohlad(dialogy_, gbObrazok);
    obrazok_->setObjectName(QStringLiteral("obrazok"));
    obrazok_->setMinimumSize(320, 250);
    obrazok->addWidget(obrazok_, 1);
    auto* prikazyObrazka = new QHBoxLayout;
    const auto tlacidloObrazka = [this, gbObrazok,
                                  prikazyObrazka](const char* meno, const QString& popis,
                                                  void (ObrazokKrizovatkyPohlad::*obsluha)()) {
        auto* bt = new QPushButton(popis, gbObrazok);
        bt->setObjectName(QLatin1String(meno));
        connect(bt, &QPushButton::clicked, this,
                [this, obsluha] { SpustiPrikaz([this, obsluha] { (obrazok_->*obsluha)(); }); });
        prikazyObrazka->addWidget(bt);
    };
    tlacidloObrazka("btKopirujObrazok", QStringLiteral("Kopírovať"),
                    &ObrazokKrizovatkyPohlad::Kopiruj);
    tlacidloObrazka("btPngObrazok", QStringLiteral("Uložiť PNG ..."),
                    &ObrazokKrizovatkyPohlad::UlozPng);
    tlacidloObrazka("btSvgObrazok", QStringLiteral("Uložiť SVG ..."),
                    &ObrazokKrizovatkyPohlad::UlozSvg);
    prikazyObrazka->addStretch();
    obrazok->addLayout(prikazyObrazka);
    pravy->addWidget(gbObrazok, 1);

    // The entries' results and the reserve of the whole roundabout share the
    // room under the picture.
    auto* zalozky = new QTabWidget(stred);
    zalozky->setObjectName(QStringLiteral("tbVysledky"));
    auto* gbVysledky = new QWidget(zalozky);
    auto* vysledky = new QVBoxLayout(gbVysledky);
    sgVysledky_ = new QTableWidget(10, 1, gbVysledky);
    sgVysledky_->setObjectName(QStringLiteral("sgVysledky"));
    sgVysledky_->verticalHeader()->hide();
    sgVysledky_->setItemDelegateForColumn(0, new PopisyVysledkov(sgVysledky_));
    sgVysledky_->setColumnWidth(0, 278);
    for (int riadok = 0; riadok < 10; ++riadok) {
        auto* popis = new QTableWidgetItem(popisyVysledkov_.value(riadok));
        popis->setFlags(Qt::ItemIsEnabled);
        popis->setBackground(palette().button());
        sgVysledky_->setItem(riadok, 0, popis);
    }
    vysledky->addWidget(sgVysledky_);
    edSpravy_ = new QPlainTextEdit(gbVysledky);
    edSpravy_->setObjectName(QStringLiteral("edSpravy"));
    edSpravy_->setReadOnly(true);
    edSpravy_->setMaximumHeight(90);
    vysledky->addWidget(edSpravy_);
    zalozky->addTab(gbVysledky, QStringLiteral("Výsledky vjazdov"));

    auto* gbRezerva = new QWidget(zalozky);
    auto* rezerva = new QVBoxLayout(gbRezerva);
    rezerva->addWidget(new QLabel(QStringLiteral("Celá matica odbočovacích pohybov rastie "
                                                 "jedným faktorom; vjazd, ktorý hranicu "
                                                 "prekročí prvý:"),
                                  gbRezerva));
    sgRezerva_ = new QTableWidget(0, 5, gbRezerva);
    sgRezerva_->setObjectName(QStringLiteral("sgRezerva"));
    sgRezerva_->setHorizontalHeaderLabels(
        {QStringLiteral("Hranica"), QStringLiteral("Vjazd"), QStringLiteral("Nárast dopravy"),
         QStringLiteral("Rok dosiahnutia"), QStringLiteral("K_e,p [j.v./h]")});
    sgRezerva_->verticalHeader()->hide();
    sgRezerva_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgRezerva_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sgRezerva_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    rezerva->addWidget(sgRezerva_, 1);
    auto* rast = new QHBoxLayout;
    auto* lbRast = new QLabel(QStringLiteral("Ročný rast dopravy [%]:"), gbRezerva);
    edRastRocne_ = NovePoleRocnehoRastu(gbRezerva);
    lbRast->setBuddy(edRastRocne_);
    connect(edRastRocne_, &CisloPole::ZmenaHodnoty, this, &TfKrizovatka::ZobrazRezervu);
    rast->addWidget(lbRast);
    rast->addWidget(edRastRocne_);
    rast->addStretch();
    rezerva->addLayout(rast);
    lbRok_ = new QLabel(gbRezerva);
    lbRok_->setObjectName(QStringLiteral("lbRok"));
    lbRok_->setWordWrap(true);
    rezerva->addWidget(lbRok_);
    zalozky->addTab(gbRezerva, QStringLiteral("Rezerva kapacity"));
    pravy->addWidget(zalozky, 1);
}

// ---------------------------------------------------------------- showing the document

void TfKrizovatka::ZobrazTitulok()
{
    setWindowTitle(ZUtf8(dokument_->Titulok()));
}

void TfKrizovatka::ZobrazVsetko()
{
    const OkruznaKrizovatka& k = dokument_->Obsah();
    const int n = Cislo(k.Ramena.size());
    plni_ = true;
    edStavba_->setText(ZUtf8(k.Stavba));
    edRok_->setText(ZUtf8(k.Rok));
    edDatum_->setText(ZUtf8(k.Datum));
    edAutor_->setText(ZUtf8(k.Spracoval));
    edPocetRamien_->setValue(n);

    // Every arm's row gets its controls anew: each edit names its arm by the row.
    sgRamena_->setRowCount(0);
    sgRamena_->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const Rameno& r = k.Ramena[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        auto* nazov = new QLineEdit(ZUtf8(r.Nazov));
        nazov->setFrame(false);
        connect(nazov, &QLineEdit::textChanged, this, [this, index](const QString& novy) {
            if (plni_)
                return;
            SpustiPrikaz([this, index, &novy] {
                dokument_->Uprav(
                    [&](OkruznaKrizovatka& kk) { kk.Ramena.at(index).Nazov = novy.toStdString(); });
                ZobrazVypocet();
            });
        });
        sgRamena_->setCellWidget(i, kNazov, nazov);

        const auto cislo = [this, i, index](int stlpec, Pole velicina, double hodnota,
                                            auto ulozenie) {
            CisloPole* pole = NovePole(velicina, sgRamena_);
            pole->NastavHodnotu(hodnota);
            connect(pole, &CisloPole::ZmenaHodnoty, this, [this, pole, index, ulozenie] {
                if (plni_)
                    return;
                SpustiPrikaz([this, pole, index, ulozenie] {
                    dokument_->Uprav(
                        [&](OkruznaKrizovatka& kk) { ulozenie(kk.Ramena.at(index), *pole); });
                    ZobrazVypocet();
                });
            });
            sgRamena_->setCellWidget(i, stlpec, pole);
        };
        cislo(kB, Pole::B, r.B, [](Rameno& rr, const CisloPole& p) { rr.B = p.Hodnota(); });
        cislo(kBeta, Pole::Beta, r.Beta,
              [](Rameno& rr, const CisloPole& p) { rr.Beta = p.Hodnota(); });
        cislo(kGama, Pole::Gama, r.Gama,
              [](Rameno& rr, const CisloPole& p) { rr.Gama = p.Hodnota(); });
        cislo(kChodci, Pole::Peso, r.Peso,
              [](Rameno& rr, const CisloPole& p) { rr.Peso = p.CelaHodnota(); });

        const auto pruhy = [this, i, index](int stlpec, int hodnota, bool okruh) {
            QComboBox* zoznam = NovePruhy(sgRamena_);
            if (const std::optional<int> polozka = PolozkaPruhov(hodnota))
                zoznam->setCurrentIndex(*polozka);
            connect(zoznam, &QComboBox::activated, this, [this, index, okruh](int vybrany) {
                SpustiPrikaz([this, index, okruh, vybrany] {
                    if (okruh)
                        dokument_->NastavPruhyOkruhu(index, PruhyPolozky(vybrany));
                    else
                        dokument_->NastavPruhyVjazdu(index, PruhyPolozky(vybrany));
                    // The coefficient's default shows in its field.
                    const Rameno& rr = dokument_->Obsah().Ramena.at(index);
                    auto* pole = qobject_cast<CisloPole*>(
                        sgRamena_->cellWidget(Cislo(index), okruh ? kBeta : kGama));
                    plni_ = true;
                    pole->NastavHodnotu(okruh ? rr.Beta : rr.Gama);
                    plni_ = false;
                    ZobrazVypocet();
                });
            });
            sgRamena_->setCellWidget(i, stlpec, zoznam);
        };
        pruhy(kPruhyOkruhu, r.PruhyOkruhu, true);
        pruhy(kPruhyVjazdu, r.PruhyVjazdu, false);
    }

    // The matrix: the movements, then the sums and each entry's Mo under them.
    sgPohyby_->clear();
    sgPohyby_->setRowCount(n + 2);
    sgPohyby_->setColumnCount(n + 1);
    for (int kk = 0; kk < n; ++kk) {
        for (int j = 0; j < n; ++j) {
            CisloPole* pole = NovePole(Pole::Mo, sgPohyby_);
            pole->setObjectName(QStringLiteral("edPohyb_%1_%2").arg(kk + 1).arg(j + 1));
            pole->NastavHodnotu(
                k.Pohyby[static_cast<std::size_t>(kk)][static_cast<std::size_t>(j)]);
            const auto z = static_cast<std::size_t>(kk);
            const auto d = static_cast<std::size_t>(j);
            connect(pole, &CisloPole::ZmenaHodnoty, this, [this, pole, z, d] {
                if (plni_)
                    return;
                SpustiPrikaz([this, pole, z, d] {
                    dokument_->Uprav(
                        [&](OkruznaKrizovatka& kr) { kr.Pohyby.at(z).at(d) = pole->Hodnota(); });
                    ZobrazVypocet();
                });
            });
            sgPohyby_->setCellWidget(kk, j, pole);
        }
    }
    for (int riadok = 0; riadok < n + 2; ++riadok)
        for (int stlpec = 0; stlpec < n + 1; ++stlpec)
            if (riadok >= n || stlpec == n)
                sgPohyby_->setItem(riadok, stlpec, NovaBunka());
    sgPohyby_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The results: the captions, then one column a entry.
    sgVysledky_->setColumnCount(n + 1);
    for (int stlpec = 1; stlpec <= n; ++stlpec) {
        sgVysledky_->setColumnWidth(stlpec, 64);
        for (int riadok = 0; riadok < 10; ++riadok) {
            QTableWidgetItem* bunka = NovaBunka();
            bunka->setTextAlignment(Qt::AlignCenter);
            sgVysledky_->setItem(riadok, stlpec, bunka);
        }
    }
    plni_ = false;
    ZobrazVypocet();
    ZobrazTitulok();
}

void TfKrizovatka::ZobrazVypocet()
{
    const OkruznaKrizovatka& k = dokument_->Obsah();
    const PosudenieKrizovatky& p = dokument_->Posudok();
    const std::size_t n = k.Ramena.size();
    const int m = Cislo(n);
    const std::string oddelovac = Oddelovac();
    const auto cislo = [&oddelovac](double hodnota) {
        return ZUtf8(FormatPevne(hodnota, PoleZ(Pole::Mo).Zobrazene, oddelovac));
    };

    QStringList stlpce;
    QStringList riadky;
    for (std::size_t i = 0; i < n; ++i) {
        stlpce << QString::number(i + 1);
        riadky << Hlavicka(i, k.Ramena[i].Nazov);
    }
    sgPohyby_->setHorizontalHeaderLabels(stlpce << QStringLiteral("Me"));
    sgPohyby_->setVerticalHeaderLabels(riadky << QStringLiteral("Ma") << QStringLiteral("Mo"));
    double spolu = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TokyVjazdu& toky = p.toky[i];
        sgPohyby_->item(Cislo(i), m)->setText(cislo(toky.Me));
        sgPohyby_->item(m, Cislo(i))->setText(cislo(toky.Ma));
        sgPohyby_->item(m + 1, Cislo(i))->setText(cislo(toky.Mo));
        spolu += toky.Me;
    }
    sgPohyby_->item(m, m)->setText(cislo(spolu));

    const std::optional<std::size_t> najhorsi = NajhorsiVjazd(p.vjazdy);
    QString spravy;
    for (std::size_t i = 0; i < n; ++i) {
        const PosudenieVjazdu& vjazd = p.vjazdy[i];
        const int stlpec = Cislo(i) + 1;
        // The arm's number heads its column; the name, too long for it, is its tip.
        auto* hlavicka = new QTableWidgetItem(QString::number(i + 1));
        hlavicka->setToolTip(Hlavicka(i, k.Ramena[i].Nazov));
        const bool jeNajhorsi = najhorsi == i;
        QFont pismo = hlavicka->font();
        pismo.setBold(jeNajhorsi);
        hlavicka->setFont(pismo);
        if (jeNajhorsi)
            hlavicka->setToolTip(hlavicka->toolTip() +
                                 QStringLiteral(": vjazd s najhorším stupňom kvality"));
        sgVysledky_->setHorizontalHeaderItem(stlpec, hlavicka);
        for (int riadok = 0; riadok < 10; ++riadok) {
            QTableWidgetItem* bunka = sgVysledky_->item(riadok, stlpec);
            bunka->setText(vjazd.vypocet.Vykonany
                               ? ZUtf8(vjazd.vypocet.Riadky[static_cast<std::size_t>(riadok)])
                               : QString());
            bunka->setBackground(jeNajhorsi ? QBrush(kNajhorsi) : QBrush());
        }
        for (const Sprava& sprava : vjazd.vypocet.Spravy)
            spravy += ZUtf8(OznacenieRamena(i, k.Ramena[i].Nazov)) + QStringLiteral(": ") +
                      ZUtf8(sprava.Text) + QLatin1Char('\n');
    }
    sgVysledky_->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Vjazd")));
    edSpravy_->setPlainText(spravy.trimmed());
    obrazok_->Zobraz(k, p, oddelovac);
    prechody_ = PrechodyKrizovatky(p);
    ZobrazRezervu();
    ZobrazTitulok();
    emit Prepocitane();
}

void TfKrizovatka::ZobrazRezervu()
{
    const OkruznaKrizovatka& k = dokument_->Obsah();
    const std::optional<int> rok = RokZadania(k.Rok);
    const std::string oddelovac = Oddelovac();
    const double rast = edRastRocne_->Hodnota();
    lbRok_->setText(ZUtf8(PopisRokov(rok, rast, oddelovac)));
    const std::vector<RiadokRezervyKrizovatky> riadky =
        TabulkaRezervyKrizovatky(prechody_, k, dokument_->Posudok(), rast, rok, oddelovac);
    sgRezerva_->setRowCount(Cislo(riadky.size()));
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const RiadokRezervyKrizovatky& r = riadky[i];
        const std::array<const std::string*, 5> bunky{&r.Hranica, &r.Vjazd, &r.Rast, &r.Rok,
                                                      &r.Kep};
        for (std::size_t s = 0; s < bunky.size(); ++s) {
            auto* bunka = new QTableWidgetItem(ZUtf8(*bunky[s]));
            bunka->setTextAlignment(s < 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            sgRezerva_->setItem(Cislo(i), Cislo(s), bunka);
        }
    }
}

// ---------------------------------------------------------------- the arms

std::size_t TfKrizovatka::VybraneRameno() const
{
    // A click on a row's number selects the row without moving the current cell.
    const QModelIndexList vybrane = sgRamena_->selectionModel()->selectedRows();
    const int riadok = vybrane.isEmpty() ? sgRamena_->currentRow() : vybrane.constFirst().row();
    return riadok < 0 ? 0 : static_cast<std::size_t>(riadok);
}

void TfKrizovatka::PresunVyber(std::size_t index)
{
    sgRamena_->setCurrentCell(Cislo(index), kNazov);
}

void TfKrizovatka::ZmenaPocetRamien()
{
    dokument_->NastavPocetRamien(static_cast<std::size_t>(edPocetRamien_->value()));
    ZobrazVsetko();
}

void TfKrizovatka::btPridajClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (dokument_->PridajRameno()) {
        ZobrazVsetko();
        PresunVyber(dokument_->Obsah().Ramena.size() - 1);
    }
}

void TfKrizovatka::btOdoberClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t index = VybraneRameno();
    if (dokument_->OdoberRameno(index)) {
        ZobrazVsetko();
        PresunVyber(std::min(index, dokument_->Obsah().Ramena.size() - 1));
    }
}

void TfKrizovatka::btHoreClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t index = VybraneRameno();
    if (dokument_->PresunRameno(index, false)) {
        ZobrazVsetko();
        PresunVyber(index - 1);
    }
}

void TfKrizovatka::btDoleClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t index = VybraneRameno();
    if (dokument_->PresunRameno(index, true)) {
        ZobrazVsetko();
        PresunVyber(index + 1);
    }
}

void TfKrizovatka::btVypocetClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    dokument_->Vypocitaj();
    ZobrazVypocet();
}

// ---------------------------------------------------------------- the commands

void TfKrizovatka::OtvorSubor(const QString& cesta)
{
    show();
    raise();
    activateWindow();
    SpustiPrikaz([this, &cesta] {
        if (dokument_->OtvorSubor(cesta.toStdString()))
            ZobrazVsetko();
        ZobrazTitulok();
    });
}

void TfKrizovatka::mnNovaClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    show();
    raise();
    activateWindow();
    if (dokument_->Novy())
        ZobrazVsetko();
    ZobrazTitulok();
}

void TfKrizovatka::mnOtvorClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const bool otvorene = dokument_->Otvor();
    ZobrazTitulok();
    if (otvorene)
        ZobrazVsetko();
}

void TfKrizovatka::mnUlozClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    struct Titulok {
        TfKrizovatka& okno;
        ~Titulok() { okno.ZobrazTitulok(); }
    } titulok{*this};
    dokument_->Uloz();
}

void TfKrizovatka::mnUlozAkoClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    struct Titulok {
        TfKrizovatka& okno;
        ~Titulok() { okno.ZobrazTitulok(); }
    } titulok{*this};
    dokument_->UlozAko();
}

void TfKrizovatka::mnZatvorClick()
{
    close();
}

void TfKrizovatka::mnOtvorVjazdClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (otvorVjazd_)
        otvorVjazd_(dokument_->VjazdAkoPosudenie(VybraneRameno()));
}

void TfKrizovatka::mnUlozVjazdyClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    dokument_->UlozVjazdy();
}

void TfKrizovatka::mnNacitajScitanieClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (dokument_->NacitajScitanie())
        ZobrazVsetko();
}

bool TfKrizovatka::Zatvor()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    struct Titulok {
        TfKrizovatka& okno;
        ~Titulok() { okno.ZobrazTitulok(); }
    } titulok{*this};
    return dokument_->Zatvor();
}

void TfKrizovatka::closeEvent(QCloseEvent* udalost)
{
    bool zavriet = false;
    SpustiPrikaz([this, &zavriet] { zavriet = Zatvor(); });
    if (zavriet)
        udalost->accept();
    else
        udalost->ignore();
}
