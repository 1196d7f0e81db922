#include "ExportujPdf.h"

#include "DokumentPdf.h"
#include "PlochaQPainter.h"
#include "RozlozeniePdf.h"
#include "StranaPdf.h"
#include "UlozSubor.h"
#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <ctime>

namespace {

[[noreturn]] void Zlyhanie(const QString& cesta, const QString& dovod)
{
    const QString sprava = QStringLiteral("Protokol sa nepodarilo uložiť do súboru „%1“: %2")
                               .arg(QDir::toNativeSeparators(cesta), dovod);
    throw ChybaExportuPdf(sprava.toStdString());
}

} // namespace

void ExportujPdf(const QString& cesta, const Zadanie& zadanie, const Vysledky& vysledky,
                 std::string_view oddelovac)
{
    ExportujStranyPdf(cesta, 1, [&](Plocha& plocha, int) {
        KresliStranuPdf(plocha, zadanie, vysledky, oddelovac);
    });
}

void ExportujStranyPdfQt(const QString& cesta, int pocetStran,
                         const std::function<void(Plocha&, int)>& kresliStranu)
{
    // Made whole in memory first: the file on disk is then written in one go
    // and takes the earlier one's place only when it is complete.
    const QString dovod = UlozPdf(cesta, [&](QPdfWriter& pdf) {
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(kSirkaStranyPdf, kVyskaStranyPdf), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        pdf.setCreator(ZUtf8(kNazovProgramu));
        QPainter painter;
        if (!painter.begin(&pdf))
            return QStringLiteral("PDF sa nepodarilo začať");
        PlochaQPainter plocha(painter, Sadzba::Body);
        for (int strana = 0; strana < pocetStran; ++strana) {
            if (strana > 0)
                pdf.newPage();
            kresliStranu(plocha, strana);
        }
        painter.end();
        return QString();
    });
    if (!dovod.isEmpty())
        Zlyhanie(cesta, dovod);
}

void ExportujStranyPdf(const QString& cesta, int pocetStran,
                       const std::function<void(Plocha&, int)>& kresliStranu)
{
    // Made whole in memory first: the file on disk is then written in one go
    // and takes the earlier one's place only when it is complete.
    std::string obsah;
    try {
        DokumentPdf pdf(kSirkaStranyPdf, kVyskaStranyPdf);
        for (int strana = 0; strana < pocetStran; ++strana)
            kresliStranu(pdf.NovaStrana(), strana);
        obsah = pdf.Dokonci(kNazovProgramu, std::time(nullptr));
    } catch (const ChybaDokumentuPdf& chyba) {
        Zlyhanie(cesta, QString::fromStdString(chyba.what()));
    }
    if (const QString dovod = UlozSubor(cesta, obsah); !dovod.isEmpty())
        Zlyhanie(cesta, dovod);
}
