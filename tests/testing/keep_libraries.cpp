// Linked into the tests of a sanitizer build. Once the graphics driver has been unloaded, the leak checker
// takes all that its globals held for lost, and cannot name it for tools/known_leaks.txt either.
extern "C" int dlclose(void*) {
    return 0;
}
