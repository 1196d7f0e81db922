#include "TextovyValidator.h"

#include "ZnakyCp1250.h"

QValidator::State TextovyValidator::validate(QString& text, int& pozicia) const
{
    QString ostane;
    ostane.reserve(text.size());
    int novaPozicia = pozicia;
    for (qsizetype i = 0; i < text.size();) {
        const bool par = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        const qsizetype dlzka = par ? 2 : 1;
        const char32_t znak = par ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                  : text.at(i).unicode();
        const bool riadiaci = znak < 0x20 || znak == 0x7F;
        if (ZnakVCp1250(znak) && !riadiaci)
            ostane.append(text.mid(i, dlzka));
        else if (i < pozicia)
            novaPozicia -= static_cast<int>(dlzka);
        i += dlzka;
    }
    text = ostane;
    pozicia = novaPozicia;
    return Acceptable;
}
