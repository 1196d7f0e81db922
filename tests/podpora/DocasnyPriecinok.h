// A folder of a test's own under the system's temporary folder, removed with
// whatever it holds when the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <string>

class DocasnyPriecinok {
public:
    explicit DocasnyPriecinok(const std::string& predpona = "talvenix-test-")
    {
        std::random_device nahoda;
        cesta = std::filesystem::temp_directory_path() /
                (predpona + std::to_string(nahoda()) + std::to_string(nahoda()));
        std::filesystem::create_directories(cesta);
    }
    ~DocasnyPriecinok()
    {
        std::error_code chyba;
        std::filesystem::remove_all(cesta, chyba);
    }
    DocasnyPriecinok(const DocasnyPriecinok&) = delete;
    DocasnyPriecinok& operator=(const DocasnyPriecinok&) = delete;

    std::filesystem::path cesta;
};
