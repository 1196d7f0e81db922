#include "BezDiakritiky.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace {

constexpr qsizetype kPocetZnakov = 60;

char32_t Zakladne(char32_t znak)
{
    switch (znak) {
    case U'ľ': case U'ĺ': return U'l';
    case U'Ľ': case U'Ĺ': return U'L';
    case U'č': return U'c';
    case U'Č': return U'C';
    case U'ť': return U't';
    case U'Ť': return U'T';
    case U'ň': return U'n';
    case U'Ň': return U'N';
    case U'ď': return U'd';
    case U'Ď': return U'D';
    default: return znak;
    }
}

} // namespace

std::string BezDiakritiky(std::string_view text)
{
    // Composed form first, so that a letter typed as base + caron counts as
    // one character and is replaced like the precomposed one.
    QList<uint> znaky = QString::fromUtf8(text.data(), qsizetype(text.size()))
                            .normalized(QString::NormalizationForm_C)
                            .toUcs4();
    for (qsizetype i = 0; i < std::min(kPocetZnakov, znaky.size()); ++i)
        znaky[i] = Zakladne(znaky[i]);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(znaky.constData()), znaky.size())
        .toStdString();
}
