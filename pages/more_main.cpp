// mwmore: the catalogue of further Mealwise programs, shown and printed on request; ends by starting mwmenu.
#include "app/terminal_main.h"
#include "pages/page_program.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  const mw::ProgramUsage usage{"mwmore", "The catalogue pages of Mealwise, on screen and on paper.",
                               "The pages print through the system's print spooler (lp, CUPS) to the\n"
                               "default printer, or to the one named by PRINTER.\n"
                               "It works in the current folder, which holds the data sets and the files\n"
                               "the programs hand to one another. The suite is started with the mealwise\n"
                               "command, which chooses the data folder.\n"};
  return mw::runOnTerminal(argc, argv, usage,
                           [](mw::Console& c) { return mw::runPageProgram(c, mw::morePageSet(), mw::startProgram); });
}
