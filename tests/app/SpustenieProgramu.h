// The program run as a process, as a user runs it from a shell: with Slovak
// settings and no display of any kind, its exit status and both outputs kept;
// and the fields of one line of its summary table.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Beh {
    int kod = -1;
    QByteArray vystup;
    QString chyby;
};

// A run with Slovak settings and no display of any kind: the program has to
// find its own way to draw the PDF.
// `navyse` holds "NAME=value" pairs set on top, a display for one.
inline Beh Spusti(const QStringList& argumenty, const QStringList& navyse = {})
{
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    for (const char* premenna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        prostredie.remove(QString::fromLatin1(premenna));
    prostredie.insert(QStringLiteral("LC_ALL"), QStringLiteral("sk_SK.UTF-8"));
    prostredie.insert(QStringLiteral("LANG"), QStringLiteral("sk_SK.UTF-8"));
    for (const QString& par : navyse)
        prostredie.insert(par.section(u'=', 0, 0), par.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(prostredie);
    p.start(QStringLiteral(TALVENIX_PROGRAM), argumenty);
    Beh beh;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return beh;
    beh.kod = p.exitCode();
    beh.vystup = p.readAllStandardOutput();
    beh.chyby = QString::fromUtf8(p.readAllStandardError());
    return beh;
}

inline QStringList PoliaCsv(const QString& riadok)
{
    QStringList polia;
    QString pole;
    bool vUvodzovkach = false;
    for (qsizetype i = 0; i < riadok.size(); ++i) {
        const QChar c = riadok.at(i);
        if (c == u'"') {
            if (vUvodzovkach && i + 1 < riadok.size() && riadok.at(i + 1) == u'"')
                pole += riadok.at(++i);
            else
                vUvodzovkach = !vUvodzovkach;
        } else if (c == u';' && !vUvodzovkach) {
            polia << pole;
            pole.clear();
        } else {
            pole += c;
        }
    }
    polia << pole;
    return polia;
}
