// The roundabout window on the screen it runs on (the test runs on a
// 1024 × 768 screen and on a 1280 × 1024 one): within the screen's free area,
// no wider at least than 1000 pixels, its preview's buttons on the screen;
// with 8 arms every number of the matrix whole, every arm in its table, the
// results without a scroll bar and the picture's labels readable.
#include "FalosneDialogy.h"
#include "ObrazokKrizovatky.h"
#include "ObrazokKrizovatkyPohlad.h"
#include "PlochaQPainter.h"
#include "Pracovisko.h"
#include "SuborKrizovatky.h"
#include "TfKrizovatka.h"
#include "TfProtokolKrizovatky.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Eight arms with long names and the flows of a busy town roundabout.
OkruznaKrizovatka OsemRamien()
{
    OkruznaKrizovatka k;
    k.Stavba = "Bratislava – Prievozská, okružná križovatka";
    const char* nazvy[] = {
        "Vjazd od Ružinova",      "Vjazd od Vrakune",  "Vjazd od Podunajských Biskupíc",
        "Vjazd od Slovnaftu",     "Vjazd od Prístavu", "Vjazd od centra",
        "Vjazd od Mlynských nív", "Vjazd od Trnávky"};
    for (const char* nazov : nazvy) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 25;
        k.Ramena.push_back(r);
    }
    k.Pohyby.assign(8, std::vector<double>(8, 0));
    for (std::size_t z = 0; z < 8; ++z)
        for (std::size_t d = 0; d < 8; ++d)
            k.Pohyby[z][d] = z == d ? 0 : 5 + 2.1 * static_cast<double>(z + 2 * d);
    return k;
}

struct Obrazovka : Pracovisko {
    TfKrizovatka k{dialogy, obsluha, okno.PopisyMriezky()};
    QTemporaryDir priecinok;

    Obrazovka()
    {
        const QString cesta = priecinok.filePath(QStringLiteral("osem.okr"));
        ZapisKrizovatku(cesta.toStdString(), OsemRamien());
        dialogy.SuboryOtvorit << cesta;
        k.findChild<QAction*>(QStringLiteral("mnOtvor"))->trigger();
        k.show();
        if (!QTest::qWaitForWindowExposed(&k))
            qWarning("not exposed");
        QApplication::processEvents();
        // A look at the window as the test sees it.
        if (const QByteArray snimka = qgetenv("TALVENIX_SNIMKA"); !snimka.isEmpty())
            k.grab().save(QString::fromLocal8Bit(snimka));
    }
    ~Obrazovka() { k.hide(); }
    QTableWidget& Mriezka(const char* meno) { return *k.findChild<QTableWidget*>(meno); }
    static QRect Volne() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static bool Velka() { return Volne().width() >= 1280; }
};

} // namespace

class TestKrizovatkaObrazovka : public QObject {
    Q_OBJECT

private slots:
    void OknoNaObrazovke()
    {
        Obrazovka o;
        QVERIFY2(o.k.minimumSizeHint().width() <= 1000,
                 qPrintable(QString::number(o.k.minimumSizeHint().width())));
        QVERIFY(o.k.minimumWidth() <= 1000);
        QVERIFY2(Obrazovka::Volne().contains(o.k.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(o.k.frameGeometry().x())
                                .arg(o.k.frameGeometry().y())
                                .arg(o.k.frameGeometry().width())
                                .arg(o.k.frameGeometry().height())));

        // The preview with its page buttons on the screen.
        o.k.findChild<QAction*>(QStringLiteral("mnProtokol"))->trigger();
        TfProtokolKrizovatky* nahlad = o.k.OknoProtokolu();
        QVERIFY(nahlad);
        QApplication::processEvents();
        QVERIFY(Obrazovka::Volne().contains(nahlad->frameGeometry()));
        for (QPushButton* tlacidlo : nahlad->findChildren<QPushButton*>()) {
            const QRect kde(tlacidlo->mapToGlobal(QPoint()), tlacidlo->size());
            QVERIFY2(Obrazovka::Volne().contains(kde), qPrintable(tlacidlo->text()));
        }
        nahlad->hide();
    }

    void OsemRamienCitatelnych()
    {
        Obrazovka o;
        QTableWidget& pohyby = o.Mriezka("sgPohyby");
        const QFontMetrics metriky(pohyby.font());
        // Every number whole in its column, the sums too.
        for (int r = 0; r < pohyby.rowCount(); ++r)
            for (int s = 0; s < pohyby.columnCount(); ++s) {
                QString text;
                if (const QTableWidgetItem* bunka = pohyby.item(r, s))
                    text = bunka->text();
                else
                    text = pohyby.cellWidget(r, s)->findChild<QLineEdit*>()->text();
                QVERIFY2(metriky.horizontalAdvance(text) + 6 <= pohyby.columnWidth(s),
                         qPrintable(QStringLiteral("%1 v stĺpci %2").arg(text).arg(s)));
            }
        // Every arm in its table, none behind a scroll bar.
        QTableWidget& ramena = o.Mriezka("sgRamena");
        int vyska = ramena.horizontalHeader()->height();
        for (int r = 0; r < ramena.rowCount(); ++r)
            vyska += ramena.rowHeight(r);
        QVERIFY(ramena.viewport()->height() + ramena.horizontalHeader()->height() >= vyska);
        QVERIFY(!pohyby.verticalScrollBar()->isVisible());
        if (!Obrazovka::Velka())
            return;

        // At 1280 × 1024: the names readable, the results whole, the labels 8 px high.
        QVERIFY2(ramena.columnWidth(0) >= 120, qPrintable(QString::number(ramena.columnWidth(0))));
        QVERIFY(!o.Mriezka("sgVysledky").horizontalScrollBar()->isVisible());
        ObrazokKrizovatkyPohlad& obrazok = o.k.Obrazok();
        QImage obraz(obrazok.size(), QImage::Format_RGB32);
        QPainter painter(&obraz);
        PlochaQPainter meradlo(painter);
        const RozlozenieObrazku r =
            RozlozObrazok(meradlo, o.k.dokument().Obsah(), o.k.dokument().Posudok(), ",",
                          {8, 8, obrazok.width() - 16.0, obrazok.height() - 16.0});
        const double pixely = r.velkostPisma * obraz.logicalDpiY() / 72.0;
        QVERIFY2(pixely >= 8, qPrintable(QString::number(pixely)));
    }
};

QTEST_MAIN(TestKrizovatkaObrazovka)
#include "test_krizovatka_obrazovka.moc"
