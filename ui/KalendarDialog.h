// The calendar from which the date of processing is picked: Slovak day and
// month names, week numbers, weeks starting on Monday.
#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

class KalendarDialog : public QDialog {
    Q_OBJECT
public:
    explicit KalendarDialog(const QDate& datum, QWidget* parent = nullptr);

    QDate Datum() const;

private:
    QCalendarWidget* kalendar_;
};
