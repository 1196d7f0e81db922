#include "TfInfo.h"

#include "Pisma.h"
#include "Texty.h"
#include "ZuzeniePisma.h"
#include "ui_TfInfo.h"

#include <QPalette>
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
    NastavPismo(*ui->Memo1, {"MS Sans Serif", 13});
    NastavFarbuTextu(*ui->Memo1, Qt::black);
    QPalette paleta = ui->Memo1->palette();
    // The terms on white, as on paper, and the frame drawn as around white.
    for (const QPalette::ColorRole rola : {QPalette::Base, QPalette::Window})
        paleta.setColor(rola, Qt::white);
    ui->Memo1->setPalette(paleta);
    NastavPismo(*ui->btExit, {"Tahoma", 13});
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
