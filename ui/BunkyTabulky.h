// The cells of a table whose cells are editors (number fields, line edits,
// lane lists) behave as a spreadsheet's: every way into a cell selects its
// whole text, so that typing replaces it; Enter commits and goes down
// (Shift+Enter up), Tab and Shift+Tab go along the row and on to the next,
// the arrows up and down go between rows instead of stepping a value, and
// Escape gives back what the cell held before editing. Ctrl+C and Ctrl+V are
// handed to the window, and Ctrl+Z and Ctrl+Y go past the editors to the
// window's own Undo and Redo.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QTableWidget;
class QWidget;

class BunkyTabulky : public QObject {
    Q_OBJECT

public:
    explicit BunkyTabulky(QTableWidget& tabulka);

    // After the table's cell widgets were set: each gets the behaviour.
    void Sleduj();
    // The cell's editor gets the focus with its text selected.
    void Chod(int riadok, int stlpec);
    // The cell whose editor has the focus; false when none of this table has.
    bool Fokus(int& riadok, int& stlpec) const;

    // Undo and Redo in a text field outside a table go to the window too.
    static void PresmerujSpat(QWidget& pole);

signals:
    // Ctrl+V in the cell (`riadok`, `stlpec`).
    void Vlozit(int riadok, int stlpec);
    // Ctrl+C while the table or one of its cells has the focus.
    void Kopirovat();
    // The focus left a cell: what was typed into it is one edit.
    void KoniecUpravy();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The cell whose editor `w` is or lies in; false for none.
    bool Bunka(const QObject* w, int& riadok, int& stlpec) const;
    bool Klaves(int riadok, int stlpec, class QKeyEvent& klaves);
    void Dalsia(int riadok, int stlpec, bool dopredu);

    QTableWidget& tabulka_;
    // What the cell being edited held when the focus came.
    QVariant povodna_;
};
