// Leak checking is off in this test program only: SDL loads and unloads display and audio drivers
// here, and what they leave behind cannot be told apart from our own leaks once their modules are
// unloaded (the reports name no module). Address checking stays on; every other test program,
// and the headless app runs, check leaks.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
