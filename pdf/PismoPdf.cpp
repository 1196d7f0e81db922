/*
 * Finds, loads and keeps font faces for the PDF writer. Fontconfig picks a file for a family and
 * weight, and HarfBuzz loads it once per file and index into a cache that is never emptied. A face
 * whose outlines or licence bar embedding is swapped for the first embeddable face in fontconfig's
 * sorted fallback list. Each loaded face carries metrics read straight from its hhea, head and
 * OS/2 tables, a glyph-to-character table for text extraction, and a scale rounded as FreeType
 * rounds it. Tvaruj shapes text into glyphs with 26.6 advances, and Podmnozina later cuts the face
 * down to the glyphs used and reports how they were renumbered. Najdi, NevlozitelnyVyber and
 * PreZnak take the one mutex, and they call Nacitaj and Nahradne only while holding it.
 */
#include "PismoPdf.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

// Every face loaded in this run, by file and index; none is ever unloaded, so
// a page may hold on to the faces it drew with.
std::mutex zamok;
// A function-local static, so the map exists on first use; each unique_ptr owns its face for the
// rest of the run, which keeps returned raw pointers valid.
std::map<std::pair<std::string, unsigned>, std::unique_ptr<PismoPdf>>& Nacitane()
{
    static std::map<std::pair<std::string, unsigned>, std::unique_ptr<PismoPdf>> nacitane;
    return nacitane;
}

// The file the font configuration chooses for a family and cut, and the files
// it would fall back to, in its order.
struct Volba {
    std::string subor;
    unsigned index = 0;
    FcCharSet* znaky = nullptr; // owned by the sorted set below
};

// The sorted set is kept next to the choices because each choice's character set points into it;
// it is never destroyed.
struct Zoznam {
    std::vector<Volba> volby;
    FcFontSet* sada = nullptr;
};

// The pattern asks for an upright, scalable face at regular or bold weight, after the
// configuration's and the default substitutions, as fontconfig's own matching expects; the caller
// destroys it.
FcPattern* Vzor(const std::string& rodina, bool tucne)
{
    FcPattern* vzor = FcPatternCreate();
    FcPatternAddString(vzor, FC_FAMILY, reinterpret_cast<const FcChar8*>(rodina.c_str()));
    FcPatternAddInteger(vzor, FC_WEIGHT, tucne ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(vzor, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(vzor, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, vzor, FcMatchPattern);
    FcDefaultSubstitute(vzor);
    return vzor;
}

// Fails only when the pattern names no file; a missing index leaves it 0.
bool Subor(FcPattern* p, std::string& subor, unsigned& index)
{
    FcChar8* s = nullptr;
    int i = 0;
    if (FcPatternGetString(p, FC_FILE, 0, &s) != FcResultMatch)
        return false;
    FcPatternGetInteger(p, FC_INDEX, 0, &i);
    subor = reinterpret_cast<const char*>(s);
    index = static_cast<unsigned>(i);
    return true;
}

// Sorts once per family and weight and caches the list, a failed sort included, as an empty list.
// With trim on, FcFontSort leaves out fonts that add no characters to those before them.
const Zoznam& Nahradne(const std::string& rodina, bool tucne)
{
    static std::map<std::pair<std::string, bool>, Zoznam> zoznamy;
    auto [it, nove] = zoznamy.try_emplace({rodina, tucne});
    if (nove) {
        FcPattern* vzor = Vzor(rodina, tucne);
        FcResult vysledok;
        it->second.sada = FcFontSort(nullptr, vzor, FcTrue, nullptr, &vysledok);
        FcPatternDestroy(vzor);
        if (it->second.sada)
            for (int i = 0; i < it->second.sada->nfont; ++i) {
                Volba v;
                if (!Subor(it->second.sada->fonts[i], v.subor, v.index))
                    continue;
                FcPatternGetCharSet(it->second.sada->fonts[i], FC_CHARSET, 0, &v.znaky);
                it->second.volby.push_back(v);
            }
    }
    return it->second;
}

// The files of faces the configuration chose but the writer cannot embed.
std::map<std::pair<std::string, bool>, std::string>& Nevlozitelne()
{
    // Keyed by the requested family and weight, holding the matched file that was turned down.
    static std::map<std::pair<std::string, bool>, std::string> nevlozitelne;
    return nevlozitelne;
}

// Rounds half up to 26.6 fixed point: 10.3 gives floor(659.2 + 0.5) = 659.
std::int64_t Zaokruhli64(double x)
{
    return static_cast<std::int64_t>(std::floor(x * 64 + 0.5));
}

} // namespace

PismoPdf::~PismoPdf()
{
    hb_font_destroy(font_);
    hb_face_destroy(face_);
}

// Returns nullptr when the file cannot be read or the index names no face, since HarfBuzz then
// gives an empty face with no glyphs; such failures are not cached and are tried again on the next
// call.
PismoPdf* PismoPdf::Nacitaj(const std::string& subor, unsigned index)
{
    auto& nacitane = Nacitane();
    if (auto it = nacitane.find({subor, index}); it != nacitane.end())
        return it->second.get();
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(subor.c_str());
    if (!blob)
        return nullptr;
    hb_face_t* face = hb_face_create(blob, index);
    // The face holds its own reference to the blob, so this one can go.
    hb_blob_destroy(blob);
    if (hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        return nullptr;
    }
    std::unique_ptr<PismoPdf> p(new PismoPdf);
    p->subor_ = subor;
    p->face_ = face;
    p->upem_ = hb_face_get_upem(face);
    p->font_ = hb_font_create(face);
    // A scale of one em per em, so advances and metrics below come back in font units.
    hb_font_set_scale(p->font_, static_cast<int>(p->upem_), static_cast<int>(p->upem_));
    hb_font_make_immutable(p->font_);

    hb_position_t h = 0;
    // The metrics the window's text layout takes: the horizontal header's.
    hb_blob_t* hhea = hb_face_reference_table(face, HB_TAG('h', 'h', 'e', 'a'));
    unsigned dlzka = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(hb_blob_get_data(hhea, &dlzka));
    const auto int16 = [](const unsigned char* b) {
        return static_cast<int>(static_cast<std::int16_t>((b[0] << 8) | b[1]));
    };
    // hhea keeps the ascender at byte 4 and the descender at byte 6; the descent is stored as a
    // positive distance.
    if (dlzka >= 8) {
        p->ascent_ = int16(d + 4);
        p->descent_ = -int16(d + 6);
    }
    hb_blob_destroy(hhea);
    hb_blob_t* head = hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd'));
    d = reinterpret_cast<const unsigned char*>(hb_blob_get_data(head, &dlzka));
    // head keeps xMin, yMin, xMax and yMax at bytes 36 to 42.
    if (dlzka >= 44)
        for (int i = 0; i < 4; ++i)
            p->ramec_[i] = int16(d + 36 + 2 * i);
    hb_blob_destroy(head);
    // Outlines the writer embeds as TrueType, and a licence that allows
    // embedding them (fsType neither "restricted" alone nor bitmaps only).
    const auto ma = [face](hb_tag_t tag) {
        hb_blob_t* t = hb_face_reference_table(face, tag);
        const bool je = hb_blob_get_length(t) > 0;
        hb_blob_destroy(t);
        return je;
    };
    unsigned fsType = 0;
    hb_blob_t* os2 = hb_face_reference_table(face, HB_TAG('O', 'S', '/', '2'));
    d = reinterpret_cast<const unsigned char*>(hb_blob_get_data(os2, &dlzka));
    // fsType sits at byte 8 of OS/2; with no such table it stays 0, which allows embedding.
    if (dlzka >= 10)
        fsType = static_cast<unsigned>((d[8] << 8) | d[9]);
    hb_blob_destroy(os2);
    p->vlozitelne_ = ma(HB_TAG('g', 'l', 'y', 'f')) && ma(HB_TAG('l', 'o', 'c', 'a')) &&
                     (fsType & 0xF) != 0x2 && !(fsType & 0x200);
    if (hb_ot_metrics_get_position(p->font_, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &h))
        p->hrubkaTahu_ = h;
    // FreeType's scale of one pixel per em in 16.16, as it rounds it.
    p->mierka_ = ((std::int64_t{64} << 16) + p->upem_ / 2) / p->upem_;

    // When the font has no PostScript name, the zero return leaves the fixed name "Pismo".
    char meno[256];
    unsigned velkost = sizeof meno;
    if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &velkost,
                            meno) > 0)
        p->postScript_ = meno;
    else
        p->postScript_ = "Pismo";

    // Each glyph's first character, for the text a reader takes out of the
    // page; not a control character, so that a blank copies as a blank and
    // not as the tab some fonts draw with the same glyph.
    p->znaky_.assign(hb_face_get_glyph_count(face), 0);
    hb_set_t* kody = hb_set_create();
    hb_face_collect_unicodes(face, kody);
    // Codepoints come in ascending order, so a glyph reached from several keeps the lowest one;
    // codepoints above the Basic Multilingual Plane and glyph 0 are left out.
    for (hb_codepoint_t k = HB_SET_VALUE_INVALID; hb_set_next(kody, &k);) {
        hb_codepoint_t g = 0;
        if (k >= 0x20 && k < 0x10000 && hb_font_get_nominal_glyph(p->font_, k, &g) && g != 0 &&
            g < p->znaky_.size() && p->znaky_[g] == 0)
            p->znaky_[g] = k;
    }
    hb_set_destroy(kody);

    PismoPdf* vysledok = p.get();
    nacitane.emplace(std::make_pair(subor, index), std::move(p));
    return vysledok;
}

// Each family and weight is resolved once, and a null result is cached too. The loaded face is
// stamped with the family and weight so PreZnak can reach the same fallback list; a face reached
// by two requests keeps the last one's.
const PismoPdf* PismoPdf::Najdi(std::string_view rodina, bool tucne)
{
    const std::lock_guard<std::mutex> z(zamok);
    static std::map<std::pair<std::string, bool>, PismoPdf*> najdene;
    const std::pair<std::string, bool> kluc{std::string(rodina), tucne};
    if (auto it = najdene.find(kluc); it != najdene.end())
        return it->second;
    PismoPdf* pismo = nullptr;
    FcPattern* vzor = Vzor(kluc.first, tucne);
    FcResult vysledok;
    if (FcPattern* zhoda = FcFontMatch(nullptr, vzor, &vysledok)) {
        std::string subor;
        unsigned index = 0;
        if (Subor(zhoda, subor, index))
            pismo = Nacitaj(subor, index);
        FcPatternDestroy(zhoda);
        // The rejected file is recorded and the first loadable, embeddable face in sorted order is
        // taken; if none exists the result stays null.
        if (pismo && !pismo->vlozitelne_) {
            Nevlozitelne()[kluc] = subor;
            pismo = nullptr;
            for (const Volba& v : Nahradne(kluc.first, tucne).volby)
                if (PismoPdf* p = Nacitaj(v.subor, v.index); p && p->vlozitelne_) {
                    pismo = p;
                    break;
                }
        }
    }
    FcPatternDestroy(vzor);
    if (pismo) {
        pismo->rodina_ = kluc.first;
        pismo->tucne_ = tucne;
    }
    najdene.emplace(kluc, pismo);
    return pismo;
}

// Empty when the choice could be embedded or was never asked for.
std::string PismoPdf::NevlozitelnyVyber(std::string_view rodina, bool tucne)
{
    const std::lock_guard<std::mutex> z(zamok);
    if (const auto it = Nevlozitelne().find({std::string(rodina), tucne});
        it != Nevlozitelne().end())
        return it->second;
    return {};
}

bool PismoPdf::MaZnak(char32_t znak) const
{
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(font_, znak, &g) && g != 0;
}

// A control character or a character this face has keeps this face. Otherwise the first fallback
// whose fontconfig character set claims it, that is embeddable and really maps it, is taken;
// reaching this face's own file in the list ends the search with this face.
const PismoPdf& PismoPdf::PreZnak(char32_t znak) const
{
    if (MaZnak(znak) || znak < 0x20)
        return *this;
    const std::lock_guard<std::mutex> z(zamok);
    for (const Volba& v : Nahradne(rodina_, tucne_).volby) {
        if (!v.znaky || !FcCharSetHasChar(v.znaky, znak))
            continue;
        if (v.subor == subor_)
            return *this;
        if (const PismoPdf* p = Nacitaj(v.subor, v.index); p && p->vlozitelne_ && p->MaZnak(znak))
            return *p;
    }
    return *this;
}

// Direction and script are guessed from the text and kerning is switched off, so each advance is
// the glyph's own; after shaping, each info's codepoint holds a glyph id.
std::vector<GlyfPdf> PismoPdf::Tvaruj(const std::u32string& text, int velkost) const
{
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buf);
    static const hb_feature_t bezKerningu{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START,
                                          HB_FEATURE_GLOBAL_END};
    hb_shape(font_, buf, &bezKerningu, 1);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    std::vector<GlyfPdf> glyfy;
    glyfy.reserve(n);
    const std::int64_t xs = mierka_ * velkost;
    for (unsigned i = 0; i < n; ++i) {
        // FreeType's unhinted advance in 16.16 pixels, cut to 26.6 as the
        // window's layout takes it.
        const std::int64_t linearny = (PosunJednotky(info[i].codepoint) * xs + 32) / 64;
        // With upem 1000, mierka_ is (4194304 + 500) / 1000 = 4194, and at size 12 xs is 50328; an
        // advance of 500 units gives (25164000 + 32) / 64 = 393188, and 393188 >> 10 = 383 in
        // 26.6, just under 6 pixels.
        glyfy.push_back({info[i].codepoint, linearny >> 10});
    }
    hb_buffer_destroy(buf);
    return glyfy;
}

int PismoPdf::PosunJednotky(std::uint32_t glyf) const
{
    return static_cast<int>(hb_font_get_glyph_h_advance(font_, glyf));
}

// 0 for a glyph no character maps to, or past the font's glyph count.
char32_t PismoPdf::Znak(std::uint32_t glyf) const
{
    return glyf < znaky_.size() ? znaky_[glyf] : 0;
}

std::int64_t PismoPdf::Ascent64(int velkost) const
{
    // Ascent 1854 at upem 2048 and size 12 is 10.863 pixels, 695.25 in 26.6, rounded to 695.
    return Zaokruhli64(double(ascent_) * velkost / upem_);
}

std::int64_t PismoPdf::Descent64(int velkost) const
{
    return Zaokruhli64(double(descent_) * velkost / upem_);
}

// Returns the subset font's bytes, or empty when HarfBuzz fails; novy is cleared and filled only
// once a plan exists, and glyph 0 is always kept.
std::string PismoPdf::Podmnozina(const std::vector<std::uint32_t>& glyfy,
                                 std::map<std::uint32_t, std::uint32_t>& novy) const
{
    hb_subset_input_t* vstup = hb_subset_input_create_or_fail();
    if (!vstup)
        return {};
    hb_set_t* g = hb_subset_input_glyph_set(vstup);
    hb_set_add(g, 0);
    for (std::uint32_t glyf : glyfy)
        hb_set_add(g, glyf);
    // A PDF reader needs the outlines and the metrics only; the names stay,
    // every record of them, as the font's licence asks.
    hb_set_clear(hb_subset_input_set(vstup, HB_SUBSET_SETS_UNICODE));
    hb_set_t* zahod = hb_subset_input_set(vstup, HB_SUBSET_SETS_DROP_TABLE_TAG);
    hb_tag_t tagy[64];
    unsigned pocet = 64;
    // At most 64 tags are written and pocet becomes the count written; each listed table except
    // the eight below is dropped.
    hb_face_get_table_tags(face_, 0, &pocet, tagy);
    for (unsigned i = 0; i < pocet; ++i)
        switch (tagy[i]) {
        case HB_TAG('O', 'S', '/', '2'):
        case HB_TAG('g', 'l', 'y', 'f'):
        case HB_TAG('h', 'e', 'a', 'd'):
        case HB_TAG('h', 'h', 'e', 'a'):
        case HB_TAG('h', 'm', 't', 'x'):
        case HB_TAG('l', 'o', 'c', 'a'):
        case HB_TAG('m', 'a', 'x', 'p'):
        case HB_TAG('n', 'a', 'm', 'e'):
            break;
        default:
            hb_set_add(zahod, tagy[i]);
        }
    // Every name ID and every language ID, so no name record is left out.
    hb_set_add_range(hb_subset_input_set(vstup, HB_SUBSET_SETS_NAME_ID), 0, 0x7FFF);
    hb_set_add_range(hb_subset_input_set(vstup, HB_SUBSET_SETS_NAME_LANG_ID), 0, 0xFFFF);
    // Without the hinting instructions: a reader scales the outlines to any
    // size, and they would be most of the file.
    hb_subset_input_set_flags(vstup, HB_SUBSET_FLAGS_NAME_LEGACY | HB_SUBSET_FLAGS_NOTDEF_OUTLINE |
                                         HB_SUBSET_FLAGS_NO_HINTING);
    std::string vysledok;
    if (hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(face_, vstup)) {
        const hb_map_t* mapa = hb_subset_plan_old_to_new_glyph_mapping(plan);
        novy.clear();
        const unsigned vsetky = hb_face_get_glyph_count(face_);
        // The subset renumbers glyphs, so novy is built from every old glyph the plan keeps, to
        // map the pages' glyph ids into the embedded font.
        for (hb_codepoint_t stary = 0; stary < vsetky; ++stary)
            if (const hb_codepoint_t nove = hb_map_get(mapa, stary); nove != HB_MAP_VALUE_INVALID)
                novy[stary] = nove;
        if (hb_face_t* podmnozina = hb_subset_plan_execute_or_fail(plan)) {
            hb_blob_t* blob = hb_face_reference_blob(podmnozina);
            unsigned dlzka = 0;
            const char* data = hb_blob_get_data(blob, &dlzka);
            vysledok.assign(data, dlzka);
            hb_blob_destroy(blob);
            hb_face_destroy(podmnozina);
        }
        hb_subset_plan_destroy(plan);
    }
    hb_subset_input_destroy(vstup);
    return vysledok;
}
