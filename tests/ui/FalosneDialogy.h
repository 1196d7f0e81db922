// A scripted stand-in for the dialogs: each kind answers from its own queue
// (the "cancel" answer when the queue is empty) and every call is recorded
// with its kind and text.
#pragma once

#include "Dialogy.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class FalosneDialogy final : public Dialogy {
public:
    enum class Druh {
        Varovanie, Informacia, Potvrdenie, OtazkaUlozit, Chyba,
        SuborOtvorit, SuborUlozit, Kalendar, Tlac, ZobrazModalne,
    };
    struct Volanie {
        Druh druh;
        QString text;          // message text, dialog title, date, or window title
        QStringList parametre; // filter, suffix, last name
    };

    QList<Volanie> Volania;

    QList<bool> Potvrdenia;
    QList<Odpoved> OdpovedeUlozit;
    QList<bool> Chyby;
    QList<QString> SuboryOtvorit;
    QList<QString> SuboryUlozit;
    QList<std::optional<QDate>> Datumy;
    QList<bool> Tlace;
    // Runs while a modal window is "shown", to look into it.
    std::function<void(QDialog&)> PriZobrazeni;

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
        return Potvrdenia.isEmpty() && OdpovedeUlozit.isEmpty() && Chyby.isEmpty()
            && SuboryOtvorit.isEmpty() && SuboryUlozit.isEmpty() && Datumy.isEmpty()
            && Tlace.isEmpty();
    }

    void Varovanie(const QString& text) override { Volania.append({Druh::Varovanie, text, {}}); }
    void Informacia(const QString& text) override { Volania.append({Druh::Informacia, text, {}}); }
    bool Potvrdenie(const QString& text) override
    {
        Volania.append({Druh::Potvrdenie, text, {}});
        return Potvrdenia.isEmpty() ? false : Potvrdenia.takeFirst();
    }
    Odpoved OtazkaUlozit(const QString& text) override
    {
        Volania.append({Druh::OtazkaUlozit, text, {}});
        return OdpovedeUlozit.isEmpty() ? Odpoved::Zrusit : OdpovedeUlozit.takeFirst();
    }
    bool Chyba(const QString& text) override
    {
        Volania.append({Druh::Chyba, text, {}});
        return Chyby.isEmpty() ? true : Chyby.takeFirst();
    }
    QString SuborOtvorit(const QString& titulok, const QString& filter,
                         const QString& posledny) override
    {
        Volania.append({Druh::SuborOtvorit, titulok, {filter, posledny}});
        return SuboryOtvorit.isEmpty() ? QString() : SuboryOtvorit.takeFirst();
    }
    QString SuborUlozit(const QString& titulok, const QString& filter, const QString& pripona,
                        const QString& posledny) override
    {
        Volania.append({Druh::SuborUlozit, titulok, {filter, pripona, posledny}});
        return SuboryUlozit.isEmpty() ? QString() : SuboryUlozit.takeFirst();
    }
    std::optional<QDate> Kalendar(const QDate& datum) override
    {
        Volania.append({Druh::Kalendar, datum.toString(Qt::ISODate), {}});
        return Datumy.isEmpty() ? std::nullopt : Datumy.takeFirst();
    }
    bool Tlac(QPrinter&) override
    {
        Volania.append({Druh::Tlac, {}, {}});
        return Tlace.isEmpty() ? false : Tlace.takeFirst();
    }
    void ZobrazModalne(QDialog& okno) override
    {
        Volania.append({Druh::ZobrazModalne, okno.windowTitle(), {okno.objectName()}});
        if (PriZobrazeni)
            PriZobrazeni(okno);
    }
};
