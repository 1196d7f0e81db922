#include "TextovyValidator.h"

#include "Cp1250.h"

#include <QLineEdit>

#include <algorithm>

TextovyValidator::TextovyValidator(QObject* parent)
    : QValidator(parent)
{
}

TextovyValidator::TextovyValidator(int najviac, QLineEdit* pole)
    : QValidator(pole)
    , pole_(pole)
    , najviac_(najviac)
    , miesto_(std::max<qsizetype>(najviac, pole->text().size()))
    , overeny_(pole->text())
{
}

QValidator::State TextovyValidator::validate(QString& text, int& pozicia) const
{
    // Qt validates a text the program sets as well, and that one is not the
    // user's: the field's text became unmodified again when it was set.
    if (pole_ && !pole_->isModified()) {
        if (text != overeny_)
            miesto_ = std::max<qsizetype>(najviac_, text.size());
        overeny_ = text;
        return Acceptable;
    }

    // A letter typed or pasted as a base letter and a combining mark ("Z" and a
    // caron) is one letter of the code page once composed; apart, the mark
    // alone would be left out below.
    const QString zlozeny = text.normalized(QString::NormalizationForm_C);
    if (zlozeny != text) {
        const qsizetype predKurzorom =
            text.left(pozicia).normalized(QString::NormalizationForm_C).size();
        pozicia = static_cast<int>(std::min(predKurzorom, zlozeny.size()));
        text = zlozeny;
    }

    // U+FFFD shows a byte of the file that the code page leaves undefined: the
    // ones the field held stay (the save writes their bytes back), no new one comes in.
    qsizetype nahrady = overeny_.count(QChar(0xFFFD));
    QString ostane;
    ostane.reserve(text.size());
    int novaPozicia = pozicia;
    for (qsizetype i = 0; i < text.size();) {
        const bool par =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype dlzka = par ? 2 : 1;
        const char32_t znak =
            par ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        // The code page keeps a few C1 control characters for its unused bytes;
        // nobody types those on purpose.
        const bool riadiaci = znak < 0x20 || (znak >= 0x7F && znak <= 0x9F);
        const bool nahrada = znak == 0xFFFD && nahrady > 0;
        if (nahrada)
            --nahrady;
        if ((JeVCp1250(znak) && !riadiaci) || nahrada)
            ostane.append(text.mid(i, dlzka));
        else if (i < pozicia)
            novaPozicia -= static_cast<int>(dlzka);
        i += dlzka;
    }
    text = ostane;
    pozicia = novaPozicia;

    if (najviac_ > 0) {
        // The cursor stands after what was just typed or pasted: its end is what
        // does not fit, as with a field's own length limit.
        const qsizetype navyse = text.size() - miesto_;
        if (navyse > 0) {
            const qsizetype od = std::max<qsizetype>(0, pozicia - navyse);
            text.remove(od, navyse);
            pozicia = static_cast<int>(od);
        }
    }
    overeny_ = text;
    return Acceptable;
}
