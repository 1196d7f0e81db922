// The roundabout window's traffic states: the selector and its commands, the
// rule above a derived state's matrix and the summary of every state.
#include "CisloPole.h"
#include "DialogOdvodenia.h"
#include "Dialogy.h"
#include "FormatCisel.h"
#include "TfKrizovatka.h"
#include "ZUtf8.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each entry's worst state, and the worst cell of all a shade darker.
const QColor kNajhorsiStav(255, 232, 200);
// Used only for the one cell that is both its entry's worst state and the worst of all the summary
// shows.
const QColor kNajhorsiVsetkych(255, 205, 205);
// Read next to the tint, so that the mark does not rest on colour alone.
const QString kZnacka = QStringLiteral("▲ ");

// The default QLocale's decimal point, used in the rule text and in every SV value the summary
// formats.
QString Oddelovac()
{
    return QLocale().decimalPoint();
}

// One source per state, in the order of p.Stavy, so an index into this list, such as the
// selector's row or a dialog's ZoStavu, is also the index of the state in the project.
QList<ZdrojStavu> Zdroje(const ProjektKrizovatky& p)
{
    QList<ZdrojStavu> zdroje;
    for (const StavDopravy& s : p.Stavy)
        zdroje.append({ZUtf8(s.Nazov), s.Rok});
    return zdroje;
}

// Qt counts rows, columns and selector items in int, while the document counts states and arms in
// std::size_t; this cast narrows an index for those calls.
int Cislo(std::size_t index)
{
    return static_cast<int>(index);
}

// A column's heading in two lines, broken at the blank nearest the middle:
// four states fit beside the arms' names.
QString DvaRiadky(const QString& text)
{
    // For example, "2. Odvodený stav 2040" has 21 characters and its middle at 10, with blanks at
    // 2, 11 and 16; 11 is nearest, so it becomes "2. Odvodený" over "stav 2040". On a tie, the
    // strict comparison keeps the earlier blank.
    const qsizetype stred = text.size() / 2;
    qsizetype kde = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (kde < 0 || qAbs(i - stred) < qAbs(kde - stred)))
            kde = i;
    // A heading with no blank, or shorter than 14 characters, stays on one line, even when it has
    // a blank.
    if (kde < 0 || text.size() < 14)
        return text;
    return text.left(kde) + QLatin1Char('\n') + text.mid(kde + 1);
}

} // namespace

// Builds the state selector, the year field and the row of state commands; ZobrazStavy fills them
// from the document and enables the up and down buttons.
QWidget* TfKrizovatka::VytvorVyberStavu(QWidget* rodic)
{
    auto* gbStav = new QGroupBox(QStringLiteral(" Stav dopravy "), rodic);
    gbStav->setObjectName(QStringLiteral("gbStav"));
    auto* stlpec = new QVBoxLayout(gbStav);
    auto* vyber = new QHBoxLayout;
    auto* lbStav = new QLabel(QStringLiteral("Stav:"), gbStav);
    cbStav_ = new QComboBox(gbStav);
    cbStav_->setObjectName(QStringLiteral("cbStav"));
    cbStav_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbStav_->setMinimumContentsLength(16);
    lbStav->setBuddy(cbStav_);
    // QComboBox::activated comes only from the user's choice, not from setCurrentIndex, so
    // refilling the selector does not select a state again.
    connect(cbStav_, &QComboBox::activated, this, &TfKrizovatka::cbStavActivated);
    vyber->addWidget(lbStav);
    vyber->addWidget(cbStav_, 1);
    auto* lbRok = new QLabel(QStringLiteral("Rok:"), gbStav);
    edRokStavu_ = new QSpinBox(gbStav);
    edRokStavu_->setObjectName(QStringLiteral("edRokStavu"));
    // The spin box keeps every year within the same bounds that btOdvodStavClick clamps its
    // suggestion to.
    edRokStavu_->setRange(kNajmensiRokStavu, kNajvacsiRokStavu);
    // A year typed digit by digit is one change, not four.
    edRokStavu_->setKeyboardTracking(false);
    edRokStavu_->setToolTip(QStringLiteral("Rok, ku ktorému sa stav dopravy vzťahuje"));
    lbRok->setBuddy(edRokStavu_);
    // With keyboard tracking off, a typed year arrives here once, when it is confirmed; the arrows
    // still send each step.
    connect(edRokStavu_, &QSpinBox::valueChanged, this, &TfKrizovatka::edRokStavuChange);
    connect(edRokStavu_, &QSpinBox::editingFinished, this, [this] { dokument_->UkonciUpravu(); });
    vyber->addWidget(lbRok);
    vyber->addWidget(edRokStavu_);
    stlpec->addLayout(vyber);

    auto* prikazy = new QHBoxLayout;
    // Each button runs its handler inside SpustiPrikaz, so the state handlers below are already
    // inside a command when they run. The tip is also the accessible name, so the arrow-only
    // buttons still have a readable name.
    const auto tlacidlo = [this, gbStav, prikazy](const char* meno, const QString& popis,
                                                  const QString& tip,
                                                  void (TfKrizovatka::*obsluha)()) {
        auto* bt = new QPushButton(popis, gbStav);
        bt->setObjectName(QLatin1String(meno));
        if (!tip.isEmpty()) {
            bt->setToolTip(tip);
            bt->setAccessibleName(tip);
        }
        connect(bt, &QPushButton::clicked, this,
                [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); });
        prikazy->addWidget(bt);
        return bt;
    };
    tlacidlo("btPridajStav", QStringLiteral("Pridať stav"),
             QStringLiteral("Nový stav so sčítanou dopravou, zatiaľ bez intenzít"),
             &TfKrizovatka::btPridajStavClick);
    tlacidlo("btOdvodStav", QStringLiteral("Odvodiť stav…"),
             QStringLiteral("Nový stav: doprava iného stavu s ročným rastom na iný rok"),
             &TfKrizovatka::btOdvodStavClick);
    // An empty tip leaves this button with neither a tooltip nor an accessible name.
    tlacidlo("btPremenujStav", QStringLiteral("Premenovať"), {},
             &TfKrizovatka::btPremenujStavClick);
    tlacidlo("btOdoberStav", QStringLiteral("Odobrať"), QStringLiteral("Odobrať zvolený stav"),
             &TfKrizovatka::btOdoberStavClick);
    btStavHore_ =
        tlacidlo("btStavHore", QStringLiteral("▲"), QStringLiteral("Posunúť stav v poradí vyššie"),
                 &TfKrizovatka::btStavHoreClick);
    btStavDole_ =
        tlacidlo("btStavDole", QStringLiteral("▼"), QStringLiteral("Posunúť stav v poradí nižšie"),
                 &TfKrizovatka::btStavDoleClick);
    // The arrow buttons are kept to the width of the glyph plus 24 pixels, so the stretch after
    // them takes the rest of the row.
    for (QPushButton* bt : {btStavHore_, btStavDole_})
        bt->setMaximumWidth(bt->fontMetrics().horizontalAdvance(QStringLiteral("▲")) + 24);
    prikazy->addStretch();
    stlpec->addLayout(prikazy);
    return gbStav;
}

// The rule row starts hidden; ZobrazStavy shows it only while the selected state is derived.
QWidget* TfKrizovatka::VytvorPravidlo(QWidget* rodic)
{
    gbPravidlo_ = new QWidget(rodic);
    gbPravidlo_->setObjectName(QStringLiteral("gbPravidlo"));
    auto* riadok = new QHBoxLayout(gbPravidlo_);
    riadok->setContentsMargins(0, 0, 0, 0);
    lbPravidlo_ = new QLabel(gbPravidlo_);
    lbPravidlo_->setObjectName(QStringLiteral("lbPravidlo"));
    lbPravidlo_->setWordWrap(true);
    riadok->addWidget(lbPravidlo_, 1);
    auto* bt = new QPushButton(QStringLiteral("Zmeniť pravidlo…"), gbPravidlo_);
    bt->setObjectName(QStringLiteral("btPravidlo"));
    bt->setToolTip(QStringLiteral("Iný zdrojový stav alebo iný ročný rast"));
    connect(bt, &QPushButton::clicked, this,
            [this] { SpustiPrikaz([this] { btPravidloClick(); }); });
    // Kept at the top, so a rule text that wraps to several lines grows downward beside the
    // button.
    riadok->addWidget(bt, 0, Qt::AlignTop);
    gbPravidlo_->hide();
    return gbPravidlo_;
}

// The summary tab: a read-only table of entries by states and, below it, the selectable line that
// names the worst entry.
QWidget* TfKrizovatka::VytvorSuhrn(QWidget* rodic)
{
    auto* strana = new QWidget(rodic);
    auto* stlpec = new QVBoxLayout(strana);
    stlpec->addWidget(new QLabel(QStringLiteral("Stupeň kvality a stupeň vyťaženia SV každého "
                                                "vjazdu v každom stave dopravy:"),
                                 strana));
    sgSuhrn_ = new QTableWidget(strana);
    sgSuhrn_->setObjectName(QStringLiteral("sgSuhrn"));
    sgSuhrn_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgSuhrn_->verticalHeader()->setDefaultSectionSize(sgSuhrn_->fontMetrics().height() + 8);
    // Columns fit their contents, which is why DvaRiadky breaks the headings: narrower headings
    // keep more states in view.
    sgSuhrn_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    stlpec->addWidget(sgSuhrn_, 1);
    lbNajhorsi_ = new QLabel(strana);
    lbNajhorsi_->setObjectName(QStringLiteral("lbNajhorsi"));
    lbNajhorsi_->setWordWrap(true);
    lbNajhorsi_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stlpec->addWidget(lbNajhorsi_);
    return strana;
}

// ---------------------------------------------------------------- showing the states

void TfKrizovatka::ZobrazStavy()
{
    // plni_ is set for the whole refill and then restored to its earlier value, so that a nested
    // call does not clear an outer one. While it is set, cbStavActivated and edRokStavuChange
    // ignore what setCurrentIndex and setValue emit, and refilling is not taken as an edit.
    const ProjektKrizovatky& p = dokument_->Projekt();
    const std::size_t vybrany = dokument_->VybranyStav();
    const QList<ZdrojStavu> zdroje = Zdroje(p);
    const bool plni = std::exchange(plni_, true);
    cbStav_->clear();
    for (int i = 0; i < zdroje.size(); ++i)
        cbStav_->addItem(PopisStavu(i, zdroje[i]));
    cbStav_->setCurrentIndex(Cislo(vybrany));
    // VybranyStav must index an existing state.
    edRokStavu_->setValue(p.Stavy[vybrany].Rok);
    // With three states and the third selected, up is enabled and down is not, as 2 + 1 < 3 fails.
    btStavHore_->setEnabled(vybrany > 0);
    btStavDole_->setEnabled(vybrany + 1 < p.Stavy.size());

    const bool odvodeny = dokument_->JeOdvodeny();
    // The rule text is capitalised for its use as a sentence; it is set even for a state that is
    // not derived, though the row is hidden then.
    QString pravidlo = ZUtf8(PravidloStavu(p, vybrany, Oddelovac().toStdString()));
    if (!pravidlo.isEmpty())
        pravidlo[0] = pravidlo[0].toUpper();
    lbPravidlo_->setText(pravidlo + QStringLiteral(". Intenzity sa počítajú zo zdrojového stavu "
                                                   "a tu sa nedajú meniť; chodci áno."));
    gbPravidlo_->setVisible(odvodeny);
    // A derived state's movements are its source's grown: shown, not edited.
    const int n = sgPohyby_->columnCount() - 1;
    for (int z = 0; z < n; ++z)
        for (int d = 0; d < n; ++d) {
            auto* pole = qobject_cast<CisloPole*>(sgPohyby_->cellWidget(z, d));
            if (!pole)
                continue;
            pole->setToolTip(odvodeny ? pravidlo : QString());
            // The palette changes only when the field's read-only flag changes, so a repeated
            // refresh does not restyle it; the tooltip, however, is set each time.
            if (pole->isReadOnly() == odvodeny)
                continue;
            pole->setReadOnly(odvodeny);
            if (odvodeny) {
                QPalette paleta = pole->palette();
                // A read-only field takes the window's background and the placeholder text colour,
                // so it reads as shown and not as editable; an editable field returns to the
                // default palette.
                paleta.setColor(QPalette::Base, palette().color(QPalette::Window));
                paleta.setColor(QPalette::Text, palette().color(QPalette::PlaceholderText));
                pole->setPalette(paleta);
            } else {
                pole->setPalette(QPalette());
            }
        }
    plni_ = plni;
}

// Rows are entries, one per arm, and columns are the states that have assessments; ZhrnStavy
// chooses each entry's worst state and the worst cell overall.
void TfKrizovatka::ZobrazSuhrn()
{
    const ProjektKrizovatky& p = dokument_->Projekt();
    const std::vector<PosudenieKrizovatky>& stavy = dokument_->PosudkyStavov();
    const std::size_t vjazdov = p.Ramena.size();
    const std::string oddelovac = Oddelovac().toStdString();
    const SuhrnStavov suhrn = ZhrnStavy(stavy);
    sgSuhrn_->setRowCount(Cislo(vjazdov));
    sgSuhrn_->setColumnCount(Cislo(stavy.size()));
    for (std::size_t s = 0; s < p.Stavy.size(); ++s) {
        auto* hlavicka = new QTableWidgetItem(
            DvaRiadky(QStringLiteral("%1. %2").arg(s + 1).arg(ZUtf8(p.Stavy[s].Nazov))));
        hlavicka->setToolTip(PopisStavu(Cislo(s), {ZUtf8(p.Stavy[s].Nazov), p.Stavy[s].Rok}));
        sgSuhrn_->setHorizontalHeaderItem(Cislo(s), hlavicka);
    }
    for (std::size_t v = 0; v < vjazdov; ++v) {
        sgSuhrn_->setVerticalHeaderItem(
            Cislo(v),
            new QTableWidgetItem(QStringLiteral("%1 %2").arg(v + 1).arg(ZUtf8(p.Ramena[v].Nazov))));
        for (std::size_t s = 0; s < stavy.size(); ++s) {
            // at throws std::out_of_range when a state's assessment has fewer entries than the
            // project has arms.
            const PosudenieVjazdu& vjazd = stavy[s].vjazdy.at(v);
            auto* bunka = new QTableWidgetItem;
            bunka->setTextAlignment(Qt::AlignCenter);
            if (vjazd.vypocet.Vykonany) {
                bunka->setText(QStringLiteral("%1  %2 %")
                                   .arg(ZUtf8(vjazd.vysledky.Kvalita),
                                        ZUtf8(FormatVeliciny(Velicina::SV, vjazd.vysledky.SV,
                                                             Vystup::Mriezka, oddelovac))));
            } else {
                // An entry that was not computed shows why in its tooltip, one message per line.
                bunka->setText(QStringLiteral("nevypočítané"));
                QStringList dovody;
                for (const Sprava& sprava : vjazd.vypocet.Spravy)
                    dovody << ZUtf8(sprava.Text);
                bunka->setToolTip(dovody.join(QLatin1Char('\n')));
            }
            // A marked cell gets the prefix, bold type and a tint; its new tooltip replaces the
            // reasons that a cell not computed would otherwise show.
            if (suhrn.NajhorsiStav[v] == s) {
                bunka->setText(kZnacka + bunka->text());
                QFont pismo = bunka->font();
                pismo.setBold(true);
                bunka->setFont(pismo);
                // The darker tint requires both the worst entry and that entry's worst state to be
                // this cell.
                const bool vsetkych = suhrn.NajhorsiVjazd == v && suhrn.NajhorsiStavVjazdu == s;
                bunka->setBackground(vsetkych ? kNajhorsiVsetkych : kNajhorsiStav);
                bunka->setToolTip(vsetkych ? QStringLiteral("Najhorší stav najhoršieho vjazdu")
                                           : QStringLiteral("Najhorší stav tohto vjazdu"));
            }
            sgSuhrn_->setItem(Cislo(v), Cislo(s), bunka);
        }
    }
    // The legend is always shown; the sentence under it depends on whether any worst cell was
    // found.
    QString najhorsie = kZnacka + QStringLiteral("tučným: najhorší stav vjazdu.\n");
    if (suhrn.NajhorsiVjazd && suhrn.NajhorsiStavVjazdu) {
        const std::size_t v = *suhrn.NajhorsiVjazd;
        const std::size_t s = *suhrn.NajhorsiStavVjazdu;
        const Vysledky& r = stavy[s].vjazdy[v].vysledky;
        najhorsie +=
            QStringLiteral("Najhoršie: %1, %2: stupeň %3, SV %4 %.")
                .arg(ZUtf8(OznacenieRamena(v, p.Ramena[v].Nazov)), ZUtf8(OznacenieStavu(p, s)),
                     ZUtf8(r.Kvalita),
                     ZUtf8(FormatVeliciny(Velicina::SV, r.SV, Vystup::Mriezka, oddelovac)));
    } else {
        najhorsie += QStringLiteral("Žiadny vjazd v žiadnom stave nie je vypočítaný.");
    }
    lbNajhorsi_->setText(najhorsie);
}

// ---------------------------------------------------------------- the commands

void TfKrizovatka::PoPrikazeStavu(bool vykonany)
{
    // A command that succeeded refreshes every control; a refused one only resets the selector and
    // the year, which may still show what the user asked for. The title is refreshed either way.
    if (vykonany)
        ZobrazVsetko();
    else
        ZobrazStavy(); // the selector back at the state the document keeps
    ZobrazTitulok();
}

void TfKrizovatka::cbStavActivated(int index)
{
    // The index check keeps a negative index from being cast to std::size_t.
    if (plni_ || index < 0)
        return;
    SpustiPrikaz([this, index] {
        CisloPole::ZobrazHodnotuZameraneho(*this);
        // Selecting a state is not checked for success: everything is shown again from the
        // document.
        dokument_->VyberStav(static_cast<std::size_t>(index));
        ZobrazVsetko();
    });
}

void TfKrizovatka::edRokStavuChange(int rok)
{
    if (plni_)
        return;
    // This slot is connected directly to the spin box, not through tlacidlo, so it wraps itself in
    // SpustiPrikaz.
    SpustiPrikaz(
        [this, rok] { PoPrikazeStavu(dokument_->NastavRokStavu(dokument_->VybranyStav(), rok)); });
}

void TfKrizovatka::btPridajStavClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // Adding a state reports no result here, so it is always followed by a full refresh.
    dokument_->PridajStav();
    PoPrikazeStavu(true);
}

void TfKrizovatka::btOdvodStavClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const ProjektKrizovatky& p = dokument_->Projekt();
    const std::size_t zdroj = dokument_->VybranyStav();
    const QList<ZdrojStavu> zdroje = Zdroje(p);
    // The year the study looks at, else twenty years on; the growth the
    // reserve's tab assumes.
    int rok = RokProjektu(p, 0);
    // For example, with a study year of 2030 and a source from 2024 the proposal is 2030; with a
    // source from 2030 it becomes 2050, then it is clamped to the states' range of years.
    if (rok <= p.Stavy[zdroj].Rok)
        rok = p.Stavy[zdroj].Rok + 20;
    rok = std::clamp(rok, kNajmensiRokStavu, kNajvacsiRokStavu);
    // The suggested growth is the one the reserve's field holds; the name comes from
    // NavrhNazvuStavu for the source and the year.
    const OdvodenieStavuDialogu navrh{Cislo(zdroj), edRastRocne_->Hodnota(), rok,
                                      NavrhNazvuStavu(zdroje[Cislo(zdroj)], rok)};
    const std::optional<OdvodenieStavuDialogu> odvodenie =
        dialogy_.Odvodenie(QStringLiteral("Odvodiť stav"), zdroje, navrh, true);
    // A cancelled dialog, or one without a source, changes nothing; the chosen name is trimmed
    // before the document gets it.
    if (!odvodenie || odvodenie->ZoStavu < 0)
        return;
    PoPrikazeStavu(dokument_->OdvodStav(static_cast<std::size_t>(odvodenie->ZoStavu),
                                        odvodenie->Rast, odvodenie->Rok,
                                        odvodenie->Nazov.trimmed().toStdString()));
}

void TfKrizovatka::btPremenujStavClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::size_t stav = dokument_->VybranyStav();
    const std::optional<QString> nazov =
        dialogy_.Text(QStringLiteral("Premenovať stav"), QStringLiteral("Názov stavu:"),
                      ZUtf8(dokument_->Projekt().Stavy[stav].Nazov));
    // A cancelled rename leaves everything as it was; otherwise the trimmed name goes to the
    // document, and PremenujStav's result decides the refresh.
    if (nazov)
        PoPrikazeStavu(dokument_->PremenujStav(stav, nazov->trimmed().toStdString()));
}

void TfKrizovatka::btOdoberStavClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    PoPrikazeStavu(dokument_->OdoberStav(dokument_->VybranyStav()));
}

void TfKrizovatka::btStavHoreClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    // false moves the state up and true moves it down; at either end ZobrazStavy has already
    // disabled the matching button.
    PoPrikazeStavu(dokument_->PresunStav(dokument_->VybranyStav(), false));
}

void TfKrizovatka::btStavDoleClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    PoPrikazeStavu(dokument_->PresunStav(dokument_->VybranyStav(), true));
}

void TfKrizovatka::btPravidloClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const ProjektKrizovatky& p = dokument_->Projekt();
    const std::size_t stav = dokument_->VybranyStav();
    const std::optional<OdvodenieStavu>& teraz = p.Stavy[stav].Odvodenie;
    // Only a derived state has a rule; for any other state the command returns without a message.
    if (!teraz)
        return;
    // The dialog opens with the current rule, year and name, but only the chosen source and growth
    // are passed to NastavOdvodenie.
    const OdvodenieStavuDialogu navrh{Cislo(teraz->ZoStavu), teraz->Rast, p.Stavy[stav].Rok,
                                      ZUtf8(p.Stavy[stav].Nazov)};
    const std::optional<OdvodenieStavuDialogu> odvodenie =
        dialogy_.Odvodenie(QStringLiteral("Pravidlo odvodeného stavu"), Zdroje(p), navrh, false);
    if (!odvodenie || odvodenie->ZoStavu < 0)
        return;
    PoPrikazeStavu(dokument_->NastavOdvodenie(stav, static_cast<std::size_t>(odvodenie->ZoStavu),
                                              odvodenie->Rast));
}
