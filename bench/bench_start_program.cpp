// The program's start-up exactly as app/main.cpp does it, ending right after
// the main window's first paint; prints the moment of that paint.
#include "Program.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// Notes the first paint of the watched window and ends the event loop.
class PrvyObraz : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (!hotovo_ && udalost->type() == QEvent::Paint) {
            hotovo_ = true;
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    bool hotovo_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    Program program(aplikacia);
    PrvyObraz meranie;
    program.Hlavne().installEventFilter(&meranie);
    program.Zobraz();
    return QApplication::exec();
}
