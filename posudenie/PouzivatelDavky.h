// The user of a run without a window: nobody is there to answer, so every
// question gets the answer that writes nothing and opens nothing, and every
// message is kept, in its order, for standard error.
#pragma once

#include "Pouzivatel.h"

#include <vector>

class PouzivatelDavky final : public Pouzivatel {
public:
    Odpoved OtazkaUlozit(const std::string&) override { return Odpoved::Nie; }
    bool Potvrdenie(const std::string&) override { return false; }
    std::string SuborOtvorit(const std::string&, const std::string&) override { return {}; }
    std::string SuborUlozit(const std::string&, const std::string&) override { return {}; }
    std::string SuborPdf(const std::string&, const std::string&) override { return {}; }
    std::string SuborZosita(const std::string&, const std::string&) override { return {}; }
    std::string SuborScitania(const std::string&, const std::string&) override { return {}; }
    std::string Priecinok(const std::string&, const std::string&) override { return {}; }
    void Oznam(const Sprava& sprava) override { Spravy.push_back(sprava); }

    std::vector<Sprava> Spravy;
};
