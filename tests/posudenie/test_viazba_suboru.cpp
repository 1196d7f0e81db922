// What binds a document to its file, run over both kinds of document: the save
// prompt's answers, a file another writer changed on disk, a refused file, a
// failed write and the caption. A rule that holds for the assessment holds for
// the roundabout, since both go through the one binding.
#include "ChybaSuboru.h"
#include "Dokument.h"
#include "DokumentKrizovatky.h"
#include "Platforma.h"
#include "SkriptovanyPouzivatel.h"
#include "SpravySuboru.h"
#include "Subor.h"
#include "SuborKrizovatky.h"
#include "TotoznostSuboru.h"
#include "Verzia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace skript;

// Windows lets a normal user make no symbolic link, and Wine makes none.
bool OdkazyMozne()
{
    return fs::path::preferred_separator == '/';
}

// The assessment (".kr1") as the binding sees it.
struct Posudenia {
    using Dok = Dokument;
    static constexpr const char* kPripona = ".kr1";
    static constexpr const char* kOkno = "";

    static std::unique_ptr<Dok> Vytvor(Pouzivatel& pouzivatel)
    {
        return std::make_unique<Dok>(pouzivatel, [] { return std::string(kDnes); });
    }
    static void ZapisVzor(const fs::path& cesta, const std::string& stavba)
    {
        Zadanie z;
        z.Stavba = stavba;
        z.Mo = 600;
        ZapisSubor(cesta, z, Vysledky{});
    }
    static std::string StavbaSuboru(const fs::path& cesta)
    {
        const VysledokNacitania v = NacitajSubor(cesta, 1, 1);
        const auto* p = std::get_if<Posudenie>(&v);
        return p ? p->zadanie.Stavba : "(odmietnutý)";
    }
    static void Uprav(Dok& d, const std::string& stavba) { d.Uprav().Stavba = stavba; }
    static std::string Stavba(const Dok& d) { return d.Obsah().zadanie.Stavba; }
    static bool Novy(Dok& d) { return d.Novy() != Dok::Nahrada::Ziadna; }
    static bool OtvorSubor(Dok& d, const std::string& cesta)
    {
        return d.OtvorSubor(cesta) != Dok::Nahrada::Ziadna;
    }
    // A file of a newer version, and what the user is told of it.
    static void ZapisNovsi(const fs::path& cesta)
    {
        std::ofstream(cesta, std::ios::binary) << "*TALVENIX 9.9*\r\n";
    }
};

// The roundabout (".okr").
struct Krizovatky {
    using Dok = DokumentKrizovatky;
    static constexpr const char* kPripona = ".okr";
    static constexpr const char* kOkno = "Okružná križovatka";

    static std::unique_ptr<Dok> Vytvor(Pouzivatel& pouzivatel)
    {
        return std::make_unique<Dok>(
            pouzivatel, [] { return std::string(kDnes); }, ",");
    }
    static void ZapisVzor(const fs::path& cesta, const std::string& stavba)
    {
        OkruznaKrizovatka k;
        k.Stavba = stavba;
        for (const char* nazov : {"A", "B", "C"}) {
            Rameno r;
            r.Nazov = nazov;
            r.B = 20;
            k.Ramena.push_back(r);
        }
        k.Pohyby = {{0, 100, 200}, {300, 0, 100}, {200, 300, 0}};
        ZapisKrizovatku(cesta, k);
    }
    static std::string StavbaSuboru(const fs::path& cesta)
    {
        const VysledokKrizovatky v = NacitajKrizovatku(cesta);
        const auto* k = std::get_if<ProjektKrizovatky>(&v);
        return k ? k->Stavba : "(odmietnutý)";
    }
    static void Uprav(Dok& d, const std::string& stavba)
    {
        d.Uprav([&stavba](OkruznaKrizovatka& k) { k.Stavba = stavba; });
    }
    static std::string Stavba(const Dok& d) { return d.Obsah().Stavba; }
    static bool Novy(Dok& d) { return d.Novy(); }
    static bool OtvorSubor(Dok& d, const std::string& cesta) { return d.OtvorSubor(cesta); }
    static void ZapisNovsi(const fs::path& cesta)
    {
        std::ofstream(cesta, std::ios::binary)
            << R"({"talvenix": "okruzna-krizovatka", "verzia": 9})";
    }
};

template <class D>
class ViazbaSuboru : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device nahoda;
        priecinok_ = fs::temp_directory_path() /
                     ("talvenix-viazba-" + std::to_string(nahoda()) + std::to_string(nahoda()));
        ASSERT_TRUE(fs::create_directories(priecinok_ / "pod"));
        D::ZapisVzor(Cesta("a"), "Povodna");
        D::ZapisVzor(Cesta("b"), "Povodna");
        D::ZapisVzor(Cesta("pod/c"), "Povodna");
        D::ZapisNovsi(Cesta("novsi"));
        if (OdkazyMozne())
            fs::create_symlink(Meno("a"), Cesta("odkaz"));
    }
    void TearDown() override { fs::remove_all(priecinok_); }

    static std::string Meno(const char* meno) { return meno + std::string(D::kPripona); }
    fs::path Cesta(const char* meno) const { return priecinok_ / Meno(meno); }
    // A path as the document names it: full, in UTF-8, with the system's separators.
    std::string Plna(const char* meno) const { return PlnaCesta(Utf8(Cesta(meno))); }
    std::string Titulok(const std::string& subor) const
    {
        std::string titulok(kTitulokProgramu);
        if (*D::kOkno)
            titulok += std::string(" - ") + D::kOkno;
        if (!subor.empty())
            titulok += " - " + subor;
        return titulok;
    }
    static std::string Obsah(const fs::path& cesta)
    {
        std::ifstream in(cesta, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Zapis(const fs::path& cesta, const std::string& obsah)
    {
        std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
    }

    fs::path priecinok_;
};

using Druhy = ::testing::Types<Posudenia, Krizovatky>;

class MenaDruhov {
public:
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, Posudenia> ? "Posudenie" : "Krizovatka";
    }
};

TYPED_TEST_SUITE(ViazbaSuboru, Druhy, MenaDruhov);

// ---------------------------------------------------------------- the save prompt

// New with changes: each answer, with the file bound and without one.
TYPED_TEST(ViazbaSuboru, OtazkaUlozenia)
{
    using D = TypeParam;
    struct Riadok {
        const char* nazov;
        bool viazany;
        std::vector<Krok> skript;
        bool pokracuje;
        bool ulozene; // the bound file holds the change
        bool zmenaPotom;
    };
    const std::vector<Riadok> riadky = {
        {"Ano", true, {Ulozit("Áno")}, true, true, false},
        {"Nie", true, {Ulozit("Nie")}, true, false, false},
        {"Zrusit", true, {Ulozit("Zrušiť")}, false, false, true},
        {"AnoBezSuboruDialogZruseny", false, {Ulozit("Áno"), UlozitAko("")}, false, false, true},
    };
    for (const Riadok& r : riadky) {
        SCOPED_TRACE(r.nazov);
        D::ZapisVzor(this->Cesta("a"), "Povodna");
        SkriptovanyPouzivatel pouzivatel(this->priecinok_);
        auto dokument = D::Vytvor(pouzivatel);
        if (r.viazany) {
            ASSERT_TRUE(D::OtvorSubor(*dokument, this->Plna("a")));
        }
        D::Uprav(*dokument, "Zmenena");
        pouzivatel.skript.assign(r.skript.begin(), r.skript.end());

        EXPECT_EQ(D::Novy(*dokument), r.pokracuje);
        EXPECT_EQ(D::StavbaSuboru(this->Cesta("a")), r.ulozene ? "Zmenena" : "Povodna");
        EXPECT_EQ(D::Stavba(*dokument), r.pokracuje ? "" : "Zmenena");
        EXPECT_EQ(dokument->Zmena(), r.zmenaPotom);
        EXPECT_EQ(dokument->MaSubor(), r.viazany && !r.pokracuje);
    }
}

// Opening a given file asks the save prompt first, then reads the file.
TYPED_TEST(ViazbaSuboru, OtvorenieSuboruNajprvOtazka)
{
    using D = TypeParam;
    SkriptovanyPouzivatel pouzivatel(this->priecinok_);
    auto dokument = D::Vytvor(pouzivatel);
    D::Uprav(*dokument, "Rozpisana");
    pouzivatel.skript = {Ulozit("Zrušiť")};
    EXPECT_FALSE(D::OtvorSubor(*dokument, this->Plna("b")));
    EXPECT_EQ(D::Stavba(*dokument), "Rozpisana");
    EXPECT_TRUE(dokument->Zmena());

    pouzivatel.skript = {Ulozit("Nie")};
    EXPECT_TRUE(D::OtvorSubor(*dokument, this->Plna("b")));
    EXPECT_EQ(D::Stavba(*dokument), "Povodna");
    EXPECT_EQ(dokument->NazovSuboru(), this->Plna("b"));
    EXPECT_FALSE(dokument->Zmena());
}

// ---------------------------------------------------------------- the file changed on disk

enum class ZmenaNaDisku { Obsah, Velkost, LenCas, Premenovanie, OdkazInam, Zmazany };

struct PripadZmeny {
    const char* nazov;
    ZmenaNaDisku zmena;
    bool pyta; // Save asks before it writes
};

// clang-format off
const PripadZmeny kZmeny[] = {
    {"ObsahInymProgramom", ZmenaNaDisku::Obsah, true},
    {"VelkostInymProgramom", ZmenaNaDisku::Velkost, true},
    {"LenCasZmeny", ZmenaNaDisku::LenCas, true},
    {"NahradenyPremenovanim", ZmenaNaDisku::Premenovanie, true},
    {"OdkazNaInySubor", ZmenaNaDisku::OdkazInam, true},
    {"ZmazanyUlozi", ZmenaNaDisku::Zmazany, false},
};
// clang-format on

// A write right after the open may fall in the same tick of the file system's
// clock; the other writer comes once the clock has moved on.
void PockajNaDalsiCas(const fs::path& subor)
{
    const TotoznostSuboru povodny = ZistiTotoznost(subor);
    ASSERT_TRUE(povodny.Existuje);
    const fs::path skuska = subor.parent_path() / "cas";
    for (int i = 0; i < 1000; ++i) {
        std::ofstream(skuska, std::ios::trunc) << "x";
        const TotoznostSuboru teraz = ZistiTotoznost(skuska);
        if (teraz.ZmenaS != povodny.ZmenaS || teraz.ZmenaNs != povodny.ZmenaNs)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fs::remove(skuska);
}

TYPED_TEST(ViazbaSuboru, SuborZmenenyNaDisku)
{
    using D = TypeParam;
    for (const PripadZmeny& p : kZmeny) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(p.nazov) + (ok ? "_OK" : "_Zrusit"));
            if (p.zmena == ZmenaNaDisku::OdkazInam && !OdkazyMozne())
                continue;
            this->TearDown();
            this->SetUp();
            const fs::path a = this->Cesta("a");
            const fs::path cesta = p.zmena == ZmenaNaDisku::OdkazInam ? this->Cesta("odkaz") : a;
            SkriptovanyPouzivatel pouzivatel(this->priecinok_);
            auto dokument = D::Vytvor(pouzivatel);
            ASSERT_TRUE(D::OtvorSubor(*dokument, Utf8(cesta)));
            D::Uprav(*dokument, "Zmenena");

            std::string obsah = this->Obsah(a);
            const std::size_t kde = obsah.find("Povodna");
            ASSERT_NE(kde, std::string::npos);
            switch (p.zmena) {
            case ZmenaNaDisku::Obsah:
                PockajNaDalsiCas(a);
                obsah.replace(kde, 3, "Ina"); // as many bytes
                this->Zapis(a, obsah);
                break;
            case ZmenaNaDisku::Velkost:
                obsah.replace(kde, 7, "Cudzia stavba");
                this->Zapis(a, obsah);
                break;
            case ZmenaNaDisku::LenCas: {
                // The least step of time the system keeps: Linux a nanosecond,
                // Windows 100 nanoseconds.
                const std::chrono::nanoseconds krok(fs::path::preferred_separator == '\\' ? 100
                                                                                          : 1);
                fs::last_write_time(a, fs::last_write_time(a) - krok);
                break;
            }
            case ZmenaNaDisku::Premenovanie:
                this->Zapis(this->priecinok_ / "novy.tmp", obsah);
                fs::rename(this->priecinok_ / "novy.tmp", a);
                break;
            case ZmenaNaDisku::OdkazInam:
                fs::create_symlink(this->Meno("b"), this->priecinok_ / "odkaz.tmp");
                fs::rename(this->priecinok_ / "odkaz.tmp", this->Cesta("odkaz"));
                break;
            case ZmenaNaDisku::Zmazany:
                fs::remove(a);
                break;
            }
            const std::string cudzi = this->Obsah(cesta);
            if (p.pyta) {
                pouzivatel.skript = {{"Potvrdenie: Súbor „" + Utf8(cesta) +
                                          "“ sa od otvorenia zmenil na disku. Prepísať ho "
                                          "týmto posúdením?",
                                      ok ? "OK" : "Zrušiť"}};
            }

            const bool zapise = ok || !p.pyta;
            EXPECT_EQ(dokument->Uloz(), zapise);
            EXPECT_EQ(dokument->Zmena(), !zapise);
            EXPECT_EQ(dokument->NazovSuboru(), Utf8(cesta));
            EXPECT_TRUE(pouzivatel.skript.empty());
            if (zapise) {
                EXPECT_EQ(D::StavbaSuboru(cesta), "Zmenena");
                // The file is now the one this save left: the next save asks nothing.
                D::Uprav(*dokument, "Este raz");
                EXPECT_TRUE(dokument->Uloz());
                EXPECT_EQ(D::StavbaSuboru(cesta), "Este raz");
            } else {
                EXPECT_EQ(this->Obsah(cesta), cudzi);
            }
            if (p.zmena == ZmenaNaDisku::OdkazInam) {
                EXPECT_TRUE(fs::is_symlink(cesta));
                // The file the link left stays as it was.
                EXPECT_EQ(D::StavbaSuboru(a), "Povodna");
            }
        }
    }
}

// Two windows on one file: the second save asks, and Zrušiť keeps the first one's work.
TYPED_TEST(ViazbaSuboru, DveOknaNaJednomSubore)
{
    using D = TypeParam;
    SkriptovanyPouzivatel pouzivatel(this->priecinok_);
    auto prve = D::Vytvor(pouzivatel);
    auto druhe = D::Vytvor(pouzivatel);
    const std::string a = this->Plna("a");
    ASSERT_TRUE(D::OtvorSubor(*prve, a));
    ASSERT_TRUE(D::OtvorSubor(*druhe, a));
    PockajNaDalsiCas(a);
    D::Uprav(*prve, "Prve");
    EXPECT_TRUE(prve->Uloz());
    D::Uprav(*druhe, "Druhe");
    pouzivatel.skript = {{"Potvrdenie: Súbor „" + a +
                              "“ sa od otvorenia zmenil na disku. Prepísať ho týmto posúdením?",
                          "Zrušiť"}};
    EXPECT_FALSE(druhe->Uloz());
    EXPECT_EQ(D::StavbaSuboru(a), "Prve");
    EXPECT_TRUE(druhe->Zmena());
}

// ---------------------------------------------------------------- refusals and failures

// A refused file (a newer version) is told and changes nothing: the work that
// was open stays, bound to its file as before, with its changes.
TYPED_TEST(ViazbaSuboru, OdmietnutySuborNicNemeni)
{
    using D = TypeParam;
    for (const bool zmena : {false, true}) {
        SCOPED_TRACE(zmena ? "so zmenami" : "bez zmien");
        SkriptovanyPouzivatel pouzivatel(this->priecinok_);
        auto dokument = D::Vytvor(pouzivatel);
        ASSERT_TRUE(D::OtvorSubor(*dokument, this->Plna("a")));
        if (zmena)
            D::Uprav(*dokument, "Zmenena");
        pouzivatel.skript = {Oznam(DruhSpravy::Informacia, SpravaNovsiaVerzia())};
        if (zmena)
            pouzivatel.skript.push_front(Ulozit("Nie"));

        EXPECT_FALSE(D::OtvorSubor(*dokument, this->Plna("novsi")));
        EXPECT_EQ(D::Stavba(*dokument), zmena ? "Zmenena" : "Povodna");
        EXPECT_EQ(dokument->NazovSuboru(), this->Plna("a"));
        EXPECT_EQ(dokument->Zmena(), zmena);
        EXPECT_EQ(dokument->Titulok(), this->Titulok(this->Plna("a")));
        // Still bound to its own file, and that file unchanged on disk: Save asks nothing.
        if (zmena) {
            EXPECT_TRUE(dokument->Uloz());
            EXPECT_EQ(D::StavbaSuboru(this->Cesta("a")), "Zmenena");
        }
    }
}

// A file that cannot be read throws, and nothing changes either.
TYPED_TEST(ViazbaSuboru, NecitatelnySuborNicNemeni)
{
    using D = TypeParam;
    SkriptovanyPouzivatel pouzivatel(this->priecinok_);
    auto dokument = D::Vytvor(pouzivatel);
    ASSERT_TRUE(D::OtvorSubor(*dokument, this->Plna("a")));
    D::Uprav(*dokument, "Zmenena");
    pouzivatel.skript = {Ulozit("Nie")};
    EXPECT_THROW(D::OtvorSubor(*dokument, Utf8(this->priecinok_ / "ziadny" / "x")), ChybaSuboru);
    EXPECT_EQ(D::Stavba(*dokument), "Zmenena");
    EXPECT_EQ(dokument->NazovSuboru(), this->Plna("a"));
    EXPECT_TRUE(dokument->Zmena());
}

// A failed write keeps the changes flagged and the file bound; Save As keeps
// the chosen name bound, so the next Save tries it again.
TYPED_TEST(ViazbaSuboru, ZlyhanyZapis)
{
    using D = TypeParam;
    SkriptovanyPouzivatel pouzivatel(this->priecinok_);
    auto dokument = D::Vytvor(pouzivatel);
    const std::string c = this->Plna("pod/c");
    ASSERT_TRUE(D::OtvorSubor(*dokument, c));
    D::Uprav(*dokument, "Zmenena");
    fs::remove_all(this->priecinok_ / "pod");
    EXPECT_THROW(dokument->Uloz(), ChybaSuboru);
    EXPECT_TRUE(dokument->Zmena());
    EXPECT_EQ(dokument->NazovSuboru(), c);

    pouzivatel.skript = {UlozitAko("chyba/nova")};
    EXPECT_THROW(dokument->UlozAko(), ChybaSuboru);
    const std::string nova = Utf8(this->priecinok_ / "chyba" / this->Meno("nova"));
    EXPECT_EQ(dokument->NazovSuboru(), nova);
    EXPECT_EQ(dokument->Titulok(), this->Titulok(nova));
    EXPECT_TRUE(dokument->Zmena());
}

// ---------------------------------------------------------------- the caption

// The program and the window, then the file's full path; never a bare " - ".
TYPED_TEST(ViazbaSuboru, Titulok)
{
    using D = TypeParam;
    SkriptovanyPouzivatel pouzivatel(this->priecinok_);
    auto dokument = D::Vytvor(pouzivatel);
    EXPECT_EQ(dokument->Titulok(), this->Titulok(""));

    pouzivatel.skript = {UlozitAko("nova")};
    EXPECT_TRUE(dokument->UlozAko());
    const std::string nova = this->Plna("nova");
    EXPECT_EQ(dokument->Titulok(), this->Titulok(nova));

    EXPECT_TRUE(D::Novy(*dokument));
    EXPECT_EQ(dokument->Titulok(), this->Titulok(""));
    EXPECT_NE(dokument->Titulok().substr(dokument->Titulok().size() - 3), " - ");

    // A relative name is shown in full.
    const fs::path predtym = fs::current_path();
    fs::current_path(this->priecinok_);
    EXPECT_TRUE(D::OtvorSubor(*dokument, "./" + this->Meno("b")));
    fs::current_path(predtym);
    EXPECT_EQ(dokument->Titulok(), this->Titulok(this->Plna("b")));
}

} // namespace
