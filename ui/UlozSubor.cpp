/*
 * Writes bytes through ZapisBezpecne and returns DovodChyby's text for a failed write or an empty
 * string on success; UlozPdf draws into a memory buffer first, so nothing reaches disk when
 * drawing fails.
 */
#include "UlozSubor.h"

#include "BezpecnyZapis.h"
#include "DovodChyby.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>

#include <filesystem>
#include <string_view>

QString UlozSubor(const QString& cesta, std::string_view obsah)
{
    const std::filesystem::path naDisku(QFile::encodeName(cesta).toStdString());
    const std::error_code chyba = ZapisBezpecne(naDisku, obsah);
    return chyba ? QString::fromStdString(DovodChyby(chyba)) : QString();
}

QString UlozSubor(const QString& cesta, const QByteArray& obsah)
{
    return UlozSubor(cesta,
                     std::string_view(obsah.constData(), static_cast<std::size_t>(obsah.size())));
}

QString UlozPdf(const QString& cesta, const std::function<QString(QPdfWriter&)>& kresli)
{
    QBuffer pamat;
    pamat.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pamat);
        if (const QString dovod = kresli(pdf); !dovod.isEmpty())
            return dovod;
    }
    return UlozSubor(cesta, pamat.data());
}
