// A document bound to its file: which file it is, the file as the open or the
// last save left it, whether the document holds changes no file holds yet, and
// the commands every document shares (New, Open, Save, Save As, closing) with
// the save prompt, the question before a file changed on disk is overwritten,
// the caption and the file dialogs' memory. The document brings only how its
// content is read, written and emptied; every rule about the file is here,
// the same for every kind of document.
#pragma once

#include "Pouzivatel.h"
#include "TotoznostSuboru.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class ViazbaSuboru {
public:
    // What sets one kind of document apart.
    struct Druh {
        // The window's name in the caption; empty for the main window.
        std::string_view okno;
        // Added to a name chosen in Save As without it.
        std::string_view pripona;
        // True for a file of this kind; another kind that Open's dialog gives
        // goes to the window of its own kind (PresmerujInyDruh).
        std::function<bool(const std::string&)> patri;
    };

    // The document's part: its content to and from a file, and a new one.
    struct Obsah {
        // Writes the content; throws ChybaSuboru and leaves the file as it was.
        std::function<void(const std::filesystem::path&)> zapis;
        // Reads a file into the content: true when it was taken. A refused
        // file is told to the user and changes nothing; one that cannot be
        // read throws ChybaSuboru, also before anything changed.
        std::function<bool(const std::filesystem::path&)> citaj;
        // Empties the content for a new document.
        std::function<void()> nove;
        // Optional: the content now is what a file holds (after a read or a write).
        std::function<void()> ulozene;
    };

    ViazbaSuboru(Pouzivatel& pouzivatel, Druh druh, Obsah obsah);

    bool Zmena() const { return zmena_; }
    bool MaSubor() const { return maSubor_; }
    // The full path of the bound file; empty when none is bound.
    const std::string& NazovSuboru() const { return nazovSuboru_; }
    // "T A L V E N I X  <version>", then " - " and the window's name where it
    // has one, then " - " and the bound file's full path where one is bound.
    std::string Titulok() const;

    // The user's edit changed the content, or undoing it brought back what
    // the file holds.
    void NastavZmenu(bool zmena) { zmena_ = zmena; }

    // The save prompt before changes could be lost: true when the command may
    // go on (nothing to lose, saved, or the user chose not to save).
    bool PonukniUlozenie();

    // The commands; each says true when it did what it was asked. A failed
    // read or write throws ChybaSuboru and leaves the change flag as it was.
    // Save writes to the bound file, asking first when another writer changed
    // it since the open or the last save; without a file it is Save As.
    bool Uloz();
    // The chosen name stays bound even when the write fails: the next Save
    // tries the same file again.
    bool UlozAko();
    // After the save prompt: no file, an empty content.
    bool Novy();
    // The save prompt, the open dialog, then the file; a file of another kind
    // goes to its own window and this document stays as it was.
    bool Otvor();
    // A file chosen elsewhere (another window, the command line): the save
    // prompt, then the file. A refused file changes nothing: the document
    // stays, bound to its file as before.
    bool OtvorSubor(const std::string& cesta);
    // A content that comes from no file (an entry of a roundabout): after the
    // save prompt, `prevezmi` puts it in place, bound to no file and not yet
    // saved.
    bool PrevezmiNeulozene(const std::function<void()>& prevezmi);
    // The window closes: false when the user chose to stay.
    bool Zatvor() { return PonukniUlozenie(); }

    void PresmerujInyDruh(std::function<void(const std::string&)> otvor)
    {
        inyDruh_ = std::move(otvor);
    }

    // The other file dialogs, each opening where the work is and remembering
    // its own last choice; empty when the dialog was cancelled.
    // The protocol's PDF: the dialog proposes the bound file's name with
    // ".pdf"; ".pdf" is added where the chosen name lacks it.
    std::string CestaPdf();
    // The study's workbook, as the PDF with ".xlsx".
    std::string CestaZosita();
    // A traffic count to read.
    std::string SuborScitania();
    // A folder to write into.
    std::string Priecinok(const std::string& titulok);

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
    // A path as the caption names it: full, also when it came as a relative one.
    static std::string PlnaCesta(const std::string& cesta);

private:
    // Before Save writes over the bound file: true when it is the file the
    // open or the last save left there, or the user lets it be overwritten.
    bool SmiePrepisat();
    bool Citaj(const std::string& cesta);
    void Zapis();
    void Naviaz(const std::string& plnaCesta);
    void Odviaz();

    Pouzivatel& pouzivatel_;
    Druh druh_;
    Obsah obsah_;
    std::function<void(const std::string&)> inyDruh_;
    bool zmena_ = false;
    bool maSubor_ = false;
    std::string nazovSuboru_;
    // The bound file as the open or the last save left it; none after Save As
    // until its write is done, since the user chose to overwrite that name.
    TotoznostSuboru totoznost_;
    // The file dialogs open with the name last chosen in each.
    std::string posledneOtvorenie_;
    std::string posledneUlozenie_;
    std::string poslednyPdf_;
    std::string poslednyZosit_;
    std::string posledneScitanie_;
    std::string poslednyPriecinok_;
};
