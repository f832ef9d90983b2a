// The graphics driver keeps a few blocks in its globals for good. Once it is unloaded, LeakSanitizer can no longer see
// those globals and takes the blocks for leaks, so in the test programs no library is ever unloaded.

extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
