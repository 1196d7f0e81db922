#include "TfRezerva.h"

#include "CisloPole.h"
#include "Dialogy.h"
#include "FarbyUrovni.h"
#include "FormatCisel.h"
#include "UlozenieObrazku.h"
#include "Vypocet.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsScene>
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
constexpr double kVyskaGrafu = 620;
constexpr double kVyska = 900;
constexpr double kNajvacsiCas = 80; // s, t_c of a full entry

const QStringList kStlpce{QStringLiteral("Hranica"), QStringLiteral("Nárast dopravy"),
                          QStringLiteral("Rok dosiahnutia"), QStringLiteral("K_e,p [j.v./h]")};

QFont Pismo(int pixely, bool tucne = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixely);
    f.setBold(tucne);
    return f;
}

std::string Oddelovac()
{
    return QLocale().decimalPoint().toStdString();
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

// The chart of SV and t_c over the growth with the quality levels as bands.
QChart* NovyGraf(const Zadanie& z, const std::vector<Prechod>& prechody)
{
    const std::string odd = Oddelovac();
    const double gOd = 0.5;
    const double gDo = KoniecKrivky(prechody);
    const double xOd = (gOd - 1) * 100;
    const double xDo = (gDo - 1) * 100;
    const Vysledky dnes = VysledkyPriRaste(z, 1);
    // SV in steps of a multiple of 20 %, so that its grid lines are those of t_c.
    double svNajviac = 160;
    if (dnes.SV > 130)
        svNajviac = std::min(std::ceil(dnes.SV * 1.2 / 80) * 80, 480.0);

    auto* graf = new QChart;
    graf->setLocalizeNumbers(true);
    graf->setLocale(QLocale());
    graf->setBackgroundRoundness(0);
    graf->setDropShadowEnabled(false);
    graf->setMargins(QMargins(6, 6, 6, 6));
    QString titulok = QStringLiteral("Rezerva kapacity vjazdu");
    if (!z.Vjazd.empty())
        titulok += QStringLiteral(" – ") + QString::fromStdString(z.Vjazd);
    graf->setTitle(titulok);
    graf->setTitleFont(Pismo(20, true));
    graf->legend()->setAlignment(Qt::AlignBottom);
    graf->legend()->setFont(Pismo(14));

    auto* osX = new QValueAxis;
    osX->setRange(xOd, xDo);
    osX->setTitleText(QStringLiteral("Nárast dopravy [%]"));
    osX->setLabelFormat(QStringLiteral("%.0f"));
    osX->setTickType(QValueAxis::TicksDynamic);
    osX->setTickAnchor(0);
    osX->setTickInterval(xDo - xOd > 250 ? 50 : xDo - xOd > 120 ? 25 : 10);
    auto* osSV = new QValueAxis;
    osSV->setRange(0, svNajviac);
    osSV->setTitleText(QStringLiteral("SV [%]"));
    osSV->setLabelFormat(QStringLiteral("%.0f"));
    osSV->setTickCount(9);
    auto* osTc = new QValueAxis;
    osTc->setRange(0, kNajvacsiCas);
    osTc->setTickCount(9);
    osTc->setTitleText(QStringLiteral("t_c [s]"));
    osTc->setLabelFormat(QStringLiteral("%.0f"));
    for (QAbstractAxis* os : std::initializer_list<QAbstractAxis*>{osX, osSV, osTc}) {
        os->setLabelsFont(Pismo(13));
        os->setTitleFont(Pismo(14, true));
    }
    graf->addAxis(osX, Qt::AlignBottom);
    graf->addAxis(osSV, Qt::AlignLeft);
    graf->addAxis(osTc, Qt::AlignRight);
    const auto pridaj = [&](QAbstractSeries* rad, QAbstractAxis* osY) {
        graf->addSeries(rad);
        rad->attachAxis(osX);
        rad->attachAxis(osY);
    };

    // The bands of the quality levels between the crossings of the level boundaries.
    std::vector<double> okraje{xOd, xDo};
    for (const Prechod& p : prechody)
        if (p.Druh != Hranica::Kapacita && p.G > 0 && (p.G - 1) * 100 > xOd &&
            (p.G - 1) * 100 < xDo)
            okraje.push_back((p.G - 1) * 100);
    std::sort(okraje.begin(), okraje.end());
    for (std::size_t i = 0; i + 1 < okraje.size(); ++i) {
        const double od = okraje[i];
        const double po = okraje[i + 1];
        if (po - od < 1e-6)
            continue;
        const std::string kvalita = VysledkyPriRaste(z, 1 + (od + po) / 200).Kvalita;
        // An area series does not own its border line: the chart does.
        auto* horna = new QLineSeries(graf);
        horna->append(od, kNajvacsiCas);
        horna->append(po, kNajvacsiCas);
        auto* pas = new QAreaSeries(horna);
        pas->setColor(FarbaPasu(kvalita));
        pas->setBorderColor(Qt::transparent);
        pridaj(pas, osTc);
        SkryZnacku(*graf, pas);
        // The level's letter above its band.
        auto* pismeno = new QScatterSeries;
        pismeno->append((od + po) / 2, kNajvacsiCas - 7);
        pismeno->setMarkerSize(1);
        pismeno->setColor(Qt::transparent);
        pismeno->setBorderColor(Qt::transparent);
        pismeno->setPointLabelsVisible(true);
        pismeno->setPointLabelsClipping(false);
        pismeno->setPointLabelsFont(Pismo(18, true));
        pismeno->setPointLabelsFormat(QString::fromStdString(kvalita));
        pridaj(pismeno, osTc);
        SkryZnacku(*graf, pismeno);
    }

    const std::vector<BodKrivky> krivka = Krivka(z, gOd, gDo, 401);
    auto* sv = new QLineSeries;
    sv->setName(QStringLiteral("Stupeň saturácie SV [%]"));
    auto* tc = new QLineSeries;
    tc->setName(QStringLiteral("Čas čakania t_c [s]"));
    for (const BodKrivky& b : krivka) {
        sv->append(b.Rast, std::min(b.SV, svNajviac));
        tc->append(b.Rast, b.Tc);
    }
    sv->setPen(QPen(QColor(20, 70, 170), 3));
    tc->setPen(QPen(QColor(150, 30, 30), 3));

    // Today's state, at no growth.
    auto* dnesCiara = new QLineSeries;
    dnesCiara->append(0, 0);
    dnesCiara->append(0, kNajvacsiCas);
    dnesCiara->setPen(QPen(Qt::black, 2));
    pridaj(dnesCiara, osTc);
    SkryZnacku(*graf, dnesCiara);

    // The crossings, each labelled at its own height so that close ones stay legible.
    int poradie = 0;
    for (const Prechod& p : prechody) {
        const double x = (p.G - 1) * 100;
        if (p.G <= 0 || x < xOd || x > xDo)
            continue;
        auto* ciara = new QLineSeries;
        ciara->append(x, 0);
        ciara->append(x, kNajvacsiCas);
        ciara->setPen(QPen(QColor(60, 60, 60), 1.5, Qt::DashLine));
        pridaj(ciara, osTc);
        SkryZnacku(*graf, ciara);
        auto* znacka = new QScatterSeries;
        znacka->append(x, kNajvacsiCas - 14 - 7 * poradie++);
        znacka->setMarkerSize(8);
        znacka->setColor(QColor(60, 60, 60));
        znacka->setBorderColor(QColor(60, 60, 60));
        znacka->setPointLabelsVisible(true);
        znacka->setPointLabelsClipping(false);
        znacka->setPointLabelsFont(Pismo(14, true));
        znacka->setPointLabelsFormat(
            QString::fromStdString(NazovHranice(p.Druh) + ": " + TextRastu(p.G, odd)));
        pridaj(znacka, osTc);
        SkryZnacku(*graf, znacka);
    }

    pridaj(sv, osSV);
    pridaj(tc, osTc);
    auto* dnesBody = new QScatterSeries;
    dnesBody->setName(QStringLiteral("Dnešný stav"));
    dnesBody->append(0, dnes.Tc);
    dnesBody->setMarkerSize(12);
    dnesBody->setColor(Qt::black);
    pridaj(dnesBody, osTc);
    auto* dnesSV = new QScatterSeries;
    dnesSV->append(0, std::min(dnes.SV, svNajviac));
    dnesSV->setMarkerSize(12);
    dnesSV->setColor(Qt::black);
    pridaj(dnesSV, osSV);
    SkryZnacku(*graf, dnesSV);
    return graf;
}

} // namespace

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
    tabulka_->setMinimumWidth(430);

    edRastRocne_ = new CisloPole(this);
    edRastRocne_->setObjectName(QStringLiteral("edRastRocne"));
    edRastRocne_->setDecimals(1);
    edRastRocne_->setMinimum(-20);
    edRastRocne_->setMaximum(50);
    edRastRocne_->setSingleStep(0.5);
    edRastRocne_->NastavHodnotu(1.5);
    edRastRocne_->setMinimumWidth(80);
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

void TfRezerva::Zobraz(const Zadanie& vypocitane)
{
    zadanie_ = vypocitane;
    prechody_ = Prechody(zadanie_);
    ObnovTabulku();
    ObnovGraf();
}

void TfRezerva::ObnovGraf()
{
    QChart* stary = graf_->chart();
    graf_->setChart(NovyGraf(zadanie_, prechody_));
    delete stary;
}

void TfRezerva::ObnovTabulku()
{
    const std::optional<int> rok = RokZadania(zadanie_.Rok);
    const std::string odd = Oddelovac();
    const std::string rast = FormatPevne(edRastRocne_->Hodnota(), 1, odd);
    lbRok_->setText(
        rok ? QStringLiteral("Roky od posudzovaného roku %1 pri raste %2 % ročne.")
                  .arg(*rok)
                  .arg(QString::fromStdString(rast))
            : QStringLiteral("Rok posúdenia nie je zadaný: počet rokov od posúdenia pri "
                             "raste %1 % ročne.")
                  .arg(QString::fromStdString(rast)));
    const std::vector<RiadokRezervy> riadky =
        TabulkaRezervy(prechody_, zadanie_, edRastRocne_->Hodnota(), rok, odd);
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
}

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
    for (int i = -1; i < static_cast<int>(texty.size()); ++i) {
        painter.setFont(Pismo(16, i < 0));
        double x = x0;
        for (std::size_t s = 0; s < sirky.size(); ++s) {
            const QRectF bunka(x, y, sirky[s], riadok);
            painter.drawRect(bunka);
            const QString text =
                i < 0 ? kStlpce[static_cast<int>(s)] : texty[i][static_cast<int>(s)];
            const Qt::Alignment zarovnanie =
                i < 0 || s == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
            painter.drawText(bunka.adjusted(6, 0, -6, 0), zarovnanie, text);
            x += sirky[s];
        }
        y += riadok;
    }
    painter.setFont(Pismo(14));
    painter.drawText(QRectF(x0, y + 6, kSirka - 2 * x0, riadok), Qt::AlignLeft | Qt::AlignVCenter,
                     lbRok_->text());
    painter.restore();
}

QImage TfRezerva::Obrazok() const
{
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
        QPainter painter(&svg);
        Kresli(painter, QRectF(0, 0, kSirka, kVyska));
    }
    return pamat.data();
}

void TfRezerva::btKopirujClick()
{
    auto* obsah = new QMimeData;
    obsah->setImageData(Obrazok());
    QString text;
    text += kStlpce.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& riadok : TextyTabulky())
        text += riadok.join(QLatin1Char('\t')) + QLatin1Char('\n');
    obsah->setText(text);
    QGuiApplication::clipboard()->setMimeData(obsah);
}

void TfRezerva::btPngClick()
{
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
    if (!tlaciaren_)
        tlaciaren_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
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
