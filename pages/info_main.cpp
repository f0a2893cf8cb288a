// mwinfo: pages on diet and wellbeing, shown and printed on request; ends by starting mwmenu.
#include "pages/page_main.h"

int main(int argc, char** argv) {
  return mw::runPageMain(argc, argv, "mwinfo", "The information pages of Mealwise, on screen and on paper.",
                         mw::infoPageSet());
}
