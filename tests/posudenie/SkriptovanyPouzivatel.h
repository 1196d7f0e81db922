// A user who answers the document's questions from a script: a question the
// script does not expect fails the test at once, a scripted answer left unused
// fails it at the end. File names are answered within the test's folder.
#pragma once

#include "Platforma.h"
#include "Pouzivatel.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace skript {

// The exact texts the document asks with; Ulozit and Potvrdit build their expected steps from
// these, so any change to the document's wording must change them too.
inline const std::string kOtazkaUlozit = "Uložiť zmeny do súboru?";
inline const std::string kOtazkaKoniec = "Chcete ukončiť program?";
// The fixed "today" the tests give the document.
inline constexpr const char* kDnes = "7. 4. 2007";

// One question the user is expected to be asked, with the answer they give.
struct Krok {
    // The kind prefix and the text, in the same form Odpovedz receives them, so the two compare as
    // whole strings.
    std::string otazka; // what the fake saw: kind and text
    std::string odpoved;
};

// OtazkaUlozit maps "Áno" and "Nie", and any other answer means cancel.
inline Krok Ulozit(const char* odpoved)
{
    return {"Otázka: " + kOtazkaUlozit, odpoved};
}
// Only "OK" confirms, so false scripts "Zrušiť".
inline Krok Potvrdit(bool ok)
{
    return {"Potvrdenie: " + kOtazkaKoniec, ok ? "OK" : "Zrušiť"};
}
inline Krok Otvorit(const char* subor)
{
    return {"Otvoriť: Otvoriť súbor", subor};
}
inline Krok UlozitAko(const char* subor)
{
    return {"Uložiť ako: Uložiť súbor ako ...", subor};
}
inline Krok Pdf(const char* subor)
{
    return {"PDF: Export do súboru", subor};
}
inline Krok Scitanie(const char* subor)
{
    return {"Sčítanie: Načítať sčítanie dopravy", subor};
}
inline Krok VyberPriecinka(const char* priecinok)
{
    return {"Priečinok: Uložiť vjazdy ako .kr1", priecinok};
}
inline Krok Zapisat(const char* kam, bool ok)
{
    return {"Potvrdenie: Zapísať intenzitu dopravy v jednotkových vozidlách na " +
                std::string(kam) + "?",
            ok ? "OK" : "Zrušiť"};
}
// The answer is empty: Oznam discards it, and only the kind and text are checked.
inline Krok Oznam(DruhSpravy druh, std::string_view text)
{
    return {(druh == DruhSpravy::Varovanie ? "Varovanie: " : "Informácia: ") + std::string(text),
            ""};
}

class SkriptovanyPouzivatel final : public Pouzivatel {
public:
    explicit SkriptovanyPouzivatel(std::filesystem::path priecinok)
        : priecinok_(std::move(priecinok))
    {
    }
    // Every step still in the script is reported, so a test must see all its scripted questions
    // asked before the user goes out of scope.
    ~SkriptovanyPouzivatel() override
    {
        for (const Krok& krok : skript)
            ADD_FAILURE() << "not asked: " << krok.otazka;
    }

    std::deque<Krok> skript;
    // Records the posledny argument of every file and folder dialog, in call order, so that tests
    // can check where each dialog opened.
    std::vector<std::string> posledne; // the last names the file dialogs offered

    Odpoved OtazkaUlozit(const std::string& text) override
    {
        const std::string a = Odpovedz("Otázka: " + text);
        // An empty answer, including the one given when no script is left, falls through to
        // Zrusit.
        return a == "Áno" ? Odpoved::Ano : a == "Nie" ? Odpoved::Nie : Odpoved::Zrusit;
    }
    bool Potvrdenie(const std::string& text) override
    {
        return Odpovedz("Potvrdenie: " + text) == "OK";
    }
    std::string SuborOtvorit(const std::string& titulok, const std::string& posledny) override
    {
        posledne.push_back(posledny);
        return Cesta(Odpovedz("Otvoriť: " + titulok));
    }
    std::string SuborUlozit(const std::string& titulok, const std::string& posledny) override
    {
        posledne.push_back(posledny);
        return Cesta(Odpovedz("Uložiť ako: " + titulok));
    }
    std::string SuborPdf(const std::string& titulok, const std::string& posledny) override
    {
        posledne.push_back(posledny);
        return Cesta(Odpovedz("PDF: " + titulok));
    }
    std::string SuborZosita(const std::string& titulok, const std::string& posledny) override
    {
        posledne.push_back(posledny);
        return Cesta(Odpovedz("Zošit: " + titulok));
    }
    std::string SuborScitania(const std::string& titulok, const std::string& posledny) override
    {
        posledne.push_back(posledny);
        return Cesta(Odpovedz("Sčítanie: " + titulok));
    }
    std::string Priecinok(const std::string& titulok, const std::string& posledny) override
    {
        posledne.push_back(posledny);
        return Cesta(Odpovedz("Priečinok: " + titulok));
    }
    void Oznam(const Sprava& sprava) override
    {
        Odpovedz((sprava.Druh == DruhSpravy::Varovanie ? "Varovanie: " : "Informácia: ") +
                 sprava.Text);
    }

private:
    std::string Odpovedz(const std::string& otazka)
    {
        // An unscripted question fails the test but still returns an empty answer, which the
        // callers read as cancel or as no file chosen.
        if (skript.empty()) {
            ADD_FAILURE() << "asked without a script: " << otazka;
            return {};
        }
        // The step is copied before pop_front destroys it. A mismatched question still uses up its
        // step and returns its answer, so the later steps stay in line.
        const Krok krok = skript.front();
        skript.pop_front();
        EXPECT_EQ(otazka, krok.otazka);
        return krok.odpoved;
    }
    std::string Cesta(const std::string& meno) const
    {
        // An empty name stays empty, a cancelled dialog. Any other name is joined under the test's
        // folder; by std::filesystem's operator/, an absolute name replaces the folder.
        return meno.empty() ? meno : Utf8(priecinok_ / CestaZUtf8(meno));
    }

    std::filesystem::path priecinok_;
};

} // namespace skript
