// The review of past meals on any meal file, driven by keys the input picks
// (its first bytes, up to a 0xFF), with a small food bank beside it: the
// tables, the averages, the meal-day editor and the deletions end in a
// numbered error or by running out of keys, never in a crash or a hang.
#include <cstdint>
#include <string>
#include <vector>

#include "base/error.h"
#include "core/review_screen.h"
#include "fuzz_support.h"
#include "store/data_set.h"
#include "store/files.h"
#include "store/records.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace {

namespace key = mw::key;

const std::vector<std::string>& reviewKeys() {
  static const std::vector<std::string> keys = {
      key::Down, key::Up,  key::Right, key::Left, key::F8, key::F1, key::Ins, key::Del,      key::PgDn, key::PgUp,
      key::Home, key::End, key::Enter, key::Esc,  "Y",     "N",     "0",      "1",           "2",       "3",
      "4",       "9",      "/",        ".",       "A",     "M",     key::F10, key::Backspace};
  return keys;
}

void writeFoods() {
  std::string hfl, dsc;
  for (const char* name : {"APPLE", "MILK"}) {
    mw::FoodItemRecord item;
    item.set(mw::FoodItemRecord::ItemName, name);
    item.set(mw::FoodItemRecord::ServingUnit, "cup");
    item.set(mw::FoodItemRecord::ServingSize, " 1");
    item.set(mw::FoodItemRecord::Calories, " 90");
    mw::FoodNameRecord n;
    n.set(mw::FoodNameRecord::ItemName, name);
    hfl += item.bytes();
    dsc += n.bytes();
  }
  mw::writeFileAtomic("diet.hfl", hfl);
  mw::writeFileAtomic("diet.dsc", dsc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mwfuzz::enterScratchFolder();
  const std::string input = mwfuzz::textOf(data, size);
  const std::size_t cut = std::min(input.find('\xFF'), input.size());
  writeFoods();
  mw::writeFileAtomic("diet.mfl", cut < input.size() ? input.substr(cut + 1) : std::string());
  if (mw::fileExists("date.tmp")) mw::deleteFile("date.tmp");

  mw::HeadlessConsole con;
  for (std::size_t i = 0; i < cut && i < 64; ++i)
    con.press(reviewKeys()[static_cast<unsigned char>(input[i]) % reviewKeys().size()]);
  try {
    mw::DataSet dataSet("diet");
    mw::ReviewScreen(con, dataSet);
  } catch (const mw::ScriptExhausted&) {
  } catch (const mw::Error&) {
  }
  return 0;
}
