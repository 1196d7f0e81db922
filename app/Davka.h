// Files computed without a window: their PDF protocols, the summary table on
// standard output and the messages on standard error. No ".kr1" file is written.
#pragma once

struct Prikaz;

// Needs a QGuiApplication (the PDF's fonts); returns the exit status.
int SpustiDavku(const Prikaz& prikaz);
