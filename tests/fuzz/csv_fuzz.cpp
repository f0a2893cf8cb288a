// The CSV reader and the food import on any bytes: rows or a CsvError,
// never another failure; every food taken is storable as it stands.
#include <cstdint>

#include "fuzz_support.h"
#include "store/csv.h"
#include "store/food_import.h"
#include "store/glyph_text.h"
#include "store/name_text.h"
#include "store/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = mwfuzz::textOf(data, size);
  try {
    std::vector<mw::CsvRow> rows = mw::readCsv(text);
    long last = 0;
    for (const mw::CsvRow& row : rows) {
      // Rows come in file order, each from its own line.
      if (row.line <= last || row.fields.empty()) __builtin_trap();
      last = row.line;
    }
    // What a row writes reads back as the same fields, after a first line
    // (a byte-order mark is dropped only at the very start), but for a row
    // of one empty field, which is written as an empty line, and empty lines
    // are no rows.
    if (!rows.empty() && rows.front().fields != std::vector<std::string>{""}) {
      std::vector<mw::CsvRow> again = mw::readCsv("x\r\n" + mw::csvLine(rows.front().fields));
      if (again.size() != 2 || again.back().fields != rows.front().fields) __builtin_trap();
    }
  } catch (const mw::CsvError&) {
  }
  try {
    mw::FoodCsv foods = mw::readFoodCsv(text);
    for (const mw::Food& f : foods.foods) {
      if (f.name.bytes().size() != mw::FoodNameRecord::Length) __builtin_trap();
      if (f.item.bytes().size() != mw::FoodItemRecord::Length) __builtin_trap();
      if (f.name.get(mw::FoodNameRecord::ItemName) != f.item.get(mw::FoodItemRecord::ItemName)) __builtin_trap();
      // Names and units hold only characters the screens show as letters
      // and signs, and write back as the UTF-8 they were read from.
      for (mw::Field field : {mw::FoodItemRecord::ItemName, mw::FoodItemRecord::ServingUnit})
        for (char c : f.item.get(field))
          if (!mw::isNameCharacter(static_cast<std::uint8_t>(c))) __builtin_trap();
      const std::string name = mw::stripBlanks(f.item.get(mw::FoodItemRecord::ItemName));
      // (A quote is doubled in the file.)
      if (name.find('"') == std::string::npos && text.find(mw::utf8FromScreenText(name)) == std::string::npos)
        __builtin_trap();
    }
  } catch (const mw::CsvError&) {
  }
  return 0;
}
