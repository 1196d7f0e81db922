/*
 * Draws pageCount pages through QPdfWriter inside UlozPdf, which handles the file write. A
 * non-empty reason returned by the callback becomes a ChybaExportuPdf that names the path with
 * native separators.
 */
#include "ExportujPdfQt.h"

#include "PlochaQPainter.h"
#include "UlozSubor.h"
#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void ExportujStranyPdfQt(const QString& cesta, double sirka, double vyska, int pocetStran,
                         const std::function<void(Plocha&, int)>& kresliStranu)
{
    // Made whole in memory first: the file on disk is then written in one go
    // and takes the earlier one's place only when it is complete.
    const QString dovod = UlozPdf(cesta, [&](QPdfWriter& pdf) {
        // At 72 dpi one device unit is one point, so the page size and Sadzba::Body drawing share
        // the same units.
        pdf.setResolution(72);
        pdf.setPageSize(
            QPageSize(QSizeF(sirka, vyska), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        pdf.setCreator(ZUtf8(kNazovProgramu));
        QPainter painter;
        if (!painter.begin(&pdf))
            return QStringLiteral("PDF sa nepodarilo začať");
        PlochaQPainter plocha(painter, Sadzba::Body);
        for (int strana = 0; strana < pocetStran; ++strana) {
            // A new page is started only between pages; without this check the document would have
            // a blank page.
            if (strana > 0)
                pdf.newPage();
            kresliStranu(plocha, strana);
        }
        painter.end();
        return QString();
    });
    // An empty reason means the PDF was written.
    if (!dovod.isEmpty())
        throw ChybaExportuPdf(QStringLiteral("Protokol sa nepodarilo uložiť do súboru „%1“: %2")
                                  .arg(QDir::toNativeSeparators(cesta), dovod)
                                  .toStdString());
}
