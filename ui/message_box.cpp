#include "ui/message_box.h"

#include "ui/shadowed_box.h"

namespace mw {

void MessageBox(Console& console) {
  DrawShadowedBox(console.screen(), {.top = 9, .left = 17, .bottom = 18, .innerWidth = 48, .shadowWidth = 2});
}

}  // namespace mw
