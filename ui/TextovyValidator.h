// Keeps out of an identification text what its file line could not hold:
// characters outside Windows-1250 and control characters (a line break would
// split the line). Typed or pasted, such characters are left out; a letter
// given as a base letter and a combining mark is composed first. A field may
// also limit how many characters the user types into it.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

class TextovyValidator : public QValidator {
    Q_OBJECT
public:
    // Checks every text it is given as typed by the user.
    explicit TextovyValidator(QObject* parent = nullptr);
    // For the field `pole`, into which the user types at most `najviac`
    // characters (0: no limit). A text the program puts into the field, as a
    // file brings it, stays whole, and typing may fill the field up to that
    // text's length again.
    TextovyValidator(int najviac, QLineEdit* pole);

    State validate(QString& text, int& pozicia) const override;

private:
    const QLineEdit* pole_ = nullptr;
    int najviac_ = 0;
    // How long the text may grow by typing.
    mutable qsizetype miesto_ = 0;
    // The text last let through, so that its own echo is not taken for a text
    // the program set.
    mutable QString overeny_;
};
