#include "TfInfo.h"

#include "Texty.h"
#include "ZuzeniePisma.h"
#include "ui_TfInfo.h"

#include <QScreen>

TfInfo::TfInfo(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfInfo>())
{
    ui->setupUi(this);
    // The EXIT button is the only way out: no buttons in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(580, 380);
    ui->Memo1->setPlainText(NacitajText(QStringLiteral(":/texty/podmienky.txt")));
    ZuzRiadkyTextu(*ui->Memo1);
    ui->Memo1->setFocus();
    connect(ui->btExit, &QToolButton::clicked, this, &TfInfo::btExitClick);
}

TfInfo::~TfInfo() = default;

void TfInfo::btExitClick()
{
    accept();
}

void TfInfo::showEvent(QShowEvent* udalost)
{
    if (const QScreen* obrazovka = screen())
        move(obrazovka->availableGeometry().center() - rect().center());
    QDialog::showEvent(udalost);
}
