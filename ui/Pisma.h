// The fonts the windows name, mapped to the nearest fonts a Linux desktop has.
#pragma once

void NastavNahradnePisma();
