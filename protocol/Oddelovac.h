// The decimal separator of the user's settings: the one every number the
// program shows or writes for the user takes, in the windows, the protocol and
// the command line's table alike.
#pragma once

#include <QLocale>
#include <QString>

#include <string>

inline QString DesatinnyOddelovac()
{
    return QLocale().decimalPoint();
}

inline std::string DesatinnyOddelovacUtf8()
{
    return DesatinnyOddelovac().toStdString();
}
