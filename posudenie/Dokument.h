// The one open assessment with the file it is bound to and whether it holds
// changes no file holds yet, and the commands New, Open, Save, Save As, Exit
// and closing, which keep such changes from being lost without the user's word.
#pragma once

#include "JednotkoveVozidla.h"
#include "Posudenie.h"
#include "Pouzivatel.h"
#include "TotoznostSuboru.h"
#include "Verzia.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Dokument {
public:
    // The caption of a window with no file bound yet.
    static constexpr std::string_view kNazovProgramu = kTitulokProgramu;

    // What a command did to the assessment, so that the window shows it again.
    enum class Nahrada { Ziadna, Nove, ZoSuboru };

    // The flow whose vehicle counts are being entered and converted.
    enum class Tok { Okruh, Vyjazd, Vjazd };

    // `dnes` gives today's date as the date field shows it.
    Dokument(Pouzivatel& pouzivatel, std::function<std::string()> dnes);

    const Posudenie& Obsah() const { return posudenie_; }
    bool Zmena() const { return zmena_; }
    bool MaSubor() const { return maSubor_; }
    // The full path of the bound file; empty when none is bound.
    const std::string& NazovSuboru() const { return nazovSuboru_; }
    // The caption: the program alone until New, Open or Save As names the file.
    const std::string& Titulok() const { return titulok_; }

    // The user's edit of an input: the assessment has changed.
    Zadanie& Uprav();
    // The computation on the inputs as they stand, its messages told to the
    // user in their order: a computation that ran keeps its intensities and
    // coefficients and its results, no change to save. A refused one changes
    // nothing.
    VypocetVysledok Vypocitaj(std::string_view oddelovac);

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
    std::string CestaPdf();

    // The commands. A failed read or write throws ChybaSuboru and leaves the
    // change flag as it was.
    Nahrada Novy();
    Nahrada Otvor();
    // Open once the file is chosen (from the open dialog or the command line).
    Nahrada OtvorSubor(const std::string& cesta);
    // Open a file chosen in another window: the save prompt first.
    Nahrada OtvorSuborPoOtazke(const std::string& cesta);
    // An entry of a roundabout as a new assessment, bound to no file and not
    // yet saved, after the save prompt: the inputs as its fields keep them,
    // and its results.
    Nahrada PrevezmiVjazd(const Posudenie& vjazd);
    // A file the open dialog gave that is a roundabout's (".okr") goes to
    // `otvor`, which opens it in its own window; this assessment stays.
    void PresmerujKrizovatky(std::function<void(const std::string&)> otvor)
    {
        krizovatky_ = std::move(otvor);
    }
    // False when the save dialog was cancelled.
    bool Uloz();
    bool UlozAko();
    // Exit: true when the user confirmed, and the window closes.
    bool Koniec();
    // The window closes: true when the program may end, false when the user
    // chose to stay (Zrušiť, or no file name for the save).
    bool Zatvor();

    // The user's home folder, where the dialogs open before any work is done;
    // empty when there is none.
    static std::string Domov();
    // Where a file dialog opens, as a folder ending in "/": the folder of the
    // bound file; without one, the folder of the name last chosen in that
    // dialog; without that, the home folder (empty when there is none).
    static std::string PriecinokDialogu(const std::string& nazovSuboru,
                                        const std::string& poslednyVDialogu,
                                        const std::string& domov);
    // What the PDF export's dialog proposes: the bound file's name with
    // ".pdf" in its folder; without a file, the folder alone, as above.
    static std::string NavrhPdf(const std::string& nazovSuboru, const std::string& poslednyPdf,
                                const std::string& domov);
    std::string NavrhPdf(const std::string& poslednyPdf) const;

    // Empties the assessment as New does after its prompt and the unbinding:
    // the author and the lane counts stay.
    void NovePosudenie();
    // An assessment as a file brought it: each number as its field keeps it;
    // changed only when a field had to round a number. The counts shown are
    // the ring's.
    void Prevezmi(const Posudenie& precitane);

private:
    // The save prompt before changes could be lost: true when the command may
    // go on (saved, or the user chose not to save).
    bool PonukniUlozenie();
    // Before Save writes over the bound file: true when it is the file the
    // open or the last save left there, or the user lets it be overwritten.
    bool SmiePrepisat();
    void Zapis();

    Pouzivatel& pouzivatel_;
    std::function<std::string()> dnes_;
    std::function<void(const std::string&)> krizovatky_;
    Posudenie posudenie_;
    bool zmena_ = false;
    bool maSubor_ = false;
    std::string nazovSuboru_;
    std::string titulok_{kNazovProgramu};
    // The bound file as the open or the last save left it; none after Save As
    // until its write is done, since the user chose to overwrite that name.
    TotoznostSuboru totoznost_;
    // The file dialogs open with the name last chosen in each.
    std::string posledneOtvorenie_;
    std::string posledneUlozenie_;
    std::string poslednyPdf_;
    Tok tok_ = Tok::Okruh;
};
