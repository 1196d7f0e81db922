// One edit of a matrix cell in the roundabout window with eight arms, typed
// as a user types it, until the window with its tables and its picture is
// painted again (offscreen), beside the computation of the eight entries
// alone. Prints the medians and their ratio; the target is 8 ms an edit.
#include "Dialogy.h"
#include "ObsluhaChyb.h"
#include "OkruznaKrizovatka.h"
#include "OsemRamien.h"
#include "SuborKrizovatky.h"
#include "TfHlavny.h"
#include "TfKrizovatka.h"

#include <QAction>
#include <QApplication>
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
    const double uprava = Median(upravy);
    const double vypocet = Median(vypocty);
    std::printf("One matrix cell edited in the 8-arm roundabout window, offscreen, %d runs "
                "(median):\n",
                kKola);
    std::printf("  edit until the window is repainted  %8.3f ms   (target <= 8 ms)\n", uprava);
    std::printf("  the whole window repainted alone    %8.3f ms\n", Median(celeOkno));
    std::printf("  the eight entries computed alone    %8.3f ms\n", vypocet);
    std::printf("  edit / computation                  %8.1f\n", uprava / vypocet);
    return 0;
}
