// A PDF made in memory put on disk as a whole, the same way as the assessment
// file: the earlier file stays as it was when anything fails.
#pragma once

#include <QByteArray>
#include <QString>

// The reason of a failure in the user's words; empty when the file is written.
QString UlozSubor(const QString& cesta, const QByteArray& obsah);
