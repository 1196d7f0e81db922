/*
 * Sets the roundabout's summary page and its picture page through SadzbaStrany: a head with title
 * and identification, the movement matrix with its sums, the entries' results table, then the
 * picture or a line pointing to the next page, and the shared foot. Each section takes the top
 * where it starts and returns where it ends, so the order of the calls sets the page's vertical
 * flow. MiestoObrazkaNaSuhrne runs the same head and tables on a RozsahKresby that draws nothing,
 * so the room it reports is the room KresliSuhrnKrizovatky leaves for the picture.
 */
#include "StranaKrizovatky.h"

#include "FormatCisel.h"
#include "KresliProtokol.h"
#include "ObrazokKrizovatky.h"
#include "RozlozeniePdf.h"
#include "RozsahKresby.h"
#include "SadzbaStrany.h"
#include "VmestenieTextu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double kVlavo = kVlavoTabuliek;
constexpr double kSirka = kSirkaTabuliek;
// Every table's height is a count of these rows, so the row positions below are multiples of 14
// from the table's top.
constexpr double kRiadok = 14; // height of a table row
constexpr double kOdsadenie = SadzbaStrany::kOdsadenie;

std::string Intenzita(double hodnota, std::string_view oddelovac)
{
    return FormatVeliciny(Velicina::Intenzita, hodnota, Vystup::Protokol, oddelovac);
}

std::string CisloRamena(std::size_t i)
{
    // Arms are numbered from 1 on the page, while their indices start at 0.
    return std::to_string(i + 1);
}

std::string Rameno(const OkruznaKrizovatka& o, std::size_t i)
{
    return CisloRamena(i) + "  " + o.Ramena[i].Nazov;
}

double Identifikacia(SadzbaStrany& s, const OkruznaKrizovatka& o, double hore)
{
    // Four labelled lines, 20 points apart; only the construction's name is bold, chosen by
    // comparing the pointer with &o.Stavba.
    const std::pair<const char*, const std::string*> riadky[] = {
        {"Názov stavby:", &o.Stavba},
        {"Posudzovaný rok:", &o.Rok},
        {"Dátum spracovania:", &o.Datum},
        {"Posúdenie spracoval:", &o.Spracoval},
    };
    for (const auto& [popis, hodnota] : riadky) {
        // The cell starts kOdsadenie to the left so that, after Bunka's padding, the text begins
        // on the tables' left edge.
        s.Bunka(kVlavo - kOdsadenie, hore, 140, popis, 12, false, Zarovnanie::Vlavo);
        s.Bunka(190 + kPosunVjazduX - kOdsadenie, hore, 360, *hodnota, 12, hodnota == &o.Stavba,
                Zarovnanie::Vlavo);
        hore += 20;
    }
    return hore;
}

// The matrix with Me as its last column, and Ma and Mo as its last rows.
double Matica(SadzbaStrany& s, const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
              std::string_view oddelovac, double hore)
{
    const std::size_t n = o.Ramena.size();
    s.Bunka(kVlavo - kOdsadenie, hore, kSirka, "Matica pohybov [j.v./h]", 13, true,
            Zarovnanie::Vlavo);
    hore += 18;
    s.Bunka(kVlavo - kOdsadenie, hore, kSirka,
            "riadok: rameno, ktorým vozidlá vchádzajú; stĺpec: rameno, ktorým vychádzajú", 9, false,
            Zarovnanie::Vlavo);
    hore += 16;

    constexpr double kPopis = 150;
    // Columns are at most 50 points wide and shrink so the n arms plus the Me column fit beside
    // the 150 point labels; with 4 arms, 345 / 5 = 69 is capped to 50 and the table is 400 wide,
    // with 8 arms each column is 345 / 9 ≈ 38.3.
    const double stlpec = std::min(50.0, (kSirka - kPopis) / static_cast<double>(n + 1));
    const double sirka = kPopis + stlpec * static_cast<double>(n + 1);
    const auto x = [&](std::size_t j) { return kVlavo + kPopis + stlpec * static_cast<double>(j); };
    // A heading row, one row per arm, then the Ma and Mo rows: n + 3 rows.
    const double vyska = kRiadok * static_cast<double>(n + 3);
    // A width-1 outer frame, then thinnest lines setting off the label column, the heading row,
    // the two sum rows and the Me column.
    s.Ram(kVlavo, hore, sirka, vyska, 1);
    s.Ram(kVlavo, hore, kPopis, vyska, 0);
    s.Ram(kVlavo, hore, sirka, kRiadok, 0);
    s.Ram(kVlavo, hore + kRiadok * static_cast<double>(n + 1), sirka, kRiadok * 2, 0);
    s.Ram(x(n), hore, stlpec, vyska, 0);

    s.Bunka(kVlavo, hore, kPopis, "z ramena \\ do ramena", 9, true, Zarovnanie::Vlavo);
    for (std::size_t j = 0; j < n; ++j)
        s.Bunka(x(j), hore, stlpec, CisloRamena(j), 9, true, Zarovnanie::Vpravo);
    s.Bunka(x(n), hore, stlpec, "Me", 9, true, Zarovnanie::Vpravo);
    // Sums the entries' Me, which the corner cell shows.
    double celkom = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double y = hore + kRiadok * static_cast<double>(k + 1);
        s.Bunka(kVlavo, y, kPopis, Rameno(o, k), 9, false, Zarovnanie::Vlavo);
        for (std::size_t j = 0; j < n; ++j)
            s.Bunka(x(j), y, stlpec, Intenzita(o.Pohyby[k][j], oddelovac), 9, false,
                    Zarovnanie::Vpravo);
        s.Bunka(x(n), y, stlpec, Intenzita(p.toky[k].Me, oddelovac), 9, true, Zarovnanie::Vpravo);
        celkom += p.toky[k].Me;
    }
    const double yMa = hore + kRiadok * static_cast<double>(n + 1);
    const double yMo = yMa + kRiadok;
    s.Bunka(kVlavo, yMa, kPopis, "Ma (vychádza ramenom)", 9, true, Zarovnanie::Vlavo);
    s.Bunka(kVlavo, yMo, kPopis, "Mo (pred vjazdom na okruhu)", 9, true, Zarovnanie::Vlavo);
    for (std::size_t j = 0; j < n; ++j) {
        s.Bunka(x(j), yMa, stlpec, Intenzita(p.toky[j].Ma, oddelovac), 9, true, Zarovnanie::Vpravo);
        s.Bunka(x(j), yMo, stlpec, Intenzita(p.toky[j].Mo, oddelovac), 9, true, Zarovnanie::Vpravo);
    }
    // Everything that enters leaves: the corner holds the one total of both sums.
    s.Bunka(x(n), yMa, stlpec, Intenzita(celkom, oddelovac), 9, true, Zarovnanie::Vpravo);
    return hore + vyska;
}

double TabulkaVysledkov(SadzbaStrany& s, const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
                        double hore)
{
    const std::size_t n = o.Ramena.size();
    s.Bunka(kVlavo - kOdsadenie, hore, kSirka, "Výsledky posúdenia vjazdov", 13, true,
            Zarovnanie::Vlavo);
    hore += 22;

    // Grid rows shown, in the results grid's order, with their headings.
    struct Stlpec {
        const char* nadpis;
        std::size_t riadokMriezky;
    };
    // clang-format off
    static constexpr Stlpec kStlpce[] = {
        {"alfa", 0}, {"K_max", 1}, {"SV", 2},     {"SV_k", 3}, {"RK", 4},
        {"L", 5},    {"t_c", 6},   {"Stupeň", 7}, {"k_zk", 8}, {"K_e,p", 9},
    };
    // clang-format on
    constexpr double kPopis = 135;
    // Ten columns share what the 135 point labels leave: (495 - 135) / 10 = 36 points each.
    const double stlpec = (kSirka - kPopis) / static_cast<double>(std::size(kStlpce));
    const auto x = [&](std::size_t j) { return kVlavo + kPopis + stlpec * static_cast<double>(j); };
    // A heading row and one row per entry.
    const double vyska = kRiadok * static_cast<double>(n + 1);
    s.Ram(kVlavo, hore, kSirka, vyska, 1);
    s.Ram(kVlavo, hore, kPopis, vyska, 0);
    s.Ram(kVlavo, hore, kSirka, kRiadok, 0);

    s.Bunka(kVlavo, hore, kPopis, "Vjazd", 9, true, Zarovnanie::Vlavo);
    for (std::size_t j = 0; j < std::size(kStlpce); ++j)
        s.Bunka(x(j), hore, stlpec, kStlpce[j].nadpis, 9, true, Zarovnanie::Vpravo);

    const std::optional<std::size_t> najhorsi = NajhorsiVjazd(p.vjazdy);
    for (std::size_t i = 0; i < n; ++i) {
        const double y = hore + kRiadok * static_cast<double>(i + 1);
        const PosudenieVjazdu& v = p.vjazdy[i];
        // An empty optional never equals i, so no row is bold when there is no worst entry.
        const bool oznaceny = najhorsi == i;
        s.Bunka(kVlavo, y, kPopis, Rameno(o, i), 9, oznaceny, Zarovnanie::Vlavo);
        // An entry not computed gets one cell across all value columns, with its first message as
        // the reason, or nothing after the prefix when there are no messages.
        if (!v.vypocet.Vykonany) {
            const std::string dovod = v.vypocet.Spravy.empty() ? "" : v.vypocet.Spravy[0].Text;
            s.Bunka(x(0), y, kSirka - kPopis, "nevypočítané: " + dovod, 9, false,
                    Zarovnanie::Vlavo);
            continue;
        }
        for (std::size_t j = 0; j < std::size(kStlpce); ++j)
            s.Bunka(x(j), y, stlpec, v.vypocet.Riadky[kStlpce[j].riadokMriezky], 9, oznaceny,
                    Zarovnanie::Vpravo);
    }
    s.Bunka(kVlavo - kOdsadenie, hore + vyska + 2, kSirka,
            "K_max, RK a K_e,p v j.v./h, SV a SV_k v %, L v m, t_c v s", 9, false,
            Zarovnanie::Vlavo);
    if (najhorsi) {
        // A width-2 frame around the worst entry's row, its index shifted by one for the heading
        // row.
        s.Ram(kVlavo, hore + kRiadok * static_cast<double>(*najhorsi + 1), kSirka, kRiadok, 2);
        s.Bunka(
            kVlavo - kOdsadenie, hore + vyska + 20, kSirka,
            "Najhorší stupeň kvality dopravného prúdu: " + p.vjazdy[*najhorsi].vysledky.Kvalita +
                " – vjazd " + Rameno(o, *najhorsi) + " (orámovaný)",
            11, true, Zarovnanie::Vlavo);
    }
    // The 40 points hold the units line and the worst-level line, so the table's end is the same
    // whether or not that line is drawn.
    return hore + vyska + 40;
}

} // namespace

double HlavickaKrizovatky(SadzbaStrany& s, const OkruznaKrizovatka& o, std::string_view podnadpis)
{
    // The title and subtitle are centred near the page's full width, and with the identification
    // they are shifted by the same A4 offset as the tables.
    s.Bunka(kPosunVjazduX, 35 + kPosunVjazduY, kSirkaStranyPdf - 10, kNadpisSuhrnuKrizovatky, 15,
            true, Zarovnanie::Stred);
    s.Bunka(kPosunVjazduX, 60 + kPosunVjazduY, kSirkaStranyPdf - 40, podnadpis, 15, false,
            Zarovnanie::Stred);
    return Identifikacia(s, o, 95 + kPosunVjazduY);
}

void PatickaKrizovatky(SadzbaStrany& s)
{
    // Takes the foot's frame and label from the PDF page's table by name. The label's cell starts
    // kOdsadenie further left, is 2 * kOdsadenie wider and 2 points higher, cancelling Bunka's
    // padding and its two-point drop, so the text stands where the PDF page draws it.
    for (const ObdlznikPdf& r : ObdlznikyPdf())
        if (r.nazov == kRamcekPaticePdf)
            s.Ram(r.vlavo + kPosunVjazduX, r.hore + kPosunVjazduY, r.sirka, r.vyska, r.ciara);
    for (const NapisPdf& n : NapisyPdf())
        if (n.nazov == kNapisPaticePdf)
            s.Bunka(n.vlavo + kPosunVjazduX - kOdsadenie, n.hore + kPosunVjazduY - 2,
                    n.sirka + 2 * kOdsadenie, n.text, n.velkost, n.tucne,
                    n.naStred ? Zarovnanie::Stred : Zarovnanie::Vlavo);
}

namespace {

// The room from `hore` down to a little above the foot, the tables' width.
ObdlznikObrazku MiestoNad(double hore)
{
    // Falls back to the page's full height when the table has no foot frame.
    double paticka = kVyskaStranyKrizovatky;
    for (const ObdlznikPdf& r : ObdlznikyPdf())
        if (r.nazov == kRamcekPaticePdf)
            paticka = r.hore + kPosunVjazduY;
    // Keeps 10 points above the foot; when the tables reach past that, the height is 0 rather than
    // negative.
    return {kVlavo, hore, kSirka, std::max(0.0, paticka - 10 - hore)};
}

// The heading's second line: a study's state follows the page's name.
std::string Podnadpis(std::string_view strana, std::string_view stav)
{
    // ("SÚHRN VJAZDOV", "") gives "(SÚHRN VJAZDOV)"; a non-empty state adds " – " and the state
    // before the closing bracket.
    std::string out = "(" + std::string(strana);
    if (!stav.empty())
        out += " – " + std::string(stav);
    return out + ")";
}

// The summary's head and tables; where they end.
double Tabulky(SadzbaStrany& s, const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
               std::string_view oddelovac, std::string_view stav)
{
    double hore = HlavickaKrizovatky(s, o, Podnadpis("SÚHRN VJAZDOV", stav));
    // 20 points of space between the head and the matrix, 25 between the matrix and the results.
    hore = Matica(s, o, p, oddelovac, hore + 20);
    return TabulkaVysledkov(s, o, p, hore + 25);
}

} // namespace

ObdlznikObrazku MiestoObrazkaNaSuhrne(Plocha& meradlo, const OkruznaKrizovatka& o,
                                      const PosudenieKrizovatky& p, std::string_view oddelovac,
                                      std::string_view stav)
{
    // Only the reach is noted here; the returned room is derived from where the tables end, with
    // texts measured by meradlo as they would be on the page.
    RozsahKresby nic(meradlo);
    SadzbaStrany s(nic);
    return MiestoNad(Tabulky(s, o, p, oddelovac, stav));
}

void KresliSuhrnKrizovatky(Plocha& plocha, const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
                           std::string_view oddelovac, bool sObrazkom, std::string_view stav)
{
    SadzbaStrany s(plocha);
    const ObdlznikObrazku miesto = MiestoNad(Tabulky(s, o, p, oddelovac, stav));
    // Without the picture, the pointer line stands at the top of the room; with it, the picture is
    // drawn only when the room has a positive height, and otherwise nothing stands there.
    if (!sObrazkom)
        s.Bunka(kVlavo - kOdsadenie, miesto.hore, kSirka, kOdkazNaObrazok, 11, false,
                Zarovnanie::Vlavo);
    else if (miesto.vyska > 0)
        KresliObrazokKrizovatky(plocha, o, p, oddelovac, miesto);
    // The foot comes last, after the tables and any picture.
    PatickaKrizovatky(s);
}

void KresliStranuObrazkaKrizovatky(Plocha& plocha, const OkruznaKrizovatka& o,
                                   const PosudenieKrizovatky& p, std::string_view oddelovac,
                                   std::string_view stav)
{
    SadzbaStrany s(plocha);
    // The picture page has only the head, so the picture gets everything from 20 points below it
    // down to the foot.
    const double hore = HlavickaKrizovatky(s, o, Podnadpis("SCHÉMA KRIŽOVATKY", stav));
    KresliObrazokKrizovatky(plocha, o, p, oddelovac, MiestoNad(hore + 20));
    PatickaKrizovatky(s);
}
