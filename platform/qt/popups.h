#pragma once

namespace platform {

// Closes every popup still open once a modal dialog has returned.  The name
// field of a file dialog completes what is typed in a list of its own; when
// the name is taken with Enter while that list is coming up, the list stays
// open after the dialog has closed, and an open popup takes the next click
// anywhere for itself: the user's first click in the main window would be
// lost.  Nothing of the window below can have opened a popup while the
// dialog was modal, so whatever is open then is left over.
void closeLeftoverPopups();

}  // namespace platform
