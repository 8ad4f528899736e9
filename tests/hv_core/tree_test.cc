/*
 * Drives a tree of real frames and checks how it changes and how messages travel through it. A
 * click goes from the root down to its sender through PreMessage of the listeners on the way, then
 * back up through OnMessage until a handler marks it as handled. Listener turns two plain
 * functions into such a listener, Listen attaches it to a frame, and Click sends the message. Most
 * tests start from the skin kNested and then move, watch or destroy its frames; others check what
 * a missing element answers and which pixels a print holds.
 */
#include <gmock/gmock.h>

#include "atl/ref_counted.h"
#include "hv/button.h"
#include "hv_core/skin_fixture.h"

namespace {

using testing::ElementsAre;

class Listener : public ATL::RefCounted<IHVMessageListener> {
 public:
  using Handler = std::function<void(hv::Message&)>;
  Listener(Handler down, Handler up) : down_(std::move(down)), up_(std::move(up)) {}

  HRESULT PreMessage(hv::Message& message) override { return Call(down_, message); }
  HRESULT OnMessage(hv::Message& message) override { return Call(up_, message); }

 private:
  static HRESULT Call(const Handler& handler, hv::Message& message) {
    // Tests pass nullptr for the direction they do not watch, and calling an empty std::function
    // would throw.
    if (handler) handler(message);
    // The result is the same whatever the handler did; a handler stops a message by setting its
    // handled flag.
    return S_OK;
  }

  Handler down_;
  Handler up_;
};

void Listen(IHVFrame* frame, Listener::Handler down, Listener::Handler up) {
  // The frame's list holds the listener from here on, so whatever the handlers capture by
  // reference must outlast the messages sent to that frame.
  ATL::QueryAs<IHVMessageSupporter>(frame)->AddListener(ATL::MakeRef<Listener>(down, up));
}

void Click(IHVFrame* frame) {
  hv::Message message = {.id = hv::MessageId::kClick};
  Util::HV::DispatchFrameMsg(frame, message);
}

// The name "twin" occurs twice: with size 1 inside outer, which comes first in the text, and with
// size 2 directly under root. The width of a found twin therefore tells which one was taken, and a
// depth-first search would give 1.
constexpr char kNested[] = R"(
    <frame name="root" size="40">
      <frame name="outer"><frame name="twin" size="1"/><frame name="inner"/></frame>
      <frame name="twin" size="2"/>
    </frame>)";

TEST(Tree, TheShallowestNameWinsAndAChildMovesWithoutACopy) {
  const auto root = Build(kNested);
  EXPECT_EQ(root->FindChild(L"twin")->GetWidth(), 2);

  IHVFrame* inner = root->FindChild(L"inner");
  root->AddFrame(inner, nullptr);
  root->AddFrame(inner, nullptr);
  // Root had two children and gains inner once, although it was added twice; outer is left with
  // its own twin.
  EXPECT_EQ(root->GetChildren().size(), 3u);
  EXPECT_EQ(root->FindChild(L"outer")->GetChildren().size(), 1u);
  // Root is now the parent of inner, so adding it below inner would close a cycle.
  EXPECT_EQ(inner->AddFrame(root, nullptr), E_FAIL);
}

TEST(Tree, AMessageTunnelsDownAndBubblesUpUntilItIsHandled) {
  const auto root = Build(kNested);
  std::vector<std::string> route;
  const auto note = [&](const char* step, bool handle = false) {
    // step and handle are captured by value because they are parameters of note, gone by the time
    // the handler runs.
    return [&, step, handle](hv::Message& message) {
      route.push_back(step);
      message.handled = handle;
    };
  };
  Listen(root, note("root down"), note("root up"));
  Listen(root->FindChild(L"outer"), note("outer down"), note("outer up", /*handle=*/true));
  Listen(root->FindChild(L"inner"), note("inner down"), note("inner up"));

  Click(root->FindChild(L"inner"));
  // The handler of outer takes the message on its way up, so "root up" is missing.
  EXPECT_THAT(route, ElementsAre("root down", "outer down", "inner down", "inner up", "outer up"));
}

TEST(Tree, AMessageBubblesUpFromWhereAListenerHasMovedItsSender) {
  const auto root = Build(kNested);
  IHVFrame* inner = root->FindChild(L"inner");
  std::vector<std::string> route;
  const auto note = [&](const char* step) {
    return [&, step](hv::Message& message) {
      // Moving a frame may send messages of other kinds through the same listeners, and only
      // clicks belong to the route.
      if (message.id == hv::MessageId::kClick) route.push_back(step);
    };
  };
  Listen(
      root,
      [&](hv::Message& message) {
        // Runs on the way down, before the click reaches inner. The way up then follows the new
        // parent, root, and leaves out outer.
        if (message.id == hv::MessageId::kClick) root->AddFrame(inner, nullptr);
      },
      note("root up"));
  Listen(root->FindChild(L"outer"), nullptr, note("outer up"));
  Listen(inner, nullptr, note("inner up"));

  Click(inner);
  EXPECT_THAT(route, ElementsAre("inner up", "root up"));
  Click(inner);
  EXPECT_THAT(route, ElementsAre("inner up", "root up", "inner up", "root up"));
}

TEST(Tree, AListenerMayDestroyTheWholeTree) {
  hv::Ref<IHVFrame> root = Build(kNested);
  // This reference keeps the frame alive after its tree has been destroyed, so that it can still
  // be asked below.
  const hv::Ref<IHVFrame> inner = root->FindChild(L"inner");
  int later_calls = 0;
  // root is emptied first, and the temporary holds the frame until FinalDestroy has returned.
  Listen(inner, nullptr, [&](hv::Message&) { std::exchange(root, nullptr)->FinalDestroy(); });
  Listen(inner, nullptr, [&](hv::Message&) { ++later_calls; });
  Listen(root, nullptr, [&](hv::Message&) { ++later_calls; });

  Click(inner);
  // Neither the second listener of inner nor the one further up at root is called once the tree
  // has ended.
  EXPECT_EQ(later_calls, 0);
  EXPECT_TRUE(inner->IsDestroyed());
  inner->FinalDestroy();
  EXPECT_EQ(inner->GetParent(), nullptr);
}

// A window hears every message of its tree through many listeners; one of them may change the list.
TEST(Tree, AMessageReachesTheListenersThatStillHoldWhenTheirTurnComes) {
  const auto root = Build(kNested);
  const auto supporter = ATL::QueryAs<IHVMessageSupporter>(root.Get());
  std::vector<std::string> heard;
  std::vector<ATL::CComPtr<Listener>> listeners;
  const auto add = [&](std::string name, Listener::Handler also = nullptr) {
    listeners.push_back(ATL::MakeRef<Listener>(nullptr, [&heard, name, also](hv::Message& message) {
      heard.push_back(name);
      if (also) also(message);
    }));
    supporter->AddListener(listeners.back());
  };
  bool changed = false;
  for (const char* name : {"a", "b", "c"}) add(name);
  // The finished list is a, b, c, changes, removed, e. Index 4 is not filled yet at this point and
  // is read only during the click.
  add("changes", [&](hv::Message&) {
    // The list changes during the first click only, so the second one shows the result.
    if (std::exchange(changed, true)) return;
    supporter->RemoveListener(listeners[4]);  // "removed", which comes later
    supporter->RemoveListener(listeners[1]);  // "b", which has been heard
    supporter->AddListener(listeners[1]);     // and comes back, now at the end
    add("added");
  });
  for (const char* name : {"removed", "e"}) add(name);

  Click(root);
  // "removed" loses its turn, while "b" and "added", which joined during the click, have to wait
  // for the next one.
  EXPECT_THAT(heard, ElementsAre("a", "b", "c", "changes", "e"));
  heard.clear();
  Click(root);
  EXPECT_THAT(heard, ElementsAre("a", "c", "changes", "e", "b", "added"));
}

class EventCounter : public ATL::RefCounted<IHVEventListener> {
 public:
  HRESULT OnHVEvent(int /*id*/, IHVFrame* /*sender*/, IZRData* /*data*/) override {
    ++events;
    return S_OK;
  }
  HRESULT OnHVNameEvent(std::string_view /*name*/, IHVFrame* /*sender*/,
                        IZRData* /*data*/) override {
    ++named_events;
    return S_OK;
  }
  int events = 0;
  int named_events = 0;
};

// A listener that is added again, in the same way or in another that covers the same message or
// event, is one listener: it hears each once, and one removal ends it.
TEST(Tree, AListenerAddedTwiceHearsEachMessageAndEventOnce) {
  const auto root = Build(kNested);
  int heard = 0;
  const auto listener = ATL::MakeRef<Listener>(nullptr, [&](hv::Message&) { ++heard; });
  const auto messages = ATL::QueryAs<IHVMessageSupporter>(root.Get());
  messages->AddListener(listener);
  messages->AddListener(listener);
  Click(root);
  EXPECT_EQ(heard, 1);
  messages->RemoveListener(listener);
  Click(root);
  EXPECT_EQ(heard, 1);

  constexpr int kId = 7;
  const auto counter = ATL::MakeRef<EventCounter>();
  const auto events = ATL::QueryAs<IHVEventSupporter>(root.Get());
  events->AddListener(kId, counter);
  events->AddListener(kId, counter);
  // The range from 6 to 8 and the listener for all events both cover event 7, so with the two
  // calls above four registrations match it, yet it counts once.
  events->AddRangeListener(kId - 1, kId + 1, counter);
  events->AddAllEventsListener(counter);
  events->AddNameListener("named", counter);
  events->AddNameListener("named", counter);
  events->FireEvent(kId, nullptr);
  events->FireNameEvent("named", nullptr);
  EXPECT_EQ(counter->events, 1);
  EXPECT_EQ(counter->named_events, 1);
  events->RemoveListener(counter);
  events->FireEvent(kId, nullptr);
  events->FireNameEvent("named", nullptr);
  EXPECT_EQ(counter->events, 1);
  EXPECT_EQ(counter->named_events, 1);
}

TEST(Tree, SizeHandlersThatNeverAgreeStillEnd) {
  const auto root = Build(kNested);
  Listen(root, nullptr, [&](hv::Message& message) {
    // Messages from the children bubble up to this listener too, hence the check of the sender.
    if (message.id == hv::MessageId::kSizeChanged && message.sender == root)
      root->SetWidth(message.size.cx + 1);
  });
  // Each reported size is answered with one a unit wider, so the handler never settles. How many
  // rounds the tree allows is left open; a width above 40 shows that the handler ran and that the
  // rounds ended.
  EXPECT_GT(root->GetWidth(), 40);
}

TEST(Tree, DestroyingChildrenMayKeepTheFirst) {
  const auto root = Build(kNested);
  const hv::Ref<IHVFrame> outer = root->FindChild(L"outer");
  // The last child of root is the twin of size 2, not the one inside outer.
  const hv::Ref<IHVFrame> twin = root->GetChildren().back();
  hv::DestroyChildren(root, /*kept=*/1);
  EXPECT_TRUE(twin->IsDestroyed());
  ASSERT_EQ(root->GetChildren().size(), 1u);
  EXPECT_EQ(root->GetChildren().front(), outer);

  hv::DestroyChildren(root);
  EXPECT_TRUE(outer->IsDestroyed());
  EXPECT_TRUE(root->GetChildren().empty());
  EXPECT_FALSE(root->IsDestroyed());
}

// Whoever asks a missing element whether to act is told no.
TEST(Tree, AMissingElementIsDull) {
  const hv::Ref<IHVButton> missing;
  missing->SetText(L"lost");
  missing->SetEnabled(true);
  missing->SetHidden(false);
  // The setters above have changed nothing: the button was enabled and shown, yet it answers as
  // disabled and hidden.
  EXPECT_EQ(missing->GetText(), L"");
  EXPECT_FALSE(missing->IsEnabled());
  EXPECT_TRUE(missing->IsHidden());
  EXPECT_FALSE(missing->IsVisible());
  EXPECT_FALSE(missing->HasFocus());
  EXPECT_FALSE(hv::Ref<IHVCheckButton>()->IsChecked());
}

TEST(Tree, APrintIsPremultipliedAndFollowsOrderAndOpacity) {
  const auto root = Build(R"(
      <frame name="root" size="30 10" opacity="0.5">
        <frame size="10" background="#FF0000" z="1"/>
        <frame size="20 10" background="#0000FF"/>
      </frame>)");
  const xvisor::TexturePtr print = Util::HV::PrintFrame(root);
  const xvisor::Pixel* row = print->pixels().Row(5);
  // Red has the higher z and covers the blue frame, though it comes first in the skin. Half of 255
  // rounds to 0x80 in both alpha and red. There is no blue in it, so the opacity applies to the
  // finished picture of root and not to each child.
  EXPECT_EQ(row[5], 0x80800000);
  EXPECT_EQ(row[15], 0x80000080);
  // The children end at column 20 and root has no background, so the pixel is fully transparent.
  EXPECT_EQ(row[25], 0u);
}

}  // namespace
