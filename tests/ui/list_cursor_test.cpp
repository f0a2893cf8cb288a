#include "ui/list_cursor.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The movements of the meal-entry picker, on 40 records and a page of 18.
TEST(ListCursor, MovesLikeThePicker) {
  mw::ListCursor c(40, 18);
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(c.down());
  EXPECT_EQ(c.current(), 18);
  EXPECT_EQ(c.barLine(), 17);
  EXPECT_TRUE(c.down());  // scrolls by one row
  EXPECT_EQ(c.top(), 2);
  EXPECT_EQ(c.current(), 19);
  EXPECT_EQ(c.barLine(), 17);

  c.openAt(1);
  EXPECT_TRUE(c.pageDown());
  EXPECT_EQ(std::make_pair(c.top(), c.current()), std::make_pair(1L, 18L));
  EXPECT_TRUE(c.pageDown());
  EXPECT_EQ(std::make_pair(c.top(), c.current()), std::make_pair(18L, 35L));
  EXPECT_TRUE(c.pageUp());
  EXPECT_EQ(std::make_pair(c.top(), c.current()), std::make_pair(18L, 18L));
  EXPECT_EQ(c.last(), 35);

  c.openAt(35);
  EXPECT_EQ(c.last(), 40);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(c.down());
  EXPECT_FALSE(c.down());
  EXPECT_FALSE(c.pageDown());
  EXPECT_EQ(c.barLine(), 5);

  c.openAt(1);
  EXPECT_FALSE(c.up());
  EXPECT_FALSE(c.pageUp());
  c.openAt(99);  // beyond the end: the last record
  EXPECT_EQ(c.current(), 40);

  // End: the last page, full, with the bar on the last record; Home: back to 1.
  c.openAt(7);
  EXPECT_TRUE(c.end());
  EXPECT_EQ(std::make_pair(c.top(), c.current()), std::make_pair(23L, 40L));
  EXPECT_EQ(c.last(), 40);
  EXPECT_FALSE(c.end());
  EXPECT_TRUE(c.home());
  EXPECT_EQ(std::make_pair(c.top(), c.current()), std::make_pair(1L, 1L));
  EXPECT_FALSE(c.home());
  c.openAt(40);  // opened at the last record, page not full: End fills it
  EXPECT_TRUE(c.end());
  EXPECT_EQ(c.top(), 23);
  mw::ListCursor few(5, 18);
  EXPECT_TRUE(few.end());
  EXPECT_EQ(std::make_pair(few.top(), few.current()), std::make_pair(1L, 5L));

  mw::ListCursor none(0, 18);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(none.down());
  EXPECT_FALSE(none.pageDown());
  EXPECT_FALSE(none.home());
  EXPECT_FALSE(none.end());
  EXPECT_EQ(none.last(), 0);
}

}  // namespace
