// Printing the protocol: the page variant scaled to the printable area of the
// printer and paper that the user chose in the print dialog.
#pragma once

#include "KresliProtokol.h"
#include "MierkaStrany.h"
#include "OkruznaKrizovatka.h"
#include "StavyDopravy.h"
#include "Zadanie.h"

#include <stdexcept>
#include <string_view>
#include <vector>

class QPrinter;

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

// The roundabout's protocol, every state's, the pages of its PDF one on each sheet, all at
// one scale: their true size where the printable area holds them, smaller
// where it does not. The same rules for a file and for errors.
void TlacProtokolKrizovatky(QPrinter& tlaciaren, const ProjektKrizovatky& projekt,
                            const std::vector<PosudenieKrizovatky>& stavy,
                            std::string_view oddelovac);
