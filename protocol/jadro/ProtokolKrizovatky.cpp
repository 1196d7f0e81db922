#include "ProtokolKrizovatky.h"

#include "ObrazokKrizovatky.h"
#include "PlochaVMierke.h"
#include "StranaKrizovatky.h"
#include "StranaPdf.h"

std::vector<StranaProtokoluKrizovatky> StranyProtokoluKrizovatky(Plocha& meradlo,
                                                                 const OkruznaKrizovatka& o,
                                                                 const PosudenieKrizovatky& p,
                                                                 std::string_view oddelovac)
{
    using Druh = StranaProtokoluKrizovatky::Druh;
    const ObdlznikObrazku miesto = MiestoObrazkaNaSuhrne(meradlo, o, p, oddelovac);
    const bool citatelny =
        miesto.vyska > 0 &&
        RozlozObrazok(meradlo, o, p, oddelovac, miesto).velkostPisma >= kCitatelnyObrazok;
    std::vector<StranaProtokoluKrizovatky> strany;
    if (citatelny) {
        strany.push_back({Druh::Suhrn});
    } else {
        strany.push_back({Druh::SuhrnBezObrazka});
        strany.push_back({Druh::Obrazok});
    }
    for (std::size_t i = 0; i < p.vjazdy.size(); ++i)
        if (p.vjazdy[i].vypocet.Vykonany)
            strany.push_back({Druh::Vjazd, i});
    return strany;
}

void KresliStranuProtokoluKrizovatky(Plocha& plocha, const StranaProtokoluKrizovatky& strana,
                                     const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
                                     std::string_view oddelovac)
{
    using Druh = StranaProtokoluKrizovatky::Druh;
    switch (strana.druh) {
    case Druh::Suhrn:
    case Druh::SuhrnBezObrazka:
        KresliSuhrnKrizovatky(plocha, o, p, oddelovac, strana.druh == Druh::Suhrn);
        return;
    case Druh::Obrazok:
        KresliStranuObrazkaKrizovatky(plocha, o, p, oddelovac);
        return;
    case Druh::Vjazd: {
        const PosudenieVjazdu& vjazd = p.vjazdy.at(strana.vjazd);
        PlochaVMierke naStrede(plocha, 1, 1, kPosunVjazduX, kPosunVjazduY);
        KresliStranuPdf(naStrede, vjazd.zadanie, vjazd.vysledky, oddelovac);
        return;
    }
    }
}
