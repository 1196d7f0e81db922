#include "QtDialogy.h"

#include "DialogOdvodenia.h"
#include "DovodChyby.h"
#include "KalendarDialog.h"
#include "Pripona.h"
#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

QString TitulokProgramu()
{
    return ZUtf8(kNazovProgramu);
}

// The dialog opens in a folder given with its "/" at the end, or where a
// proposed name lies, with the name filled in.
void NastavPoslednySubor(QFileDialog& dlg, const QString& posledny)
{
    if (posledny.isEmpty())
        return;
    if (posledny.endsWith(QLatin1Char('/'))) {
        dlg.setDirectory(posledny);
        return;
    }
    const QFileInfo info(posledny);
    dlg.setDirectory(info.absolutePath());
    dlg.selectFile(info.fileName());
}

// Puts the extension to a chosen name that lacks it before the dialog's own
// question about an existing file, so that it asks about the file that will
// be written: Qt appends its default suffix only to a name with no full stop.
class DialogUlozenia : public QFileDialog {
public:
    DialogUlozenia(QWidget* rodic, const QString& titulok, const QString& filter, QString pripona)
        : QFileDialog(rodic, titulok, QString(), filter)
        , pripona_(std::move(pripona))
    {
    }

    void accept() override
    {
        const QStringList subory = selectedFiles();
        if (subory.size() == 1 && !QFileInfo(subory.constFirst()).isDir()) {
            const QString sPriponou = QString::fromStdString(
                SPriponou(subory.constFirst().toStdString(), pripona_.toStdString()));
            // selectFile() leaves a name field that has the focus as it is.
            auto* meno = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (sPriponou != subory.constFirst() && meno)
                meno->setText(sPriponou);
            else if (sPriponou != subory.constFirst())
                selectFile(sPriponou);
        }
        QFileDialog::accept();
    }

private:
    QString pripona_;
};

// Qt writes a small file's size with the locale's one word for bytes ("579
// bajty") and calls a ".kr1" file by whatever type it guesses; both come
// from the program's catalogue, the plural as Slovak counts it.
class SlovenskeStlpce final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* model = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !model || (index.column() != 1 && index.column() != 2))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex zdroj = mapToSource(index);
        if (model->isDir(zdroj))
            return QIdentityProxyModel::data(index, role);
        if (index.column() == 1 && model->size(zdroj) < 1024)
            return QCoreApplication::translate("QtDialogy", "%n byte(s)", nullptr,
                                               static_cast<int>(model->size(zdroj)));
        if (index.column() == 2 && model->fileInfo(zdroj).suffix().compare(
                                       QStringLiteral("kr1"), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("QtDialogy", "Assessment (*.kr1)");
        return QIdentityProxyModel::data(index, role);
    }
};

QString VybranySubor(QFileDialog& dlg)
{
    dlg.setProxyModel(new SlovenskeStlpce(&dlg));
    ZvacsiSuborovyDialog(dlg);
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

QAbstractPrintDialog::PrintDialogOptions MoznostiTlace(bool jeTlaciaren)
{
    // The protocol is one page: no range, no selection. Printing into a file
    // stays only as the way out when there is no printer to choose.
    QAbstractPrintDialog::PrintDialogOptions moznosti =
        QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
    if (!jeTlaciaren)
        moznosti |= QAbstractPrintDialog::PrintToFile;
    return moznosti;
}

namespace {

// Keeps a widget hidden whenever its dialog shows it again.
class VzdySkryte final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::ShowToParent)
            static_cast<QWidget*>(objekt)->hide();
        return false;
    }
};

} // namespace

QString DovodTlaceDoSuboru(const QString& cesta)
{
    namespace fs = std::filesystem;
    if (cesta.isEmpty())
        return {};
    const fs::path priecinok = fs::absolute(fs::path(cesta.toStdString())).parent_path();
    std::error_code chyba;
    const fs::file_status stav = fs::status(priecinok, chyba);
    if (stav.type() == fs::file_type::not_found)
        return QString::fromStdString(
            DovodChyby(std::make_error_code(std::errc::no_such_file_or_directory)));
    if (!chyba && stav.type() != fs::file_type::directory)
        return QString::fromStdString(DovodChyby(std::make_error_code(std::errc::not_a_directory)));
    return {};
}

namespace {

// Qt's print dialog calls a file in a missing folder write-protected; this
// one says why first.
class DialogTlace final : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void accept() override
    {
        const auto* subor = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (subor && subor->isEnabled() && subor->isVisibleTo(this)) {
            const QString dovod = DovodTlaceDoSuboru(subor->text());
            if (!dovod.isEmpty()) {
                PripravSpravu(TypSpravy::Varovanie,
                              QStringLiteral("Do súboru „%1“ sa nedá tlačiť: %2.")
                                  .arg(QDir::toNativeSeparators(subor->text()), dovod),
                              this)
                    ->exec();
                return;
            }
        }
        QPrintDialog::accept();
    }
};

} // namespace

std::unique_ptr<QPrintDialog> PripravDialogTlace(QPrinter& tlaciaren, QWidget* rodic)
{
    std::unique_ptr<QPrintDialog> dlg = std::make_unique<DialogTlace>(&tlaciaren, rodic);
    dlg->setOptions(MoznostiTlace(!QPrinterInfo::availablePrinters().isEmpty()));
    // Qt 6.4 shows its page range group ("Strany od", "Pages", the page set)
    // with a CUPS printer whatever the options say; the protocol has one page.
    if (auto* rozsah = dlg->findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
        rozsah->installEventFilter(new VzdySkryte(rozsah));
        rozsah->hide();
    }
    return dlg;
}

void ZvacsiSuborovyDialog(QFileDialog& dlg)
{
    dlg.resize(std::max(dlg.width(), 880), std::max(dlg.height(), 520));
    const QFontMetrics metriky = dlg.fontMetrics();
    auto* bocny = dlg.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* delic = dlg.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (bocny && delic && delic->count() == 2) {
        int najsirsi = 0;
        for (int riadok = 0; riadok < bocny->model()->rowCount(); ++riadok)
            najsirsi = std::max(najsirsi,
                                bocny->sizeHintForIndex(bocny->model()->index(riadok, 0)).width());
        const int sirka = najsirsi + 2 * bocny->frameWidth() + metriky.averageCharWidth() * 2;
        delic->setSizes({sirka, std::max(1, dlg.width() - sirka)});
    }
    if (auto* zoznam = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The widest date of the year with the longest time, as the view writes it.
        const QString datum =
            QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat);
        zoznam->header()->resizeSection(3, metriky.horizontalAdvance(datum) +
                                               4 * metriky.averageCharWidth());
        // The type column shows its longest names whole.
        int typ = 0;
        for (const QString& nazov :
             {QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                          "All other platforms"),
              QCoreApplication::translate("QtDialogy", "Assessment (*.kr1)")})
            typ = std::max(typ, metriky.horizontalAdvance(nazov));
        zoznam->header()->resizeSection(2, typ + 4 * metriky.averageCharWidth());
        // And the size column the longest count of bytes.
        const QString velkost =
            QCoreApplication::translate("QtDialogy", "%n byte(s)", nullptr, 1023);
        zoznam->header()->resizeSection(1, metriky.horizontalAdvance(velkost) +
                                               4 * metriky.averageCharWidth());
    }
}

QWidget* QtDialogy::Rodic() const
{
    // The window the user works in, the roundabout's as well as the main one;
    // the main window while none is active yet.
    if (QWidget* aktivne = QApplication::activeWindow())
        return aktivne;
    return rodic_.data();
}

std::unique_ptr<QMessageBox> PripravSpravu(TypSpravy typ, const QString& text, QWidget* rodic)
{
    QMessageBox::Icon ikona = QMessageBox::Warning;
    QMessageBox::StandardButtons tlacidla = QMessageBox::Ok;
    QMessageBox::StandardButton predvolene = QMessageBox::Ok;
    // The answer of the Escape key and of the box's close button.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (typ) {
    case TypSpravy::Varovanie:
        break;
    case TypSpravy::Informacia:
        ikona = QMessageBox::Information;
        break;
    case TypSpravy::Potvrdenie:
        ikona = QMessageBox::Question;
        tlacidla = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case TypSpravy::OtazkaUlozit:
        ikona = QMessageBox::Question;
        tlacidla = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        predvolene = QMessageBox::Yes;
        escape = QMessageBox::Cancel;
        break;
    case TypSpravy::Chyba:
        // Only the Cancel button itself ends the program: Escape or the close
        // button of the box must not throw the user's work away.
        ikona = QMessageBox::Critical;
        tlacidla = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    }
    auto box = std::make_unique<QMessageBox>(ikona, TitulokProgramu(), text, tlacidla, rodic);
    box->setDefaultButton(predvolene);
    box->setEscapeButton(escape);
    return box;
}

QMessageBox::StandardButton QtDialogy::Ukaz(TypSpravy typ, const QString& text)
{
    const auto box = PripravSpravu(typ, text, Rodic());
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

void QtDialogy::Varovanie(const QString& text)
{
    Ukaz(TypSpravy::Varovanie, text);
}

void QtDialogy::Informacia(const QString& text)
{
    Ukaz(TypSpravy::Informacia, text);
}

bool QtDialogy::Potvrdenie(const QString& text)
{
    return Ukaz(TypSpravy::Potvrdenie, text) == QMessageBox::Ok;
}

Dialogy::Odpoved QtDialogy::OtazkaUlozit(const QString& text)
{
    switch (Ukaz(TypSpravy::OtazkaUlozit, text)) {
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
    return Ukaz(TypSpravy::Chyba, text) != QMessageBox::Cancel;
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
    DialogUlozenia dlg(Rodic(), titulok, FilterPreQt(filter), pripona);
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

QString QtDialogy::Priecinok(const QString& titulok, const QString& posledny)
{
    QFileDialog dlg(Rodic(), titulok, posledny);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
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
    const auto dlg = PripravDialogTlace(tlaciaren, Rodic());
    return dlg->exec() == QDialog::Accepted;
}

void QtDialogy::ZobrazModalne(QDialog& okno)
{
    okno.exec();
}

std::optional<OdvodenieStavuDialogu> QtDialogy::Odvodenie(const QString& titulok,
                                                          const QList<ZdrojStavu>& zdroje,
                                                          const OdvodenieStavuDialogu& navrh,
                                                          bool novy)
{
    DialogOdvodenia dlg(titulok, zdroje, navrh, novy, Rodic());
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.Odvodenie();
}

std::optional<QString> QtDialogy::Text(const QString& titulok, const QString& popis,
                                       const QString& text)
{
    QInputDialog dlg(Rodic());
    dlg.setWindowTitle(titulok);
    dlg.setLabelText(popis);
    dlg.setTextValue(text);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Zrušiť"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}
