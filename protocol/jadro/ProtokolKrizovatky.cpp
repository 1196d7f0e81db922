/*
 * Decides the protocol's pages for a roundabout project and draws them. StranyProtokoluKrizovatky
 * lays each state's picture out in the room its summary leaves, and uses the result to choose
 * between the two summary kinds. StranyStavu lists one state's pages, and
 * KresliStranuProtokoluKrizovatky draws one listed page from the same project and states. A state
 * is named on its pages only when the project is a study.
 */
#include "ProtokolKrizovatky.h"

#include "ObrazokKrizovatky.h"
#include "PlochaVMierke.h"
#include "StranaKrizovatky.h"
#include "StranaPdf.h"
#include "StranaStavov.h"

#include <string>

namespace {

// A study is any project with more than one traffic state.
bool Studia(const ProjektKrizovatky& projekt)
{
    return projekt.Stavy.size() > 1;
}

// A state's pages in a study name the state: its year is the assessed year,
// and the heading or the entry's name says which state it is.
OkruznaKrizovatka KrizovatkaStrany(const ProjektKrizovatky& projekt, std::size_t stav)
{
    OkruznaKrizovatka o = KrizovatkaStavu(projekt, stav);
    // Only in a study is the roundabout's year replaced by the state's year, as text.
    if (Studia(projekt))
        o.Rok = std::to_string(projekt.Stavy[stav].Rok);
    return o;
}

// Empty for a project of one state. KresliStranuProtokoluKrizovatky takes an empty heading as the
// sign not to rename an entry's page.
std::string StavVNadpise(const ProjektKrizovatky& projekt, std::size_t stav)
{
    return Studia(projekt) ? NadpisStavu(projekt, stav) : std::string();
}

} // namespace

// Entry pages keep the entry's index in p.vjazdy, so skipped entries leave gaps. With three
// entries of which only 0 and 2 were computed, and a readable picture, the state's pages are
// Suhrn, Vjazd 0, Vjazd 2.
std::vector<StranaProtokoluKrizovatky> StranyStavu(std::size_t stav, const PosudenieKrizovatky& p,
                                                   bool citatelny)
{
    using Druh = StranaProtokoluKrizovatky::Druh;
    std::vector<StranaProtokoluKrizovatky> strany;
    if (citatelny) {
        strany.push_back({Druh::Suhrn, 0, stav});
    } else {
        strany.push_back({Druh::SuhrnBezObrazka, 0, stav});
        strany.push_back({Druh::Obrazok, 0, stav});
    }
    for (std::size_t i = 0; i < p.vjazdy.size(); ++i)
        if (p.vjazdy[i].vypocet.Vykonany)
            strany.push_back({Druh::Vjazd, i, stav});
    return strany;
}

std::vector<StranaProtokoluKrizovatky>
StranyProtokoluKrizovatky(Plocha& meradlo, const ProjektKrizovatky& projekt,
                          const std::vector<PosudenieKrizovatky>& stavy, std::string_view oddelovac)
{
    std::vector<StranaProtokoluKrizovatky> strany;
    if (Studia(projekt))
        strany.push_back({StranaProtokoluKrizovatky::Druh::SuhrnStavov});
    for (std::size_t s = 0; s < stavy.size(); ++s) {
        const OkruznaKrizovatka o = KrizovatkaStrany(projekt, s);
        const PosudenieKrizovatky& p = stavy[s];
        const ObdlznikObrazku miesto =
            MiestoObrazkaNaSuhrne(meradlo, o, p, oddelovac, StavVNadpise(projekt, s));
        // The short circuit skips laying the picture out when the summary leaves no height.
        // Otherwise the picture stays on the summary only if its label size reaches
        // kCitatelnyObrazok.
        const bool citatelny =
            miesto.vyska > 0 &&
            RozlozObrazok(meradlo, o, p, oddelovac, miesto).velkostPisma >= kCitatelnyObrazok;
        const std::vector<StranaProtokoluKrizovatky> stavu = StranyStavu(s, p, citatelny);
        strany.insert(strany.end(), stavu.begin(), stavu.end());
    }
    return strany;
}

void KresliStranuProtokoluKrizovatky(Plocha& plocha, const StranaProtokoluKrizovatky& strana,
                                     const ProjektKrizovatky& projekt,
                                     const std::vector<PosudenieKrizovatky>& stavy,
                                     std::string_view oddelovac)
{
    using Druh = StranaProtokoluKrizovatky::Druh;
    // The states' summary belongs to no state, so it is drawn before any state's roundabout is
    // built.
    if (strana.druh == Druh::SuhrnStavov) {
        KresliSuhrnStavov(plocha, projekt, stavy, oddelovac);
        return;
    }
    const OkruznaKrizovatka o = KrizovatkaStrany(projekt, strana.stav);
    // at() throws std::out_of_range for a page whose state index is not in stavy.
    const PosudenieKrizovatky& p = stavy.at(strana.stav);
    const std::string stav = StavVNadpise(projekt, strana.stav);
    switch (strana.druh) {
    case Druh::Suhrn:
    case Druh::SuhrnBezObrazka:
        KresliSuhrnKrizovatky(plocha, o, p, oddelovac, strana.druh == Druh::Suhrn, stav);
        return;
    case Druh::Obrazok:
        KresliStranuObrazkaKrizovatky(plocha, o, p, oddelovac, stav);
        return;
    case Druh::Vjazd: {
        const PosudenieVjazdu& vjazd = p.vjazdy.at(strana.vjazd);
        Zadanie zadanie = vjazd.zadanie;
        // In a study the entry's own page takes the state's year, and its name gains a dash and
        // the state's designation.
        if (!stav.empty()) {
            zadanie.Rok = o.Rok;
            zadanie.Vjazd += " – " + OznacenieStavu(projekt, strana.stav);
        }
        // A scale and type factor of 1 leave the page at its size; only the kPosunVjazdu offsets
        // move it.
        PlochaVMierke naStrede(plocha, 1, 1, kPosunVjazduX, kPosunVjazduY);
        KresliStranuPdf(naStrede, zadanie, vjazd.vysledky, oddelovac);
        return;
    }
    // Handled above; listed so that the switch names every kind.
    case Druh::SuhrnStavov:
        return;
    }
}
