/*
 * Builds a PDF/A-2b document from drawing calls. PlochaStrany writes each page's content stream,
 * shapes text into runs of one face each and records where every glyph number was written;
 * DokumentPdf keeps the pages and, per face used, the glyphs used. Dokonci then writes the objects
 * through Zapisovac: information, catalog, metadata and sRGB output intent, then a subset with its
 * dictionaries for each face, then the pages with their glyph placeholders patched to the subset's
 * numbers. NovaStrana must come before drawing on a page, and all drawing before Dokonci.
 */
#include "DokumentPdf.h"

#include "PismoPdf.h"
#include "Platforma.h"
#include "ProfilSrgb.h"
#include "SyntaxPdf.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

void Cislo(std::string& von, double hodnota)
{
    CisloPdf(von, hodnota);
}

std::string Zbal(std::string_view data)
{
    // The buffer is sized by compressBound and then cut to the length compress2 reports; a failure
    // throws instead of returning partial data.
    uLongf dlzka = compressBound(static_cast<uLong>(data.size()));
    std::string von(dlzka, '\0');
    if (compress2(reinterpret_cast<Bytef*>(von.data()), &dlzka,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ChybaDokumentuPdf("PDF sa nepodarilo skomprimovať");
    von.resize(dlzka);
    return von;
}

// A character that a shaper shows as nothing: a joiner, a mark of direction, a
// variation selector. It is left out, so that it never asks for a glyph.
bool JeNeviditelny(char32_t z)
{
    return z == 0xAD || z == 0x34F || z == 0x61C || (z >= 0x115F && z <= 0x1160) ||
           (z >= 0x17B4 && z <= 0x17B5) || (z >= 0x180B && z <= 0x180F) ||
           (z >= 0x200B && z <= 0x200F) || (z >= 0x202A && z <= 0x202E) ||
           (z >= 0x2060 && z <= 0x206F) || z == 0x3164 || (z >= 0xFE00 && z <= 0xFE0F) ||
           z == 0xFEFF || z == 0xFFA0 || (z >= 0xE0000 && z <= 0xE0FFF);
}

struct Farby {
    double r, g, b;
};

Farby ZFarby(Farba f)
{
    // Channels 0–255 scaled to 0–1, as the scn and SCN operators take them.
    return {f.r / 255.0, f.g / 255.0, f.b / 255.0};
}

} // namespace

struct DokumentPdf::PouzitePismo {
    const PismoPdf* pismo;
    // Glyphs collected over all pages for one face; the set keeps them sorted and unique for the
    // subset.
    std::set<std::uint32_t> glyfy;
};

// A glyph's number written into a page before the font's subset gives it its
// own: patched in place once the subset is made.
struct Odkaz {
    // miesto is the offset of the four hex placeholder digits in the page's content; pismo is the
    // face's index in pisma_.
    std::size_t miesto;
    int pismo;
    std::uint32_t glyf;
};

struct DokumentPdf::Strana {
    std::string obsah;
    std::vector<Odkaz> odkazy;
    // The faces this page uses, by index, for its /Font resources.
    std::set<int> pisma;
};

class DokumentPdf::PlochaStrany : public Plocha {
public:
    explicit PlochaStrany(DokumentPdf& dokument)
        : dokument_(dokument)
    {
    }

    void Zacni(Strana& strana)
    {
        // Every page starts by selecting the graphics state and colour space and flipping the y
        // axis, so that later calls draw with y growing down from the top edge.
        strana_ = &strana;
        std::string& o = strana.obsah;
        o += "/GSa gs /CSp cs /CSp CS\n";
        Cislo(o += "1 0 0 -1 0 ", dokument_.vyska_);
        o += "cm\n";
    }

    void NastavPismo(std::string_view nazov) override
    {
        // A change of family or boldness only drops the cached face; Pismo looks the new one up at
        // the next text call.
        if (rodina_ != nazov) {
            rodina_ = nazov;
            pismo_ = nullptr;
        }
    }
    // Example: 10.5 becomes 11 and 0.3 becomes 1; a size of 0 or below, or of 10000 and more,
    // keeps the previous one.
    void NastavVelkost(double body) override
    {
        // The window's fonts come in whole pixels, and the page is laid out
        // in the sizes they give.
        if (body > 0 && body < 10000)
            velkost_ = std::max(1, static_cast<int>(std::floor(body + 0.5)));
    }
    void NastavTucne(bool tucne) override
    {
        if (tucne_ != tucne) {
            tucne_ = tucne;
            pismo_ = nullptr;
        }
    }
    void NastavPero(int sirka) override { pero_ = sirka; }
    void NastavFarbu(Farba farba) override { farba_ = farba; }

    double SirkaTextu(std::string_view text) override
    {
        // The width sums the same shaped runs Napis draws, in 1/64 point, so centring matches the
        // drawn text.
        std::int64_t sirka = 0;
        for (const Beh& b : Behy(text))
            for (const GlyfPdf& g : b.glyfy)
                sirka += g.posun64;
        return static_cast<double>(sirka) / 64;
    }

    double VyskaRiadku() override
    {
        const PismoPdf& p = Pismo();
        return static_cast<double>(p.Ascent64(velkost_) + p.Descent64(velkost_)) / 64;
    }

    void Text(int x, int y, std::string_view text) override
    {
        if (!strana_)
            return;
        const double ascent = static_cast<double>(Pismo().Ascent64(velkost_)) / 64;
        // y is the top of the line, and the baseline is placed at the ascent rounded to a whole
        // unit; TextVPoli uses the unrounded ascent.
        Napis(x, y + std::floor(ascent + 0.5), text);
    }

    void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                   std::string_view text) override
    {
        if (text.empty() || !strana_)
            return;
        double x = vlavo;
        // The offset goes negative when the text is wider than the field.
        if (naStred)
            x += (sirka - SirkaTextu(text)) / 2;
        Napis(x, hore + static_cast<double>(Pismo().Ascent64(velkost_)) / 64, text);
    }

    // Example: (10, 10)–(20, 15) strokes a rectangle 9 wide and 4 high.
    void Ramcek(int x1, int y1, int x2, int y2) override
    {
        // The second corner is the first unit outside, as on the other surfaces.
        Tah(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    }
    void Obrys(double vlavo, double hore, double sirka, double vyska) override
    {
        Tah(vlavo, hore, sirka, vyska);
    }

    void VyplnBielou(int x1, int y1, int x2, int y2) override
    {
        if (!strana_)
            return;
        std::string& o = strana_->obsah;
        // Filled white without a stroke; unlike Ramcek, the second corner is taken as the far edge
        // itself.
        Vypln(Farba{255, 255, 255});
        Obdlznik4(x1, y1, x2 - x1, y2 - y1);
        o += "f\n";
    }

    void Ciara(double x1, double y1, double x2, double y2) override
    {
        if (!strana_)
            return;
        std::string& o = strana_->obsah;
        Pero();
        // The comma operator chains the appends: m moves to the first point, l draws to the second
        // and S strokes.
        Cislo(o, x1), Cislo(o, y1), o += "m\n";
        Cislo(o, x2), Cislo(o, y2), o += "l\nS\n";
    }

    void Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln) override
    {
        if (!strana_)
            return;
        std::string& o = strana_->obsah;
        Pero();
        if (vypln)
            Vypln(*vypln);
        // Four Bézier quarters, as a circle is drawn everywhere else.
        const double k = polomer * 0.5522847498;
        const double l = stredX - polomer, p = stredX + polomer;
        const double h = stredY - polomer, d = stredY + polomer;
        const auto bod = [&o](double x, double y) { Cislo(o, x), Cislo(o, y); };
        bod(p, stredY), o += "m\n";
        bod(p, stredY + k), bod(stredX + k, d), bod(stredX, d), o += "c\n";
        bod(stredX - k, d), bod(l, stredY + k), bod(l, stredY), o += "c\n";
        bod(l, stredY - k), bod(stredX - k, h), bod(stredX, h), o += "c\n";
        bod(stredX + k, h), bod(p, stredY - k), bod(p, stredY), o += "c\n";
        // A filled circle is filled by the even-odd rule and stroked (B*); otherwise it is only
        // stroked.
        o += vypln ? "h\nB*\n" : "h\nS\n";
    }

    void Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln) override
    {
        if (!strana_)
            return;
        Pero();
        Vypln(vypln);
        Obdlznik4(vlavo, hore, sirka, vyska);
        // B fills and strokes the rectangle in the pen and fill colours just set.
        strana_->obsah += "B\n";
    }

private:
    struct Beh {
        const PismoPdf* pismo;
        std::vector<GlyfPdf> glyfy;
    };

    const PismoPdf& Pismo()
    {
        // The face is looked up once per family and boldness; a failure names the family and, when
        // a file was found that cannot be embedded, that file.
        if (!pismo_) {
            pismo_ = PismoPdf::Najdi(rodina_, tucne_);
            if (!pismo_) {
                const std::string subor = PismoPdf::NevlozitelnyVyber(rodina_, tucne_);
                if (subor.empty())
                    throw ChybaDokumentuPdf("písmo „" + rodina_ + "“ sa nenašlo");
                throw ChybaDokumentuPdf("písmo „" + rodina_ + "“ sa nedá vložiť do PDF (" + subor +
                                        " nemá obrysy TrueType alebo jeho licencia "
                                        "nedovoľuje vloženie)");
            }
        }
        return *pismo_;
    }

    // The text cut where a character needs another face than the one before.
    // A character that no face has is drawn as the replacement character (or
    // a box) from a face that has it, never as a face's invisible glyph 0.
    std::vector<Beh> Behy(std::string_view text)
    {
        const PismoPdf& hlavne = Pismo();
        std::u32string znaky;
        std::vector<const PismoPdf*> pisma;
        for (char32_t znak : ZUtf8(text)) {
            if (JeNeviditelny(znak))
                continue;
            // Each character takes the face PreZnak gives; when it lacks the character, U+FFFD and
            // then U+25A1 are tried in turn, and only when the box too is missing is the text
            // refused.
            const PismoPdf* p = &hlavne.PreZnak(znak);
            for (const char32_t nahrada : {U'\uFFFD', U'\u25A1'}) {
                if (p->MaZnak(znak))
                    break;
                znak = nahrada;
                p = &hlavne.PreZnak(znak);
            }
            if (!p->MaZnak(znak))
                throw ChybaDokumentuPdf("žiadne písmo nemá znak náhrady za chýbajúci znak");
            znaky += znak;
            pisma.push_back(p);
        }
        std::vector<Beh> behy;
        std::size_t zaciatok = 0;
        const PismoPdf* pismo = nullptr;
        // The loop runs one past the end with a null face so that the last run is closed too; an
        // empty text, or one of invisible characters only, gives no runs.
        for (std::size_t i = 0; i <= znaky.size(); ++i) {
            const PismoPdf* toto = i < znaky.size() ? pisma[i] : nullptr;
            if (i > 0 && toto != pismo) {
                behy.push_back(
                    {pismo, pismo->Tvaruj(znaky.substr(zaciatok, i - zaciatok), velkost_)});
                zaciatok = i;
            }
            pismo = toto;
        }
        return behy;
    }

    void Napis(double x, double baseline, std::string_view text)
    {
        if (text.empty())
            return;
        std::string& o = strana_->obsah;
        // Glyphs at whole 1/64 of a point, cut as the window's layout cuts them.
        std::int64_t x64 = static_cast<std::int64_t>(x * 64);
        const std::int64_t y64 = static_cast<std::int64_t>(baseline * 64);
        const Farby f = ZFarby(farba_);
        for (const Beh& b : Behy(text)) {
            // Each run is a text object of its own with its colour and face; the matrix 1 0 0 -1
            // turns the glyphs upright again inside the page's flipped axes.
            const int index = dokument_.IndexPisma(*b.pismo);
            strana_->pisma.insert(index);
            o += "q\n/CSp cs ";
            Cislo(o, f.r), Cislo(o, f.g), Cislo(o, f.b);
            o += "scn\n/GSa gs\nBT\n/F";
            o += std::to_string(index);
            o += ' ';
            Cislo(o, velkost_);
            o += "Tf 1 0 0 -1 0 0 Tm\n";
            std::int64_t predX = 0, predY = 0;
            for (const GlyfPdf& g : b.glyfy) {
                // Td moves from the previous glyph's origin, so each move is the difference of
                // absolute 1/64 positions, and y is negated for the flipped text matrix. Example:
                // from x 0, advances of 640 and 704 give moves of 0, 10 and 11 points.
                Cislo(o, static_cast<double>(x64 - predX) / 64);
                Cislo(o, static_cast<double>(predY - y64) / 64);
                o += "Td <";
                // The recorded offset is just past "<", where 0000 is written; Dokonci overwrites
                // those four digits with the subset's glyph number.
                strana_->odkazy.push_back({o.size(), index, g.glyf});
                dokument_.pisma_[static_cast<std::size_t>(index)]->glyfy.insert(g.glyf);
                o += "0000> Tj\n";
                predX = x64;
                predY = y64;
                x64 += g.posun64;
            }
            o += "ET\nQ\n";
        }
    }

    void Pero()
    {
        std::string& o = strana_->obsah;
        const Farby f = ZFarby(farba_);
        Cislo(o, f.r), Cislo(o, f.g), Cislo(o, f.b);
        o += "SCN\n";
        Cislo(o, pero_);
        // Cap and join style 2 and a solid dash are set again with every stroke.
        o += "w 2 J 2 j []0  d\n";
    }

    void Vypln(Farba farba)
    {
        std::string& o = strana_->obsah;
        const Farby f = ZFarby(farba);
        o += "/CSp cs ";
        Cislo(o, f.r), Cislo(o, f.g), Cislo(o, f.b);
        o += "scn\n/GSa gs\n";
    }

    void Obdlznik4(double x, double y, double sirka, double vyska)
    {
        std::string& o = strana_->obsah;
        Cislo(o, x), Cislo(o, y), Cislo(o, sirka), Cislo(o, vyska);
        o += "re\n";
    }

    void Tah(double x, double y, double sirka, double vyska)
    {
        if (!strana_)
            return;
        Pero();
        Obdlznik4(x, y, sirka, vyska);
        strana_->obsah += "S\n";
    }

    DokumentPdf& dokument_;
    // Meradlo hands out this surface before any page exists: measuring works, and each drawing
    // call checks strana_ and then does nothing.
    Strana* strana_ = nullptr;
    std::string rodina_ = "Times New Roman";
    bool tucne_ = false;
    int velkost_ = 12;
    int pero_ = 1;
    Farba farba_;
    const PismoPdf* pismo_ = nullptr;
};

DokumentPdf::DokumentPdf(double sirka, double vyska)
    : sirka_(sirka)
    , vyska_(vyska)
    , plocha_(std::make_unique<PlochaStrany>(*this))
{
}

DokumentPdf::~DokumentPdf() = default;

Plocha& DokumentPdf::Meradlo()
{
    return *plocha_;
}

Plocha& DokumentPdf::NovaStrana()
{
    // Each new page gets a fresh content stream, and the one surface is restarted on it.
    strany_.push_back(std::make_unique<Strana>());
    plocha_->Zacni(*strany_.back());
    return *plocha_;
}

int DokumentPdf::IndexPisma(const PismoPdf& pismo)
{
    // A face gets its index the first time a page uses it and keeps it, so it is /F<index> on
    // every page.
    for (std::size_t i = 0; i < pisma_.size(); ++i)
        if (pisma_[i]->pismo == &pismo)
            return static_cast<int>(i);
    pisma_.push_back(std::make_unique<PouzitePismo>(PouzitePismo{&pismo, {}}));
    return static_cast<int>(pisma_.size() - 1);
}

namespace {

class Zapisovac {
public:
    // Object numbers are handed out first, so that objects can name each other.
    int Novy()
    {
        // Numbers start at 1; the offset is filled in when Objekt writes the object.
        polohy_.push_back(0);
        return static_cast<int>(polohy_.size());
    }

    void Objekt(int cislo, std::string_view telo)
    {
        // A number handed out but never written keeps offset 0 in the xref table.
        polohy_[static_cast<std::size_t>(cislo - 1)] = von_.size();
        von_ += std::to_string(cislo);
        von_ += " 0 obj\n";
        von_ += telo;
        von_ += "\nendobj\n";
    }

    void Prud(int cislo, std::string_view slovnik, std::string_view data)
    {
        std::string telo = "<<\n";
        telo += slovnik;
        // /Length is the given data's byte count; the dictionary must bring any filter itself.
        telo += "/Length " + std::to_string(data.size()) + "\n>>\nstream\n";
        telo += data;
        telo += "\nendstream";
        Objekt(cislo, telo);
    }

    std::string Dokonci(int koren, int info, std::string_view znacka)
    {
        const std::size_t xref = von_.size();
        // The file's identifier: the same for the same bytes and moment, and
        // another for any other file.
        std::string id;
        // Four groups of eight hex digits: CRC-32 and Adler-32 of the bytes written so far, CRC-32
        // of znacka and the length.
        const auto pridaj = [&id](uLong hodnota) {
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08lX", hodnota & 0xFFFFFFFFUL);
            id += hex;
        };
        const auto* data = reinterpret_cast<const Bytef*>(von_.data());
        const auto dlzka = static_cast<uInt>(von_.size());
        pridaj(crc32(0, data, dlzka));
        pridaj(adler32(1, data, dlzka));
        pridaj(crc32(0, reinterpret_cast<const Bytef*>(znacka.data()),
                     static_cast<uInt>(znacka.size())));
        pridaj(static_cast<uLong>(von_.size()));
        // Entry 0 is the free list's head; each object follows in number order with a ten-digit
        // offset.
        von_ += "xref\n0 " + std::to_string(polohy_.size() + 1) + "\n0000000000 65535 f \n";
        char riadok[32];
        for (std::size_t p : polohy_) {
            std::snprintf(riadok, sizeof riadok, "%010zu 00000 n \n", p);
            von_ += riadok;
        }
        von_ += "trailer\n<<\n/Size " + std::to_string(polohy_.size() + 1) + "\n/Info " +
                std::to_string(info) + " 0 R\n/Root " + std::to_string(koren) + " 0 R\n/ID [<" +
                id + "> <" + id + ">]\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(von_);
    }

    // The comment of four bytes above 127 marks the file as binary.
    std::string von_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

private:
    std::vector<std::size_t> polohy_;
};

std::string R(int cislo)
{
    return std::to_string(cislo) + " 0 R";
}

// A text as XML character data.
std::string Xml(std::string_view text)
{
    // Only &, < and > are escaped, as every use below is element content, not an attribute.
    std::string von;
    for (const char c : text)
        switch (c) {
        case '&':
            von += "&amp;";
            break;
        case '<':
            von += "&lt;";
            break;
        case '>':
            von += "&gt;";
            break;
        default:
            von += c;
        }
    return von;
}

// A text as both the information dictionary and the metadata take it: valid
// UTF-8 without control characters, which XML cannot hold.
std::string Cisty(std::string_view utf8)
{
    std::string von;
    for (char32_t z : ZUtf8(utf8)) {
        // Control characters, C1 controls and the two noncharacters become U+FFFD, and the rest is
        // encoded back to UTF-8.
        if (z < 0x20 || (z >= 0x7F && z < 0xA0) || z == 0xFFFE || z == 0xFFFF)
            z = 0xFFFD;
        if (z < 0x80) {
            von += static_cast<char>(z);
        } else if (z < 0x800) {
            von += static_cast<char>(0xC0 | (z >> 6));
            von += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            von += static_cast<char>(0xE0 | (z >> 12));
            von += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            von += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            von += static_cast<char>(0xF0 | (z >> 18));
            von += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            von += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            von += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return von;
}

// The metadata stream a PDF/A file carries: what the information dictionary
// says, in XMP, and that the file is PDF/A-2b.
std::string Metadata(const std::string& nazov, const std::string& autor, const std::string& tvorca,
                     const std::string& datum)
{
    std::string x = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                    "<rdf:Description rdf:about=\"\"\n"
                    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                    " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                    " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
                    " xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
                    "<pdfaid:part>2</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
                    "<dc:format>application/pdf</dc:format>\n"
                    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
                    Xml(nazov) + "</rdf:li></rdf:Alt></dc:title>\n";
    // dc:creator appears only when an author is given, as /Author does in the information
    // dictionary.
    if (!autor.empty())
        x += "<dc:creator><rdf:Seq><rdf:li>" + Xml(autor) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "<xmp:CreateDate>" + datum + "</xmp:CreateDate>\n<xmp:ModifyDate>" + datum +
         "</xmp:ModifyDate>\n<xmp:MetadataDate>" + datum + "</xmp:MetadataDate>\n" +
         "<xmp:CreatorTool>" + Xml(tvorca) + "</xmp:CreatorTool>\n<pdf:Producer>" + Xml(tvorca) +
         "</pdf:Producer>\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n";
    // Room to edit the metadata in place, as the packet's rules suggest.
    x += std::string(20, ' ') + "\n<?xpacket end=\"w\"?>";
    return x;
}

} // namespace

std::string DokumentPdf::Dokonci(const PopisDokumentuPdf& udaje)
{
    Zapisovac z;
    // The fixed objects take numbers 1 to 7 first, so the catalog can name the pages tree and the
    // metadata before they are written.
    const int info = z.Novy();
    const int katalog = z.Novy();
    const int stromStran = z.Novy();
    const int stav = z.Novy();
    const int metadata = z.Novy();
    const int zamer = z.Novy();
    const int profil = z.Novy();

    // Both dates are the same UTC moment, in the D: form of the information dictionary and the ISO
    // form of XMP, so the two agree.
    const std::tm utc = SvetovyCas(udaje.cas);
    char datum[32];
    std::strftime(datum, sizeof datum, "D:%Y%m%d%H%M%S+00'00'", &utc);
    char datumXmp[32];
    std::strftime(datumXmp, sizeof datumXmp, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
    const std::string nazov = Cisty(udaje.nazov);
    const std::string autor = Cisty(udaje.autor);
    const std::string tvorca = Cisty(udaje.tvorca);
    std::string slovnik = "<<\n/Title " + TextPdf(nazov);
    if (!autor.empty())
        slovnik += "\n/Author " + TextPdf(autor);
    slovnik += "\n/Creator " + TextPdf(tvorca) + "\n/Producer " + TextPdf(tvorca) +
               "\n/CreationDate (" + datum + ")\n/ModDate (" + datum + ")\n>>";
    z.Objekt(info, slovnik);
    z.Objekt(katalog, "<<\n/Type /Catalog\n/Pages " + R(stromStran) + "\n/Metadata " + R(metadata) +
                          "\n/OutputIntents [" + R(zamer) + "]\n>>");
    z.Prud(metadata, "/Type /Metadata\n/Subtype /XML\n", Metadata(nazov, autor, tvorca, datumXmp));
    // The pages' colours are sRGB's, as the screen shows them.
    z.Objekt(zamer, "<<\n/Type /OutputIntent\n/S /GTS_PDFA1\n/OutputConditionIdentifier "
                    "(sRGB IEC61966-2.1)\n/Info (sRGB IEC61966-2.1)\n/DestOutputProfile " +
                        R(profil) + "\n>>");
    z.Prud(profil, "/N 3\n/Filter /FlateDecode\n", Zbal(ProfilSrgb()));
    // Full opacity and no soft mask, the state every page selects as /GSa.
    z.Objekt(stav, "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n"
                   "/SMask /None>>");

    // Each font's subset first: the pages' glyph numbers are the subset's.
    struct Vlozene {
        int objekt;
        std::map<std::uint32_t, std::uint32_t> novy;
    };
    std::vector<Vlozene> vlozene;
    for (std::size_t i = 0; i < pisma_.size(); ++i) {
        const PismoPdf& p = *pisma_[i]->pismo;
        Vlozene v;
        const std::vector<std::uint32_t> glyfy(pisma_[i]->glyfy.begin(), pisma_[i]->glyfy.end());
        // Podmnozina fills novy with old-to-new glyph numbers; an empty subset file is taken as
        // failure.
        const std::string subor = p.Podmnozina(glyfy, v.novy);
        if (subor.empty())
            throw ChybaDokumentuPdf("písmo „" + p.PostScript() + "“ sa nepodarilo vložiť");
        // stare turns the map round: its index is the new glyph number and its value the old one,
        // sized by the new number of the highest old glyph plus one.
        std::vector<std::uint32_t> stare(v.novy.size() ? v.novy.rbegin()->second + 1 : 1, 0);
        for (const auto& [s, n] : v.novy)
            stare[n] = s;

        const int typ0 = v.objekt = z.Novy();
        const int popis = z.Novy();
        const int subFont = z.Novy();
        const int cidFont = z.Novy();
        const int unicode = z.Novy();
        const int cidSet = z.Novy();
        // The subset tag is TLVX and two letters from the face's index: 0 gives TLVXAA and 27
        // gives TLVXBB.
        const std::string meno = MenoPdf(std::string("TLVX") + char('A' + (i / 26) % 26) +
                                         char('A' + i % 26) + "+" + p.PostScript());
        // Metrics go from the face's units per em to the 1000 units of PDF font dictionaries.
        const double naTisic = 1000.0 / p.JednotkyNaEm();
        std::string d = "<< /Type /FontDescriptor\n/FontName " + meno + "\n/Flags 4 \n/FontBBox [";
        for (int k = 0; k < 4; ++k)
            Cislo(d, p.Ramec()[k] * naTisic);
        d += "]\n/ItalicAngle 0 \n/Ascent ";
        Cislo(d, p.AscentJednotky() * naTisic);
        d += "\n/Descent ";
        Cislo(d, -p.DescentJednotky() * naTisic);
        d += "\n/CapHeight ";
        Cislo(d, p.AscentJednotky() * naTisic);
        d += "\n/StemV ";
        Cislo(d, p.HrubkaTahu() * naTisic);
        d += "\n/FontFile2 " + R(subFont) + "\n/CIDSet " + R(cidSet) + "\n>>";
        z.Objekt(popis, d);
        z.Prud(subFont, "/Length1 " + std::to_string(subor.size()) + " \n/Filter /FlateDecode\n",
               Zbal(subor));

        // The widths as the embedded subset's own table gives them.
        std::string w = "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont " + meno +
                        "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement "
                        "0 >>\n/FontDescriptor " +
                        R(popis) + "\n/CIDToGIDMap /Identity\n/W [0 [";
        // One width per new glyph number from 0 up; with the identity map a CID is the glyph
        // number.
        for (std::uint32_t g : stare)
            w += std::to_string(std::lround(p.PosunJednotky(g) * naTisic)) + ' ';
        w += "]\n]\n>>";
        z.Objekt(cidFont, w);

        // Glyph 0 maps to no character; every other new glyph gets the character p.Znak reports
        // for its old number.
        std::vector<char32_t> znaky(stare.size(), 0);
        for (std::size_t k = 1; k < stare.size(); ++k)
            znaky[k] = p.Znak(stare[k]);
        z.Prud(unicode, "", CMapUnicode(znaky));
        z.Objekt(typ0, "<< /Type /Font\n/Subtype /Type0\n/BaseFont " + meno +
                           "\n/Encoding /Identity-H\n/DescendantFonts [" + R(cidFont) +
                           "]\n/ToUnicode " + R(unicode) + ">>");
        const std::size_t pocet = stare.size();
        // Every CID from 0 to pocet − 1 is marked present, most significant bit first: 10 glyphs
        // give the bytes FF C0.
        std::string bity((pocet + 7) / 8, '\0');
        for (std::size_t k = 0; k < pocet; ++k)
            bity[k / 8] = static_cast<char>(bity[k / 8] | (0x80 >> (k % 8)));
        z.Prud(cidSet, "", bity);
        vlozene.push_back(std::move(v));
    }

    std::string deti;
    std::string rozmer;
    Cislo(rozmer, sirka_);
    Cislo(rozmer, vyska_);
    rozmer.pop_back();
    for (const auto& strana : strany_) {
        // Placeholders are patched only now that each subset's numbers exist; a glyph missing from
        // the map becomes 0, written as four hex digits.
        for (const Odkaz& o : strana->odkazy) {
            const auto& novy = vlozene[static_cast<std::size_t>(o.pismo)].novy;
            const auto it = novy.find(o.glyf);
            char hex[5];
            std::snprintf(hex, sizeof hex, "%04X", it == novy.end() ? 0U : it->second & 0xFFFF);
            strana->obsah.replace(o.miesto, 4, hex);
        }
        // Three objects per page: the page, its compressed content and resources that list only
        // the faces this page uses.
        const int objekt = z.Novy();
        const int obsah = z.Novy();
        const int zdroje = z.Novy();
        z.Objekt(objekt, "<<\n/Type /Page\n/Parent " + R(stromStran) + "\n/Contents " + R(obsah) +
                             "\n/Resources " + R(zdroje) + "\n/MediaBox [0 0 " + rozmer + "]\n>>");
        z.Prud(obsah, "/Filter /FlateDecode\n", Zbal(strana->obsah));
        std::string pisma;
        for (int i : strana->pisma)
            pisma += "/F" + std::to_string(i) + ' ' +
                     R(vlozene[static_cast<std::size_t>(i)].objekt) + '\n';
        z.Objekt(zdroje, "<<\n/ColorSpace <<\n/CSp /DeviceRGB\n>>\n/ExtGState <<\n/GSa " + R(stav) +
                             "\n>>\n/Font <<\n" + pisma + ">>\n>>");
        deti += R(objekt) + '\n';
    }
    // The pages tree is written last, though its number was taken first, as it lists every page.
    z.Objekt(stromStran, "<<\n/Type /Pages\n/Kids \n[\n" + deti + "]\n/Count " +
                             std::to_string(strany_.size()) + "\n>>");
    // The date goes into the file identifier, so the same content at another moment gets another
    // one.
    return z.Dokonci(katalog, info, datum);
}
