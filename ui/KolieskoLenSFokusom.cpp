#include "KolieskoLenSFokusom.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class FilterKolieska final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() != QEvent::Wheel)
            return false;
        const auto* ovladac = qobject_cast<QWidget*>(objekt);
        if (!ovladac || ovladac->hasFocus())
            return false;
        // Not accepted: the event goes on to the parents, as over a label.
        udalost->ignore();
        return true;
    }
};

} // namespace

void KolieskoLenSFokusom(QWidget& ovladac)
{
    ovladac.setFocusPolicy(Qt::StrongFocus);
    ovladac.installEventFilter(new FilterKolieska(&ovladac));
}
