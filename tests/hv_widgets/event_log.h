/*
 * Listens to chosen events of chosen elements and keeps them as text, so that a test can compare
 * their order with a list. It also keeps the latest data of each entry and can run a test's code
 * inside an event.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/strings.h"
#include "hv/frame.h"

namespace test {

// Writes down events as "sender:word", in the order in which they were raised.
class EventLog : public ATL::RefCounted<IHVEventListener> {
 public:
  explicit EventLog(std::map<int, std::string> words) : words_(std::move(words)) {}

  void Watch(std::initializer_list<IHVFrame*> elements) {
    for (IHVFrame* element : elements) {
      for (const auto& [id, word] : words_) {
        ATL::QueryAs<IHVEventSupporter>(element)->AddListener(id, this);
      }
    }
  }

  // Runs `reaction` inside the next such event.
  void Once(std::string entry, std::function<void()> reaction) {
    reactions_[std::move(entry)] = std::move(reaction);
  }

  // Just the entries are emptied. The data stays, so DataOf still works afterwards, but it throws
  // for an entry never raised.
  std::vector<std::string> Take() { return std::exchange(entries_, {}); }
  IZRData* DataOf(const std::string& entry) { return data_.at(entry); }

  HRESULT OnHVEvent(int id, IHVFrame* sender, IZRData* data) override {
    const std::string entry = basalt::ToUtf8(sender->GetName()) + ":" + words_.at(id);
    entries_.push_back(entry);
    data_[entry] = data;
    // The reaction is taken out of the map before it runs, so it runs once even if it raises the
    // same event again. The entry is already recorded by then.
    if (auto reaction = reactions_.extract(entry)) reaction.mapped()();
    return S_OK;
  }

  HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }

 private:
  std::map<int, std::string> words_;
  std::map<std::string, std::function<void()>> reactions_;
  std::map<std::string, ATL::CComPtr<IZRData>> data_;
  std::vector<std::string> entries_;
};

inline ATL::CComPtr<EventLog> MakeEventLog(std::map<int, std::string> words) {
  return ATL::MakeRef<EventLog>(std::move(words));
}

}  // namespace test
