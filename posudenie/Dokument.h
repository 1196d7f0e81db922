// The one open assessment with the file it is bound to and whether it holds
// changes no file holds yet, and the commands New, Open, Save, Save As, Exit
// and closing, which keep such changes from being lost without the user's word.
#pragma once

#include "Posudenie.h"
#include "Pouzivatel.h"
#include "TotoznostSuboru.h"

#include <functional>
#include <string>
#include <string_view>

class Dokument {
public:
    // The caption of a window with no file bound yet.
    static constexpr std::string_view kNazovProgramu = "T A L V E N I X  1.2";

    // What a command did to the assessment, so that the window shows it again.
    enum class Nahrada { Ziadna, Nove, ZoSuboru };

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
    // The computation on the inputs as they stand: a computation that ran
    // keeps its intensities and coefficients and its results, no change to
    // save. A refused one changes nothing.
    VypocetVysledok Vypocitaj(std::string_view oddelovac);

    // The commands. A failed read or write throws ChybaSuboru and leaves the
    // change flag as it was.
    Nahrada Novy();
    Nahrada Otvor();
    // Open once the file is chosen (from the open dialog or the command line).
    Nahrada OtvorSubor(const std::string& cesta);
    // False when the save dialog was cancelled.
    bool Uloz();
    bool UlozAko();
    // Exit: true when the user confirmed, and the window closes.
    bool Koniec();
    // The window closes: true when the program may end, false when the user
    // chose to stay (Zrušiť, or no file name for the save).
    bool Zatvor();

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
    // changed only when a field had to round a number.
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
};
