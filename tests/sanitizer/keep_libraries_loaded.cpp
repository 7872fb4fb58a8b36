// Linked into the test programs of the sanitizer build only. The OpenGL driver that EGL
// loads at run time leaks a little on purpose and is unloaded before the leak check runs,
// which leaves its leaks without a module name that a suppression could match. Defined in the
// program, this dlclose takes precedence over the C library's, so loaded libraries stay
// loaded and their leaks are reported, and suppressed, by name.
extern "C" int dlclose(void*) { return 0; }
