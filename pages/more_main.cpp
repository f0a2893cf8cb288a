// mwmore: the catalogue of further Mealwise programs, shown and printed on request; ends by starting mwmenu.
#include "pages/page_main.h"

int main(int argc, char** argv) {
  return mw::runPageMain(argc, argv, "mwmore", "The catalogue pages of Mealwise, on screen and on paper.",
                         mw::morePageSet());
}
