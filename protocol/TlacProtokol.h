// Printing the protocol: the page variant scaled to the printable area of the
// printer and paper that the user chose in the print dialog.
#pragma once

#include "Zadanie.h"

#include <stdexcept>
#include <string_view>

class QPrinter;

// Layout units to printer dots, one factor per direction.
struct MierkaStrany {
    int sx;
    int sy;
    bool operator==(const MierkaStrany&) const = default;
};

// The page layout is 750 x 1050 units: each factor is the printable size in
// dots over that, rounded to the nearest integer, an exact half to even.
MierkaStrany VypocitajMierku(int sirkaBodov, int vyskaBodov);

// The printing support refused the job on the chosen printer, or printing
// into a file could not write it; the message names the printer or the file.
class ChybaTlace : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One page, no background, on a printer already set up by the print dialog.
// Printing into a PDF file replaces an earlier file only with a complete one.
// Throws ChybaTlace when the job fails.
void TlacProtokol(QPrinter& tlaciaren, const Zadanie& zadanie, const Vysledky& vysledky,
                  std::string_view oddelovac);
