#include <algorithm>
#include <iterator>

#include "contract/desktop_tips.h"
#include "contract/pages.h"
#include "demo/application/client.h"
#include "demo/core/model.h"
#include "demo/tips/tray_tips.h"

namespace demo {
namespace {

using namespace contract::desktop_tips;

// Long enough for the pointer to get from the icon to the card.
constexpr int kLingerMs = 600;

struct Page {
  const char* subject = nullptr;
  const char* content = nullptr;
  const char* button = nullptr;
  const char* picture = nullptr;  // In place of the three texts.
  const char* opens = nullptr;    // A page; otherwise the main window comes forward.
};

constexpr Page kPages[] = {
    {.subject = "IDS_DEMO_TIP_JOIN_SUBJECT",
     .content = "IDS_DEMO_TIP_JOIN_CONTENT",
     .button = "IDS_DEMO_TIP_JOIN_BUTTON",
     .opens = contract::page::kJoin},
    {.subject = "IDS_DEMO_TIP_FLOAT_SUBJECT",
     .content = "IDS_DEMO_TIP_FLOAT_CONTENT",
     .button = "IDS_DEMO_TIP_FLOAT_BUTTON"},
    {.picture = "platformres:app\\DesktopTips\\demo_banner.png"},
};
constexpr int kPageCount = std::size(kPages);

Variant Describe(const Page& page) {
  if (page.picture) {
    return Variant::Object({{Tip::kType, TipType::kPicture}, {Tip::kPicturePath, page.picture}});
  }
  return Variant::Object({{Tip::kType, TipType::kText},
                          {Tip::kTitle, Text("IDS_DEMO_TIP_TITLE")},
                          {Tip::kSubject, Text(page.subject)},
                          {Tip::kContent, Text(page.content)},
                          {Tip::kDetailsText, Text(page.button)}});
}

// Over the pointer, and inside the work area, which keeps it off the task bar. A task bar at the
// top leaves no room above the pointer, so there the card hangs below the icon, which stays free
// for the next click.
Variant PlaceWindow(const Variant& placement) {
  // Enough to clear a small icon from wherever on it the pointer rests.
  constexpr int kClearOfIcon = 16;
  const auto get = [&](Placement key) { return placement.GetInt32(key); };
  const int width = std::max(get(Placement::kWindowWidth), 1);
  const int height = get(Placement::kWindowHeight);
  // The answer is in logical pixels. All pages have the same known width, which gives the scale.
  constexpr int kLogicalWidth = kTipWidth + 2 * kShadowWidth;
  const auto logical = [width](int device) { return (device * kLogicalWidth + width / 2) / width; };
  const auto device = [width](int logical) {
    return (logical * width + kLogicalWidth / 2) / kLogicalWidth;
  };

  const int left = std::max(
      std::min(get(Placement::kCursorX) - width / 2, get(Placement::kWorkAreaRight) - width),
      get(Placement::kWorkAreaLeft));
  const int cursor_y = get(Placement::kCursorY);
  int top = std::min(cursor_y, get(Placement::kWorkAreaBottom)) - height;
  if (top < get(Placement::kWorkAreaTop)) {
    top = std::min(cursor_y + device(kClearOfIcon), get(Placement::kWorkAreaBottom) - height);
  }
  top = std::max(top, get(Placement::kWorkAreaTop));
  return Variant::Object({{Edge::kLeft, logical(left)},
                          {Edge::kTop, logical(top)},
                          {Edge::kRight, logical(left) + logical(width)},
                          {Edge::kBottom, logical(top) + logical(height)}});
}

class DesktopTipsModel : public ModelOf<Contract> {
 public:
  DesktopTipsModel() {
    OnDo(Action::kShowRequested, [this] { TurnTo(0); });
    OnDo(Action::kPreviousPage, [this] { TurnTo(page_ - 1); });
    OnDo(Action::kNextPage, [this] { TurnTo(page_ + 1); });
    OnDo(Action::kPlacementNeeded, [this](const Variant& placement) {
      SendCommand(Property::kWindowRect, PlaceWindow(placement));
    });
    OnDo(Action::kSwitchChanged, [this](const Variant& on) { tips_.SetEnabled(on.AsBool()); });
    OnDo(Action::kOpenDetails, &DesktopTipsModel::OpenDetails);
    OnDo(Action::kClose, &DesktopTipsModel::Close);
    OnDo(Action::kPointerInside, [this](const Variant& inside) {
      pointer_inside_ = inside.AsBool();
      CloseUnlessPointedAt();
    });
    Watch(tips_.pointer_left_icon, &DesktopTipsModel::CloseUnlessPointedAt);
    Watch(tips_.dismissed, &DesktopTipsModel::Close);
  }

 private:
  void TurnTo(int page) {
    page_ = std::clamp(page, 0, kPageCount - 1);
    const std::string page_text = std::to_string(page_ + 1) + " / " + std::to_string(kPageCount);
    SendCommand(Property::kTip, Describe(kPages[page_])
                                    .Set(Tip::kHasSwitch, true)
                                    .Set(Tip::kHasPageBar, true)
                                    .Set(Tip::kPageText, page_text)
                                    .Set(Tip::kHasPreviousPage, page_ > 0)
                                    .Set(Tip::kHasNextPage, page_ + 1 < kPageCount));
  }

  void OpenDetails() {
    if (const char* page = kPages[page_].opens) {
      OpenPage(page);
    } else {
      World::Get<Client>().ShowMainWindow(true);
    }
    Close();
  }

  void CloseUnlessPointedAt() {
    linger_timer_.Stop();
    if (!pointer_inside_) linger_timer_.StartOnce(kLingerMs, Guard(&DesktopTipsModel::Close));
  }

  void Close() { ClosePage(contract::page::kDesktopTips); }

  TrayTips& tips_ = World::Get<TrayTips>();
  int page_ = 0;
  bool pointer_inside_ = false;
  basalt::Timer linger_timer_;
};

const ModelRegistration<DesktopTipsModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
