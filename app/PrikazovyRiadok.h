// The program's command line: a file to open in the window, or the files to
// compute without one, with their PDF protocols and summary table.
#pragma once

#include <QString>
#include <QStringList>

struct Prikaz {
    enum class Druh {
        Okno,   // the window, with `Subory` first one opened in it
        Davka,  // computing files without a window
        Pomoc,  // --help
        Verzia, // --version
        Chyba,  // a wrong command line: `Chyba` says what is wrong
    };
    Druh druh = Druh::Okno;
    QStringList Subory;
    QString Pdf;          // --pdf: the one file's protocol
    QString PdfPriecinok; // --pdf-priecinok: a protocol for each file
    bool Suhrn = false;
    bool Excel = false;
    QString Zosit; // --zosit: the summary table as a spreadsheet workbook

    QString Chyba;
};

// Reads the arguments as main() receives them, the program's name first. Needs
// no application object: whether a window is wanted decides which one to create.
Prikaz RozoberPrikaz(const QStringList& argumenty);

// The whole text of --help; it ends with a line break.
QString TextPomoci();
// The usage lines a wrong command line is answered with.
QString TextPouzitia();
