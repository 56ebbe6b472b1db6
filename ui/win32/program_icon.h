// The resource number of the program's icon, shared by the resource script and the window
// class; plain C preprocessor, as the resource compiler reads it too.
#pragma once

#define KESTROVA_PROGRAM_ICON 1
