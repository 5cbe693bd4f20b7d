#pragma once
// Starting Qt where it cannot show anything. When the platform plugin Qt
// is told to use cannot start (QT_QPA_PLATFORM=xcb with no X server, say),
// Qt ends the process with abort(): a core dump, exit status 134 and a
// note that reinstalling might help. Between these two calls such an end
// instead says on stderr what happened and what to do, and exits with a
// status of our own.

#include <string>

namespace kalmerostin {

// From here until qtStarted(): a failed platform start prints
// "PROGRAM: cannot start Qt's platform plugin (WHY): ADVICE" and exits
// with `status`; PROGRAM may be a path (argv[0]), named by its file name.
// Call before the application object is made.
void sayWhyQtCannotStart(std::string program, std::string advice, int status);

// The application object is made: Qt's messages go where they went before.
void qtStarted();

}  // namespace kalmerostin
