/*
 * Lays out an entry's protocol page as two fixed tables. The first holds labels, each placed by
 * its numbers, with a weight and an alignment, and either a fixed text or a function that builds
 * its text from the entry's input (Zadanie), its results (Vysledky) and the decimal separator. The
 * second holds boxes that frame groups of those labels. The labels run from the heading and
 * project data through the input flows, the coefficients and the capacity results, down to the
 * credit line. NapisyPdf and ObdlznikyPdf hand the tables out unchanged, and TextNapisu gives the
 * text a label shows for one entry.
 */
#include "RozlozeniePdf.h"

#include "Cp1250.h"
#include "FormatCisel.h"
#include "KresliProtokol.h"
#include "Vyrobca.h"

#include <array>

namespace {

using Z = const Zadanie&;
using V = const Vysledky&;
using O = std::string_view;

// Shorthand for the table's lambdas, which take their three arguments through the aliases Z, V and
// O. The rows for lanes, pedestrians, Kmax, RK, Tc and Kep call it without a separator and so pass
// the default empty view, while the other rows forward the separator they were given. Which of the
// two a row uses is fixed in the table, not chosen at run time.
std::string T(Velicina velicina, double hodnota, std::string_view oddelovac = {})
{
    return TextVeliciny(velicina, hodnota, oddelovac);
}

// B and S are both true, and R and L are both false, so the names only say which column a flag
// belongs to. A row with its two flag columns swapped still compiles and is drawn with the wrong
// weight and alignment. In each row the first flag takes B or R and the second takes S or L.
constexpr bool B = true;  // bold
constexpr bool R = false; // regular
constexpr bool S = true;  // centred
constexpr bool L = false; // left-aligned

// In place of k_zk and K_e,p for a three-lane entry, as the results grid shows it.
const std::string kPomlcka = "-";

// A namespace-scope string built during static initialisation by joining the program's name, the
// maker's credit and the web text, with five spaces between them. The last row of kNapisy uses it
// as its fixed text. It must stay defined above kNapisy, as kPomlcka does, because within one
// translation unit such objects are initialised in the order they are defined. Otherwise the table
// would read it before it was built.
const std::string kKredit = "Spracované programom " + std::string(kNazovProgramu) + "     " +
                            std::string(kKreditVyrobcu) + "     " + std::string(kWebVyrobcu);

// clang-format off
const NapisPdf kNapisy[] = {
    {"PRLabel1",   0,  35, 580, 20, 15, B, S, "POSÚDENIE KAPACITY VJAZDU MALEJ OKRUŽNEJ KRIŽOVATKY", nullptr},
    {"PRLabel2",   0,  60, 550, 20, 15, R, S, "(PROTOKOL)", nullptr},
    {"PRLabel3",  50,  95, 130, 15, 12, R, L, "Názov stavby:", nullptr},
    {"plStavba", 190,  95, 360, 15, 12, B, L, {}, [](Z z, V, O) { return Cp1250NaZobrazenie(z.Stavba); }},
    {"PRLabel4",  50, 115, 130, 15, 12, R, L, "Posudzovaný vjazd:", nullptr},
    {"plPosVjazd",190, 115, 360, 15, 12, R, L, {}, [](Z z, V, O) { return Cp1250NaZobrazenie(z.Vjazd); }},
    {"PRLabel5",  50, 135, 130, 15, 12, R, L, "Posudzovaný rok:", nullptr},
    {"plRok",    190, 135, 360, 15, 12, R, L, {}, [](Z z, V, O) { return Cp1250NaZobrazenie(z.Rok); }},
    {"PRLabel7",  50, 155, 130, 15, 12, R, L, "Dátum spracovania:", nullptr},
    {"plDatum",  190, 155, 360, 15, 12, R, L, {}, [](Z z, V, O) { return Cp1250NaZobrazenie(z.Datum); }},
    {"PRLabel6",  50, 175, 130, 15, 12, R, L, "Posúdenie spracoval:", nullptr},
    {"plAutor",  190, 175, 360, 15, 12, R, L, {}, [](Z z, V, O) { return Cp1250NaZobrazenie(z.Autor); }},

    {"PRLabel13", 50, 215, 500, 16, 13, B, L, "Výpis vstupných údajov", nullptr},
    {"PRLabel14",260, 241, 250, 12, 11, B, L, "Mo - okruh                 Ma - výjazd               Me - vjazd", nullptr},
    {"PRLabel20", 65, 260, 120, 15, 11, R, L, "Jednostopové vozidlo", nullptr},
    {"PRLabel19", 65, 275, 120, 15, 11, R, L, "Osobný automobil", nullptr},
    {"PRLabel18", 65, 290, 120, 15, 11, R, L, "Nákladné vozidlo", nullptr},
    {"PRLabel15", 65, 305, 120, 15, 11, R, L, "Kĺbový autobus", nullptr},
    {"PRLabel21",185, 260,  40, 15, 11, R, L, "[voz/h]", nullptr},
    {"PRLabel22",185, 275,  40, 15, 11, R, L, "[voz/h]", nullptr},
    {"PRLabel23",185, 290,  40, 15, 11, R, L, "[voz/h]", nullptr},
    {"PRLabel25",185, 305,  40, 15, 11, R, L, "[voz/h]", nullptr},
    {"PRLabel17", 65, 325, 120, 15, 11, B, L, "Intenzita dopravy", nullptr},
    {"PRLabel24",185, 325,  40, 15, 11, B, L, "[j.v./h]", nullptr},
    {"plMoJ",    268, 260,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMo[0]); }},
    {"plMoO",    268, 275,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMo[1]); }},
    {"plMoN",    268, 290,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMo[2]); }},
    {"plMoA",    268, 305,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMo[3]); }},
    {"plMaJ",    375, 260,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMa[0]); }},
    {"plMaO",    375, 275,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMa[1]); }},
    {"plMaN",    375, 290,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMa[2]); }},
    {"plMaA",    375, 305,  60, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMa[3]); }},
    {"plMeJ",    470, 260,  40, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMe[0]); }},
    {"plMeO",    470, 275,  40, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMe[1]); }},
    {"plMeN",    470, 290,  40, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMe[2]); }},
    {"plMeA",    470, 305,  40, 15, 11, R, L, {}, [](Z z, V, O) { return TextVozidiel(z, z.VozidlaMe[3]); }},
    {"plMo",     268, 325,  60, 15, 11, B, L, {}, [](Z z, V, O o) { return T(Velicina::Intenzita, z.Mo, o); }},
    {"plMa",     375, 325,  60, 15, 11, B, L, {}, [](Z z, V, O o) { return T(Velicina::Intenzita, z.Ma, o); }},
    {"plMe",     470, 325,  50, 15, 11, B, L, {}, [](Z z, V, O o) { return T(Velicina::Intenzita, z.Me, o); }},
    {"PRLabel41", 65, 350, 327, 15, 11, R, L, "Vzdialenosť medzi kolíznymi bodmi vjazdu a výjazdu \"b\" [m]", nullptr},
    {"plB",      450, 350,  50, 15, 11, B, L, {}, [](Z z, V, O o) { return T(Velicina::B, z.B, o); }},
    {"PRLabel42", 65, 365, 320, 15, 11, R, L, "Počet jazdných pruhov na okruhu križovatky", nullptr},
    {"plOkruh",  450, 365,  50, 15, 11, B, L, {}, [](Z z, V, O) { return T(Velicina::Pruhy, z.PruhyOkruhu); }},
    {"PRLabel43", 65, 380, 320, 15, 11, R, L, "Počet jazdných pruhov na posudzovanom vjazde", nullptr},
    {"plVjazd",  450, 380,  50, 15, 11, B, L, {}, [](Z z, V, O) { return T(Velicina::Pruhy, z.PruhyVjazdu); }},
    {"PRLabel44", 65, 395, 320, 15, 11, R, L, "Intenzita chodcov na prechode za hodinu", nullptr},
    {"plPeso",   450, 395,  50, 15, 11, B, L, {}, [](Z z, V, O) { return T(Velicina::Chodci, z.Peso); }},

    {"PRLabel57", 50, 435, 500, 16, 13, B, L, "Koeficienty", nullptr},
    {"PRLabel56", 65, 458, 272, 15, 11, R, L, "Koeficient vplyvu vzájomnej vzdialenosti kolíznych bodov ", nullptr},
    {"plAlfa1",  375, 458,  30, 15, 11, R, L, "alfa", nullptr},
    {"plAlfa",   450, 458,  50, 15, 11, B, L, {}, [](Z, V v, O o) { return T(Velicina::Alfa, v.Alfa, o); }},
    {"PRLabel55", 65, 478, 265, 15, 11, R, L, "Koeficient vplyvu intenzity dopravy na okruhu ", nullptr},
    {"plBeta1",  375, 478,  30, 15, 11, R, L, "beta", nullptr},
    {"plBeta",   450, 478,  50, 15, 11, B, L, {}, [](Z z, V, O o) { return T(Velicina::Beta, z.Beta, o); }},
    {"PRLabel54", 65, 498, 280, 15, 11, R, L, "Koeficient vplyvu intenzity dopravy na uvažovaných pruhoch", nullptr},
    {"plGama1",  375, 498,  30, 15, 11, R, L, "gama", nullptr},
    {"plGama",   450, 498,  50, 15, 11, B, L, {}, [](Z z, V, O o) { return T(Velicina::Gama, z.Gama, o); }},
    {"PRLabel53", 65, 518, 250, 15, 11, R, L, "Koeficient zníženia kapacity vjazdu vplyvom chodcov ", nullptr},
    {"plKzk1",   375, 518,  30, 15, 11, R, L, "k", nullptr},
    {"plKzk2",   380, 522,  20, 10,  8, R, L, "zk", nullptr},
    {"plKzk",    450, 518,  50, 15, 11, B, L, {}, [](Z z, V v, O o) { return TriPruhyVjazdu(z) ? kPomlcka : T(Velicina::Kzk, v.Kzk, o); }},

    {"PRLabel58", 50, 555, 500, 17, 14, B, L, "Kapacitné charakteristiky vjazdu", nullptr},
    {"PRLabel63", 65, 580, 250, 15, 12, R, L, "Maximálna kapacita vjazdu", nullptr},
    {"PRLabel68",370, 580,  10, 15, 12, R, L, "K", nullptr},
    {"plKzk3",   380, 585,  20, 10,  8, R, L, "max,e", nullptr},
    {"plKmax",   420, 580,  50, 15, 12, B, L, {}, [](Z, V v, O) { return T(Velicina::Kmax, v.Kmax); }},
    {"PRLabel86",480, 580,  40, 15, 12, B, L, "j.v./h", nullptr},
    {"PRLabel62", 65, 600, 250, 15, 12, R, L, "Stupeň vyťaženia vjazdu", nullptr},
    {"PRLabel67",370, 600,  40, 15, 12, R, L, "SV", nullptr},
    {"plSV",     420, 600,  50, 15, 12, B, L, {}, [](Z, V v, O o) { return T(Velicina::SV, v.SV, o); }},
    {"PRLabel87",480, 600,  40, 15, 12, B, L, "%", nullptr},
    {"PRLabel61", 65, 620, 250, 15, 12, R, L, "Stupeň vyťaženia kolízneho bodu", nullptr},
    {"PRLabel66",370, 620,  15, 15, 12, R, L, "SV", nullptr},
    {"plKzk4",   385, 625,  20, 10,  8, R, L, "k", nullptr},
    {"plSVk",    420, 620,  50, 15, 12, B, L, {}, [](Z, V v, O o) { return T(Velicina::SVk, v.SVk, o); }},
    {"PRLabel88",480, 620,  40, 15, 12, B, L, "%", nullptr},
    {"PRLabel59", 65, 640, 250, 15, 12, R, L, "Rezerva kapacity vjazdu", nullptr},
    {"PRLabel64",370, 640,  40, 15, 12, R, L, "RK", nullptr},
    {"plRK",     420, 640,  50, 15, 12, B, L, {}, [](Z, V v, O) { return T(Velicina::RK, v.RK); }},
    {"PRLabel90",480, 640,  40, 15, 12, B, L, "j.v./h", nullptr},
    {"PRLabel60", 65, 665, 250, 15, 12, R, L, "Dĺžka radu čakajúcich vozidiel", nullptr},
    {"PRLabel65",370, 665,  40, 15, 12, R, L, "L", nullptr},
    {"plL",      420, 665,  50, 15, 12, B, L, {}, [](Z, V v, O o) { return T(Velicina::L, v.L, o); }},
    {"PRLabel89",480, 665,  40, 15, 12, B, L, "m", nullptr},
    {"PRLabel72", 65, 685, 250, 15, 12, R, L, "Čas čakania", nullptr},
    {"PRLabel69",370, 685,  40, 15, 12, R, L, "t", nullptr},
    {"plKzk5",   375, 690,  18, 10,  8, R, L, "c", nullptr},
    {"plTc",     420, 685,  50, 15, 12, B, L, {}, [](Z, V v, O) { return T(Velicina::Tc, v.Tc); }},
    {"PRLabel85",480, 685,  40, 15, 12, B, L, "s", nullptr},
    {"PRLabel74", 65, 705, 250, 15, 12, R, L, "Stupeň kvality dopravného prúdu", nullptr},
    {"plKvalita",420, 705,  50, 15, 12, B, L, {}, [](Z, V v, O) { return v.Kvalita; }},
    {"PRLabel73", 65, 725, 265, 15, 12, R, L, "Kapacita vjazdu znížená vplyvom chodcov", nullptr},
    {"PRLabel70",370, 725,  40, 15, 12, R, L, "K", nullptr},
    {"plKzk6",   380, 730,  20, 10,  8, R, L, "e,p", nullptr},
    {"plKe",     420, 725,  50, 15, 12, B, L, {}, [](Z z, V v, O) { return TriPruhyVjazdu(z) ? kPomlcka : T(Velicina::Kep, v.Kep); }},
    {"PRLabel84",480, 725,  40, 15, 12, B, L, "j.v./h", nullptr},

    {"PRLabel16",  0, 778, 590, 10,  8, R, S, kKredit, nullptr},
};

// Read as left, top, width and height, each box frames one group of labels in kNapisy. PRRect1
// spans y 235 to 415 around the input data, which runs from 241 to 410. PRRect2 spans x 255 to 510
// and y 255 to 320 around the vehicle columns at 268, 375 and 470. PRRect3 spans 453 to 538 around
// the coefficients, PRRect4 spans 576 to 746 around the capacity results, and PRRect5 spans 775 to
// 791 around the credit line at 778. Moving a label group means moving its box by the same amount.
const ObdlznikPdf kObdlzniky[] = {
    {"PRRect1",  50, 235, 495, 180, 0},
    {"PRRect2", 255, 255, 255,  65, 0},
    {"PRRect3",  50, 453, 495,  85, 1},
    {"PRRect4",  50, 576, 495, 170, 2},
    {"PRRect5",  50, 775, 495,  16, 0},
};
// clang-format on

} // namespace

// The span takes its length from the array, so a row added to kNapisy is handed out with no count
// to update. The array lives for the whole program, so the span never outlives what it views.
std::span<const NapisPdf> NapisyPdf()
{
    return kNapisy;
}

// Hands out kObdlzniky the same way, its five boxes in table order.
std::span<const ObdlznikPdf> ObdlznikyPdf()
{
    return kObdlzniky;
}

// Rows with a value function get the function's result, and the rest get a copy of their fixed
// text whatever the entry and results. The vehicle rows read indices 0 to 3 of VozidlaMo,
// VozidlaMa and VozidlaMe, in the order of the four vehicle labels beside them. For a three-lane
// entry (TriPruhyVjazdu), plKzk and plKe come out as kPomlcka instead of a formatted number. Names
// and dates pass through Cp1250NaZobrazenie.
std::string TextNapisu(const NapisPdf& napis, const Zadanie& zadanie, const Vysledky& vysledky,
                       std::string_view oddelovac)
{
    // A value row leaves its fixed text empty in the table, so the function has to be checked
    // first.
    if (napis.hodnota)
        return napis.hodnota(zadanie, vysledky, oddelovac);
    return std::string(napis.text);
}
