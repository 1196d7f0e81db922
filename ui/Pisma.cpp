#include "Pisma.h"

#include <QFont>
#include <QStringList>

// Liberation Sans keeps the widths of Arial, close to the narrow Windows UI
// fonts the layout was drawn for; DejaVu Sans is Bitstream Vera itself.
void NastavNahradnePisma()
{
    const QStringList uzke{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), uzke);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), uzke);
    QFont::insertSubstitutions(QStringLiteral("Arial"), uzke);
    QFont::insertSubstitutions(QStringLiteral("Bitstream Vera Sans"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}
