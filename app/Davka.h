// Files computed without a window: their PDF protocols, the summary table on
// standard output and the messages on standard error. No ".kr1" file is written.
#pragma once

struct Prikaz;

// Returns the exit status. The PDF is written without Qt, its fonts found by
// the font configuration as the windows find theirs.
int SpustiDavku(const Prikaz& prikaz);
