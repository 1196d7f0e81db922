// A PDF made in memory put on disk as a whole, the same way as the assessment
// file: the earlier file stays as it was when anything fails.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>

class QPdfWriter;

// The reason of a failure in the user's words; empty when the file is written.
QString UlozSubor(const QString& cesta, std::string_view obsah);
QString UlozSubor(const QString& cesta, const QByteArray& obsah);

// A PDF made whole in memory and then put on disk by UlozSubor: `kresli` sets
// the writer up and draws, and gives the reason it failed, empty when it drew.
// The reason of a failure, empty when the file is written.
QString UlozPdf(const QString& cesta, const std::function<QString(QPdfWriter&)>& kresli);
