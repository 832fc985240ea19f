// An ordinary library that happens to lie in the plug-in folder.
extern "C" __attribute__((visibility("default"))) int Answer(void) { return 42; }
