#include "start/list_repair.h"

#include "store/data_set_list.h"
#include "store/handoff.h"
#include "ui/choice.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

std::vector<std::string> rebuiltListLines(const ListRebuild& found) {
  const int listed = found.list.count();
  const auto all = static_cast<std::size_t>(listed) + found.unlisted.size();
  std::vector<std::string> lines{"The list of files has been rebuilt:",
                                 std::to_string(all) + (all == 1 ? " file" : " files") + " found in this folder."};
  if (found.unlisted.empty()) return lines;
  lines.back().pop_back();
  lines.back() += ", " + std::to_string(listed) + " listed.";
  lines.push_back("Not listed, but left in the folder:");
  // The names, on as many lines of 46 characters as the box has left; the
  // last one ends in how many more there are when they do not all fit.
  constexpr std::size_t Width = 46, Lines = 6;
  const std::size_t total = found.unlisted.size();
  std::vector<std::string> row;  // the names of the line being filled
  auto text = [&](const std::vector<std::string>& names, std::size_t shown) {
    std::string t;
    for (std::size_t k = 0; k < names.size(); ++k)
      t += (k ? " " : "") + names[k].substr(0, 20) + (shown + k + 1 < total ? "," : ".");
    return t;
  };
  std::size_t shown = 0;  // names on the lines before `row`
  for (std::size_t k = 0; k < total; ++k) {
    std::vector<std::string> longer = row;
    longer.push_back(found.unlisted[k]);
    if (row.empty() || text(longer, shown).size() <= Width) {
      row = std::move(longer);
      continue;
    }
    if (lines.size() + 1 == Lines) {  // the last line: as many names as leave room for the rest's count
      for (;;) {
        const std::string more = "and " + std::to_string(total - shown - row.size()) + " more.";
        const std::string t = text(row, shown);
        if (row.empty()) return lines.push_back(more), lines;
        if (t.size() + 1 + more.size() <= Width) return lines.push_back(t + " " + more), lines;
        row.pop_back();
      }
    }
    lines.push_back(text(row, shown));
    shown += row.size();
    row = {found.unlisted[k]};
  }
  lines.push_back(text(row, shown));
  return lines;
}

void OfferListRebuild(Console& console, const std::string& problem) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(10, 19, "The list of files " + ListFile + " is damaged:");
  s.writeAt(11, 19, problem.substr(0, 46));
  s.writeAt(13, 19, "Rebuild it from the files in this folder?");
  s.writeAt(14, 19, "The damaged list is kept as " + DamagedListFile + ".");
  s.writeAt(16, 37, "(Y/N)");
  if (!YesNo(console)) {
    readDataSetList();  // raises the damage, with its note
    return;
  }
  const ListRebuild found = rebuildDataSetList();
  TellInBox(console, rebuiltListLines(found));
}

void TellUnlistedName(Console& console, const std::string& name) {
  TellInBox(console, {MasterFile + " names \"" + name.substr(0, 20) + "\",", "which is not on the list of files.",
                      "Choose a file from the list, or add one."});
}

void TellUnsafeListedName(Console& console, const std::string& name) {
  TellInBox(console, {"The list of files names \"" + name.substr(0, 20) + "\",", "which is not a name a file can have here:",
                      "it would lead out of this folder.", "Nothing has been changed."});
}

}  // namespace mw
