// The one error of reading or writing a ".kr1" file: it ends the command that
// ran into it and the window's general error handler shows its text.
#pragma once

#include <stdexcept>

class ChybaSuboru : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
