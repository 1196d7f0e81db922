#include "QtDialogy.h"

#include "KalendarDialog.h"
#include "Vyrobca.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QString TitulokProgramu()
{
    return QString::fromUtf8(kNazovProgramu.data(), static_cast<qsizetype>(kNazovProgramu.size()));
}

QMessageBox::StandardButton Sprava(QWidget* rodic, QMessageBox::Icon ikona, const QString& text,
                                   QMessageBox::StandardButtons tlacidla,
                                   QMessageBox::StandardButton predvolene)
{
    QMessageBox box(ikona, TitulokProgramu(), text, tlacidla, rodic);
    box.setDefaultButton(predvolene);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The dialog opens where the last chosen file was, with its name filled in.
void NastavPoslednySubor(QFileDialog& dlg, const QString& posledny)
{
    if (posledny.isEmpty())
        return;
    const QFileInfo info(posledny);
    dlg.setDirectory(info.absolutePath());
    dlg.selectFile(info.fileName());
}

QString VybranySubor(QFileDialog& dlg)
{
    if (dlg.exec() != QDialog::Accepted)
        return {};
    const QStringList subory = dlg.selectedFiles();
    return subory.isEmpty() ? QString() : subory.constFirst();
}

} // namespace

QString FilterPreQt(const QString& filter)
{
    const QStringList casti = filter.split(QLatin1Char('|'));
    QStringList filtre;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        const QString popis = casti[i].trimmed();
        QString maska = casti[i + 1].trimmed();
        maska.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the description.
        const QString vZatvorkach = QLatin1Char('(') + maska + QLatin1Char(')');
        filtre << (popis.endsWith(vZatvorkach) ? popis : popis + QLatin1Char(' ') + vZatvorkach);
    }
    if (casti.size() % 2 == 1 && !casti.constLast().trimmed().isEmpty())
        filtre << casti.constLast().trimmed();
    return filtre.join(QStringLiteral(";;"));
}

QWidget* QtDialogy::Rodic() const
{
    return rodic_ ? rodic_.data() : QApplication::activeWindow();
}

void QtDialogy::Varovanie(const QString& text)
{
    Sprava(Rodic(), QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogy::Informacia(const QString& text)
{
    Sprava(Rodic(), QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogy::Potvrdenie(const QString& text)
{
    return Sprava(Rodic(), QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok)
        == QMessageBox::Ok;
}

Dialogy::Odpoved QtDialogy::OtazkaUlozit(const QString& text)
{
    switch (Sprava(Rodic(), QMessageBox::Question, text,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Odpoved::Ano;
    case QMessageBox::No:
        return Odpoved::Nie;
    default:
        return Odpoved::Zrusit;
    }
}

bool QtDialogy::Chyba(const QString& text)
{
    return Sprava(Rodic(), QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok)
        == QMessageBox::Ok;
}

QString QtDialogy::SuborOtvorit(const QString& titulok, const QString& filter,
                                const QString& posledny)
{
    QFileDialog dlg(Rodic(), titulok, QString(), FilterPreQt(filter));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // A name may be typed that no file has yet; the reader reports it then.
    dlg.setFileMode(QFileDialog::AnyFile);
    NastavPoslednySubor(dlg, posledny);
    return VybranySubor(dlg);
}

QString QtDialogy::SuborUlozit(const QString& titulok, const QString& filter,
                               const QString& pripona, const QString& posledny)
{
    QFileDialog dlg(Rodic(), titulok, QString(), FilterPreQt(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setViewMode(QFileDialog::Detail);
    QString bezBodky = pripona;
    if (bezBodky.startsWith(QLatin1Char('.')))
        bezBodky.remove(0, 1);
    dlg.setDefaultSuffix(bezBodky);
    NastavPoslednySubor(dlg, posledny);
    return VybranySubor(dlg);
}

std::optional<QDate> QtDialogy::Kalendar(const QDate& datum)
{
    KalendarDialog dlg(datum, Rodic());
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.Datum();
}

bool QtDialogy::Tlac(QPrinter& tlaciaren)
{
    QPrintDialog dlg(&tlaciaren, Rodic());
    return dlg.exec() == QDialog::Accepted;
}

void QtDialogy::ZobrazModalne(QDialog& okno)
{
    okno.exec();
}
