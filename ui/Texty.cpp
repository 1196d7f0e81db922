/*
 * Reads a UTF-8 help text from a resource, normalises its line ends and fills its placeholders
 * from the maker's constants and the build version.
 */
#include "Texty.h"

#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QFile>
#include <QStringList>

QString NacitajText(const QString& cesta)
{
    QFile subor(cesta);
    // A resource that cannot be opened gives an empty text and no error.
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(subor.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one final break is dropped, so a file ending in a newline adds no empty last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);

    QStringList kontakt;
    for (std::string_view riadok : kKontaktVyrobcu)
        kontakt << ZUtf8(riadok);
    text.replace(QStringLiteral("{KONTAKT}"), kontakt.join(QLatin1Char('\n')));
    text.replace(QStringLiteral("{WEB}"), ZUtf8(kWebVyrobcu));
    text.replace(QStringLiteral("{EMAIL}"), ZUtf8(kEmailVyrobcu));
    text.replace(QStringLiteral("{VERZIA}"), Verzia());
    return text;
}

QString Verzia()
{
    return QStringLiteral(TALVENIX_VERZIA);
}
