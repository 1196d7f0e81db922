// The document's commands without any window: each command with and without
// unsaved changes, each answer of the user and each outcome of the read or
// the write, and what is on disk, bound, captioned and flagged afterwards.
#include "ChybaSuboru.h"
#include "Dokument.h"
#include "ObsahSuboru.h"
#include "Platforma.h"
#include "Priklady.h"
#include "SkriptovanyPouzivatel.h"
#include "Spravy.h"
#include "SpravySuboru.h"
#include "Subor.h"
#include "Verzia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace skript;

enum class Prikaz { Novy, Otvor, Uloz, UlozAko, Koniec, Zatvor };

// The home folder as the dialogs get it: ending in a separator.
std::string NaDomov()
{
    std::string domov = DomovskyPriecinok();
    const auto lomka = static_cast<char>(fs::path::preferred_separator);
    if (!domov.empty() && domov.back() != '/' && domov.back() != lomka)
        domov += lomka;
    return domov;
}

// The folder of a case holds "povodny.kr1", the file bound at the start when
// a case says so, "dobry.kr1" with another assessment, "cudzi.kr1" of a newer
// version and "poskodeny.kr1" with a damaged header; "chyba/" does not exist,
// so nothing can be written into it nor read from it.
struct Pripad {
    const char* nazov;
    Prikaz prikaz;
    bool zmena;        // unsaved changes at the start
    bool viazany;      // "povodny.kr1" bound at the start
    bool bezPriecinka; // the bound file's folder is gone: its save fails
    std::vector<Krok> skript;
    // What follows.
    bool chyba;          // ChybaSuboru reached the caller
    bool pokracuje;      // the command went on / the window may close
    const char* stavba;  // the assessment's "Stavba" afterwards
    const char* subor;   // the bound file afterwards, "" for none
    const char* titulok; // the caption's file part: nullptr for the program alone
    bool zmenaPotom;
    // The file the assessment was written to, "" for none; with a "*" at the
    // end, the changed assessment was saved there before it gave way.
    const char* zapisany;
};

std::ostream& operator<<(std::ostream& os, const Pripad& p)
{
    return os << p.nazov;
}

class DokumentNaDisku : public ::testing::TestWithParam<Pripad> {
protected:
    void SetUp() override
    {
        std::random_device nahoda;
        priecinok_ = fs::temp_directory_path() /
                     ("talvenix-dokument-" + std::to_string(nahoda()) + std::to_string(nahoda()));
        ASSERT_TRUE(fs::create_directories(priecinok_ / "pod"));
        Zapis("pod/povodny.kr1", "Pôvodná");
        Zapis("dobry.kr1", "Z disku");
        std::ofstream(priecinok_ / "cudzi.kr1", std::ios::binary) << "*TALVENIX 9.9*\r\n";
        std::ofstream(priecinok_ / "poskodeny.kr1", std::ios::binary) << "nič\r\n";
    }
    void TearDown() override { fs::remove_all(priecinok_); }

    void Zapis(const char* meno, const char* stavba)
    {
        Zadanie z;
        z.Stavba = stavba;
        z.Mo = 600;
        ZapisSubor(priecinok_ / meno, z, Vysledky{});
    }
    std::string Obsah(const std::string& meno) const
    {
        std::ifstream in(priecinok_ / CestaZUtf8(meno), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Plna(const std::string& meno) const
    {
        return meno.empty() ? meno : Utf8((priecinok_ / CestaZUtf8(meno)).lexically_normal());
    }

    fs::path priecinok_;
};

TEST_P(DokumentNaDisku, Prikaz)
{
    const Pripad& p = GetParam();
    SkriptovanyPouzivatel pouzivatel(priecinok_);
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });

    if (p.viazany) {
        ASSERT_EQ(dokument.OtvorSubor(Plna("pod/povodny.kr1")), Dokument::Nahrada::ZoSuboru);
    }
    if (p.zmena) {
        dokument.Uprav().Stavba = "Zmenená";
    }
    if (p.bezPriecinka) {
        fs::remove_all(priecinok_ / "pod");
    }
    const std::string pred = Obsah("pod/povodny.kr1");
    const std::string dobryPred = Obsah("dobry.kr1");
    pouzivatel.skript.assign(p.skript.begin(), p.skript.end());

    bool pokracuje = false;
    bool chyba = false;
    try {
        switch (p.prikaz) {
        case Prikaz::Novy:
            pokracuje = dokument.Novy() != Dokument::Nahrada::Ziadna;
            break;
        case Prikaz::Otvor:
            pokracuje = dokument.Otvor() != Dokument::Nahrada::Ziadna;
            break;
        case Prikaz::Uloz:
            pokracuje = dokument.Uloz();
            break;
        case Prikaz::UlozAko:
            pokracuje = dokument.UlozAko();
            break;
        case Prikaz::Koniec:
            pokracuje = dokument.Koniec();
            break;
        case Prikaz::Zatvor:
            pokracuje = dokument.Zatvor();
            break;
        }
    } catch (const ChybaSuboru&) {
        chyba = true;
    }

    EXPECT_EQ(chyba, p.chyba);
    EXPECT_EQ(pokracuje, p.pokracuje);
    EXPECT_EQ(dokument.Obsah().zadanie.Stavba, p.stavba);
    EXPECT_EQ(dokument.NazovSuboru(), Plna(p.subor));
    EXPECT_EQ(dokument.MaSubor(), *p.subor != '\0');
    EXPECT_EQ(dokument.Titulok(), std::string(kTitulokProgramu) +
                                      (p.titulok ? " - " + Plna(p.titulok) : std::string()));
    EXPECT_EQ(dokument.Zmena(), p.zmenaPotom);

    // What was written holds the assessment as it stands; nothing else changed.
    std::string zapisany = p.zapisany;
    if (!zapisany.empty() && zapisany.back() == '*') {
        zapisany.pop_back();
        const VysledokNacitania ulozene = NacitajSubor(priecinok_ / zapisany, 1, 1);
        EXPECT_EQ(std::get<Posudenie>(ulozene).zadanie.Stavba, "Zmenená");
    } else if (!zapisany.empty()) {
        EXPECT_EQ(Obsah(zapisany), ZapisObsah(dokument.Obsah().zadanie, dokument.Obsah().vysledky));
    }
    if (zapisany != "pod/povodny.kr1" && !p.bezPriecinka) {
        EXPECT_EQ(Obsah("pod/povodny.kr1"), pred);
    }
    EXPECT_EQ(Obsah("dobry.kr1"), dobryPred);
    for (const char* meno : {"novy.kr1", "novy", "chyba/novy.kr1"}) {
        if (zapisany != meno) {
            EXPECT_FALSE(fs::exists(priecinok_ / meno)) << meno;
        }
    }
}

const std::string kNovsia = SpravaNovsiaVerzia();
const std::string kPoskodeny(kSpravaPoskodenySubor);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dokument, DokumentNaDisku, ::testing::Values(
    // New: the prompt only with changes; a new assessment drops the binding.
    Pripad{"NovyBezZmien", Prikaz::Novy, false, true, false, {},
           false, true, "", "", nullptr, false, ""},
    Pripad{"NovyZmenyNie", Prikaz::Novy, true, true, false, {Ulozit("Nie")},
           false, true, "", "", nullptr, false, ""},
    Pripad{"NovyZmenyZrusit", Prikaz::Novy, true, true, false, {Ulozit("Zrušiť")},
           false, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"NovyZmenyAnoViazany", Prikaz::Novy, true, true, false, {Ulozit("Áno")},
           false, true, "", "", nullptr, false, "pod/povodny.kr1*"},
    Pripad{"NovyZmenyAnoZapisZlyha", Prikaz::Novy, true, true, true, {Ulozit("Áno")},
           true, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"NovyZmenyAnoNeviazanyDialogZruseny", Prikaz::Novy, true, false, false,
           {Ulozit("Áno"), UlozitAko("")},
           false, false, "Zmenená", "", nullptr, true, ""},
    Pripad{"NovyZmenyAnoNeviazanyZapisZlyha", Prikaz::Novy, true, false, false,
           {Ulozit("Áno"), UlozitAko("chyba/novy")},
           true, false, "Zmenená", "chyba/novy.kr1", "chyba/novy.kr1", true, ""},

    // Open: the prompt, the dialog, then the file read, refused or unreadable.
    Pripad{"OtvorBezZmienPrecitany", Prikaz::Otvor, false, false, false, {Otvorit("dobry.kr1")},
           false, true, "Z disku", "dobry.kr1", "dobry.kr1", false, ""},
    Pripad{"OtvorDialogZruseny", Prikaz::Otvor, false, true, false, {Otvorit("")},
           false, false, "Pôvodná", "pod/povodny.kr1", "pod/povodny.kr1", false, ""},
    Pripad{"OtvorZmenyZrusit", Prikaz::Otvor, true, true, false, {Ulozit("Zrušiť")},
           false, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"OtvorZmenyNie", Prikaz::Otvor, true, true, false,
           {Ulozit("Nie"), Otvorit("dobry.kr1")},
           false, true, "Z disku", "dobry.kr1", "dobry.kr1", false, ""},
    Pripad{"OtvorZmenyAnoUlozeneAPrecitany", Prikaz::Otvor, true, true, false,
           {Ulozit("Áno"), Otvorit("dobry.kr1")},
           false, true, "Z disku", "dobry.kr1", "dobry.kr1", false, "pod/povodny.kr1*"},
    Pripad{"OtvorZmenyAnoZapisZlyha", Prikaz::Otvor, true, true, true, {Ulozit("Áno")},
           true, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    // A refused file is told and changes nothing: the work stays, bound as before.
    Pripad{"OtvorNovsiaVerziaNicNemeni", Prikaz::Otvor, false, true, false,
           {Otvorit("cudzi.kr1"), Oznam(DruhSpravy::Informacia, kNovsia)},
           false, false, "Pôvodná", "pod/povodny.kr1", "pod/povodny.kr1", false, ""},
    Pripad{"OtvorPoskodenyNicNemeni", Prikaz::Otvor, true, true, false,
           {Ulozit("Nie"), Otvorit("poskodeny.kr1"), Oznam(DruhSpravy::Varovanie, kPoskodeny)},
           false, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"OtvorNecitatelnyNicNemeni", Prikaz::Otvor, true, true, false,
           {Ulozit("Nie"), Otvorit("chyba/subor.kr1")},
           true, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},

    // Save: the bound file, or Save As when none is bound.
    Pripad{"UlozViazany", Prikaz::Uloz, true, true, false, {},
           false, true, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", false, "pod/povodny.kr1"},
    Pripad{"UlozViazanyBezZmien", Prikaz::Uloz, false, true, false, {},
           false, true, "Pôvodná", "pod/povodny.kr1", "pod/povodny.kr1", false, "pod/povodny.kr1"},
    Pripad{"UlozViazanyZapisZlyha", Prikaz::Uloz, true, true, true, {},
           true, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"UlozNeviazanyPyta", Prikaz::Uloz, true, false, false, {UlozitAko("novy")},
           false, true, "Zmenená", "novy.kr1", "novy.kr1", false, "novy.kr1"},
    Pripad{"UlozNeviazanyDialogZruseny", Prikaz::Uloz, true, false, false, {UlozitAko("")},
           false, false, "Zmenená", "", nullptr, true, ""},

    // Save As: the chosen name gets ".kr1" and stays bound even when the write fails.
    Pripad{"UlozAkoPripona", Prikaz::UlozAko, true, true, false, {UlozitAko("novy")},
           false, true, "Zmenená", "novy.kr1", "novy.kr1", false, "novy.kr1"},
    Pripad{"UlozAkoSPriponou", Prikaz::UlozAko, false, false, false, {UlozitAko("novy.kr1")},
           false, true, "", "novy.kr1", "novy.kr1", false, "novy.kr1"},
    Pripad{"UlozAkoDialogZruseny", Prikaz::UlozAko, true, true, false, {UlozitAko("")},
           false, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"UlozAkoZapisZlyhaMenoOstava", Prikaz::UlozAko, true, true, false,
           {UlozitAko("chyba/novy")},
           true, false, "Zmenená", "chyba/novy.kr1", "chyba/novy.kr1", true, ""},

    // Exit asks for confirmation only; the closing asks to save.
    Pripad{"KoniecPotvrdeny", Prikaz::Koniec, true, true, false, {Potvrdit(true)},
           false, true, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"KoniecZruseny", Prikaz::Koniec, false, false, false, {Potvrdit(false)},
           false, false, "", "", nullptr, false, ""},
    Pripad{"ZatvorBezZmien", Prikaz::Zatvor, false, true, false, {},
           false, true, "Pôvodná", "pod/povodny.kr1", "pod/povodny.kr1", false, ""},
    Pripad{"ZatvorZmenyNie", Prikaz::Zatvor, true, true, false, {Ulozit("Nie")},
           false, true, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"ZatvorZmenyZrusit", Prikaz::Zatvor, true, true, false, {Ulozit("Zrušiť")},
           false, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"ZatvorZmenyAnoUlozene", Prikaz::Zatvor, true, true, false, {Ulozit("Áno")},
           false, true, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", false, "pod/povodny.kr1"},
    Pripad{"ZatvorZmenyAnoZapisZlyha", Prikaz::Zatvor, true, true, true, {Ulozit("Áno")},
           true, false, "Zmenená", "pod/povodny.kr1", "pod/povodny.kr1", true, ""},
    Pripad{"ZatvorNeviazanyDialogZruseny", Prikaz::Zatvor, true, false, false,
           {Ulozit("Áno"), UlozitAko("")},
           false, false, "Zmenená", "", nullptr, true, ""}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// ---------------------------------------------------------------- the assessment itself

class PrazdnyPouzivatel final : public Pouzivatel {
public:
    Odpoved OtazkaUlozit(const std::string&) override { return Fail(Odpoved::Zrusit); }
    bool Potvrdenie(const std::string&) override { return Fail(false); }
    std::string SuborOtvorit(const std::string&, const std::string&) override
    {
        return Fail(std::string());
    }
    std::string SuborUlozit(const std::string&, const std::string&) override
    {
        return Fail(std::string());
    }
    std::string SuborPdf(const std::string&, const std::string&) override
    {
        return Fail(std::string());
    }
    std::string SuborZosita(const std::string&, const std::string&) override
    {
        return Fail(std::string());
    }
    std::string SuborScitania(const std::string&, const std::string&) override
    {
        return Fail(std::string());
    }
    std::string Priecinok(const std::string&, const std::string&) override
    {
        return Fail(std::string());
    }
    void Oznam(const Sprava&) override { ADD_FAILURE() << "no message expected"; }

private:
    template <class T>
    static T Fail(T t)
    {
        ADD_FAILURE() << "no question expected";
        return t;
    }
};

// A new assessment keeps the author and the lane counts and takes today's date.
TEST(Dokument, NovePosudenieDrziAutoraAPruhy)
{
    PrazdnyPouzivatel pouzivatel;
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    Zadanie& z = dokument.Uprav();
    z.Stavba = "Most";
    z.Vjazd = "Vjazd";
    z.Rok = "2030";
    z.Datum = "1. 1. 2000";
    z.Autor = "Ing. Ďurček";
    z.PruhyOkruhu = 2;
    z.PruhyVjazdu = 3;
    z.VozidlaMo = {1, 2, 3, 4};
    z.VozidlaMa = {1, 2, 3, 4};
    z.VozidlaMe = {1, 2, 3, 4};
    z.Mo = z.Ma = z.Me = z.B = 5;
    z.Beta = z.Gama = 0.5;
    z.Peso = 7;

    dokument.NovePosudenie();

    Zadanie ocakavane;
    ocakavane.Datum = kDnes;
    ocakavane.Autor = "Ing. Ďurček";
    ocakavane.PruhyOkruhu = 2;
    ocakavane.PruhyVjazdu = 3;
    EXPECT_EQ(ZapisObsah(dokument.Obsah().zadanie, dokument.Obsah().vysledky),
              ZapisObsah(ocakavane, Vysledky{}));
    EXPECT_FALSE(dokument.Zmena());
}

// A file's numbers as the fields keep them; a number the fields round is a change.
struct PripadPrevzatia {
    const char* nazov;
    double mo;
    double ocakavane;
    bool zmena;
};

class Prevzatie : public ::testing::TestWithParam<PripadPrevzatia> {};

TEST_P(Prevzatie, AkoPolia)
{
    PrazdnyPouzivatel pouzivatel;
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    Posudenie precitane;
    precitane.zadanie.Mo = GetParam().mo;
    precitane.vysledky.Kvalita = "B";
    dokument.Prevezmi(precitane);
    EXPECT_EQ(dokument.Obsah().zadanie.Mo, GetParam().ocakavane);
    EXPECT_EQ(dokument.Obsah().vysledky.Kvalita, "B");
    EXPECT_EQ(dokument.Zmena(), GetParam().zmena);
    EXPECT_FALSE(dokument.MaSubor());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dokument, Prevzatie, ::testing::Values(
    PripadPrevzatia{"vRozsahu", 600, 600, false},
    PripadPrevzatia{"nadRozsahomBezZmeny", 250000, 100000, false},
    PripadPrevzatia{"viacDesatinnychJeZmena", 1234.56, static_cast<double>(1234.6f), true}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// The computation keeps its defaults for beta and gama and its results, no change to save.
TEST(Dokument, VypocetZapiseVysledky)
{
    SkriptovanyPouzivatel pouzivatel(fs::temp_directory_path());
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    Zadanie& z = dokument.Uprav();
    z.Mo = 600;
    z.Ma = 300;
    z.Me = 400;
    z.B = 20;
    Posudenie p{z, {}};
    dokument.Prevezmi(p);
    const VypocetVysledok vypocet = dokument.Vypocitaj(",");
    ASSERT_TRUE(vypocet.Vykonany);
    EXPECT_GT(dokument.Obsah().zadanie.Beta, 0);
    EXPECT_GT(dokument.Obsah().zadanie.Gama, 0);
    EXPECT_FALSE(dokument.Obsah().vysledky.Kvalita.empty());
    EXPECT_FALSE(dokument.Zmena());

    // A refused computation changes nothing.
    dokument.Uprav().B = 0;
    const Posudenie pred = dokument.Obsah();
    pouzivatel.skript = {Oznam(DruhSpravy::Varovanie, kSpravaChybaB)};
    EXPECT_FALSE(dokument.Vypocitaj(",").Vykonany);
    EXPECT_EQ(ZapisObsah(dokument.Obsah().zadanie, dokument.Obsah().vysledky),
              ZapisObsah(pred.zadanie, pred.vysledky));
}

// Open and Save As open in the bound file's folder; without a file, in the
// folder last used in the same dialog; without that, at home.
TEST(Dokument, DialogyOtvaraPriPraci)
{
    const fs::path priecinok = fs::temp_directory_path();
    const std::string naDomov = NaDomov();
    SkriptovanyPouzivatel pouzivatel(priecinok);
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    pouzivatel.skript = {UlozitAko(""), Otvorit(""), Otvorit("")};
    dokument.UlozAko();
    dokument.Otvor();
    dokument.Otvor();
    EXPECT_EQ(pouzivatel.posledne, (std::vector<std::string>{naDomov, naDomov, naDomov}));
    pouzivatel.skript = {Otvorit("talvenix-ziadny/x.kr1"), Otvorit(""), UlozitAko("")};
    EXPECT_THROW(dokument.Otvor(), ChybaSuboru);
    dokument.Otvor();
    EXPECT_EQ(pouzivatel.posledne.back(), Utf8((priecinok / "talvenix-ziadny/").make_preferred()));
    // The save dialog keeps its own folder.
    dokument.UlozAko();
    EXPECT_EQ(pouzivatel.posledne.back(), naDomov);
}

// ---------------------------------------------------------------- the editing commands

// One editing command on an assessment as a file brought it (the protocol's
// sample, bound to nothing and unchanged), with the chosen flow and the
// user's answers, and what the assessment, the change flag and the command's
// answer are afterwards.
struct PripadUpravy {
    const char* nazov;
    Dokument::Tok tok;
    std::function<std::string(Dokument&)> prikaz; // the command's answer as a text
    std::vector<Krok> skript;
    std::string odpoved;
    std::function<void(Zadanie&)> ocakavane; // the sample as the command leaves it
    bool zmenaPotom;
};

std::ostream& operator<<(std::ostream& os, const PripadUpravy& p)
{
    return os << p.nazov;
}

class Uprava : public ::testing::TestWithParam<PripadUpravy> {};

const fs::path kPriecinokUprav = fs::temp_directory_path() / "talvenix-upravy";

TEST_P(Uprava, Prikaz)
{
    const PripadUpravy& p = GetParam();
    SkriptovanyPouzivatel pouzivatel(kPriecinokUprav);
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    dokument.Prevezmi(Posudenie{PrikladProtokolu(), VysledkyProtokolu()});
    dokument.ZvolTok(p.tok);
    pouzivatel.skript.assign(p.skript.begin(), p.skript.end());

    EXPECT_EQ(p.prikaz(dokument), p.odpoved);

    Zadanie ocakavane = PrikladProtokolu();
    p.ocakavane(ocakavane);
    EXPECT_EQ(ZapisObsah(dokument.Obsah().zadanie, Vysledky{}), ZapisObsah(ocakavane, Vysledky{}));
    EXPECT_EQ(dokument.Zmena(), p.zmenaPotom);
    EXPECT_EQ(dokument.VybranyTok(), p.tok);
}

std::string PruhyOkruhu(Dokument& d, int pruhy)
{
    d.ZvolPruhyOkruhu(pruhy);
    return {};
}
std::string PruhyVjazdu(Dokument& d, int pruhy)
{
    d.ZvolPruhyVjazdu(pruhy);
    return {};
}
// The conversion's sum as it was shown, and whether it was taken.
std::string Prepocet(Dokument& d, PocetVozidiel pocty)
{
    for (std::size_t i = 0; i < pocty.size(); ++i)
        d.ZmenPocet(i, pocty[i]);
    std::string ukazane = "neukázané";
    const bool prevzaty = d.PrepocitajNaJV(
        [&ukazane](const PrepocetJV& prepocet) { ukazane = std::to_string(prepocet.Spolu); });
    return ukazane + (prevzaty ? " prevzaté" : " ponechané");
}
// The computation's outcome after `uprav` changed the inputs.
std::string Vypocet(Dokument& d, const std::function<void(Zadanie&)>& uprav)
{
    uprav(d.Uprav());
    return d.Vypocitaj(",").Vykonany ? "vykonaný" : "odmietnutý";
}

void Nic(Zadanie&) {}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dokument, Uprava, ::testing::Values(
    // A lane count brings the default coefficient for it; the other stays.
    PripadUpravy{"PruhyOkruhu1", Dokument::Tok::Okruh, [](Dokument& d) { return PruhyOkruhu(d, 1); },
        {}, "", [](Zadanie& z) { z.PruhyOkruhu = 1; z.Beta = 0.95; }, true},
    PripadUpravy{"PruhyOkruhu3", Dokument::Tok::Okruh, [](Dokument& d) { return PruhyOkruhu(d, 3); },
        {}, "", [](Zadanie& z) { z.PruhyOkruhu = 3; z.Beta = 0.55; }, true},
    PripadUpravy{"PruhyVjazdu2", Dokument::Tok::Okruh, [](Dokument& d) { return PruhyVjazdu(d, 2); },
        {}, "", [](Zadanie& z) { z.PruhyVjazdu = 2; z.Gama = 0.65; }, true},
    PripadUpravy{"PruhyVjazdu3", Dokument::Tok::Okruh, [](Dokument& d) { return PruhyVjazdu(d, 3); },
        {}, "", [](Zadanie& z) { z.PruhyVjazdu = 3; z.Gama = 0.5; }, true},

    // The conversion is shown, then asked about; the sum goes to the chosen
    // flow's intensity, within its field's range.
    PripadUpravy{"JVOkruhPrevzate", Dokument::Tok::Okruh,
        [](Dokument& d) { return Prepocet(d, {10, 100, 5, 1}); },
        {Zapisat("okruhu", true)}, "118.000000 prevzaté",
        [](Zadanie& z) { z.VozidlaMo = {10, 100, 5, 1}; z.Mo = 118; }, true},
    PripadUpravy{"JVVyjazdPonechane", Dokument::Tok::Vyjazd,
        [](Dokument& d) { return Prepocet(d, {1, 2, 3, 4}); },
        {Zapisat("výjazde", false)}, "20.500000 ponechané",
        [](Zadanie& z) { z.VozidlaMa = {1, 2, 3, 4}; }, true},
    PripadUpravy{"JVVjazdPrevzate", Dokument::Tok::Vjazd,
        [](Dokument& d) { return Prepocet(d, {1, 0, 0, 0}); },
        {Zapisat("vjazde", true)}, "0.500000 prevzaté",
        [](Zadanie& z) { z.VozidlaMe = {1, 0, 0, 0}; z.Me = 0.5; }, true},
    PripadUpravy{"JVNadRozsahomNajviac", Dokument::Tok::Vjazd,
        [](Dokument& d) { return Prepocet(d, {100000, 100000, 100000, 100000}); },
        {Zapisat("vjazde", true)}, "650000.000000 prevzaté",
        [](Zadanie& z) { z.VozidlaMe = {100000, 100000, 100000, 100000}; z.Me = 100000; }, true},

    // The computation tells its messages in their order; a refused one says
    // why and changes nothing.
    PripadUpravy{"VypocetBezSprav", Dokument::Tok::Okruh,
        [](Dokument& d) { return Vypocet(d, Nic); },
        {}, "vykonaný", Nic, true},
    PripadUpravy{"VypocetSoSpravou", Dokument::Tok::Okruh,
        [](Dokument& d) { return Vypocet(d, [](Zadanie& z) { z.Me = 1000; }); },
        {Oznam(DruhSpravy::Informacia, kSpravaChodciJednopruhovyNad900)}, "vykonaný",
        [](Zadanie& z) { z.Me = 1000; }, true},
    PripadUpravy{"VypocetPredvoleneKoeficienty", Dokument::Tok::Okruh,
        [](Dokument& d) { return Vypocet(d, [](Zadanie& z) { z.Beta = z.Gama = 0; z.PruhyOkruhu = 3; }); },
        {}, "vykonaný", [](Zadanie& z) { z.Beta = 0.55; z.Gama = 1; z.PruhyOkruhu = 3; }, true},
    PripadUpravy{"VypocetOdmietnuty", Dokument::Tok::Okruh,
        [](Dokument& d) { return Vypocet(d, [](Zadanie& z) { z.Ma = 0; }); },
        {Oznam(DruhSpravy::Varovanie, kSpravaChybaMa)}, "odmietnutý",
        [](Zadanie& z) { z.Ma = 0; }, true},

    // The PDF's name: ".pdf" added where it lacks it; a cancelled dialog gives none.
    PripadUpravy{"PdfZruseny", Dokument::Tok::Okruh, [](Dokument& d) { return d.CestaPdf(); },
        {Pdf("")}, "", Nic, false},
    PripadUpravy{"PdfPripona", Dokument::Tok::Okruh, [](Dokument& d) { return d.CestaPdf(); },
        {Pdf("Vjazd č. 2")}, Utf8(kPriecinokUprav / CestaZUtf8("Vjazd č. 2.pdf")), Nic, false},
    PripadUpravy{"PdfSPriponou", Dokument::Tok::Okruh, [](Dokument& d) { return d.CestaPdf(); },
        {Pdf("protokol.PDF")}, Utf8(kPriecinokUprav / "protokol.PDF"), Nic, false}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// The PDF's dialog opens with the name chosen last in it; the ".kr1" dialogs
// keep their own.
TEST(Dokument, PdfPonukaPosledneMeno)
{
    SkriptovanyPouzivatel pouzivatel(kPriecinokUprav);
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    pouzivatel.skript = {Pdf("a"), Pdf(""), UlozitAko("")};
    dokument.CestaPdf();
    dokument.CestaPdf();
    dokument.UlozAko();
    // With no file bound the PDF dialog opens at home, then where the last PDF went;
    // Save As keeps its own folder.
    const std::string naDomov = NaDomov();
    EXPECT_EQ(pouzivatel.posledne,
              (std::vector<std::string>{naDomov, Utf8(kPriecinokUprav / ""), naDomov}));
}

// The chosen flow stays through New and goes back to the ring with a file.
TEST(Dokument, TokPoNovomAOtvoreni)
{
    const fs::path subor = fs::temp_directory_path() / "talvenix-tok.kr1";
    ZapisSubor(subor, PrikladMetody(), Vysledky{});
    SkriptovanyPouzivatel pouzivatel(fs::temp_directory_path());
    Dokument dokument(pouzivatel, [] { return std::string(kDnes); });
    dokument.ZvolTok(Dokument::Tok::Vjazd);
    dokument.Novy();
    EXPECT_EQ(dokument.VybranyTok(), Dokument::Tok::Vjazd);
    dokument.OtvorSubor(Utf8(subor));
    EXPECT_EQ(dokument.VybranyTok(), Dokument::Tok::Okruh);
    fs::remove(subor);
}

struct PripadPriecinka {
    const char* nazov;
    const char* subor;    // the bound file
    const char* posledny; // chosen last in the dialog
    const char* domov;
    const char* priecinok; // where the dialog opens
    const char* pdf;       // what the PDF dialog proposes
};

void PrintTo(const PripadPriecinka& p, std::ostream* os)
{
    *os << p.nazov;
}

class PriecinokDialogu : public ::testing::TestWithParam<PripadPriecinka> {};

TEST_P(PriecinokDialogu, Tabulka)
{
    const PripadPriecinka& p = GetParam();
    // On Windows the same paths on drive C:, with its separator.
    const auto naSysteme = [](std::string cesta) {
        if (fs::path::preferred_separator == '/' || cesta.empty())
            return cesta;
        std::replace(cesta.begin(), cesta.end(), '/', '\\');
        return "C:" + cesta;
    };
    EXPECT_EQ(ViazbaSuboru::PriecinokDialogu(naSysteme(p.subor), naSysteme(p.posledny),
                                             naSysteme(p.domov)),
              naSysteme(p.priecinok));
    EXPECT_EQ(ViazbaSuboru::NavrhPdf(naSysteme(p.subor), naSysteme(p.posledny), naSysteme(p.domov)),
              naSysteme(p.pdf));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, PriecinokDialogu, ::testing::Values(
    PripadPriecinka{"subor_prednost", "/prace/most/Vjazd 1.kr1", "/ine/x.kr1", "/home/j",
                    "/prace/most/", "/prace/most/Vjazd 1.pdf"},
    PripadPriecinka{"bodka_v_mene", "/prace/Vjazd č. 2.kr1", "", "/home/j",
                    "/prace/", "/prace/Vjazd č. 2.pdf"},
    PripadPriecinka{"subor_v_koreni", "/a.kr1", "", "/home/j", "/", "/a.pdf"},
    PripadPriecinka{"bez_suboru_posledny", "", "/ine/x.pdf", "/home/j", "/ine/", "/ine/"},
    PripadPriecinka{"bez_suboru_domov", "", "", "/home/j", "/home/j/", "/home/j/"},
    PripadPriecinka{"domov_s_lomkou", "", "", "/home/j/", "/home/j/", "/home/j/"},
    PripadPriecinka{"bez_domova", "", "", "", "", ""}
), [](const ::testing::TestParamInfo<PripadPriecinka>& i) { return std::string(i.param.nazov); });
// clang-format on

} // namespace
