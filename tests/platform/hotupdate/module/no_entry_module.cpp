// A loadable module that exports no entry point.
extern "C" int NotTheEntry() { return 1; }
