#pragma once

// Qt ends the process with an abort on a fatal error, such as a display it cannot connect to.
// The program reports none of its own errors, so from here on a fatal message is said in one
// line and the program ends with a failure status instead of a crash; other messages go to
// standard error as Qt formats them.
void endOnQtFatalMessages();

// The same, with Qt's other messages left unsaid: for work without a window (the card, painted
// offscreen), where Qt's notes on the session (such as a missing runtime folder) say nothing of
// the work and would only stand beside its one line.
void endOnQtFatalMessagesSayingNoOther();
