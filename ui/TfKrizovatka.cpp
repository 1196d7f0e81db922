/*
 * Shows a roundabout and lets the user edit it in a main window whose menus and panes are built in
 * code: inputs on the left, and the picture and result tabs on the right. The data, the undo
 * history and the file belong to a DokumentKrizovatky. Small edits from the fields go through
 * Uprav to the document and come back through ZobrazVypocet. Whole changes, such as arms added or
 * removed, files opened, undo and paste, go through ZobrazVsetko, which rebuilds or refills every
 * control while plni_ is set so that the refill is not read back as new edits. Commands run
 * through SpustiPrikaz, that is, inside the shared ObsluhaChyb, and most of them call
 * CisloPole::ZobrazHodnotuZameraneho first.
 */
#include "TfKrizovatka.h"

#include "BunkyTabulky.h"
#include "CisloPole.h"
#include "Datum.h"
#include "Dialogy.h"
#include "FormatCisel.h"
#include "KolieskoLenSFokusom.h"
#include "KopiaTabulky.h"
#include "Metoda.h"
#include "ObrazokKrizovatkyPohlad.h"
#include "ObsluhaChyb.h"
#include "PoliaZadania.h"
#include "PopisyVysledkov.h"
#include "PouzivatelDialogmi.h"
#include "Rezerva.h"
#include "RozsahyPoli.h"
#include "TextovyValidator.h"
#include "TfRezerva.h"
#include "VmestenieOkna.h"
#include "ZUtf8.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The columns of the arms table.
enum Stlpec { kNazov, kB, kPruhyOkruhu, kPruhyVjazdu, kBeta, kGama, kChodci, kStlpcov };

// The roundabout's worst entry in the results.
const QColor kNajhorsi(255, 214, 214);

// The default locale's decimal separator. The document receives it at construction, and every
// number formatted here uses it, so texts and fields agree.
std::string Oddelovac()
{
    return QLocale().decimalPoint().toStdString();
}

// A number field as the main window's field of the same quantity is set.
CisloPole* NovePole(Pole velicina, QWidget* rodic)
{
    auto* pole = new CisloPole(rodic);
    pole->Nastav(PoleZ(velicina));
    // No frame, because the field sits inside a table cell.
    pole->setFrame(false);
    // The roundabout keeps each value as typed: no float on its way to the file.
    pole->setPlnaPresnost(true);
    return pole;
}

QComboBox* NovePruhy(QWidget* rodic)
{
    // The items follow kPolozkyPruhov in order, so an item's index is what PruhyPolozky and
    // PolozkaPruhov translate to and from a lane count.
    auto* zoznam = new QComboBox(rodic);
    for (std::string_view polozka : kPolozkyPruhov)
        zoznam->addItem(ZUtf8(polozka));
    KolieskoLenSFokusom(*zoznam);
    return zoznam;
}

QTableWidgetItem* NovaBunka(const QString& text = QString())
{
    // The cells for computed values are enabled and selectable, so they can be copied, but lack
    // ItemIsEditable, so the user cannot type into them.
    auto* bunka = new QTableWidgetItem(text);
    bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return bunka;
}

QString Hlavicka(std::size_t index, const std::string& nazov)
{
    // Numbers arms from 1: index 0 with the name "Hlavná" gives "1 Hlavná".
    return QString::number(index + 1) + QLatin1Char(' ') + ZUtf8(nazov);
}

int Cislo(std::size_t index)
{
    // Qt's tables take int rows and columns, and every arm index passes through here on its way to
    // them.
    return static_cast<int>(index);
}

std::string Ramena(std::size_t index)
{
    // Index 1 gives " ramena 2". The text is appended to a quantity's name to form an edit's
    // description, for example "b ramena 2".
    return " ramena " + std::to_string(index + 1);
}

// The matrix's row heading: the arm's number and its name, cut with "…" where
// it would take the numbers' room; the whole name is its tip and what is copied.
QTableWidgetItem* HlavickaRiadku(std::size_t index, const std::string& nazov, const QFont& pismo)
{
    const QString cela = Hlavicka(index, nazov);
    // The cut is at 110 pixels of the given font; a shorter heading stays whole.
    auto* hlavicka =
        new QTableWidgetItem(QFontMetrics(pismo).elidedText(cela, Qt::ElideRight, 110));
    hlavicka->setToolTip(cela);
    hlavicka->setData(kCelyText, cela);
    return hlavicka;
}

} // namespace

// dokument_ is given *pouzivatel_. Members are built in their declaration order, so this depends
// on pouzivatel_ being declared before dokument_. The document also gets a callback that yields
// today's date as text, and the separator.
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
    // The menus come first: ZobrazVsetko ends in ZobrazSpat, which needs mnSpat_ and mnZnova_ from
    // VytvorMenu, and it needs every control that VytvorOvladace builds.
    VytvorMenu();
    VytvorOvladace();
    // A small screen gets the window within its free area, whatever it asks for.
    // Tall enough for eight arms where the screen has the room.
    VmestiDoObrazovky(*this, QSize(1240, 960));
    // Filled before the sizes are measured, so the minimum sizes read below already include the
    // arms' rows and the matrix's widths.
    ZobrazVsetko();
    // The inputs as wide as their tables, up to what the picture needs at least.
    const int vstupy =
        qobject_cast<QScrollArea*>(spHlavny_->widget(0))->widget()->minimumSizeHint().width() + 24;
    // The left side gets at least a third of the window and leaves the picture at least 520 pixels
    // where it can. At width 1240 the bounds are 413 and 720, so inputs measuring 600 get 600. At
    // width 900 the bounds are 300 and 380. The max keeps the upper bound from falling below the
    // lower one, which std::clamp requires.
    const int lavy = std::clamp(vstupy, width() / 3, std::max(width() / 3, width() - 520));
    spHlavny_->setSizes({lavy, width() - lavy});
    auto* spPravy = findChild<QSplitter*>(QStringLiteral("spPravy"));
    // The tabs below get their minimum height and the picture gets the rest, though never less
    // than 220.
    const int vysledky = spPravy->widget(1)->minimumSizeHint().height();
    spPravy->setSizes({std::max(220, height() - vysledky), vysledky});
}

TfKrizovatka::~TfKrizovatka() = default;

bool TfKrizovatka::SpustiPrikaz(const std::function<void()>& prikaz)
{
    // Passes on whatever the shared handler's Spusti returns.
    return obsluhaChyb_.Spusti(prikaz);
}

void TfKrizovatka::PripojHlavne(std::function<void(const Posudenie&)> otvorVjazd,
                                std::function<void(const std::string&)> otvorPosudenie)
{
    // Until this is called, mnOtvorVjazdClick returns without doing anything.
    otvorVjazd_ = std::move(otvorVjazd);
    // Files that the document finds to be of another kind are handed on to otvorPosudenie.
    dokument_->PresmerujInyDruh(std::move(otvorPosudenie));
}

void TfKrizovatka::VytvorMenu()
{
    // Wraps a member handler into a slot that runs it inside SpustiPrikaz, so each menu command
    // reaches the error handler.
    const auto prikaz = [this](void (TfKrizovatka::*obsluha)()) {
        return [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); };
    };
    const auto polozka = [this, prikaz](QMenu* menu, const char* meno, const QString& text,
                                        void (TfKrizovatka::*obsluha)(), QKeySequence klavesy) {
        QAction* akcia = menu->addAction(text);
        // The object name is what findChild looks up below for the undo and redo actions.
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
    polozka(menuSubor_, "mnZosit", QStringLiteral("Exportovať do zošita (.xlsx)…"),
            &TfKrizovatka::mnZositClick, {});
    menuSubor_->addSeparator();
    polozka(menuSubor_, "mnZatvor", QStringLiteral("Zatvoriť"), &TfKrizovatka::mnZatvorClick, {});
    menuUpravy_ = menuBar()->addMenu(QStringLiteral("  Úpravy  "));
    menuUpravy_->setObjectName(QStringLiteral("menuUpravy"));
    polozka(menuUpravy_, "mnSpat", QStringLiteral("Späť"), &TfKrizovatka::mnSpatClick,
            QKeySequence(Qt::CTRL | Qt::Key_Z));
    polozka(menuUpravy_, "mnZnova", QStringLiteral("Znova"), &TfKrizovatka::mnZnovaClick,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Both are looked up by the names polozka gave them just above; ZobrazSpat retitles them and
    // enables or disables them.
    mnSpat_ = menuUpravy_->findChild<QAction*>(QStringLiteral("mnSpat"));
    mnZnova_ = menuUpravy_->findChild<QAction*>(QStringLiteral("mnZnova"));
    // setShortcuts replaces the whole list, so Ctrl+Shift+Z is listed again beside Ctrl+Y.
    mnZnova_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menuProtokol_ = menuBar()->addMenu(QStringLiteral("  Protokol  "));
    menuProtokol_->setObjectName(QStringLiteral("menuProtokol"));
    VytvorMenuProtokolu();
    QMenu* napoveda = menuBar()->addMenu(QStringLiteral("  Nápoveda  "));
    napoveda->setObjectName(QStringLiteral("menuNapoveda"));
    polozka(napoveda, "mnManual", QStringLiteral("Manuál – okružná križovatka"),
            &TfKrizovatka::mnManualClick, QKeySequence(Qt::Key_F1));

    // F9 has no menu item: a window-wide shortcut runs the computation through the same command
    // wrapper.
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this,
            prikaz(&TfKrizovatka::btVypocetClick));
}

void TfKrizovatka::VytvorOvladace()
{
    // The inputs on the left, the picture and the results on the right, each
    // side as wide as the user drags it; the inputs scroll on a small screen.
    spHlavny_ = new QSplitter(Qt::Horizontal, this);
    spHlavny_->setObjectName(QStringLiteral("spHlavny"));
    spHlavny_->setChildrenCollapsible(false);
    setCentralWidget(spHlavny_);
    auto* posuvnik = new QScrollArea(spHlavny_);
    posuvnik->setObjectName(QStringLiteral("saVstupy"));
    // A resizable content widget follows the area's width, and the area scrolls only where the
    // content's minimum height is taller than the area.
    posuvnik->setWidgetResizable(true);
    posuvnik->setFrameShape(QFrame::NoFrame);
    auto* stred = new QWidget(posuvnik);
    posuvnik->setWidget(stred);
    auto* lavy = new QVBoxLayout(stred);
    auto* spPravy = new QSplitter(Qt::Vertical, spHlavny_);
    spPravy->setObjectName(QStringLiteral("spPravy"));
    spPravy->setChildrenCollapsible(false);
    spHlavny_->addWidget(posuvnik);
    spHlavny_->addWidget(spPravy);
    // When the window is resized, the left side grows 11 parts for every 10 on the right.
    spHlavny_->setStretchFactor(0, 11);
    spHlavny_->setStretchFactor(1, 10);

    // Identification.
    auto* gbId = new QGroupBox(QStringLiteral(" Identifikačné údaje "), stred);
    auto* mriezka = new QGridLayout(gbId);
    // Each identification field writes its text into the member that kam points to. Its lowercased
    // label is passed as both the description and the group of the edit.
    const auto text = [this, gbId, mriezka](const char* meno, const QString& popis, int riadok,
                                            int stlpec, std::string OkruznaKrizovatka::*kam) {
        auto* pole = new QLineEdit(gbId);
        pole->setObjectName(QLatin1String(meno));
        pole->setPalette([&] {
            QPalette paleta = pole->palette();
            paleta.setColor(QPalette::Base, QColor(255, 255, 223));
            return paleta;
        }());
        auto* lbPopis = new QLabel(popis, gbId);
        lbPopis->setBuddy(pole);
        mriezka->addWidget(lbPopis, riadok, stlpec);
        mriezka->addWidget(pole, riadok, stlpec + 1);
        BunkyTabulky::PresmerujSpat(*pole);
        const std::string uprava = popis.toLower().toStdString();
        connect(pole, &QLineEdit::textChanged, this, [this, kam, uprava](const QString& novy) {
            // plni_ is set while ZobrazVsetko writes the document's values into the fields.
            // Without this check, every refill would come back as a new edit.
            if (plni_)
                return;
            Uprav([&](OkruznaKrizovatka& k) { k.*kam = novy.toStdString(); }, uprava, uprava);
        });
        // Leaving or confirming the field tells the document that the edit in progress has ended.
        connect(pole, &QLineEdit::editingFinished, this, [this] { dokument_->UkonciUpravu(); });
        return pole;
    };
    // Created row by row: Tab follows the rows.
    edStavba_ = text("edStavba", QStringLiteral("Názov stavby"), 0, 0, &OkruznaKrizovatka::Stavba);
    // Laid out on a grid: the title and year on row 0, the author and date on row 1, labels in the
    // even columns, and the calendar button in column 4.
    edRok_ = text("edRok", QStringLiteral("Posudzovaný rok"), 0, 2, &OkruznaKrizovatka::Rok);
    edAutor_ = text("edAutor", QStringLiteral("Spracoval"), 1, 0, &OkruznaKrizovatka::Spracoval);
    edDatum_ =
        text("edDatum", QStringLiteral("Dátum spracovania"), 1, 2, &OkruznaKrizovatka::Datum);
    // The date opens its calendar as the main window's does: Alt+Down or the button.
    edDatum_->setToolTip(QStringLiteral("Dátum, napr. 17. 12. 2026; kalendár: Alt+šípka dole"));
    auto* kalendar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), edDatum_);
    // WidgetShortcut fires only while the date field has focus, so Alt+Down keeps its normal
    // behaviour everywhere else.
    kalendar->setContext(Qt::WidgetShortcut);
    connect(kalendar, &QShortcut::activated, this,
            [this] { SpustiPrikaz([this] { KalendarDatumu(); }); });
    auto* btKalendar = new QToolButton(gbId);
    btKalendar->setObjectName(QStringLiteral("btKalendar"));
    btKalendar->setText(QStringLiteral("…"));
    btKalendar->setToolTip(QStringLiteral("Kalendár"));
    // NoFocus keeps the button out of the Tab chain between the fields.
    btKalendar->setFocusPolicy(Qt::NoFocus);
    connect(btKalendar, &QToolButton::clicked, this,
            [this] { SpustiPrikaz([this] { KalendarDatumu(); }); });
    mriezka->addWidget(btKalendar, 1, 4);
    // The title and author column stretches three times as much as the year and date column.
    mriezka->setColumnStretch(1, 3);
    mriezka->setColumnStretch(3, 1);
    lavy->addWidget(gbId);

    lavy->addWidget(VytvorVyberStavu(stred));

    // Arms.
    auto* gbRamena = new QGroupBox(QStringLiteral(" Ramená v poradí jazdy po okruhu "), stred);
    auto* ramena = new QVBoxLayout(gbRamena);
    auto* prikazy = new QHBoxLayout;
    prikazy->addWidget(new QLabel(QStringLiteral("Počet ramien:"), gbRamena));
    edPocetRamien_ = new QSpinBox(gbRamena);
    edPocetRamien_->setObjectName(QStringLiteral("edPocetRamien"));
    // The spin box takes ints, so the document's arm limits are cast.
    edPocetRamien_->setRange(static_cast<int>(kNajmenejRamien), static_cast<int>(kNajviacRamien));
    connect(edPocetRamien_, &QSpinBox::valueChanged, this, [this] {
        // ZobrazVsetko sets this value under plni_. A user change goes through ZmenaPocetRamien,
        // which resizes the document and rebuilds the tables.
        if (!plni_)
            SpustiPrikaz([this] { ZmenaPocetRamien(); });
    });
    prikazy->addWidget(edPocetRamien_);
    const auto tlacidlo = [this, gbRamena, prikazy](const char* meno, const QString& popis,
                                                    void (TfKrizovatka::*obsluha)()) {
        // Each button runs its member handler inside SpustiPrikaz, in the same way as the menu
        // items.
        auto* bt = new QPushButton(popis, gbRamena);
        bt->setObjectName(QLatin1String(meno));
        connect(bt, &QPushButton::clicked, this,
                [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); });
        prikazy->addWidget(bt);
    };
    tlacidlo("btPridaj", QStringLiteral("Pridať rameno"), &TfKrizovatka::btPridajClick);
    tlacidlo("btOdober", QStringLiteral("Odobrať"), &TfKrizovatka::btOdoberClick);
    tlacidlo("btHore", QStringLiteral("Hore"), &TfKrizovatka::btHoreClick);
    tlacidlo("btDole", QStringLiteral("Dole"), &TfKrizovatka::btDoleClick);
    prikazy->addStretch();
    ramena->addLayout(prikazy);
    sgRamena_ = new QTableWidget(0, kStlpcov, gbRamena);
    sgRamena_->setObjectName(QStringLiteral("sgRamena"));
    // Two-line headings: the fields keep their width and the names their room.
    sgRamena_->setHorizontalHeaderLabels({QStringLiteral("Názov ramena"), QStringLiteral("b [m]"),
                                          QStringLiteral("Pruhy\nokruhu"),
                                          QStringLiteral("Pruhy\nvjazdu"), QStringLiteral("beta"),
                                          QStringLiteral("gama"), QStringLiteral("Chodci\n[/h]")});
    // Every column except the name column is 74 pixels wide; the name column stretches.
    for (int stlpec = kB; stlpec < kStlpcov; ++stlpec)
        sgRamena_->setColumnWidth(stlpec, 74);
    sgRamena_->horizontalHeader()->setSectionResizeMode(kNazov, QHeaderView::Stretch);
    sgRamena_->verticalHeader()->setDefaultSectionSize(sgRamena_->fontMetrics().height() + 12);
    sgRamena_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgRamena_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every arm shows: the inputs' side scrolls instead of the table.
    sgRamena_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgRamena_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 120 for the name, six 74-pixel columns and 40 more gives 604 pixels.
    sgRamena_->setMinimumWidth(120 + 6 * 74 + 40);
    ramena->addWidget(sgRamena_);
    lavy->addWidget(gbRamena);
    // The watcher's Vlozit signal carries the cell where a paste starts, and Vloz hands that cell
    // and the clipboard text to the document.
    bunkyRamien_ = new BunkyTabulky(*sgRamena_);
    connect(bunkyRamien_, &BunkyTabulky::Vlozit, this, [this](int riadok, int stlpec) {
        // Row and column are copied into the command by value.
        SpustiPrikaz([=, this] { Vloz(TabulkaKrizovatky::Ramena, riadok, stlpec); });
    });
    connect(bunkyRamien_, &BunkyTabulky::Kopirovat, this, [this] { SkopirujTabulku(*sgRamena_); });
    connect(bunkyRamien_, &BunkyTabulky::KoniecUpravy, this, [this] { dokument_->UkonciUpravu(); });

    // Turning movements.
    auto* gbPohyby =
        new QGroupBox(QStringLiteral(" Intenzity odbočovacích pohybov [j.v./h] "), stred);
    auto* pohyby = new QVBoxLayout(gbPohyby);
    pohyby->addWidget(VytvorPravidlo(gbPohyby));
    pohyby->addWidget(new QLabel(QStringLiteral("Riadok: rameno, na ktorom doprava vchádza; "
                                                "stĺpec: rameno, na ktorom vychádza."),
                                 gbPohyby));
    sgPohyby_ = new QTableWidget(gbPohyby);
    sgPohyby_->setObjectName(QStringLiteral("sgPohyby"));
    sgPohyby_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPohyby_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The matrix's row and column counts are set in VytvorBunky; NastavSirkyMatice computes the
    // fixed widths.
    sgPohyby_->verticalHeader()->setDefaultSectionSize(sgPohyby_->fontMetrics().height() + 12);
    sgPohyby_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pohyby->addWidget(sgPohyby_);
    lavy->addWidget(gbPohyby);
    // The stretch keeps the group boxes at the top when the scroll area is taller than they are.
    lavy->addStretch(1);
    bunkyPohybov_ = new BunkyTabulky(*sgPohyby_);
    connect(bunkyPohybov_, &BunkyTabulky::Vlozit, this, [this](int riadok, int stlpec) {
        SpustiPrikaz([=, this] { Vloz(TabulkaKrizovatky::Pohyby, riadok, stlpec); });
    });
    connect(bunkyPohybov_, &BunkyTabulky::Kopirovat, this, [this] { SkopirujTabulku(*sgPohyby_); });
    connect(bunkyPohybov_, &BunkyTabulky::KoniecUpravy, this,
            [this] { dokument_->UkonciUpravu(); });

    // The picture, redrawn with every computation.
    auto* gbObrazok = new QGroupBox(QStringLiteral(" Okružná križovatka "), spPravy);
    gbObrazok->setObjectName(QStringLiteral("gbObrazok"));
    auto* obrazok = new QVBoxLayout(gbObrazok);
    obrazok_ = new ObrazokKrizovatkyPohlad(dialogy_, gbObrazok);
    obrazok_->setObjectName(QStringLiteral("obrazok"));
    obrazok_->setMinimumSize(300, 220);
    obrazok->addWidget(obrazok_, 1);
    auto* prikazyObrazka = new QHBoxLayout;
    // Like tlacidlo, but the handler is a member of the picture, called on obrazok_ inside
    // SpustiPrikaz.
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
    spPravy->addWidget(gbObrazok);

    // The entries' results and the reserve of the whole roundabout share the
    // room under the picture.
    auto* zalozky = new QTabWidget(spPravy);
    zalozky->setObjectName(QStringLiteral("tbVysledky"));
    auto* gbVysledky = new QWidget(zalozky);
    auto* vysledky = new QVBoxLayout(gbVysledky);
    // Ten rows, one for each line of an entry's result: ZobrazVypocet reads Riadky[0] through
    // Riadky[9]. Column 0 holds the captions, and VytvorBunky adds one column for each entry.
    sgVysledky_ = new QTableWidget(10, 1, gbVysledky);
    sgVysledky_->setObjectName(QStringLiteral("sgVysledky"));
    sgVysledky_->verticalHeader()->hide();
    sgVysledky_->setItemDelegateForColumn(0, new PopisyVysledkov(sgVysledky_));
    // The captions cut, their symbols whole: eight entries fit beside them.
    sgVysledky_->setColumnWidth(0, 160);
    sgVysledky_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgVysledky_->verticalHeader()->setDefaultSectionSize(sgVysledky_->fontMetrics().height() + 8);
    // Ten rows whole, no more: the rest of the height is the picture's.
    sgVysledky_->setMinimumHeight(10 * (sgVysledky_->fontMetrics().height() + 8) +
                                  sgVysledky_->horizontalHeader()->sizeHint().height() + 4);
    auto* kopiaVysledkov = new BunkyTabulky(*sgVysledky_);
    connect(kopiaVysledkov, &BunkyTabulky::Kopirovat, this,
            [this] { SkopirujTabulku(*sgVysledky_); });
    for (int riadok = 0; riadok < 10; ++riadok) {
        // value() returns an empty string where the list has fewer than ten captions, so a short
        // list leaves blank captions.
        auto* popis = new QTableWidgetItem(popisyVysledkov_.value(riadok));
        // Enabled only, so neither selectable nor editable; the button colour sets the captions
        // apart from the results.
        popis->setFlags(Qt::ItemIsEnabled);
        popis->setBackground(palette().button());
        sgVysledky_->setItem(riadok, 0, popis);
    }
    vysledky->addWidget(sgVysledky_);
    edSpravy_ = new QPlainTextEdit(gbVysledky);
    edSpravy_->setObjectName(QStringLiteral("edSpravy"));
    edSpravy_->setReadOnly(true);
    edSpravy_->setMaximumHeight(64);
    vysledky->addWidget(edSpravy_);
    zalozky->addTab(gbVysledky, QStringLiteral("Výsledky vjazdov"));

    auto* gbRezerva = new QWidget(zalozky);
    auto* rezerva = new QVBoxLayout(gbRezerva);
    rezerva->addWidget(new QLabel(QStringLiteral("Celá matica odbočovacích pohybov rastie "
                                                 "jedným faktorom; vjazd, ktorý hranicu "
                                                 "prekročí prvý:"),
                                  gbRezerva));
    // The five columns match the five strings of each RiadokRezervyKrizovatky that ZobrazRezervu
    // writes.
    sgRezerva_ = new QTableWidget(0, 5, gbRezerva);
    sgRezerva_->setObjectName(QStringLiteral("sgRezerva"));
    sgRezerva_->setHorizontalHeaderLabels(
        {QStringLiteral("Hranica"), QStringLiteral("Vjazd"), QStringLiteral("Nárast dopravy"),
         QStringLiteral("Rok dosiahnutia"), QStringLiteral("K_e,p [j.v./h]")});
    sgRezerva_->verticalHeader()->hide();
    sgRezerva_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgRezerva_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The entry column takes the spare width; the others fit their contents.
    sgRezerva_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    rezerva->addWidget(sgRezerva_, 1);
    auto* rast = new QHBoxLayout;
    auto* lbRast = new QLabel(QStringLiteral("Ročný rast dopravy [%]:"), gbRezerva);
    edRastRocne_ = NovePoleRocnehoRastu(gbRezerva);
    lbRast->setBuddy(edRastRocne_);
    // A new yearly growth only redraws the reserve table from the cached prechody_; the roundabout
    // is not computed again.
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
    zalozky->addTab(VytvorSuhrn(zalozky), QStringLiteral("Súhrn stavov"));
    spPravy->addWidget(zalozky);
    // The picture takes what the results leave: its labels grow with it.
    spPravy->setStretchFactor(0, 1);
    spPravy->setStretchFactor(1, 0);
}

// ---------------------------------------------------------------- showing the document

void TfKrizovatka::ZobrazTitulok()
{
    // The undo and redo texts are refreshed here as well, because every path that refreshes the
    // title follows a change to the document.
    setWindowTitle(ZUtf8(dokument_->Titulok()));
    ZobrazSpat();
}

void TfKrizovatka::ZobrazSpat()
{
    const QString spat = ZUtf8(dokument_->PopisSpat());
    const QString znova = ZUtf8(dokument_->PopisZnova());
    // A description such as "b ramena 2" gives "Späť: b ramena 2". An empty one gives a plain
    // "Späť", and the action is disabled.
    mnSpat_->setText(spat.isEmpty() ? QStringLiteral("Späť") : QStringLiteral("Späť: ") + spat);
    mnZnova_->setText(znova.isEmpty() ? QStringLiteral("Znova")
                                      : QStringLiteral("Znova: ") + znova);
    mnSpat_->setEnabled(!spat.isEmpty());
    mnZnova_->setEnabled(!znova.isEmpty());
}

void TfKrizovatka::Uprav(const std::function<void(OkruznaKrizovatka&)>& uprava,
                         const std::string& popis, const std::string& skupina)
{
    // After an edit only ZobrazVypocet runs, not ZobrazVsetko, so the field being typed into is
    // not refilled and keeps its cursor.
    SpustiPrikaz([&] {
        dokument_->Uprav(uprava, popis, skupina);
        ZobrazVypocet();
    });
}

void TfKrizovatka::VytvorBunky(int n)
{
    // Every arm's row gets its controls anew: each edit names its arm by the row.
    sgRamena_->setRowCount(0);
    sgRamena_->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto* nazov = new QLineEdit;
        nazov->setObjectName(QStringLiteral("edNazov_%1").arg(i + 1));
        nazov->setFrame(false);
        const std::string popisNazvu = "názov" + Ramena(index);
        connect(
            nazov, &QLineEdit::textChanged, this, [this, index, popisNazvu](const QString& novy) {
                if (plni_)
                    return;
                Uprav(
                    [&](OkruznaKrizovatka& kk) { kk.Ramena.at(index).Nazov = novy.toStdString(); },
                    popisNazvu, popisNazvu);
            });
        sgRamena_->setCellWidget(i, kNazov, nazov);

        // ulozenie receives the arm and the field, so each column chooses the member it writes and
        // how it reads the field.
        const auto cislo = [this, i, index](int stlpec, const char* meno, Pole velicina,
                                            auto ulozenie) {
            CisloPole* pole = NovePole(velicina, sgRamena_);
            const std::string popis = meno + Ramena(index);
            connect(pole, &CisloPole::ZmenaHodnoty, this, [this, pole, index, ulozenie, popis] {
                if (plni_)
                    return;
                Uprav([&](OkruznaKrizovatka& kk) { ulozenie(kk.Ramena.at(index), *pole); }, popis,
                      popis);
            });
            sgRamena_->setCellWidget(i, stlpec, pole);
        };
        cislo(kB, "b", Pole::B, [](Rameno& rr, const CisloPole& p) { rr.B = p.Hodnota(); });
        cislo(kBeta, "beta", Pole::Beta,
              [](Rameno& rr, const CisloPole& p) { rr.Beta = p.Hodnota(); });
        cislo(kGama, "gama", Pole::Gama,
              [](Rameno& rr, const CisloPole& p) { rr.Gama = p.Hodnota(); });
        // The pedestrians are stored as a whole number, read with CelaHodnota.
        cislo(kChodci, "chodci", Pole::Peso,
              [](Rameno& rr, const CisloPole& p) { rr.Peso = p.CelaHodnota(); });

        const auto pruhy = [this, i, index](int stlpec, bool okruh) {
            QComboBox* zoznam = NovePruhy(sgRamena_);
            // activated is emitted only for a choice the user makes, not for setCurrentIndex in
            // ZobrazVsetko, so no plni_ check is needed.
            connect(zoznam, &QComboBox::activated, this, [this, index, okruh](int vybrany) {
                SpustiPrikaz([this, index, okruh, vybrany] {
                    if (okruh)
                        dokument_->NastavPruhyOkruhu(index, PruhyPolozky(vybrany));
                    else
                        dokument_->NastavPruhyVjazdu(index, PruhyPolozky(vybrany));
                    // The coefficient's default shows in its field.
                    ZobrazVsetko();
                });
            });
            sgRamena_->setCellWidget(i, stlpec, zoznam);
        };
        pruhy(kPruhyOkruhu, true);
        pruhy(kPruhyVjazdu, false);
    }

    // The matrix: the movements, then the sums and each entry's Mo under them.
    sgPohyby_->clear();
    // n rows of arms, then the Ma row and the Mo row, and n columns of arms, then the Me column.
    // With 4 arms the grid is 6 by 5.
    sgPohyby_->setRowCount(n + 2);
    sgPohyby_->setColumnCount(n + 1);
    for (int kk = 0; kk < n; ++kk) {
        for (int j = 0; j < n; ++j) {
            CisloPole* pole = NovePole(Pole::Mo, sgPohyby_);
            // The column is as wide as its numbers; the wheel steps the focused cell still.
            pole->setButtonSymbols(QAbstractSpinBox::NoButtons);
            pole->setObjectName(QStringLiteral("edPohyb_%1_%2").arg(kk + 1).arg(j + 1));
            const auto z = static_cast<std::size_t>(kk);
            const auto d = static_cast<std::size_t>(j);
            const std::string popis =
                "pohyb z ramena " + std::to_string(z + 1) + " do ramena " + std::to_string(d + 1);
            connect(pole, &CisloPole::ZmenaHodnoty, this, [this, pole, z, d, popis] {
                if (plni_)
                    return;
                Uprav([&](OkruznaKrizovatka& kr) { kr.Pohyby.at(z).at(d) = pole->Hodnota(); },
                      popis, popis);
            });
            sgPohyby_->setCellWidget(kk, j, pole);
        }
    }
    // Every cell outside the n by n fields gets a read-only item: the Me column, the Ma and Mo
    // rows, and the corner (n, n) that holds the total. ZobrazVypocet writes into these through
    // item(), so they must exist.
    for (int riadok = 0; riadok < n + 2; ++riadok)
        for (int stlpec = 0; stlpec < n + 1; ++stlpec)
            if (riadok >= n || stlpec == n)
                sgPohyby_->setItem(riadok, stlpec, NovaBunka());

    // The results: the captions, then one column a entry.
    sgVysledky_->setColumnCount(n + 1);
    for (int stlpec = 1; stlpec <= n; ++stlpec) {
        for (int riadok = 0; riadok < 10; ++riadok) {
            QTableWidgetItem* bunka = NovaBunka();
            bunka->setTextAlignment(Qt::AlignCenter);
            sgVysledky_->setItem(riadok, stlpec, bunka);
        }
    }
    // Called last, once every new cell widget is in place.
    bunkyRamien_->Sleduj();
    bunkyPohybov_->Sleduj();
}

void TfKrizovatka::ZobrazVsetko()
{
    const OkruznaKrizovatka& k = dokument_->Obsah();
    const int n = Cislo(k.Ramena.size());
    // Stays set for every write below, so none of them reaches Uprav or ZmenaPocetRamien.
    plni_ = true;
    edStavba_->setText(ZUtf8(k.Stavba));
    edRok_->setText(ZUtf8(k.Rok));
    edDatum_->setText(ZUtf8(k.Datum));
    edAutor_->setText(ZUtf8(k.Spracoval));
    edPocetRamien_->setValue(n);

    // The controls stay while the arms do, so the cell being edited keeps the
    // focus; made anew, the cell in the same place gets it back.
    if (sgRamena_->rowCount() != n || sgPohyby_->rowCount() != n + 2) {
        int riadok = 0;
        int stlpec = 0;
        // Fokus reports the focused cell's row and column through its arguments.
        BunkyTabulky* tabulka = bunkyRamien_->Fokus(riadok, stlpec)    ? bunkyRamien_
                                : bunkyPohybov_->Fokus(riadok, stlpec) ? bunkyPohybov_
                                                                       : nullptr;
        VytvorBunky(n);
        if (tabulka)
            tabulka->Chod(std::min(riadok, n - 1),
                          tabulka == bunkyPohybov_ ? std::min(stlpec, n - 1) : stlpec);
    }
    for (int i = 0; i < n; ++i) {
        const Rameno& r = k.Ramena[static_cast<std::size_t>(i)];
        auto* nazov = qobject_cast<QLineEdit*>(sgRamena_->cellWidget(i, kNazov));
        // setText moves the cursor to the end, so an unchanged name is left alone and the field
        // being typed into keeps its cursor.
        if (nazov->text() != ZUtf8(r.Nazov)) {
            nazov->setText(ZUtf8(r.Nazov));
            nazov->setCursorPosition(0); // a long name shows its beginning
        }
        const auto pole = [this, i](int stlpec) {
            return qobject_cast<CisloPole*>(sgRamena_->cellWidget(i, stlpec));
        };
        pole(kB)->NastavHodnotu(r.B);
        pole(kBeta)->NastavHodnotu(r.Beta);
        pole(kGama)->NastavHodnotu(r.Gama);
        pole(kChodci)->NastavHodnotu(r.Peso);
        // An empty result means the lane count has no item in the list, and the combo box keeps
        // its earlier choice.
        if (const std::optional<int> polozka = PolozkaPruhov(r.PruhyOkruhu))
            qobject_cast<QComboBox*>(sgRamena_->cellWidget(i, kPruhyOkruhu))
                ->setCurrentIndex(*polozka);
        if (const std::optional<int> polozka = PolozkaPruhov(r.PruhyVjazdu))
            qobject_cast<QComboBox*>(sgRamena_->cellWidget(i, kPruhyVjazdu))
                ->setCurrentIndex(*polozka);
        for (int j = 0; j < n; ++j)
            qobject_cast<CisloPole*>(sgPohyby_->cellWidget(i, j))
                ->NastavHodnotu(k.Pohyby[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
    // Cleared before the computation and the title are shown, since those only write to cells and
    // labels.
    plni_ = false;
    ZobrazStavy();
    ZobrazVypocet();
    ZobrazTitulok();
}

void TfKrizovatka::ZobrazVypocet()
{
    const OkruznaKrizovatka& k = dokument_->Obsah();
    // The loops below index p.toky and p.vjazdy for every arm, so the assessment must hold one
    // entry for each arm of k.
    const PosudenieKrizovatky& p = dokument_->Posudok();
    const std::size_t n = k.Ramena.size();
    const int m = Cislo(n);
    const std::string oddelovac = Oddelovac();
    // Every matrix value uses the number of digits the Mo field displays.
    const auto cislo = [&oddelovac](double hodnota) {
        return ZUtf8(FormatPevne(hodnota, PoleZ(Pole::Mo).Zobrazene, oddelovac));
    };

    QStringList stlpce;
    for (std::size_t i = 0; i < n; ++i) {
        stlpce << QString::number(i + 1);
        // The row headings are rebuilt on every computation, so a renamed arm shows at once.
        sgPohyby_->setVerticalHeaderItem(Cislo(i),
                                         HlavickaRiadku(i, k.Ramena[i].Nazov, sgPohyby_->font()));
    }
    // Appending "Me" names the last column, which holds each entry's sum.
    sgPohyby_->setHorizontalHeaderLabels(stlpce << QStringLiteral("Me"));
    sgPohyby_->setVerticalHeaderItem(m, new QTableWidgetItem(QStringLiteral("Ma")));
    sgPohyby_->setVerticalHeaderItem(m + 1, new QTableWidgetItem(QStringLiteral("Mo")));
    // The corner of the Ma row and the Me column shows the sum of every entry's Me. For example,
    // 300, 450 and 250 give 1000.
    double spolu = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TokyVjazdu& toky = p.toky[i];
        sgPohyby_->item(Cislo(i), m)->setText(cislo(toky.Me));
        sgPohyby_->item(m, Cislo(i))->setText(cislo(toky.Ma));
        sgPohyby_->item(m + 1, Cislo(i))->setText(cislo(toky.Mo));
        spolu += toky.Me;
    }
    sgPohyby_->item(m, m)->setText(cislo(spolu));
    NastavSirkyMatice();

    // An empty result marks no column; comparing the optional with i is true only when it holds i.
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
            // An entry that was not computed shows empty cells but keeps the highlight rules.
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
    // The results' columns as wide as their texts: eight entries fit beside the captions.
    const QFontMetrics metriky(sgVysledky_->font());
    // Each column is its widest text plus 10 pixels, and never narrower than 40.
    for (int stlpec = 1; stlpec <= m; ++stlpec) {
        int sirka = 0;
        for (int riadok = 0; riadok < 10; ++riadok)
            sirka = std::max(sirka,
                             metriky.horizontalAdvance(sgVysledky_->item(riadok, stlpec)->text()));
        sgVysledky_->setColumnWidth(stlpec, std::max(40, sirka + 10));
    }
    edSpravy_->setPlainText(spravy.trimmed());
    obrazok_->Zobraz(k, p, oddelovac);
    // Cached so that ZobrazRezervu can be run on a change of growth without recomputing the
    // document.
    prechody_ = PrechodyKrizovatky(p);
    ZobrazRezervu();
    ZobrazSuhrn();
    ZobrazTitulok();
    // Emitted only after every view of this window shows the new results.
    emit Prepocitane();
}

// Each column as wide as the widest number it shows (the movements' fields,
// the sums under them, Me beside them), never less than a field's maximum;
// the tables as tall as all their rows, so that the inputs' side scrolls
// instead of hiding an arm.
void TfKrizovatka::NastavSirkyMatice()
{
    // One less than the column count, because the last column holds Me; the loop includes it.
    const int n = sgPohyby_->columnCount() - 1;
    const QFontMetrics metriky(sgPohyby_->font());
    // The width of "0000,0" is the floor for every column, so an empty or small value does not
    // shrink its column.
    const int najmenej = metriky.horizontalAdvance(QStringLiteral("0000,0"));
    // The minimum width starts from the row headings and both frames, and each column is added to
    // it.
    int spolu = sgPohyby_->verticalHeader()->sizeHint().width() + 2 * sgPohyby_->frameWidth();
    for (int stlpec = 0; stlpec <= n; ++stlpec) {
        int sirka = najmenej;
        for (int riadok = 0; riadok < sgPohyby_->rowCount(); ++riadok) {
            QString text;
            // Sums are items and movements are fields; a cell with neither counts as empty.
            if (const QTableWidgetItem* bunka = sgPohyby_->item(riadok, stlpec))
                text = bunka->text();
            else if (const auto* pole =
                         qobject_cast<const CisloPole*>(sgPohyby_->cellWidget(riadok, stlpec)))
                text = pole->text();
            sirka = std::max(sirka, metriky.horizontalAdvance(text));
        }
        sgPohyby_->setColumnWidth(stlpec, sirka + 10);
        spolu += sirka + 10;
    }
    // The tables never scroll: the inputs' side does, so no number and no arm hides.
    sgPohyby_->setMinimumWidth(spolu);
    // Setting the minimum and maximum to the same total fixes the table's height at exactly its
    // header, its frame and all its rows, so the table never scrolls.
    const auto vyska = [](QTableWidget& tabulka) {
        int v = tabulka.horizontalHeader()->sizeHint().height() + 2 * tabulka.frameWidth();
        for (int riadok = 0; riadok < tabulka.rowCount(); ++riadok)
            v += tabulka.rowHeight(riadok);
        tabulka.setMinimumHeight(v);
        tabulka.setMaximumHeight(v);
    };
    vyska(*sgPohyby_);
    // The arms' table also changes its number of rows with n, so it is fixed in the same way.
    vyska(*sgRamena_);
}

void TfKrizovatka::ZobrazRezervu()
{
    const OkruznaKrizovatka& k = dokument_->Obsah();
    // The year is read from the entry's text. Whether it was read or not, it is passed on as is to
    // the heading and the table.
    const std::optional<int> rok = RokZadania(k.Rok);
    const std::string oddelovac = Oddelovac();
    // The growth is read from this window's own field and is not part of the document.
    const double rast = edRastRocne_->Hodnota();
    lbRok_->setText(ZUtf8(PopisRokov(rok, rast, oddelovac)));
    const std::vector<RiadokRezervyKrizovatky> riadky =
        TabulkaRezervyKrizovatky(prechody_, k, dokument_->Posudok(), rast, rok, oddelovac);
    sgRezerva_->setRowCount(Cislo(riadky.size()));
    for (std::size_t i = 0; i < riadky.size(); ++i) {
        const RiadokRezervyKrizovatky& r = riadky[i];
        // The pointers follow the order of sgRezerva_'s five headings.
        const std::array<const std::string*, 5> bunky{&r.Hranica, &r.Vjazd, &r.Rast, &r.Rok,
                                                      &r.Kep};
        for (std::size_t s = 0; s < bunky.size(); ++s) {
            auto* bunka = new QTableWidgetItem(ZUtf8(*bunky[s]));
            // The limit and entry columns are text and are aligned left; the other three are
            // numbers and are aligned right.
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
    // Falls back to the current cell's row. With no selection and the cursor on row 2, the result
    // is 2.
    const int riadok = vybrane.isEmpty() ? sgRamena_->currentRow() : vybrane.constFirst().row();
    // With no current row either, Qt reports -1, and the first arm is taken.
    return riadok < 0 ? 0 : static_cast<std::size_t>(riadok);
}

void TfKrizovatka::PresunVyber(std::size_t index)
{
    // With SelectRows set, moving the current cell to the name column also selects the whole row.
    sgRamena_->setCurrentCell(Cislo(index), kNazov);
}

void TfKrizovatka::ZmenaPocetRamien()
{
    // The spin box's value is the new number of arms. The document adds or drops arms, and
    // ZobrazVsetko rebuilds the tables to match.
    dokument_->NastavPocetRamien(static_cast<std::size_t>(edPocetRamien_->value()));
    ZobrazVsetko();
}

void TfKrizovatka::btPridajClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // On false nothing is redrawn; on true the selection moves to the new arm, which is the last
    // one.
    if (dokument_->PridajRameno()) {
        ZobrazVsetko();
        PresunVyber(dokument_->Obsah().Ramena.size() - 1);
    }
}

void TfKrizovatka::btOdoberClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t index = VybraneRameno();
    // The selection stays at the same position, clamped to the new last arm. Removing arm 5 of 5
    // (index 4) leaves 4 arms and selects index 3.
    if (dokument_->OdoberRameno(index)) {
        ZobrazVsetko();
        PresunVyber(std::min(index, dokument_->Obsah().Ramena.size() - 1));
    }
}

void TfKrizovatka::btHoreClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t index = VybraneRameno();
    // On success the selection follows the arm that moved, one row up.
    if (dokument_->PresunRameno(index, false)) {
        ZobrazVsetko();
        PresunVyber(index - 1);
    }
}

void TfKrizovatka::btDoleClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t index = VybraneRameno();
    // On success the selection follows the arm that moved, one row down.
    if (dokument_->PresunRameno(index, true)) {
        ZobrazVsetko();
        PresunVyber(index + 1);
    }
}

void TfKrizovatka::mnSpatClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // ZobrazVsetko refills every control and, through ZobrazTitulok, the undo and redo texts.
    if (dokument_->Spat())
        ZobrazVsetko();
}

void TfKrizovatka::mnZnovaClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (dokument_->Znova())
        ZobrazVsetko();
}

void TfKrizovatka::mnManualClick()
{
    // Does nothing until the manual_ callback has been set.
    if (manual_)
        manual_();
}

void TfKrizovatka::KalendarDatumu()
{
    // The calendar opens on the date the field holds, or on today.
    const Datum d = PrecitajDatum(edDatum_->text().toStdString()).value_or(Dnes());
    const std::optional<QDate> datum = dialogy_.Kalendar(QDate(d.Rok, d.Mesiac, d.Den));
    // setText reaches the field's textChanged with plni_ clear, so a picked date becomes an edit
    // through Uprav, like typing.
    if (datum)
        edDatum_->setText(
            QString::fromStdString(TextDatumu({datum->year(), datum->month(), datum->day()})));
}

void TfKrizovatka::Vloz(TabulkaKrizovatky kam, int riadok, int stlpec)
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // Any edit in progress is ended before the paste reaches the document.
    dokument_->UkonciUpravu();
    const QString text = QApplication::clipboard()->text();
    // On false the controls are not rebuilt, and only the title and undo texts are refreshed.
    if (dokument_->Vloz(kam, static_cast<std::size_t>(riadok), static_cast<std::size_t>(stlpec),
                        text.toStdString()))
        ZobrazVsetko();
    else
        ZobrazTitulok();
}

void TfKrizovatka::btVypocetClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // The new assessment is read back through dokument_->Posudok() in ZobrazVypocet.
    dokument_->Vypocitaj();
    ZobrazVypocet();
}

// ---------------------------------------------------------------- the commands

void TfKrizovatka::OtvorSubor(const QString& cesta)
{
    // The window is shown and raised even when the file fails to open.
    show();
    raise();
    activateWindow();
    SpustiPrikaz([this, &cesta] {
        if (dokument_->OtvorSubor(cesta.toStdString()))
            ZobrazVsetko();
        // The title is refreshed whether or not the file opened.
        ZobrazTitulok();
    });
}

void TfKrizovatka::mnNovaClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // Also reached from the main window's command through mnNovaKrizovatkaClick, so the window is
    // shown first.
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
    // The title is refreshed even when nothing was opened; ZobrazVsetko refreshes it again after a
    // successful open.
    const bool otvorene = dokument_->Otvor();
    ZobrazTitulok();
    if (otvorene)
        ZobrazVsetko();
}

void TfKrizovatka::mnUlozClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // The local object's destructor refreshes the title and undo texts even when Uloz exits by an
    // exception.
    struct Titulok {
        TfKrizovatka& okno;
        ~Titulok() { okno.ZobrazTitulok(); }
    } titulok{*this};
    dokument_->Uloz();
}

void TfKrizovatka::mnUlozAkoClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // The same guard as in mnUlozClick, so Save As refreshes the title however it ends.
    struct Titulok {
        TfKrizovatka& okno;
        ~Titulok() { okno.ZobrazTitulok(); }
    } titulok{*this};
    dokument_->UlozAko();
}

void TfKrizovatka::mnZatvorClick()
{
    // Goes through closeEvent, so the document is asked about unsaved changes first.
    close();
}

void TfKrizovatka::mnOtvorVjazdClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // Without the main window's callback there is nowhere to show the entry.
    if (!otvorVjazd_)
        return;
    // The selected arm's entry, as the document builds it, is handed to the main window. An empty
    // result does nothing.
    if (const std::optional<Posudenie> vjazd = dokument_->OtvorVjazd(VybraneRameno()))
        otvorVjazd_(*vjazd);
}

void TfKrizovatka::mnUlozVjazdyClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    dokument_->UlozVjazdy();
}

void TfKrizovatka::mnNacitajScitanieClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // Only an accepted import refills the controls.
    if (dokument_->NacitajScitanie())
        ZobrazVsetko();
}

bool TfKrizovatka::Zatvor()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // The title is refreshed however the document answers. TfHlavny::FormClose also calls this
    // before the program quits.
    struct Titulok {
        TfKrizovatka& okno;
        ~Titulok() { okno.ZobrazTitulok(); }
    } titulok{*this};
    return dokument_->Zatvor();
}

void TfKrizovatka::closeEvent(QCloseEvent* udalost)
{
    bool zavriet = false;
    // zavriet starts false, so if Zatvor does not return, the close event is ignored and the
    // window stays open.
    SpustiPrikaz([this, &zavriet] { zavriet = Zatvor(); });
    if (zavriet)
        udalost->accept();
    else
        udalost->ignore();
}
