// A drawing surface that only writes down what it is asked to draw, with the
// font and pen in force at that moment. It measures texts by a plain rule of
// its own (a blank a quarter of an em wide, any other character half an em),
// so that tests know the widths.
#pragma once

#include "Plocha.h"

#include <string>
#include <vector>

struct Zaznam {
    enum class Druh { Text, Ramcek, Vypln, TextVPoli, Obrys };
    Druh druh;
    int x1, y1, x2, y2; // a text has only (x1, y1)
    std::string text;
    std::string pismo;
    double velkost;
    bool tucne;
    int pero;
    // A text in a box or an outline on a page laid out in points.
    double vlavo = 0, hore = 0, sirka = 0, vyska = 0;
    bool naStred = false;
};

class ZaznamPlochy : public Plocha {
public:
    void NastavPismo(std::string_view nazov) override
    {
        pismo_ = nazov;
        volania.push_back("pismo " + pismo_);
    }
    void NastavVelkost(double body) override { velkost_ = body; }
    void NastavTucne(bool tucne) override { tucne_ = tucne; }
    void NastavPero(int sirka) override
    {
        pero_ = sirka;
        volania.push_back("pero " + std::to_string(sirka));
    }
    void Text(int x, int y, std::string_view text) override
    {
        zaznamy.push_back(
            {Zaznam::Druh::Text, x, y, 0, 0, std::string(text), pismo_, velkost_, tucne_, pero_});
        volania.push_back("text");
    }
    void Ramcek(int x1, int y1, int x2, int y2) override
    {
        zaznamy.push_back(
            {Zaznam::Druh::Ramcek, x1, y1, x2, y2, {}, pismo_, velkost_, tucne_, pero_});
        volania.push_back("ramcek");
    }
    void VyplnBielou(int x1, int y1, int x2, int y2) override
    {
        zaznamy.push_back(
            {Zaznam::Druh::Vypln, x1, y1, x2, y2, {}, pismo_, velkost_, tucne_, pero_});
        volania.push_back("vypln");
    }

    void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                   std::string_view text) override
    {
        Zaznam z{Zaznam::Druh::TextVPoli, 0,      0,        0,      0,
                 std::string(text),       pismo_, velkost_, tucne_, pero_};
        z.vlavo = vlavo;
        z.hore = hore;
        z.sirka = sirka;
        z.naStred = naStred;
        zaznamy.push_back(z);
        volania.push_back("text v poli");
    }
    void Obrys(double vlavo, double hore, double sirka, double vyska) override
    {
        Zaznam z{Zaznam::Druh::Obrys, 0, 0, 0, 0, {}, pismo_, velkost_, tucne_, pero_};
        z.vlavo = vlavo;
        z.hore = hore;
        z.sirka = sirka;
        z.vyska = vyska;
        zaznamy.push_back(z);
        volania.push_back("obrys");
    }

    double SirkaTextu(std::string_view text) override { return Sirka(text, velkost_, dpi); }
    double VyskaRiadku() override { return Vyska(velkost_, dpi); }

    // Device units of `body` points at `dpiPlochy`.
    static double Sirka(std::string_view text, double body, double dpiPlochy)
    {
        double em = 0;
        for (char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                em += c == ' ' ? 0.25 : 0.5;
        return em * body * dpiPlochy / 72;
    }
    static double Vyska(double body, double dpiPlochy) { return body * dpiPlochy / 72 * 1.15; }

    // The resolution the points are measured at; 72 makes a point a unit.
    double dpi = 72;
    std::vector<Zaznam> zaznamy;
    std::vector<std::string> volania;

private:
    std::string pismo_ = "?";
    double velkost_ = -1;
    bool tucne_ = false;
    int pero_ = -1;
};
