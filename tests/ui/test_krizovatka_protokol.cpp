// The protocol of the whole roundabout from its window, offscreen: the
// preview's pages with their keys and number, following every recomputation;
// printing through the print dialog, a page a sheet; the PDF the command line
// writes; a study's whole protocol of every traffic state; and a protocol
// refused, with the reason, while an entry is not computed.
#include "CisloPole.h"
#include "ExportujPdf.h"
#include "FalosneDialogy.h"
#include "NastrojePoppler.h"
#include "Oddelovac.h"
#include "PdfKrizovatky.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "Priklady.h"
#include "SuborKrizovatky.h"
#include "TfKrizovatka.h"
#include "TfProtokolKrizovatky.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Druh = FalosneDialogy::Druh;
using DruhStrany = StranaProtokoluKrizovatky::Druh;

// The roundabout's window with the 4-arm roundabout of the command line's
// tests opened from a copy, no dialog asked yet.
struct Okno : Pracovisko {
    TfKrizovatka k{dialogy, obsluha, okno.PopisyMriezky()};
    QTemporaryDir priecinok;
    QString okr = priecinok.filePath(QStringLiteral("hlinkova.okr"));

    Okno()
    {
        QFile::copy(QStringLiteral(TALVENIX_KRIZOVATKA), okr);
        k.OtvorSubor(okr);
        dialogy.Volania.clear();
    }

    void Spusti(const char* akcia)
    {
        auto* a = k.findChild<QAction*>(QLatin1String(akcia));
        QVERIFY2(a, akcia);
        a->trigger();
    }
    CisloPole& B(int rameno)
    {
        auto* ramena = k.findChild<QTableWidget*>(QStringLiteral("sgRamena"));
        return *qobject_cast<CisloPole*>(ramena->cellWidget(rameno, 1));
    }
    TfProtokolKrizovatky& Nahlad() { return *k.OknoProtokolu(); }
    QString CisloStrany()
    {
        return Nahlad().findChild<QLabel*>(QStringLiteral("lbStrana"))->text();
    }
    QWidget& Plocha() { return *Nahlad().findChild<QScrollArea*>(QStringLiteral("plocha")); }
    QPushButton& Tlacidlo(const char* meno)
    {
        return *Nahlad().findChild<QPushButton*>(QLatin1String(meno));
    }
    // Eight arms, every entry computed.
    void OsemRamien()
    {
        k.dokument().NastavPocetRamien(8);
        k.dokument().Uprav([](OkruznaKrizovatka& o) {
            for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
                o.Ramena[i].Nazov = "Vjazd " + std::to_string(i + 1);
                o.Ramena[i].B = 20;
                for (std::size_t j = 0; j < o.Ramena.size(); ++j)
                    o.Pohyby[i][j] = i == j ? 0 : 40;
            }
        });
    }
    // The protocol's PDF as the command line writes it.
    QString PdfPrikazovehoRiadku(const QString& meno)
    {
        const QString cesta = priecinok.filePath(meno);
        ExportujPdfKrizovatky(cesta.toStdString(), k.dokument().Projekt(),
                              k.dokument().PosudkyStavov(), DesatinnyOddelovacUtf8());
        return cesta;
    }
    // Printing into a PDF file, as a user may choose in the print dialog.
    QString TlacDoSuboru(const QString& meno)
    {
        const QString cesta = priecinok.filePath(meno);
        dialogy.Tlace << true;
        dialogy.PriTlaci = [cesta](QPrinter& tlaciaren) {
            tlaciaren.setOutputFormat(QPrinter::PdfFormat);
            tlaciaren.setOutputFileName(cesta);
        };
        Spusti("mnTlac");
        return cesta;
    }
};

int PocetStranPdf(const QString& pdf)
{
    return PolozkaPdfinfo(Spusti(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Pages"))
        .toInt();
}

// Two PDFs made at different moments differ in their creation date alone.
QByteArray BezDatumu(const QString& pdf)
{
    QFile subor(pdf);
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    // The moment stands in the information, in the metadata and in the
    // file's identifier, which is drawn from the file's bytes.
    return QString::fromLatin1(subor.readAll())
        .replace(QRegularExpression(QStringLiteral("/(CreationDate|ModDate) \\(D:[0-9Z+\\-']*\\)")),
                 QString())
        .replace(QRegularExpression(QStringLiteral("<xmp:(\\w+Date)>[^<]*</xmp:\\1>")), QString())
        .replace(QRegularExpression(QStringLiteral("/ID \\[<[0-9A-F]+> <[0-9A-F]+>\\]")), QString())
        .toLatin1();
}

bool MaPoppler()
{
    return MaNastroj(QStringLiteral("pdfinfo")) && MaNastroj(QStringLiteral("pdftotext"));
}

} // namespace

class TestKrizovatkaProtokol : public QObject {
    Q_OBJECT

private slots:
    void menuProtokolSPrikazmi()
    {
        Okno p;
        auto* menu = p.k.findChild<QMenu*>(QStringLiteral("menuProtokol"));
        QVERIFY(menu->menuAction()->isVisible());
        QStringList texty;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                texty << a->text();
        QCOMPARE(texty,
                 (QStringList{QStringLiteral("Zobraziť protokol"),
                              QStringLiteral("Tlačiť protokol"), QStringLiteral("Export do PDF")}));
    }

    // The summary and the four entries' pages; the page keys and buttons go
    // from page to page and the number follows, the scrolling keys still scroll.
    void nahladStranyAKlavesy()
    {
        Okno p;
        p.Spusti("mnProtokol");
        QVERIFY(p.k.OknoProtokolu());
        QVERIFY(p.Nahlad().isVisible());
        QCOMPARE(p.Nahlad().PocetStran(), 5);
        QCOMPARE(p.Nahlad().Strany().front().druh, DruhStrany::Suhrn);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 1 z 5"));
        QVERIFY(!p.Tlacidlo("btPredchadzajuca").isEnabled());
        QVERIFY(p.dialogy.Volania.isEmpty());

        QWidget& plocha = p.Plocha();
        QTest::keyClick(&plocha, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 2 z 5"));
        QTest::mouseClick(&p.Tlacidlo("btNasledujuca"), Qt::LeftButton);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 3 z 5"));
        QTest::keyClick(&plocha, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 2 z 5"));
        QTest::keyClick(&plocha, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 5 z 5"));
        QVERIFY(!p.Tlacidlo("btNasledujuca").isEnabled());
        QTest::mouseClick(&p.Tlacidlo("btPredchadzajuca"), Qt::LeftButton);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 4 z 5"));
        QTest::keyClick(&plocha, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 1 z 5"));

        // PageDown and the arrows scroll by the view and by a step, within the page.
        QScrollBar& zvisle = *p.Nahlad().findChild<QScrollArea*>()->verticalScrollBar();
        QTest::keyClick(&plocha, Qt::Key_Down);
        QCOMPARE(zvisle.value(), zvisle.singleStep());
        QTest::keyClick(&plocha, Qt::Key_PageDown);
        QCOMPARE(zvisle.value(), zvisle.singleStep() + zvisle.pageStep());
        QTest::keyClick(&plocha, Qt::Key_Home);
        QCOMPARE(zvisle.value(), 0);
        QTest::keyClick(&plocha, Qt::Key_End);
        QCOMPARE(zvisle.value(), zvisle.maximum());
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 5 z 5"));

        // Each page drawn: the summary differs from an entry's page, and neither is blank.
        const QImage suhrn = p.Nahlad().ObrazStrany(0);
        const QImage vjazd = p.Nahlad().ObrazStrany(1);
        QVERIFY(suhrn != vjazd);
        QImage biela(suhrn.size(), suhrn.format());
        biela.fill(Qt::white);
        QVERIFY(suhrn != biela);

        QTest::keyClick(&plocha, Qt::Key_Escape);
        QVERIFY(!p.Nahlad().isVisible());
    }

    // Every recomputation redraws the preview while it is shown, in place; a
    // hidden one waits for the next preview.
    void nahladSledujePrepocet()
    {
        Okno p;
        p.Spusti("mnProtokol");
        p.Nahlad().ChodNaStranu(2);
        Napis(p.B(1), QStringLiteral("0"));
        QCOMPARE(p.Nahlad().PocetStran(), 4);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 3 z 4"));
        auto* upozornenie = p.Nahlad().findChild<QLabel*>(QStringLiteral("lbUpozornenie"));
        QVERIFY(upozornenie->isVisible());
        QVERIFY(upozornenie->text().contains(QStringLiteral("rameno 2 (Vjazd od centra; stred)")));

        p.Nahlad().hide();
        Napis(p.B(1), QStringLiteral("20"));
        QCOMPARE(p.Nahlad().PocetStran(), 4);
        p.Spusti("mnProtokol");
        QCOMPARE(p.Nahlad().PocetStran(), 5);
        QVERIFY(!upozornenie->isVisible());
        QVERIFY(p.dialogy.Volania.isEmpty());
    }

    // The preview, the PDF and the printout have the same pages: four arms keep
    // the picture on the summary, eight give it a page of its own.
    void tieIsteStranyVsade_data()
    {
        QTest::addColumn<bool>("osem");
        QTest::addColumn<int>("stran");
        QTest::newRow("4 ramená: obrázok na súhrne") << false << 1 + 4;
        QTest::newRow("8 ramien: obrázok na vlastnej strane") << true << 2 + 8;
    }
    void tieIsteStranyVsade()
    {
        QFETCH(bool, osem);
        QFETCH(int, stran);
        if (!MaPoppler())
            QSKIP("poppler-utils chýba");
        Okno p;
        if (osem)
            p.OsemRamien();
        p.Spusti("mnProtokol");
        QCOMPARE(p.Nahlad().PocetStran(), stran);
        QCOMPARE(p.Nahlad().Strany()[1].druh, osem ? DruhStrany::Obrazok : DruhStrany::Vjazd);

        const QString pdf = p.PdfPrikazovehoRiadku(QStringLiteral("prikaz.pdf"));
        const QString tlac = p.TlacDoSuboru(QStringLiteral("tlac.pdf"));
        QCOMPARE(p.dialogy.Druhy(), QList{Druh::Tlac});
        QCOMPARE(PocetStranPdf(pdf), stran);
        QCOMPARE(PocetStranPdf(tlac), stran);
        // Each sheet holds the page of the PDF with the same number.
        const auto slova = [](const QByteArray& text) {
            return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")),
                                                 Qt::SkipEmptyParts);
        };
        for (int strana = 1; strana <= stran; ++strana)
            QCOMPARE(slova(TextStrany(tlac, strana)), slova(TextStrany(pdf, strana)));
        // An entry's page, after the picture's own page too, is that entry's own PDF.
        const StranaProtokoluKrizovatky& prvyVjazd = p.Nahlad().Strany()[osem ? 2 : 1];
        QCOMPARE(prvyVjazd.druh, DruhStrany::Vjazd);
        const PosudenieVjazdu& vjazd = p.k.dokument().Posudok().vjazdy[prvyVjazd.vjazd];
        const QString jeden = p.priecinok.filePath(QStringLiteral("vjazd.pdf"));
        ExportujPdf(jeden.toStdString(), vjazd.zadanie, vjazd.vysledky, DesatinnyOddelovacUtf8());
        QCOMPARE(TextStrany(pdf, osem ? 3 : 2), TextStrany(jeden, 1));
    }

    // A study of four states: the preview counts the whole protocol, the
    // states' summary first, and the printout and the PDF have its pages.
    void studiaCelyProtokolVsade()
    {
        if (!MaPoppler())
            QSKIP("poppler-utils chýba");
        Okno p;
        const QString studia = p.priecinok.filePath(QStringLiteral("studia.okr"));
        ZapisKrizovatku(studia.toStdString(), SkusobnaStudia(4, "Žilina – obchvat"));
        p.k.OtvorSubor(studia);
        p.dialogy.Volania.clear();
        p.Spusti("mnProtokol");
        // The states' summary, then each state's summary and its four entries.
        const int stran = 1 + 4 * (1 + 4);
        QCOMPARE(p.Nahlad().PocetStran(), stran);
        QCOMPARE(p.Nahlad().Strany().front().druh, DruhStrany::SuhrnStavov);
        QCOMPARE(p.Nahlad().Strany().back(), (StranaProtokoluKrizovatky{DruhStrany::Vjazd, 3, 3}));
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana 1 z %1").arg(stran));
        QTest::keyClick(&p.Plocha(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(p.CisloStrany(), QStringLiteral("Strana %1 z %1").arg(stran));

        const QString pdf = p.PdfPrikazovehoRiadku(QStringLiteral("studia.pdf"));
        const QString tlac = p.TlacDoSuboru(QStringLiteral("tlac.pdf"));
        QCOMPARE(PocetStranPdf(pdf), stran);
        QCOMPARE(PocetStranPdf(tlac), stran);
        QVERIFY(
            QString::fromUtf8(TextStrany(pdf, 1)).contains(QStringLiteral("SÚHRN STAVOV DOPRAVY")));
        QVERIFY(QString::fromUtf8(TextStrany(tlac, 1))
                    .contains(QStringLiteral("SÚHRN STAVOV DOPRAVY")));
    }

    void tlacZrusenaNicNevytlaci()
    {
        Okno p;
        p.dialogy.Tlace << false;
        p.Spusti("mnTlac");
        QCOMPARE(p.dialogy.Druhy(), QList{Druh::Tlac});
    }

    // A file that cannot be written is the print's error, with nothing left behind.
    void tlacDoNezapisatelnehoSuboru()
    {
        Okno p;
        p.dialogy.Chyby << true;
        const QString cesta = p.TlacDoSuboru(QStringLiteral("chyba/tlac.pdf"));
        QCOMPARE(p.dialogy.Druhy(), (QList{Druh::Tlac, Druh::Chyba}));
        QVERIFY(p.dialogy.Volania.last().text.contains(QStringLiteral("vytlačiť do súboru")));
        QVERIFY(!QFile::exists(cesta));
    }

    // The dialog proposes the roundabout's name with ".pdf" in its folder and
    // the file is the command line's.
    void pdfJeSuborPrikazovehoRiadku()
    {
        Okno p;
        p.dialogy.SuboryUlozit << p.priecinok.filePath(QStringLiteral("okno"));
        p.Spusti("mnPdf");
        QCOMPARE(p.dialogy.Druhy(), QList{Druh::SuborUlozit});
        const FalosneDialogy::Volanie& dialog = p.dialogy.Volania.first();
        QCOMPARE(dialog.text, QStringLiteral("Export do súboru"));
        QCOMPARE(dialog.parametre.value(0), QStringLiteral("PDF súbory (*.pdf)|*.pdf"));
        QCOMPARE(dialog.parametre.value(2), p.priecinok.filePath(QStringLiteral("hlinkova.pdf")));

        const QString okno = p.priecinok.filePath(QStringLiteral("okno.pdf"));
        QVERIFY(QFile::exists(okno));
        const QByteArray prikaz = BezDatumu(p.PdfPrikazovehoRiadku(QStringLiteral("prikaz.pdf")));
        QVERIFY(!prikaz.isEmpty());
        QCOMPARE(BezDatumu(okno), prikaz);
    }

    // "Exportovať do zošita (.xlsx)…" proposes the roundabout's name with
    // ".xlsx" beside it and writes a workbook; a folder that is not there is
    // the command's error, with nothing written.
    void zositVedlaSuboru()
    {
        Okno p;
        p.dialogy.SuboryUlozit << p.priecinok.filePath(QStringLiteral("štúdia"));
        p.Spusti("mnZosit");
        QCOMPARE(p.dialogy.Druhy(), QList{Druh::SuborUlozit});
        const FalosneDialogy::Volanie& dialog = p.dialogy.Volania.first();
        QCOMPARE(dialog.text, QStringLiteral("Exportovať do zošita"));
        QCOMPARE(dialog.parametre.value(0),
                 QStringLiteral("Zošity tabuľkového procesora (*.xlsx)|*.xlsx"));
        QCOMPARE(dialog.parametre.value(2), p.priecinok.filePath(QStringLiteral("hlinkova.xlsx")));
        QFile zosit(p.priecinok.filePath(QStringLiteral("štúdia.xlsx")));
        QVERIFY(zosit.open(QIODevice::ReadOnly));
        QVERIFY(zosit.read(4) == QByteArray("PK\x03\x04", 4)); // a zip, as every workbook is

        p.dialogy.Volania.clear();
        p.dialogy.SuboryUlozit << p.priecinok.filePath(QStringLiteral("nie/je/tu"));
        p.dialogy.Chyby << true;
        p.Spusti("mnZosit");
        QCOMPARE(p.dialogy.Druhy(), (QList{Druh::SuborUlozit, Druh::Chyba}));
        QVERIFY(!QFile::exists(p.priecinok.filePath(QStringLiteral("nie/je/tu.xlsx"))));
    }

    // An entry not computed: the command line writes no protocol, and the
    // window says why instead of a PDF or a printout; nothing is asked or written.
    void odmietnutyVjazdBezProtokolu_data()
    {
        QTest::addColumn<QByteArray>("akcia");
        QTest::newRow("PDF") << QByteArray("mnPdf");
        QTest::newRow("tlač") << QByteArray("mnTlac");
    }
    void odmietnutyVjazdBezProtokolu()
    {
        QFETCH(QByteArray, akcia);
        Okno p;
        Napis(p.B(1), QStringLiteral("0"));
        p.Spusti(akcia.constData());
        QCOMPARE(p.dialogy.Druhy(), QList{Druh::Varovanie});
        QCOMPARE(p.dialogy.Volania.first().text,
                 QStringLiteral("Protokol okružnej križovatky sa nedá vytlačiť ani uložiť do PDF: "
                                "rameno 2 (Vjazd od centra; stred) nie je vypočítané – Zadaj "
                                "vzdialenosť kolíznych bodov vjazdu a výjazdu \"b\"!"));
        QCOMPARE(QDir(p.priecinok.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("hlinkova.okr")});
    }
};

QTEST_MAIN(TestKrizovatkaProtokol)
#include "test_krizovatka_protokol.moc"
