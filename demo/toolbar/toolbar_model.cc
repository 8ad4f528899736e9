/*
 * Connects the toolbar to the state of the demo. The view's actions arrive at handlers that check
 * rights and devices where needed and then change the meeting, the dock or the boards, or open a
 * page. Those changes come back as signals, on which Refresh describes the toolbar anew and
 * publishes only what differs. Menus, hints, pickers and chat prompts go out as commands instead.
 */
#include <optional>
#include <utility>

#include "contract/audio_select.h"
#include "contract/documents.h"
#include "contract/leave_menu.h"
#include "contract/pages.h"
#include "contract/toolbar.h"
#include "contract/vote_list.h"
#include "demo/chat/chat.h"
#include "demo/core/model.h"
#include "demo/interpretation/interpretation.h"
#include "demo/invite/invitation.h"
#include "demo/live/live_stream.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/tips/network_details.h"
#include "demo/toolbar/toolbar_state.h"
#include "demo/web/web_site.h"
#include "demo/whiteboard/annotation_boards.h"

namespace demo {
namespace {

using namespace contract::toolbar;

// Time for the pointer to get from the network icon to its bubble.
constexpr int kBubbleLingerMs = 300;

class ToolbarModel : public ModelOf<Contract> {
 public:
  ToolbarModel() {
    On(Action::kToggleMic, &ToolbarModel::ToggleMic);
    On(Action::kToggleCamera, &ToolbarModel::ToggleCamera);
    On(Action::kLeave, &ToolbarModel::OnLeave);
    On(Action::kLeaveAtOnce, [this] { meeting_.Leave(); });
    On(Action::kEndMeeting, [this] { meeting_.Leave(Meeting::Ending::kEndedByMe); });
    On(Action::kChat, &ToolbarModel::OpenChat);
    On(Action::kDocuments, &ToolbarModel::OpenDocuments);
    On(Action::kPointerActive, [this] { toolbars_.Hold(); });
    On(Action::kNetworkHover, &ToolbarModel::OnNetworkHover);
    On(Action::kMembers, [this] { dock_.Toggle(DockState::Panel::kMembers); });
    On(Action::kLive, [this] { OpenPage(contract::page::kLive); });
    On(Action::kSettings, [this] { OpenPage(contract::page::kSetting); });
    On(Action::kAnnotate, &ToolbarModel::ToggleAnnotation);
    On(Action::kCheckNetwork, [this] { OpenPage(contract::page::kNetworkDetector); });
    On(Action::kInvite, &ToolbarModel::OpenInvite);
    ServeSharing();
    ServeMoreMenu();

    // After construction, Refresh runs on these signals alone, so anything new that
    // DescribeToolbar reads needs its signal in this list. Otherwise its property stays stale
    // until one of the others fires.
    for (Signal<>* signal :
         {&meeting_.phase_changed, &meeting_.roster.changed, &meeting_.waiting_members.changed,
          &meeting_.share.changed, &meeting_.security.changed, &chat_.unread.changed,
          &interpretation_.state.changed, &World::Get<Network>().up.changed, &board_.sharer.changed,
          &annotation_.sharer.changed, &annotation_.tools_shown.changed,
          &cooperation_.sharer.changed}) {
      Watch(*signal, &ToolbarModel::Refresh);
    }
    Follow(live_.state.changed, &ToolbarModel::ShowLive);
    Watch(chat_.received, &ToolbarModel::AnnounceMessage);
    Refresh();
  }

 private:
  // The leave button opens its menu over itself; the window's close button asks with an alert.
  void OnLeave(const Variant& request) {
    namespace leave_menu = contract::leave_menu;
    // Without a point there is no place to open the menu at, so such a request goes to
    // RequestLeave, as does any request outside a meeting.
    if (!request.Has(leave_menu::kPointX) || !meeting_.in_meeting()) {
      return meeting_.RequestLeave();
    }
    OpenPage(contract::page::kLeaveMenu,
             Variant::Object({{leave_menu::kPointX, request.GetInt32(leave_menu::kPointX)},
                              {leave_menu::kPointY, request.GetInt32(leave_menu::kPointY)},
                              {leave_menu::kCanEnd, meeting_.roster.me().is_host()}}));
  }

  void ServeSharing() {
    On(Action::kShareScreen, &ToolbarModel::ChooseWhatToShare);
    On(Action::kShareAnew, &ToolbarModel::ChooseWhatToShare);
    On(Action::kSetScreenShare, [this] {
      // The check keeps the action from ending a share that belongs to somebody else.
      if (meeting_.i_am_sharing()) meeting_.share.Set({});
    });
    On(Action::kToggleSharePause,
       [this] { meeting_.share.Set(&ScreenShare::paused, !meeting_.share->paused); });
    // The lock screen is nobody else's business.
    On(Action::kScreenLocked, [this](const Variant& screen) {
      // Only locking acts: unlocking does not resume the share, which is left to
      // kToggleSharePause.
      if (!meeting_.i_am_sharing() || !screen.GetBool(kScreenIsLocked)) return;
      meeting_.share.Set(&ScreenShare::paused, true);
    });
  }

  // An open menu stays as it was made, under a resting pointer too: the next one counts the hands
  // anew.
  void ServeMoreMenu() {
    On(Action::kRequestMoreMenu, [this](const Variant& request) {
      const auto type = request.GetEnum<MenuType>(kMenuType);
      // A new pin replaces the one before, so a menu requested twice still holds a single pin,
      // which kMoreMenuClosed lets go.
      more_menu_pin_ = toolbars_.Pin();
      SendCommand(type == MenuType::kTop ? Property::kMoreMenuTop : Property::kMoreMenu,
                  DescribeMoreMenu(meeting_, type));
    });
    On(Action::kMoreMenuClosed, [this] { more_menu_pin_.reset(); });
    On(Action::kMoreRowChosen, [this](const Variant& choice) {
      // One number carries the rows of two enums, so kInvite has to stay the lowest DemoRow, with
      // the ids of MoreRow below it. An id equal to kInvite or higher goes to Choose, a lower one
      // to ChooseCommon.
      if (choice.GetInt32(kSelectedId) >= static_cast<int>(DemoRow::kInvite)) {
        return Choose(choice.GetEnum<DemoRow>(kSelectedId));
      }
      ChooseCommon(choice.GetEnum<MoreRow>(kSelectedId));
    });
  }

  // The roster changes with every word that is spoken, and the toolbar seldom does.
  void Refresh() {
    for (const auto& [property, value] : DescribeToolbar(meeting_)) {
      // The exchange stores the new value and hands back the old one, so comparing and remembering
      // are one step. When a roster change alters nothing that the toolbar shows, each value
      // equals the stored one and nothing goes out.
      if (std::exchange(published_[property], value) != value) Publish(property, value);
    }
  }

  // The order of the checks matters. A user without audio is first asked to join it. Muting comes
  // next, ahead of the checks of device and right, so that a live microphone can be turned off
  // even when none is selected or unmuting is forbidden. Turning it on needs a selected
  // microphone, and then either a managing role or attendees_may_unmute.
  void ToggleMic() {
    const Member& me = meeting_.roster.me();
    if (!me.audio_connected) return ChooseAudio();
    if (me.mic_on) return meeting_.roster.SetMic(me.id, false);
    if (!devices_.microphones.selected()) {
      return SendCommand(
          Property::kAudioMenuTips,
          Variant::Object({{kShow, true}, {kText, Text("IDS_DEMO_TOOLBAR_NO_MIC")}}));
    }
    if (!me.can_manage() && !meeting_.security->attendees_may_unmute) {
      return SendCommand(Property::kMicHint,
                         Variant::Object({{kTipsText, Text("IDS_DEMO_TOOLBAR_MAY_NOT_UNMUTE")}}));
    }
    meeting_.roster.SetMic(me.id, true);
  }

  // The top bar of a shared screen says when the meeting is on the air.
  void ShowLive() {
    const char* text = live_.on_air() ? "IDS_DEMO_LIVE_ON_AIR" : "IDS_DEMO_TOOLBAR_LIVE";
    // This property does not pass through published_, so Refresh neither compares nor sends it.
    Publish(Property::kLive, Variant::Object({{kLiveOn, live_.on_air()},
                                              {kLiveButtonText, Text(text)},
                                              {kLiveToolTip, live_.viewing_link()},
                                              {kLiveText, Text("IDS_DEMO_LIVE_ON_AIR")}}));
  }

  // The user joins the audio in the window that offers the ways to, on the computer's tab.
  void ChooseAudio() {
    namespace menu = contract::toolbar_menu;
    SendCommand(
        Property::kAudioSelect,
        Variant::Object({{menu::kShow, true},
                         {menu::kSelectedId, contract::audio_select::Tab::kComputerAudio}}));
  }

  void ToggleCamera() {
    const Member& me = meeting_.roster.me();
    // Only turning on needs a device: a camera that is on can still be turned off when none is
    // selected.
    if (!me.camera_on && !devices_.cameras.selected())
      return Toast(Text("IDS_DEMO_TOOLBAR_NO_CAMERA"));
    meeting_.roster.SetCamera(me.id, !me.camera_on);
  }

  void ChooseWhatToShare() {
    // MayShare also feeds kShareAvailable, so the button and this check follow one rule.
    if (!MayShare(meeting_)) return Toast(Text("IDS_DEMO_TOOLBAR_MAY_NOT_SHARE"));
    SendCommand(Property::kSharePicker, Variant::Object({{kEnabled, true}}));
  }

  void OpenChat() { dock_.Toggle(DockState::Panel::kChat); }

  void OpenDocuments() {
    SendCommand(Property::kDocuments,
                Variant::Object({{contract::documents::kListUrl, WebSite::kDocumentsUrl}}));
  }

  // Only while the chat is closed and its messages do not float over the meeting: an open chat
  // and the floating line each show the message themselves. Each prompt takes the place of the
  // one before, so of the messages that come in one turn of the loop, as a long chat does when it
  // arrives, only the last is told: the toolbar would build a bubble for each.
  void AnnounceMessage(std::string_view sender, std::string_view text) {
    if (!MayAnnounceMessage()) return;
    // A value here means that a callback is already queued, which will take whatever announced_
    // holds by then. Of three messages in one turn, the first queues the callback, the other two
    // replace the prompt, and the third is told.
    const bool told_later = announced_.has_value();
    announced_ = Variant::Object({{kTipsType, TipsType::kChatMessage},
                                  {kSender, sender},
                                  {kSenderLabel, Text("IDS_DEMO_TOOLBAR_SAYS")},
                                  {kMessage, text}});
    if (told_later) return;
    After(0, [this] {
      // Emptied even when nothing is sent, or the next message would take a callback for queued
      // and never be told.
      Variant prompt = *std::exchange(announced_, std::nullopt);
      // Asked again because the chat may have been opened since the message came.
      if (MayAnnounceMessage()) SendCommand(Property::kPrompt, std::move(prompt));
    });
  }

  bool MayAnnounceMessage() const {
    return !dock_.is_open(DockState::Panel::kChat) && !*chat_.bullets_unfolded;
  }

  void OnNetworkHover(const Variant& hover) {
    const auto show = [this](bool visible) {
      SendCommand(Property::kNetworkDetails, DescribeNetworkDetails(visible));
    };
    // A pending hide must not close the bubble that the pointer has come back to. If the pointer
    // leaves and returns after 200 ms, the timer of 300 ms is stopped here and the bubble stays.
    bubble_timer_.Stop();
    if (hover.GetBool(kHovered)) return show(true);
    bubble_timer_.StartOnce(kBubbleLingerMs, Guard([show] { show(false); }));
  }

  void ChooseCommon(MoreRow row) {
    // Open, where the toolbar's button toggles: choosing the row does not close a chat that is
    // already open.
    if (row == MoreRow::kChat) dock_.Open(DockState::Panel::kChat);
    if (row == MoreRow::kDocuments) OpenDocuments();
    // DescribeMoreMenu gives this id to the row of raised hands.
    if (row == MoreRow::kConditional) OpenPage(contract::page::kHandsup);
  }

  // The grid has no room for the mark, so the host is told where it shows.
  void ToggleWatermark() {
    const bool on = !meeting_.security->watermark;
    meeting_.security.Set(&Security::watermark, on);
    Toast(Text(on ? "IDS_DEMO_TOOLBAR_WATERMARK_ON" : "IDS_DEMO_TOOLBAR_WATERMARK_OFF"));
  }

  // An open menu keeps the rows it was made with while the state moves on, so the toggles here go
  // by the state at the time of the choice and not by the text of the row.
  void Choose(DemoRow row) {
    const Member& me = meeting_.roster.me();
    switch (row) {
      case DemoRow::kRaiseHand:
        return meeting_.roster.SetHandRaised(me.id, !me.hand_raised);
      case DemoRow::kSecondWindow:
        return meeting_.window.Set(&WindowState::has_secondary, !meeting_.window->has_secondary);
      case DemoRow::kWatermark:
        return ToggleWatermark();
      case DemoRow::kInterpretation:
        return OpenPage(contract::page::kSimultaneous);
      case DemoRow::kLeave:
        return meeting_.RequestLeave();
      case DemoRow::kWhiteboard:
        return ShareWhiteboard(me.id);
      case DemoRow::kCoEdit:
        if (cooperation_.open()) return cooperation_.Reset();
        return cooperation_.Open(me.id);
      case DemoRow::kVotes:
        return OpenPage(contract::page::kVoteList,
                        Variant::Object({{contract::vote_list::kVoteUrl, WebSite::kVotesUrl}}));
      case DemoRow::kLive:
        return OpenPage(contract::page::kLive);
      case DemoRow::kSettings:
        return OpenPage(contract::page::kSetting);
      case DemoRow::kInvite:
        return OpenInvite();
    }
  }

  void OpenInvite() { OpenPage(contract::page::kInvite, InviteParams(meeting_.info())); }

  void ToggleAnnotation() {
    // Annotating belongs to the user's own share; DescribeAnnotation applies the same condition to
    // what the button shows.
    if (!meeting_.i_am_sharing()) return;
    if (annotation_.open()) return annotation_.Reset();
    annotation_.Open(meeting_.roster.me().id);
  }

  void ShareWhiteboard(const std::string& member_id) {
    // A whiteboard needs the same right as a screen.
    if (!MayShare(meeting_)) return Toast(Text("IDS_DEMO_TOOLBAR_MAY_NOT_SHARE"));
    board_.Open(member_id);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Board& board_ = World::Get<Board>();
  AnnotationBoard& annotation_ = World::Get<AnnotationBoard>();
  CooperationBoard& cooperation_ = World::Get<CooperationBoard>();
  Chat& chat_ = World::Get<Chat>();
  Interpretation& interpretation_ = World::Get<Interpretation>();
  LiveStream& live_ = World::Get<LiveStream>();
  Devices& devices_ = World::Get<Devices>();
  ToolbarVisibility& toolbars_ = World::Get<ToolbarVisibility>();
  DockState& dock_ = World::Get<DockState>();

  // The last value sent of each property that DescribeToolbar yields, for Refresh to compare with.
  std::map<Property, Variant> published_;
  std::optional<Variant> announced_;  // The prompt of the last message, until the loop's turn ends.
  std::shared_ptr<void> more_menu_pin_;
  basalt::Timer bubble_timer_;
};

const ModelRegistration<ToolbarModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
