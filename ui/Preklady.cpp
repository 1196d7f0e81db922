#include "Preklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void NacitajPreklady(QCoreApplication& aplikacia)
{
    auto* qt = new QTranslator(&aplikacia);
    if (qt->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    // Installed last, so asked first: it supplies the texts of the standard
    // buttons and of the print dialog that Qt's catalogue lacks.
    auto* doplnky = new QTranslator(&aplikacia);
    if (doplnky->load(QStringLiteral(":/i18n/talvenix_sk.qm")))
        QCoreApplication::installTranslator(doplnky);
    else
        delete doplnky;
}
