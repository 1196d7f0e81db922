#include "ObsahSuboru.h"

#include "ChybaSuboru.h"
#include "CislaSuboru.h"
#include "Cp1250.h"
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
    void Vozidla(const PocetVozidiel& pocty)
    {
        for (std::int32_t p : pocty)
            Cele(p);
    }
    void Pruhy(int pocet) { Cele(pocet >= 1 && pocet <= 3 ? pocet - 1 : -1); }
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
    explicit Citac(std::string_view obsah) : obsah_(obsah) {}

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

    std::string Text() { return Cp1250NaUtf8(Riadok()); }

    std::int32_t Cele()
    {
        const std::string_view slovo = Slovo();
        if (slovo.empty())
            return 0;
        const auto hodnota = CitajCele(slovo);
        if (!hodnota)
            throw ChybaSuboru(SpravaNeplatneCislo(RiadokSlova(slovo)));
        return *hodnota;
    }

    double Real()
    {
        const std::string_view slovo = Slovo();
        if (slovo.empty())
            return 0;
        const auto hodnota = CitajReal(slovo);
        if (!hodnota)
            throw ChybaSuboru(SpravaNeplatneCislo(RiadokSlova(slovo)));
        return *hodnota;
    }

    void Vozidla(PocetVozidiel& pocty)
    {
        for (std::int32_t& p : pocty)
            p = Cele();
    }

    // A list index 0..2 chooses that lane count, -1 no item; any other index
    // leaves the list as it was.
    int Pruhy(int terajsie)
    {
        const std::int32_t index = Cele();
        return index >= -1 && index <= 2 ? index + 1 : terajsie;
    }

private:
    // The number of a number line: leading separators may run across lines
    // (an empty line does not count as a value), then the rest of the line
    // where the number ended is skipped.
    std::string_view Slovo()
    {
        while (pos_ < obsah_.size() && JeOddelovac(obsah_[pos_]))
            ++pos_;
        const std::size_t zaciatok = pos_;
        while (pos_ < obsah_.size() && !JeOddelovac(obsah_[pos_]))
            ++pos_;
        const std::string_view slovo = obsah_.substr(zaciatok, pos_ - zaciatok);
        Riadok();
        return slovo;
    }

    // The line of the file that holds `slovo`, counted from 1 as an editor
    // counts: CR LF, LF and CR each end one line. Only an error asks it.
    int RiadokSlova(std::string_view slovo) const
    {
        const std::size_t koniec = static_cast<std::size_t>(slovo.data() - obsah_.data());
        int riadok = 1;
        for (std::size_t i = 0; i < koniec; ++i) {
            const bool crPredLf = obsah_[i] == '\r' && i + 1 < obsah_.size() && obsah_[i + 1] == '\n';
            if (JeKoniecRiadku(obsah_[i]) && !crPredLf)
                ++riadok;
        }
        return riadok;
    }

    void ZaKoniecRiadku()
    {
        if (pos_ >= obsah_.size())
            return;
        if (obsah_[pos_++] == '\r' && pos_ < obsah_.size() && obsah_[pos_] == '\n')
            ++pos_;
    }

    std::string_view obsah_;
    std::size_t pos_ = 0;
};

bool JeCifra(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string ZapisObsah(const Zadanie& z, const Vysledky& v)
{
    Zapisovac out;
    out.Text(kHlavickaSuboru);
    out.Text(z.Stavba);
    out.Text(z.Vjazd);
    out.Text(z.Rok);
    out.Text(z.Datum);
    out.Text(z.Autor);
    out.Vozidla(z.VozidlaMo);
    out.Real(z.Mo);
    out.Vozidla(z.VozidlaMa);
    out.Real(z.Ma);
    out.Vozidla(z.VozidlaMe);
    out.Real(z.Me);
    out.Real(z.B);
    out.Pruhy(z.PruhyOkruhu);
    out.Real(z.Beta);
    out.Pruhy(z.PruhyVjazdu);
    out.Real(z.Gama);
    out.Cele(z.Peso);
    out.Real(v.Alfa);
    out.Real(v.Kmax);
    out.Real(v.SV);
    out.Real(v.SVk);
    out.Real(v.RK);
    // The file keeps t_c before L.
    out.Real(v.Tc);
    out.Real(v.L);
    out.Text(v.Kvalita);
    out.Real(v.Kzk);
    out.Real(v.Kep);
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
    Zadanie& z = p.zadanie;
    Vysledky& v = p.vysledky;
    z.Stavba = in.Text();
    z.Vjazd = in.Text();
    z.Rok = in.Text();
    z.Datum = in.Text();
    z.Autor = in.Text();
    in.Vozidla(z.VozidlaMo);
    z.Mo = in.Real();
    in.Vozidla(z.VozidlaMa);
    z.Ma = in.Real();
    in.Vozidla(z.VozidlaMe);
    z.Me = in.Real();
    z.B = in.Real();
    z.PruhyOkruhu = in.Pruhy(terajsiePruhyOkruhu);
    z.Beta = in.Real();
    z.PruhyVjazdu = in.Pruhy(terajsiePruhyVjazdu);
    z.Gama = in.Real();
    z.Peso = in.Cele();
    v.Alfa = in.Real();
    v.Kmax = in.Real();
    v.SV = in.Real();
    v.SVk = in.Real();
    v.RK = in.Real();
    v.Tc = in.Real();
    v.L = in.Real();
    v.Kvalita = in.Text();
    v.Kzk = in.Real();
    v.Kep = in.Real();
    return p;
}
