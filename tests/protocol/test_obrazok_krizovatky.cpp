// The roundabout's picture for 3, 4, 6 and 8 arms, laid out with real fonts:
// no label overlaps another or a circle line, the arms go round
// counter-clockwise from the bottom, and each arm's box carries its level's
// colour. With TALVENIX_OBRAZKY set, the pictures are written there as PNG to
// be looked at.
#include "FormatCisel.h"
#include "ObrazokKrizovatky.h"
#include "PlochaQPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

const char* const kNazvy[] = {
    "Vjazd od Martina",        "Centrum", "Vjazd od Bytče", "Rajec",
    "Obchodné centrum Mirage", "Letisko", "Nemocnica",      "Vlaková stanica"};

OkruznaKrizovatka Krizovatka(int n)
{
    OkruznaKrizovatka o;
    o.Stavba = "Skúšobná okružná križovatka";
    for (int i = 0; i < n; ++i)
        o.Ramena.push_back({kNazvy[i], 15.0 + i, 1, 1, 0, 0, 40 * i});
    o.Pohyby.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n)));
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            o.Pohyby[k][j] = k == j ? 5 : 40.5 + 23 * ((k * 3 + j * 5) % 7) + 60 * (k == 2);
    return o;
}

} // namespace

class TestObrazokKrizovatky : public QObject {
    Q_OBJECT

private slots:
    void Rozlozenie_data()
    {
        QTest::addColumn<int>("ramien");
        QTest::addColumn<int>("sirka");
        QTest::addColumn<int>("vyska");
        for (const int n : {3, 4, 6, 8}) {
            QTest::addRow("%d_ramien_okno", n) << n << 900 << 700;
            // The room the summary page leaves it.
            QTest::addRow("%d_ramien_na_strane", n) << n << 495 << 180;
        }
    }

    void Rozlozenie()
    {
        QFETCH(int, ramien);
        QFETCH(int, sirka);
        QFETCH(int, vyska);
        OkruznaKrizovatka o = Krizovatka(ramien);
        o.Ramena[1].B = 0; // one entry left uncomputed
        const PosudenieKrizovatky p = PosudKrizovatku(o, ",");

        QImage obrazok(sirka, vyska, QImage::Format_RGB32);
        obrazok.fill(Qt::white);
        QPainter painter(&obrazok);
        PlochaQPainter plocha(painter);
        const ObdlznikObrazku box{0, 0, double(sirka), double(vyska)};
        const RozlozenieObrazku r = RozlozObrazok(plocha, o, p, ",", box);
        KresliObrazok(plocha, r);
        painter.end();
        if (const QByteArray priecinok = qgetenv("TALVENIX_OBRAZKY"); !priecinok.isEmpty())
            obrazok.save(QString::fromUtf8(priecinok) + QLatin1Char('/') +
                         QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".png"));

        QCOMPARE(r.ramena.size(), std::size_t(ramien));
        const std::vector<const PopisObrazku*> popisy = r.Popisy();
        QCOMPARE(popisy.size(), std::size_t(4 * ramien));
        for (std::size_t i = 0; i < popisy.size(); ++i) {
            const ObdlznikObrazku& b = popisy[i]->box;
            const QByteArray text = QByteArray::fromStdString(popisy[i]->riadky.front());
            QVERIFY2(!PretinaKruh(b, r.stredX, r.stredY, r.polomer), text);
            QVERIFY2(!PretinaKruh(b, r.stredX, r.stredY, r.polomerOstrova), text);
            QVERIFY2(b.vlavo >= -0.5 && b.hore >= -0.5 && b.vlavo + b.sirka <= sirka + 0.5 &&
                         b.hore + b.vyska <= vyska + 0.5,
                     text);
            for (std::size_t j = i + 1; j < popisy.size(); ++j)
                QVERIFY2(!Prekryvaju(b, popisy[j]->box),
                         text + " / " + QByteArray::fromStdString(popisy[j]->riadky.front()));
        }

        // Arm 1 below the centre, arm 2 to its right: counter-clockwise seen from above.
        const auto stred = [](const ObdlznikObrazku& b) {
            return QPointF(b.vlavo + b.sirka / 2, b.hore + b.vyska / 2);
        };
        QVERIFY(stred(r.ramena[0].nazov.box).y() > r.stredY + r.polomer);
        QVERIFY(std::abs(stred(r.ramena[0].nazov.box).x() - r.stredX) < 1);
        QVERIFY(stred(r.ramena[1].nazov.box).x() > r.stredX);
        QVERIFY(stred(r.ramena[ramien - 1].nazov.box).x() < r.stredX);
        // Entering traffic keeps right: on arm 1, Me stands right of Ma.
        QVERIFY(r.ramena[0].me.box.vlavo > r.ramena[0].ma.box.vlavo);

        for (int i = 0; i < ramien; ++i) {
            const RamenoObrazku& a = r.ramena[static_cast<std::size_t>(i)];
            const PosudenieVjazdu& v = p.vjazdy[static_cast<std::size_t>(i)];
            QCOMPARE(a.nazov.riadky.at(0), std::to_string(i + 1) + "  " + kNazvy[i]);
            if (v.vypocet.Vykonany) {
                QCOMPARE(a.nazov.riadky.at(1), "stupeň " + v.vysledky.Kvalita);
                QVERIFY(a.nazov.vypln == FarbaUrovne(v.vysledky.Kvalita));
                // The box is painted in that colour, where it is large enough to look at.
                if (a.nazov.box.vyska < 20)
                    continue;
                const QColor c = obrazok.pixelColor(int(a.nazov.box.vlavo + 2),
                                                    int(a.nazov.box.hore + a.nazov.box.vyska / 2));
                QCOMPARE(c, QColor(a.nazov.vypln.r, a.nazov.vypln.g, a.nazov.vypln.b));
            } else {
                QCOMPARE(a.nazov.riadky.at(1), std::string("nevypočítané"));
            }
            QCOMPARE(a.me.riadky.at(0),
                     "Me " + FormatVeliciny(Velicina::Intenzita, p.toky[size_t(i)].Me,
                                            Vystup::Protokol, ","));
            QCOMPARE(a.mo.riadky.at(0),
                     "Mo " + FormatVeliciny(Velicina::Intenzita, p.toky[size_t(i)].Mo,
                                            Vystup::Protokol, ","));
        }
    }

    // A name of any length is cut with "…" at a character's end, and the
    // picture keeps the size it has with a name just as long as the cut.
    void DlhyNazovSkrateny()
    {
        const auto rozloz = [](const std::string& nazov) {
            OkruznaKrizovatka o = Krizovatka(8);
            o.Ramena[7].Nazov = nazov;
            const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
            QImage obrazok(560, 480, QImage::Format_RGB32);
            QPainter painter(&obrazok);
            PlochaQPainter plocha(painter);
            return RozlozObrazok(plocha, o, p, ",", {0, 0, 560, 480});
        };
        std::string dlhy;
        while (dlhy.size() < 600)
            dlhy += "Vjazd od Trnávky ";
        const RozlozenieObrazku r = rozloz(dlhy);
        const std::string& text = r.ramena[7].nazov.riadky.at(0);
        QVERIFY2(text.size() > 10 && text.size() < 60, text.c_str());
        QVERIFY(text.ends_with("…"));
        // Whole UTF-8 characters only: the text before "…" is a prefix of the name.
        QVERIFY(("8  " + dlhy).starts_with(text.substr(0, text.size() - std::string("…").size())));
        const RozlozenieObrazku kratky = rozloz("Vjazd od Trnávky");
        QVERIFY2(r.velkostPisma >= 0.8 * kratky.velkostPisma,
                 qPrintable(QString::number(r.velkostPisma / kratky.velkostPisma)));
        QCOMPARE(rozloz(dlhy + dlhy).velkostPisma, r.velkostPisma);
    }
};

QTEST_MAIN(TestObrazokKrizovatky)
#include "test_obrazok_krizovatky.moc"
