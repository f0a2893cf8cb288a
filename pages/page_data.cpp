/*
 * Joins the pages into one run of items, which read() walks from wherever restore() last set it.
 */
#include "pages/page_data.h"

#include "base/error.h"

namespace mw {

PageData::PageData(const std::vector<Page>& pages) {
  for (const Page& p : pages) {
    // Taken before the page's items are added, so the size is the index of its first item.
    starts_.emplace(p.name, items_.size());
    items_.insert(items_.end(), p.items.begin(), p.items.end());
  }
}

void PageData::restore(const std::string& name) {
  auto it = starts_.find(name);
  if (it == starts_.end()) raise(err::IllegalCall, "no page named " + name);
  next_ = it->second;
}

std::string PageData::read() {
  if (next_ >= items_.size()) raise(err::NoMoreData, "read past the last page item");
  return items_[next_++];
}

}  // namespace mw
