/*
 * Turns the arguments into a LauncherOptions and builds the help text. Parsing stops at the first
 * wrong argument but keeps what was set before it, so a caller has to look at error before it acts
 * on help or version. When --data is repeated, the last one wins.
 */
#include "launcher/launcher_options.h"

namespace mw {

LauncherOptions parseLauncherOptions(const std::vector<std::string>& args) {
  LauncherOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--data") {
      // An empty folder is refused because "" in data means not given, and the choice would pass
      // on to the environment.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        o.error = "mealwise: --data needs a folder (try mealwise --help)";
        return o;
      }
      // Steps over the folder so that the loop does not read it as an argument of its own.
      o.data = args[++i];
    } else if (a.rfind("--data=", 0) == 0 && a.size() > 7) {
      // The prefix is 7 characters long, so "--data=/tmp/d" gives "/tmp/d"; a bare "--data=" ends
      // up below as an unknown option.
      o.data = a.substr(7);
    } else {
      o.error = std::string("mealwise: ") + (a.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + a +
                "' (try mealwise --help)";
      return o;
    }
  }
  return o;
}

std::string launcherUsage(const std::string& folder, const std::string& why) {
  return "Usage: mealwise [--data DIR] [--help] [--version]\n"
         "Mealwise, a personal nutrition diary for one person at a text terminal.\n"
         "\n"
         "  --data DIR  keep the diary in DIR (created when missing)\n"
         "  --help      show this text and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "The data folder is --data DIR, else MEALWISE_DATA, else ~/.mealwise when it\n"
         "exists from before, else $XDG_DATA_HOME/mealwise (~/.local/share/mealwise).\n"
         "Data folder in use: " +
         (folder.empty() ? std::string("none (set HOME or use --data)") : folder + " (" + why + ")") +
         "\n"
         "\n"
         "The information pages print through CUPS (lp) to the default printer, or to\n"
         "the one named by PRINTER. The diary export (menu choice 9) writes dates as\n"
         "2025-03-15; a two-digit year 00 to 69 is 20xx, 70 to 99 is 19xx.\n"
         "The terminal must be at least 80 columns by 25 rows. NO_COLOR (set, not\n"
         "empty) draws without colour. See mealwise(1).\n";
}

}  // namespace mw
