#include <gmock/gmock.h>

#include <memory>

#include "basalt/diagnostics.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/hv_callbacks.h"
#include "uikit/element/message_listener_helper.h"

namespace {

using hv::MessageId;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPing = 7000;
constexpr int kPong = 7001;

struct Owner : std::enable_shared_from_this<Owner> {
  void Plain() { heard.push_back("plain"); }
  void WithData(IZRData* data) { heard.push_back(data ? "data" : "no data"); }
  void Full(int id, IHVFrame*, IZRData*) { heard.push_back(std::to_string(id)); }

  std::vector<std::string> heard;
  CHVEventListenerHelper<Owner> events{this};
  CHVMessageListenerHelper<Owner> messages{this};
};

void Send(IHVFrame* sender, MessageId id) {
  hv::Message message = {.id = id};
  Util::HV::DispatchFrameMsg(sender, message);
}

class ListenersTest : public testing::Test {
 protected:
  ListenersTest() { child_->Create(parent_, nullptr); }

  ATL::CComPtr<IHVControl> parent_ = hv::Make<IHVControl>();
  ATL::CComPtr<IHVControl> child_ = hv::Make<IHVControl>();
  std::shared_ptr<Owner> owner_ = std::make_shared<Owner>();
};

TEST_F(ListenersTest, TheLatestHandlerOfAnEventRunsUntilItIsRemoved) {
  EXPECT_FALSE(owner_->events.AddEventHandler(nullptr, kPing, &Owner::Plain));
  child_->SetName(L"child");
  owner_->events.AddEventHandler(child_, kPing, kPong, &Owner::Full);
  owner_->events.AddEventHandlerByName(parent_, L"child", kPing, &Owner::WithData);
  owner_->events.AddNameEventHandler(child_, "named", &Owner::Plain);
  const auto raise_all = [this] {
    hv::FireEvent(child_, kPing);
    hv::FireEvent(child_, kPong);
    ATL::QueryAs<IHVEventSupporter>(child_)->FireNameEvent("named", nullptr);
    return std::exchange(owner_->heard, {});
  };

  EXPECT_THAT(raise_all(), ElementsAre("data", "7001", "plain"));
  owner_->events.RemoveEventHandler(child_, kPong);
  EXPECT_THAT(raise_all(), ElementsAre("data", "plain"));
  owner_->events.RemoveElement(child_);
  EXPECT_THAT(raise_all(), IsEmpty());
}

// A caller may leave a handler out; the event or message then reaches nobody.
TEST_F(ListenersTest, AHandlerThatWasLeftOutIsNeverCalled) {
  owner_->events.AddEventHandler(child_, kPing, std::function<void()>());
  owner_->events.AddEventHandler(child_, kPong, static_cast<void (Owner::*)()>(nullptr));
  owner_->messages.AddMessageHandler(child_, MessageId::kClick, std::function<void()>());
  owner_->messages.AddListener(child_, std::function<void(hv::Message&)>());
  owner_->messages.AddPreListener(child_, static_cast<void (Owner::*)()>(nullptr));
  uikit::MessageListeners plain;
  plain.AddBubbling(child_, {});

  hv::FireEvent(child_, kPing);
  hv::FireEvent(child_, kPong);
  Send(child_, MessageId::kClick);
  EXPECT_THAT(owner_->heard, IsEmpty());
}

TEST_F(ListenersTest, AHandlerMayClearItsHelperAndDropItsOwner) {
  const std::weak_ptr<Owner> weak = owner_;
  int calls = 0;
  owner_->events.AddEventHandler(child_, kPing, [&, text = std::string(40, 'x')] {
    owner_->events.Clear();
    owner_.reset();
    calls += !weak.expired() && text.size() == 40;
  });
  hv::FireEvent(child_, kPing);
  hv::FireEvent(child_, kPing);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(ListenersTest, AHandlerMayDestroyAHelperThatNobodyKeepsAlive) {
  auto messages = std::make_unique<uikit::MessageListeners>();
  messages->AddForSender(child_, MessageId::kClick, [&](hv::Message&) { messages.reset(); });
  messages->AddBubbling(child_, [](hv::Message&) { ADD_FAILURE(); });
  Send(child_, MessageId::kClick);
  EXPECT_EQ(messages, nullptr);
}

TEST_F(ListenersTest, LetsGoOfADestroyedElementEvenWhenItHoldsTheLastReference) {
  const int elements = basalt::LiveObject::Count("element");
  owner_->events.AddEventHandler(child_, kPing, &Owner::Plain);
  owner_->messages.AddListener(child_, &Owner::Plain);
  child_.Reset();
  parent_->FinalDestroy();
  EXPECT_EQ(basalt::LiveObject::Count("element"), elements - 1);

  owner_->events.AddEventHandler(hv::Make<IHVControl>(), kPing, &Owner::Plain);
  owner_->events.Clear();
  EXPECT_EQ(basalt::LiveObject::Count("element"), elements - 1);
}

TEST_F(ListenersTest, HandlersHearTheirOwnSenderAndListenersTheWholeRoute) {
  auto& heard = owner_->heard;
  owner_->messages.AddMessageHandler(parent_, MessageId::kClick, &Owner::Plain);
  owner_->messages.AddListener(parent_, [&] { heard.push_back("up"); });
  owner_->messages.AddPreListener(parent_, [&] { heard.push_back("down"); });
  Send(child_, MessageId::kClick);
  Send(parent_, MessageId::kClick);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "down", "plain", "up"));

  // The handlers go with any one of their frames; the listeners stay.
  owner_->messages.AddMessageHandler(child_, MessageId::kClick, &Owner::Plain);
  child_->FinalDestroy();
  Send(parent_, MessageId::kClick);
  EXPECT_THAT(heard, ElementsAre("down", "up"));
}

TEST_F(ListenersTest, ACallbackThatOutlivesItsHolderReachesNobody) {
  ATL::CComPtr<IHVAnimationEvent> listener;
  {
    const CHVAnimationEventPtr<Owner> holder(owner_.get(), &Owner::Plain);
    listener = static_cast<IHVAnimationEvent*>(holder);
    EXPECT_EQ(listener->OnEvent(hv::AnimationEvent::kFinished), S_OK);
  }
  EXPECT_EQ(listener->OnEvent(hv::AnimationEvent::kFinished), E_UNEXPECTED);
  EXPECT_THAT(owner_->heard, ElementsAre("plain"));
}

}  // namespace
