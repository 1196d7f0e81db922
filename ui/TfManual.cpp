#include "TfManual.h"

#include "Pisma.h"
#include "Texty.h"
#include "ui_TfManual.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>

TfManual::TfManual(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TfManual>())
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Popis programu TALVENIX %1 - manuál").arg(Verzia()));
    NastavPismo(*ui->mManual, {"MS Sans Serif", 13});
    NastavFarbuTextu(*ui->mManual, Qt::black);
    ui->mManual->setPlainText(NacitajText(QStringLiteral(":/texty/manual.txt")));
    ui->mManual->setFocus();
    connect(ui->btExit, &QToolButton::clicked, this, &TfManual::btExitClick);
}

TfManual::~TfManual() = default;

void TfManual::ZobrazOddiel(const QString& nadpis)
{
    show();
    raise();
    activateWindow();
    QPlainTextEdit& text = *ui->mManual;
    const QTextCursor najdeny = text.document()->find(nadpis);
    if (najdeny.isNull())
        return;
    // At the end first, so that the heading scrolls to the top, not just into view.
    text.moveCursor(QTextCursor::End);
    QTextCursor kurzor = najdeny;
    kurzor.movePosition(QTextCursor::StartOfBlock);
    text.setTextCursor(kurzor);
    text.ensureCursorVisible();
}

void TfManual::btExitClick()
{
    close();
}

// The text box grows with the window; the exit button keeps to the bottom right corner.
void TfManual::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    ui->mManual->setGeometry(-1, 0, width(), height() - 31);
    ui->btExit->move(width() - 80, height() - 27);
}

// Centred the first time only: later it comes back where the user left it.
void TfManual::showEvent(QShowEvent* udalost)
{
    if (!vycentrovany_) {
        vycentrovany_ = true;
        if (const QScreen* obrazovka = screen())
            move(obrazovka->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(udalost);
}
