// A scripted stand-in for the dialogs: each kind answers from its own queue
// and every call is recorded with its kind and text. It is strict: a dialog
// that asks for an answer nobody scripted fails the running test with its
// title and text (and then answers "cancel"), and answers still queued when
// the fake goes away fail the test too. Messages that only inform are
// recorded for the test to check.
#pragma once

#include "Dialogy.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>

class FalosneDialogy final : public Dialogy {
public:
    enum class Druh {
        Varovanie,
        Informacia,
        Potvrdenie,
        OtazkaUlozit,
        Chyba,
        SuborOtvorit,
        SuborUlozit,
        Priecinok,
        Kalendar,
        Tlac,
        ZobrazModalne,
        Odvodenie,
        Text,
    };
    struct Volanie {
        Druh druh;
        QString text;          // message text, dialog title, date, or window title
        QStringList parametre; // filter, suffix, last name
    };

    FalosneDialogy() = default;
    FalosneDialogy(const FalosneDialogy&) = delete;
    FalosneDialogy& operator=(const FalosneDialogy&) = delete;
    ~FalosneDialogy() override
    {
        if (!VsetkoZodpovedane())
            QTest::qFail(qPrintable(QStringLiteral("nepoužité odpovede dialógov: ") + Zostatok()),
                         __FILE__, __LINE__);
    }

    QList<Volanie> Volania;

    QList<bool> Potvrdenia;
    QList<Odpoved> OdpovedeUlozit;
    QList<bool> Chyby;
    QList<QString> SuboryOtvorit;
    QList<QString> SuboryUlozit;
    QList<QString> Priecinky;
    QList<std::optional<QDate>> Datumy;
    QList<bool> Tlace;
    QList<std::optional<OdvodenieStavuDialogu>> Odvodenia;
    QList<std::optional<QString>> ZadaneTexty;
    // What the derive dialog was offered last: its sources and its proposal.
    QList<ZdrojStavu> PonukaneZdroje;
    OdvodenieStavuDialogu Navrh;
    // Runs while a modal window is "shown", to look into it.
    std::function<void(QDialog&)> PriZobrazeni;
    // Runs while the print dialog is "shown", to choose as a user would (a file to print into).
    std::function<void(QPrinter&)> PriTlaci;

    QList<Druh> Druhy() const
    {
        QList<Druh> druhy;
        for (const Volanie& v : Volania)
            druhy << v.druh;
        return druhy;
    }
    QStringList Texty() const
    {
        QStringList texty;
        for (const Volanie& v : Volania)
            texty << v.text;
        return texty;
    }
    bool VsetkoZodpovedane() const
    {
        return Potvrdenia.isEmpty() && OdpovedeUlozit.isEmpty() && Chyby.isEmpty() &&
               SuboryOtvorit.isEmpty() && SuboryUlozit.isEmpty() && Priecinky.isEmpty() &&
               Datumy.isEmpty() && Tlace.isEmpty() && Odvodenia.isEmpty() && ZadaneTexty.isEmpty();
    }

    // What is still queued, for the message of a failed test.
    QString Zostatok() const
    {
        QStringList zostatok;
        const auto pridaj = [&zostatok](const char* druh, qsizetype pocet) {
            if (pocet > 0)
                zostatok << QStringLiteral("%1 × %2").arg(pocet).arg(QLatin1String(druh));
        };
        pridaj("Potvrdenie", Potvrdenia.size());
        pridaj("OtazkaUlozit", OdpovedeUlozit.size());
        pridaj("Chyba", Chyby.size());
        pridaj("SuborOtvorit", SuboryOtvorit.size());
        pridaj("SuborUlozit", SuboryUlozit.size());
        pridaj("Priecinok", Priecinky.size());
        pridaj("Kalendar", Datumy.size());
        pridaj("Tlac", Tlace.size());
        pridaj("Odvodenie", Odvodenia.size());
        pridaj("Text", ZadaneTexty.size());
        return zostatok.join(QStringLiteral(", "));
    }

    void Varovanie(const QString& text) override { Volania.append({Druh::Varovanie, text, {}}); }
    void Informacia(const QString& text) override { Volania.append({Druh::Informacia, text, {}}); }
    bool Potvrdenie(const QString& text) override
    {
        Volania.append({Druh::Potvrdenie, text, {}});
        return Potvrdenia.isEmpty() ? Neskriptovany(false) : Potvrdenia.takeFirst();
    }
    Odpoved OtazkaUlozit(const QString& text) override
    {
        Volania.append({Druh::OtazkaUlozit, text, {}});
        return OdpovedeUlozit.isEmpty() ? Neskriptovany(Odpoved::Zrusit)
                                        : OdpovedeUlozit.takeFirst();
    }
    bool Chyba(const QString& text) override
    {
        Volania.append({Druh::Chyba, text, {}});
        return Chyby.isEmpty() ? Neskriptovany(true) : Chyby.takeFirst();
    }
    QString SuborOtvorit(const QString& titulok, const QString& filter,
                         const QString& posledny) override
    {
        Volania.append({Druh::SuborOtvorit, titulok, {filter, posledny}});
        return SuboryOtvorit.isEmpty() ? Neskriptovany(QString()) : SuboryOtvorit.takeFirst();
    }
    QString SuborUlozit(const QString& titulok, const QString& filter, const QString& pripona,
                        const QString& posledny) override
    {
        Volania.append({Druh::SuborUlozit, titulok, {filter, pripona, posledny}});
        return SuboryUlozit.isEmpty() ? Neskriptovany(QString()) : SuboryUlozit.takeFirst();
    }
    QString Priecinok(const QString& titulok, const QString& posledny) override
    {
        Volania.append({Druh::Priecinok, titulok, {posledny}});
        return Priecinky.isEmpty() ? Neskriptovany(QString()) : Priecinky.takeFirst();
    }
    std::optional<QDate> Kalendar(const QDate& datum) override
    {
        Volania.append({Druh::Kalendar, datum.toString(Qt::ISODate), {}});
        return Datumy.isEmpty() ? Neskriptovany(std::optional<QDate>()) : Datumy.takeFirst();
    }
    bool Tlac(QPrinter& tlaciaren) override
    {
        Volania.append({Druh::Tlac, {}, {}});
        if (PriTlaci)
            PriTlaci(tlaciaren);
        return Tlace.isEmpty() ? Neskriptovany(false) : Tlace.takeFirst();
    }
    void ZobrazModalne(QDialog& okno) override
    {
        Volania.append({Druh::ZobrazModalne, okno.windowTitle(), {okno.objectName()}});
        if (PriZobrazeni)
            PriZobrazeni(okno);
    }

    std::optional<OdvodenieStavuDialogu> Odvodenie(const QString& titulok,
                                                   const QList<ZdrojStavu>& zdroje,
                                                   const OdvodenieStavuDialogu& navrh,
                                                   bool novy) override
    {
        Volania.append({Druh::Odvodenie,
                        titulok,
                        {navrh.Nazov, QString::number(navrh.Rok), QString::number(navrh.ZoStavu),
                         novy ? QStringLiteral("novy") : QStringLiteral("pravidlo")}});
        PonukaneZdroje = zdroje;
        Navrh = navrh;
        return Odvodenia.isEmpty() ? Neskriptovany(std::optional<OdvodenieStavuDialogu>())
                                   : Odvodenia.takeFirst();
    }
    std::optional<QString> Text(const QString& titulok, const QString& popis,
                                const QString& text) override
    {
        Volania.append({Druh::Text, titulok, {popis, text}});
        return ZadaneTexty.isEmpty() ? Neskriptovany(std::optional<QString>())
                                     : ZadaneTexty.takeFirst();
    }

private:
    // The answer of a dialog nobody scripted: the test fails, naming the
    // dialog, and the program goes on as after "cancel".
    template <class T>
    T Neskriptovany(T zrusit) const
    {
        const Volanie& v = Volania.constLast();
        QTest::qFail(qPrintable(QStringLiteral("neskriptovaný dialóg %1: „%2“ %3")
                                    .arg(static_cast<int>(v.druh))
                                    .arg(v.text, v.parametre.join(QStringLiteral(" | ")))),
                     __FILE__, __LINE__);
        return zrusit;
    }
};
