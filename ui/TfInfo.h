// The version and terms of use: a modal window above everything else,
// created afresh by each command.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfInfo;
}

class TfInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfInfo(QWidget* parent = nullptr);
    ~TfInfo() override;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void btExitClick();

    std::unique_ptr<Ui::TfInfo> ui;
};
