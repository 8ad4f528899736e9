#include <gmock/gmock.h>

#include "hv_window/spy.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

using enum hv::MessageId;
using testing::ElementsAre;
using testing::IsEmpty;
namespace event = hv::event;

class Keyboard : public testing::Test {
 protected:
  std::wstring Focused() {
    for (const wchar_t* name : {L"first", L"off", L"unseen", L"field", L"last"}) {
      if (window_.Find(name)->HasFocus()) return name;
    }
    return L"";
  }

  TestWindow window_{R"(
    <window name="win" size="300 240" layout="column" padding="24" gap="8">
      <button name="first" style="secondary-button" text="First"/>
      <frame enabled="false"><button name="off" text="Off"/></frame>
      <frame hidden="true"><button name="unseen" text="Unseen"/></frame>
      <frame name="field" height="32" focusable="true"/>
      <button name="last" style="secondary-button" text="Last"/>
    </window>)"};
  ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  Driver user_;
};

TEST_F(Keyboard, TabGoesRoundWhatIsShownAndEnabled) {
  for (const wchar_t* expected : {L"first", L"field", L"last", L"first"}) {
    user_.Press(VK_TAB);
    EXPECT_EQ(Focused(), expected);
  }
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(Focused(), L"last");

  window_.Find(L"last")->SetHidden(true);
  EXPECT_EQ(Focused(), L"");
}

TEST_F(Keyboard, AHandledKeyNeitherTypesNorMovesTheFocus) {
  spy_->Watch(window_.get(), {kChar});
  user_.Type(L"a");
  user_.Click("field");
  user_.Type(L"b");
  EXPECT_THAT(spy_->Take(), ElementsAre(From("win", kChar), From("field", kChar)));

  spy_->OnWayUp(kKeyDown, MarkHandled);
  user_.Type(L"c\t");
  EXPECT_THAT(spy_->Take(), IsEmpty());
  EXPECT_EQ(Focused(), L"field");
}

TEST_F(Keyboard, SpaceAndEnterClickTheFocusedButtonAndHotKeysReachTheWindow) {
  spy_->Watch(window_.get(), {kHotKey});
  spy_->WatchEvent(window_.Find(L"first"), event::kClick);
  window_->AddHotKey(VK_F1);
  for (const UINT key : {VK_TAB, VK_SPACE, VK_RETURN, VK_F1, VK_F2}) user_.Press(key);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("first", event::kClick), From("first", event::kClick),
                                        From("win", kHotKey)));
}

TEST_F(Keyboard, OnlyTheKeyboardShowsTheFocusRing) {
  const auto last = window_.Find(L"last");
  const auto edge = [&] { return Util::HV::PrintFrame(last)->PixelAt(20, 1); };
  user_.Hover("first");
  const xvisor::Pixel plain = edge();

  user_.Click("last");
  user_.Hover("first");
  EXPECT_EQ(edge(), plain);
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press(VK_TAB);
  EXPECT_NE(edge(), plain);
}

TEST_F(Keyboard, TheFocusLeavesAndComesBackWithTheWindow) {
  user_.Click("field");
  std::vector<bool> gains;
  spy_->WatchEvent(window_.Find(L"field"), event::kFocusChanged,
                   [&](IZRData* data) { gains.push_back(data->GetBool(L"bFocus")); });

  const TestWindow other(R"(<window size="100 100" x="40" y="40"/>)");
  user_.WaitUntil([&] { return other->HasFocus(); });
  window_->BringToTop();
  user_.WaitUntil([&] { return window_->HasFocus(); });
  EXPECT_THAT(gains, ElementsAre(false, true));
}

}  // namespace
}  // namespace test
