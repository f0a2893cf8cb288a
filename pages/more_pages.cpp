// The pages of mwmore: the catalogue of further Mealwise programs and how to order them.
#include <initializer_list>

#include "pages/page_set.h"

namespace mw {

namespace {

constexpr int TitleWidth = 22;  // the title, blanks, then "- " before the description at column 34
constexpr int LineWidth = 62;

// One catalogue entry: the title and the first words of the description on
// its first row, the rest of the description from column 34 below, the price
// closing the last row.
void addEntry(std::vector<std::string>& items, const std::string& title, std::initializer_list<std::string> description,
              const std::string& price) {
  bool first = true;
  std::size_t left = description.size();
  for (const std::string& words : description) {
    std::string line = first ? title + std::string(TitleWidth - title.size(), ' ') + "- " : atColumn(34, "");
    line += words;
    if (--left == 0) line += std::string(LineWidth - line.size() - price.size(), ' ') + price;
    items.push_back(line);
    first = false;
  }
}

}  // namespace

PageSet morePageSet() {
  const std::string heading = "MORE PROGRAMS FROM MEALWISE SOFTWARE";

  std::vector<std::string> page1 = {"16", centred(heading), centred(std::string(heading.size(), '-')), ""};
  addEntry(page1, "Mealwise Planner",
           {"Plan a week of meals ahead from", "your food bank and see each day's", "totals before you shop."},
           "$24.95");
  page1.push_back("");
  addEntry(page1, "Mealwise Recipe Box",
           {"Keep your recipes with their", "servings; a recipe goes into the", "diary as one food."}, "$19.95");
  page1.push_back("");
  addEntry(page1, "Mealwise Weight Log",
           {"Record your weight and measures", "by date and follow the trend", "week by week."}, "$14.95");
  page1.insert(page1.end(), {"", "", "stop"});

  std::vector<std::string> page2 = {"16"};
  addEntry(page2, "Mealwise Exercise Log",
           {"Log walks, swims and workouts", "with the time spent and the energy", "used, day by day."}, "$19.95");
  page2.push_back("");
  addEntry(page2, "Mealwise Grocery List",
           {"Turns a week's plan into a", "shopping list sorted by the aisles", "of your store."}, "$12.95");
  page2.insert(page2.end(), {"", "", "", "", "", "", "", "", "", "stop"});

  PageSet set;
  set.pages = {
      {"more1", page1},
      {"more2", page2},
      {"more3",
       {"16", "", "To order, send your name, address and choice of programs to:", "", centred("Mealwise Software"),
        centred("123 Example Street"), centred("Anytown, ST 00000"), "",
        "Please enclose a cheque or money order for the prices shown,",
        "plus $3.00 postage and handling; please allow four weeks.", "", "", "", "", "", "", "", "stop"}},
      questionPage("Would you like this list printed ?", 23),
  };
  for (Page& p : sharedMessagePages()) set.pages.push_back(std::move(p));
  set.contentPages = {"more1", "more2", "more3"};
  set.leadingPrintLines = 2;
  return set;
}

}  // namespace mw
