/*
 * Builds a whole PDF in memory. NovaStrana appends a page and points the one shared PlochaStrany
 * at it. Its drawing calls append content-stream operators to that page under a matrix that turns
 * the y axis downward. Text is shaped run by run through PismoPdf, and each glyph is written as a
 * 0000 placeholder whose offset and original glyph number are recorded, while the glyph joins its
 * font's used set. Dokonci then subsets every used font, patches the placeholders with subset
 * glyph numbers, compresses the pages and lets Zapisovac lay out the objects, cross-reference
 * table and trailer. Drawing reaches only the newest page.
 */
#include "DokumentPdf.h"

#include "PismoPdf.h"
#include "Platforma.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// A number as the page's operators take it: at most nine digits, the fraction
// cut, not rounded, and a blank after it.
void Cislo(std::string& von, double hodnota)
{
    // Nothing on a page lies this far out; the bound keeps the digits in range.
    if (!std::isfinite(hodnota) || std::fabs(hodnota) >= 1e15)
        hodnota = 0;
    // Sign first, then the magnitude: -2.5 comes out as "-2.50000000 ".
    if (hodnota < 0) {
        von += '-';
        hodnota = -hodnota;
    }
    auto cele = static_cast<unsigned long long>(hodnota);
    // The fraction as nine truncated decimal digits; when the product reaches a whole 10^9, the
    // carry goes into the integer part.
    auto zlomok = static_cast<long long>((hodnota - static_cast<double>(cele)) * 1000000000);
    if (zlomok >= 1000000000) {
        ++cele;
        zlomok = 0;
    }
    char cifry[24];
    int n = 0;
    while (cele) {
        cifry[n++] = static_cast<char>('0' + cele % 10);
        cele /= 10;
    }
    // Each integer digit written takes one digit off the fraction, so integer and fraction
    // together keep nine digits: 0.5 gives "0.500000000 ", 2.5 gives "2.50000000 " and a whole 3
    // gives "3 ". A non-zero fraction keeps its trailing zeros.
    long long rad = 100000000;
    if (n == 0)
        von += '0';
    while (n) {
        von += cifry[--n];
        rad /= 10;
        zlomok /= 10;
    }
    if (zlomok) {
        von += '.';
        for (; rad; rad /= 10)
            von += static_cast<char>('0' + (zlomok / rad) % 10);
    }
    von += ' ';
}

// Four upper-case hexadecimal digits of the low 16 bits, as a two-byte code in a hex string: 0x10D
// gives "010D".
void Hex4(std::string& von, unsigned hodnota)
{
    static constexpr char kCifry[] = "0123456789ABCDEF";
    for (int posun = 12; posun >= 0; posun -= 4)
        von += kCifry[(hodnota >> posun) & 0xF];
}

// Decodes UTF-8 into code points. A malformed or cut-off sequence becomes U+FFFD and only its
// first byte is skipped, so decoding picks up again at the next byte; "č", bytes C4 8D, gives
// (0x04 << 6) | 0x0D = U+010D.
std::u32string ZUtf8(std::string_view text)
{
    std::u32string von;
    von.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
        // 11110xxx four. Any other lead byte, a stray continuation byte included, gives length 0
        // and so counts as malformed.
        int dlzka = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t znak = dlzka == 1 ? b : dlzka == 2 ? b & 0x1F : dlzka == 3 ? b & 0x0F : b & 0x07;
        bool dobre = dlzka > 0 && i + static_cast<std::size_t>(dlzka) <= text.size();
        for (int k = 1; dobre && k < dlzka; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            dobre = (c >> 6) == 2;
            znak = (znak << 6) | (c & 0x3F);
        }
        if (!dobre) {
            von += U'\uFFFD';
            ++i;
            continue;
        }
        von += znak;
        i += static_cast<std::size_t>(dlzka);
    }
    return von;
}

// Deflates into a buffer of compressBound size, zlib's upper bound, then cuts it to the length
// compress2 reports; any zlib failure throws.
std::string Zbal(std::string_view data)
{
    uLongf dlzka = compressBound(static_cast<uLong>(data.size()));
    std::string von(dlzka, '\0');
    if (compress2(reinterpret_cast<Bytef*>(von.data()), &dlzka,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ChybaDokumentuPdf("PDF sa nepodarilo skomprimovať");
    von.resize(dlzka);
    return von;
}

// A literal string of UTF-16 with its byte-order mark, as readers take a
// document's information.
std::string TextInfo(std::string_view utf8)
{
    std::string von = "(\xFE\xFF";
    const auto bajt = [&von](unsigned b) {
        const char c = static_cast<char>(b);
        // Escaping works per byte of UTF-16, not per character. A byte equal to a parenthesis or
        // backslash, such as the low byte of U+0128, is escaped so the literal string stays
        // balanced.
        if (c == '(' || c == ')' || c == '\\')
            von += '\\';
        von += c;
    };
    for (char32_t z : ZUtf8(utf8)) {
        // Characters above U+FFFF become a surrogate pair: U+1F600 gives 0xF600, then D83D and
        // DE00.
        if (z >= 0x10000) {
            z -= 0x10000;
            const unsigned vysoky = 0xD800 + (z >> 10);
            const unsigned nizky = 0xDC00 + (z & 0x3FF);
            bajt(vysoky >> 8), bajt(vysoky & 0xFF), bajt(nizky >> 8), bajt(nizky & 0xFF);
        } else {
            bajt(z >> 8), bajt(z & 0xFF);
        }
    }
    return von + ")";
}

struct Farby {
    double r, g, b;
};

// Colour channels from 0..255 to the 0..1 range the PDF colour operators take; 255 gives 1 and 51
// gives 0.2.
Farby ZFarby(Farba f)
{
    return {f.r / 255.0, f.g / 255.0, f.b / 255.0};
}

} // namespace

// A font the document uses, and every original glyph number drawn in it on any page. The set keeps
// them sorted and once each; this is the list handed to the subsetter.
struct DokumentPdf::PouzitePismo {
    const PismoPdf* pismo;
    std::set<std::uint32_t> glyfy;
};

// A glyph's number written into a page before the font's subset gives it its
// own: patched in place once the subset is made.
struct Odkaz {
    // Offset in the page's content of the first of the four hex digits to overwrite.
    std::size_t miesto;
    // Index of the font in pisma_, which is also its /F number.
    int pismo;
    std::uint32_t glyf;
};

// One page: its uncompressed content stream, its placeholders, and the font indices it uses, which
// alone go into its resources.
struct DokumentPdf::Strana {
    std::string obsah;
    std::vector<Odkaz> odkazy;
    std::set<int> pisma;
};

// Layout units map to PDF points one to one. Font, size, weight, pen and colour survive
// NovaStrana, because one object serves all pages.
class DokumentPdf::PlochaStrany : public Plocha {
public:
    explicit PlochaStrany(DokumentPdf& dokument)
        : dokument_(dokument)
    {
    }

    void Zacni(Strana& strana)
    {
        strana_ = &strana;
        std::string& o = strana.obsah;
        o += "/GSa gs /CSp cs /CSp CS\n";
        // The matrix 1 0 0 -1 0 H flips y and moves the origin to the page top, so layout y = 0
        // lies on the top edge and y = H on the bottom.
        Cislo(o += "1 0 0 -1 0 ", dokument_.vyska_);
        o += "cm\n";
    }

    void NastavPismo(std::string_view nazov) override
    {
        // A change of family or weight drops the cached face; the next call to Pismo() looks it up
        // again.
        if (rodina_ != nazov) {
            rodina_ = nazov;
            pismo_ = nullptr;
        }
    }
    // Rounds to the nearest whole point, at least 1: 10.5 gives 11 and 0.3 gives 1. A size outside
    // 0..10000 leaves the previous one.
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

    // Sums the shaped advances of every run in 1/64 point, the same ones Napis places, so
    // measuring and drawing agree: three glyphs of 448 give 1344 / 64 = 21.
    double SirkaTextu(std::string_view text) override
    {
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
        // y is the top of the line; the baseline lies the ascent below it, rounded to a whole
        // unit, so an ascent of 9.4 at y = 100 gives 109.
        const double ascent = static_cast<double>(Pismo().Ascent64(velkost_)) / 64;
        Napis(x, y + std::floor(ascent + 0.5), text);
    }

    void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                   std::string_view text) override
    {
        if (text.empty())
            return;
        double x = vlavo;
        // Centred text starts half the spare width in: a 40-wide text in a 100-wide field starts
        // 30 in. The baseline here uses the unrounded ascent.
        if (naStred)
            x += (sirka - SirkaTextu(text)) / 2;
        Napis(x, hore + static_cast<double>(Pismo().Ascent64(velkost_)) / 64, text);
    }

    // From x1 = 10 to x2 = 20 the stroked path runs from 10 to 19.
    void Ramcek(int x1, int y1, int x2, int y2) override
    {
        // The second corner is the first unit outside, as on the other surfaces.
        Tah(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    }
    void Obrys(double vlavo, double hore, double sirka, double vyska) override
    {
        Tah(vlavo, hore, sirka, vyska);
    }

    // Unlike Ramcek, this covers the full x2 - x1 by y2 - y1. Only the fill colour is set, so the
    // stroke colour is left as it was.
    void VyplnBielou(int x1, int y1, int x2, int y2) override
    {
        std::string& o = strana_->obsah;
        Vypln(Farba{255, 255, 255});
        Obdlznik4(x1, y1, x2 - x1, y2 - y1);
        o += "f\n";
    }

    void Ciara(double x1, double y1, double x2, double y2) override
    {
        std::string& o = strana_->obsah;
        Pero();
        Cislo(o, x1), Cislo(o, y1), o += "m\n";
        Cislo(o, x2), Cislo(o, y2), o += "l\nS\n";
    }

    void Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln) override
    {
        std::string& o = strana_->obsah;
        Pero();
        if (vypln)
            Vypln(*vypln);
        // Four Bézier quarters, as a circle is drawn everywhere else.
        const double k = polomer * 0.5522847498;
        // The path starts at the rightmost point and goes through the bottom, the left and the top
        // back to it; d, the larger y, is the lower edge on the page.
        const double l = stredX - polomer, p = stredX + polomer;
        const double h = stredY - polomer, d = stredY + polomer;
        const auto bod = [&o](double x, double y) { Cislo(o, x), Cislo(o, y); };
        bod(p, stredY), o += "m\n";
        bod(p, stredY + k), bod(stredX + k, d), bod(stredX, d), o += "c\n";
        bod(stredX - k, d), bod(l, stredY + k), bod(l, stredY), o += "c\n";
        bod(l, stredY - k), bod(stredX - k, h), bod(stredX, h), o += "c\n";
        bod(stredX + k, h), bod(p, stredY - k), bod(p, stredY), o += "c\n";
        // B* fills by the even-odd rule and strokes; without a fill colour only the outline is
        // stroked.
        o += vypln ? "h\nB*\n" : "h\nS\n";
    }

    void Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln) override
    {
        // Pen colour and width go first, then the fill colour, and B both fills and strokes.
        Pero();
        Vypln(vypln);
        Obdlznik4(vlavo, hore, sirka, vyska);
        strana_->obsah += "B\n";
    }

private:
    struct Beh {
        const PismoPdf* pismo;
        std::vector<GlyfPdf> glyfy;
    };

    // Looks the face up once after each change of family or weight and caches it; a family
    // PismoPdf cannot find throws ChybaDokumentuPdf.
    const PismoPdf& Pismo()
    {
        if (!pismo_) {
            pismo_ = PismoPdf::Najdi(rodina_, tucne_);
            if (!pismo_)
                throw ChybaDokumentuPdf("písmo „" + rodina_ + "“ sa nenašlo");
        }
        return *pismo_;
    }

    // The text cut where a character needs another face than the one before.
    std::vector<Beh> Behy(std::string_view text)
    {
        const PismoPdf& hlavne = Pismo();
        const std::u32string znaky = ZUtf8(text);
        std::vector<Beh> behy;
        std::size_t zaciatok = 0;
        const PismoPdf* pismo = nullptr;
        // The loop runs one index past the end, where the face is nullptr, so the last run is
        // always closed. If "€" in "a€b" comes from another face, this gives three runs, each
        // shaped at the current size; empty text gives none.
        for (std::size_t i = 0; i <= znaky.size(); ++i) {
            const PismoPdf* toto = i < znaky.size() ? &hlavne.PreZnak(znaky[i]) : nullptr;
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
        // x64 carries on across runs, so each run starts where the one before ended.
        const std::int64_t y64 = static_cast<std::int64_t>(baseline * 64);
        const Farby f = ZFarby(farba_);
        for (const Beh& b : Behy(text)) {
            const int index = dokument_.IndexPisma(*b.pismo);
            strana_->pisma.insert(index);
            // q and Q around each run keep its colour and font from reaching later operators.
            o += "q\n/CSp cs ";
            Cislo(o, f.r), Cislo(o, f.g), Cislo(o, f.b);
            o += "scn\n/GSa gs\nBT\n/F";
            o += std::to_string(index);
            o += ' ';
            Cislo(o, velkost_);
            // This text matrix flips y back so the glyphs stand upright under the page's flipped
            // matrix; y offsets are therefore written negated.
            o += "Tf 1 0 0 -1 0 0 Tm\n";
            std::int64_t predX = 0, predY = 0;
            for (const GlyfPdf& g : b.glyfy) {
                // Td moves relative to the previous glyph's start, so each glyph is placed by its
                // absolute 1/64 position minus the last one; the first is measured from 0, 0.
                Cislo(o, static_cast<double>(x64 - predX) / 64);
                Cislo(o, static_cast<double>(predY - y64) / 64);
                o += "Td <";
                // The recorded offset is that of the first placeholder digit, just after the '<';
                // Dokonci overwrites those four digits with the subset's glyph number.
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
        // The width is in layout units. Cap style 2 is projecting square and join style 2 is
        // bevel; the empty dash array draws solid lines.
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

    // Under the flipped matrix the rectangle's height extends downward from y.
    void Obdlznik4(double x, double y, double sirka, double vyska)
    {
        std::string& o = strana_->obsah;
        Cislo(o, x), Cislo(o, y), Cislo(o, sirka), Cislo(o, vyska);
        o += "re\n";
    }

    void Tah(double x, double y, double sirka, double vyska)
    {
        Pero();
        Obdlznik4(x, y, sirka, vyska);
        strana_->obsah += "S\n";
    }

    DokumentPdf& dokument_;
    Strana* strana_ = nullptr;
    // Used until NastavPismo and NastavVelkost are called.
    std::string rodina_ = "Times New Roman";
    bool tucne_ = false;
    int velkost_ = 12;
    int pero_ = 1;
    Farba farba_;
    // The cached face for rodina_ and tucne_; it stays null until Pismo() needs it.
    const PismoPdf* pismo_ = nullptr;
};

DokumentPdf::DokumentPdf(double sirka, double vyska)
    : sirka_(sirka)
    , vyska_(vyska)
    , plocha_(std::make_unique<PlochaStrany>(*this))
{
}

DokumentPdf::~DokumentPdf() = default;

// Each call adds a page and turns the single surface to it. The reference returned is the same
// object every time and draws only on the newest page.
Plocha& DokumentPdf::NovaStrana()
{
    strany_.push_back(std::make_unique<Strana>());
    plocha_->Zacni(*strany_.back());
    return *plocha_;
}

// Finds a face by address and adds it on first use. The index is both the /F name on the pages and
// the position of its subset in Dokonci.
int DokumentPdf::IndexPisma(const PismoPdf& pismo)
{
    for (std::size_t i = 0; i < pisma_.size(); ++i)
        if (pisma_[i]->pismo == &pismo)
            return static_cast<int>(i);
    pisma_.push_back(std::make_unique<PouzitePismo>(PouzitePismo{&pismo, {}}));
    return static_cast<int>(pisma_.size() - 1);
}

namespace {

// Writes objects in order into one string and keeps each object's byte offset for the
// cross-reference table.
class Zapisovac {
public:
    // Object numbers are handed out first, so that objects can name each other.
    int Novy()
    {
        // Numbers start at 1, since 0 is the table's free entry; a number's offset stays 0 until
        // Objekt writes that object.
        polohy_.push_back(0);
        return static_cast<int>(polohy_.size());
    }

    void Objekt(int cislo, std::string_view telo)
    {
        polohy_[static_cast<std::size_t>(cislo - 1)] = von_.size();
        von_ += std::to_string(cislo);
        von_ += " 0 obj\n";
        von_ += telo;
        von_ += "\nendobj\n";
    }

    // /Length counts the bytes exactly as passed, so compressed data arrives already compressed,
    // with its /Filter in slovnik.
    void Prud(int cislo, std::string_view slovnik, std::string_view data)
    {
        std::string telo = "<<\n";
        telo += slovnik;
        telo += "/Length " + std::to_string(data.size()) + "\n>>\nstream\n";
        telo += data;
        telo += "\nendstream";
        Objekt(cislo, telo);
    }

    std::string Dokonci(int koren, int info)
    {
        const std::size_t xref = von_.size();
        // One row per object after the free entry 0, each offset in ten digits, as the table's
        // fixed-width rows require: 15 becomes 0000000015.
        von_ += "xref\n0 " + std::to_string(polohy_.size() + 1) + "\n0000000000 65535 f \n";
        char riadok[32];
        for (std::size_t p : polohy_) {
            std::snprintf(riadok, sizeof riadok, "%010zu 00000 n \n", p);
            von_ += riadok;
        }
        von_ += "trailer\n<<\n/Size " + std::to_string(polohy_.size() + 1) + "\n/Info " +
                std::to_string(info) + " 0 R\n/Root " + std::to_string(koren) +
                " 0 R\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(von_);
    }

    std::string von_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

private:
    std::vector<std::size_t> polohy_;
};

std::string R(int cislo)
{
    return std::to_string(cislo) + " 0 R";
}

} // namespace

// Five objects are numbered up front so the fonts and pages can refer to them; the page tree is
// written last, once its kids are known.
std::string DokumentPdf::Dokonci(std::string_view tvorca, std::time_t cas)
{
    Zapisovac z;
    const int info = z.Novy();
    const int katalog = z.Novy();
    const int stromStran = z.Novy();
    const int stav = z.Novy();
    const int vzory = z.Novy();

    const std::tm utc = SvetovyCas(cas);
    char datum[32];
    std::strftime(datum, sizeof datum, "D:%Y%m%d%H%M%SZ", &utc);
    // The creation date is the given time in UTC, in the form D:YYYYMMDDHHmmSSZ.
    z.Objekt(info, "<<\n/Title ()\n/Creator " + TextInfo(tvorca) + "\n/Producer " +
                       TextInfo(tvorca) + "\n/CreationDate (" + datum + ")\n>>");
    z.Objekt(katalog, "<<\n/Type /Catalog\n/Pages " + R(stromStran) + "\n>>");
    z.Objekt(stav, "<<\n/Type /ExtGState\n/SA true\n/SM 0.02\n/ca 1.0\n/CA 1.0\n/AIS false\n"
                   "/SMask /None>>");
    z.Objekt(vzory, "[/Pattern /DeviceRGB]");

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
        // Podmnozina fills novy with each original glyph number's subset number; an empty file
        // counts as failure.
        const std::string subor = p.Podmnozina(glyfy, v.novy);
        if (subor.empty())
            throw ChybaDokumentuPdf("písmo „" + p.PostScript() + "“ sa nepodarilo vložiť");
        // The inverse map, indexed by subset number: novy {5 -> 1, 9 -> 2} gives stare [0, 5, 9],
        // and a subset number absent from novy keeps 0.
        std::vector<std::uint32_t> stare(v.novy.size() ? v.novy.rbegin()->second + 1 : 1, 0);
        for (const auto& [s, n] : v.novy)
            stare[n] = s;

        const int typ0 = v.objekt = z.Novy();
        const int popis = z.Novy();
        const int subFont = z.Novy();
        const int cidFont = z.Novy();
        const int unicode = z.Novy();
        const int cidSet = z.Novy();
        // A subset tag per font from its index: 0 gives TLVXAA+ and 27 gives TLVXBB+.
        const std::string znacka =
            std::string("TLVX") + char('A' + (i / 26) % 26) + char('A' + i % 26) + "+";
        // Scales font units to the 1000-per-em glyph space: at 2048 units per em, a 1024-unit
        // advance becomes 500.
        const double naTisic = 1000.0 / p.JednotkyNaEm();
        std::string d = "<< /Type /FontDescriptor\n/FontName /" + znacka + p.PostScript() +
                        "\n/Flags 4 \n/FontBBox [";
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

        std::string w = "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /" + znacka +
                        p.PostScript() +
                        "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement "
                        "0 >>\n/FontDescriptor " +
                        R(popis) + "\n/CIDToGIDMap /Identity\n/W [0 [";
        // Widths for CIDs 0, 1, 2 and on, in order. With /CIDToGIDMap /Identity and Identity-H,
        // each CID is the subset glyph number the pages carry.
        for (std::uint32_t g : stare)
            w += std::to_string(std::lround(p.PosunJednotky(g) * naTisic)) + ' ';
        w += "]\n]\n>>";
        z.Objekt(cidFont, w);

        std::string c = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> "
                        "def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        const std::size_t pocet = stare.size();
        // CID 0 gets a range of its own, and the rest get ranges of at most 100 starting at CID 1.
        // So 250 CIDs give 1 + (250 + 98) / 100 = 4 ranges: 0, 1–100, 101–200 and 201–249.
        c += std::to_string(1 + (pocet + 98) / 100) + " beginbfrange\n<0000> <0000> <0000>\n";
        for (std::size_t od = 1; od < pocet; od += 100) {
            const std::size_t po = std::min(pocet, od + 100);
            c += '<', Hex4(c, static_cast<unsigned>(od)), c += "> <";
            Hex4(c, static_cast<unsigned>(po - 1)), c += "> [";
            for (std::size_t k = od; k < po; ++k) {
                char32_t u = p.Znak(stare[k]);
                c += '<';
                // Code points above U+FFFF map to a surrogate pair, computed as in TextInfo.
                if (u >= 0x10000) {
                    u -= 0x10000;
                    Hex4(c, 0xD800 + (u >> 10));
                    u = 0xDC00 + (u & 0x3FF);
                }
                Hex4(c, u);
                c += "> ";
            }
            c += "]\n";
        }
        c += "endbfrange\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
        z.Prud(unicode, "", c);
        z.Objekt(typ0, "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + znacka + p.PostScript() +
                           "\n/Encoding /Identity-H\n/DescendantFonts [" + R(cidFont) +
                           "]\n/ToUnicode " + R(unicode) + ">>");
        // One bit per CID, most significant bit first, all set: 10 CIDs give the bytes FF C0.
        std::string bity((pocet + 7) / 8, '\0');
        for (std::size_t k = 0; k < pocet; ++k)
            bity[k / 8] = static_cast<char>(bity[k / 8] | (0x80 >> (k % 8)));
        z.Prud(cidSet, "", bity);
        vlozene.push_back(std::move(v));
    }

    std::string deti;
    for (const auto& strana : strany_) {
        // Each patch writes four digits over four, so every other recorded offset stays valid; a
        // glyph missing from novy becomes 0. Patching has to come before the page is compressed.
        for (const Odkaz& o : strana->odkazy) {
            const auto& novy = vlozene[static_cast<std::size_t>(o.pismo)].novy;
            const auto it = novy.find(o.glyf);
            std::string hex;
            Hex4(hex, it == novy.end() ? 0 : it->second);
            strana->obsah.replace(o.miesto, 4, hex);
        }
        const int objekt = z.Novy();
        const int obsah = z.Novy();
        const int zdroje = z.Novy();
        const int poznamky = z.Novy();
        std::string rozmer;
        Cislo(rozmer, sirka_);
        Cislo(rozmer, vyska_);
        // Drops the blank Cislo leaves after the height.
        rozmer.pop_back();
        z.Objekt(objekt, "<<\n/Type /Page\n/Parent " + R(stromStran) + "\n/Contents " + R(obsah) +
                             "\n/Resources " + R(zdroje) + "\n/Annots " + R(poznamky) +
                             "\n/MediaBox [0 0 " + rozmer + "]\n>>");
        z.Prud(obsah, "/Filter /FlateDecode\n", Zbal(strana->obsah));
        std::string pisma;
        // Only the fonts this page used, named /F<index> to match the Tf operators in its content.
        for (int i : strana->pisma)
            pisma += "/F" + std::to_string(i) + ' ' +
                     R(vlozene[static_cast<std::size_t>(i)].objekt) + '\n';
        z.Objekt(zdroje, "<<\n/ColorSpace <<\n/PCSp " + R(vzory) +
                             "\n/CSp /DeviceRGB\n/CSpg /DeviceGray\n>>\n/ExtGState <<\n/GSa " +
                             R(stav) + "\n>>\n/Pattern <<\n>>\n/Font <<\n" + pisma +
                             ">>\n/XObject <<\n>>\n>>");
        z.Objekt(poznamky, "[ ]");
        deti += R(objekt) + '\n';
    }
    // /Count is the number of pages NovaStrana created, each listed once among the kids.
    z.Objekt(stromStran, "<<\n/Type /Pages\n/Kids \n[\n" + deti + "]\n/Count " +
                             std::to_string(strany_.size()) +
                             "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>");
    return z.Dokonci(katalog, info);
}
