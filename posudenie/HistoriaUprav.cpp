/*
 * Keeps every state the study went through, the index of the current one, an optional index of the
 * one a file holds, and the group of the last edit. Zapis either merges a grouped edit into the
 * current step or appends a new step, dropping the oldest beyond kNajviacKrokov. Spat and Znova
 * only move the index, so Stav follows them.
 */
#include "HistoriaUprav.h"

#include <iterator>
#include <utility>

HistoriaUprav::HistoriaUprav(ProjektKrizovatky zaciatok)
{
    Zacni(std::move(zaciatok));
}

void HistoriaUprav::Zacni(ProjektKrizovatky stav)
{
    kroky_.clear();
    kroky_.push_back({std::move(stav), {}});
    aktualny_ = 0;
    ulozeny_ = 0;
    skupina_.reset();
}

void HistoriaUprav::Zapis(ProjektKrizovatky novy, std::string popis, std::string skupina)
{
    if (novy == Stav())
        return;
    // A redo branch is gone once the user edits over it, and the saved state with it.
    kroky_.erase(kroky_.begin() + static_cast<std::ptrdiff_t>(aktualny_) + 1, kroky_.end());
    // The saved step was on the cut branch, so no step left matches the file and JeUlozeny stays
    // false until OznacUlozene.
    if (ulozeny_ && *ulozeny_ > aktualny_)
        ulozeny_.reset();

    // The saved state stays a step of its own even while the same cell is typed on.
    const bool spoj = !skupina.empty() && skupina_ == skupina && aktualny_ > 0 && !JeUlozeny();
    if (spoj) {
        // The group's typing brought the state back to the step before it (say "5" typed, then
        // deleted), so its step is dropped entirely.
        if (novy == kroky_[aktualny_ - 1].stav) {
            kroky_.pop_back();
            --aktualny_;
            skupina_.reset();
            return;
        }
        kroky_[aktualny_].stav = std::move(novy);
        return;
    }
    kroky_.push_back({std::move(novy), std::move(popis)});
    ++aktualny_;
    skupina_ = skupina.empty() ? std::nullopt : std::optional<std::string>(std::move(skupina));
    // With 500 steps back already kept, a new one makes 502 entries; the first goes and every
    // index moves down one, and a saved index of 0 is lost.
    if (kroky_.size() > kNajviacKrokov + 1) {
        kroky_.erase(kroky_.begin());
        --aktualny_;
        if (ulozeny_)
            ulozeny_ = *ulozeny_ == 0 ? std::nullopt : std::optional<std::size_t>(*ulozeny_ - 1);
    }
}

std::string HistoriaUprav::PopisSpat() const
{
    return MozeSpat() ? kroky_[aktualny_].popis : std::string();
}

std::string HistoriaUprav::PopisZnova() const
{
    return MozeZnova() ? kroky_[aktualny_ + 1].popis : std::string();
}

bool HistoriaUprav::Spat()
{
    // Undo and Redo end the typing group, so the next keystroke starts a step of its own.
    skupina_.reset();
    if (!MozeSpat())
        return false;
    --aktualny_;
    return true;
}

bool HistoriaUprav::Znova()
{
    skupina_.reset();
    if (!MozeZnova())
        return false;
    ++aktualny_;
    return true;
}

void HistoriaUprav::OznacUlozene()
{
    ulozeny_ = aktualny_;
    skupina_.reset();
}
