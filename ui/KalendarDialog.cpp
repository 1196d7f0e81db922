/*
 * A dialog around a QCalendarWidget that opens on `datum`. Vložiť, a double click or Enter on a
 * day accepts it, and Zrušiť rejects it. Datum reads the calendar's selection, so the caller asks
 * for it only after the dialog has been accepted.
 */
#include "KalendarDialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

KalendarDialog::KalendarDialog(const QDate& datum, QWidget* parent)
    : QDialog(parent)
    , kalendar_(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("dlgKalendar"));
    setWindowTitle(QStringLiteral("Vyber dátum"));

    kalendar_->setObjectName(QStringLiteral("kalendar"));
    // The names of days and months are Slovak whatever the user's locale.
    kalendar_->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    kalendar_->setFirstDayOfWeek(Qt::Monday);
    kalendar_->setNavigationBarVisible(true);
    kalendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // ISO week numbers count weeks from Monday, which matches the first day set above.
    kalendar_->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    kalendar_->setGridVisible(true);
    kalendar_->setSelectedDate(datum);

    auto* tlacidla = new QDialogButtonBox(this);
    auto* vlozit = tlacidla->addButton(QStringLiteral("Vložiť"), QDialogButtonBox::AcceptRole);
    vlozit->setObjectName(QStringLiteral("btVlozit"));
    // As the default button, Vložiť is what Enter presses when the calendar itself does not take
    // the key.
    vlozit->setDefault(true);
    auto* zrusit = tlacidla->addButton(QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole);
    zrusit->setObjectName(QStringLiteral("btZrusit"));
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click or Enter on a day picks it, as the button does.
    connect(kalendar_, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(kalendar_);
    rozlozenie->addWidget(tlacidla);
}

QDate KalendarDialog::Datum() const
{
    return kalendar_->selectedDate();
}
