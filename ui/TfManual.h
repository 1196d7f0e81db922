// The manual: a modeless window beside the main window, created once at
// start-up; closing it only hides it.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfManual;
}

class TfManual : public QWidget {
    Q_OBJECT
public:
    explicit TfManual(QWidget* parent = nullptr);
    ~TfManual() override;

    // Shows the window with the section whose heading begins with `nadpis` at the top.
    void ZobrazOddiel(const QString& nadpis);

protected:
    void resizeEvent(QResizeEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void btExitClick();

    std::unique_ptr<Ui::TfManual> ui;
    bool vycentrovany_ = false;
};
