// The yardstick: a bare Qt program that shows an empty main window, ending
// right after its first paint; prints the moment of that paint.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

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
    QMainWindow okno;
    PrvyObraz meranie;
    okno.installEventFilter(&meranie);
    okno.show();
    return QApplication::exec();
}
