// Mesa's drivers keep a few small allocations for the life of the process and are unloaded
// before the leak check runs, so their frames show as an unknown module. Nothing of ours is ever
// called from there, so those stacks are left out of the leak report.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
