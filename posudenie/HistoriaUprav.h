// The roundabout's edits for Undo and Redo: the states it went through, each
// with what the edit that led to it was, and which of them a file holds, so
// that undoing back to that state leaves nothing unsaved.
#pragma once

#include "StavyDopravy.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class HistoriaUprav {
public:
    // As many steps back as are kept; the oldest go first.
    static constexpr std::size_t kNajviacKrokov = 500;

    explicit HistoriaUprav(ProjektKrizovatky zaciatok = {});

    const ProjektKrizovatky& Stav() const { return kroky_[aktualny_].stav; }

    // A new roundabout or one read from a file: no steps, and this is what
    // the file holds (`ulozeny`) or what nothing holds (a new roundabout that
    // counts as unchanged all the same).
    void Zacni(ProjektKrizovatky stav);

    // An edit that made `novy` of the state. An edit that changes nothing is
    // no step. Edits with the same nonempty `skupina` in a row (the characters
    // typed into one cell) are one step until UkonciSkupinu; should they end
    // where the step began, the step is gone. What was undone cannot be
    // redone after an edit.
    void Zapis(ProjektKrizovatky novy, std::string popis, std::string skupina = {});
    // The next edit is a step of its own, whatever its group.
    void UkonciSkupinu() { skupina_.reset(); }

    bool MozeSpat() const { return aktualny_ > 0; }
    bool MozeZnova() const { return aktualny_ + 1 < kroky_.size(); }
    // What Undo or Redo would undo or redo; empty when it cannot.
    std::string PopisSpat() const;
    std::string PopisZnova() const;
    // False when there is nothing to undo or redo.
    bool Spat();
    bool Znova();

    // The state as it stands is the one a file holds now.
    void OznacUlozene();
    // True when the state is the one a file holds (or the new roundabout's).
    bool JeUlozeny() const { return ulozeny_ == aktualny_; }

private:
    struct Krok {
        ProjektKrizovatky stav;
        std::string popis; // the edit that led to this state
    };
    std::vector<Krok> kroky_;
    std::size_t aktualny_ = 0;
    // None when the saved state was dropped (undone and then edited over).
    std::optional<std::size_t> ulozeny_ = 0;
    std::optional<std::string> skupina_;
};
