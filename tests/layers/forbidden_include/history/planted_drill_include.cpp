// Never compiled: the include rules must refuse the history's include of the drill.
#include "drill/drill_state.h"
