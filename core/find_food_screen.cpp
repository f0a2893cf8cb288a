/*
 * Runs a loop of two steps: a prompt for part of a name, then a list of the diary lines that match
 * it. One index of names is built from the meal file and shared by all searches of the visit,
 * while each search gets its own list object. Opening a line hands its date to the meal-day
 * editor, which may rewrite the file. The file's generation number ties the steps together: when
 * it differs from the remembered one, the names are gathered and the search is run again.
 */
#include "core/find_food_screen.h"

#include <functional>
#include <memory>

#include "base/numbers.h"
#include "core/meal_day_editor.h"
#include "store/diary_finder.h"
#include "store/meal_file.h"
#include "store/meal_value.h"
#include "store/records.h"
#include "terminal/keys.h"
#include "ui/edit_field.h"
#include "ui/list_frame.h"
#include "ui/list_widget.h"
#include "ui/message_box.h"
#include "ui/tell_box.h"

namespace mw {

namespace {

// The page covers rows 7 to 23, between the column titles on row 6 and the key line on row 25.
constexpr ListLayout FoundPage{.firstRow = 7, .rows = 17, .column = 2, .width = 78};

// The part of a name typed in the message box; nothing on Esc. `meanwhile`
// runs once the box is shown, before the first key is read.
std::optional<std::string> askPart(Console& console, const std::string& last, const std::function<void()>& meanwhile) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(11, 27, "Find a food in the diary");
  s.writeAt(12, 20, "Type a part of its name, then Enter:");
  s.writeAt(16, 20, "Any part of the name, in either case.");
  s.writeAt(18, 53, " ESC to exit ");
  std::string text = last;
  const EditField field{.row = 14,
                        .column = 28,
                        .width = MealRecord::ItemName.width + 1,
                        .maxLength = static_cast<std::size_t>(MealRecord::ItemName.width)};
  DrawEditField(s, field, text, text.size());
  // The box has to reach the terminal before `meanwhile` starts, or the user would face the old
  // screen while the names are gathered.
  console.flush();
  meanwhile();
  for (;;) {
    if (EditFieldText(console, field, text, {key::Enter, key::Esc}) == key::Esc) return std::nullopt;
    // An entry of blanks only keeps the prompt open. Other text is returned as typed, with its
    // outer blanks.
    if (text.find_first_not_of(' ') != std::string::npos) return text;
  }
}

// Reads the record afresh at each call, so a drawn line shows what the file holds now; `position`
// is a record number of the meal file, not a line number of the list.
std::string lineText(const MealFile& meals, long position) {
  const MealRecord r = meals.record(position);
  std::string t = r.get(MealRecord::MealDate) + "  " + r.get(MealRecord::ItemName) + " " +
                  formatNumber("###.##", r.number(MealRecord::Amount)) + " " + r.get(MealRecord::ServingUnit) + "  " +
                  formatNumber("##,###", lineValue(r, MealRecord::Calories, false));
  return t;
}

std::string plural(long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The names of the meal file, gathered once and again only when the file
// changed (the editor may change it).
class DiaryIndex {
 public:
  explicit DiaryIndex(MealFile& meals) : meals_(meals) {}
  MealFile& meals() { return meals_; }
  // On the first call `names_` is null and the file is not refreshed, since the screen did that
  // just before. Later calls refresh first and rebuild only when the generation moved. The
  // returned reference lasts until the next rebuild.
  const DiaryNames& names() {
    if (!names_ || meals_.refresh().generation() != generation_) {
      generation_ = meals_.generation();
      names_ = std::make_unique<DiaryNames>(meals_.content());
    }
    return *names_;
  }

 private:
  MealFile& meals_;
  std::uint64_t generation_ = 0;
  std::unique_ptr<DiaryNames> names_;
};

// The lines found for one part of a name, with the bar over them. The list widget's callback holds
// `this`, so the object must stay where it was built for as long as the list is used.
class FoundList {
 public:
  FoundList(Console& console, DataSet& dataSet, const std::string& part, DiaryIndex& index)
      : console_(console),
        dataSet_(dataSet),
        part_(part),
        index_(index),
        meals_(index.meals()) {
    search();
  }

  bool empty() const { return found_.positions.empty(); }

  // Until Esc.
  void run() {
    for (;;) {
      draw();
      const std::string k = console_.waitKey();
      if (k == key::Esc) return;
      if (k == key::Enter && !empty()) {
        // Both numbers are read before the editor opens, because a new search replaces the list
        // widget that knows them.
        const long top = list_->cursor().top(), bar = list_->cursor().current();
        // The editor gets a date string of its own, which stays valid whatever it does to the meal
        // file.
        MealDayEditor(console_, dataSet_, std::string(meals_.date(position(bar))));
        // The editor may have changed the date's lines: the list follows the file.
        if (meals_.refresh().generation() != generation_) search();
        reopen(top, bar);
        continue;
      }
      if (const auto page = pageKeyOf(k)) list_->press(*page);
    }
  }

 private:
  // The generation is noted after `names()`, which may refresh the file, so it belongs to the
  // content that was searched. Positions and widget are replaced together, as the widget's line
  // count is fixed from the positions.
  void search() {
    found_ = index_.names().find(part_);
    generation_ = meals_.generation();
    list_ = std::make_unique<ListWidget>(console_.screen(), FoundPage, static_cast<long>(found_.positions.size()),
                                         [this](long n) { return lineText(meals_, position(n)); });
  }

  // List lines count from 1 and the vector from 0; `n` must lie between 1 and the number of lines
  // found.
  long position(long n) const { return found_.positions[static_cast<std::size_t>(n - 1)]; }

  // The page and the bar as they were, within the list as it is now.
  void reopen(long top, long bar) {
    list_->openAt(top);
    for (long at = list_->cursor().current(); at < bar && list_->cursor().current() < list_->cursor().count(); ++at)
      list_->press(PageKey::Down);
  }

  void draw() {
    Screen& s = console_.screen();
    std::string heading = "\"" + part_ + "\": " + plural(found_.dates, "date, ", "dates, ") +
                          plural(static_cast<long>(found_.positions.size()), "line", "lines");
    DrawListFrame(s, "*****  " + dataSet_.name() + "'s   F I N D   A   F O O D  ***** ", heading.substr(0, 60));
    std::string titles = " Date      Food                      Amount Unit       Calories";
    titles.resize(80, ' ');
    s.writeAt(6, 1, titles, 7, 4);
    // A search without a match never gets as far as `run`, so this shows only after changes to the
    // file emptied the list.
    if (empty()) s.writeAt(9, 4, "No meal line of the diary holds this name any more.", 7, 1);
    list_->drawPage();
    std::string keys = " \x18\x19 PgUp PgDn Home End move   Enter open the date in the editor   Esc another food";
    keys.resize(80, ' ');
    s.writeAt(25, 1, keys, 7, 5);
    s.setColours(7, 1);
    if (!empty()) s.moveCursor(list_->barRow(), 2);
  }

  Console& console_;
  DataSet& dataSet_;
  std::string part_;
  DiaryIndex& index_;
  MealFile& meals_;
  std::uint64_t generation_ = 0;
  FoundLines found_;
  std::unique_ptr<ListWidget> list_;
};

}  // namespace

void FindFoodScreen(Console& console, DataSet& dataSet) {
  MealFile& meals = dataSet.meals().refresh();
  if (meals.count() == 0) {
    TellInBox(console, {"No Meal Data has been entered.", "Enter data in Meal Entry section first."});
    return;
  }
  // The index outlives the lists made in the loop, so a second search need not gather the names
  // again.
  DiaryIndex index(meals);
  // Kept outside the loop so that the prompt offers the last part again for correction.
  std::string part;
  // The names are gathered while the user types the first part.
  while (const std::optional<std::string> typed = askPart(console, part, [&index] { index.names(); })) {
    part = *typed;
    FoundList list(console, dataSet, part, index);
    if (list.empty()) {
      TellInBox(console, {"No meal line of the diary has", "\"" + part + "\" in its name."});
      continue;
    }
    list.run();
  }
}

}  // namespace mw
