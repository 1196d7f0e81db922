// The PDF protocol's page drawn on a surface whose unit is one point.
#pragma once

#include "Plocha.h"
#include "Zadanie.h"

#include <string_view>

// Every frame and label of the page's table (RozlozeniePdf) in the protocol's
// face; a value wider than its label is fitted to it (VmestiText), a fixed
// text stands as the table gives it.
void KresliStranuPdf(Plocha& plocha, const Zadanie& zadanie, const Vysledky& vysledky,
                     std::string_view oddelovac);
