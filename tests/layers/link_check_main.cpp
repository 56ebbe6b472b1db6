// The entry of a library's link check: the program is only linked, never run.
#ifndef KESTROVA_LIBRARY_PROVIDES_MAIN
int main() {
    return 0;
}
#endif
