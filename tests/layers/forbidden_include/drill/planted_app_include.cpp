// Never compiled: the include rules must refuse an include that runs up from the drill to the
// program's composition.
#include "app/command_line.h"
