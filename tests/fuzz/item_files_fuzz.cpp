// The readers of the small text files on any bytes: master.dat, chk.s,
// date.tmp, total.tmp and filedata.lst give their items or a numbered error,
// never another failure; a list that reads is written back and reads the same.
#include <cstdint>

#include "base/error.h"
#include "fuzz_support.h"
#include "start/data_set_list.h"
#include "store/files.h"
#include "store/handoff.h"

namespace {

// Items read one after another, text or number as the first byte's bits say.
void readItems(const std::string& text) {
  mw::ItemReader in = mw::ItemReader::fromText(text);
  unsigned bits = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  for (int i = 0; i < 64 && !in.atEnd(); ++i) {
    try {
      if ((bits >> (i % 8)) & 1)
        (void)in.number();
      else
        (void)in.text();
    } catch (const mw::Error& e) {
      // A number too large to hold is error 6; reading past the last item
      // cannot happen, since atEnd said there was one.
      if (e.number() != mw::err::Overflow) __builtin_trap();
    }
  }
}

template <typename Read>
void tryRead(Read read) {
  try {
    read();
  } catch (const mw::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mwfuzz::enterScratchFolder();
  const std::string text = mwfuzz::textOf(data, size);
  readItems(text);
  for (const std::string* name : {&mw::MasterFile, &mw::ChkFile, &mw::DateFile, &mw::TotalFile, &mw::ListFile}) {
    mw::writeFileAtomic(*name, text);
  }
  tryRead([] { (void)mw::readMasterDat(); });
  tryRead([] { (void)mw::readChk(); });
  tryRead([] { (void)mw::readDateTmp(); });
  tryRead([] { (void)mw::readTotalTmp(); });
  tryRead([] {
    mw::DataSetList list = mw::readDataSetList();
    for (const std::string& name : list.names)
      if (!mw::isSafeFileName(name)) return;  // a name no user could have typed
    mw::writeDataSetList(list);
    if (mw::readDataSetList().names != list.names) __builtin_trap();
  });
  return 0;
}
