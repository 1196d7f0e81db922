// The roundabout's picture widget: it shows the picture it was given, and
// saves and copies it through the dialogs and the safe write.
#include "FalosneDialogy.h"
#include "ObrazokKrizovatkyPohlad.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

OkruznaKrizovatka Krizovatka()
{
    OkruznaKrizovatka o;
    // The SVG later has to contain "Me 571,0". That is the sum of row 0 here: 320.5 + 210 + 40.5 =
    // 571.
    o.Ramena = {{"Vjazd od Martina", 18.5, 1, 1, 0, 0, 120},
                {"Vjazd od centra", 20, 1, 1, 0, 0, 0},
                {"Vjazd od Bytče", 12.25, 1, 1, 0, 0, 0},
                {"Vjazd od Rajca", 30, 1, 1, 0, 0, 0}};
    o.Pohyby = {{0, 320.5, 210, 40.5}, {80, 0, 120, 160}, {150, 60, 10, 90}, {40, 110, 130, 0}};
    return o;
}

bool LenBiely(const QImage& obrazok)
{
    // Checks every third pixel in both directions and stops at the first one that is not white. An
    // empty image counts as white.
    for (int y = 0; y < obrazok.height(); y += 3)
        for (int x = 0; x < obrazok.width(); x += 3)
            if (obrazok.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

} // namespace

class TestObrazokKrizovatkyPohlad : public QObject {
    Q_OBJECT

private slots:
    void ukazeObrazokAzKedJeDany()
    {
        FalosneDialogy dialogy;
        ObrazokKrizovatkyPohlad pohlad(dialogy);
        pohlad.resize(600, 450);
        // Before Zobraz is called, the widget paints nothing but white.
        QVERIFY(LenBiely(pohlad.grab().toImage()));
        const OkruznaKrizovatka o = Krizovatka();
        pohlad.Zobraz(o, PosudKrizovatku(o, ","), ",");
        QVERIFY(!LenBiely(pohlad.grab().toImage()));
    }

    void ulozPngASvg()
    {
        QTemporaryDir dir;
        FalosneDialogy dialogy;
        ObrazokKrizovatkyPohlad pohlad(dialogy);
        const OkruznaKrizovatka o = Krizovatka();
        pohlad.Zobraz(o, PosudKrizovatku(o, ","), ",");
        // Two answers are queued, one for each save, and both without an extension. The files are
        // then found as okruh.png and okruh.svg.
        dialogy.SuboryUlozit << dir.filePath(QStringLiteral("okruh"))
                             << dir.filePath(QStringLiteral("okruh"));
        pohlad.UlozPng();
        pohlad.UlozSvg();
        const QImage png(dir.filePath(QStringLiteral("okruh.png")));
        // The PNG is written at twice the widget's nominal size.
        QCOMPARE(png.size(),
                 QSize(2 * ObrazokKrizovatkyPohlad::kSirka, 2 * ObrazokKrizovatkyPohlad::kVyska));
        QVERIFY(!LenBiely(png));
        QFile f(dir.filePath(QStringLiteral("okruh.svg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        for (const QString& text : {QStringLiteral("Vjazd od Bytče"), QStringLiteral("Me 571,0"),
                                    QStringLiteral("stupeň")})
            QVERIFY2(svg.contains(text), qPrintable(text));
        QVERIFY(dialogy.Druhy() ==
                (QList{FalosneDialogy::Druh::SuborUlozit, FalosneDialogy::Druh::SuborUlozit}));
        // The first save dialog receives ".png" as its second parameter.
        QCOMPARE(dialogy.Volania[0].parametre.value(1), QStringLiteral(".png"));
    }

    void nezapisanySuborPovie()
    {
        FalosneDialogy dialogy;
        ObrazokKrizovatkyPohlad pohlad(dialogy);
        const OkruznaKrizovatka o = Krizovatka();
        pohlad.Zobraz(o, PosudKrizovatku(o, ","), ",");
        // The folder does not exist, so writing fails.
        const QString cesta = QStringLiteral("/neexistuje/okruh.svg");
        dialogy.SuboryUlozit << cesta;
        pohlad.UlozSvg();
        // The failure ends with a warning as the last dialog, and the warning names the path.
        QCOMPARE(dialogy.Volania.last().druh, FalosneDialogy::Druh::Varovanie);
        QVERIFY(dialogy.Volania.last().text.contains(cesta));
    }

    void kopirujDaObrazokDoSchranky()
    {
        FalosneDialogy dialogy;
        ObrazokKrizovatkyPohlad pohlad(dialogy);
        const OkruznaKrizovatka o = Krizovatka();
        pohlad.Zobraz(o, PosudKrizovatku(o, ","), ",");
        pohlad.Kopiruj();
        const QImage v = QGuiApplication::clipboard()->image();
        // The copied image has the same size as the picture the widget holds.
        QCOMPARE(v.size(), pohlad.Obrazok().size());
        QVERIFY(!LenBiely(v));
    }
};

QTEST_MAIN(TestObrazokKrizovatkyPohlad)
#include "test_obrazok_krizovatky.moc"
