/*
 * Spreadsheet-style key and focus handling for a table whose cells hold editors, done by one event
 * filter on the table and on every cell editor. Sleduj installs the filter on each cell widget
 * once, and also on a number field's inner line edit. Bunka maps any filtered object back to its
 * row and column. Klaves turns Tab, Enter, the arrows, Escape, paste and copy into moves through
 * Dalsia and Chod, or into signals. povodna_ is filled when a cell editor gains the focus and
 * cleared when it loses it, so Escape can restore a value only in between.
 */
#include "BunkyTabulky.h"

#include "CisloPole.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace {

// The keys the window's Undo and Redo have, whatever the platform's defaults.
bool JeSpatAleboZnova(const QKeyEvent& k)
{
    const QKeyCombination c = k.keyCombination();
    return k.matches(QKeySequence::Undo) || k.matches(QKeySequence::Redo) ||
           c == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           c == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

QLineEdit* TextBunky(QWidget* w)
{
    // A number field is a spin box whose text lives in an inner line edit; that line edit is the
    // one to select or filter.
    if (auto* pole = qobject_cast<CisloPole*>(w))
        return pole->findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(w);
}

class SpatDoOkna final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        // Ignoring the ShortcutOverride tells Qt the focused field does not want the key, so it
        // runs as the window's shortcut; returning true keeps the line edit from taking it for its
        // own undo.
        if (udalost->type() == QEvent::ShortcutOverride &&
            JeSpatAleboZnova(*static_cast<QKeyEvent*>(udalost))) {
            udalost->ignore();
            return true;
        }
        return QObject::eventFilter(objekt, udalost);
    }
};

} // namespace

BunkyTabulky::BunkyTabulky(QTableWidget& tabulka)
    : QObject(&tabulka)
    , tabulka_(tabulka)
{
    // Filtering the table itself catches Ctrl+C and a Tab into the table, which never reach a cell
    // editor.
    tabulka_.installEventFilter(this);
}

void BunkyTabulky::PresmerujSpat(QWidget& pole)
{
    // The filter is a child of the field, so it is deleted together with the field.
    pole.installEventFilter(new SpatDoOkna(&pole));
}

void BunkyTabulky::Sleduj()
{
    for (int r = 0; r < tabulka_.rowCount(); ++r) {
        for (int s = 0; s < tabulka_.columnCount(); ++s) {
            QWidget* w = tabulka_.cellWidget(r, s);
            // The property marks widgets already filtered, so Sleduj can run again after the cells
            // change and touch only the new editors.
            if (!w || w->property("bunkaSledovana").toBool())
                continue;
            w->setProperty("bunkaSledovana", true);
            w->installEventFilter(this);
            // A number field's inner line edit receives the key presses itself, so it is filtered
            // too; Bunka maps it back to the field's cell.
            if (QLineEdit* text = TextBunky(w); text && text != w)
                text->installEventFilter(this);
        }
    }
}

bool BunkyTabulky::Bunka(const QObject* w, int& riadok, int& stlpec) const
{
    // Walks up the parents to the first widget placed directly on the viewport, which is where
    // cell widgets sit; if that widget is no cell widget, the answer is false.
    for (; w && w != &tabulka_; w = w->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(w);
        if (!widget || widget->parentWidget() != tabulka_.viewport())
            continue;
        for (int r = 0; r < tabulka_.rowCount(); ++r)
            for (int s = 0; s < tabulka_.columnCount(); ++s)
                if (tabulka_.cellWidget(r, s) == widget) {
                    riadok = r;
                    stlpec = s;
                    return true;
                }
        return false;
    }
    return false;
}

bool BunkyTabulky::Fokus(int& riadok, int& stlpec) const
{
    // With no focus widget at all, Bunka gets null and returns false.
    return Bunka(QApplication::focusWidget(), riadok, stlpec);
}

void BunkyTabulky::Chod(int riadok, int stlpec)
{
    QWidget* w = tabulka_.cellWidget(riadok, stlpec);
    if (!w)
        return;
    // NoUpdate moves the current cell without touching the selection.
    tabulka_.setCurrentCell(riadok, stlpec, QItemSelectionModel::NoUpdate);
    tabulka_.scrollTo(tabulka_.model()->index(riadok, stlpec));
    w->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* text = TextBunky(w))
        text->selectAll();
}

// The next cell with an editor in reading order, or the previous one; past
// the table's ends the focus goes on to the window's next control.
void BunkyTabulky::Dalsia(int riadok, int stlpec, bool dopredu)
{
    const int stlpcov = tabulka_.columnCount();
    // Cells are numbered in reading order as riadok*stlpcov+stlpec; with 3 columns, cell (1,2) is
    // 5, and Tab tries 6, which is (2,0).
    for (int i = riadok * stlpcov + stlpec + (dopredu ? 1 : -1);
         i >= 0 && i < tabulka_.rowCount() * stlpcov; i += dopredu ? 1 : -1) {
        if (tabulka_.cellWidget(i / stlpcov, i % stlpcov)) {
            Chod(i / stlpcov, i % stlpcov);
            return;
        }
    }
    // The focus chain is walked from the focused widget, skipping the table and everything in it,
    // until a visible, enabled widget that takes Tab focus; the walk stops if it comes back to its
    // start.
    QWidget* w = tabulka_.focusWidget() ? tabulka_.focusWidget() : &tabulka_;
    for (QWidget* dalsi = dopredu ? w->nextInFocusChain() : w->previousInFocusChain();
         dalsi && dalsi != w;
         dalsi = dopredu ? dalsi->nextInFocusChain() : dalsi->previousInFocusChain()) {
        if (dalsi == &tabulka_ || tabulka_.isAncestorOf(dalsi))
            continue;
        if ((dalsi->focusPolicy() & Qt::TabFocus) && dalsi->isVisibleTo(tabulka_.window()) &&
            dalsi->isEnabled()) {
            dalsi->setFocus(dopredu ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool BunkyTabulky::Klaves(int riadok, int stlpec, QKeyEvent& klaves)
{
    const bool shift = klaves.modifiers() & Qt::ShiftModifier;
    // Shift is allowed because it picks the direction; with Ctrl or Alt the key is left to the
    // editor.
    const bool bezInych = !(klaves.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    QWidget* w = tabulka_.cellWidget(riadok, stlpec);
    switch (klaves.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!bezInych)
            return false;
        // Shift+Tab arrives as Key_Backtab, so only a plain Tab goes forward.
        Dalsia(riadok, stlpec, klaves.key() == Qt::Key_Tab && !shift);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!bezInych)
            return false;
        const bool hore =
            klaves.key() == Qt::Key_Up ||
            ((klaves.key() == Qt::Key_Return || klaves.key() == Qt::Key_Enter) && shift);
        // What was typed shows as the value it became before the focus goes on.
        CisloPole::ZobrazHodnotuZameraneho(*tabulka_.window());
        // Only rows that have an editor in the same column are stops; empty cells are passed over.
        for (int r = riadok + (hore ? -1 : 1); r >= 0 && r < tabulka_.rowCount();
             r += hore ? -1 : 1)
            if (tabulka_.cellWidget(r, stlpec)) {
                Chod(r, stlpec);
                return true;
            }
        Chod(riadok, stlpec); // at the edge: the cell stays, its text selected
        return true;
    }
    case Qt::Key_Escape:
        // Escape restores a value only when the focus-in stored one; VratHodnotu clamps the value
        // and signals if it changed.
        if (auto* pole = qobject_cast<CisloPole*>(w); pole && povodna_.isValid()) {
            pole->VratHodnotu(povodna_.toDouble());
            Chod(riadok, stlpec);
            return true;
        }
        if (auto* text = qobject_cast<QLineEdit*>(w); text && povodna_.isValid()) {
            if (text->text() != povodna_.toString())
                text->setText(povodna_.toString());
            Chod(riadok, stlpec);
            return true;
        }
        return false;
    default:
        break;
    }
    // Checked after the switch, so the keys handled above never reach it.
    if (klaves.matches(QKeySequence::Paste)) {
        emit Vlozit(riadok, stlpec);
        return true;
    }
    if (klaves.matches(QKeySequence::Copy)) {
        emit Kopirovat();
        return true;
    }
    return false;
}

bool BunkyTabulky::eventFilter(QObject* objekt, QEvent* udalost)
{
    // While the table is being destroyed its editors still get events (the
    // focus leaving them), but it is no table any more: nothing to move.
    if (!qobject_cast<const QTableWidget*>(static_cast<const QObject*>(&tabulka_)))
        return false;
    // The table itself: Ctrl+C copies, and Tab into it goes on into a cell.
    if (objekt == &tabulka_) {
        // Accepting the override makes Ctrl+C arrive at the table as a key press, ahead of any
        // window shortcut on the same keys.
        if (udalost->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(udalost)->matches(QKeySequence::Copy)) {
            udalost->accept();
            return true;
        }
        if (udalost->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(udalost)->matches(QKeySequence::Copy)) {
            emit Kopirovat();
            return true;
        }
        if (udalost->type() == QEvent::FocusIn) {
            const auto dovod = static_cast<QFocusEvent*>(udalost)->reason();
            if (dovod == Qt::TabFocusReason || dovod == Qt::BacktabFocusReason) {
                const bool spat = dovod == Qt::BacktabFocusReason;
                // One step outside the table, so Dalsia lands on the first or last index: with 4
                // rows and 3 columns, going back from (3,3) gives 3*3+3-1 = 11.
                const int r = spat ? tabulka_.rowCount() - 1 : 0;
                const int s = spat ? tabulka_.columnCount() : -1;
                // Only a table of editors passes the focus on.
                for (int i = 0; i < tabulka_.rowCount() * tabulka_.columnCount(); ++i)
                    if (tabulka_.cellWidget(i / tabulka_.columnCount(),
                                            i % tabulka_.columnCount())) {
                        // Deferred, so the move happens after Qt has finished giving the table the
                        // focus.
                        QTimer::singleShot(0, this, [this, r, s, spat] { Dalsia(r, s, !spat); });
                        break;
                    }
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }

    int riadok = 0;
    int stlpec = 0;
    if (!Bunka(objekt, riadok, stlpec))
        return QObject::eventFilter(objekt, udalost);
    QWidget* w = tabulka_.cellWidget(riadok, stlpec);
    switch (udalost->type()) {
    case QEvent::ShortcutOverride: {
        auto* klaves = static_cast<QKeyEvent*>(udalost);
        if (JeSpatAleboZnova(*klaves)) {
            udalost->ignore(); // the window's Undo, not the line's own
            return true;
        }
        if (klaves->matches(QKeySequence::Paste) || klaves->matches(QKeySequence::Copy) ||
            klaves->key() == Qt::Key_Escape) {
            // Accepting keeps these keys away from shortcuts, so they arrive as a KeyPress for
            // Klaves.
            udalost->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        // A list shows its items with Alt+Down; only the plain arrows move.
        if (Klaves(riadok, stlpec, *static_cast<QKeyEvent*>(udalost)))
            return true;
        break;
    case QEvent::FocusIn: {
        if (objekt != w)
            break; // the field's own line edit: the field had it first
        if (auto* pole = qobject_cast<CisloPole*>(w))
            povodna_ = pole->Hodnota();
        else if (auto* text = qobject_cast<QLineEdit*>(w))
            povodna_ = text->text();
        else
            povodna_.clear();
        // This keeps the table's current cell in step when the focus came by a click.
        tabulka_.setCurrentCell(riadok, stlpec, QItemSelectionModel::NoUpdate);
        // After the click that brought the focus has put the cursor down.
        if (QLineEdit* text = TextBunky(w))
            QTimer::singleShot(0, text, [text] {
                if (text->hasFocus())
                    text->selectAll();
            });
        break;
    }
    case QEvent::FocusOut:
        if (objekt == w) {
            // Only the cell widget's own focus-out ends the edit, so a number field is not
            // reported a second time through its inner line edit.
            povodna_.clear();
            emit KoniecUpravy();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, udalost);
}
