// Linked into sanitizer builds of the program only. LeakSanitizer asks for
// this function at start-up: the session bus connection that Qt's platform
// code opens through libdbus keeps a buffer until the process ends, which
// would turn every normal close into exit status 1. Only that library is
// named; a leak of our own still fails the run.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
