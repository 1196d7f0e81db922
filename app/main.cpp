// TALVENIX: capacity of a roundabout entry.
#include "Davka.h"
#include "Pisma.h"
#include "PrikazovyRiadok.h"
#include "Program.h"
#include "Suhrn.h"
#include "TextVystupu.h"
#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void Vypis(std::FILE* kam, const QString& text)
{
    const QByteArray bajty = text.toLocal8Bit();
    std::fwrite(bajty.constData(), 1, static_cast<std::size_t>(bajty.size()), kam);
}

const QString kBezDispleja =
    QStringLiteral("talvenix: okno programu potrebuje grafický displej, ale žiadny nie je "
                   "dostupný; čo beží aj bez neho, vypíše talvenix --help.\n");

// Qt ends the process with its own English abort when the display refuses the
// connection; the user gets the one line instead, and the usual status.
void BezDisplejaPriStarte(QtMsgType druh, const QMessageLogContext&, const QString&)
{
    if (druh == QtFatalMsg) {
        Vypis(stderr, kBezDispleja);
        std::fflush(stderr);
        std::_Exit(kKodChybaSuboru);
    }
}

int SpustiOkno(int argc, char* argv[], const QStringList& subory)
{
    // With no display named, Qt would not even try; a platform the user chose
    // is left to Qt.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        Vypis(stderr, kBezDispleja);
        return kKodChybaSuboru;
    }
    const QtMessageHandler predtym = qInstallMessageHandler(BezDisplejaPriStarte);
    QApplication aplikacia(argc, argv);
    qInstallMessageHandler(predtym);
    Program program(aplikacia);
    program.Zobraz();
    const QStringList argumenty{QCoreApplication::arguments().value(0), subory.value(0)};
    // Once the window is up, so that a refused file's message stands over it.
    QTimer::singleShot(0, [&program, argumenty] { program.OtvorArgument(argumenty); });
    return QApplication::exec();
}

// Standard error carries the files' messages one a line; Qt's notes about the
// platform (no runtime folder and the like) would only get in their way.
void LenZavazneHlasenia(QtMsgType druh, const QMessageLogContext&, const QString& text)
{
    if (druh == QtCriticalMsg || druh == QtFatalMsg)
        Vypis(stderr, text + u'\n');
}

int SpustiBezOkna(int argc, char* argv[], const Prikaz& prikaz)
{
    qInstallMessageHandler(LenZavazneHlasenia);
    // No window to show: no display is needed, unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacia(argc, argv);
    QGuiApplication::setApplicationName(ZUtf8(kNazovProgramu));
    // The protocol's fonts as the window's PDF command gets them.
    NastavNahradnePisma();
    return SpustiDavku(prikaz);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    const Prikaz prikaz = RozoberPrikaz(argumenty);
    switch (prikaz.druh) {
    case Prikaz::Druh::Okno:
        return SpustiOkno(argc, argv, prikaz.Subory);
    case Prikaz::Druh::Davka:
        return SpustiBezOkna(argc, argv, prikaz);
    case Prikaz::Druh::Pomoc:
        Vypis(stdout, TextPomoci());
        return kKodUspech;
    case Prikaz::Druh::Verzia:
        Vypis(stdout, QStringLiteral("TALVENIX " TALVENIX_VERZIA "\n"));
        return kKodUspech;
    case Prikaz::Druh::Chyba:
        break;
    }
    // The wrong option or name is the user's: no control character of it reaches the terminal.
    const QString chyba =
        QString::fromStdString(BezRiadiacichZnakov(prikaz.Chyba.toStdString(), false));
    Vypis(stderr, QStringLiteral("talvenix: ") + chyba + u'\n' + TextPouzitia());
    return kKodChybnyPrikaz;
}
