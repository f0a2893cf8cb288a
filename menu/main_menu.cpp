#include "menu/main_menu.h"

#include <algorithm>
#include <string>

#include "app/error_screen.h"
#include "base/error.h"
#include "menu/diary_export_screen.h"
#include "menu/food_bank_screen.h"
#include "menu/food_csv_import.h"
#include "menu/food_usda_screen.h"
#include "menu/goal_progress_screen.h"
#include "menu/goals_form_screen.h"
#include "menu/trend_screen.h"
#include "menu/weight_screen.h"
#include "store/data_set_list.h"
#include "store/handoff.h"
#include "terminal/keys.h"
#include "ui/box.h"

namespace mw {

namespace {

// A screen of the menu works on the data set master.dat lists when it is
// chosen, made then for that screen (another program may have changed the
// list since the menu started).
template <class Run>
std::function<void(Console&)> onListedDataSet(Run screen) {
  return [screen](Console& c) {
    DataSet dataSet(readListedDataSet());
    static_cast<void>(screen(c, dataSet));
  };
}

}  // namespace

std::vector<MenuChoice> MainMenuChoices() {
  return {
      {"Meal entry", "mwcore", MealEntrySelector},
      {"Meal review", "mwcore", MealReviewSelector},
      {"Information", "mwinfo", std::nullopt},
      {"More programs", "mwmore", std::nullopt},
      {"Change data set", "mwstart", std::nullopt},
      {"Food bank", "", std::nullopt, onListedDataSet(FoodBankScreen)},
      {"Add from USDA table", "", std::nullopt, onListedDataSet(AddFromUsdaScreen)},
      {"Import foods from CSV", "", std::nullopt, onListedDataSet(ImportFoodsScreen)},
      {"Export diary to CSV", "", std::nullopt, onListedDataSet(ExportDiaryScreen)},
      {"Daily goals", "", std::nullopt, onListedDataSet(GoalsFormScreen)},
      {"A date against the goals", "", std::nullopt, onListedDataSet(GoalProgressScreen)},
      {"Trends", "", std::nullopt, onListedDataSet(TrendScreen)},
      {"Copy a date's meals", "mwcore", CopyMealDateSelector},
      {"Find a food in the diary", "mwcore", FindFoodSelector},
      {"Weight", "", std::nullopt, onListedDataSet(WeightScreen)},
  };
}

namespace {

// The first number of chk.s: the menu that wrote it.
constexpr double FromMainMenu = 1;

constexpr int BoxLeft = 22;   // column of the left border
constexpr int BoxWidth = 38;  // border to border
// The box starts a row higher once more than ten choices would push the
// data-set line and the notice row below row 24, and once more after 13.
int boxTop(int count) { return count > 13 ? 4 : count > 10 ? 5 : 6; }
int firstChoice(int count) { return boxTop(count) + 2; }

std::string currentDataSet() {
  try {
    return readMasterDat();
  } catch (const Error&) {
    return {};
  }
}

// Choices 1 to 9 have their digit; those after take A, B, C ... in order.
char choiceKey(int i) { return static_cast<char>(i < 9 ? '1' + i : 'A' + (i - 9)); }

// The choice a key picks (a letter in either case), or -1.
int choiceOfKey(const std::string& k, int count) {
  if (k.size() != 1) return -1;
  const char c = k[0] >= 'a' && k[0] <= 'z' ? static_cast<char>(k[0] - 'a' + 'A') : k[0];
  for (int i = 0; i < count; ++i)
    if (choiceKey(i) == c) return i;
  return -1;
}

int choiceCount(const std::vector<MenuChoice>& choices) { return static_cast<int>(choices.size()); }
int firstChoice(const std::vector<MenuChoice>& choices) { return firstChoice(choiceCount(choices)); }
int boxBottom(const std::vector<MenuChoice>& choices) { return firstChoice(choices) + choiceCount(choices) + 1; }
// A notice (a choice not built) stands below the data-set line.
// The data-set line stands a row below the box, right under it once more
// than 14 choices leave no room.
int dataSetRow(const std::vector<MenuChoice>& choices) {
  return boxBottom(choices) + (choiceCount(choices) > 14 ? 1 : 2);
}
int noticeRow(const std::vector<MenuChoice>& choices) { return dataSetRow(choices) + 1; }

void drawChoice(Screen& s, const std::vector<MenuChoice>& choices, int i, bool selected) {
  std::string line = "  " + std::string(1, choiceKey(i)) + "   " + choices[i].label;
  line.resize(BoxWidth - 4, ' ');
  if (selected)
    s.writeAt(firstChoice(choices) + i, BoxLeft + 2, line, 1, 7);
  else
    s.writeAt(firstChoice(choices) + i, BoxLeft + 2, line, 7, 1);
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
  const std::string heading = " Main Menu ";
  DrawBox(s, {.top = boxTop(choiceCount(choices)),
              .left = BoxLeft,
              .bottom = bottom,
              .innerWidth = BoxWidth - 2,
              .frame = Frame::Double,
              .title = heading,
              .titleOffset = (BoxWidth - static_cast<int>(heading.size())) / 2,
              .shadowWidth = 1});
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) drawChoice(s, choices, i, i == selected);

  const std::string dataSet = currentDataSet();
  if (!dataSet.empty()) s.writeAt(dataSetRow(choices), BoxLeft, "Data set: " + dataSet, 7, 1);

  const int count = static_cast<int>(choices.size());
  const std::string keys = count <= 9    ? "1-" + std::string(1, choiceKey(count - 1))
                           : count == 10 ? "1-9,A"
                                         : "1-9,A-" + std::string(1, choiceKey(count - 1));
  std::string hint = " \x18\x19 move   Enter choose   " + keys + " choose   Esc leave Mealwise";
  hint.resize(Screen::Cols, ' ');
  s.writeAt(25, 1, hint, 7, 5);
  s.moveCursor(firstChoice(choices) + selected, BoxLeft + 4);
}

void notice(Screen& s, const std::vector<MenuChoice>& choices, const std::string& text) {
  std::string line = text;
  line.resize(Screen::Cols, ' ');
  s.writeAt(noticeRow(choices), 1, line, 15, 1);
}

// Row 25 is the menu's own: what a choice shows, in the menu or in the
// program it starts (whose clear leaves row 25), writes its own or none.
void clearHintRow(Screen& s) {
  const int row = s.row(), col = s.col();
  s.writeAt(25, 1, std::string(Screen::Cols, ' '), 7, 0);
  s.moveCursor(row, col);
}

// Starts the choice; returns only when it could not be started.
void startChoice(Console& console, const std::vector<MenuChoice>& choices, int i, const SuitePrograms& programs) {
  const MenuChoice& c = choices[i];
  if (c.run) {
    clearHintRow(console.screen());
    try {
      c.run(console);
    } catch (const Error& e) {
      if (!e.note().empty()) ShowErrorNote(console, e.note());
      ShowErrorScreen(console, e.number());
    }
    drawMenu(console.screen(), choices, i);
    return;
  }
  if (!programs.isBuilt(c.program)) {
    notice(console.screen(), choices, "   " + c.label + ": " + c.program + " is not built yet.");
    return;
  }
  try {
    if (c.selector) writeChk(FromMainMenu, *c.selector);
    clearHintRow(console.screen());
    programs.start(console, c.program);
  } catch (const Error& e) {
    ShowErrorScreen(console, e.number());
    drawMenu(console.screen(), choices, i);
  }
}

}  // namespace

void RunMainMenu(Console& console, const std::vector<MenuChoice>& choices, const SuitePrograms& programs) {
  Screen& s = console.screen();
  const int count = static_cast<int>(choices.size());
  int selected = 0;
  drawMenu(s, choices, selected);
  for (;;) {
    const std::string k = console.waitKey();
    notice(s, choices, "");  // a notice lasts until the next key
    int next = selected;
    if (k == key::Esc) break;
    if (k == key::Enter) {
      startChoice(console, choices, selected, programs);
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
    else if (choiceOfKey(k, count) >= 0) {
      next = choiceOfKey(k, count);
      drawChoice(s, choices, selected, false);
      drawChoice(s, choices, next, true);
      selected = next;
      s.moveCursor(firstChoice(choices) + selected, BoxLeft + 4);
      startChoice(console, choices, selected, programs);
      continue;
    }
    if (next != selected) {
      drawChoice(s, choices, selected, false);
      drawChoice(s, choices, next, true);
      selected = next;
      s.moveCursor(firstChoice(choices) + selected, BoxLeft + 4);
    }
  }
  // Leaving the suite: the screen goes back to plain colours for the shell.
  s.resetPrintWindow();
  s.setColours(7, 0);
  s.clear();
  s.moveCursor(1, 1);
}

}  // namespace mw
