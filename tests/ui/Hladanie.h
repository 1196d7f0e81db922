// Finding the controls of a window by their object names, the way the
// windows' forms name them; a missing name fails the test with the names
// that do exist.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTest>

template <class T>
T* HladajOvladac(QObject& koren, const char* meno, QString& chyba)
{
    if (T* najdeny = koren.findChild<T*>(QString::fromLatin1(meno)))
        return najdeny;
    QStringList mena;
    for (const QObject* dieta : koren.findChildren<QObject*>())
        if (!dieta->objectName().isEmpty() && !dieta->objectName().startsWith(QLatin1String("qt_")))
            mena << dieta->objectName();
    mena.sort();
    chyba = QStringLiteral("no %1 named \"%2\"; there are: %3")
                .arg(QString::fromLatin1(T::staticMetaObject.className()),
                     QString::fromLatin1(meno), mena.join(QStringLiteral(", ")));
    return nullptr;
}

// Declares `premenna` as the child `meno` of `koren`, or fails the test.
#define NAJDI(premenna, Typ, koren, meno)                                                          \
    QString premenna##Chyba;                                                                       \
    Typ* premenna = HladajOvladac<Typ>((koren), (meno), premenna##Chyba);                          \
    QVERIFY2(premenna != nullptr, qPrintable(premenna##Chyba))
