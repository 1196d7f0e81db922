// The roundabout's document without any window: its commands with and without
// unsaved changes and each answer of the user, the arms' commands, the entries
// as one-entry assessments and their ".kr1" files; and the assessment's
// document taking an entry or handing a roundabout's file over.
#include "ChybaSuboru.h"
#include "Dokument.h"
#include "DokumentKrizovatky.h"
#include "ObsahSuboru.h"
#include "Platforma.h"
#include "SkriptovanyPouzivatel.h"
#include "SpravySuboru.h"
#include "Subor.h"
#include "SuborKrizovatky.h"
#include "Verzia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace skript;

// The title expected while no file is bound; with one bound, the test expects this text followed
// by " - " and the file's full path.
const std::string kTitulok = std::string(kTitulokProgramu) + " - Okružná križovatka";

// A roundabout whose every entry is computed, with a movement of its own in each cell.
OkruznaKrizovatka Stvorramenna(const char* stavba)
{
    // Off the diagonal each cell holds 100 + 10 × source index + target index, so Juh → Západ is
    // 123. A movement that lands in a wrong cell after arms are moved or removed therefore shows
    // up as a wrong number.
    OkruznaKrizovatka k;
    k.Stavba = stavba;
    k.Spracoval = "Ing. Ďurčová";
    k.Datum = "1. 2. 2026";
    k.Rok = "2040";
    for (const char* nazov : {"Sever", "Východ", "Juh", "Západ"}) {
        Rameno r;
        r.Nazov = nazov;
        // b of 20 rather than the default: the new document's entries are refused with b of 0, as
        // KazdaUpravaPrepocita checks.
        r.B = 20;
        k.Ramena.push_back(r);
    }
    k.Pohyby = {{0, 101, 102, 103}, {110, 0, 112, 113}, {120, 121, 0, 123}, {130, 131, 132, 0}};
    return k;
}

// A file of the folder by its full path, as the document names it: with the
// system's own separators.
std::string Plna(const fs::path& priecinok, const std::string& meno)
{
    // lexically_normal turns "pod/povodna.okr" into the system's separators, so the result
    // compares equal to NazovSuboru. An empty name gives the folder itself, which is what the
    // dialog's starting folder is compared against.
    return Utf8((priecinok / CestaZUtf8(meno)).lexically_normal());
}

// A fresh temporary folder for each test, created with its subfolder "pod" and removed with
// everything in it when the object goes. Copying is deleted, so the folder is removed exactly
// once.
class Priecinok {
public:
    Priecinok()
    {
        std::random_device nahoda;
        // Two random numbers in the name make it unlikely that two runs pick the same folder.
        cesta = fs::temp_directory_path() /
                ("talvenix-krizovatka-" + std::to_string(nahoda()) + std::to_string(nahoda()));
        fs::create_directories(cesta / "pod");
    }
    ~Priecinok() { fs::remove_all(cesta); }
    Priecinok(const Priecinok&) = delete;
    Priecinok& operator=(const Priecinok&) = delete;

    // Reads in binary so the bytes compare exactly with ZapisObsahKrizovatky and ZapisObsah. A
    // file that cannot be opened yields an empty string.
    std::string Obsah(const std::string& meno) const
    {
        std::ifstream in(cesta / CestaZUtf8(meno), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path cesta;
};

// The five commands the parametrized test can run on the document.
enum class Prikaz { Novy, Otvor, Uloz, UlozAko, Zatvor };

// The folder holds "pod/povodna.okr", bound at the start when a case says so,
// "dobra.okr" with another roundabout, "novsia.okr" of a newer version,
// "zla.okr" with a matrix of the wrong size and "vjazd.kr1", an assessment;
// "chyba/" does not exist.
struct Pripad {
    const char* nazov;
    Prikaz prikaz;
    // An edit is made before the command, so it meets unsaved changes.
    bool zmena;
    // "pod/povodna.okr" is opened before the command, so a file is bound.
    bool viazany;
    bool bezPriecinka; // the bound file's folder is gone: its save fails
    // The scripted user's expected dialogs and their answers, in the order the command must ask
    // them.
    std::vector<Krok> skript;
    // The command is expected to throw ChybaSuboru.
    bool chyba;
    // The command's own return value; it stays false when the command throws.
    bool pokracuje;
    // The roundabout's Stavba after the command, telling which content is open.
    const char* stavba;
    const char* subor; // bound afterwards, "" for none
    // The unsaved-changes flag expected after the command.
    bool zmenaPotom;
    const char* zapisany;     // the file holding the roundabout as it stands, "" for none
    const char* presmerovany; // the file handed to the assessment's window, "" for none
};

// Lets googletest name a failing case by its nazov instead of printing raw bytes.
std::ostream& operator<<(std::ostream& os, const Pripad& p)
{
    return os << p.nazov;
}

class DokumentKrizovatkyNaDisku : public ::testing::TestWithParam<Pripad> {};

TEST_P(DokumentKrizovatkyNaDisku, Prikaz)
{
    const Pripad& p = GetParam();
    Priecinok priecinok;
    const fs::path& d = priecinok.cesta;
    // Each case writes all five files afresh in its own folder, so no case sees another's saves.
    ZapisKrizovatku(d / "pod/povodna.okr", Stvorramenna("Pôvodná"));
    ZapisKrizovatku(d / "dobra.okr", Stvorramenna("Z disku"));
    // Holds only the kind and a version of 9, which the document must refuse as newer.
    std::ofstream(d / "novsia.okr") << R"({"talvenix": "okruzna-krizovatka", "verzia": 9})";
    // Three arms, but the third row of "pohyby" has only two numbers, which kZla names.
    std::ofstream(d / "zla.okr") << R"({"talvenix": "okruzna-krizovatka", "verzia": 1,
      "stavba": "Zlá", "spracoval": "", "datum": "", "rok": "", "ramena": [
      {"nazov": "A", "b": 20, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 0},
      {"nazov": "B", "b": 20, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 0},
      {"nazov": "C", "b": 20, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 0}],
      "pohyby": [[0, 1, 2], [3, 0, 4], [5, 6]]})";
    // An assessment with default inputs and results; opening it from the roundabout's window must
    // hand it over rather than read it.
    ZapisSubor(d / "vjazd.kr1", Zadanie{}, Vysledky{});

    SkriptovanyPouzivatel pouzivatel(d);
    // The date supplier is fixed to kDnes so a new document's date is known. The "," is the same
    // argument PosudKrizovatku takes, and the expected messages write numbers such as 100223,0
    // with it.
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    std::string presmerovany;
    // Records the path the document hands to the assessment's window, so the test can see the
    // hand-over without any window.
    dokument.PresmerujInyDruh([&](const std::string& cesta) { presmerovany = cesta; });
    if (p.viazany) {
        // Opened by path, with no dialog, before the script is set, so setup consumes no scripted
        // step.
        ASSERT_TRUE(dokument.OtvorSubor(Utf8(d / "pod/povodna.okr")));
    }
    if (p.zmena) {
        dokument.Uprav([](OkruznaKrizovatka& k) { k.Stavba = "Zmenená"; });
    }
    if (p.bezPriecinka) {
        // Removed after opening, so the document stays bound to "pod/povodna.okr" but any save
        // into it fails.
        fs::remove_all(d / "pod");
    }
    // The script is set only now, so every step in it belongs to the command under test.
    pouzivatel.skript.assign(p.skript.begin(), p.skript.end());

    bool pokracuje = false;
    bool chyba = false;
    // A ChybaSuboru escaping the command is recorded and the checks still run, which proves that a
    // failed save or read leaves the document as the case expects.
    try {
        switch (p.prikaz) {
        case Prikaz::Novy:
            pokracuje = dokument.Novy();
            break;
        case Prikaz::Otvor:
            pokracuje = dokument.Otvor();
            break;
        case Prikaz::Uloz:
            pokracuje = dokument.Uloz();
            break;
        case Prikaz::UlozAko:
            pokracuje = dokument.UlozAko();
            break;
        case Prikaz::Zatvor:
            pokracuje = dokument.Zatvor();
            break;
        }
    } catch (const ChybaSuboru&) {
        chyba = true;
    }

    // An empty subor means no file is bound. Otherwise it is expanded to the native full path, the
    // form NazovSuboru and the title report.
    const std::string subor = *p.subor ? Plna(d, p.subor) : std::string();
    EXPECT_EQ(chyba, p.chyba);
    EXPECT_EQ(pokracuje, p.pokracuje);
    EXPECT_EQ(dokument.Obsah().Stavba, p.stavba);
    EXPECT_EQ(dokument.NazovSuboru(), subor);
    EXPECT_EQ(dokument.MaSubor(), !subor.empty());
    EXPECT_EQ(dokument.Titulok(), subor.empty() ? kTitulok : kTitulok + " - " + subor);
    EXPECT_EQ(dokument.Zmena(), p.zmenaPotom);
    EXPECT_EQ(presmerovany, *p.presmerovany ? Plna(d, p.presmerovany) : std::string());
    // The saved file is compared only when the case names one. It must equal what the document now
    // holds, byte for byte.
    if (*p.zapisany) {
        EXPECT_EQ(priecinok.Obsah(p.zapisany), ZapisObsahKrizovatky(dokument.Obsah()));
    }
    // What is open is always computed as it stands.
    EXPECT_EQ(dokument.Posudok().vjazdy.size(), dokument.Obsah().Ramena.size());
    EXPECT_EQ(dokument.Posudok().toky, OdvodToky(dokument.Obsah().Pohyby));
}

// In the cases below, a failed save throws and keeps both the edit and the bound name. Save As
// binds the new name "chyba/nova.okr" even though its write fails. Cancel in any dialog returns
// false and changes nothing.
const std::string kNovsia = SpravaNovsiaVerzia();
// The message expected for "zla.okr", whose row pohyby[2] has two numbers instead of three.
const std::string kZla =
    SpravaNeplatnaKrizovatka("matica pohybov nie je 3 × 3: pohyby[2] nemá 3 čísel");

// clang-format off
INSTANTIATE_TEST_SUITE_P(DokumentKrizovatky, DokumentKrizovatkyNaDisku, ::testing::Values(
    Pripad{"NovyBezZmien", Prikaz::Novy, false, true, false, {},
           false, true, "", "", false, "", ""},
    Pripad{"NovyZmenyZrusit", Prikaz::Novy, true, true, false, {Ulozit("Zrušiť")},
           false, false, "Zmenená", "pod/povodna.okr", true, "", ""},
    Pripad{"NovyZmenyAnoViazany", Prikaz::Novy, true, true, false, {Ulozit("Áno")},
           false, true, "", "", false, "", ""},
    Pripad{"NovyZmenyAnoZapisZlyha", Prikaz::Novy, true, true, true, {Ulozit("Áno")},
           true, false, "Zmenená", "pod/povodna.okr", true, "", ""},
    Pripad{"NovyZmenyAnoNeviazanyDialogZruseny", Prikaz::Novy, true, false, false,
           {Ulozit("Áno"), UlozitAko("")},
           false, false, "Zmenená", "", true, "", ""},

    Pripad{"OtvorPrecitany", Prikaz::Otvor, false, false, false, {Otvorit("dobra.okr")},
           false, true, "Z disku", "dobra.okr", false, "", ""},
    Pripad{"OtvorZmenyNie", Prikaz::Otvor, true, true, false,
           {Ulozit("Nie"), Otvorit("dobra.okr")},
           false, true, "Z disku", "dobra.okr", false, "", ""},
    Pripad{"OtvorZmenyZrusit", Prikaz::Otvor, true, true, false, {Ulozit("Zrušiť")},
           false, false, "Zmenená", "pod/povodna.okr", true, "", ""},
    Pripad{"OtvorDialogZruseny", Prikaz::Otvor, false, true, false, {Otvorit("")},
           false, false, "Pôvodná", "pod/povodna.okr", false, "", ""},
    // A refused roundabout is told and changes nothing that is open.
    Pripad{"OtvorNovsiaNicNemeni", Prikaz::Otvor, true, true, false,
           {Ulozit("Nie"), Otvorit("novsia.okr"), Oznam(DruhSpravy::Informacia, kNovsia)},
           false, false, "Zmenená", "pod/povodna.okr", true, "", ""},
    Pripad{"OtvorZlaNicNemeni", Prikaz::Otvor, false, true, false,
           {Otvorit("zla.okr"), Oznam(DruhSpravy::Varovanie, kZla)},
           false, false, "Pôvodná", "pod/povodna.okr", false, "", ""},
    Pripad{"OtvorNecitatelnyNicNemeni", Prikaz::Otvor, false, true, false,
           {Otvorit("chyba/x.okr")},
           true, false, "Pôvodná", "pod/povodna.okr", false, "", ""},
    // An assessment goes to its own window; the roundabout stays.
    Pripad{"OtvorKr1Presmerovany", Prikaz::Otvor, false, true, false, {Otvorit("vjazd.kr1")},
           false, false, "Pôvodná", "pod/povodna.okr", false, "", "vjazd.kr1"},

    Pripad{"UlozViazany", Prikaz::Uloz, true, true, false, {},
           false, true, "Zmenená", "pod/povodna.okr", false, "pod/povodna.okr", ""},
    Pripad{"UlozNeviazanyPyta", Prikaz::Uloz, true, false, false, {UlozitAko("nova")},
           false, true, "Zmenená", "nova.okr", false, "nova.okr", ""},
    Pripad{"UlozAkoMenoOstavaPriChybe", Prikaz::UlozAko, true, true, false,
           {UlozitAko("chyba/nova")},
           true, false, "Zmenená", "chyba/nova.okr", true, "", ""},
    Pripad{"UlozAkoDialogZruseny", Prikaz::UlozAko, true, true, false, {UlozitAko("")},
           false, false, "Zmenená", "pod/povodna.okr", true, "", ""},

    Pripad{"ZatvorBezZmien", Prikaz::Zatvor, false, true, false, {},
           false, true, "Pôvodná", "pod/povodna.okr", false, "", ""},
    Pripad{"ZatvorZmenyZrusit", Prikaz::Zatvor, true, true, false, {Ulozit("Zrušiť")},
           false, false, "Zmenená", "pod/povodna.okr", true, "", ""},
    Pripad{"ZatvorZmenyAnoUlozene", Prikaz::Zatvor, true, true, false, {Ulozit("Áno")},
           false, true, "Zmenená", "pod/povodna.okr", false, "pod/povodna.okr", ""},
    Pripad{"ZatvorZmenyAnoZapisZlyha", Prikaz::Zatvor, true, true, true, {Ulozit("Áno")},
           true, false, "Zmenená", "pod/povodna.okr", true, "", ""}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// ---------------------------------------------------------------- the arms

struct Bez : Pouzivatel {
    // Answers every question with cancel and every dialog with an empty path, so a document using
    // it never touches a file.
    Odpoved OtazkaUlozit(const std::string&) override { return Odpoved::Zrusit; }
    bool Potvrdenie(const std::string&) override { return false; }
    std::string SuborOtvorit(const std::string&, const std::string&) override { return {}; }
    std::string SuborUlozit(const std::string&, const std::string&) override { return {}; }
    std::string SuborPdf(const std::string&, const std::string&) override { return {}; }
    std::string SuborZosita(const std::string&, const std::string&) override { return {}; }
    std::string SuborScitania(const std::string&, const std::string&) override { return {}; }
    std::string Priecinok(const std::string&, const std::string&) override { return {}; }
    // Messages are dropped, so no check may depend on one being shown.
    void Oznam(const Sprava&) override {}
};

// The movement between two arms, found by their names.
double Pohyb(const OkruznaKrizovatka& k, const std::string& z, const std::string& doRamena)
{
    // A name that is not found leaves index 0, and with duplicate names the last match wins. The
    // arms in these tests have distinct names.
    std::size_t iz = 0;
    std::size_t ido = 0;
    for (std::size_t i = 0; i < k.Ramena.size(); ++i) {
        if (k.Ramena[i].Nazov == z)
            iz = i;
        if (k.Ramena[i].Nazov == doRamena)
            ido = i;
    }
    // Rows are source arms and columns are target arms, the layout Stvorramenna fills.
    return k.Pohyby[iz][ido];
}

TEST(DokumentKrizovatky, NovaMaStyriRamenaBezDopravyADnesnyDatum)
{
    Bez pouzivatel;
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    // A new document has four arms named by position and an all-zero 4 × 4 matrix.
    EXPECT_EQ(dokument.Obsah().Ramena.size(), 4U);
    EXPECT_EQ(dokument.Obsah().Ramena[3].Nazov, "Rameno 4");
    EXPECT_EQ(dokument.Obsah().Pohyby, MaticaPohybov(4, std::vector<double>(4, 0.0)));
    // The date comes from the supplier given to the constructor.
    EXPECT_EQ(dokument.Obsah().Datum, kDnes);
    EXPECT_FALSE(dokument.Zmena());
    EXPECT_EQ(dokument.Titulok(), kTitulok);
}

TEST(DokumentKrizovatky, RamenaBerúSvojePohybySoSebou)
{
    Bez pouzivatel;
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    // Uprav replaces the whole roundabout; a later Spat can undo it.
    dokument.Uprav([](OkruznaKrizovatka& k) { k = Stvorramenna("X"); });
    // A copy, so the arrangement before the move survives the later edits.
    const OkruznaKrizovatka pred = dokument.Obsah();

    // Moving "Východ" after "Juh": every movement still joins the same arms.
    ASSERT_TRUE(dokument.PresunRameno(1, true));
    const OkruznaKrizovatka& po = dokument.Obsah();
    EXPECT_EQ(po.Ramena[1].Nazov, "Juh");
    EXPECT_EQ(po.Ramena[2].Nazov, "Východ");
    for (const Rameno& z : pred.Ramena)
        for (const Rameno& d : pred.Ramena)
            EXPECT_EQ(Pohyb(po, z.Nazov, d.Nazov), Pohyb(pred, z.Nazov, d.Nazov))
                << z.Nazov << " → " << d.Nazov;
    // The last arm cannot move later and the first cannot move earlier; both calls return false
    // and change nothing.
    EXPECT_FALSE(dokument.PresunRameno(3, true));
    EXPECT_FALSE(dokument.PresunRameno(0, false));

    // Removing "Juh" takes its row and column.
    ASSERT_TRUE(dokument.OdoberRameno(1));
    EXPECT_EQ(dokument.Obsah().Pohyby,
              (MaticaPohybov{{0, 101, 103}, {110, 0, 113}, {130, 131, 0}}));
    // With three arms left, no arm can be removed.
    EXPECT_FALSE(dokument.OdoberRameno(0)) << "three arms at least";

    // A new arm comes last, with no traffic, up to eight.
    EXPECT_TRUE(dokument.NastavPocetRamien(8));
    EXPECT_EQ(dokument.Obsah().Ramena.back().Nazov, "Rameno 8");
    EXPECT_EQ(dokument.Obsah().Pohyby[7], std::vector<double>(8, 0.0));
    EXPECT_EQ(dokument.Obsah().Pohyby[0][7], 0);
    // At eight arms no arm can be added, and a count below three is refused.
    EXPECT_FALSE(dokument.PridajRameno());
    EXPECT_FALSE(dokument.NastavPocetRamien(2));
    EXPECT_EQ(dokument.Posudok().vjazdy.size(), 8U);
    EXPECT_TRUE(dokument.Zmena());
}

TEST(DokumentKrizovatky, PruhyPrinesuPredvoleneKoeficienty)
{
    Bez pouzivatel;
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    // Sets arm index 2 to two circle lanes and three entry lanes. Each setter also brings the
    // coefficient checked below, unlike a plain Uprav.
    dokument.NastavPruhyOkruhu(2, 2);
    dokument.NastavPruhyVjazdu(2, 3);
    EXPECT_EQ(dokument.Obsah().Ramena[2].PruhyOkruhu, 2);
    EXPECT_EQ(dokument.Obsah().Ramena[2].Beta, 0.7);
    EXPECT_EQ(dokument.Obsah().Ramena[2].PruhyVjazdu, 3);
    EXPECT_EQ(dokument.Obsah().Ramena[2].Gama, 0.5);
    EXPECT_TRUE(dokument.Zmena());
}

// Each edit computes every entry again: no result is ever stale.
TEST(DokumentKrizovatky, KazdaUpravaPrepocita)
{
    Bez pouzivatel;
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    // The new document's arms have b of 0, so its first entry has no computation.
    EXPECT_FALSE(dokument.Posudok().vjazdy[0].vypocet.Vykonany) << "b of 0 is refused";
    dokument.Uprav([](OkruznaKrizovatka& k) { k = Stvorramenna("X"); });
    // The same roundabout computed by PosudKrizovatku directly: the document must give exactly
    // what the free function gives.
    const PosudenieKrizovatky ocakavane = PosudKrizovatku(Stvorramenna("X"), ",");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(dokument.Posudok().vjazdy[i].vypocet.Vykonany);
        EXPECT_EQ(dokument.Posudok().vjazdy[i].vypocet.Riadky, ocakavane.vjazdy[i].vypocet.Riadky);
    }
    // Cell [0][2] goes from 102 to 900.
    dokument.Uprav([](OkruznaKrizovatka& k) { k.Pohyby[0][2] = 900; });
    // Entry 2 is passed by 1 → 3, 1 → 4 and 4 → 3.
    EXPECT_EQ(dokument.Posudok().toky[1].Mo, 900 + 103 + 132);
}

// ---------------------------------------------------------------- the entries

TEST(DokumentKrizovatky, VjazdJeJehoJednoPosudenie)
{
    Bez pouzivatel;
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    dokument.Uprav([](OkruznaKrizovatka& k) {
        k = Stvorramenna("Most");
        k.Ramena[2].PruhyOkruhu = 2;
        k.Ramena[2].Peso = 200;
        // b of 0 makes entry index 3 refused, used below.
        k.Ramena[3].B = 0;
    });
    const Posudenie vjazd = dokument.VjazdAkoPosudenie(2);
    const PosudenieVjazdu& ocakavany = dokument.Posudok().vjazdy[2];
    // Comparing the written forms checks every input and result at once.
    EXPECT_EQ(ZapisObsah(vjazd.zadanie, vjazd.vysledky),
              ZapisObsah(ocakavany.zadanie, ocakavany.vysledky));
    // The entry is named by its arm and carries the roundabout's author.
    EXPECT_EQ(vjazd.zadanie.Vjazd, "Juh");
    EXPECT_EQ(vjazd.zadanie.Autor, "Ing. Ďurčová");
    EXPECT_EQ(vjazd.zadanie.Beta, 0.7);
    EXPECT_EQ(vjazd.zadanie.Peso, 200);
    // A refused entry gives its inputs and no results.
    const Posudenie odmietnuty = dokument.VjazdAkoPosudenie(3);
    EXPECT_EQ(odmietnuty.zadanie.Vjazd, "Západ");
    // The refused entry's results are empty, while its inputs are still filled.
    EXPECT_EQ(odmietnuty.vysledky.Kvalita, "");
}

struct PripadMien {
    const char* nazov;
    std::vector<std::string> ramena;
    std::vector<std::string> mena;
};

class MenaSuborov : public ::testing::TestWithParam<PripadMien> {};

TEST_P(MenaSuborov, ZNazvovRamien)
{
    OkruznaKrizovatka k;
    for (const std::string& nazov : GetParam().ramena) {
        Rameno r;
        r.Nazov = nazov;
        k.Ramena.push_back(r);
    }
    // As the cases below show, characters not allowed in file names become "_". A name that is
    // empty or only dots and spaces gets "Rameno" and its position. Dots and spaces at the ends
    // are dropped. Device names get "_" after their stem. Names that match regardless of case,
    // ASCII or not, get " (n)". For example, "Sever (2)" meets the earlier "sever (2)" and becomes
    // "Sever (2) (2)".
    EXPECT_EQ(MenaSuborovVjazdov(k), GetParam().mena);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DokumentKrizovatky, MenaSuborov, ::testing::Values(
    PripadMien{"nazvyAkoSu", {"Vjazd od Martina", "Bytča"},
               {"Vjazd od Martina.kr1", "Bytča.kr1"}},
    PripadMien{"lomkyAZnakyMimoMien", {"Sever/Juh", "a:b*c?\"<>|\\", "tab\tx"},
               {"Sever_Juh.kr1", "a_b_c______.kr1", "tab_x.kr1"}},
    PripadMien{"prazdnyDostaneCislo", {"", "  . ", "X"},
               {"Rameno 1.kr1", "Rameno 2.kr1", "X.kr1"}},
    PripadMien{"bodkyAMedzeryNaKrajoch", {" .skryty. ", "Vjazd č. 2"},
               {"skryty.kr1", "Vjazd č. 2.kr1"}},
    PripadMien{"rovnakeMenaSaCisluju", {"Sever", "sever", "Sever", "Sever (2)"},
               {"Sever.kr1", "sever (2).kr1", "Sever (3).kr1", "Sever (2) (2).kr1"}},
    // Names Windows keeps for devices, and case beyond ASCII, which it ignores.
    PripadMien{"menaZariadeni", {"CON", "lpt1.most", "Aux"},
               {"CON_.kr1", "lpt1_.most.kr1", "Aux_.kr1"}},
    PripadMien{"velkostNielenAscii", {"Čierna", "čIERNA", "ŽILINA", "žilina"},
               {"Čierna.kr1", "čIERNA (2).kr1", "ŽILINA.kr1", "žilina (2).kr1"}}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// Each existing file is asked about: Yes replaces it, No keeps it, Cancel writes no more.
TEST(DokumentKrizovatky, VjazdyDoPriecinkaSaPytajuPredNahradenim)
{
    Priecinok priecinok;
    const fs::path& d = priecinok.cesta;
    SkriptovanyPouzivatel pouzivatel(d);
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    dokument.Uprav([](OkruznaKrizovatka& k) { k = Stvorramenna("Most"); });

    // An empty folder asks nothing, and all four entries are written; the return value is the
    // count written.
    ASSERT_EQ(dokument.UlozVjazdy(d), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        const Posudenie v = dokument.VjazdAkoPosudenie(i);
        // Each file is named by its arm and holds exactly that entry as VjazdAkoPosudenie gives
        // it.
        EXPECT_EQ(priecinok.Obsah(dokument.Obsah().Ramena[i].Nazov + ".kr1"),
                  ZapisObsah(v.zadanie, v.vysledky));
    }

    // Západ.kr1 still exists from the first save, so all four files now exist.
    for (const char* meno : {"Sever.kr1", "Východ.kr1", "Juh.kr1"})
        std::ofstream(d / CestaZUtf8(meno), std::ios::trunc) << "stary";
    // The exact question text the scripted user must receive for a file that exists.
    const auto otazka = [](const char* meno, const char* odpoved) {
        return Krok{std::string("Otázka: Súbor „") + meno + "“ už existuje. Nahradiť ho?", odpoved};
    };
    // Files are asked about in the arms' order. Cancel at Juh stops before Západ, which is
    // therefore never asked about and keeps its first content.
    pouzivatel.skript = {otazka("Sever.kr1", "Áno"), otazka("Východ.kr1", "Nie"),
                         otazka("Juh.kr1", "Zrušiť")};
    // Only Sever.kr1 is replaced, so the count is 1.
    EXPECT_EQ(dokument.UlozVjazdy(d), 1U);
    EXPECT_NE(priecinok.Obsah("Sever.kr1"), "stary");
    EXPECT_EQ(priecinok.Obsah("Východ.kr1"), "stary");
    EXPECT_EQ(priecinok.Obsah("Juh.kr1"), "stary");
}

// A movement of 100000 from arm 1 to arm 4: Mo of entry 3 beyond an
// intensity field. "Otvoriť vjazd" refuses that entry, naming the arm, the
// flow and its value, and opens the others as they are.
TEST(DokumentKrizovatky, TokMimoRozsahuOdmietneVjazdVsade)
{
    Priecinok priecinok;
    const fs::path& d = priecinok.cesta;
    SkriptovanyPouzivatel pouzivatel(d);
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    dokument.Uprav([](OkruznaKrizovatka& k) {
        k = Stvorramenna("Most");
        // Row 0 now holds only Sever → Západ at 100000.
        k.Pohyby[0] = {0, 0, 0, 100000};
    });
    // Entry 3 is passed by 1 → 4, 2 → 4 and 2 → 1: 100000 + 113 + 110.
    const std::string tok = "Intenzita Mo odvodená z matice pohybov je 100223,0 j.v./h, najviac "
                            "môže byť 100000 j.v./h.";
    pouzivatel.skript = {
        Oznam(DruhSpravy::Varovanie, "Vjazd sa nedá otvoriť: rameno 3 (Juh) – " + tok)};
    // Entry index 2 (arm 3) is refused after the warning and yields no assessment.
    EXPECT_EQ(dokument.OtvorVjazd(2), std::nullopt);
    // Entry index 0 gets Me as the sum of row 0: 0 + 0 + 100000. A value equal to the maximum is
    // accepted.
    const std::optional<Posudenie> prvy = dokument.OtvorVjazd(0);
    ASSERT_TRUE(prvy.has_value()) << "its own flows fit";
    EXPECT_EQ(prvy->zadanie.Me, 100000) << "exactly the field's maximum";
}

// The ".kr1" files leave out the entries whose flows a field could not hold,
// after saying which and why.
TEST(DokumentKrizovatky, VjazdyMimoRozsahuSaNeulozia)
{
    Priecinok priecinok;
    const fs::path& d = priecinok.cesta;
    SkriptovanyPouzivatel pouzivatel(d);
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    dokument.Uprav([](OkruznaKrizovatka& k) {
        k = Stvorramenna("Most");
        k.Pohyby[1][3] = 100000; // 2 → 4 passes entry 3
    });
    const auto tok = [](const char* meno, const char* hodnota) {
        return std::string("Intenzita ") + meno + " odvodená z matice pohybov je " + hodnota +
               " j.v./h, najviac môže byť 100000 j.v./h.";
    };
    // Me of 2: 110 + 112 + 100000; Mo of 3: 103 + 100000 + 110; Ma of 4: 103 + 100000 + 123.
    pouzivatel.skript = {
        Oznam(DruhSpravy::Varovanie,
              "Tieto vjazdy sa neuložia:\nrameno 2 (Východ): " + tok("Me", "100222,0") +
                  "\nrameno 3 (Juh): " + tok("Mo", "100213,0") +
                  "\nrameno 4 (Západ): " + tok("Ma", "100226,0"))};
    // Only Sever's flows fit, so one file is written and the other three never appear.
    EXPECT_EQ(dokument.UlozVjazdy(d), 1U);
    EXPECT_TRUE(fs::exists(d / "Sever.kr1"));
    for (const char* meno : {"Východ.kr1", "Juh.kr1", "Západ.kr1"})
        EXPECT_FALSE(fs::exists(d / meno)) << meno;
}

// Texts code page 1250 lacks are listed with what the file would hold; only
// OK writes.
TEST(DokumentKrizovatky, TextyMimoKodovejStrankyPotvrdiPouzivatel)
{
    Priecinok priecinok;
    const fs::path& d = priecinok.cesta;
    SkriptovanyPouzivatel pouzivatel(d);
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    dokument.Uprav([](OkruznaKrizovatka& k) {
        // The arrow and the star are outside code page 1250 and show as "?" in the listing.
        k = Stvorramenna("Most → Žilina");
        k.Ramena[1].Nazov = "Východ ★";
    });
    const std::string otazka =
        "Potvrdenie: Súbor .kr1 je v kódovej stránke 1250, ktorá niektoré znaky nemá. Vo "
        "vjazdoch sa tieto texty zmenia:\nNázov stavby: „Most → Žilina“ → „Most ? Žilina“\n"
        "Názov ramena 2: „Východ ★“ → „Východ ?“\nUložiť vjazdy aj tak?";
    // Cancel writes no entry at all and returns 0.
    pouzivatel.skript = {{otazka, "Zrušiť"}};
    EXPECT_EQ(dokument.UlozVjazdy(d), 0U);
    EXPECT_FALSE(fs::exists(d / "Sever.kr1")) << "nothing written";

    pouzivatel.skript = {{otazka, "OK"}};
    // OK writes all four entries.
    EXPECT_EQ(dokument.UlozVjazdy(d), 4U);
    // The file name keeps the star, since it is built from the arm's name; only the text inside
    // the file is converted.
    const VysledokNacitania vjazd = NacitajSubor(d / CestaZUtf8("Východ ★.kr1"), 1, 1);
    ASSERT_TRUE(std::holds_alternative<Posudenie>(vjazd));
    // Read back, the entry's name carries "?" where the star stood.
    EXPECT_EQ(std::get<Posudenie>(vjazd).zadanie.Vjazd, "Východ ?");
}

// ---------------------------------------------------------------- the assessment's side

TEST(Dokument, VjazdJeNoveNeulozenePosudeniePoOtazke)
{
    Priecinok priecinok;
    SkriptovanyPouzivatel pouzivatel(priecinok.cesta);
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    Bez bez;
    // Uses Bez so that the roundabout side can show no dialog in this test.
    DokumentKrizovatky krizovatka(
        bez, [] { return std::string(kDnes); }, ",");
    krizovatka.Uprav([](OkruznaKrizovatka& k) { k = Stvorramenna("Most"); });
    const Posudenie vjazd = krizovatka.VjazdAkoPosudenie(1);

    // An unsaved edit makes taking the entry ask first.
    dokument.Uprav().Stavba = "Rozpísané";
    pouzivatel.skript = {Ulozit("Zrušiť")};
    // Cancel keeps the assessment as it was.
    EXPECT_EQ(dokument.PrevezmiVjazd(vjazd), Dokument::Nahrada::Ziadna);
    EXPECT_EQ(dokument.Obsah().zadanie.Stavba, "Rozpísané");

    pouzivatel.skript = {Ulozit("Nie")};
    // With No, the entry replaces the content. It stays unsaved and unbound, so the title is just
    // the program's name.
    EXPECT_EQ(dokument.PrevezmiVjazd(vjazd), Dokument::Nahrada::ZoSuboru);
    EXPECT_EQ(ZapisObsah(dokument.Obsah().zadanie, dokument.Obsah().vysledky),
              ZapisObsah(vjazd.zadanie, vjazd.vysledky));
    EXPECT_TRUE(dokument.Zmena());
    EXPECT_FALSE(dokument.MaSubor());
    EXPECT_EQ(dokument.Titulok(), std::string(kTitulokProgramu));
}

TEST(Dokument, OtvorenieKrizovatkyIdeDoJejOkna)
{
    Priecinok priecinok;
    SkriptovanyPouzivatel pouzivatel(priecinok.cesta);
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    std::string presmerovany;
    dokument.PresmerujKrizovatky([&](const std::string& cesta) { presmerovany = cesta; });
    dokument.Uprav().Stavba = "Ostáva";
    // No is answered before the dialog. The file is never written; its ".OKR" extension in
    // capitals is enough for the hand-over.
    pouzivatel.skript = {Ulozit("Nie"), Otvorit("hlinkova.OKR")};
    // The path is handed over while the assessment, its edit and its change flag stay as they
    // were.
    EXPECT_EQ(dokument.Otvor(), Dokument::Nahrada::Ziadna);
    EXPECT_EQ(presmerovany, Plna(priecinok.cesta, "hlinkova.OKR"));
    EXPECT_EQ(dokument.Obsah().zadanie.Stavba, "Ostáva");
    EXPECT_TRUE(dokument.Zmena());
}

} // namespace

// ---------------------------------------------------------------- the traffic count

// The count of one movement from arm 1 to arm 3: 10 bicycles, 100 cars, 5 lorries
// and 2 articulated vehicles are 121 j.v./h.
constexpr const char* kScitanie = "z;do;J;O;N;A\n1;3;10;100;5;2\n";

struct PripadScitania {
    const char* nazov;
    bool sDopravou;    // the matrix holds traffic before the count
    const char* obsah; // the count's file, nullptr for none on disk
    std::vector<Krok> skript;
    // Whether NacitajScitanie is expected to return true.
    bool nacitane;
    bool chyba; // the file cannot be read
};

std::ostream& operator<<(std::ostream& os, const PripadScitania& p)
{
    return os << p.nazov;
}

class SuborScitania : public ::testing::TestWithParam<PripadScitania> {};

TEST_P(SuborScitania, NaplniMaticuAleboNicNezmeni)
{
    const PripadScitania& p = GetParam();
    Priecinok priecinok;
    // With nullptr no count file exists, and reading it fails.
    if (p.obsah)
        std::ofstream(priecinok.cesta / "scitanie.csv", std::ios::binary) << p.obsah;
    SkriptovanyPouzivatel pouzivatel(priecinok.cesta);
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    // Opening "most.okr" fills the matrix with traffic and binds a file, which decides both the
    // question and the dialog's folder.
    if (p.sDopravou) {
        ZapisKrizovatku(priecinok.cesta / "most.okr", Stvorramenna("Most"));
        ASSERT_TRUE(dokument.OtvorSubor(Utf8(priecinok.cesta / "most.okr")));
    }
    // Copies taken so that a refused count can be shown to change neither the content nor the
    // change flag.
    const OkruznaKrizovatka predtym = dokument.Obsah();
    const bool zmenaPredtym = dokument.Zmena();

    pouzivatel.skript.assign(p.skript.begin(), p.skript.end());
    bool nacitane = false;
    bool chyba = false;
    try {
        nacitane = dokument.NacitajScitanie();
    } catch (const ChybaSuboru&) {
        chyba = true;
    }
    EXPECT_EQ(nacitane, p.nacitane);
    EXPECT_EQ(chyba, p.chyba);
    if (!p.nacitane) {
        EXPECT_EQ(dokument.Obsah(), predtym);
        EXPECT_EQ(dokument.Zmena(), zmenaPredtym);
        return;
    }
    // Arms in the count are numbered from 1, so "1;3" lands in [0][2]. Every other cell, including
    // the traffic that was there before, becomes 0.
    MaticaPohybov ocakavana(4, std::vector<double>(4, 0.0));
    ocakavana[0][2] = 121;
    EXPECT_EQ(dokument.Obsah().Pohyby, ocakavana);
    EXPECT_TRUE(dokument.Zmena());
    // The entries follow the count at once.
    EXPECT_DOUBLE_EQ(dokument.Posudok().toky[0].Me, 121);
    // The dialog opens in the bound file's folder, else at home.
    EXPECT_EQ(pouzivatel.posledne.back(),
              p.sDopravou ? Plna(priecinok.cesta, "")
                          : ViazbaSuboru::PriecinokDialogu("", "", ViazbaSuboru::Domov()));
}

// Asked only when the matrix already holds traffic; an all-zero matrix takes the count without
// this question.
const std::string kNahradit = "Potvrdenie: Sčítanie dopravy nahradí všetky intenzity "
                              "odbočovacích pohybov, ktoré sú teraz v matici. Pokračovať?";

// clang-format off
INSTANTIATE_TEST_SUITE_P(DokumentKrizovatky, SuborScitania, ::testing::Values(
    PripadScitania{"prazdnaMaticaBezOtazky", false, kScitanie,
                   {Scitanie("scitanie.csv")}, true, false},
    PripadScitania{"dopravaSaNahradiPoOK", true, kScitanie,
                   {Scitanie("scitanie.csv"), {kNahradit, "OK"}}, true, false},
    PripadScitania{"dopravaZostanePriZruseni", true, kScitanie,
                   {Scitanie("scitanie.csv"), {kNahradit, "Zrušiť"}}, false, false},
    PripadScitania{"zrusenyDialog", true, kScitanie, {Scitanie("")}, false, false},
    PripadScitania{"chybaMenujeRiadokAStlpec", true, "z;do;J;O;N;A\n1;3;10;x;5;2\n",
                   {Scitanie("scitanie.csv"),
                    Oznam(DruhSpravy::Varovanie,
                          "Súbor „scitanie.csv“ sa nedá načítať.\n"
                          "Sčítanie dopravy, riadok 2, stĺpec O: „x“ nie je počet vozidiel.\n"
                          "Matica odbočovacích pohybov zostala bez zmeny.")},
                   false, false},
    PripadScitania{"suborNeexistuje", false, nullptr, {Scitanie("scitanie.csv")}, false, true}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

namespace {

// A typed movement loses the categories the count gave it, and the user is
// told the first time only; the entries it touches show no counts any more.
TEST(DokumentKrizovatky, PrepisanyPohybStratiKategorieAPovieToRaz)
{
    // No file is written here; the folder only serves the scripted user.
    SkriptovanyPouzivatel pouzivatel(fs::temp_directory_path());
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    dokument.Uprav([](OkruznaKrizovatka& k) {
        k = Stvorramenna("Most");
        // Every cell gets categories whose second count equals the movement, so the entries can
        // show vehicle counts.
        k.Kategorie.assign(4, std::vector<std::optional<VozidlaPohybu>>(4, VozidlaPohybu{}));
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = 0; j < 4; ++j)
                k.Kategorie[i][j] = VozidlaPohybu{0, k.Pohyby[i][j], 0, 0};
    });
    ASSERT_FALSE(dokument.Posudok().vjazdy[0].zadanie.BezKategorii);
    // Entry index 0's Me from row 0: 101 + 102 + 103 = 306.
    EXPECT_EQ(dokument.Posudok().vjazdy[0].zadanie.VozidlaMe[1], 101 + 102 + 103);
    // "Otvoriť vjazd" and the entries' ".kr1" files carry them.
    const Posudenie vjazd = dokument.VjazdAkoPosudenie(1);
    // Entry index 1: Me is row 1's sum 110 + 112 + 113 = 335, and Ma is column 1's sum 101 + 121 +
    // 131 = 353.
    EXPECT_EQ(vjazd.zadanie.VozidlaMe, (PocetVozidiel{0, 110 + 112 + 113, 0, 0}));
    EXPECT_EQ(vjazd.zadanie.VozidlaMa, (PocetVozidiel{0, 101 + 121 + 131, 0, 0}));

    pouzivatel.skript = {Oznam(DruhSpravy::Informacia,
                               "Intenzita pohybu zo sčítania dopravy bola prepísaná v j.v./h, "
                               "preto sa jeho kategórie vozidiel (J, O, N, A) zahodili. Vo výpise "
                               "vstupných údajov vjazdov, ktorými pohyb prechádza, budú namiesto "
                               "počtov vozidiel pomlčky.")};
    // Typing a value into a counted movement triggers the one message scripted above.
    dokument.Uprav([](OkruznaKrizovatka& k) { k.Pohyby[0][1] = 99; });
    // The empty script shows that the message was shown.
    EXPECT_TRUE(pouzivatel.skript.empty());
    // Only the typed cell loses its categories; [0][2] keeps them.
    EXPECT_FALSE(dokument.Obsah().Kategorie[0][1]);
    EXPECT_TRUE(dokument.Obsah().Kategorie[0][2]);
    // Movement 1 → 2 leaves entry 1 and enters entry 2, so both indices 0 and 1 lose their counts.
    EXPECT_TRUE(dokument.Posudok().vjazdy[0].zadanie.BezKategorii);
    EXPECT_TRUE(dokument.Posudok().vjazdy[1].zadanie.BezKategorii);

    // Told once: the next typed movement says nothing.
    dokument.Uprav([](OkruznaKrizovatka& k) { k.Pohyby[2][3] = 1; });
    EXPECT_FALSE(dokument.Obsah().Kategorie[2][3]);
    // An edit elsewhere keeps them.
    dokument.Uprav([](OkruznaKrizovatka& k) { k.Ramena[0].B = 30; });
    EXPECT_TRUE(dokument.Obsah().Kategorie[3][0]);
    // Undo brings the categories back with the count.
    ASSERT_TRUE(dokument.Spat());
    ASSERT_TRUE(dokument.Spat());
    ASSERT_TRUE(dokument.Spat());
    // The categories return with the counted value of [0][1].
    EXPECT_TRUE(dokument.Obsah().Kategorie[0][1]);
}

} // namespace
