#pragma once
// The flow of mwinfo and mwmore: the content pages one after another, the
// question whether to print them, the print-out on request, and the leaving
// step that starts mwmenu. Any failure shows the error screen and goes on to
// the leaving step; when mwmenu cannot be started the error screen is shown
// once and the program ends with a non-zero status.
#include <string>

#include "app/app.h"
#include "pages/page_data.h"
#include "pages/page_set.h"
#include "platform/printer.h"
#include "terminal/console.h"

namespace mw {

// Every content page in order onto the printer: the set's leading empty lines,
// each line after eleven blanks, one form feed at the end. The job is not sent.
void printPages(Printer& printer, PageData& data, const PageSet& set);

// Runs the program in the suite's frame: returns the exit status when the
// starter returns, or non-zero when mwmenu cannot be started.
int RunPageProgram(Console& console, const PageSet& set, const ProgramStarter& start);

}  // namespace mw
