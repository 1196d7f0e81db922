// The one open roundabout with the ".okr" file it is bound to and whether it
// holds changes no file holds yet: its traffic states, one of which the window
// shows and edits, its edits, each recomputing every entry of every state,
// and the commands New, Open, Save, Save As and closing, which keep such
// changes from being lost without the user's word, as the assessment's do.
#pragma once

#include "HistoriaUprav.h"
#include "OkruznaKrizovatka.h"
#include "Posudenie.h"
#include "Pouzivatel.h"
#include "StavyDopravy.h"
#include "ViazbaSuboru.h"
#include "VlozenieBloku.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DokumentKrizovatky {
public:
    // What the caption says before the file's name.
    static constexpr std::string_view kNazovOkna = "Okružná križovatka";
    // A new roundabout has this many arms.
    static constexpr std::size_t kPocetRamienNovej = 4;

    // `dnes` gives today's date as the date field shows it; `oddelovac` is
    // the decimal separator of the results' texts.
    DokumentKrizovatky(Pouzivatel& pouzivatel, std::function<std::string()> dnes,
                       std::string oddelovac);

    // The selected traffic state as a roundabout of its own.
    const OkruznaKrizovatka& Obsah() const { return krizovatka_; }
    // Every entry of the selected state computed as it stands now.
    const PosudenieKrizovatky& Posudok() const { return posudky_.at(stav_); }
    // The whole study and every state computed, in the states' order.
    const ProjektKrizovatky& Projekt() const { return projekt_; }
    const std::vector<PosudenieKrizovatky>& PosudkyStavov() const { return posudky_; }

    // The state the window shows and edits. Choosing one is no edit.
    std::size_t VybranyStav() const { return stav_; }
    void VyberStav(std::size_t stav);
    // The states, each command one step of Undo. A new state is chosen. A
    // command that cannot be done changes nothing and says false; where the
    // user could not tell why (a state others are derived from, the last
    // state, derivations that would go round), the user is told.
    // "Pridať stav": a counted state with no traffic, of the chosen one's year.
    void PridajStav();
    // "Odvodiť stav…": grown from `zoStavu` by `rast` % a year to `rok`.
    bool OdvodStav(std::size_t zoStavu, double rast, int rok, std::string nazov);
    bool PremenujStav(std::size_t stav, std::string nazov);
    bool NastavRokStavu(std::size_t stav, int rok);
    // A derived state's rule changed.
    bool NastavOdvodenie(std::size_t stav, std::size_t zoStavu, double rast);
    bool OdoberStav(std::size_t stav);
    // Swaps the state with the next one (`dalej`) or the previous one.
    bool PresunStav(std::size_t stav, bool dalej);
    // The chosen state's movements are its source's grown: no edit reaches them.
    bool JeOdvodeny() const { return projekt_.Stavy[stav_].Odvodenie.has_value(); }
    bool Zmena() const { return subor_.Zmena(); }
    bool MaSubor() const { return subor_.MaSubor(); }
    const std::string& NazovSuboru() const { return subor_.NazovSuboru(); }
    std::string Titulok() const { return subor_.Titulok(); }

    // The user's edit: the roundabout has changed and every entry is computed
    // again. A movement whose j.v./h it changes loses its vehicle categories,
    // and the first time that happens the user is told. `popis` is what Undo names it; edits of one
    // `skupina` in a row (the characters typed into one cell) are undone together until
    // UkonciUpravu. An edit that changes nothing is none.
    void Uprav(const std::function<void(OkruznaKrizovatka&)>& uprava,
               const std::string& popis = "úprava", const std::string& skupina = {});
    void UkonciUpravu() { historia_.UkonciSkupinu(); }

    // Undo and Redo of every edit; undone back to the state the file holds,
    // the roundabout is unchanged again. False when there was nothing to do.
    bool Spat();
    bool Znova();
    // What they would undo or redo ("b ramena 2"); empty when nothing.
    std::string PopisSpat() const { return historia_.PopisSpat(); }
    std::string PopisZnova() const { return historia_.PopisZnova(); }
    // The arms: 3 to 8 of them. A command that would leave that range, or
    // names no arm, changes nothing and says false. A new arm comes last with
    // no traffic; a removed arm takes its row and column of the matrix along,
    // and a moved arm its row and column too, so that every movement keeps
    // the arms it joins.
    bool PridajRameno();
    bool OdoberRameno(std::size_t index);
    // Swaps the arm with the next one (`dalej`) or the previous one.
    bool PresunRameno(std::size_t index, bool dalej);
    bool NastavPocetRamien(std::size_t pocet);
    // A lane count chosen for an arm brings its coefficient's default along,
    // as the lane lists of the one-entry assessment do.
    void NastavPruhyOkruhu(std::size_t index, int pruhy);
    void NastavPruhyVjazdu(std::size_t index, int pruhy);
    // Ctrl+V: a block of cells from the cell (`riadok`, `stlpec`) of a table
    // on, as one edit; a block refused is told and changes nothing. True
    // when it was taken.
    bool Vloz(TabulkaKrizovatky kam, std::size_t riadok, std::size_t stlpec, std::string_view text);
    // Computes again without a change, as F9 asks.
    void Vypocitaj();

    // Entry `index` as a one-entry assessment: the inputs its computation
    // used (the flows rounded, the coefficients it took) and its results;
    // an entry that was refused gives its inputs as they stand and no results.
    ::Posudenie VjazdAkoPosudenie(std::size_t index) const;
    // "Otvoriť vjazd": the entry as a one-entry assessment, or, when a flow of
    // it is beyond an intensity field's range, the user is told why not and
    // nothing.
    std::optional<::Posudenie> OtvorVjazd(std::size_t index);

    // The commands, with the assessment's rules (ViazbaSuboru). A failed
    // read or write throws ChybaSuboru and leaves the change flag as it was;
    // a refused file is told and changes nothing. New and Open say true when
    // the roundabout was replaced.
    bool Novy() { return subor_.Novy(); }
    bool Otvor() { return subor_.Otvor(); }
    // A file chosen elsewhere: the save prompt, then the file.
    bool OtvorSubor(const std::string& cesta) { return subor_.OtvorSubor(cesta); }
    bool Uloz() { return subor_.Uloz(); }
    bool UlozAko() { return subor_.UlozAko(); }
    // The window closes: false when the user chose to stay.
    bool Zatvor() { return subor_.Zatvor(); }

    // A file the open dialog gave that is not a roundabout's (a ".kr1") goes
    // to `otvor` instead, which opens it in its own window.
    void PresmerujInyDruh(std::function<void(const std::string&)> otvor)
    {
        subor_.PresmerujInyDruh(std::move(otvor));
    }

    // "Načítať sčítanie dopravy…": a traffic count the user chooses fills the
    // matrix of turning movements. A count that is refused is told, naming its
    // line and column, and changes nothing; traffic already in the matrix is
    // replaced only after the user's OK. True when the matrix was filled.
    bool NacitajScitanie();

    // "Uložiť vjazdy ako .kr1…": the folder asked for (the dialog opens in
    // the one chosen last), the files written as below, and how many were
    // told. The number of files written.
    std::size_t UlozVjazdy();
    // One ".kr1" for each entry into `priecinok`, named after its arm; before
    // an existing file is replaced the user is asked: Yes replaces it, No
    // keeps it, Cancel writes no more. Texts that code page 1250 cannot hold
    // are listed with what they become, and only the user's OK writes. An
    // entry whose flow is beyond an intensity field's range is not written,
    // and the user is told. The number of files written.
    std::size_t UlozVjazdy(const std::filesystem::path& priecinok);

    // Before the protocol is shown, printed or exported: every entry is
    // computed again. The protocol of the whole roundabout has a page for
    // every entry of every state, so it is made only when every one was
    // computed: otherwise the user is warned which entry (of which state)
    // stopped it and why, and false.
    bool PripravProtokol();
    // Why not, in that warning's words; empty when every entry was computed.
    std::string DovodBezProtokolu() const;
    // The path the protocol's PDF goes to, after PripravProtokol: the save
    // dialog proposes the file's name with ".pdf" in its folder, as the
    // assessment's does, and ".pdf" is added where the chosen name lacks it.
    // Empty when the protocol cannot be made or the dialog was cancelled.
    std::string CestaPdf();
    // "Exportovať do zošita (.xlsx)…": the path the study's workbook goes to,
    // proposed and completed as the PDF's; empty when cancelled.
    std::string CestaZosita() { return subor_.CestaZosita(); }

private:
    bool Citaj(const std::filesystem::path& cesta);
    void NovaKrizovatka();
    // The history's state becomes the roundabout, computed.
    void ZobrazStav();
    // An edit of the whole study.
    void UpravProjekt(ProjektKrizovatky novy, const std::string& popis,
                      const std::string& skupina = {});
    // The user is told why a state command was refused.
    bool Odmietni(const std::string& dovod);
    // Nothing when the user cancelled before anything was written.
    std::optional<std::size_t> ZapisVjazdy(const std::filesystem::path& priecinok);

    Pouzivatel& pouzivatel_;
    std::function<std::string()> dnes_;
    std::string oddelovac_;
    ProjektKrizovatky projekt_;
    std::size_t stav_ = 0;
    OkruznaKrizovatka krizovatka_; // state stav_ of projekt_
    std::vector<PosudenieKrizovatky> posudky_;
    HistoriaUprav historia_;
    ViazbaSuboru subor_;
    // Categories lost to a typed edit are told once.
    bool oznameneKategorie_ = false;
};

// The file names of the entries' ".kr1" files, in the arms' order: each arm's
// name with what no file name may hold replaced by "_", "Rameno N" for an arm
// with no name, and " (2)", " (3)" … after a name an earlier arm has already.
std::vector<std::string> MenaSuborovVjazdov(const OkruznaKrizovatka& krizovatka);

// The identification's texts and the arms' names that a ".kr1" cannot keep
// whole (code page 1250), each as "popis: „text“ → „in the file“"; empty
// when every text fits.
std::vector<std::string> TextyMimoCp1250(const OkruznaKrizovatka& krizovatka);
