/*
 * Destroys, closes and runs windows from inside the handlers of their own messages, and checks
 * that nothing is left behind in a wrong state. A Spy listens on a window and runs the test's
 * handler in the middle of a dispatch, while a Driver plays the input that sets the dispatch off.
 * Main windows and dialogs are built straight from the skin, so that the test itself decides when
 * the last reference from outside goes. The modal tests start RunModal from a handler, a started
 * call or a posted task, and look at the order in which the runs return and at what becomes of the
 * owner.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "hv/inspect.h"
#include "hv_window/spy.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

using enum hv::MessageId;
using testing::ElementsAre;
using testing::IsEmpty;
namespace event = hv::event;

constexpr char kSkin[] = R"(<skin>
  <window name="Main" size="400 300" x="100" y="100">
    <frame name="panel" size="fill">
      <button name="go" style="secondary-button" text="Go" tooltip="Go on" margin="20"/>
    </frame>
  </window>
  <window name="Dialog" style="dialog" size="160 100">
    <button name="ok" style="primary-button" text="OK" align="center"/>
  </window>
</skin>)";

// The part of the path after the bar picks the window by its name in the skin, so "Dialog" gives
// the second one. With a null parent the window has no owner.
hv::Ref<IHVWin> Build(const std::wstring& name, IHVElement* parent = nullptr) {
  hv::AddSkinSource(L"platformxtml:Reentrancy.xml", kSkin);
  ATL::CComPtr<IHVElement> element;
  Util::HV::RawCreateHVElementByXtml(L"platformxtml:Reentrancy.xml|" + name, element, parent);
  return ATL::QueryAs<IHVWin>(element);
}

// The shown window holds itself and nobody else does, so that a mistake touches freed memory.
class DestroyingHandler : public testing::TestWithParam<hv::MessageId> {
 protected:
  enum class Victim { kSender, kWindow };

  void Provoke(Victim victim, bool on_way_down) {
    const auto spy = ATL::MakeRef<Spy>();
    IHVWin* window = nullptr;
    POINT button = {};
    {
      const hv::Ref<IHVWin> built = Build(L"Main");
      built->Show(SW_SHOW);
      window = built;
      button = hv::CenterOf(built->FindChild(L"go")->GetScreenRect());
    }
    // Puts the pointer away from the middle of the button, so that the click has to move it there
    // first and the pointer messages have a cause.
    user_.MoveTo(button + POINT{100, 100});

    bool called = false;
    const auto destroy = [&](hv::Message& message) {
      // The name is tested first, so that a message from another sender does not use up the one
      // shot. The exchange sets the flag before the destruction, which may itself send messages
      // that come back here.
      if (message.sender->GetName() != L"go" || std::exchange(called, true)) return;
      (victim == Victim::kWindow ? window : message.sender)->FinalDestroy();
    };
    // An empty list notes nothing; it is the listening that lets the handlers run.
    spy->Watch(window, {});
    on_way_down ? spy->OnWayDown(GetParam(), destroy) : spy->OnWayUp(GetParam(), destroy);

    // The later inputs are played only while the handler has not run, since after it the button or
    // the whole window is gone.
    user_.ClickAt(button, /*count=*/2);
    if (!called) user_.ClickAt(button, /*count=*/1, MouseButton::kRight);
    if (!called) user_.Type(L"a");
    // This gives kPointerLeave its cause; in the other cases it moves the pointer off a place
    // whose button or window may just have gone.
    user_.MoveTo(button + POINT{100, 100});
    EXPECT_TRUE(called);
    EXPECT_EQ(GetCapture(), nullptr);
    // Demands both outcomes at once: no window may be left when the window was the victim, and one
    // must be left when only its button was.
    EXPECT_EQ(hv::inspect::GetWindows().empty(), victim == Victim::kWindow);
    for (const auto& survivor : hv::inspect::GetWindows()) survivor->FinalDestroy();
  }

  Driver user_;
};

TEST_P(DestroyingHandler, MayDestroyTheSenderOrItsWindow) {
  for (const Victim victim : {Victim::kSender, Victim::kWindow}) {
    // A message takes four rounds, two victims by two directions; kPaint takes two, on the way up.
    if (GetParam() != kPaint) Provoke(victim, /*on_way_down=*/true);
    Provoke(victim, /*on_way_down=*/false);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryInput, DestroyingHandler,
                         testing::Values(kPointerEnter, kPointerMove, kPointerLeave, kSetCursor,
                                         kLeftDown, kLeftUp, kClick, kDoubleClick, kRightDown,
                                         kRightClick, kFocusChanged, kKeyDown, kChar, kPaint));

TEST(Reentrancy, AWindowMayBeDestroyedInItsOwnMessages) {
  Driver user;
  for (const hv::MessageId id :
       {kWindowShowing, kWindowPosChanging, kWindowPosChanged, kHiddenChanged, kWindowActivated,
        kWindowDeactivated, kFocusChanged, kSizeChanged, kWindowState, kPaint, kSystemCommand,
        kCloseRequest}) {
    for (const wchar_t* skin : {L"Main", L"Dialog"}) {
      const auto spy = ATL::MakeRef<Spy>();
      HWND hwnd = nullptr;
      {
        const hv::Ref<IHVWin> window = Build(skin);
        hwnd = window->GetHwnd();
        spy->Watch(window, {id});
        spy->OnWayUp(id, [raw = window.Get()](hv::Message&) { raw->FinalDestroy(); });
        window->Show(SW_SHOW);
      }
      // Only the handle is used from here on, as the window object may be freed already. On a dead
      // handle these calls merely fail.
      MoveWindow(hwnd, 50, 50, 250, 250, TRUE);
      user.RunUntilIdle();
      if (id == kWindowDeactivated) ShowWindow(hwnd, SW_HIDE);
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      // The last step would close the window in any case, so the note is what proves that the
      // message under test came at all.
      EXPECT_FALSE(spy->Take().empty()) << static_cast<int>(id);
      EXPECT_FALSE(IsWindow(hwnd)) << static_cast<int>(id);
    }
  }
}

class Modal : public testing::Test {
 protected:
  Modal() { main_->Show(SW_SHOW); }
  ~Modal() override { main_->FinalDestroy(); }

  // A dialog whose button closes it with `code`.
  hv::Ref<IHVWin> MakeDialog(int code) {
    const hv::Ref<IHVWin> dialog = Build(L"Dialog", main_);
    // spy_ keeps this handler until the test ends; with a reference in place of the raw pointer it
    // would keep the dialog alive as long.
    spy_->WatchEvent(dialog->FindChild(L"ok"), event::kClick,
                     [raw = dialog.Get(), code](IZRData*) { raw->Close(code); });
    return dialog;
  }

  const hv::Ref<IHVWin> main_ = Build(L"Main");
  const ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  std::vector<int> results_;
  Driver user_;
};

TEST_F(Modal, RunsInsideAClickAndGivesTheOwnerBack) {
  spy_->WatchEvent(main_->FindChild(L"go"), event::kClick, [&](IZRData*) {
    results_.push_back(MakeDialog(7)->RunModal(main_->GetHwnd()));
  });
  user_.Click("go");
  EXPECT_FALSE(IsWindowEnabled(main_->GetHwnd()));
  EXPECT_FALSE(ATL::QueryAs<IHVControl>(main_->FindChild(L"go"))->IsHovered());
  user_.Click("ok");
  EXPECT_THAT(results_, ElementsAre(7));
  EXPECT_EQ(GetActiveWindow(), main_->GetHwnd());

  // Return is pressed without a click first, so a second run starts only if the keyboard focus
  // came back to the button along with the activation.
  user_.Press(VK_RETURN);
  user_.Click("ok");
  EXPECT_THAT(results_, ElementsAre(7, 7));
}

// The system would activate the window that lies next below the one that goes, here a toast that
// came up over the owner; a modal window goes back to the window that it was run for instead,
// also one that was made without an owner.
TEST_F(Modal, GivesTheActivationBackToItsOwnerPastAWindowAboveIt) {
  const TestWindow toast(R"(<window name="toast" size="120 80" x="600" y="100"/>)", SW_HIDE);
  for (const bool made_under_owner : {true, false}) {
    SCOPED_TRACE(made_under_owner);
    const hv::Ref<IHVWin> dialog = made_under_owner ? MakeDialog(7) : Build(L"Dialog");
    toast->Show(SW_SHOWNOACTIVATE);
    user_.RunUntilIdle();
    ASSERT_EQ(GetActiveWindow(), main_->GetHwnd());

    user_.Start([&] { results_.push_back(dialog->RunModal(main_->GetHwnd())); });
    ASSERT_EQ(GetActiveWindow(), dialog->GetHwnd());
    dialog->Close(7);
    user_.RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), main_->GetHwnd());
    EXPECT_EQ(GetFocus(), main_->GetHwnd());
    toast->Show(SW_HIDE);
  }
  EXPECT_THAT(results_, ElementsAre(7, 7));
}

TEST_F(Modal, NestedRunsMayEndInAnyOrder) {
  const hv::Ref<IHVWin> outer = MakeDialog(1);
  const hv::Ref<IHVWin> inner = MakeDialog(2);
  user_.Start([&] { results_.push_back(outer->RunModal(main_->GetHwnd())); });
  user_.Start([&] { results_.push_back(inner->RunModal(main_->GetHwnd())); });

  // The inner run lies above the outer one on the stack, so the outer cannot return although it is
  // closed first. Hiding the inner dialog does not end its run either. Only its Close lets both
  // return, inner before outer, which gives 2, then 1.
  outer->Close(1);
  inner->SetHidden(true);
  user_.RunUntilIdle();
  EXPECT_THAT(results_, IsEmpty());
  EXPECT_FALSE(IsWindowEnabled(main_->GetHwnd()));

  basalt::Post([&] { inner->Close(2); });
  user_.RunUntilIdle();
  EXPECT_THAT(results_, ElementsAre(2, 1));
  EXPECT_TRUE(IsWindowEnabled(main_->GetHwnd()));
}

TEST_F(Modal, EndsWithItsOwner) {
  spy_->WatchEvent(main_->FindChild(L"go"), event::kPointerDown, [&](IZRData*) {
    results_.push_back(MakeDialog(7)->RunModal(main_->GetHwnd()));
  });
  user_.Click("go");
  EXPECT_EQ(GetCapture(), nullptr);
  main_->FinalDestroy();
  user_.RunUntilIdle();
  // The dialog was never closed with its 7; a run that its owner cuts short gives 0.
  EXPECT_THAT(results_, ElementsAre(0));
}

TEST_F(Modal, QuittingEndsEveryRun) {
  const hv::Ref<IHVWin> dialog = MakeDialog(1);
  basalt::Post([&] {
    basalt::Post([] { PostQuitMessage(3); });
    results_.push_back(dialog->RunModal(main_->GetHwnd()));
  });
  results_.push_back(main_->RunModal(nullptr));

  EXPECT_THAT(results_, ElementsAre(0, 0));
  EXPECT_TRUE(IsWindowEnabled(main_->GetHwnd()));
  // The runs must not swallow the quit, which the program's own loop still needs. GetMessageW
  // returns 0 for it, and the exit code 3 is left in wParam.
  MSG message = {};
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
}  // namespace test
