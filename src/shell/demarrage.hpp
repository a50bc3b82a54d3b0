#pragma once

namespace orv::shell {

// The shell's start routine: builds the configuration on a start-up thread
// with a large stack, builds the application and runs the event loop until
// the application ends. Returns the process exit status.
int run();

}  // namespace orv::shell
