// The part of the platform seam that both systems share.
#include "Platforma.h"

std::filesystem::path CestaZUtf8(std::string_view text)
{
    // The bytes are taken as UTF-8 through char8_t; a plain std::string would be read in the
    // system's narrow encoding instead.
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string Utf8(const std::filesystem::path& cesta)
{
    const std::u8string text = cesta.u8string();
    return std::string(text.begin(), text.end());
}

std::string PlnaCesta(std::string_view cesta)
{
    // A relative path is joined to the current working directory. lexically_normal then removes
    // "." and ".." as text, without touching the disk, so links stay unresolved; "a/../b.kr1"
    // becomes the working directory plus "b.kr1".
    return Utf8(std::filesystem::absolute(CestaZUtf8(cesta)).lexically_normal());
}

namespace {

class Kategoria final : public std::error_category {
public:
    const char* name() const noexcept override { return "talvenix-system"; }
    std::string message(int kod) const override
    {
        switch (static_cast<ChybaSystemu>(kod)) {
        case ChybaSystemu::OtvorenyInde:
            return "file is open in another program";
        case ChybaSystemu::LenNaCitanie:
            return "file is read-only";
        }
        // Any code other than the two reasons.
        return "unknown";
    }
};

} // namespace

const std::error_category& KategoriaSystemu()
{
    // A single instance for the whole process, because error codes compare their categories by
    // address.
    static const Kategoria kategoria;
    return kategoria;
}

std::error_code make_error_code(ChybaSystemu chyba)
{
    return {static_cast<int>(chyba), KategoriaSystemu()};
}
