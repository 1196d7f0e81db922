// The number field of the assessment's inputs. It holds a 32-bit float (or a
// 32-bit integer, or with full precision the double as typed) kept within its range, shows it with
// a fixed number of decimals and the user's decimal separator, and announces a change only when the
// user's editing changed the value. A value the program writes is silent, unless it has more
// decimals than the field shows: the field then keeps it rounded and announces that change.
//
// A typed text is read in full or not at all: blanks between digits group
// them, a decimal field takes the comma and the full stop alike, whatever the
// locale. A text that is no number leaves the last value, and the field shows
// that value again before any command uses it.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <optional>

struct PoleZadania;

class CisloPole : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(bool integer READ isInteger WRITE setInteger)

public:
    explicit CisloPole(QWidget* parent = nullptr);

    // The range, step and decimals of an input's row of the field table.
    void Nastav(const PoleZadania& pole);

    // The float widened to a double, or the integer.
    double Hodnota() const { return hodnota_; }
    std::int32_t CelaHodnota() const;
    // A write by the program: limited to the range, silent unless rounded.
    void NastavHodnotu(double hodnota);
    // The user's way back to an earlier value (Escape): announced when it
    // changes the value.
    void VratHodnotu(double hodnota);

    // A field of full precision keeps a double as typed or written, without
    // rounding it to a float or to the decimals it shows.
    void setPlnaPresnost(bool plna);
    bool plnaPresnost() const { return plnaPresnost_; }

    // The value as the field shows it when not being typed into.
    QString TextHodnoty() const;

    // The number field that has the focus in `okno` drops a text that is not
    // its value and shows the value: the commands call this first, so that
    // the user sees the number they go on with.
    static void ZobrazHodnotuZameraneho(const QWidget& okno);

    double minimum() const { return min_; }
    void setMinimum(double minimum);
    double maximum() const { return max_; }
    void setMaximum(double maximum);
    double singleStep() const { return krok_; }
    void setSingleStep(double krok) { krok_ = krok; }
    int decimals() const { return desatinne_; }
    void setDecimals(int desatinne);
    bool isInteger() const { return cele_; }
    void setInteger(bool cele);

    void stepBy(int kroky) override;
    QValidator::State validate(QString& text, int& pozicia) const override;
    void fixup(QString& text) const override;

signals:
    // The value changed through the user's editing (or a rounded program write).
    void ZmenaHodnoty();

protected:
    StepEnabled stepEnabled() const override;
    void changeEvent(QEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void PrevezmiText(const QString& text);
    // The typed text's number, or nothing when the text is not one in full.
    std::optional<double> PrecitajText(const QString& text) const;
    void ZobrazHodnotu();
    double Obmedz(double hodnota) const;
    // What the field can hold: the nearest float, or the integer, or the value.
    double Uloz(double hodnota) const;

    double min_ = 0;
    double max_ = 99;
    double krok_ = 1;
    int desatinne_ = 0;
    bool cele_ = false;
    bool plnaPresnost_ = false;
    double hodnota_ = 0;
    // Focus came with a click into the text, whose press is still to come.
    bool fokusKliknutim_ = false;
};
