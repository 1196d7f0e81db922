// Which characters the code page Windows-1250 can hold: the texts of an
// assessment are saved in it, so a text field takes nothing else.
#pragma once

// True for a character that Windows-1250 encodes (control characters included).
bool ZnakVCp1250(char32_t znak);
