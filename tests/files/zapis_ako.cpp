// Saves as whoever runs it: the permission tests start it as another user
// than root. Prints "OK" or the reason the user would read.
#include "BezpecnyZapis.h"
#include "DovodChyby.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "zapis_ako CESTA OBSAH\n";
        return 2;
    }
    const std::error_code chyba = ZapisBezpecne(argv[1], argv[2]);
    std::cout << (chyba ? DovodChyby(chyba) : "OK");
    return chyba ? 1 : 0;
}
