#include "ExportujPdf.h"

#include "RozlozeniePdf.h"
#include "UlozSubor.h"
#include "VmestenieTextu.h"
#include "Vyrobca.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

[[noreturn]] void Zlyhanie(const QString& cesta, const QString& dovod)
{
    const QString sprava = QStringLiteral("Protokol sa nepodarilo uložiť do súboru „%1“: %2")
                               .arg(QDir::toNativeSeparators(cesta), dovod);
    throw ChybaExportuPdf(sprava.toStdString());
}

QFont Pismo(double velkost, bool tucne)
{
    QFont pismo(Q(kPismoPdf));
    pismo.setPointSizeF(velkost);
    pismo.setBold(tucne);
    // The page is laid out in points: glyph advances must not be snapped to
    // whole pixels of a 72-dpi device.
    pismo.setHintingPreference(QFont::PreferNoHinting);
    pismo.setKerning(false);
    return pismo;
}

} // namespace

void KresliStranuPdf(QPainter& painter, const Zadanie& zadanie, const Vysledky& vysledky,
                     std::string_view oddelovac)
{
    painter.setBrush(Qt::NoBrush);
    for (const ObdlznikPdf& o : ObdlznikyPdf()) {
        painter.setPen(QPen(Qt::black, o.ciara));
        painter.drawRect(QRectF(o.vlavo, o.hore, o.sirka, o.vyska));
    }
    painter.setPen(Qt::black);
    for (const NapisPdf& n : NapisyPdf()) {
        const std::string obsah = TextNapisu(n, zadanie, vysledky, oddelovac);
        if (obsah.empty())
            continue;
        // A value that is wider than its label is fitted to it; a fixed text
        // stands as the layout gives it.
        VmestenyText vmesteny{obsah, static_cast<double>(n.velkost)};
        if (n.hodnota)
            vmesteny = VmestiText(obsah, n.velkost, n.sirka, kNajmensiePismo,
                                  [&](std::string_view t, double velkost) {
                                      return QFontMetricsF(Pismo(velkost, n.tucne),
                                                           painter.device())
                                          .horizontalAdvance(Q(t));
                                  });
        const QString text = Q(vmesteny.text);
        painter.setFont(Pismo(vmesteny.velkost, n.tucne));
        const QFontMetricsF miery(painter.font(), painter.device());
        qreal x = n.vlavo;
        if (n.naStred)
            x += (n.sirka - miery.horizontalAdvance(text)) / 2;
        // The top of the text line at the top of the box.
        painter.drawText(QPointF(x, n.hore + miery.ascent()), text);
    }
}

void ExportujPdf(const QString& cesta, const Zadanie& zadanie, const Vysledky& vysledky,
                 std::string_view oddelovac)
{
    // Made whole in memory first: the file on disk is then written in one go
    // and takes the earlier one's place only when it is complete.
    QBuffer pamat;
    pamat.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pamat);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(kSirkaStranyPdf, kVyskaStranyPdf), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        pdf.setCreator(Q(kNazovProgramu));
        QPainter painter;
        if (!painter.begin(&pdf))
            Zlyhanie(cesta, QStringLiteral("PDF sa nepodarilo začať"));
        KresliStranuPdf(painter, zadanie, vysledky, oddelovac);
        painter.end();
    }
    const QString dovod = UlozSubor(cesta, pamat.data());
    if (!dovod.isEmpty())
        Zlyhanie(cesta, dovod);
}
