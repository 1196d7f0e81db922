// The preview of a whole roundabout's protocol: its pages one below the other
// as the PDF has them, with keys and buttons that go from page to page and the
// number of the page in view. The roundabout's window keeps one of its own and
// redraws it in place with every recomputation while it is shown.
#pragma once

#include "OkruznaKrizovatka.h"
#include "ProtokolKrizovatky.h"
#include "StavyDopravy.h"

#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class ListyNahladu;

// A page at its true size on a screen of `dpi`, on white.
QImage KresliNahladStrany(const StranaProtokoluKrizovatky& strana, const ProjektKrizovatky& projekt,
                          const std::vector<PosudenieKrizovatky>& stavy, std::string_view oddelovac,
                          qreal dpi);

class TfProtokolKrizovatky : public QWidget {
    Q_OBJECT

public:
    // Created hidden; shown by the first Zobraz.
    explicit TfProtokolKrizovatky(QWidget* parent = nullptr);
    ~TfProtokolKrizovatky() override;

    // Shows the window if it is hidden (a visible one stays where it is in the
    // stacking order) and draws the pages again, keeping the place in view.
    // `upozornenie`, when not empty, stands above the pages: why the protocol
    // cannot be printed or written as it stands.
    void Zobraz(const ProjektKrizovatky& projekt, const std::vector<PosudenieKrizovatky>& stavy,
                std::string_view oddelovac, const QString& upozornenie = QString());

    int PocetStran() const { return static_cast<int>(strany_.size()); }
    // The page in view, counted from 0.
    int Strana() const;
    const std::vector<StranaProtokoluKrizovatky>& Strany() const { return strany_; }
    // The page as the preview shows it.
    QImage ObrazStrany(int strana) const;

public slots:
    // The page's top at the top of the view.
    void ChodNaStranu(int strana);
    void btPredchadzajucaClick();
    void btNasledujucaClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    // Ctrl+PageUp and Ctrl+PageDown go a page back and on, Ctrl+Home and
    // Ctrl+End to the first and the last; Home and End to the top and the
    // bottom; the arrows, PageUp, PageDown and the wheel scroll as usual;
    // Escape hides the window.
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    bool Klaves(const QKeyEvent& udalost);
    void ZobrazCisloStrany();

    ProjektKrizovatky projekt_;
    std::vector<PosudenieKrizovatky> stavy_;
    std::string oddelovac_;
    std::vector<StranaProtokoluKrizovatky> strany_;
    QPushButton* btPredchadzajuca_ = nullptr;
    QPushButton* btNasledujuca_ = nullptr;
    QLabel* lbStrana_ = nullptr;
    QLabel* lbUpozornenie_ = nullptr;
    QScrollArea* plocha_ = nullptr;
    ListyNahladu* listy_ = nullptr;
};
