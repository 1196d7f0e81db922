/*
 * Builds the workbook with libxlsxwriter inside a private temporary folder, then reads the
 * finished file back and hands its bytes to ZapisCelySubor, so `cesta` is written only once the
 * workbook is complete. Sheet names come from MenaHarkov before any sheet is added, and Formaty
 * shares one format per combination of decimals and bold.
 */
#include "ZapisZosita.h"

#include "ChybaSuboru.h"
#include "MenoSuboru.h"
#include "Platforma.h"
#include "Subor.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The characters of a UTF-8 text, for a column's width.
std::size_t Znaky(const std::string& text)
{
    // Counts bytes that are not UTF-8 continuation bytes: "Hárok" has six bytes but five
    // characters.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The library writes to a file of its own: a folder only this user may enter,
// removed with whatever is in it.
class DocasnyPriecinok {
public:
    DocasnyPriecinok()
    {
        std::random_device nahoda;
        // Each try joins two random numbers; create_directory fails on an existing folder, so a
        // taken name only costs another of the 100 tries.
        for (int pokus = 0; pokus < 100 && cesta_.empty(); ++pokus) {
            const fs::path p =
                fs::temp_directory_path() /
                ("talvenix-zosit-" + std::to_string(nahoda()) + std::to_string(nahoda()));
            std::error_code chyba;
            if (fs::create_directory(p, chyba)) {
                fs::permissions(p, fs::perms::owner_all, chyba);
                cesta_ = p;
            }
        }
        if (cesta_.empty())
            throw ChybaSuboru("Zošit sa nedá pripraviť: dočasný priečinok sa nedá vytvoriť.");
    }
    ~DocasnyPriecinok()
    {
        // Errors are swallowed because the destructor also runs while an exception from the write
        // unwinds.
        std::error_code chyba;
        fs::remove_all(cesta_, chyba);
    }
    DocasnyPriecinok(const DocasnyPriecinok&) = delete;
    DocasnyPriecinok& operator=(const DocasnyPriecinok&) = delete;
    const fs::path& Cesta() const { return cesta_; }

private:
    fs::path cesta_;
};

std::string FormatCisla(int desatinne)
{
    // Two decimals give "0.00"; zero or negative give "0".
    return desatinne <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(desatinne), '0');
}

// Every format the workbook asks for, made once.
class Formaty {
public:
    explicit Formaty(lxw_workbook* zosit)
        : zosit_(zosit)
    {
    }
    lxw_format* Pre(const BunkaZosita& b)
    {
        // Text cells use -1 for decimals, so text cells of equal boldness share one format
        // whatever their Desatinne; the map only finds formats again.
        const auto kluc = std::make_pair(b.Cislo ? b.Desatinne : -1, b.Tucne);
        auto& f = formaty_[kluc];
        if (!f) {
            f = workbook_add_format(zosit_);
            if (b.Cislo)
                format_set_num_format(f, FormatCisla(b.Desatinne).c_str());
            if (b.Tucne)
                format_set_bold(f);
        }
        return f;
    }

private:
    lxw_workbook* zosit_;
    std::map<std::pair<int, bool>, lxw_format*> formaty_;
};

} // namespace

std::vector<std::string> MenaHarkov(const Zosit& zosit)
{
    std::vector<std::string> mena;
    // At most `znakov` characters of a UTF-8 text, never half a character.
    const auto orez = [](const std::string& t, std::size_t znakov) {
        std::size_t i = 0;
        for (std::size_t n = 0; i < t.size(); ++i)
            if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && n++ == znakov)
                break;
        return t.substr(0, i);
    };
    for (std::size_t h = 0; h < zosit.size(); ++h) {
        std::string zaklad;
        for (const char c : zosit[h].Nazov)
            zaklad += std::string_view(":\\/?*[]").find(c) == std::string_view::npos &&
                              static_cast<unsigned char>(c) >= 0x20
                          ? c
                          : '_';
        // A name may neither start nor end with an apostrophe.
        while (!zaklad.empty() && (zaklad.front() == '\'' || zaklad.back() == '\''))
            zaklad.erase(zaklad.front() == '\'' ? 0 : zaklad.size() - 1, 1);
        // Numbered from 1: a third sheet with an empty name becomes "Hárok 3".
        if (zaklad.empty())
            zaklad = "Hárok " + std::to_string(h + 1);
        std::string meno = orez(zaklad, 31);
        // The condition tests the current candidate, so a repeated "Stav" becomes "Stav (2)", a
        // third "Stav (3)"; the base is cut to 27 characters for " (2)" to stay within 31.
        for (int n = 2;
             std::any_of(mena.begin(), mena.end(),
                         [&](const std::string& m) { return BezVelkosti(m) == BezVelkosti(meno); });
             ++n) {
            const std::string pripona = " (" + std::to_string(n) + ")";
            meno = orez(zaklad, 31 - pripona.size()) + pripona;
        }
        mena.push_back(meno);
    }
    return mena;
}

void ZapisZosit(const fs::path& cesta, const Zosit& zosit)
{
    // Declared first, so it is destroyed last, after the workbook is closed, removing the
    // library's file and temporaries on success and on failure.
    const DocasnyPriecinok docasny;
    const fs::path subor = docasny.Cesta() / "zosit.xlsx";
    const std::string menoSuboru = Utf8(subor);
    lxw_workbook_options moznosti{};
    const std::string priecinok = Utf8(docasny.Cesta());
    // The library's own temporary files go into the private folder too; `priecinok` lives until
    // the function ends.
    moznosti.tmpdir = const_cast<char*>(priecinok.c_str());
    lxw_workbook* kniha = workbook_new_opt(menoSuboru.c_str(), &moznosti);
    if (!kniha)
        throw ChybaSuboru("Zošit sa nedá pripraviť.");
    Formaty formaty(kniha);
    const std::vector<std::string> mena = MenaHarkov(zosit);
    for (std::size_t h = 0; h < zosit.size(); ++h) {
        lxw_worksheet* harok = workbook_add_worksheet(kniha, mena[h].c_str());
        std::vector<std::size_t> sirky;
        const auto& riadky = zosit[h].Riadky;
        for (std::size_t r = 0; r < riadky.size(); ++r)
            for (std::size_t s = 0; s < riadky[r].size(); ++s) {
                const BunkaZosita& b = riadky[r][s];
                const auto riadok = static_cast<lxw_row_t>(r);
                const auto stlpec = static_cast<lxw_col_t>(s);
                if (b.Cislo)
                    worksheet_write_number(harok, riadok, stlpec, *b.Cislo, formaty.Pre(b));
                else if (!b.Text.empty())
                    worksheet_write_string(harok, riadok, stlpec, b.Text.c_str(), formaty.Pre(b));
                // Every cell, even an empty one, widens the list to its column; the shown text
                // adds one character of margin, two when bold, so a bold "Intenzita" asks for 11.
                sirky.resize(std::max(sirky.size(), s + 1));
                sirky[s] = std::max(sirky[s], Znaky(b.Text) + (b.Tucne ? 2 : 1));
            }
        // Clamped to 6..80, so a column of empty cells gets 6.
        for (std::size_t s = 0; s < sirky.size(); ++s)
            worksheet_set_column(harok, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                                 static_cast<double>(std::clamp<std::size_t>(sirky[s], 6, 80)),
                                 nullptr);
    }
    const lxw_error chyba = workbook_close(kniha);
    if (chyba != LXW_NO_ERROR)
        throw ChybaSuboru("Zošit „" + Utf8(cesta.filename()) +
                          "“ sa nedá zapísať: " + lxw_strerror(chyba) + ".");
    // Only after a successful close is the file whole; its bytes then go to `cesta`.
    ZapisCelySubor(cesta, PrecitajSubor(subor));
}
