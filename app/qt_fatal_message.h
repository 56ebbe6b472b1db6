#pragma once

// Qt ends the process with an abort on a fatal error, such as a display it cannot connect to.
// The program reports none of its own errors, so from here on a fatal message is said in one
// line and the program ends with a failure status instead of a crash; other messages go to
// standard error as Qt formats them.
void endOnQtFatalMessages();
