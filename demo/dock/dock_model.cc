#include "contract/dock.h"
#include "demo/core/model.h"
#include "demo/meeting/dock_state.h"

namespace demo {
namespace {

using contract::dock::Action;
using contract::dock::Property;
using contract::dock::WndState;
using contract::dock::WndType;
using Panel = DockState::Panel;
using Where = DockState::Where;
namespace key = contract::dock;

// The meeting window's sizes, as its skin has them, and the member list window's least size.
constexpr double kMeetingWidth = 1080;
constexpr double kMeetingHeight = 700;
constexpr double kMeetingMinWidth = 960;
constexpr double kMeetingMinHeight = 640;
constexpr double kMemberListMinWidth = 280;
constexpr double kMemberListMinHeight = 400;
constexpr double kChatMinWidth = 380;
constexpr double kChatMinHeight = 280;
constexpr double kDockMaxWidth = 442;

// Tells the dock where the chat and the member list are to be, from the meeting's DockState.
class DockModel : public ModelOf<contract::dock::Contract> {
 public:
  DockModel() {
    On(Action::kSaveWndPos, &DockModel::SavePlace);
    On(Action::kSaveSplitterPos,
       [this](const Variant& share) { dock_.SaveSplitterPos(share.AsDouble()); });
    On(Action::kSaveDockWidth,
       [this](const Variant& width) { dock_.SaveDockWidth(width.AsDouble()); });
    // The window's own model follows maximise and full screen; the dock's sizes stay as they are.
    On(Action::kMeetingFilled, [] {});
    On(Action::kMeetingRestored, [] {});
    // The panels close with the meeting, which DockState follows by itself.
    On(Action::kPanelDeactivated, [] {});
    Watch(dock_.members_tab_requested, [this](DockState::MembersTab tab) {
      SendCommand(Property::kMembersTab, static_cast<int>(tab));
    });
    Follow(dock_.changed, &DockModel::PublishWindows);
    Publish(Property::kCanDock, true);
  }

 private:
  void SavePlace(const Variant& report) {
    const auto panel = static_cast<Panel>(report.GetInt32(key::kWndType));
    if (panel != Panel::kChat && panel != Panel::kMembers) return;
    dock_.SavePlace(panel, {.center_x = report.GetDouble(key::kCenterX),
                            .center_y = report.GetDouble(key::kCenterY),
                            .width = report.GetDouble(key::kWidth),
                            .height = report.GetDouble(key::kHeight)});
  }

  void PublishWindows() {
    auto windows = Variant::Array();
    // The member list first, so that a chat that docks with it finds its place above taken.
    for (const Panel panel : {Panel::kMembers, Panel::kChat}) windows.Append(Describe(panel));
    Publish(Property::kWndInfo, std::move(windows));
  }

  Variant Describe(Panel panel) const {
    const DockState::Window& window = dock_.window(panel);
    const bool docked = window.where == Where::kDocked;
    auto description = Variant::Object({
        {key::kShow, window.where != Where::kClosed},
        {key::kWndType,
         static_cast<int>(panel == Panel::kChat ? WndType::kChat : WndType::kMemberList)},
        {key::kWndState, static_cast<int>(docked ? WndState::kDocked : WndState::kFloating)},
        {key::kForceActivate, dock_.last_acted_on() == panel},
        {key::kInMeetingWidth, kMeetingWidth},
        {key::kInMeetingHeight, kMeetingHeight},
        {key::kInMeetingMinWidth, kMeetingMinWidth},
        {key::kInMeetingMinHeight, kMeetingMinHeight},
        // Not the dock's present width, which the user may narrow again.
        {key::kInMeetingDockMinWidth, kMeetingMinWidth + DockState::kDefaultDockWidth},
        {key::kInMeetingDockMinHeight, kMeetingMinHeight},
    });
    if (docked) {
      description.Set(key::kSplitterPos, dock_.splitter_pos());
      description.Set(key::kDockWidth, dock_.dock_width());
      description.Set(key::kDockMaxWidth, kDockMaxWidth);
      return description;
    }
    const bool chat = panel == Panel::kChat;
    description.Set(key::kCenterX, window.place.center_x);
    description.Set(key::kCenterY, window.place.center_y);
    description.Set(key::kWidth, window.place.width);
    description.Set(key::kHeight, window.place.height);
    description.Set(key::kMinWidth, chat ? kChatMinWidth : kMemberListMinWidth);
    description.Set(key::kMinHeight, chat ? kChatMinHeight : kMemberListMinHeight);
    return description;
  }

  DockState& dock_ = World::Get<DockState>();
};

const ModelRegistration<DockModel> kRegistration(contract::dock::kModelId);

}  // namespace
}  // namespace demo
