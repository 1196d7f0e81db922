// The main window's document commands: the four document states, the file
// dialogs, the save prompt's three answers, the closing, files that are
// refused or cannot be read or written, and the identification texts' length
// limit against the texts a file brings.
#include "Cp1250.h"
#include "FalosneDialogy.h"
#include "ObsahSuboru.h"
#include "ObsluhaChyb.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "SpravySuboru.h"
#include "TfHlavny.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Druh = FalosneDialogy::Druh;
using Odpoved = Dialogy::Odpoved;

const QString kProgram = QStringLiteral("T A L V E N I X  1.2");
const QString kPredpona = kProgram + QStringLiteral(" - ");
const QString kOtazkaUlozit = QStringLiteral("Uložiť zmeny do súboru?");
const QString kOtazkaKoniec = QStringLiteral("Chcete ukončiť program?");
const QString kFilter = QStringLiteral("Súbory posúdenia vjazdu (*.kr1)|*.kr1");
// Open lists the roundabouts' files too: the file's kind chooses the window.
const QString kOtvorFilter =
    QStringLiteral("Súbory TALVENIX (*.kr1 *.okr)|*.kr1;*.okr|Súbory posúdenia vjazdu "
                   "(*.kr1)|*.kr1|Okružné križovatky (*.okr)|*.okr");
const QByteArray kNula = " 0.000000000000000E+000";
const QFile::Permissions kLenNaCitanie =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

// Today the Slovak way, as the date field writes it in every locale.
QString Dnes()
{
    const QDate dnes = QDate::currentDate();
    return QStringLiteral("%1. %2. %3").arg(dnes.day()).arg(dnes.month()).arg(dnes.year());
}

QByteArray Bajty(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    return subor.readAll();
}

// The lines of a file without their CR LF; line n of the file is [n - 1].
QList<QByteArray> Riadky(const QString& cesta)
{
    QList<QByteArray> riadky = Bajty(cesta).split('\n');
    if (!riadky.isEmpty() && riadky.constLast().isEmpty())
        riadky.removeLast();
    for (QByteArray& riadok : riadky)
        if (riadok.endsWith('\r'))
            riadok.chop(1);
    return riadky;
}

QByteArray Cp1250(const QString& text)
{
    return QByteArray::fromStdString(Utf8NaCp1250(text.toStdString()));
}

// The main window with a folder of its own for files.
struct PracoviskoSoSubormi : Pracovisko {
    QTemporaryDir priecinok;

    QString Cesta(const QString& meno) const { return priecinok.filePath(meno); }

    // A copy of a fixture in the folder, so that saving may change it.
    QString Kopia(const QString& fixture) const
    {
        const QString cesta = Cesta(fixture);
        QFile::copy(QStringLiteral(TALVENIX_SUBORY "/") + fixture, cesta);
        return cesta;
    }

    void Spusti(const char* akcia) { Ovladac<QAction>(okno, akcia).trigger(); }
    QLineEdit& Text(const char* meno) { return Ovladac<QLineEdit>(okno, meno); }
    CisloPole& Pole(const char* meno) { return Ovladac<CisloPole>(okno, meno); }
    QString Zobrazene(const char* meno) { return RiadokPola(Pole(meno))->text(); }

    // The whole assessment as a file would hold it.
    QByteArray Obsah() const
    {
        return QByteArray::fromStdString(
            ZapisObsah(okno.dokument().Obsah().zadanie, okno.dokument().Obsah().vysledky));
    }

    qsizetype PocetVolani(Druh druh) const { return dialogy.Druhy().count(druh); }
    QStringList TextyChyb() const
    {
        QStringList texty;
        for (const FalosneDialogy::Volanie& v : dialogy.Volania)
            if (v.druh == Druh::Chyba)
                texty << v.text;
        return texty;
    }
};

using Akcia = std::function<void(PracoviskoSoSubormi&)>;

// While it lives, no file may grow beyond a few bytes: every save fails, even
// for root, whom no access right stops.
class MalyLimitSuborov {
public:
    MalyLimitSuborov()
    {
        getrlimit(RLIMIT_FSIZE, &povodny_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = povodny_;
        maly.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &maly);
    }
    ~MalyLimitSuborov()
    {
        setrlimit(RLIMIT_FSIZE, &povodny_);
        std::signal(SIGXFSZ, signal_);
    }
    MalyLimitSuborov(const MalyLimitSuborov&) = delete;
    MalyLimitSuborov& operator=(const MalyLimitSuborov&) = delete;

private:
    rlimit povodny_{};
    void (*signal_)(int) = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Akcia)
Q_DECLARE_METATYPE(Druh)
Q_DECLARE_METATYPE(Odpoved)

class TestDokument : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    // new clean -> new changed -> bound clean -> bound changed -> bound clean
    // -> new clean, with the dialogs each step shows.
    void stavyDokumentu()
    {
        PracoviskoSoSubormi p;
        const auto stav = [&p] {
            return qMakePair(p.okno.dokument().MaSubor(), p.okno.dokument().Zmena());
        };
        QCOMPARE(stav(), qMakePair(false, false));

        Pis(p.Text("edStavba"), QStringLiteral("Most"));
        QCOMPARE(stav(), qMakePair(false, true));

        // Save with no file bound asks for a name.
        const QString most = p.Cesta(QStringLiteral("most.kr1"));
        p.dialogy.SuboryUlozit << most;
        p.Spusti("mnUloz");
        QCOMPARE(p.dialogy.Druhy(), QList<Druh>{Druh::SuborUlozit});
        QCOMPARE(p.dialogy.Volania.constLast().text, QStringLiteral("Uložiť súbor ako ..."));
        // With no file and no folder used yet, the dialog opens at home.
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{kFilter, ".kr1", QDir::homePath() + "/"}));
        QCOMPARE(stav(), qMakePair(true, false));
        QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), most);
        QCOMPARE(p.okno.windowTitle(), kPredpona + most);
        QCOMPARE(Riadky(most).size(), 37);
        QCOMPARE(Riadky(most).at(1), QByteArray("Most"));

        Napis(p.Pole("edMo"), QStringLiteral("500"));
        QCOMPARE(stav(), qMakePair(true, true));

        // Save with a file bound writes to it without a dialog.
        p.Spusti("mnUloz");
        QCOMPARE(p.dialogy.Volania.size(), 1);
        QCOMPARE(stav(), qMakePair(true, false));
        QCOMPARE(Riadky(most).at(10), QByteArray(" 5.000000000000000E+002"));

        // Save As opens in the folder of the bound file.
        const QString druhy = p.Cesta(QStringLiteral("druhy.kr1"));
        p.dialogy.SuboryUlozit << druhy;
        p.Spusti("mnUlozAko");
        QCOMPARE(p.dialogy.Volania.constLast().parametre.constLast(),
                 QFileInfo(most).absolutePath() + "/");
        QCOMPARE(p.okno.windowTitle(), kPredpona + druhy);
        QCOMPARE(Bajty(druhy), Bajty(most));

        // Nothing unsaved: New asks nothing.
        p.Spusti("mnNovy");
        QCOMPARE(p.dialogy.Volania.size(), 2);
        QCOMPARE(stav(), qMakePair(false, false));
        QVERIFY(QString::fromStdString(p.okno.dokument().NazovSuboru()).isEmpty());
        QCOMPARE(p.okno.windowTitle(), kProgram);

        // With no file bound, the open dialog opens in its own last folder,
        // not the save dialog's: at home, as it was never used.
        p.dialogy.SuboryOtvorit << most << most;
        p.Spusti("mnOtvor");
        QCOMPARE(p.dialogy.Volania.constLast().druh, Druh::SuborOtvorit);
        QCOMPARE(p.dialogy.Volania.constLast().text, QStringLiteral("Otvoriť súbor"));
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{kOtvorFilter, QDir::homePath() + "/"}));
        QCOMPARE(stav(), qMakePair(true, false));
        QCOMPARE(p.Text("edStavba").text(), QStringLiteral("Most"));
        QCOMPARE(p.okno.windowTitle(), kPredpona + most);
        p.Spusti("mnOtvor");
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{kOtvorFilter, QFileInfo(most).absolutePath() + "/"}));

        // Save after Open: to the opened file, no dialog.
        Napis(p.Pole("edB"), QStringLiteral("20"));
        const qsizetype volania = p.dialogy.Volania.size();
        p.Spusti("mnUloz");
        QCOMPARE(p.dialogy.Volania.size(), volania);
        QCOMPARE(stav(), qMakePair(true, false));
        QCOMPARE(Riadky(most).at(21), QByteArray(" 2.000000000000000E+001"));
        QVERIFY(p.TextyChyb().isEmpty());
    }

    // New after a computation with pedestrians leaves no result behind.
    void novyPoVypocteSChodcami()
    {
        PracoviskoSoSubormi p;
        Pis(p.Text("edAutor"), QStringLiteral("Ing. Ďurek"));
        Vyber(Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu"), 1);
        Napis(p.Pole("edMo"), QStringLiteral("600"));
        Napis(p.Pole("edMa"), QStringLiteral("300"));
        Napis(p.Pole("edMe"), QStringLiteral("400"));
        Napis(p.Pole("edB"), QStringLiteral("15"));
        Napis(p.Pole("edPeso"), QStringLiteral("100"));
        Ovladac<QToolButton>(p.okno, "btVypocet").click();
        QVERIFY(p.okno.dokument().Obsah().vysledky.Kzk > 0);
        QVERIFY(!p.okno.dokument().Obsah().vysledky.Kvalita.empty());

        p.dialogy.OdpovedeUlozit << Odpoved::Nie;
        p.Spusti("mnNovy");
        QCOMPARE(p.dialogy.Texty(), QStringList{kOtazkaUlozit});
        QCOMPARE(p.Text("edAutor").text(), QStringLiteral("Ing. Ďurek"));
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu").currentIndex(), 1);
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu").currentIndex(), 0);
        QCOMPARE(p.Zobrazene("edBeta"), QStringLiteral("0,00"));
        QCOMPARE(p.Zobrazene("edGama"), QStringLiteral("0,00"));
        QCOMPARE(p.Zobrazene("edPeso"), QStringLiteral("0"));
        QCOMPARE(p.Text("edDatum").text(), Dnes());

        const QString cesta = p.Cesta(QStringLiteral("novy.kr1"));
        p.dialogy.SuboryUlozit << cesta;
        p.Spusti("mnUloz");
        const QList<QByteArray> riadky = Riadky(cesta);
        QCOMPARE(riadky.size(), 37);
        QCOMPARE(riadky.at(4), Cp1250(Dnes()));
        QCOMPARE(riadky.at(5), Cp1250(QStringLiteral("Ing. Ďurek")));
        QCOMPARE(riadky.at(22), QByteArray("1"));
        QCOMPARE(riadky.at(23), kNula);
        QCOMPARE(riadky.at(26), QByteArray("0"));
        QCOMPARE(riadky.at(34), QByteArray());
        QCOMPARE(riadky.at(35), kNula);
        QCOMPARE(riadky.at(36), kNula);
    }

    // A refused file is told by its message and changes nothing: the work
    // stays in the window, bound to its file, with its changes.
    void odmietnutySubor_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<Druh>("druh");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("newer version: information") << "novsia_verzia.kr1" << Druh::Informacia
                                                    << QString::fromStdString(SpravaNovsiaVerzia());
        QTest::newRow("damaged header: warning")
            << "poskodeny.kr1" << Druh::Varovanie
            << QString::fromUtf8(kSpravaPoskodenySubor.data(),
                                 qsizetype(kSpravaPoskodenySubor.size()));
    }
    void odmietnutySubor()
    {
        QFETCH(QString, fixture);
        QFETCH(Druh, druh);
        QFETCH(QString, sprava);
        PracoviskoSoSubormi p;
        const QString zakladny = p.Kopia(QStringLiteral("zakladny.kr1"));
        p.okno.OtvorSubor(zakladny);
        QVERIFY(p.okno.dokument().MaSubor());
        Pis(p.Text("edRok"), QStringLiteral("5"));
        const auto predtym = p.Obsah();
        const QString rok = p.Text("edRok").text();

        p.dialogy.OdpovedeUlozit << Odpoved::Nie;
        p.dialogy.SuboryOtvorit << p.Kopia(fixture);
        p.Spusti("mnOtvor");

        QCOMPARE(p.dialogy.Druhy(), (QList<Druh>{Druh::OtazkaUlozit, Druh::SuborOtvorit, druh}));
        QCOMPARE(p.dialogy.Volania.constLast().text, sprava);
        QCOMPARE(p.okno.windowTitle(), kPredpona + zakladny);
        QVERIFY(p.okno.dokument().MaSubor());
        QVERIFY(p.okno.dokument().Zmena());
        QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), zakladny);
        QCOMPARE(p.Obsah(), predtym);
        QCOMPARE(p.Text("edRok").text(), rok);
    }

    // EXIT asks its question first; the close box only the save prompt, and
    // only when something is unsaved.
    void zatvorenie_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::addColumn<bool>("zmeny");
        QTest::addColumn<QStringList>("otazky");
        QTest::newRow("EXIT with changes")
            << true << true << QStringList{kOtazkaKoniec, kOtazkaUlozit};
        QTest::newRow("EXIT, nothing unsaved") << true << false << QStringList{kOtazkaKoniec};
        QTest::newRow("close box with changes") << false << true << QStringList{kOtazkaUlozit};
        QTest::newRow("close box, nothing unsaved") << false << false << QStringList{};
    }
    void zatvorenie()
    {
        QFETCH(bool, exit);
        QFETCH(bool, zmeny);
        QFETCH(QStringList, otazky);
        PracoviskoSoSubormi p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        if (zmeny)
            Napis(p.Pole("edPeso"), QStringLiteral("100"));

        if (exit)
            p.dialogy.Potvrdenia << true;
        if (zmeny)
            p.dialogy.OdpovedeUlozit << Odpoved::Nie;
        if (exit)
            Ovladac<QToolButton>(p.okno, "SpeedButton7").click();
        else
            QVERIFY(p.okno.close());

        QCOMPARE(p.dialogy.Texty(), otazky);
        QVERIFY(!p.okno.isVisible());
    }

    // The save prompt of New, Open and the closing: Áno saves and goes on,
    // unless the save dialog is cancelled; Nie goes on and loses the changes;
    // Zrušiť stops with nothing changed.
    void otazkaUlozit_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<Odpoved>("odpoved");
        QTest::addColumn<bool>("menoSuboru");
        for (const QString prikaz : {"New", "Open", "close"}) {
            const auto riadok = [&prikaz](const char* nazov) -> QTestData& {
                return QTest::newRow(
                           qPrintable(prikaz + QStringLiteral(": ") + QLatin1String(nazov)))
                       << prikaz;
            };
            riadok("Ano, saved") << Odpoved::Ano << true;
            riadok("Ano, save dialog cancelled") << Odpoved::Ano << false;
            riadok("Nie") << Odpoved::Nie << false;
            riadok("Zrusit") << Odpoved::Zrusit << false;
        }
    }
    void otazkaUlozit()
    {
        QFETCH(QString, prikaz);
        QFETCH(Odpoved, odpoved);
        QFETCH(bool, menoSuboru);
        PracoviskoSoSubormi p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        Pis(p.Text("edStavba"), QStringLiteral("Most"));
        const QByteArray predtym = p.Obsah();

        const QString ulozeny = p.Cesta(QStringLiteral("most.kr1"));
        const QString otvarany = p.Kopia(QStringLiteral("zakladny.kr1"));
        const bool pokracuje = odpoved == Odpoved::Nie || menoSuboru;
        p.dialogy.OdpovedeUlozit << odpoved;
        if (odpoved == Odpoved::Ano)
            p.dialogy.SuboryUlozit << (menoSuboru ? ulozeny : QString());
        if (pokracuje && prikaz == QStringLiteral("Open"))
            p.dialogy.SuboryOtvorit << otvarany;
        if (prikaz == QStringLiteral("New"))
            p.Spusti("mnNovy");
        else if (prikaz == QStringLiteral("Open"))
            p.Spusti("mnOtvor");
        else
            p.okno.close();

        QCOMPARE(p.dialogy.Texty().constFirst(), kOtazkaUlozit);
        QCOMPARE(p.PocetVolani(Druh::SuborUlozit), odpoved == Odpoved::Ano ? 1 : 0);
        QCOMPARE(QFile::exists(ulozeny), menoSuboru);
        if (menoSuboru)
            QCOMPARE(Riadky(ulozeny).at(1), QByteArray("Most"));
        QVERIFY(p.TextyChyb().isEmpty());

        if (!pokracuje) {
            QCOMPARE(p.Obsah(), predtym);
            QVERIFY(p.okno.dokument().Zmena());
            QVERIFY(!p.okno.dokument().MaSubor());
            QCOMPARE(p.okno.windowTitle(), QStringLiteral("T A L V E N I X  1.2"));
            QCOMPARE(p.PocetVolani(Druh::SuborOtvorit), 0);
            QVERIFY(p.okno.isVisible());
        } else if (prikaz == QStringLiteral("New")) {
            QCOMPARE(p.Text("edStavba").text(), QString());
            QVERIFY(!p.okno.dokument().Zmena());
            QCOMPARE(p.okno.windowTitle(), kProgram);
        } else if (prikaz == QStringLiteral("Open")) {
            QCOMPARE(p.Text("edStavba").text(),
                     QStringLiteral("Okružná križovatka Ďumbierska – Žilinská"));
            QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), otvarany);
            QVERIFY(!p.okno.dokument().Zmena());
        } else {
            QVERIFY(!p.okno.isVisible());
        }
    }

    // A save that fails leaves the file on disk and the changes as they were;
    // the command that prompted it stops there.
    void zlyhaneUlozenie_data()
    {
        QTest::addColumn<Akcia>("akcia");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("cielSuboru");

        QTest::newRow("Save to the bound file")
            << Akcia([](PracoviskoSoSubormi& p) { p.Spusti("mnUloz"); }) << true << "zakladny.kr1";
        QTest::newRow("New's save prompt") << Akcia([](PracoviskoSoSubormi& p) {
            p.dialogy.OdpovedeUlozit << Odpoved::Ano;
            p.Spusti("mnNovy");
        }) << true << "zakladny.kr1";
        QTest::newRow("Open's save prompt") << Akcia([](PracoviskoSoSubormi& p) {
            p.dialogy.OdpovedeUlozit << Odpoved::Ano;
            p.Spusti("mnOtvor");
            QCOMPARE(p.PocetVolani(Druh::SuborOtvorit), 0);
        }) << true << "zakladny.kr1";
        QTest::newRow("closing's save prompt") << Akcia([](PracoviskoSoSubormi& p) {
            p.dialogy.OdpovedeUlozit << Odpoved::Ano;
            QVERIFY(!p.okno.close());
        }) << true << "zakladny.kr1";
        // The name chosen in Save As stays bound.
        QTest::newRow("Save As into a missing folder") << Akcia([](PracoviskoSoSubormi& p) {
            p.dialogy.SuboryUlozit << p.Cesta(QStringLiteral("chyba/novy.kr1"));
            p.Spusti("mnUlozAko");
        }) << false << "chyba/novy.kr1";
        // The user's own protection holds: the folder would allow a rename.
        QTest::newRow("Save to a file made read-only") << Akcia([](PracoviskoSoSubormi& p) {
            QFile::setPermissions(p.Cesta(QStringLiteral("zakladny.kr1")), kLenNaCitanie);
            p.Spusti("mnUloz");
        }) << false << "zakladny.kr1";
        QTest::newRow("Save As over a read-only file") << Akcia([](PracoviskoSoSubormi& p) {
            QFile::setPermissions(p.Cesta(QStringLiteral("zakladny.kr1")), kLenNaCitanie);
            p.dialogy.SuboryUlozit << p.Cesta(QStringLiteral("zakladny.kr1"));
            p.Spusti("mnUlozAko");
        }) << false << "zakladny.kr1";
        QTest::newRow("Save As onto a folder") << Akcia([](PracoviskoSoSubormi& p) {
            QDir(p.Cesta(QString())).mkdir(QStringLiteral("priecinok.kr1"));
            p.dialogy.SuboryUlozit << p.Cesta(QStringLiteral("priecinok.kr1"));
            p.Spusti("mnUlozAko");
        }) << false << "priecinok.kr1";
    }
    void zlyhaneUlozenie()
    {
        QFETCH(Akcia, akcia);
        QFETCH(bool, limit);
        QFETCH(QString, cielSuboru);
        PracoviskoSoSubormi p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        const QString subor = p.Kopia(QStringLiteral("zakladny.kr1"));
        p.okno.OtvorSubor(subor);
        Pis(p.Text("edStavba"), QStringLiteral(" 2"));
        QVERIFY(p.okno.dokument().Zmena());
        const QByteArray predtym = Bajty(subor);
        const QByteArray obsah = p.Obsah();

        {
            std::optional<MalyLimitSuborov> maly;
            if (limit)
                maly.emplace();
            p.dialogy.Chyby << true; // OK on the error box: go on
            akcia(p);
        }

        const QString ciel = p.Cesta(cielSuboru);
        QCOMPARE(Bajty(subor), predtym);
        // Nothing half-written stays beside the files.
        QCOMPARE(QDir(p.Cesta(QString()))
                     .entryList(QDir::Files | QDir::Hidden)
                     .filter(QRegularExpression("^\\.")),
                 QStringList());
        QVERIFY(p.okno.dokument().Zmena());
        QCOMPARE(p.Obsah(), obsah);
        QVERIFY(p.okno.dokument().MaSubor());
        QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), ciel);
        QCOMPARE(p.okno.windowTitle(), kPredpona + ciel);
        QVERIFY(p.okno.isVisible());
        const QStringList chyby = p.TextyChyb();
        QCOMPARE(chyby.size(), 1);
        QVERIFY2(chyby.constFirst().contains(ciel), qPrintable(chyby.constFirst()));
        if (QFileInfo(ciel).isFile() && !QFileInfo(ciel).isWritable()) {
            QVERIFY2(chyby.constFirst().contains(QStringLiteral("prístup zamietnutý")),
                     qPrintable(chyby.constFirst()));
            QCOMPARE(QFile::permissions(ciel), kLenNaCitanie);
        }
        QVERIFY(!p.ukoncene);
    }

    // The open dialog lists "*.kr1" only: every name chosen in Save As gets
    // the extension unless it ends in it already, whatever else has a full stop.
    void priponaKr1_data()
    {
        QTest::addColumn<QString>("zvolene");
        QTest::addColumn<QString>("ulozene");
        QTest::newRow("full stop in the name") << "Vjazd č. 2"
                                               << "Vjazd č. 2.kr1";
        QTest::newRow("no full stop") << "posudenie"
                                      << "posudenie.kr1";
        QTest::newRow("another extension") << "zaloha.kr1.bak"
                                           << "zaloha.kr1.bak.kr1";
        QTest::newRow("capitals") << "POSUDENIE.KR1"
                                  << "POSUDENIE.KR1";
        QTest::newRow("already there") << "posudenie.kr1"
                                       << "posudenie.kr1";
    }
    void priponaKr1()
    {
        QFETCH(QString, zvolene);
        QFETCH(QString, ulozene);
        PracoviskoSoSubormi p;
        Pis(p.Text("edStavba"), QStringLiteral("Most"));
        p.dialogy.SuboryUlozit << p.Cesta(zvolene);
        p.Spusti("mnUlozAko");
        const QString cesta = p.Cesta(ulozene);
        QCOMPARE(QDir(p.Cesta(QString())).entryList(QDir::Files | QDir::Hidden),
                 QStringList{ulozene});
        QCOMPARE(Riadky(cesta).at(1), QByteArray("Most"));
        QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), cesta);
        QCOMPARE(p.okno.windowTitle(), kPredpona + cesta);
        QVERIFY(!p.okno.dokument().Zmena());
        // The dialog opens in the folder of the file that was written.
        p.dialogy.SuboryUlozit << QString();
        p.Spusti("mnUlozAko");
        QCOMPARE(p.dialogy.Volania.constLast().parametre.constLast(),
                 QFileInfo(cesta).absolutePath() + "/");
    }

    // A text of any length that a file brings stays whole: the assessment is
    // unchanged after Open and the next Save writes the same bytes.
    void textZoSuboruSaNeskrati()
    {
        PracoviskoSoSubormi p;
        Zadanie z;
        z.Stavba = std::string(100000, 'S') + "ž";
        z.Autor = std::string(40000, 'A');
        const QString subor = p.Cesta(QStringLiteral("dlhy.kr1"));
        {
            QFile f(subor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(ZapisObsah(z, Vysledky{})));
        }
        const QByteArray predtym = Bajty(subor);
        p.okno.OtvorSubor(subor);
        QCOMPARE(p.Text("edStavba").text().size(), 100001);
        QCOMPARE(p.Text("edAutor").text().size(), 40000);
        QVERIFY(!p.okno.dokument().Zmena());
        p.Spusti("mnUloz");
        QCOMPARE(Bajty(subor), predtym);
        QVERIFY(p.TextyChyb().isEmpty());
    }

    // The date the program fills in is Slovak whatever the locale: a Slovak
    // protocol must not read "12/17/26", and other digits would not survive
    // the file's code page.
    void datumPoSlovensky_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("Slovak") << QLocale(QLocale::Slovak, QLocale::Slovakia);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Persian digits") << QLocale(QLocale::Persian, QLocale::Iran);
    }
    void datumPoSlovensky()
    {
        QFETCH(QLocale, jazyk);
        QLocale::setDefault(jazyk);
        PracoviskoSoSubormi p;
        const QString ocakavany = Dnes();
        QCOMPARE(p.Text("edDatum").text(), ocakavany);
        p.dialogy.SuboryUlozit << p.Cesta(QStringLiteral("datum.kr1"));
        p.Spusti("mnUlozAko");
        const QByteArray riadok = Riadky(p.Cesta(QStringLiteral("datum.kr1"))).at(4);
        QCOMPARE(riadok, Cp1250(ocakavany));

        // The same for a date taken from the calendar.
        p.dialogy.Datumy << QDate(2026, 12, 17);
        QTest::mouseClick(&Ovladac<QLabel>(p.okno, "Label17"), Qt::LeftButton);
        QCOMPARE(p.Text("edDatum").text(), QStringLiteral("17. 12. 2026"));
    }

    // A file that cannot be read changes nothing: not the assessment, not the
    // file it is bound to, not the caption; the error handler names the cause.
    void zlyhaneOtvorenie_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("a letter after a number") << "zle_cislo.kr1"
                                                 << "Neplatný údaj v súbore na riadku 11.";
        QTest::newRow("no such file") << ""
                                      << "chyba.kr1";
    }
    void zlyhaneOtvorenie()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, sprava);
        PracoviskoSoSubormi p;
        const QString subor = p.Kopia(QStringLiteral("zakladny.kr1"));
        p.okno.OtvorSubor(subor);
        Pis(p.Text("edStavba"), QStringLiteral(" 2"));
        const QByteArray obsah = p.Obsah();
        const QStringList vysledky = Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1);
        const QString mo = p.Zobrazene("edMo");

        p.dialogy.OdpovedeUlozit << Odpoved::Nie;
        p.dialogy.SuboryOtvorit << (fixture.isEmpty() ? p.Cesta(QStringLiteral("chyba.kr1"))
                                                      : p.Kopia(fixture));
        p.dialogy.Chyby << true;
        p.Spusti("mnOtvor");

        const QStringList chyby = p.TextyChyb();
        QCOMPARE(chyby.size(), 1);
        QVERIFY2(chyby.constFirst().contains(sprava), qPrintable(chyby.constFirst()));
        QCOMPARE(p.Obsah(), obsah);
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1), vysledky);
        QCOMPARE(p.Zobrazene("edMo"), mo);
        QVERIFY(p.okno.dokument().Zmena());
        QVERIFY(p.okno.dokument().MaSubor());
        QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), subor);
        QCOMPARE(p.okno.windowTitle(), kPredpona + subor);
    }

    // Every input through Save, New and Open comes back as it was, and the
    // opened file counts as unchanged: closing asks nothing.
    void kolobeh()
    {
        PracoviskoSoSubormi p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        Pis(p.Text("edStavba"), QStringLiteral("Obchvat Žiliny"));
        Pis(p.Text("edVjazd"), QStringLiteral("Vjazd č. 2 – Ľavý"));
        Pis(p.Text("edRok"), QStringLiteral("2030"));
        p.Text("edDatum").clear();
        Pis(p.Text("edDatum"), QStringLiteral("1. 2. 2008"));
        Pis(p.Text("edAutor"), QStringLiteral("Ing. Ďurček"));
        Napis(p.Pole("edMoto"), QStringLiteral("10"));
        Napis(p.Pole("edOsob"), QStringLiteral("500"));
        Ovladac<QRadioButton>(p.okno, "rbtVjazd").click();
        Napis(p.Pole("edKlbak"), QStringLiteral("7"));
        Vyber(Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu"), 2);
        Vyber(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu"), 1);
        Napis(p.Pole("edMo"), QStringLiteral("612,3"));
        Napis(p.Pole("edMa"), QStringLiteral("300"));
        Napis(p.Pole("edMe"), QStringLiteral("410,7"));
        Napis(p.Pole("edB"), QStringLiteral("12,35"));
        Napis(p.Pole("edBeta"), QStringLiteral("0,9"));
        Napis(p.Pole("edPeso"), QStringLiteral("200"));
        Ovladac<QToolButton>(p.okno, "btVypocet").click();
        Ovladac<QRadioButton>(p.okno, "rbtOkruh").click();
        const QByteArray obsah = p.Obsah();
        const QStringList vysledky = Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1);
        QVERIFY(!vysledky.constFirst().isEmpty());

        const QString cesta = p.Cesta(QStringLiteral("kolobeh.kr1"));
        p.dialogy.SuboryUlozit << cesta;
        p.Spusti("mnUlozAko");
        p.Spusti("mnNovy");
        QVERIFY(p.Obsah() != obsah);
        p.dialogy.SuboryOtvorit << cesta;
        p.Spusti("mnOtvor");

        QCOMPARE(p.Obsah(), obsah);
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1), vysledky);
        QCOMPARE(p.Zobrazene("edOsob"), QStringLiteral("500"));
        QCOMPARE(p.Zobrazene("edB"), QStringLiteral("12,35"));
        QVERIFY(!p.okno.dokument().Zmena());
        QCOMPARE(p.dialogy.Druhy(), (QList<Druh>{Druh::SuborUlozit, Druh::SuborOtvorit}));

        QVERIFY(p.okno.close());
        QCOMPARE(p.dialogy.Volania.size(), 2);
    }

    // A value with more decimals than its field shows is kept rounded, and
    // that rounding counts as a change.
    void rucneUpravenySubor()
    {
        PracoviskoSoSubormi p;
        p.dialogy.SuboryOtvorit << p.Kopia(QStringLiteral("rucne_mo.kr1"));
        p.Spusti("mnOtvor");
        QCOMPARE(p.Zobrazene("edMo"), QStringLiteral("1234,6"));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Mo, double(1234.6f));
        QVERIFY(p.okno.dokument().Zmena());
        QVERIFY(p.okno.dokument().MaSubor());
    }

    // From the command line a file may come as a relative name; the window
    // names it by its full path.
    void relativnaCesta()
    {
        PracoviskoSoSubormi p;
        const QString subor = p.Kopia(QStringLiteral("zakladny.kr1"));
        const QString povodny = QDir::currentPath();
        QVERIFY(QDir::setCurrent(p.Cesta(QString())));
        p.okno.OtvorSubor(QStringLiteral("./zakladny.kr1"));
        QDir::setCurrent(povodny);
        QCOMPARE(QString::fromStdString(p.okno.dokument().NazovSuboru()), subor);
        QCOMPARE(p.okno.windowTitle(), kPredpona + subor);
        QVERIFY(p.dialogy.Volania.isEmpty());
    }

    // The construction's and the author's names take at most 60 typed
    // characters; a longer name a file brings stays whole, also in the next
    // save, and so does a character nobody types (a tab, an unused byte).
    void dlheTexty()
    {
        PracoviskoSoSubormi p;
        for (const char* meno : {"edStavba", "edAutor"}) {
            QLineEdit& pole = p.Text(meno);
            // Not even Qt's default of 32,767 may cut a text a file brings.
            QCOMPARE(pole.maxLength(), std::numeric_limits<int>::max());
            Pis(pole, QString(65, QLatin1Char('a')));
            QCOMPARE(pole.text(), QString(60, QLatin1Char('a')));
            pole.clear();
            pole.insert(QString(30, QLatin1Char('b')) + QString(40, QLatin1Char('c')));
            QCOMPARE(pole.text(), QString(30, QLatin1Char('b')) + QString(30, QLatin1Char('c')));
            pole.setCursorPosition(10);
            Pis(pole, QStringLiteral("xy"));
            QCOMPARE(pole.text().size(), 60);
            QVERIFY(!pole.text().contains(QLatin1Char('x')));
        }
        Pis(p.Text("edVjazd"), QString(65, QLatin1Char('v')));
        QCOMPARE(p.Text("edVjazd").text().size(), 65);

        const QString subor = p.Kopia(QStringLiteral("dlhe_texty.kr1"));
        const QList<QByteArray> zoSuboru = Riadky(subor);
        // The texts typed above are not kept.
        p.dialogy.OdpovedeUlozit << Odpoved::Nie;
        p.okno.OtvorSubor(subor);
        const QString stavba = p.Text("edStavba").text();
        QCOMPARE(Cp1250(stavba), zoSuboru.at(1));
        QCOMPARE(stavba.size(), 73);
        QCOMPARE(Cp1250(p.Text("edAutor").text()), zoSuboru.at(5));
        // The byte the code page leaves undefined is shown, not dropped.
        QCOMPARE(p.Text("edVjazd").text(), QStringLiteral("Vjazd\tč. 2 \uFFFD"));

        p.Spusti("mnUloz");
        QCOMPARE(Riadky(subor), zoSuboru);

        // Typing keeps within the name's length: it may shorten it and fill
        // it up again, no further.
        QLineEdit& pole = p.Text("edStavba");
        pole.end(false);
        Pis(pole, QStringLiteral("x"));
        QCOMPARE(pole.text(), stavba);
        QTest::keyClick(&pole, Qt::Key_Backspace);
        QCOMPARE(pole.text(), stavba.chopped(1));
        Pis(pole, QStringLiteral("a"));
        QCOMPARE(pole.text(), stavba.chopped(1) + QLatin1Char('a'));
        Pis(pole, QStringLiteral("b"));
        QCOMPARE(pole.text().size(), 73);
    }
    // A byte the code page leaves undefined shows as U+FFFD and is written
    // back as it came, also after the user edits the text around it.
    void nedefinovanyBajtPoUprave()
    {
        PracoviskoSoSubormi p;
        Zadanie z;
        z.Vjazd = Cp1250NaUtf8("Vjazd \x81 \xE8. 2 \x98");
        const QString subor = p.Cesta(QStringLiteral("bajty.kr1"));
        {
            QFile f(subor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(ZapisObsah(z, Vysledky{})));
        }
        const QList<QByteArray> zoSuboru = Riadky(subor);
        QCOMPARE(zoSuboru.at(2), QByteArray("Vjazd \x81 \xE8. 2 \x98"));
        p.okno.OtvorSubor(subor);
        QLineEdit& vjazd = p.Text("edVjazd");
        QCOMPARE(vjazd.text(), QStringLiteral("Vjazd \uFFFD č. 2 \uFFFD"));
        vjazd.end(false);
        Pis(vjazd, QStringLiteral("x"));
        QCOMPARE(vjazd.text(), QStringLiteral("Vjazd \uFFFD č. 2 \uFFFDx"));
        // Typed or pasted, U+FFFD stands for no byte and stays out.
        vjazd.insert(QStringLiteral("\uFFFD"));
        QCOMPARE(vjazd.text(), QStringLiteral("Vjazd \uFFFD č. 2 \uFFFDx"));
        p.Spusti("mnUloz");
        QCOMPARE(Riadky(subor).at(2), zoSuboru.at(2) + "x");
    }

    // A pedestrian count outside 0..400 in a file is limited by its field, the
    // user is told so, and the assessment no longer holds the file's value.
    void chodciMimoRozsahu_data()
    {
        QTest::addColumn<int>("vSubore");
        QTest::addColumn<QString>("vPoli");
        QTest::newRow("450") << 450 << QStringLiteral("400");
        QTest::newRow("-5") << -5 << QStringLiteral("0");
    }
    void chodciMimoRozsahu()
    {
        QFETCH(int, vSubore);
        QFETCH(QString, vPoli);
        PracoviskoSoSubormi p;
        Zadanie z;
        z.Stavba = "Chodci";
        z.Peso = vSubore;
        const QString subor = p.Cesta(QStringLiteral("chodci.kr1"));
        {
            QFile f(subor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(ZapisObsah(z, Vysledky{})));
        }
        p.dialogy.SuboryOtvorit << subor;
        p.Spusti("mnOtvor");
        QCOMPARE(p.dialogy.Druhy(), (QList<Druh>{Druh::SuborOtvorit, Druh::Informacia}));
        QCOMPARE(p.dialogy.Texty().constLast(),
                 QStringLiteral("Intenzita chodcov môže byť len v intervale 0-400 chodcov za "
                                "hodinu."));
        QCOMPARE(p.Zobrazene("edPeso"), vPoli);
        QCOMPARE(p.okno.windowTitle(), kPredpona + subor);
        QVERIFY(p.okno.dokument().Zmena());
        // Closing offers to save the limited count.
        p.dialogy.OdpovedeUlozit << Odpoved::Nie;
        QVERIFY(p.okno.close());
        QCOMPARE(p.PocetVolani(Druh::OtazkaUlozit), 1);
    }
};

QTEST_MAIN(TestDokument)
#include "test_dokument.moc"
