// The one open assessment with the file it is bound to and whether it holds
// changes no file holds yet, and the commands New, Open, Save, Save As, Exit
// and closing, which keep such changes from being lost without the user's word.
#pragma once

#include "JednotkoveVozidla.h"
#include "Posudenie.h"
#include "Pouzivatel.h"
#include "ViazbaSuboru.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Dokument {
public:
    // What a command did to the assessment, so that the window shows it again.
    enum class Nahrada { Ziadna, Nove, ZoSuboru };

    // The flow whose vehicle counts are being entered and converted.
    enum class Tok { Okruh, Vyjazd, Vjazd };

    // `dnes` gives today's date as the date field shows it.
    Dokument(Pouzivatel& pouzivatel, std::function<std::string()> dnes);

    const Posudenie& Obsah() const { return posudenie_; }
    bool Zmena() const { return subor_.Zmena(); }
    bool MaSubor() const { return subor_.MaSubor(); }
    // The full path of the bound file; empty when none is bound.
    const std::string& NazovSuboru() const { return subor_.NazovSuboru(); }
    // The caption: the program, and the file's full path once one is bound.
    std::string Titulok() const { return subor_.Titulok(); }

    // The user's edit of an input: the assessment has changed.
    Zadanie& Uprav();
    // The computation on the inputs as they stand, its messages told to the
    // user in their order: a computation that ran keeps its intensities and
    // coefficients and its results, no change to save. A refused one changes
    // nothing.
    VypocetVysledok Vypocitaj(std::string_view oddelovac);
    // Before the protocol is shown, printed or exported: the computation as
    // above; false when it was refused and the assessment holds no results
    // to put in a protocol (its message has told why). A refused computation
    // of an assessment that has results leaves them for the protocol.
    struct PripravaProtokolu {
        VypocetVysledok vypocet;
        bool mozny; // the protocol may be made
    };
    PripravaProtokolu PripravProtokol(std::string_view oddelovac);
    // The inputs the reserve window follows: those of a computation that
    // runs on them (done on a copy, the document stays as it is), none when
    // it is refused and the reserve has nothing to show.
    std::optional<Zadanie> ZadanieRezervy(std::string_view oddelovac) const;

    // A lane count chosen in its list (1..3): the coefficient it governs
    // takes its default for that count.
    void ZvolPruhyOkruhu(int pruhy);
    void ZvolPruhyVjazdu(int pruhy);

    // The vehicle counts: the chosen flow, its counts and the edit of one.
    // A new assessment keeps the flow; one from a file starts on the ring.
    Tok VybranyTok() const { return tok_; }
    void ZvolTok(Tok tok) { tok_ = tok; }
    const PocetVozidiel& Pocty() const;
    void ZmenPocet(std::size_t kategoria, std::int32_t pocet);
    // The conversion of the chosen flow's counts to unit vehicles: `zobraz`
    // shows it, then the user is asked whether the sum becomes the flow's
    // intensity, kept as its field keeps it. True when it did.
    bool PrepocitajNaJV(const std::function<void(const PrepocetJV&)>& zobraz);

    // The path the protocol's PDF goes to, asked in the save dialog, which
    // opens with the name chosen last; ".pdf" is added where the name lacks
    // it. Empty when the dialog was cancelled.
    std::string CestaPdf() { return subor_.CestaPdf(); }

    // The commands. A failed read or write throws ChybaSuboru and leaves the
    // change flag as it was; a refused file is told and changes nothing.
    Nahrada Novy();
    Nahrada Otvor();
    // A file chosen elsewhere (another window, the command line): the save
    // prompt, then the file.
    Nahrada OtvorSubor(const std::string& cesta);
    // An entry of a roundabout as a new assessment, bound to no file and not
    // yet saved, after the save prompt: the inputs as its fields keep them,
    // and its results.
    Nahrada PrevezmiVjazd(const Posudenie& vjazd);
    // A file the open dialog gave that is a roundabout's (".okr") goes to
    // `otvor`, which opens it in its own window; this assessment stays.
    void PresmerujKrizovatky(std::function<void(const std::string&)> otvor)
    {
        subor_.PresmerujInyDruh(std::move(otvor));
    }
    // False when the save dialog was cancelled.
    bool Uloz() { return subor_.Uloz(); }
    bool UlozAko() { return subor_.UlozAko(); }
    // Exit: true when the user confirmed, and the window closes.
    bool Koniec();
    // The window closes: true when the program may end, false when the user
    // chose to stay (Zrušiť, or no file name for the save).
    bool Zatvor() { return subor_.Zatvor(); }

    // Empties the assessment as New does after its prompt and the unbinding:
    // the author and the lane counts stay.
    void NovePosudenie();
    // An assessment as a file brought it: each number as its field keeps it;
    // changed only when a field had to round a number. The counts shown are
    // the ring's.
    void Prevezmi(const Posudenie& precitane);

private:
    bool Citaj(const std::filesystem::path& cesta);

    Pouzivatel& pouzivatel_;
    std::function<std::string()> dnes_;
    Posudenie posudenie_;
    Tok tok_ = Tok::Okruh;
    ViazbaSuboru subor_;
};
