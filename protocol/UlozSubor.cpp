/*
 * Converts the Qt path to the file system's encoding and passes the bytes to ZapisBezpecne. An
 * error code becomes DovodChyby's text, and success an empty string.
 */
#include "UlozSubor.h"

#include "BezpecnyZapis.h"
#include "DovodChyby.h"

#include <QFile>

#include <filesystem>
#include <string_view>

QString UlozSubor(const QString& cesta, const QByteArray& obsah)
{
    const std::filesystem::path naDisku(QFile::encodeName(cesta).toStdString());
    const std::error_code chyba = ZapisBezpecne(
        naDisku, std::string_view(obsah.constData(), static_cast<std::size_t>(obsah.size())));
    return chyba ? QString::fromStdString(DovodChyby(chyba)) : QString();
}
