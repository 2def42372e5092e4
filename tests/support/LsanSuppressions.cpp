// Leak-checker suppressions for every test program: fontconfig keeps its configuration and
// pattern caches for the life of the process, and GLib (which the dialog library's window system
// brings in when a test loads it) its type system and main context; neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libglib-2.0.so\n"; }
