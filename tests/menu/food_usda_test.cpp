#include "menu/food_usda.h"

#include <gtest/gtest.h>

#include <map>

#include "base/error.h"
#include "store/csv.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "support/temp_folder.h"

namespace {

using mw::UsdaFood;
using mw::UsdaTable;

const UsdaTable& table() {
  static const UsdaTable t = UsdaTable::load(MW_BIN_DIR "/usda-sr24.csv");
  return t;
}

const UsdaFood& byUid(const std::string& uid) {
  for (const UsdaFood& f : table().foods())
    if (f.uid == uid) return f;
  throw std::runtime_error("no food " + uid);
}

TEST(UsdaTableLoad, EveryFoodWithItsMeasures) {
  ASSERT_EQ(table().foods().size(), 8858u);
  const UsdaFood& butter = table().foods().front();
  EXPECT_EQ(butter.uid, "01001");
  EXPECT_EQ(butter.name, "Butter, salted");
  EXPECT_EQ(butter.per100g[mw::Calories], "717");
  EXPECT_EQ(butter.per100g[mw::Carbohydrates], "0.06");
  EXPECT_EQ(butter.per100g[mw::Niacin], "0.042");
  ASSERT_EQ(butter.measures.size(), 4u);
  EXPECT_EQ(butter.measures[2].amount, "1");
  EXPECT_EQ(butter.measures[2].name, "pat (1\" sq, 1/3\" high)");
  EXPECT_EQ(butter.measures[2].grams, "5");
  // A measure name holding "=": the grams are after the last one.
  const UsdaFood& crackers = *std::find_if(table().foods().begin(), table().foods().end(), [](const UsdaFood& f) {
    return std::any_of(f.measures.begin(), f.measures.end(),
                       [](const mw::UsdaMeasure& m) { return m.name == "cracker 1 cracker = 6.5g"; });
  });
  auto m = std::find_if(crackers.measures.begin(), crackers.measures.end(),
                        [](const mw::UsdaMeasure& x) { return x.name == "cracker 1 cracker = 6.5g"; });
  EXPECT_EQ(m->amount, "6");
  EXPECT_EQ(m->grams, "39");
  EXPECT_TRUE(byUid("23999").per100g[mw::Calories].empty());  // no values at all
}

TEST(UsdaTableLoad, MissingTableIsNotFound) {
  mwtest::TempFolder tmp;
  try {
    UsdaTable::load((tmp.path() / "usda-sr24.csv").string());
    ADD_FAILURE();
  } catch (const mw::Error& e) {
    EXPECT_EQ(e.number(), mw::err::FileNotFound);
  }
}

TEST(UsdaTableSearch, EveryWordAtTheStartOfAWordOfTheName) {
  auto names = [](std::string_view words) {
    std::vector<std::string> out;
    for (std::size_t i : table().search(words)) out.push_back(table().foods()[i].name);
    return out;
  };
  const auto cheddar = names("cheddar cheese");
  ASSERT_FALSE(cheddar.empty());
  for (const auto& n : cheddar) {
    const std::string up = mw::upperLetters(n);
    EXPECT_NE(up.find("CHEDDAR"), std::string::npos) << n;
    EXPECT_NE(up.find("CHEESE"), std::string::npos) << n;
  }
  EXPECT_EQ(names("CHEESE, CHEDDAR"), cheddar);  // order, case and commas do not matter
  EXPECT_EQ(names("ched chee"), cheddar);        // beginnings of words are enough
  EXPECT_TRUE(names("heddar").empty());          // but not the middle of a word
  EXPECT_EQ(names("Butter, salted").front(), "Butter, salted");
  EXPECT_TRUE(names("zzqx").empty());
  EXPECT_EQ(table().search("").size(), 8858u);
  EXPECT_EQ(table().search("  , ").size(), 8858u);
  // Found in table order.
  const auto found = table().search("milk");
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
}

TEST(UsdaServing, UnitFromTheMeasureName) {
  const std::pair<std::string, std::string> cases[] = {
      {"cup", "cup"},
      {"fl oz", "fl oz"},
      {"cup, chopped", "cup"},
      {"pat (1\" sq, 1/3\" high)", "pat"},
      {"serving 2 TBSP", "serving"},
      {"container (6 oz)", "contain"},
      {"tablespoon", "tablesp"},
      {"", ""},
  };
  for (const auto& [measure, unit] : cases) EXPECT_EQ(mw::unitFromMeasure(measure), unit) << measure;
}

TEST(UsdaServing, RoundingHalfUpOnceFromTheExactAmount) {
  UsdaFood f;
  f.per100g = {"0.5", "0.05", "2.5", "", "0.25", "0.15", "1.45", "3.35", "25", "0.3", "5", "0.09", "0.0075", "0.1"};
  const auto v = mw::usdaValuesPerServing(f, "100", "1", "1");
  const std::array<std::string, mw::NutrientCount> expected{"1",    // 0.5 kcal: half up, not to the even 0
                                                            "0.1",  // 0.05 g
                                                            "3",    // 2.5 mg
                                                            "0",    // missing
                                                            "0.3",  // 0.25 g
                                                            "0.2", "1.5", "3.4",
                                                            "1",   // 25 IU of 5000 is 0.5 %
                                                            "1",   // 0.3 mg of 60 is 0.5 %
                                                            "1",   // 5 mg of 1000 is 0.5 %
                                                            "1",   // 0.09 mg of 18 is 0.5 % (from the unrounded amount)
                                                            "1",   // 0.0075 mg of 1.5 is 0.5 %
                                                            "1"};  // 0.1 mg of 20 is 0.5 %
  EXPECT_EQ(v, expected);
  // 0.333 cup weigh 100 g: a cup is 300.3003... g, no finite decimal, and
  // holds 1.5015... kcal, which must not be rounded on the way.
  f.per100g = {"0.5", "", "", "", "", "", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(mw::usdaValuesPerServing(f, "100", "1", "0.333")[mw::Calories], "2");
  f.per100g[mw::Calories] = "717";
  EXPECT_EQ(mw::usdaValuesPerServing(f, "14.2", "2", "1")[mw::Calories], "204");  // 203.628
  for (auto [grams, size, units] : {std::array<const char*, 3>{"100", "0", "1"},
                                    {"100", "1", "0"},
                                    {"100", "x", "1"},
                                    {"", "1", "1"},
                                    {"1.2.3", "1", "1"}})
    EXPECT_THROW(mw::usdaValuesPerServing(f, grams, size, units), mw::Error) << grams << size << units;
}

// The starter food bank was computed from this table; doing it again from
// each row's uid must give the same texts. The file does not say which
// measure each row used, so for most rows any measure (or grams) that gives
// them all will do; the few whose unit count comes from the measure's text
// are listed.
TEST(UsdaServing, StarterFoodsComputedAgainFromTheirRows) {
  const auto rows = mw::readCsv(mw::readWholeFile(MW_SOURCE_DIR "/data/starter-foods.csv"));
  ASSERT_EQ(rows.size(), 360u);
  const std::vector<std::string>& header = rows[0].fields;
  auto col = [&](const std::string& n) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), n) - header.begin());
  };
  const std::array<std::string, mw::NutrientCount> columns{
      "calories",        "satfat_g",      "cholesterol_mg", "sodium_mg",   "fiber_g",  "sugars_g",    "protein_g",
      "carbohydrates_g", "vitamin_a_pct", "vitamin_c_pct",  "calcium_pct", "iron_pct", "thiamin_pct", "niacin_pct"};
  struct Special {
    std::string measure;
    std::string units;
  };
  const std::map<std::string, Special> special = {
      {"Barbecue sauce", {"cup (8 fl oz)", "16"}},  // in tbsp, 16 to the cup
      {"Chocolate hazelnut spread", {"serving 2 TBSP", "2"}},
      {"Ice cream, vanilla", {"serving 1/2 cup", "0.5"}},
      {"Pasta sauce, marinara", {"serving 1/2 cup", "0.5"}},
      {"Peanut butter cups", {"package 1.6 oz 2 cups", "2"}},
      {"Sports drink", {"fl oz", "1"}},  // "8 fl oz" taken as 1 cup
      {"Yogurt, fruit, low fat", {"container (6 oz)", "6"}},
  };
  int checked = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& cells = rows[r].fields;
    const std::string name = cells[col("name")], size = cells[col("serving_size")];
    std::array<std::string, mw::NutrientCount> wanted;
    for (int k = 0; k < mw::NutrientCount; ++k) wanted[k] = cells[col(columns[k])];
    const UsdaFood& food = byUid(cells[col("uid")]);

    std::vector<std::array<std::string, mw::NutrientCount>> candidates;
    if (auto s = special.find(name); s != special.end()) {
      for (const auto& m : food.measures)
        if (m.name == s->second.measure)
          candidates.push_back(mw::usdaValuesPerServing(food, m.grams, size, s->second.units));
    } else {
      candidates.push_back(mw::usdaValuesPerServing(food, "1", size, "1"));
      for (const auto& m : food.measures) candidates.push_back(mw::usdaValuesPerServing(food, m.grams, size, m.amount));
    }
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), wanted), candidates.end()) << name;
    ++checked;
  }
  EXPECT_EQ(checked, 359);
}

}  // namespace
