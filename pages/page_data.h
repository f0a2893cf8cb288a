#pragma once
// The page texts as data built into the program: one run of text items, each
// page's name marking its first item. Reading goes on from item to item
// (into the next page when a page lacks its end item); past the last item of
// the program's data is error 4.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace mw {

struct Page {
  std::string name;
  std::vector<std::string> items;  // "16", the lines, "stop"
};

class PageData {
 public:
  explicit PageData(const std::vector<Page>& pages);

  // The next read gives the first item of that page; an unknown name is error 5.
  void restore(const std::string& name);
  std::string read();

 private:
  std::vector<std::string> items_;
  std::map<std::string, std::size_t> starts_;
  std::size_t next_ = 0;
};

}  // namespace mw
