/*
 * Fills the share picker with screens, the whiteboard and windows, and turns the user's choice
 * into a running share. PublishLists takes a fresh copy of the desktop, applies the application
 * filter and keeps the result in screens_ and windows_. Indices sent to the page and received from
 * it count into these copies, so the lists must have been published before Share can resolve a
 * choice. Share then either opens the whiteboard or sets the meeting's share.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "contract/share_picker.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/share/desktop.h"
#include "demo/toolbar/toolbar_state.h"
#include "demo/whiteboard/board.h"
#include "hv/dpi.h"

namespace demo {
namespace {

using namespace contract::share_picker;

Variant DescribeScreen(const Desktop::Screen& screen, int number) {
  return Variant::Object({{kType, static_cast<int>(EntryType::kScreen)},
                          {kMonitorId, screen.id},
                          {kWindowName, Text("IDS_DEMO_SHARE_SCREEN", {std::to_string(number)})},
                          {kLeft, screen.rect.left},
                          {kTop, screen.rect.top},
                          {kRight, screen.rect.right},
                          {kBottom, screen.rect.bottom}});
}

// Windows whose executable is unknown are gathered under one common entry, so that they too can be
// filtered for.
std::string ApplicationOf(const Desktop::Window& window) {
  return window.executable.empty() ? kOtherProcess : window.executable;
}

Variant DescribeWindow(const Desktop::Window& window) {
  return Variant::Object({{kType, static_cast<int>(EntryType::kWindow)},
                          {kWindowId, window.handle},
                          {kWindowName, window.title},
                          {kProcessPath, ApplicationOf(window)},
                          {kLeft, window.rect.left},
                          {kTop, window.rect.top},
                          {kRight, window.rect.right},
                          {kBottom, window.rect.bottom}});
}

std::string NameOfApplication(const std::string& path) {
  // The common entry is not a path and needs a text of its own. For the others the file name
  // without its extension serves: C:\Tools\paint.exe gives paint.
  if (path == kOtherProcess) return Text("IDS_DEMO_SHARE_OTHER_APPS");
  return std::filesystem::path(path).stem().string();
}

// Lists the screens and windows as the picker opens, and starts the share that the user picks.
class SharePickerModel : public ModelOf<Contract> {
 public:
  SharePickerModel() {
    On(Action::kRefreshLists, &SharePickerModel::PublishLists);
    On(Action::kRefreshOptions, &SharePickerModel::PublishOptions);
    On(Action::kShareAudio,
       [this](const Variant& audio) { with_sound_ = audio.GetBool(kSwitchOn); });
    On(Action::kVideoQuality, [this](const Variant& on) { for_video_ = on.AsBool(); });
    On(Action::kFilter, [this](const Variant& filter) {
      // A filter message without an id goes back to showing all applications.
      application_ = filter.GetStr(kFilterId, kAllApplications);
      PublishLists();
    });
    On(Action::kChoose, &SharePickerModel::Share);
  }

 private:
  void PublishLists() {
    // These copies stay until the next refresh. A window that opens in the meantime does not shift
    // the indices the page already has.
    screens_ = desktop_.Screens();
    windows_ = desktop_.Windows();
    std::set<std::string> applications;
    auto monitor_list = Variant::Array();
    auto window_list = Variant::Array();
    for (size_t i = 0; i < screens_.size(); ++i) {
      // Screens are numbered from 1 for the user, while the indices exchanged with the page start
      // at 0.
      monitor_list.Append(DescribeScreen(screens_[i], static_cast<int>(i) + 1));
    }
    // The whiteboard follows the screens, in the screens' list.
    monitor_list.Append(Variant::Object({{kType, static_cast<int>(EntryType::kWhiteboard)},
                                         {kWindowName, Text("IDS_DEMO_SHARE_WHITEBOARD")}}));
    // The predicate does two things: it notes the application of each window, then says whether
    // the filter removes it. Noting comes first so that the icons still offer the applications
    // filtered out; with windows of A and B and a filter on A, both icons remain but only A's
    // windows. Removing from windows_ itself keeps its indices equal to those of the published
    // list.
    std::erase_if(windows_, [&](const Desktop::Window& window) {
      applications.insert(ApplicationOf(window));
      return application_ != kAllApplications && ApplicationOf(window) != application_;
    });
    for (const Desktop::Window& window : windows_) window_list.Append(DescribeWindow(window));

    auto icons = Variant::Array();
    // The set yields each application once, however many windows it has, in the order of the
    // paths.
    for (const std::string& path : applications) {
      icons.Append(Variant::Object({{kProcessPath, path}, {kMajorName, NameOfApplication(path)}}));
    }
    Publish(Property::kAppIcons, Variant::Object({{kIconList, icons},
                                                  {kFiltered, application_ != kAllApplications},
                                                  {kIconListTitle, Text("IDS_DEMO_SHARE_ALL")}}));
    Publish(Property::kLists,
            Variant::Object({{kMonitorList, monitor_list}, {kWindowList, window_list}}));
    // The tracked entry is an index into the lists, so it follows them.
    PublishTracked();
  }

  // What is shared now starts selected, or else the first screen, so that Share always has a
  // choice.
  void PublishTracked() {
    const ScreenShare& share = *meeting_.share;
    if (!meeting_.i_am_sharing()) {
      // Without a screen there is no first entry to select.
      if (screens_.empty()) return;
      return Publish(Property::kTracked, Variant::Object({{kType, kMonitor}, {kIndex, 0}}));
    }
    for (size_t i = 0; i < windows_.size(); ++i) {
      // While a whole screen is shared the handle is 0, which no listed window has, so this loop
      // then finds nothing and the screens are searched.
      if (windows_[i].handle == share.window) {
        return Publish(Property::kTracked,
                       Variant::Object({{kType, kWindow}, {kIndex, static_cast<int>(i)}}));
      }
    }
    for (size_t i = 0; i < screens_.size(); ++i) {
      if (share.window == 0 && screens_[i].id == share.monitor_id) {
        return Publish(Property::kTracked,
                       Variant::Object({{kType, kMonitor}, {kIndex, static_cast<int>(i)}}));
      }
    }
  }

  void PublishOptions() {
    Publish(Property::kShareAudio, Variant::Object({{kToolTips, Text("IDS_DEMO_SHARE_AUDIO_TIPS")},
                                                    {kTitle, Text("IDS_DEMO_SHARE_AUDIO")},
                                                    {kSwitchOn, with_sound_}}));
    Publish(Property::kShareAudioShown, true);
    Publish(Property::kVideoQuality,
            Variant::Object({{kVideoQualityTips, Text("IDS_DEMO_SHARE_VIDEO_TIPS")},
                             {kShown, true},
                             {kOn, for_video_}}));
    // Numbers help only to tell several screens apart. The screens come from the last
    // PublishLists, so before the first one there are none to number.
    if (screens_.size() > 1) {
      // The numbers are placed in logical units, the captures in pixels.
      const float scale = hv::dpi::GetDPIScale();
      auto numbered = Variant::Array();
      for (const Desktop::Screen& screen : screens_) {
        numbered.Append(Variant::Object({{kMonitorId, screen.id},
                                         {kLeft, static_cast<int>(screen.rect.left / scale)},
                                         {kTop, static_cast<int>(screen.rect.top / scale)}}));
      }
      SendCommand(Property::kMonitorIndex, numbered);
    }
  }

  void Share(const Variant& choice) {
    // A message without an index carries no choice and is ignored; reading it as index 0 would
    // share the first screen unasked.
    if (!choice.Has(kSelectIndex)) return;
    // The permission is checked at the moment of the choice, since it may have changed while the
    // picker was open. The picker stays open after the message.
    if (!MayShare(meeting_)) return Toast(Text("IDS_DEMO_TOOLBAR_MAY_NOT_SHARE"));
    // Negative values are raised to 0 before the cast, which would otherwise turn -1 into a huge
    // index.
    const size_t index = static_cast<size_t>(std::max(choice.GetInt32(kSelectIndex), 0));
    // Below, either the window or the monitor id is filled in, not both; PublishTracked relies on
    // a window of 0 to recognize a shared screen.
    ScreenShare share{.member_id = meeting_.roster.me().id,
                      .with_sound = choice.GetBool(kShareAudioOn)};
    if (choice.GetStr(kSelectType) == kWindow) {
      if (index >= windows_.size()) return;
      share.window = windows_[index].handle;
    } else if (index == screens_.size()) {
      // The whiteboard was listed right after the screens, so its index equals their number: with
      // two screens it is 2. It opens as a board of its own and does not set the meeting's share.
      SendCommand(Property::kHideMonitorIndex);
      SendCommand(Property::kClose);
      return World::Get<Board>().Open(meeting_.roster.me().id);
    } else {
      if (index >= screens_.size()) return;
      share.monitor_id = screens_[index].id;
    }
    // The checks that can refuse a choice lie behind us here, so an index outside the lists leaves
    // the picker open.
    SendCommand(Property::kHideMonitorIndex);
    SendCommand(Property::kClose);
    meeting_.share.Set(share);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  const Desktop& desktop_ = World::Get<Desktop>();
  std::vector<Desktop::Screen> screens_;
  std::vector<Desktop::Window> windows_;
  std::string application_ = kAllApplications;
  // Keeps the switch for the next PublishOptions; Share takes the sound setting from the choice
  // itself.
  bool with_sound_ = false;
  bool for_video_ = false;
};

const ModelRegistration<SharePickerModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
