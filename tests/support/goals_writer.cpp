// A small program that rewrites the goals file of data set "diet" in the
// current folder, for the test that kills it at each system call of the
// rewrite. The two look-ups of marker files show in a trace where the
// rewrite begins and ends.
#include "store/files.h"
#include "store/goals.h"

int main() {
  mw::fileExists("goals-rewrite-begins");
  mw::Goals goals = mw::defaultGoals();
  goals.amount[mw::Calories] = 1234;
  goals.amount[mw::Sugars] = 30;
  mw::writeGoals("diet", goals);
  mw::fileExists("goals-rewrite-ends");
  return 0;
}
