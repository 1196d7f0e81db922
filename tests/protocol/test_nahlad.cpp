// The preview window: its sheet, its scroll bars and a redraw in place.
#include "PlochaQPainter.h"
#include "Priklady.h"
#include "TfProtokol.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Rows that hold at least one pixel that is not white.
int PopisaneRiadky(const QImage& obraz, int od, int po)
{
    int riadky = 0;
    for (int y = od; y < po; ++y) {
        const auto* riadok = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x) {
            if ((riadok[x] & 0xFFFFFFu) != 0xFFFFFFu) {
                ++riadky;
                break;
            }
        }
    }
    return riadky;
}

} // namespace

class TestNahlad : public QObject {
    Q_OBJECT

private:
    QLabel* Platno(TfProtokol& f) { return f.findChild<QLabel*>("platno"); }
    QScrollBar* Posuvnik(TfProtokol& f, const char* meno) { return f.findChild<QScrollBar*>(meno); }
    // The sheet shown, both bars at 10: a move either way is a change.
    void NaDesiatich(TfProtokol& f)
    {
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        Posuvnik(f, "scbrHorizont")->setValue(10);
        Posuvnik(f, "scbrVertikal")->setValue(10);
    }

private slots:
    // A frame covers exactly the pixels from its first corner up to the one
    // before its second; inside it is white, whatever was there before.
    void ramcekNaPixely()
    {
        QImage obraz(100, 100, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        {
            QPainter painter(&obraz);
            PlochaQPainter plocha(painter);
            plocha.NastavPero(1);
            plocha.Ramcek(10, 20, 50, 60);
        }
        const auto farba = [&](int x, int y) { return QColor(obraz.pixel(x, y)); };
        QCOMPARE(farba(10, 40), QColor(Qt::black));
        QCOMPARE(farba(49, 40), QColor(Qt::black));
        QCOMPARE(farba(30, 20), QColor(Qt::black));
        QCOMPARE(farba(30, 59), QColor(Qt::black));
        QCOMPARE(farba(30, 40), QColor(Qt::white));
        QCOMPARE(farba(50, 40), QColor(Qt::red));
        QCOMPARE(farba(30, 60), QColor(Qt::red));
        QCOMPARE(farba(9, 40), QColor(Qt::red));
    }

    // The position of a text is the top of its line: the baseline lies the
    // font's ascent below it. The face stands in for Times New Roman where
    // that is not installed.
    void textOdHornejHrany()
    {
        QImage obraz(300, 100, QImage::Format_RGB32);
        obraz.setDotsPerMeterX(3780);
        obraz.setDotsPerMeterY(3780);
        obraz.fill(Qt::white);
        int ascent = 0;
        QString pismo;
        {
            QPainter painter(&obraz);
            PlochaQPainter plocha(painter);
            plocha.NastavPismo("Times New Roman");
            plocha.NastavVelkost(20);
            plocha.NastavTucne(true);
            plocha.Text(10, 30, "HHH");
            ascent = QFontMetrics(painter.font(), &obraz).ascent();
            pismo = QFontInfo(painter.font()).family();
            QVERIFY(painter.font().bold());
            QCOMPARE(painter.font().pointSize(), 20);
        }
        QVERIFY2(pismo == "Times New Roman" || pismo == "Liberation Serif", qPrintable(pismo));
        int spodok = -1;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (qGray(obraz.pixel(x, y)) < 100)
                    spodok = y;
        // The ink of capitals ends on the baseline.
        QVERIFY2(
            std::abs(spodok - (30 + ascent - 1)) <= 1,
            qPrintable(QString("ink ends at %1, baseline at %2").arg(spodok).arg(30 + ascent)));
    }

    // The footer's texts end inside its frame: the frame's right line (the
    // pixel column 699) stays whole down the footer, and nothing is drawn right
    // of it, at the screen's usual 96 dpi and at a larger 120 dpi.
    void patickaVRamceku_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::newRow("96 dpi") << qreal(96);
        QTest::newRow("120 dpi") << qreal(120);
    }

    void patickaVRamceku()
    {
        QFETCH(qreal, dpi);
        const QImage obraz = KresliNahlad(PrikladProtokolu(), VysledkyProtokolu(), ",", dpi);
        for (int y = 1028; y < 1045; ++y) {
            QVERIFY2(qGray(obraz.pixel(699, y)) < 128,
                     qPrintable(QString("line erased at y %1").arg(y)));
            for (int x = 700; x < obraz.width(); ++x)
                QVERIFY2(qGray(obraz.pixel(x, y)) == 255,
                         qPrintable(QString("drawn right of the frame at (%1, %2)").arg(x).arg(y)));
        }
    }

    void poVytvoreni()
    {
        TfProtokol f;
        QVERIFY(!f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("Protokol posúdenia vjazdu okružnej križovatky"));
        QCOMPARE(f.size(), QSize(770, 820));
        QCOMPARE(f.minimumSize(), QSize(400, 400));
        QCOMPARE(f.maximumWidth(), 770);
        QCOMPARE(f.maximumHeight(), QWIDGETSIZE_MAX);
        QVERIFY(f.windowFlags().testFlag(Qt::Tool));
        QLabel* platno = Platno(f);
        QVERIFY(platno);
        QCOMPARE(platno->geometry(), QRect(1, 1, 760, 1500));
        for (const char* meno : {"scbrHorizont", "scbrVertikal"}) {
            QScrollBar* s = Posuvnik(f, meno);
            QVERIFY2(s, meno);
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 80);
            QCOMPARE(s->singleStep(), 1);
            QCOMPARE(s->pageStep(), 5);
        }
        QCOMPARE(f.focusWidget(), Posuvnik(f, "scbrHorizont"));
        QCOMPARE(Posuvnik(f, "scbrHorizont")->nextInFocusChain(), Posuvnik(f, "scbrVertikal"));
    }

    void zobrazKresliHarok()
    {
        TfProtokol f;
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        QVERIFY(f.isVisible());
        const QImage& obraz = f.Obraz();
        QCOMPARE(obraz.size(), QSize(760, 1500));
        QCOMPARE(Platno(f)->size(), QSize(760, 1500));
        QCOMPARE(Platno(f)->pixmap().size(), QSize(760, 1500));
        QVERIFY(PopisaneRiadky(obraz, 30, 80) > 10);     // the title
        QVERIFY(PopisaneRiadky(obraz, 1028, 1045) > 10); // the footer
        QCOMPARE(PopisaneRiadky(obraz, 1046, 1500), 0);
        QCOMPARE(PopisaneRiadky(obraz, 0, 25), 0);
        // The same picture that the drawing alone gives.
        QCOMPARE(obraz, KresliNahlad(PrikladProtokolu(), VysledkyProtokolu(), ",",
                                     f.screen()->logicalDotsPerInchY()));
    }

    void posuvniky_data()
    {
        QTest::addColumn<int>("vodorovne");
        QTest::addColumn<int>("zvisle");
        QTest::addColumn<QPoint>("poloha");
        QTest::newRow("0 0") << 0 << 0 << QPoint(0, 0);
        QTest::newRow("1 1") << 1 << 1 << QPoint(-5, -10);
        QTest::newRow("5 5") << 5 << 5 << QPoint(-25, -50);
        QTest::newRow("80 80") << 80 << 80 << QPoint(-400, -800);
        QTest::newRow("nad rozsahom") << 200 << 200 << QPoint(-400, -800);
    }

    void posuvniky()
    {
        QFETCH(int, vodorovne);
        QFETCH(int, zvisle);
        QFETCH(QPoint, poloha);
        TfProtokol f;
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        // Moving each bar away first, so that position 0 is a change too.
        Posuvnik(f, "scbrHorizont")->setValue(3);
        Posuvnik(f, "scbrVertikal")->setValue(3);
        Posuvnik(f, "scbrHorizont")->setValue(vodorovne);
        Posuvnik(f, "scbrVertikal")->setValue(zvisle);
        QCOMPARE(Platno(f)->pos(), poloha);
    }

    // The sheet scrolls as a page does, whichever scroll bar has the focus:
    // the keys up and down move it up and down, the side arrows sideways.
    // Each row starts with both bars at 10.
    void klavesy_data()
    {
        QTest::addColumn<QString>("posuvnikSFokusom");
        QTest::addColumn<int>("kluc");
        QTest::addColumn<int>("vodorovne");
        QTest::addColumn<int>("zvisle");
        // clang-format off
        QTest::newRow("Down on the horizontal bar") << "scbrHorizont" << int(Qt::Key_Down) << 10 << 11;
        QTest::newRow("Up on the horizontal bar") << "scbrHorizont" << int(Qt::Key_Up) << 10 << 9;
        QTest::newRow("Down on the vertical bar") << "scbrVertikal" << int(Qt::Key_Down) << 10 << 11;
        QTest::newRow("PageDown") << "scbrHorizont" << int(Qt::Key_PageDown) << 10 << 15;
        QTest::newRow("PageUp") << "scbrHorizont" << int(Qt::Key_PageUp) << 10 << 5;
        QTest::newRow("Home") << "scbrHorizont" << int(Qt::Key_Home) << 10 << 0;
        QTest::newRow("End") << "scbrHorizont" << int(Qt::Key_End) << 10 << 80;
        QTest::newRow("Right on the vertical bar") << "scbrVertikal" << int(Qt::Key_Right) << 11 << 10;
        QTest::newRow("Left on the horizontal bar") << "scbrHorizont" << int(Qt::Key_Left) << 9 << 10;
        // clang-format on
    }
    void klavesy()
    {
        QFETCH(QString, posuvnikSFokusom);
        QFETCH(int, kluc);
        QFETCH(int, vodorovne);
        QFETCH(int, zvisle);
        TfProtokol f;
        NaDesiatich(f);
        QScrollBar* fokus = f.findChild<QScrollBar*>(posuvnikSFokusom);
        QTest::keyClick(fokus, Qt::Key(kluc));
        QCOMPARE(Posuvnik(f, "scbrHorizont")->value(), vodorovne);
        QCOMPARE(Posuvnik(f, "scbrVertikal")->value(), zvisle);
        QCOMPARE(Platno(f)->pos(), QPoint(-5 * vodorovne, -10 * zvisle));
    }

    // The wheel scrolls up and down over the sheet and over either bar;
    // Shift+wheel sideways. Each row starts with both bars at 10.
    void koliesko_data()
    {
        QTest::addColumn<QString>("nad"); // the widget under the mouse
        QTest::addColumn<int>("uhol");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("vodorovne");
        QTest::addColumn<int>("zvisle");
        // clang-format off
        QTest::newRow("down over the sheet") << "platno" << -120 << false << 10 << 13;
        QTest::newRow("up over the sheet") << "platno" << 120 << false << 10 << 7;
        QTest::newRow("down over the horizontal bar") << "scbrHorizont" << -120 << false << 10 << 13;
        QTest::newRow("down over the vertical bar") << "scbrVertikal" << -120 << false << 10 << 13;
        QTest::newRow("Shift: sideways") << "platno" << -120 << true << 13 << 10;
        QTest::newRow("Shift over the vertical bar: sideways") << "scbrVertikal" << 120 << true << 7 << 10;
        QTest::newRow("a fine touchpad still moves") << "platno" << -15 << false << 10 << 11;
        // clang-format on
    }
    void koliesko()
    {
        QFETCH(QString, nad);
        QFETCH(int, uhol);
        QFETCH(bool, shift);
        QFETCH(int, vodorovne);
        QFETCH(int, zvisle);
        TfProtokol f;
        NaDesiatich(f);
        QWidget* ciel = f.findChild<QWidget*>(nad);
        const QPointF miesto(ciel->width() / 2.0, ciel->height() / 2.0);
        QWheelEvent koliesko(miesto, ciel->mapToGlobal(miesto), QPoint(), QPoint(0, uhol),
                             Qt::NoButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                             Qt::NoScrollPhase, false);
        QApplication::sendEvent(ciel, &koliesko);
        QCOMPARE(Posuvnik(f, "scbrHorizont")->value(), vodorovne);
        QCOMPARE(Posuvnik(f, "scbrVertikal")->value(), zvisle);
    }

    void escapeSkryje()
    {
        TfProtokol f;
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        QVERIFY(f.isVisible());
        QTest::keyClick(Posuvnik(f, "scbrHorizont"), Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void posuvnikHybeLenSvojouHranou()
    {
        TfProtokol f;
        Posuvnik(f, "scbrVertikal")->setValue(7);
        QCOMPARE(Platno(f)->pos(), QPoint(1, -70));
        Posuvnik(f, "scbrHorizont")->setValue(2);
        QCOMPARE(Platno(f)->pos(), QPoint(-10, -70));
    }

    void opakovaneZobrazenieKresliNaMieste()
    {
        TfProtokol f;
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        Posuvnik(f, "scbrHorizont")->setValue(10);
        Posuvnik(f, "scbrVertikal")->setValue(20);
        const QImage prve = f.Obraz();
        Zadanie z = PrikladProtokolu();
        z.Stavba = "Iná stavba";
        f.Zobraz(z, VysledkyProtokolu(), ",");
        QVERIFY(f.isVisible());
        QVERIFY(f.Obraz() != prve);
        QCOMPARE(Platno(f)->pos(), QPoint(-50, -200));
        QCOMPARE(Posuvnik(f, "scbrHorizont")->value(), 10);
        QCOMPARE(Posuvnik(f, "scbrVertikal")->value(), 20);
    }

    void zatvorenieLenSkryje()
    {
        TfProtokol f;
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        Posuvnik(f, "scbrVertikal")->setValue(4);
        const QImage obraz = f.Obraz();
        QVERIFY(f.close());
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Obraz(), obraz);
        QCOMPARE(Posuvnik(f, "scbrVertikal")->value(), 4);
    }

    void hraniceVelkosti_data()
    {
        QTest::addColumn<QSize>("ziadana");
        QTest::addColumn<QSize>("vysledna");
        QTest::newRow("prilis siroke") << QSize(1200, 900) << QSize(770, 900);
        QTest::newRow("prilis male") << QSize(100, 100) << QSize(400, 400);
        QTest::newRow("vysoke") << QSize(500, 3000) << QSize(500, 3000);
    }

    void hraniceVelkosti()
    {
        QFETCH(QSize, ziadana);
        QFETCH(QSize, vysledna);
        TfProtokol f;
        f.resize(ziadana);
        QCOMPARE(f.size(), vysledna);
    }

    // The bars stay on the panel's bottom and right edges when the window is
    // resized; the sheet stays under them.
    void posuvnikyNaOkrajoch()
    {
        TfProtokol f;
        f.Zobraz(PrikladProtokolu(), VysledkyProtokolu(), ",");
        f.resize(500, 600);
        QTRY_COMPARE(f.findChild<QWidget*>("Panel1")->size(), QSize(500, 600));
        const QRect h = Posuvnik(f, "scbrHorizont")->geometry();
        const QRect v = Posuvnik(f, "scbrVertikal")->geometry();
        QCOMPARE(h, QRect(1, 600 - 1 - 16, 498, 16));
        QCOMPARE(v, QRect(500 - 1 - 16, 1, 16, 600 - 2 - 16));
        const QWidgetList deti = f.findChild<QWidget*>("Panel1")->findChildren<QWidget*>(
            QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(deti.indexOf(Platno(f)) < deti.indexOf(Posuvnik(f, "scbrHorizont")));
    }
};

QTEST_MAIN(TestNahlad)
#include "test_nahlad.moc"
