#include "menu/main_menu.h"

#include <string>

#include "app/error_screen.h"
#include "base/error.h"
#include "menu/food_bank_screen.h"
#include "menu/food_csv_import.h"
#include "menu/food_diary_export.h"
#include "menu/food_usda_screen.h"
#include "store/data_set_list.h"
#include "store/handoff.h"
#include "terminal/keys.h"
#include "ui/char_run.h"

namespace mw {

std::vector<MenuChoice> MainMenuChoices() {
  return {
      {"Meal entry", "mwcore", 22},
      {"Meal review", "mwcore", 23},
      {"Information", "mwinfo", std::nullopt},
      {"More programs", "mwmore", std::nullopt},
      {"Change data set", "mwstart", std::nullopt},
      {"Food bank", "", std::nullopt, [](Console& c) { FoodBankScreen(c, readListedDataSet()); }},
      {"Add from USDA table", "", std::nullopt, [](Console& c) { AddFromUsdaScreen(c, readListedDataSet()); }},
      {"Import foods from CSV", "", std::nullopt, [](Console& c) { ImportFoodsScreen(c, readListedDataSet()); }},
      {"Export diary to CSV", "", std::nullopt, [](Console& c) { ExportDiaryScreen(c, readListedDataSet()); }},
  };
}

namespace {

// The first number of chk.s: the menu that wrote it.
constexpr double FromMainMenu = 1;

constexpr int BoxLeft = 22;   // column of the left border
constexpr int BoxWidth = 38;  // border to border
constexpr int BoxTop = 6;     // row of the top border
constexpr int FirstChoice = BoxTop + 2;
constexpr int NoticeRow = 22;

std::string currentDataSet() {
  try {
    return readMasterDat();
  } catch (const Error&) {
    return {};
  }
}

int boxBottom(const std::vector<MenuChoice>& choices) { return FirstChoice + static_cast<int>(choices.size()) + 1; }

void drawChoice(Screen& s, const std::vector<MenuChoice>& choices, int i, bool selected) {
  std::string line = "  " + std::to_string(i + 1) + "   " + choices[i].label;
  line.resize(BoxWidth - 4, ' ');
  if (selected)
    s.writeAt(FirstChoice + i, BoxLeft + 2, line, 1, 7);
  else
    s.writeAt(FirstChoice + i, BoxLeft + 2, line, 7, 1);
}

void drawMenu(Screen& s, const std::vector<MenuChoice>& choices, int selected) {
  // Rows 1 to 24 are the menu's; the hint line stands on row 25.
  s.setPrintWindow(1, 24);
  s.setColours(7, 1);
  s.clear();
  const std::string title = "M E A L W I S E";
  s.writeAt(2, 41 - static_cast<int>(title.size()) / 2, title, 15, 1);
  s.writeAt(3, 33, "Your nutrition diary", 7, 1);

  const int bottom = boxBottom(choices);
  const std::string inner(BoxWidth - 2, ' ');
  s.writeAt(BoxTop, BoxLeft, "\xC9" + charRun(205, BoxWidth - 2) + "\xBB", 7, 1);
  const std::string heading = " Main Menu ";
  s.writeAt(BoxTop, BoxLeft + (BoxWidth - static_cast<int>(heading.size())) / 2, heading);
  for (int r = BoxTop + 1; r < bottom; ++r) {
    s.writeAt(r, BoxLeft - 1, " ", 0, 0);
    s.writeAt(r, BoxLeft, "\xBA" + inner + "\xBA", 7, 1);
  }
  s.writeAt(bottom, BoxLeft - 1, " ", 0, 0);
  s.writeAt(bottom, BoxLeft, "\xC8" + charRun(205, BoxWidth - 2) + "\xBC", 7, 1);
  s.writeAt(bottom + 1, BoxLeft - 1, std::string(BoxWidth, ' '), 0, 0);
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) drawChoice(s, choices, i, i == selected);

  const std::string dataSet = currentDataSet();
  if (!dataSet.empty()) s.writeAt(bottom + 3, BoxLeft, "Data set: " + dataSet, 7, 1);

  std::string hint =
      " \x18\x19 move   Enter choose   1-" + std::to_string(choices.size()) + " choose   Esc leave Mealwise";
  hint.resize(Screen::Cols, ' ');
  s.writeAt(25, 1, hint, 7, 5);
  s.moveCursor(FirstChoice + selected, BoxLeft + 4);
}

void notice(Screen& s, const std::string& text) {
  std::string line = text;
  line.resize(Screen::Cols, ' ');
  s.writeAt(NoticeRow, 1, line, 15, 1);
}

// Starts the choice; returns only when it could not be started.
void launch(Console& console, const std::vector<MenuChoice>& choices, int i, const MenuLauncher& launcher) {
  const MenuChoice& c = choices[i];
  if (c.run) {
    try {
      c.run(console);
    } catch (const Error& e) {
      if (!e.note().empty()) ShowErrorNote(console, e.note());
      ShowErrorScreen(console, e.number());
    }
    drawMenu(console.screen(), choices, i);
    return;
  }
  if (!launcher.isBuilt(c.program)) {
    notice(console.screen(), "   " + c.label + ": " + c.program + " is not built yet.");
    return;
  }
  try {
    if (c.selector) writeChk(FromMainMenu, *c.selector);
    launcher.start(console, c.program);
  } catch (const Error& e) {
    ShowErrorScreen(console, e.number());
    drawMenu(console.screen(), choices, i);
  }
}

}  // namespace

void RunMainMenu(Console& console, const std::vector<MenuChoice>& choices, const MenuLauncher& launcher) {
  Screen& s = console.screen();
  const int count = static_cast<int>(choices.size());
  int selected = 0;
  drawMenu(s, choices, selected);
  for (;;) {
    const std::string k = console.waitKey();
    notice(s, "");  // a notice lasts until the next key
    int next = selected;
    if (k == key::Esc) break;
    if (k == key::Enter) {
      launch(console, choices, selected, launcher);
      continue;
    }
    if (k == key::Up)
      next = (selected + count - 1) % count;
    else if (k == key::Down)
      next = (selected + 1) % count;
    else if (k == key::Home)
      next = 0;
    else if (k == key::End)
      next = count - 1;
    else if (k.size() == 1 && k[0] >= '1' && k[0] - '1' < count) {
      next = k[0] - '1';
      drawChoice(s, choices, selected, false);
      drawChoice(s, choices, next, true);
      selected = next;
      s.moveCursor(FirstChoice + selected, BoxLeft + 4);
      launch(console, choices, selected, launcher);
      continue;
    }
    if (next != selected) {
      drawChoice(s, choices, selected, false);
      drawChoice(s, choices, next, true);
      selected = next;
      s.moveCursor(FirstChoice + selected, BoxLeft + 4);
    }
  }
  // Leaving the suite: the screen goes back to plain colours for the shell.
  s.resetPrintWindow();
  s.setColours(7, 0);
  s.clear();
  s.moveCursor(1, 1);
}

}  // namespace mw
