#pragma once
// The terminal's size: the suite's screen is 80 by 25; a larger terminal
// shows it at the top left, a smaller one gets a plain request to grow.
namespace mw::tty {

// Whether the terminal holds 80 by 25 (an unknown size is taken to fit);
// rows and cols get the size when it is known.
bool sizeFits(int* rows = nullptr, int* cols = nullptr);

// Too small: a plain request for a larger terminal until it is resized.
// Keys typed meanwhile are dropped, as the user could not see what they did.
void waitForSize();

}  // namespace mw::tty
