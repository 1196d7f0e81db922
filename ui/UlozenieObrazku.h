// Saving a picture as PNG or SVG from a window: the file dialog, the suffix,
// the safe write and the warning when it fails, in one place for every picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class Dialogy;

enum class DruhObrazku { Png, Svg };

// Asks for the file under `titulok` ("Uložiť graf ako PNG"), remembers the
// chosen path in `posledny` and writes what `obsah` gives; nothing when cancelled.
void UlozObrazok(Dialogy& dialogy, DruhObrazku druh, const QString& titulok, QString& posledny,
                 const std::function<QByteArray()>& obsah);

// The image's bytes as a PNG file.
QByteArray PngObrazku(const QImage& obrazok);
