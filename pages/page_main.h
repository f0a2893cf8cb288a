#pragma once
// The start of mwinfo and mwmore: their options, then the terminal, then the
// pages of their set (page_program.h), ending by starting mwmenu.
#include <string>

#include "pages/page_set.h"

namespace mw {

int runPageMain(int argc, char** argv, const std::string& name, const std::string& summary, const PageSet& set);

}  // namespace mw
