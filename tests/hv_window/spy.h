/*
 * A listener that tests hang on frames, to note what reaches them and to run code in the middle of
 * a dispatch. Messages pass through PreMessage on the way down and OnMessage on the way up, and
 * events through OnHVEvent. The notes of all frames gather in one list in the order of arrival,
 * and Take hands that list over and leaves it empty.
 */
#pragma once

#include <algorithm>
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

// What a spy notes for that message or event.
template <typename Id>
std::string From(std::string_view sender, Id id) {
  // An id of 5 from "win" gives "5 win".
  return std::to_string(static_cast<int>(id)) + " " + std::string(sender);
}

// Notes the messages and events that it is asked to watch, as "<number> <sender's name>".
class Spy : public ATL::RefCounted<IHVMessageListener, IHVEventListener> {
 public:
  using Lines = std::vector<std::string>;
  using MessageHandler = std::function<void(hv::Message&)>;

  void Watch(IHVFrame* frame, std::initializer_list<hv::MessageId> ids) {
    // The ids hold for the whole spy and not for this frame alone, so a later call also widens
    // what is noted of frames watched before.
    watched_.insert(watched_.end(), ids);
    ATL::QueryAs<IHVMessageSupporter>(frame)->AddListener(this);
  }

  void WatchEvent(IHVFrame* frame, int id, std::function<void(IZRData*)> handler = nullptr) {
    event_handlers_[{frame, id}] = std::move(handler);
    ATL::QueryAs<IHVEventSupporter>(frame)->AddListener(id, this);
  }

  void OnWayDown(hv::MessageId id, MessageHandler handler) { down_[id] = std::move(handler); }
  void OnWayUp(hv::MessageId id, MessageHandler handler) { up_[id] = std::move(handler); }

  Lines Take() { return std::exchange(lines_, {}); }

  HRESULT PreMessage(hv::Message& message) override {
    // An id without a handler gets an empty one here, which counts as false. The copy lets a
    // handler replace itself while it runs.
    if (const MessageHandler handler = down_[message.id]) handler(message);
    return S_OK;
  }

  HRESULT OnMessage(hv::Message& message) override {
    // The note comes before the handler, which may destroy the sender whose name is read here.
    if (std::ranges::count(watched_, message.id))
      Note(static_cast<int>(message.id), message.sender);
    if (const MessageHandler handler = up_[message.id]) handler(message);
    return S_OK;
  }

  HRESULT OnHVEvent(int id, IHVFrame* sender, IZRData* data) override {
    Note(id, sender);
    if (const auto handler = event_handlers_[{sender, id}]) handler(data);
    return S_OK;
  }

  HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }

 private:
  void Note(int number, IHVFrame* sender) {
    lines_.push_back(From(basalt::ToUtf8(sender->GetName()), number));
  }

  std::vector<hv::MessageId> watched_;
  std::map<hv::MessageId, MessageHandler> down_;
  std::map<hv::MessageId, MessageHandler> up_;
  std::map<std::pair<IHVFrame*, int>, std::function<void(IZRData*)>> event_handlers_;
  Lines lines_;
};

inline void MarkHandled(hv::Message& message) { message.handled = true; }

}  // namespace test
