// Putting a whole file on disk so that a failure never leaves a broken one:
// the assessment file, the PDF export and printing into a file all go through it.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

// Writes `obsah` as the whole content of the file at `cesta`. The content goes
// to a new file beside the target and takes the target's place only once it is
// complete and on the disk; the new file has the target's access rights from
// its first byte and, where the program may set it, the target's owner. A path
// that is a link writes the file it points to and keeps the link.
//
// A file the user made read-only is refused. Only where the folder takes no new
// file but the file itself may be written is it overwritten in place.
//
// Returns the failure; on failure an earlier file at `cesta` stays as it was
// (except in place, where only a full disk can still stop the write) and
// nothing new is left beside it.
std::error_code ZapisBezpecne(const std::filesystem::path& cesta, std::string_view obsah);

// While one lives, ZapisBezpecne leaves the sync of each folder it renamed a
// file in to it, and it syncs each such folder once when it ends: a run that
// writes many files into one folder waits for that folder once, not once a
// file. Each file is still on the disk before it takes its name, so every file
// is whole or absent. One at a time; ZapisBezpecne may run on many threads.
class SpolocneUlozeniePriecinkov {
public:
    SpolocneUlozeniePriecinkov();
    ~SpolocneUlozeniePriecinkov();
    SpolocneUlozeniePriecinkov(const SpolocneUlozeniePriecinkov&) = delete;
    SpolocneUlozeniePriecinkov& operator=(const SpolocneUlozeniePriecinkov&) = delete;

    void Pridaj(const std::filesystem::path& priecinok);

private:
    std::mutex zamok_;
    std::set<std::filesystem::path> priecinky_;
};
