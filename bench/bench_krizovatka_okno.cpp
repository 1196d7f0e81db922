// One edit of a matrix cell in the roundabout window with eight arms, typed
// as a user types it, until the window with its tables and its picture is
// painted again (offscreen), beside the computation of the eight entries
// alone; and the switch between two traffic states of an eight-arm study,
// counted and grown, until repainted. Prints the medians and their ratios;
// the target is 8 ms an edit and 8 ms a switch.
#include "Dialogy.h"
#include "ObsluhaChyb.h"
#include "OkruznaKrizovatka.h"
#include "OsemRamien.h"
#include "StavyDopravy.h"
#include "SuborKrizovatky.h"
#include "TfHlavny.h"
#include "TfKrizovatka.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// No dialog opens while the edits are timed; closing drops the changes.
class DialogyLavky final : public Dialogy {
public:
    void Varovanie(const QString&) override {}
    void Informacia(const QString&) override {}
    bool Potvrdenie(const QString&) override { return false; }
    Odpoved OtazkaUlozit(const QString&) override { return Odpoved::Nie; }
    bool Chyba(const QString&) override { return false; }
    QString SuborOtvorit(const QString&, const QString&, const QString&) override { return {}; }
    QString SuborUlozit(const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString Priecinok(const QString&, const QString&) override { return {}; }
    std::optional<QDate> Kalendar(const QDate&) override { return std::nullopt; }
    bool Tlac(QPrinter&) override { return false; }
    void ZobrazModalne(QDialog&) override {}
    std::optional<OdvodenieStavuDialogu> Odvodenie(const QString&, const QList<ZdrojStavu>&,
                                                   const OdvodenieStavuDialogu&, bool) override
    {
        return std::nullopt;
    }
    std::optional<QString> Text(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

double Median(std::vector<double> hodnoty)
{
    std::sort(hodnoty.begin(), hodnoty.end());
    return hodnoty[hodnoty.size() / 2];
}

using Hodiny = std::chrono::steady_clock;

double Ms(Hodiny::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacia(argc, argv);
    DialogyLavky dialogy;
    ObsluhaChyb obsluha(dialogy, [] {});
    TfHlavny hlavne(dialogy, obsluha);
    TfKrizovatka okno(dialogy, obsluha, hlavne.PopisyMriezky());
    okno.resize(1280, 1000);
    // The roundabout opened from its file, as the user opens it.
    QTemporaryDir priecinok;
    const QString subor = priecinok.filePath(QStringLiteral("osem.okr"));
    ZapisKrizovatku(subor.toStdString(), OsemRamien());
    okno.OtvorSubor(subor);
    okno.show();
    QApplication::processEvents();

    auto* pohyby = okno.findChild<QTableWidget*>(QStringLiteral("sgPohyby"));
    QWidget* bunka = pohyby->cellWidget(2, 5);
    auto* text = bunka->findChild<QLineEdit*>();
    bunka->setFocus();
    QApplication::processEvents();

    constexpr int kKolaRozohriatia = 5;
    constexpr int kKola = 61;
    std::vector<double> upravy;
    std::vector<double> celeOkno;
    std::vector<double> vypocty;
    const OkruznaKrizovatka krizovatka = okno.dokument().Obsah();
    for (int kolo = 0; kolo < kKolaRozohriatia + kKola; ++kolo) {
        text->selectAll();
        const auto zaciatok = Hodiny::now();
        // One character replaces the cell's value: one edit, one computation.
        QTest::keyClick(text, kolo % 2 == 0 ? Qt::Key_7 : Qt::Key_8);
        // What the edit marked for repainting, painted as the event loop paints it.
        QApplication::processEvents();
        const auto koniec = Hodiny::now();
        // The whole window painted again, for comparison.
        okno.repaint();
        const auto poCelom = Hodiny::now();

        const auto vypocet = Hodiny::now();
        PosudenieKrizovatky p = PosudKrizovatku(krizovatka, ",");
        const auto poVypocte = Hodiny::now();
        if (p.vjazdy.size() != 8)
            return 1;
        if (kolo >= kKolaRozohriatia) {
            upravy.push_back(Ms(koniec - zaciatok));
            celeOkno.push_back(Ms(poCelom - koniec));
            vypocty.push_back(Ms(poVypocte - vypocet));
        }
    }
    // Two states of the same eight arms: the count and the count grown to 2046.
    okno.hide();
    TfKrizovatka oknoStavov(dialogy, obsluha, hlavne.PopisyMriezky());
    oknoStavov.resize(1280, 1000);
    ProjektKrizovatky studia = ProjektJednehoStavu(OsemRamien(), "Ranná špička 2026", 2026);
    OdvodStav(studia, "Ranná špička 2046", 0, 1.5, 2046);
    const QString suborStavov = priecinok.filePath(QStringLiteral("stavy.okr"));
    ZapisKrizovatku(suborStavov.toStdString(), studia);
    oknoStavov.OtvorSubor(suborStavov);
    oknoStavov.show();
    QApplication::processEvents();
    auto* stavy = oknoStavov.findChild<QComboBox*>(QStringLiteral("cbStav"));
    std::vector<double> prepnutia;
    for (int kolo = 0; kolo < kKolaRozohriatia + kKola; ++kolo) {
        const int stav = (kolo + 1) % 2;
        const auto zaciatok = Hodiny::now();
        // As the user picks the state from the list.
        stavy->setCurrentIndex(stav);
        emit stavy->activated(stav);
        QApplication::processEvents();
        const auto koniec = Hodiny::now();
        if (oknoStavov.dokument().VybranyStav() != static_cast<std::size_t>(stav))
            return 1;
        if (kolo >= kKolaRozohriatia)
            prepnutia.push_back(Ms(koniec - zaciatok));
    }

    const double uprava = Median(upravy);
    const double prepnutie = Median(prepnutia);
    const double vypocet = Median(vypocty);
    std::printf("One matrix cell edited in the 8-arm roundabout window, offscreen, %d runs "
                "(median):\n",
                kKola);
    std::printf("  edit until the window is repainted  %8.3f ms   (target <= 8 ms)\n", uprava);
    std::printf("  the whole window repainted alone    %8.3f ms\n", Median(celeOkno));
    std::printf("  the eight entries computed alone    %8.3f ms\n", vypocet);
    std::printf("  edit / computation                  %8.1f\n", uprava / vypocet);
    std::printf("  switch of two states until repainted %7.3f ms   (target <= 8 ms)\n", prepnutie);
    std::printf("  switch / edit                       %8.1f\n", prepnutie / uprava);
    return 0;
}
