// Asked by tools/run.sh: exits with 0 where the drill's window can be opened, 1 where not.
#include "app/display_rule.h"

int main() {
    return display_rule::hasDisplayHere() ? 0 : 1;
}
