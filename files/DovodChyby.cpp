/*
 * Maps a file error to a Slovak reason by testing portable conditions one after another; the first
 * that matches wins. An error matching none gets the system's own message after a Slovak prefix.
 */
#include "DovodChyby.h"

#include "Platforma.h"

#include <cerrno>

std::string DovodChyby(const std::error_code& chyba)
{
    // Comparing with std::errc uses the category's equivalence, so platform-specific codes of the
    // same condition match too.
    if (chyba == std::errc::no_such_file_or_directory)
        return "priečinok neexistuje";
    if (chyba == std::errc::permission_denied || chyba == std::errc::operation_not_permitted)
        return "prístup zamietnutý";
    // A quota is a full disk as far as the user can tell.
    if (chyba == std::errc::no_space_on_device)
        return "disk je plný";
#ifdef EDQUOT
    // EDQUOT has no std::errc name, so it is tested as a generic-category condition, and only
    // where the platform defines it.
    if (chyba == std::error_condition(EDQUOT, std::generic_category()))
        return "disk je plný";
#endif
    if (chyba == ChybaSystemu::OtvorenyInde)
        return "súbor je otvorený v inom programe";
    if (chyba == ChybaSystemu::LenNaCitanie)
        return "súbor je len na čítanie";
    if (chyba == std::errc::read_only_file_system)
        return "disk je len na čítanie";
    if (chyba == std::errc::is_a_directory)
        return "je to priečinok";
    if (chyba == std::errc::not_a_directory)
        return "časť cesty nie je priečinok";
    if (chyba == std::errc::filename_too_long)
        return "príliš dlhý názov";
    if (chyba == std::errc::file_too_large)
        return "súbor je príliš veľký";
    if (chyba == std::errc::operation_not_supported)
        return "nie je to obyčajný súbor";
    return "systémová chyba: " + chyba.message();
}
