// Keeps out of an identification text what its file line could not hold:
// characters outside Windows-1250 and control characters (a line break would
// split the line). Typed or pasted, such characters are left out.
#pragma once

#include <QValidator>

class TextovyValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& text, int& pozicia) const override;
};
