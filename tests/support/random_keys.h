#pragma once
// Long runs of random keys through a program's flows, with fixed seeds so that
// a run is the same every time, and the checks that must hold after any keys:
// the data files whole and well formed, no scratch file left behind, no loop
// that goes on without waiting for a key.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/error.h"
#include "store/files.h"
#include "store/food_bank.h"
#include "support/temp_folder.h"
#include "terminal/headless_console.h"
#include "terminal/keys.h"

namespace mwtest {

// Thrown by the budget console when a screen goes on reading or pausing
// without a key arriving: a real terminal would spin or hang there.
struct Spinning {
  std::string what;
};

// The headless console with a budget: a screen that polls for a key finds
// none a hundred thousand times in a row, or pauses a thousand times in a
// row without a key being read, is spinning.
class BudgetConsole : public mw::HeadlessConsole {
 public:
  std::size_t keysRead = 0;

 protected:
  std::string readKeyNow() override {
    std::string k = HeadlessConsole::readKeyNow();
    if (k.empty()) {
      if (++emptyPolls_ > 100000) throw Spinning{"polling for a key without end"};
    } else {
      ++keysRead;
      emptyPolls_ = 0;
      idlePauses_ = 0;
    }
    return k;
  }
  void pauseBlocking(double seconds) override {
    if (keysLeft() == 0 && ++idlePauses_ > 1000) throw Spinning{"pausing without end"};
    HeadlessConsole::pauseBlocking(seconds);
  }

 private:
  int emptyPolls_ = 0;
  int idlePauses_ = 0;
};

// Every key a user can press: printable characters, Enter, Esc, Backspace,
// Tab and the extended keys.
inline const std::vector<std::string>& extendedKeys() {
  namespace k = mw::key;
  static const std::vector<std::string> keys = {k::F1,    k::F2,  k::F3,   k::F4,   k::F5,  k::F6,   k::F7,
                                                k::F8,    k::F9,  k::F10,  k::Home, k::Up,  k::PgUp, k::Left,
                                                k::Right, k::End, k::Down, k::PgDn, k::Ins, k::Del};
  return keys;
}

// Random keys from a fixed seed. The draw is done by hand on the Mersenne
// twister, whose output the language fixes, so a seed gives the same keys
// with every standard library.
class KeyDice {
 public:
  explicit KeyDice(std::uint32_t seed) : rng_(seed) {}

  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  // One key: `favoured` keys (those that move a flow along) about half the
  // time, otherwise any key at all.
  std::string key(const std::vector<std::string>& favoured) {
    namespace k = mw::key;
    const std::uint32_t roll = below(100);
    if (!favoured.empty() && roll < 45) return favoured[below(static_cast<std::uint32_t>(favoured.size()))];
    if (roll < 60) return std::string(1, static_cast<char>('0' + below(10)));
    if (roll < 72) return std::string(1, static_cast<char>(32 + below(95)));    // printable ASCII
    if (roll < 74) return std::string(1, static_cast<char>(128 + below(128)));  // code page 437 upper half
    if (roll < 79) return k::Enter;
    if (roll < 83) return k::Esc;
    if (roll < 86) return k::Backspace;
    if (roll < 88) return k::Tab;
    return extendedKeys()[below(static_cast<std::uint32_t>(extendedKeys().size()))];
  }

  // About n keys. A favoured text of several keys (a date, a name, Del and
  // Y) is pressed key by key: code 0 and the next character make one
  // extended key, every other character is a key of its own.
  std::vector<std::string> keys(std::size_t n, const std::vector<std::string>& favoured) {
    std::vector<std::string> out;
    out.reserve(n + 16);
    while (out.size() < n) {
      const std::string k = key(favoured);
      for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i] == '\0' && i + 1 < k.size()) {
          out.push_back(k.substr(i, 2));
          ++i;
        } else {
          out.emplace_back(1, k[i]);
        }
      }
    }
    return out;
  }

 private:
  std::mt19937 rng_;
};

// A case that runs longer than this (in seconds) is taken for a hang: the
// watch names the case and ends the test program.
inline constexpr unsigned HangSeconds = 30;

// Watches one case for as long as it lives: past HangSeconds it names the
// case and ends the test program.
class HangGuard {
 public:
  explicit HangGuard(const std::string& name)
      : name_(name),
        watch_([this] {
          std::unique_lock lock(mutex_);
          if (!done_changed_.wait_for(lock, std::chrono::seconds(HangSeconds), [this] { return done_; })) {
            std::fprintf(stderr, "\nrandom keys: no key waited for, the case hangs: %s\n", name_.c_str());
            std::fflush(stderr);
            std::_Exit(3);
          }
        }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_changed_.notify_one();
    watch_.join();
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  std::string name_;
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::thread watch_;  // last: starts when the rest is ready
};

// Files of the folder that only a half-done rewrite leaves behind.
inline std::vector<std::string> leftoverScratchFiles() {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    const bool sortCopy = name.size() > 4 && name.compare(name.size() - 4, 4, ".TMP") == 0;
    const bool newFile = !name.empty() && name[0] == '.' && name.find(".new-") != std::string::npos;
    if (name == "mealtemp.tmp" || name == "filelist.tmp" || sortCopy || newFile) out.push_back(name);
  }
  return out;
}

// A file's bytes, "" when it is missing.
inline std::string bytesOf(const std::string& file) {
  return mw::fileExists(file) ? mw::readWholeFile(file) : std::string();
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The meal file: whole 127-byte records, each dated "MM/DD/YY" in digits.
inline void expectWellFormedMealFile(const std::string& file, const std::string& where) {
  const std::string bytes = bytesOf(file);
  EXPECT_EQ(bytes.size() % 127, 0u) << where << ": " << file << " holds " << bytes.size() << " bytes";
  for (std::size_t at = 0; at + 127 <= bytes.size(); at += 127) {
    const std::string date = bytes.substr(at, 8);
    const bool shaped = isDigit(date[0]) && isDigit(date[1]) && date[2] == '/' && isDigit(date[3]) &&
                        isDigit(date[4]) && date[5] == '/' && isDigit(date[6]) && isDigit(date[7]);
    EXPECT_TRUE(shaped) << where << ": record " << at / 127 + 1 << " dated \"" << date << "\"";
  }
}

// The food bank: .dsc and .hfl with the same number of records and the same
// name at the start of each pair (a missing file holds no records), in the
// food-bank order the picker's letter search relies on.
inline void expectParallelFoodBank(const std::string& dataSet, const std::string& where) {
  const std::string dsc = dataSet + ".dsc", hfl = dataSet + ".hfl";
  const std::string names = bytesOf(dsc), items = bytesOf(hfl);
  ASSERT_EQ(names.size() % 26, 0u) << where << ": " << dsc;
  ASSERT_EQ(items.size() % 227, 0u) << where << ": " << hfl;
  ASSERT_EQ(names.size() / 26, items.size() / 227) << where << ": " << dataSet << " record counts differ";
  for (std::size_t n = 0; n < names.size() / 26; ++n)
    EXPECT_EQ(names.substr(n * 26, 25), items.substr(n * 227, 25)) << where << ": " << dataSet << " record " << n + 1;
  for (std::size_t n = 1; n < names.size() / 26; ++n)
    EXPECT_FALSE(mw::foodNameBefore(names.substr(n * 26, 25), names.substr((n - 1) * 26, 25)))
        << where << ": " << dataSet << " record " << n + 1 << " out of order";
}

inline void expectNoScratchLeft(const std::string& where) {
  EXPECT_EQ(leftoverScratchFiles(), std::vector<std::string>{}) << where;
}

inline std::string caseName(const std::string& flow, std::uint32_t seed) {
  return flow + " seed " + std::to_string(seed);
}

// How one run of a flow ended.
enum class RunEnd { Returned, KeysUsedUp, Spun };

// Runs a flow once: keys running out ends it as the tests intend, a spinning
// screen is a failure, and an mw::Error goes to `onError`, which knows whether
// the flow may raise it.
template <typename Flow, typename OnError>
RunEnd runFlowOnce(Flow&& flow, const std::string& where, OnError&& onError) {
  try {
    flow();
  } catch (const mw::ScriptExhausted&) {
    return RunEnd::KeysUsedUp;
  } catch (const mw::Error& e) {
    onError(e);
  } catch (const Spinning& s) {
    ADD_FAILURE() << where << ": " << s.what;
    return RunEnd::Spun;
  }
  return RunEnd::Returned;
}

// An error no flow is expected to raise.
inline auto unexpectedError(const std::string& where) {
  return [where](const mw::Error& e) { ADD_FAILURE() << where << ": error " << e.number() << " " << e.detail(); };
}

}  // namespace mwtest
