// The dialogs of the running program, built on Qt's message boxes, file
// dialogs, calendar and print dialog.
#pragma once

#include "Dialogy.h"

#include <QAbstractPrintDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QWidget>

#include <memory>

// "Description (*.x)|*.x|Other|*.y;*.z" becomes Qt's "Description (*.x);;Other (*.y *.z)".
QString FilterPreQt(const QString& filter);

// What the print dialog offers: the printer, its properties and copies; the
// print into a file only when no printer is installed.
QAbstractPrintDialog::PrintDialogOptions MoznostiTlace(bool jeTlaciaren);

// Why the print dialog cannot print into the file at `cesta`, in the program's
// words, where Qt would blame a write protection; empty where Qt's own check
// says it right (a folder, a protected file).
QString DovodTlaceDoSuboru(const QString& cesta);

// The print dialog with those options, ready to be shown.
std::unique_ptr<QPrintDialog> PripravDialogTlace(QPrinter& tlaciaren, QWidget* rodic);

class QFileDialog;

// Qt's own file dialog opens too small for its sidebar ("Počítač") and the
// date column of the detail view: both shown whole, the rest for the names.
void ZvacsiSuborovyDialog(QFileDialog& dlg);

enum class TypSpravy { Varovanie, Informacia, Potvrdenie, OtazkaUlozit, Chyba };

// The message box of a kind, titled with the application title, with the
// kind's icon and buttons, ready to be shown.
std::unique_ptr<QMessageBox> PripravSpravu(TypSpravy typ, const QString& text, QWidget* rodic);

class QtDialogy final : public Dialogy {
public:
    // The window the dialogs belong to; without one they belong to the active window.
    void NastavRodica(QWidget* rodic) { rodic_ = rodic; }

    void Varovanie(const QString& text) override;
    void Informacia(const QString& text) override;
    bool Potvrdenie(const QString& text) override;
    Odpoved OtazkaUlozit(const QString& text) override;
    bool Chyba(const QString& text) override;
    QString SuborOtvorit(const QString& titulok, const QString& filter,
                         const QString& posledny) override;
    QString SuborUlozit(const QString& titulok, const QString& filter, const QString& pripona,
                        const QString& posledny) override;
    QString Priecinok(const QString& titulok, const QString& posledny) override;
    std::optional<QDate> Kalendar(const QDate& datum) override;
    bool Tlac(QPrinter& tlaciaren) override;
    void ZobrazModalne(QDialog& okno) override;
    std::optional<OdvodenieStavuDialogu> Odvodenie(const QString& titulok,
                                                   const QList<ZdrojStavu>& zdroje,
                                                   const OdvodenieStavuDialogu& navrh,
                                                   bool novy) override;
    std::optional<QString> Text(const QString& titulok, const QString& popis,
                                const QString& text) override;

private:
    QWidget* Rodic() const;
    QMessageBox::StandardButton Ukaz(TypSpravy typ, const QString& text);

    QPointer<QWidget> rodic_;
};
