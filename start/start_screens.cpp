/*
 * Runs the start of the suite: title, check of the stored files, chooser, then a key loop that
 * ends in the menu or in leaving. The outer loop reads the list and the current name from disk on
 * each pass, so a step that changes them or makes the screen stale breaks out of the inner loop to
 * start again. RunStart() carries the outcome from its flow step to its leave step, which starts
 * mwmenu only when a data set was chosen.
 */
#include "start/start_screens.h"

#include "start/chooser.h"
#include "start/delete_data_set.h"
#include "start/first_run.h"
#include "start/list_repair.h"
#include "start/new_data_set.h"
#include "start/title_screen.h"
#include "store/files.h"
#include "store/handoff.h"
#include "terminal/keys.h"
#include "ui/message_box.h"

namespace mw {

namespace {

// The size test keeps out keys that are reported as longer strings.
bool isDigit(const std::string& k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }

}  // namespace

void LaunchMenu(Console& console, const std::string& current) {
  Screen& s = console.screen();
  MessageBox(console);
  s.writeAt(12, 25, "Please hold on...... ");
  s.writeAt(14, 30, ".......loading Main module.   ");
  console.flush();
  // Recorded before RunStartScreens() returns StartMenu, so the menu program finds the choice on
  // disk. Starting that program is left to RunStart().
  writeMasterDat(current);
}

StartEnd RunStartScreens(Console& console, const std::string& starterFoods) {
  if (IsFirstRun()) CreateSampleDataSet(starterFoods);
  for (;;) {
    PaintTitleScreen(console);
    console.pause(2);
    // Comes before the list is read, since readDataSetList() raises an error on a bad count.
    if (const std::string problem = dataSetListProblem(); !problem.empty()) {
      OfferListRebuild(console, problem);
      PaintTitleScreen(console);
    }
    std::string current = readMasterDatUnchecked();
    // A name that is no data set of the list is never opened (an empty list
    // opens nothing anyway).
    if (const DataSetList listed = readDataSetList();
        !current.empty() && listed.count() > 0 && (!isSafeFileName(current) || FindDataSet(listed, current) == 0)) {
      TellUnlistedName(console, current);
      current.clear();
      PaintTitleScreen(console);
    }
    DataSetList list = ShowChooser(console, current);
    // With an empty list nothing can be open, whatever master.dat names; the keys below then act
    // as the legend on screen says.
    if (list.count() == 0) current.clear();
    const bool open = !current.empty();

    // The chooser's keys, until one leaves or a deletion restarts the title.
    for (;;) {
      const std::string k = console.waitKey();
      const int code = key::code(k);
      if (code == keycode::Enter || code == keycode::Esc) {
        if (open) {
          LaunchMenu(console, current);
          return StartEnd::StartMenu;
        }
        if (code == keycode::Esc) return StartEnd::LeaveSuite;
        continue;
      }
      if (code == keycode::Ins) {
        NewDataSetOutcome outcome = NewDataSet(console, current);
        // An empty name goes on to the menu only when a data set was already open; otherwise, and
        // when the list is full, the chooser waits for another key.
        if (outcome == NewDataSetOutcome::Added || (outcome == NewDataSetOutcome::NoName && open)) {
          LaunchMenu(console, current);
          return StartEnd::StartMenu;
        }
        continue;  // the chooser is back on screen
      }
      if (code == keycode::Del) {
        if (list.count() == 0) continue;
        DeleteDataSet(console, list, current);
        // The outcome is not looked at: even a cancelled or declined deletion goes back to the
        // title, which redraws the screen and reads the files again.
        break;
      }
      if (isDigit(k) && list.count() > 0) {
        const int n = ChooserNumberEntry(console, k, list.count());
        if (n >= 1 && n <= list.count() && !isSafeFileName(list.entry(n))) {
          // A list made elsewhere may hold any text: no file is made of it.
          TellUnsafeListedName(console, list.entry(n));
          break;
        }
        if (n >= 1 && n <= list.count()) {
          current = list.entry(n);
          LaunchMenu(console, current);
          return StartEnd::StartMenu;
        }
        // Reached when the number is not on the list, such as 40 typed with 12 entries: the field
        // is emptied and the chooser stays.
        ClearChooserNumber(console);
      }
    }
  }
}

int RunStart(Console& console, const std::string& starterFoods, const ProgramStarter& start) {
  StartEnd end = StartEnd::StartMenu;
  ProgramFrame frame;
  frame.flow = [&](Console& c) { end = RunStartScreens(c, starterFoods); };
  frame.leave = [&](Console& c) {
    if (end == StartEnd::StartMenu) start(c, "mwmenu");
  };
  return RunProgram(console, frame);
}

}  // namespace mw
