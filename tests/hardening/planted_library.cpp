// A library planted where no program of ours may look for its libraries:
// the current folder. Loaded and initialised, it ends the process at once.

#include <unistd.h>

namespace {

[[gnu::constructor]] void endTheProcess() { _exit(42); }

}  // namespace
