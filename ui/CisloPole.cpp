#include "CisloPole.h"

#include "FormatCisel.h"
#include "KolieskoLenSFokusom.h"
#include "Oddelovac.h"
#include "PoliaZadania.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QChar DesatinnaCiarka()
{
    const QString oddelovac = DesatinnyOddelovac();
    return oddelovac.isEmpty() ? QLatin1Char('.') : oddelovac.front();
}

// The blanks that group digits: Slovak writing puts a blank, a no-break space
// or a narrow no-break space between the thousands.
bool JeMedzera(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The fields are as narrow as the layout drew them: 65 pixels must show
// "100000,0" whole. The style's arrows take 14 of them; these take fewer and
// give the rest to the text.
class UzkeSipky final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl prvok, const QStyleOptionComplex* volby, SubControl cast,
                         const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(prvok, volby, cast, widget);
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(volby);
        if (prvok != CC_SpinBox || !spin || spin->buttonSymbols == QAbstractSpinBox::NoButtons)
            return r;
        const QRect hore = QProxyStyle::subControlRect(prvok, volby, SC_SpinBoxUp, widget);
        const int uspora = hore.width() - kSirkaSipok;
        if (uspora <= 0)
            return r;
        if (cast == SC_SpinBoxUp || cast == SC_SpinBoxDown)
            r.setLeft(r.left() + uspora);
        else if (cast == SC_SpinBoxEditField)
            r.setRight(r.right() + uspora);
        return r;
    }

private:
    static constexpr int kSirkaSipok = 10;
};

// One for all the fields, living as long as the application: a widget does
// not own its style, and a field may go before the styles built on it.
QStyle* StylUzkychSipok()
{
    static QPointer<QStyle> styl;
    if (!styl) {
        styl = new UzkeSipky(QApplication::style()->name());
        styl->setParent(qApp);
    }
    return styl;
}

// The line edit's own 2 pixels beside the text, less what the frame around
// the field already leaves.
const QMargins kOkrajeTextu{-1, 0, -1, 0};

} // namespace

CisloPole::CisloPole(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    // The field reads the typed text itself; Qt's own interpretation stays idle.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setStyle(StylUzkychSipok());
    lineEdit()->setTextMargins(kOkrajeTextu);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CisloPole::PrevezmiText);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CisloPole::ZobrazHodnotu);
    KolieskoLenSFokusom(*this);
    lineEdit()->installEventFilter(this);
    ZobrazHodnotu();
}

std::int32_t CisloPole::CelaHodnota() const
{
    return static_cast<std::int32_t>(std::lround(hodnota_));
}

void CisloPole::setMinimum(double minimum)
{
    min_ = minimum;
    max_ = std::max(max_, min_);
    hodnota_ = Uloz(Obmedz(hodnota_));
    ZobrazHodnotu();
}

void CisloPole::setMaximum(double maximum)
{
    max_ = maximum;
    min_ = std::min(min_, max_);
    hodnota_ = Uloz(Obmedz(hodnota_));
    ZobrazHodnotu();
}

void CisloPole::setDecimals(int desatinne)
{
    desatinne_ = std::max(0, desatinne);
    ZobrazHodnotu();
}

void CisloPole::setInteger(bool cele)
{
    cele_ = cele;
    if (cele_)
        desatinne_ = 0;
    hodnota_ = Uloz(hodnota_);
    ZobrazHodnotu();
}

double CisloPole::Obmedz(double hodnota) const
{
    if (std::isnan(hodnota))
        return min_;
    const double v = std::clamp(hodnota, min_, max_);
    return v == 0 ? 0.0 : v; // no "-0" in the field
}

double CisloPole::Uloz(double hodnota) const
{
    if (cele_)
        return static_cast<double>(static_cast<std::int32_t>(std::lround(hodnota)));
    if (plnaPresnost_)
        return hodnota;
    return static_cast<double>(static_cast<float>(hodnota));
}

void CisloPole::setPlnaPresnost(bool plna)
{
    plnaPresnost_ = plna;
}

void CisloPole::VratHodnotu(double hodnota)
{
    const double nova = Uloz(Obmedz(hodnota));
    const bool zmena = nova != hodnota_;
    hodnota_ = nova;
    ZobrazHodnotu();
    if (zmena)
        emit ZmenaHodnoty();
}

void CisloPole::Nastav(const PoleZadania& pole)
{
    setInteger(pole.Cele);
    setDecimals(pole.Zobrazene);
    setMinimum(pole.Min);
    setMaximum(pole.Max);
    setSingleStep(pole.Krok);
}

void CisloPole::NastavHodnotu(double hodnota)
{
    if (plnaPresnost_) {
        // The value is the document's as it stands; the field only shows it rounded.
        hodnota_ = Uloz(Obmedz(hodnota));
        ZobrazHodnotu();
        return;
    }
    const double obmedzena = Obmedz(hodnota);
    const double f = std::pow(10.0, desatinne_);
    const double zaokruhlena = std::round(obmedzena * f) / f;
    const bool viacDesatinnych = Uloz(zaokruhlena) != Uloz(obmedzena);
    hodnota_ = Uloz(viacDesatinnych ? zaokruhlena : obmedzena);
    ZobrazHodnotu();
    if (viacDesatinnych)
        emit ZmenaHodnoty();
}

void CisloPole::stepBy(int kroky)
{
    const double nova = Uloz(Obmedz(hodnota_ + kroky * krok_));
    const bool zmena = nova != hodnota_;
    hodnota_ = nova;
    ZobrazHodnotu();
    if (zmena)
        emit ZmenaHodnoty();
}

QAbstractSpinBox::StepEnabled CisloPole::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled kroky = StepNone;
    if (hodnota_ < max_)
        kroky |= StepUpEnabled;
    if (hodnota_ > min_)
        kroky |= StepDownEnabled;
    return kroky;
}

// Only characters that can make a number get typed at all; whether the text
// is a number is decided when it is read.
QValidator::State CisloPole::validate(QString& text, int&) const
{
    const QChar ciarka = DesatinnaCiarka();
    for (const QChar c : std::as_const(text)) {
        // Both separators are let through in every locale: dropped silently,
        // "1,5" would become 15.
        const bool povoleny = c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') ||
                              JeMedzera(c) || c == QLatin1Char('.') || c == QLatin1Char(',') ||
                              c == ciarka;
        if (!povoleny)
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void CisloPole::fixup(QString&) const {}

std::optional<double> CisloPole::PrecitajText(const QString& text) const
{
    // A locale whose separator is neither of the two has its own read as well.
    QString t = text;
    t.replace(DesatinnaCiarka(), QLatin1Char('.'));
    return PrecitajCislo(t.toStdString(), cele_);
}

void CisloPole::PrevezmiText(const QString& text)
{
    const std::optional<double> precitana = PrecitajText(text);
    if (!precitana)
        return; // not a number: the last value stays, and shows again before a command
    const double nova = Uloz(Obmedz(*precitana));
    if (nova == hodnota_)
        return;
    hodnota_ = nova;
    emit ZmenaHodnoty();
}

void CisloPole::ZobrazHodnotuZameraneho(const QWidget& okno)
{
    for (QWidget* w = okno.focusWidget(); w && w != &okno; w = w->parentWidget()) {
        if (auto* pole = qobject_cast<CisloPole*>(w)) {
            pole->ZobrazHodnotu();
            return;
        }
    }
}

QString CisloPole::TextHodnoty() const
{
    return QString::fromStdString(
        FormatPevne(hodnota_, desatinne_, QString(DesatinnaCiarka()).toStdString()));
}

void CisloPole::ZobrazHodnotu()
{
    const QString novy = TextHodnoty();
    if (lineEdit()->text() != novy)
        lineEdit()->setText(novy);
}

void CisloPole::changeEvent(QEvent* udalost)
{
    if (udalost->type() == QEvent::LocaleChange)
        ZobrazHodnotu();
    QAbstractSpinBox::changeEvent(udalost);
}

// A click that brings the focus selects the whole text, as Tab does: what the
// user types then replaces the value instead of joining the "0,0" shown.
void CisloPole::focusInEvent(QFocusEvent* udalost)
{
    QAbstractSpinBox::focusInEvent(udalost);
    fokusKliknutim_ = udalost->reason() == Qt::MouseFocusReason;
}

void CisloPole::focusOutEvent(QFocusEvent* udalost)
{
    fokusKliknutim_ = false;
    QAbstractSpinBox::focusOutEvent(udalost);
}

// A click on the arrows, not into the text.
void CisloPole::mousePressEvent(QMouseEvent* udalost)
{
    fokusKliknutim_ = false;
    QAbstractSpinBox::mousePressEvent(udalost);
}

bool CisloPole::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == lineEdit() && udalost->type() == QEvent::MouseButtonPress && fokusKliknutim_) {
        fokusKliknutim_ = false;
        // The press would put the cursor where it landed and undo the selection.
        lineEdit()->selectAll();
        return true;
    }
    return QAbstractSpinBox::eventFilter(objekt, udalost);
}
