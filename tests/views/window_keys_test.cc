#include <gmock/gmock.h>

#include "../hv_window/spy.h"
#include "hv/edit.h"
#include "hv/events.h"
#include "support/gui/driver.h"
#include "support/gui/focus.h"
#include "support/gui/test_window.h"

namespace {

using test::From;
using testing::ElementsAre;

// The windows that home, the tray and the meeting open, each with the control that has the
// keyboard as it opens and the button that Escape presses. With the keyboard alone, Enter answers
// the window on its default button and Escape closes it.
struct WindowKeys {
  const wchar_t* skin;
  const wchar_t* first;   // A default button, which Enter presses, or a field.
  const wchar_t* escape;  // The button that closes the window.
};

constexpr WindowKeys kWindows[] = {
    {L"platformxtml:AfterMeetingAwardWnd.xml|AfterMeetingAwardWnd", L"check_button", L"close_btn"},
    {L"platformxtml:UpdateNotifyWnd.xml|UpdateNotifyWnd", L"updateBtn", L"closebutton"},
    {L"platformxtml:UpdateNotifyWnd.xml|UpdateAlreadyNew", L"iSeeBtn", L"closebutton"},
    {L"platformxtml:MainWnd.xml|AboutUsWnd", L"CheckUpdateBtn", L"closebutton"},
    {L"platformxtml:KickOutMembersWnd.xml|KickOutMembersWnd", L"SearchEdit", L"closebutton"},
    {L"platformxtml:InviteUserDetailsWnd.xml|InviteUserDetailsMainWnd", L"SearchEdit",
     L"cancelButton"},
    {L"platformxtml:castInputWnd.xml|CastInputWnd", L"RoomsCodeEdit", L"closebutton"},
    {L"platformxtml:PersonalMeetingSettingWnd.xml|PersonalMeetingSettingWnd", L"SaveButton",
     L"closebutton"},
};

bool IsField(IHVFrame* frame) { return ATL::QueryAs<IHVEdit>(frame) != nullptr; }

TEST(WindowKeys, EachWindowOpensWithTheKeyboardOnItsFirstControlAndEscapeClosesIt) {
  for (const WindowKeys& keys : kWindows) {
    SCOPED_TRACE(testing::Message() << basalt::ToUtf8(keys.skin));
    test::Driver user;  // Each its own, since one that failed does nothing more.
    const test::TestWindow window(std::wstring_view{keys.skin});
    const ATL::CComPtr<test::Spy> spy = ATL::MakeRef<test::Spy>();
    const auto first = window.Find<IHVFrame>(keys.first);
    spy->WatchEvent(first, hv::event::kClick);
    spy->WatchEvent(window.Find<IHVFrame>(keys.escape), hv::event::kClick);
    EXPECT_TRUE(test::WaitForKeyboardOn(user, static_cast<IHVFrame*>(window.get()), keys.first));

    if (!IsField(first)) {
      user.Press(VK_RETURN);
      EXPECT_THAT(spy->Take(), ElementsAre(From(basalt::ToUtf8(keys.first), hv::event::kClick)));
    }
    user.Press(VK_ESCAPE);
    EXPECT_THAT(spy->Take(), ElementsAre(From(basalt::ToUtf8(keys.escape), hv::event::kClick)));
  }
}

}  // namespace
