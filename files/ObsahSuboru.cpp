#include "ObsahSuboru.h"

#include "ChybaSuboru.h"
#include "CislaSuboru.h"
#include "Cp1250.h"
#include "RiadkySuboru.h"
#include "SpravySuboru.h"

namespace {

constexpr std::string_view kKoniecRiadku = "\r\n";

class Zapisovac {
public:
    void Text(std::string_view utf8)
    {
        std::string bajty = Utf8NaCp1250(utf8);
        for (char& c : bajty)
            if (c == '\r' || c == '\n')
                c = ' ';
        Riadok(bajty);
    }
    void Cele(std::int32_t hodnota) { Riadok(ZapisCele(hodnota)); }
    void Real(double hodnota) { Riadok(ZapisReal(hodnota)); }

    // One row of the table; its kind is checked to match the field's type.
    void Pole(DruhRiadku, const std::string& text) { Text(text); }
    void Pole(DruhRiadku, double hodnota) { Real(hodnota); }
    void Pole(DruhRiadku, const PocetVozidiel& pocty)
    {
        for (std::int32_t p : pocty)
            Cele(p);
    }
    void Pole(DruhRiadku druh, std::int32_t hodnota)
    {
        if (druh == DruhRiadku::Pruhy)
            Cele(hodnota >= 1 && hodnota <= 3 ? hodnota - 1 : -1);
        else
            Cele(hodnota);
    }

    std::string Vysledok() && { return std::move(out_); }

private:
    void Riadok(std::string_view text)
    {
        out_ += text;
        out_ += kKoniecRiadku;
    }
    std::string out_;
};

bool JeKoniecRiadku(char c)
{
    return c == '\r' || c == '\n';
}

bool JeOddelovac(char c)
{
    return static_cast<unsigned char>(c) < 33;
}

class Citac {
public:
    explicit Citac(std::string_view obsah)
        : obsah_(obsah)
    {
    }

    // The bytes up to the line end; the line end itself is taken too.
    std::string_view Riadok()
    {
        const std::size_t zaciatok = pos_;
        while (pos_ < obsah_.size() && !JeKoniecRiadku(obsah_[pos_]))
            ++pos_;
        const std::string_view riadok = obsah_.substr(zaciatok, pos_ - zaciatok);
        ZaKoniecRiadku();
        return riadok;
    }

    // One row of the table into its field.
    void Pole(DruhRiadku, std::string& text) { text = Cp1250NaUtf8(Riadok()); }
    void Pole(DruhRiadku, double& hodnota) { hodnota = Cislo(CitajReal); }
    void Pole(DruhRiadku, PocetVozidiel& pocty)
    {
        for (std::int32_t& p : pocty)
            p = Cislo(CitajCele);
    }
    // A list index 0..2 chooses that lane count, -1 no item; any other index
    // leaves the count the field holds, the one the window shows now.
    void Pole(DruhRiadku druh, std::int32_t& hodnota)
    {
        const std::int32_t cislo = Cislo(CitajCele);
        if (druh != DruhRiadku::Pruhy)
            hodnota = cislo;
        else if (cislo >= -1 && cislo <= 2)
            hodnota = cislo + 1;
    }

private:
    // The number of a number line: leading separators may run across lines
    // (an empty line does not count as a value), then the rest of the line
    // where the number ended is skipped. Nothing left reads as 0.
    template <class T>
    T Cislo(std::optional<T> (*citaj)(std::string_view))
    {
        while (pos_ < obsah_.size() && JeOddelovac(obsah_[pos_])) {
            if (JeKoniecRiadku(obsah_[pos_]))
                ZaKoniecRiadku();
            else
                ++pos_;
        }
        const int riadok = riadok_;
        const std::size_t zaciatok = pos_;
        while (pos_ < obsah_.size() && !JeOddelovac(obsah_[pos_]))
            ++pos_;
        const std::string_view slovo = obsah_.substr(zaciatok, pos_ - zaciatok);
        Riadok();
        if (slovo.empty())
            return 0;
        const std::optional<T> hodnota = citaj(slovo);
        if (!hodnota)
            throw ChybaSuboru(SpravaNeplatnyUdaj(riadok));
        return *hodnota;
    }

    void ZaKoniecRiadku()
    {
        if (pos_ >= obsah_.size())
            return;
        if (obsah_[pos_++] == '\r' && pos_ < obsah_.size() && obsah_[pos_] == '\n')
            ++pos_;
        ++riadok_;
    }

    std::string_view obsah_;
    std::size_t pos_ = 0;
    int riadok_ = 1; // the line pos_ stands on, counted from 1
};

} // namespace

std::string ZapisObsah(const Zadanie& z, const Vysledky& v)
{
    Zapisovac out;
    out.Text(kHlavickaSuboru);
    PreKazdyRiadok(
        [&](const RiadokSuboru& riadok, auto clen) { out.Pole(riadok.druh, Hodnota(z, v, clen)); });
    return std::move(out).Vysledok();
}

std::optional<Sprava> OverHlavicku(std::string_view riadok)
{
    const Sprava poskodeny{DruhSpravy::Varovanie, std::string(kSpravaPoskodenySubor)};
    if (riadok.size() < 14 || riadok[0] != '*' || riadok.substr(1, 8) != "TALVENIX" ||
        riadok[9] != ' ' || riadok[11] != '.' || riadok[13] != '*')
        return poskodeny;

    // The major and minor digits read together as one decimal number
    // ("1.1" is 11); the major place may also hold a blank or a sign.
    const char hlavna = riadok[10];
    const char vedlajsia = riadok[12];
    if (!JeCifra(vedlajsia) ||
        !(JeCifra(hlavna) || hlavna == ' ' || hlavna == '+' || hlavna == '-'))
        return poskodeny;
    int verzia = vedlajsia - '0';
    if (JeCifra(hlavna))
        verzia += 10 * (hlavna - '0');
    else if (hlavna == '-')
        verzia = -verzia;

    if (verzia > 11 || verzia < 0)
        return Sprava{DruhSpravy::Informacia, SpravaNovsiaVerzia()};
    return std::nullopt;
}

VysledokNacitania NacitajObsah(std::string_view obsah, int terajsiePruhyOkruhu,
                               int terajsiePruhyVjazdu)
{
    Citac in(obsah);
    if (auto odmietnutie = OverHlavicku(in.Riadok()))
        return *std::move(odmietnutie);

    Posudenie p;
    // What a lane index outside the list leaves standing.
    p.zadanie.PruhyOkruhu = terajsiePruhyOkruhu;
    p.zadanie.PruhyVjazdu = terajsiePruhyVjazdu;
    PreKazdyRiadok([&](const RiadokSuboru& riadok, auto clen) {
        in.Pole(riadok.druh, Hodnota(p.zadanie, p.vysledky, clen));
    });
    return p;
}
