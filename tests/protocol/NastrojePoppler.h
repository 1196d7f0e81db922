// Running poppler's command-line readers from the tests: the PDF files are
// checked the way another program would read them.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool MaNastroj(const QString& meno)
{
    return !QStandardPaths::findExecutable(meno).isEmpty();
}

// The tool's standard output; empty when it did not end well within 20 s.
inline QByteArray Spusti(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// One line of `pdfinfo`, e.g. "Pages" -> "1".
inline QString PolozkaPdfinfo(const QByteArray& vystup, const QString& kluc)
{
    for (const QByteArray& riadok : vystup.split('\n')) {
        const QString r = QString::fromUtf8(riadok);
        if (r.startsWith(kluc + ':'))
            return r.mid(kluc.size() + 1).trimmed();
    }
    return {};
}

// The text of one page (counted from 1), laid out as it stands on the page.
inline QByteArray TextStrany(const QString& pdf, int strana)
{
    const QString s = QString::number(strana);
    return Spusti(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), s,
                                                QStringLiteral("-l"), s, pdf, QStringLiteral("-")});
}

// What `qpdf --check` finds wrong with a file, warnings too; empty when it
// finds nothing. Unlike poppler, it repairs nothing: a broken cross-reference
// table or a stream of the wrong length is reported.
inline QString ChybyQpdf(const QString& pdf)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("qpdf did not finish");
    if (p.exitCode() == 0)
        return {};
    return QString::fromUtf8(p.readAll());
}
