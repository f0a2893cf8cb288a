/*
 * Draws the message box through DrawBox; 48 inner columns and two sides span columns 17 to 66.
 */
#include "ui/message_box.h"

#include "ui/box.h"

namespace mw {

void MessageBox(Console& console) {
  DrawBox(console.screen(), {.top = 9, .left = 17, .bottom = 18, .innerWidth = 48, .shadowWidth = 2});
}

}  // namespace mw
