/*
 * Shows how far an entry's traffic can grow: a Qt chart of SV and t_c over the growth, with the
 * quality levels as coloured bands, beside a table of the boundaries with the year each is
 * reached. Zobraz copies the assessment and computes its crossings once; the table and the chart
 * are both built from `prechody_`, and the yearly growth field rebuilds only the table. Kresli
 * draws one fixed 1000 × 900 picture, made from a fresh chart and from the table's current texts,
 * and scales it into any target. The clipboard, PNG, SVG and printer all go through Kresli, so
 * they show whatever ObnovTabulku last wrote.
 */
#include "TfRezerva.h"

#include "CisloPole.h"
#include "Dialogy.h"
#include "FarbyUrovni.h"
#include "FormatCisel.h"
#include "GrafRezervy.h"
#include "Oddelovac.h"
#include "UlozenieObrazku.h"
#include "Vypocet.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The picture that leaves the window, in its own units: the chart above, the
// table below. Fonts are sized in these units too, so that the screen, the
// SVG and the printer (each with its own resolution) keep the same proportions.
constexpr double kSirka = 1000;
// The chart takes the top 620 units of the 900; the table starts 12 units below it, at 632.
constexpr double kVyskaGrafu = 620;
constexpr double kVyska = 900;
// The scatter marks are 2 × 6 = 12 units wide, and the same radius goes to the label layout as an
// obstacle size.
constexpr double kPolomerZnacky = 6; // today's marks
// A floor only; ObnovTabulku raises the minimum width to whatever the columns need.
constexpr int kNajmensiaSirkaTabulky = 430;

// These four headers set the table's column count, and they are the header row of the drawn
// picture and of the copied text.
const QStringList kStlpce{QStringLiteral("Hranica"), QStringLiteral("Nárast dopravy"),
                          QStringLiteral("Rok dosiahnutia"), QStringLiteral("K_e,p [j.v./h]")};

// Pixel size rather than points, so a font grows with the painter's scale like everything else
// drawn in the picture's units.
QFont Pismo(int pixely, bool tucne = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixely);
    f.setBold(tucne);
    return f;
}

std::string Oddelovac()
{
    return DesatinnyOddelovacUtf8();
}

QColor FarbaPasu(const std::string& kvalita)
{
    const Farba f = FarbaUrovne(kvalita);
    return {f.r, f.g, f.b};
}

void SkryZnacku(QChart& graf, QAbstractSeries* rad)
{
    for (QLegendMarker* m : graf.legend()->markers(rad))
        m->setVisible(false);
}

struct OsiRezervy {
    QValueAxis* x;
    QValueAxis* sv;
    QValueAxis* tc;
};

// attachAxis needs the series and the axes to belong to the chart already. PridajOsi adds the
// axes, so NovyGraf calls it before any series is added.
void Pridaj(QChart& graf, QAbstractSeries* rad, QValueAxis* osX, QValueAxis* osY)
{
    graf.addSeries(rad);
    rad->attachAxis(osX);
    rad->attachAxis(osY);
}

// A series that draws but has no entry in the legend.
void PridajBezZnacky(QChart& graf, QAbstractSeries* rad, QValueAxis* osX, QValueAxis* osY)
{
    Pridaj(graf, rad, osX, osY);
    SkryZnacku(graf, rad);
}

// Ticks are anchored at 0 and spaced by `krok`; for example hore 100 and krok 20 give 0, 20, …,
// 100. Labels show no decimals.
QValueAxis* NovaOs(double hore, double krok, const QString& titulok)
{
    auto* os = new QValueAxis;
    os->setRange(0, hore);
    os->setTickType(QValueAxis::TicksDynamic);
    os->setTickAnchor(0);
    os->setTickInterval(krok);
    os->setTitleText(titulok);
    os->setLabelFormat(QStringLiteral("%.0f"));
    os->setLabelsFont(Pismo(13));
    os->setTitleFont(Pismo(14, true));
    return os;
}

// NovaOs always starts at 0, so the growth axis gets its own lower bound afterwards; SV stays on
// the left and t_c on the right, both from 0.
OsiRezervy PridajOsi(QChart& graf, const OsiGrafu& o)
{
    OsiRezervy osi{NovaOs(o.xDo, o.xKrok, QStringLiteral("Nárast dopravy [%]")),
                   NovaOs(o.svHore, o.svKrok, QStringLiteral("SV [%]")),
                   NovaOs(o.tcHore, o.tcKrok, QStringLiteral("t_c [s]"))};
    osi.x->setRange(o.xOd, o.xDo);
    graf.addAxis(osi.x, Qt::AlignBottom);
    graf.addAxis(osi.sv, Qt::AlignLeft);
    graf.addAxis(osi.tc, Qt::AlignRight);
    return osi;
}

// The bands of the quality levels, from the bottom to the top of the plot.
void PridajPasy(QChart& graf, const OsiRezervy& osi, const GrafRezervy& g)
{
    // Each band is an area under a flat line at the top of the t_c axis, from `pas.od` to `pas.po`
    // in growth. With no lower series it fills down to 0, which is the bottom of the t_c axis, so
    // the band spans the plot's full height.
    for (const PasGrafu& pas : g.pasy) {
        // An area series does not own its border line: the chart does.
        auto* horna = new QLineSeries(&graf);
        horna->append(pas.od, g.osi.tcHore);
        horna->append(pas.po, g.osi.tcHore);
        auto* plocha = new QAreaSeries(horna);
        plocha->setColor(FarbaPasu(pas.Kvalita));
        plocha->setBorderColor(Qt::transparent);
        PridajBezZnacky(graf, plocha, osi.x, osi.tc);
    }
}

void PridajKrivky(QChart& graf, const OsiRezervy& osi, const GrafRezervy& g)
{
    auto* sv = new QLineSeries;
    sv->setName(QStringLiteral("Stupeň vyťaženia vjazdu SV [%]"));
    auto* tc = new QLineSeries;
    tc->setName(QStringLiteral("Čas čakania t_c [s]"));
    // Both curves take the same growth values as x, one point per point of the curve, each on its
    // own y axis.
    for (const BodKrivky& b : g.krivka) {
        sv->append(b.Rast, b.SV);
        tc->append(b.Rast, b.Tc);
    }
    sv->setPen(QPen(QColor(20, 70, 170), 3));
    tc->setPen(QPen(QColor(150, 30, 30), 3));
    Pridaj(graf, sv, osi.x, osi.sv);
    Pridaj(graf, tc, osi.x, osi.tc);
}

// Spans 0 to kNajvacsiCas in the units of the axis it is attached to, which is t_c in
// PridajZnacky.
QLineSeries* ZvislaCiara(double x, const QPen& pero)
{
    auto* ciara = new QLineSeries;
    ciara->append(x, 0);
    ciara->append(x, kNajvacsiCas);
    ciara->setPen(pero);
    return ciara;
}

// x = 0 is today's traffic, with no growth.
QScatterSeries* DnesnyBod(double y)
{
    auto* bod = new QScatterSeries;
    bod->append(0, y);
    bod->setMarkerSize(2 * kPolomerZnacky);
    bod->setColor(Qt::black);
    return bod;
}

// Today's line and marks; the crossings' lines rise to their labels (PridajTexty).
void PridajZnacky(QChart& graf, const OsiRezervy& osi, const GrafRezervy& g)
{
    PridajBezZnacky(graf, ZvislaCiara(0, QPen(Qt::black, 2)), osi.x, osi.tc);
    auto* dnesTc = DnesnyBod(g.dnes.Tc);
    dnesTc->setName(QStringLiteral("Dnešný stav"));
    Pridaj(graf, dnesTc, osi.x, osi.tc);
    // The SV mark is left unnamed and has no legend entry, so the legend shows "Dnešný stav" only
    // once.
    PridajBezZnacky(graf, DnesnyBod(g.dnes.SV), osi.x, osi.sv);
}

QGraphicsSimpleTextItem* NovyText(QChart& graf, const QString& text, const QFont& pismo)
{
    // A child item of the chart, so it moves and is deleted with it. The z value 10 keeps texts
    // above the dashed leader lines at 9.
    auto* polozka = new QGraphicsSimpleTextItem(text, &graf);
    polozka->setFont(pismo);
    polozka->setZValue(10);
    return polozka;
}

// The texts in the plot: the level letters, "plný" and the crossings'
// labels, placed again whenever the plot changes its size.
void PridajTexty(QChart& graf, const GrafRezervy& g)
{
    // `pismena[i]` belongs to `g.pasy[i]`; rozmiestni relies on that shared index.
    std::vector<QGraphicsSimpleTextItem*> pismena;
    for (const PasGrafu& pas : g.pasy)
        pismena.push_back(NovyText(graf, QString::fromStdString(pas.Kvalita), Pismo(18, true)));
    QGraphicsSimpleTextItem* plny =
        g.dnesPlny ? NovyText(graf, QStringLiteral("plný"), Pismo(14, true)) : nullptr;
    struct Popis {
        QGraphicsSimpleTextItem* polozka;
        QGraphicsLineItem* ciara;
        QString plny;
        QString kratky;
        RozmerTextu rozmerPlny;
        RozmerTextu rozmerKratky;
    };
    // The full and short forms of each label are measured once here; the layout then picks the
    // form that fits.
    const QFont pismo = Pismo(14, true);
    const QFontMetricsF metriky(pismo);
    const auto rozmer = [&metriky](const QString& text) {
        return RozmerTextu{metriky.horizontalAdvance(text), metriky.height()};
    };
    std::vector<Popis> popisy;
    for (const ZnackaGrafu& z : g.znacky) {
        const QString plnyText = QString::fromStdString(z.Text);
        const QString kratky = QString::fromStdString(z.Kratky);
        auto* ciara = new QGraphicsLineItem(&graf);
        ciara->setPen(QPen(QColor(60, 60, 60), 1.5, Qt::DashLine));
        ciara->setZValue(9);
        popisy.push_back({NovyText(graf, plnyText, pismo), ciara, plnyText, kratky,
                          rozmer(plnyText), rozmer(kratky)});
    }
    // Captures by value because it runs later, as a slot. The item pointers stay valid because the
    // items are children of the chart and the connection's context is the chart.
    const auto rozmiestni = [g, pismena, plny, popisy](const QRectF& obdlznik) {
        const PlochaGrafu plocha(g.osi,
                                 {obdlznik.x(), obdlznik.y(), obdlznik.width(), obdlznik.height()});
        // All letters are sized by the first one's box, and "plný" by its own box when it exists.
        RozmeryGrafu r{{}, {}, kPolomerZnacky};
        if (!pismena.empty())
            r.pismeno = {pismena.front()->boundingRect().width(),
                         pismena.front()->boundingRect().height()};
        if (plny)
            r.plny = {plny->boundingRect().width(), plny->boundingRect().height()};
        for (std::size_t i = 0; i < pismena.size(); ++i) {
            const Obdlznik m = MiestoPismena(plocha, g.pasy[i], r.pismeno);
            const QRectF vlastny = pismena[i]->boundingRect();
            // Centred horizontally in its slot at the slot's top, and hidden when PismenoSaZmesti
            // says the band is too narrow.
            pismena[i]->setPos(m.x + (m.sirka - vlastny.width()) / 2, m.y);
            pismena[i]->setVisible(PismenoSaZmesti(plocha, g.pasy[i], r.pismeno));
        }
        if (plny) {
            const Obdlznik m = MiestoPlny(plocha, g, r);
            plny->setPos(m.x, m.y);
        }
        std::vector<PopisPrechodu> vstup;
        for (std::size_t i = 0; i < popisy.size(); ++i)
            vstup.push_back(
                {plocha.X(g.znacky[i].x), popisy[i].rozmerPlny, popisy[i].rozmerKratky});
        // `miesta` is read by the same index as `popisy`. Each label is shown only if it was
        // placed, in its short or full form. Only the first and last points of its leader polyline
        // are drawn, as one straight dashed line.
        const std::vector<UmiestnenyPopis> miesta = RozmiestniPopisy(Prekazky(g, plocha, r), vstup);
        for (std::size_t i = 0; i < popisy.size(); ++i) {
            QGraphicsSimpleTextItem* p = popisy[i].polozka;
            p->setVisible(miesta[i].umiestneny);
            p->setText(miesta[i].kratky ? popisy[i].kratky : popisy[i].plny);
            p->setPos(miesta[i].miesto.x, miesta[i].miesto.y);
            const Lomena& c = miesta[i].ciara;
            popisy[i].ciara->setLine(c.front().x, c.front().y, c.back().x, c.back().y);
        }
    };
    // It is connected for later resizes and also called once now, so the texts are placed even if
    // the plot area never changes again.
    QObject::connect(&graf, &QChart::plotAreaChanged, &graf, rozmiestni);
    rozmiestni(graf.plotArea());
}

// The chart of SV and t_c over the growth, with the quality levels as bands.
QChart* NovyGraf(const Zadanie& z, const std::vector<Prechod>& prechody)
{
    const GrafRezervy g = NovyGrafRezervy(z, prechody, Oddelovac());
    auto* graf = new QChart;
    graf->setLocalizeNumbers(true);
    graf->setLocale(QLocale());
    graf->setBackgroundRoundness(0);
    graf->setDropShadowEnabled(false);
    graf->setMargins(QMargins(6, 6, 6, 6));
    QString titulok = QStringLiteral("Rezerva kapacity vjazdu");
    // The entry's name is appended only when it is set.
    if (!z.Vjazd.empty())
        titulok += QStringLiteral(" – ") + QString::fromStdString(z.Vjazd);
    graf->setTitle(titulok);
    graf->setTitleFont(Pismo(20, true));
    graf->legend()->setAlignment(Qt::AlignBottom);
    graf->legend()->setFont(Pismo(14));

    // Axes first, because every Pridaj attaches to them; the texts last, because their layout
    // treats the bands and marks as obstacles.
    const OsiRezervy osi = PridajOsi(*graf, g.osi);
    PridajPasy(*graf, osi, g);
    PridajZnacky(*graf, osi, g);
    PridajKrivky(*graf, osi, g);
    PridajTexty(*graf, g);
    return graf;
}

} // namespace

CisloPole* NovePoleRocnehoRastu(QWidget* rodic)
{
    auto* pole = new CisloPole(rodic);
    pole->setObjectName(QStringLiteral("edRastRocne"));
    pole->setDecimals(kRocnyRast.Desatinne);
    pole->setMinimum(kRocnyRast.Min);
    pole->setMaximum(kRocnyRast.Max);
    pole->setSingleStep(kRocnyRast.Krok);
    pole->NastavHodnotu(kRocnyRast.Predvoleny);
    pole->setMinimumWidth(80);
    return pole;
}

// Qt::Window makes it a separate top-level window even though it has a parent.
TfRezerva::TfRezerva(Dialogy& dialogy, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , dialogy_(dialogy)
{
    setObjectName(QStringLiteral("fRezerva"));
    setWindowTitle(QStringLiteral("Rezerva kapacity vjazdu"));
    resize(1280, 680);

    graf_ = new QChartView(this);
    graf_->setObjectName(QStringLiteral("grRezerva"));
    graf_->setRenderHint(QPainter::Antialiasing);
    graf_->setMinimumSize(640, 420);

    tabulka_ = new QTableWidget(0, static_cast<int>(kStlpce.size()), this);
    tabulka_->setObjectName(QStringLiteral("sgRezerva"));
    tabulka_->setHorizontalHeaderLabels(kStlpce);
    tabulka_->verticalHeader()->hide();
    tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabulka_->setMinimumWidth(kNajmensiaSirkaTabulky);

    edRastRocne_ = NovePoleRocnehoRastu(this);
    // Only the table depends on the yearly growth, so the chart is not rebuilt when it changes.
    connect(edRastRocne_, &CisloPole::ZmenaHodnoty, this, &TfRezerva::ObnovTabulku);
    auto* lbRast = new QLabel(QStringLiteral("Ročný rast dopravy [%]:"), this);
    lbRast->setBuddy(edRastRocne_);
    lbRok_ = new QLabel(this);
    lbRok_->setWordWrap(true);

    const auto tlacidlo = [this](const QString& nazov, const QString& text,
                                 void (TfRezerva::*obsluha)()) {
        auto* bt = new QPushButton(text, this);
        bt->setObjectName(nazov);
        connect(bt, &QPushButton::clicked, this, obsluha);
        return bt;
    };
    auto* tlacidla = new QHBoxLayout;
    tlacidla->addWidget(tlacidlo(QStringLiteral("btKopiruj"), QStringLiteral("Kopírovať"),
                                 &TfRezerva::btKopirujClick));
    tlacidla->addWidget(tlacidlo(QStringLiteral("btPng"), QStringLiteral("Uložiť PNG ..."),
                                 &TfRezerva::btPngClick));
    tlacidla->addWidget(tlacidlo(QStringLiteral("btSvg"), QStringLiteral("Uložiť SVG ..."),
                                 &TfRezerva::btSvgClick));
    tlacidla->addWidget(
        tlacidlo(QStringLiteral("btTlac"), QStringLiteral("Tlačiť ..."), &TfRezerva::btTlacClick));
    auto* btZavriet = new QPushButton(QStringLiteral("Zavrieť"), this);
    connect(btZavriet, &QPushButton::clicked, this, &QWidget::close);
    tlacidla->addStretch();
    tlacidla->addWidget(btZavriet);

    auto* rast = new QHBoxLayout;
    rast->addWidget(lbRast);
    rast->addWidget(edRastRocne_);
    rast->addStretch();
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(tabulka_, 1);
    vpravo->addLayout(rast);
    vpravo->addWidget(lbRok_);
    auto* hore = new QHBoxLayout;
    hore->addWidget(graf_, 1);
    hore->addLayout(vpravo);
    auto* vsetko = new QVBoxLayout(this);
    vsetko->addLayout(hore, 1);
    vsetko->addLayout(tlacidla);
}

TfRezerva::~TfRezerva() = default;

// Crossings are computed once per Zobraz; both ObnovTabulku and ObnovGraf read the stored
// `prechody_`.
void TfRezerva::Zobraz(const Zadanie& vypocitane)
{
    zadanie_ = vypocitane;
    prechody_ = Prechody(zadanie_);
    ObnovTabulku();
    ObnovGraf();
}

void TfRezerva::ObnovGraf()
{
    // setChart releases the view's previous chart rather than deleting it, so it is deleted here
    // after the swap, including the empty one the view starts with.
    QChart* stary = graf_->chart();
    graf_->setChart(NovyGraf(zadanie_, prechody_));
    delete stary;
}

void TfRezerva::ObnovTabulku()
{
    const std::optional<int> rok = RokZadania(zadanie_.Rok);
    const std::string odd = Oddelovac();
    lbRok_->setText(QString::fromStdString(PopisRokov(rok, edRastRocne_->Hodnota(), odd)));
    const std::vector<RiadokRezervy> riadky =
        TabulkaRezervy(prechody_, zadanie_, edRastRocne_->Hodnota(), rok, odd);
    // setRowCount trims or extends the rows, and setItem replaces each cell's previous item, so
    // repeated calls leave no stale rows.
    tabulka_->setRowCount(static_cast<int>(riadky.size()));
    for (int i = 0; i < static_cast<int>(riadky.size()); ++i) {
        const RiadokRezervy& r = riadky[static_cast<std::size_t>(i)];
        const std::array<const std::string*, 4> bunky{&r.Hranica, &r.Rast, &r.Rok, &r.Kep};
        for (int s = 0; s < 4; ++s) {
            auto* polozka =
                new QTableWidgetItem(QString::fromStdString(*bunky[static_cast<std::size_t>(s)]));
            polozka->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                             : Qt::AlignRight | Qt::AlignVCenter);
            tabulka_->setItem(i, s, polozka);
        }
    }
    // Wide enough for every column: the window's default size shows the
    // table whole, without a horizontal scroll bar; the chart gives way.
    tabulka_->resizeColumnsToContents();
    // The vertical scroll bar's width is always reserved, so the table keeps this width whether or
    // not the bar appears.
    const int sirka = tabulka_->horizontalHeader()->length() + 2 * tabulka_->frameWidth() +
                      tabulka_->verticalScrollBar()->sizeHint().width();
    tabulka_->setMinimumWidth(std::max(kNajmensiaSirkaTabulky, sirka));
}

// Reads every cell with item(i, s), which relies on ObnovTabulku having filled all four columns of
// each row. Before the first Zobraz there are no rows and the list is empty.
QList<QStringList> TfRezerva::TextyTabulky() const
{
    QList<QStringList> out;
    for (int i = 0; i < tabulka_->rowCount(); ++i) {
        QStringList riadok;
        for (int s = 0; s < tabulka_->columnCount(); ++s)
            riadok << tabulka_->item(i, s)->text();
        out << riadok;
    }
    return out;
}

void TfRezerva::Kresli(QPainter& painter, const QRectF& ciel) const
{
    painter.save();
    // Uniform scale, centred in `ciel`. Obrazok's 2000 × 1800 gives min(2, 2) = 2. A 4800 × 6800
    // page gives min(4.8, 7.56) = 4.8, a 4800 × 4320 picture shifted down by (6800 − 4320) / 2 =
    // 1240.
    const double mierka = std::min(ciel.width() / kSirka, ciel.height() / kVyska);
    painter.translate(ciel.center().x() - kSirka * mierka / 2,
                      ciel.center().y() - kVyska * mierka / 2);
    painter.scale(mierka, mierka);
    painter.fillRect(QRectF(0, 0, kSirka, kVyska), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    // A chart of its own at the picture's size, whatever size the window has.
    QGraphicsScene scena;
    QChart* graf = NovyGraf(zadanie_, prechody_);
    scena.addItem(graf);
    graf->setGeometry(QRectF(0, 0, kSirka, kVyskaGrafu));
    scena.setSceneRect(QRectF(0, 0, kSirka, kVyskaGrafu));
    scena.render(&painter, QRectF(0, 0, kSirka, kVyskaGrafu), scena.sceneRect());

    // The table under it.
    const std::array<double, 4> sirky{170, 250, 200, 180};
    const double x0 = (kSirka - (sirky[0] + sirky[1] + sirky[2] + sirky[3])) / 2;
    const double riadok = 30;
    double y = kVyskaGrafu + 12;
    painter.setPen(QPen(Qt::black, 1));
    const QList<QStringList> texty = TextyTabulky();
    // Row −1 is the bold header from kStlpce; rows 0 onward come from the table, each 30 units
    // high.
    for (int i = -1; i < static_cast<int>(texty.size()); ++i) {
        painter.setFont(Pismo(16, i < 0));
        double x = x0;
        for (std::size_t s = 0; s < sirky.size(); ++s) {
            const QRectF bunka(x, y, sirky[s], riadok);
            painter.drawRect(bunka);
            const QString text =
                i < 0 ? kStlpce[static_cast<int>(s)] : texty[i][static_cast<int>(s)];
            // The header and the boundary column are centred and the numbers right-aligned, unlike
            // the on-screen table, which left-aligns the first column.
            const Qt::Alignment zarovnanie =
                i < 0 || s == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
            painter.drawText(bunka.adjusted(6, 0, -6, 0), zarovnanie, text);
            x += sirky[s];
        }
        y += riadok;
    }
    painter.setFont(Pismo(14));
    // The year line from the label sits 6 units under the last row, as wide as the table (1000 − 2
    // × 100 = 800).
    painter.drawText(QRectF(x0, y + 6, kSirka - 2 * x0, riadok), Qt::AlignLeft | Qt::AlignVCenter,
                     lbRok_->text());
    painter.restore();
}

QImage TfRezerva::Obrazok() const
{
    // Twice the picture's units, 2000 × 1800, so Kresli draws it at scale 2.
    QImage obrazok(static_cast<int>(kSirka * 2), static_cast<int>(kVyska * 2),
                   QImage::Format_RGB32);
    obrazok.fill(Qt::white);
    QPainter painter(&obrazok);
    Kresli(painter, QRectF(0, 0, obrazok.width(), obrazok.height()));
    return obrazok;
}

QByteArray TfRezerva::Svg() const
{
    QBuffer pamat;
    pamat.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&pamat);
    svg.setSize(QSize(static_cast<int>(kSirka), static_cast<int>(kVyska)));
    svg.setViewBox(QRectF(0, 0, kSirka, kVyska));
    svg.setTitle(QStringLiteral("Rezerva kapacity vjazdu"));
    {
        // The painter is closed at the end of this block, before the buffer is read, so the
        // generator has finished writing the SVG.
        QPainter painter(&svg);
        Kresli(painter, QRectF(0, 0, kSirka, kVyska));
    }
    return pamat.data();
}

void TfRezerva::btKopirujClick()
{
    // Ownership of the mime data passes to the clipboard with setMimeData.
    auto* obsah = new QMimeData;
    obsah->setImageData(Obrazok());
    QString text;
    // Tab-separated, one line per row with the header first, so it pastes as a table alongside the
    // image.
    text += kStlpce.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& riadok : TextyTabulky())
        text += riadok.join(QLatin1Char('\t')) + QLatin1Char('\n');
    // The line under the table, as the picture carries it.
    text += lbRok_->text() + QLatin1Char('\n');
    obsah->setText(text);
    QGuiApplication::clipboard()->setMimeData(obsah);
}

void TfRezerva::btPngClick()
{
    // Obrazok is rendered only when UlozObrazok calls the lambda.
    UlozObrazok(dialogy_, DruhObrazku::Png, QStringLiteral("Uložiť graf ako PNG"), poslednyPng_,
                [this] { return PngObrazku(Obrazok()); });
}

void TfRezerva::btSvgClick()
{
    UlozObrazok(dialogy_, DruhObrazku::Svg, QStringLiteral("Uložiť graf ako SVG"), poslednySvg_,
                [this] { return Svg(); });
}

void TfRezerva::btTlacClick()
{
    // Made on the first print and kept, so the dialog's choices carry over to the next print.
    if (!tlaciaren_)
        tlaciaren_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Nothing is drawn when the print dialog does not confirm.
    if (!dialogy_.Tlac(*tlaciaren_))
        return;
    QPainter painter;
    if (!painter.begin(tlaciaren_.get())) {
        dialogy_.Varovanie(QStringLiteral("Tlačiareň sa nepodarilo pripraviť na tlač."));
        return;
    }
    // The painter's origin is the printable area's corner.
    Kresli(painter, QRectF(0, 0, tlaciaren_->width(), tlaciaren_->height()));
    painter.end();
}
