#pragma once
// The cursor bar of a list page, moved the way the meal-entry picker moves
// it (every list screen moves it so): a page of `rows` lines opened at a record, Up and Down by one (the page
// follows the bar), PgUp back by rows - 1 with the bar on the first row, PgDn
// a new page from the bar's record with the bar on the last record shown;
// Home and End to the first and the last record.
// Records are numbered from 1; an empty list has no bar.
namespace mw {

class ListCursor {
 public:
  ListCursor(long count, int rows) : count_(count), rows_(rows) { openAt(1); }

  // The page starts at `record` (kept within 1 and the count) and the bar is on it.
  void openAt(long record);
  // Each returns whether anything moved.
  bool up();
  bool down();
  bool pageUp();
  bool pageDown();
  // Home: the first page with the bar on record 1; End: the last page with
  // the bar on the last record.
  bool home();
  bool end();

  long count() const { return count_; }
  int rows() const { return rows_; }
  long top() const { return top_; }
  long current() const { return current_; }
  // The bar's line on the page, from 0.
  int barLine() const { return static_cast<int>(current_ - top_); }
  // Records shown on the page: top to last().
  long last() const;
  bool empty() const { return count_ == 0; }

 private:
  long count_;
  int rows_;
  long top_ = 1, current_ = 1;
};

}  // namespace mw
