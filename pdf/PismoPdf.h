// A font as the PDF writer needs it: found by the font configuration as the
// window finds it, its glyphs and their advances, its metrics, and a subset of
// its file that holds only the glyphs a document used.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct hb_face_t;
struct hb_font_t;

// One glyph of a shaped text, its advance in 1/64 of a unit of the page.
struct GlyfPdf {
    std::uint32_t glyf;
    std::int64_t posun64;
};

class PismoPdf {
public:
    // The face of this family and cut that the font configuration gives, loaded
    // once a run and shared by every thread; nullptr when there is none. A
    // face that cannot be embedded is never chosen: the configuration's next
    // choice stands in for it.
    static const PismoPdf* Najdi(std::string_view rodina, bool tucne);
    // The file of the face the configuration gives for this family and cut
    // when Najdi found none because no face it offers can be embedded; empty
    // otherwise.
    static std::string NevlozitelnyVyber(std::string_view rodina, bool tucne);

    // Whether the face can be embedded as the writer embeds fonts: TrueType
    // outlines (a CFF-flavoured face cannot) that its licence lets embed.
    bool Vlozitelne() const { return vlozitelne_; }

    PismoPdf(const PismoPdf&) = delete;
    PismoPdf& operator=(const PismoPdf&) = delete;
    ~PismoPdf();

    // The face that stands in for a character this one lacks (the font
    // configuration's next choice that has it and can be embedded); this face
    // when none has it.
    const PismoPdf& PreZnak(char32_t znak) const;
    bool MaZnak(char32_t znak) const;

    // The glyphs of a UTF-32 run at a whole pixel size, placed as the
    // window's text layout places them: shaped without kerning, each advance
    // the unhinted one cut to 1/64.
    std::vector<GlyfPdf> Tvaruj(const std::u32string& text, int velkost) const;

    // Ascent and descent at a size, rounded to 1/64 of a unit.
    std::int64_t Ascent64(int velkost) const;
    std::int64_t Descent64(int velkost) const;

    const std::string& PostScript() const { return postScript_; }
    unsigned JednotkyNaEm() const { return upem_; }
    int AscentJednotky() const { return ascent_; }
    int DescentJednotky() const { return descent_; }
    int HrubkaTahu() const { return hrubkaTahu_; }
    const int* Ramec() const { return ramec_; } // xMin, yMin, xMax, yMax
    int PosunJednotky(std::uint32_t glyf) const;
    // The first character (lowest code) that the font maps to the glyph; 0 for none.
    char32_t Znak(std::uint32_t glyf) const;

    // The font file with only `glyfy` (and what they are built of); `novy` gets
    // each old glyph's number in the subset. Empty when it fails.
    std::string Podmnozina(const std::vector<std::uint32_t>& glyfy,
                           std::map<std::uint32_t, std::uint32_t>& novy) const;

private:
    PismoPdf() = default;
    static PismoPdf* Nacitaj(const std::string& subor, unsigned index);

    std::string subor_;
    bool vlozitelne_ = false;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    unsigned upem_ = 1000;
    int ascent_ = 0;
    int descent_ = 0;
    int hrubkaTahu_ = 0;
    int ramec_[4] = {};
    std::int64_t mierka_ = 0; // FreeType's x scale at one pixel, 16.16
    std::string postScript_;
    std::vector<char32_t> znaky_;
    // The family and cut this face was found for, whose fallbacks stand in
    // for the characters it lacks.
    std::string rodina_;
    bool tucne_ = false;
};
