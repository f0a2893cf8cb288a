// The pages of mwinfo: a title page and three pages on diet and wellbeing.
#include "pages/page_set.h"

namespace mw {

// Gathers in one list the pages to read, the question asked after them and the message pages
// shared with mwmore. The program finds a page by its name, so each name used while it runs must
// be in this list.
PageSet infoPageSet() {
  PageSet set;
  // Each page opens with "16" and closes with "stop", and the items between are its lines, an
  // empty one being a blank line. printPages skips the first and ends at the last; without "stop"
  // it would read on into the next page. atColumn(33, ...) puts 23 blanks before the title.
  set.pages = {
      {"info1",
       {"16", "", atColumn(33, "TO YOUR GOOD HEALTH"), "", centred("A brief word on the importance"), "",
        centred("of a good, balanced diet"), "", "", "", "", "stop"}},
      {"info2",
       {"16", "Mealwise gives you a set of utilities that help you keep to",
        "a dietary plan: a food bank of the foods you eat, a diary of",
        "your meals by date, daily totals and your overall averages.", "",
        "Please remember that neither this program nor the information",
        "in it can replace professional advice. Mealwise is a tool for",
        "following the advice of your doctor or dietitian, not a", "substitute for it.", "",
        "Before you start any diet programme, or make a real change to",
        "the way you eat, talk it over with a medical professional who", "knows your health and your history.", "",
        "A word of honesty: no program changes habits on its own.",
        "Lasting change takes discipline, one day at a time.", "", "stop"}},
      {"info3",
       {"16", "Why keep track of what you eat? Most of us misjudge how much",
        "we eat, and small extras add up over the weeks. A written",
        "record shows the real picture and lets you see your progress.", "",
        "Enter every food you eat into the food bank and the diary,",
        "snacks and drinks included. The totals are only as accurate",
        "as the entries: a meal left out is a meal the figures miss.", "",
        "Read about nutrition, in general or on the area your medical",
        "advisor names, such as salt, sugar or cholesterol. Public",
        "libraries, bookshops, health food stores and the waiting",
        "room of your doctor or clinic are good places to find books", "and leaflets written for the general reader.",
        "", "The more you know, the more use you will make of the figures.", "", "stop"}},
      {"info4",
       {"16", "Thank you for taking an interest in your own wellbeing. That",
        "interest is the first and most important step.", "",
        "Mealwise can only reinforce what a medical professional knows",
        "about you: it keeps the figures, your advisor reads them.", "",
        "Your wellbeing is essential, to you and to those around you.", "Look after it.", "", "", "",
        centred("Mealwise Software"), centred("123 Example Street"), centred("Anytown, ST 00000"), "",
        centred("Write to us with your tips and successes!"), "stop"}},
      questionPage("Would you like this message printed ?", 21),
  };
  // The returned vector lives until the loop ends and nothing else uses it, so its pages can be
  // moved out.
  for (Page& p : sharedMessagePages()) set.pages.push_back(std::move(p));
  // The order here is the order of showing and of printing. The question and message pages are
  // left out, which keeps them off the paper.
  set.contentPages = {"info1", "info2", "info3", "info4"};
  return set;
}

}  // namespace mw
