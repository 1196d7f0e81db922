#include "VmestenieOkna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void VmestiDoObrazovky(QWidget& okno, QSize ziadana)
{
    const QScreen* obrazovka = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    if (!obrazovka) {
        okno.resize(ziadana);
        return;
    }
    const QRect volne = obrazovka->availableGeometry();
    // The frame and the title bar take their room too: as they are once the
    // window is shown, else as much as a desktop's usually take.
    QMargins ram(8, 32, 8, 8);
    if (okno.isVisible())
        ram = QMargins(okno.geometry().left() - okno.frameGeometry().left(),
                       okno.geometry().top() - okno.frameGeometry().top(),
                       okno.frameGeometry().right() - okno.geometry().right(),
                       okno.frameGeometry().bottom() - okno.geometry().bottom());
    const QSize miesto(volne.width() - ram.left() - ram.right(),
                       volne.height() - ram.top() - ram.bottom());
    okno.resize(ziadana.boundedTo(miesto).expandedTo(okno.minimumSizeHint().boundedTo(miesto)));
    const QSize ramom = okno.size().grownBy(ram);
    okno.move(volne.left() + std::max(0, (volne.width() - ramom.width()) / 2),
              volne.top() + std::max(0, (volne.height() - ramom.height()) / 2));
}
