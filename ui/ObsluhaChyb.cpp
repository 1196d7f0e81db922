/*
 * Runs each command inside a try block and reports any exception through the Chyba dialog. When
 * the user answers Zrušiť, the handler calls the close function it was given.
 */
#include "ObsluhaChyb.h"

#include "Dialogy.h"

#include <exception>

ObsluhaChyb::ObsluhaChyb(Dialogy& dialogy, std::function<void()> zavri)
    : dialogy_(dialogy)
    , zavri_(std::move(zavri))
{
}

bool ObsluhaChyb::Spusti(const std::function<void()>& prikaz)
{
    try {
        prikaz();
        return true;
    } catch (const std::exception& chyba) {
        // The exception's message is read as UTF-8.
        Ohlas(QString::fromUtf8(chyba.what()));
    } catch (...) {
        Ohlas(QStringLiteral("Neznáma chyba"));
    }
    return false;
}

void ObsluhaChyb::Ohlas(const QString& sprava)
{
    // Chyba returns false on Zrušiť, which closes the main window.
    if (!dialogy_.Chyba(TextChyby(sprava)))
        zavri_();
}

QString ObsluhaChyb::TextChyby(const QString& sprava)
{
    QString text = sprava;
    // For example, "Súbor chýba" becomes "Súbor chýba.", so the message ends as a sentence before
    // the advice.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text +
           QStringLiteral("\n\nStlačte OK, ak chcete pokračovať a riskovať poškodenie údajov.\n"
                          "Stlačte Zrušiť, ak chcete program ukončiť; neuložené zmeny vám ešte "
                          "ponúkne uložiť.");
}
