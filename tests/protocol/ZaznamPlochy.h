// A drawing surface that only writes down what it is asked to draw, with the
// font and pen in force at that moment.
#pragma once

#include "Plocha.h"

#include <string>
#include <vector>

struct Zaznam {
    enum class Druh { Text, Ramcek, Vypln };
    Druh druh;
    int x1, y1, x2, y2; // a text has only (x1, y1)
    std::string text;
    std::string pismo;
    int velkost;
    bool tucne;
    int pero;
};

class ZaznamPlochy : public Plocha {
public:
    void NastavPismo(std::string_view nazov) override
    {
        pismo_ = nazov;
        volania.push_back("pismo " + pismo_);
    }
    void NastavVelkost(int body) override { velkost_ = body; }
    void NastavTucne(bool tucne) override { tucne_ = tucne; }
    void NastavPero(int sirka) override
    {
        pero_ = sirka;
        volania.push_back("pero " + std::to_string(sirka));
    }
    void Text(int x, int y, std::string_view text) override
    {
        zaznamy.push_back({Zaznam::Druh::Text, x, y, 0, 0, std::string(text), pismo_, velkost_,
                           tucne_, pero_});
        volania.push_back("text");
    }
    void Ramcek(int x1, int y1, int x2, int y2) override
    {
        zaznamy.push_back({Zaznam::Druh::Ramcek, x1, y1, x2, y2, {}, pismo_, velkost_, tucne_,
                           pero_});
        volania.push_back("ramcek");
    }
    void VyplnBielou(int x1, int y1, int x2, int y2) override
    {
        zaznamy.push_back({Zaznam::Druh::Vypln, x1, y1, x2, y2, {}, pismo_, velkost_, tucne_,
                           pero_});
        volania.push_back("vypln");
    }

    std::vector<Zaznam> zaznamy;
    std::vector<std::string> volania;

private:
    std::string pismo_ = "?";
    int velkost_ = -1;
    bool tucne_ = false;
    int pero_ = -1;
};
