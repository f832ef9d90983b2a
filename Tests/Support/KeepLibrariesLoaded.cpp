// The graphics driver keeps a few blocks in its globals for good. Once it is unloaded, LeakSanitizer can no longer see
// those globals and takes the blocks for leaks, so in the test programs no library is ever unloaded.

extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
// The driver's thread-local blocks come from the C library's own allocations. When AddressSanitizer follows them as
// they are handed out, it can take the wrong bytes for one's extent, whereupon the leak search crashes at the end of
// the program, depending only on where the heap happened to put the block. Unfollowed, they are still found as heap
// blocks through the thread's table of them, so nothing is missed.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
