// What every start-up yardstick shares: notes the first paint of the watched
// window, prints its moment (monotonic clock, nanoseconds) and ends the event
// loop, so that bench_start reads one number from each program it runs.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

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
