// What a user does to the controls: typing, choosing from a list, reading a
// grid cell. Slovak letters are typed one at a time, as QTest needs them.
#pragma once

#include "CisloPole.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

inline QLineEdit* RiadokPola(CisloPole& pole)
{
    return pole.findChild<QLineEdit*>();
}

// Replaces a number field's text: select all, then type.
inline void Napis(CisloPole& pole, const QString& text)
{
    RiadokPola(pole)->selectAll();
    QTest::keyClicks(RiadokPola(pole), text);
}

// Types at the cursor, one character at a time.
inline void Pis(QLineEdit& pole, const QString& text)
{
    for (const QChar znak : text) {
        if (znak.unicode() < 0x80) {
            QTest::keyClick(&pole, znak.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, &pole, Qt::Key_unknown, QString(znak),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &pole, Qt::Key_unknown, QString(znak),
                                Qt::NoModifier);
        }
    }
}

// A choice from the list's popup: also the item already chosen counts.
inline void Vyber(QComboBox& zoznam, int polozka)
{
    zoznam.setCurrentIndex(polozka);
    emit zoznam.activated(polozka);
}

inline QString Bunka(const QTableWidget& mriezka, int riadok, int stlpec)
{
    const QTableWidgetItem* bunka = mriezka.item(riadok, stlpec);
    return bunka ? bunka->text() : QString();
}

inline QStringList Stlpec(const QTableWidget& mriezka, int stlpec)
{
    QStringList texty;
    for (int riadok = 0; riadok < mriezka.rowCount(); ++riadok)
        texty << Bunka(mriezka, riadok, stlpec);
    return texty;
}

// A control that must exist, for the actions of data-driven tests.
template <class T>
T& Ovladac(QObject& koren, const char* meno)
{
    T* najdeny = koren.findChild<T*>(QString::fromLatin1(meno));
    if (!najdeny)
        qFatal("no %s named %s", T::staticMetaObject.className(), meno);
    return *najdeny;
}
