/*
 * Damages what live views read: it collects the properties they subscribe to, picks one, spoils a
 * copy of its current value and sends that to the view model as a command. The choice runs over a
 * sorted map that is built anew for each call, so equal dice and equal screens give the same
 * command. The window and view names used for this also serve the caller's notes.
 */
#include "monkey/bad_values.h"

#include <algorithm>
#include <limits>
#include <map>

#include "basalt/strings.h"
#include "framework/model_inspector.h"
#include "uikit/view/app_base_view.h"

namespace monkey {
namespace {

using framework::Variant;

}  // namespace

std::string WindowName(IHVFrame* frame) {
  if (!frame) return "";
  while (IHVFrame* parent = frame->GetParent()) frame = parent;
  return basalt::ToUtf8(frame->GetName());
}

std::vector<std::string> ShownViews() {
  std::vector<std::string> names;
  for (framework::ViewIdentity* identity : framework::ViewIdentity::LiveViews()) {
    auto* view = dynamic_cast<AppBaseView*>(identity);
    IHVFrame* root = view ? view->root_frame() : nullptr;
    if (!root || !root->IsVisible()) continue;
    const std::string window = WindowName(root);
    const std::string name = basalt::ToUtf8(root->GetName());
    // Only names are compared, so a view that is its window's own root is listed once, without
    // "in".
    names.push_back(name == window ? name : name + " in " + window);
  }
  return names;
}

Variant MakeJunk(Dice& dice) {
  // The broken text ends in a byte that UTF-8 never uses and a four-byte character cut short after
  // two.
  const Variant kValues[] = {
      {},
      true,
      false,
      0,
      -1,
      std::numeric_limits<int32_t>::max(),
      std::numeric_limits<int32_t>::min(),
      std::numeric_limits<int64_t>::max(),
      1e300,
      std::numeric_limits<double>::quiet_NaN(),
      "",
      std::string(kJunk) + "\xFF\xF0\x9F",
      kJunk + std::string(10'000, 'W'),
      Variant::Array(),
      Variant::Array({{}, -1, kJunk, Variant::Object()}),
      Variant::Object(),
  };
  return dice.Pick(kValues);
}

namespace {

// Goes down one random path and damages a single spot. An empty value is replaced at once. For an
// object with members the odds are 1/4 replaced whole, 3/4 * 1/3 = 1/4 one member removed, and 1/2
// one step deeper.
void Spoil(Variant& value, Dice& dice) {
  if (value.size() == 0 || dice.OneIn(4)) {
    value = MakeJunk(dice);
  } else if (value.IsArray()) {
    Spoil(dice.Pick(value.MutableArray()), dice);
  } else {
    const auto members = value.Members();
    const Variant key = dice.Pick(members).key;
    const std::string name = key.AsStr();
    // The key is rebuilt in its own kind, text or integer, to address the member that was picked.
    const auto member = key.IsString() ? Variant::Key(name) : Variant::Key(key.AsInt64());
    dice.OneIn(3) ? value.Remove(member) : Spoil(value.Mutable(member), dice);
  }
}

// Shares ownership of the model, which must outlive its view if the command closes that.
struct Subscription {
  std::shared_ptr<framework::StatefulViewModel> model;
  std::string window;
};

// By property and view, which unlike their addresses are the same in a replay.
using Subscriptions = std::map<std::pair<int, std::string>, Subscription>;

Subscriptions FindSubscriptions() {
  Subscriptions found;
  for (framework::ViewIdentity* identity : framework::ViewIdentity::LiveViews()) {
    auto* view = dynamic_cast<AppBaseView*>(identity);
    if (!view || !view->view_model()) continue;
    const RECT place = view->root_frame()->GetRectInWindow();
    // The place tells apart views of one name. Two that also share the place and the property
    // leave one entry, the later one.
    const std::string name = basalt::ToUtf8(view->root_frame()->GetName()) + " at " +
                             std::to_string(place.left) + "," + std::to_string(place.top);
    for (int property : framework::ModelInspector(*view->view_model()).SubscribedProperties()) {
      found[{property, name}] = {view->view_model()->shared_from_this(),
                                 WindowName(view->root_frame())};
    }
  }
  return found;
}

}  // namespace

std::string SendBadValue(Dice& dice, const SubscriptionNote& note) {
  const Subscriptions subscriptions = FindSubscriptions();
  if (subscriptions.empty()) return "no subscription";
  for (const auto& [key, subscription] : subscriptions) note(subscription.window, key.first, false);
  const auto& [key, subscription] = dice.Pick(subscriptions);
  const auto& [property, view_name] = key;
  const auto& model = subscription.model;
  // Noted before the command goes out, so the record stands even while the command is still
  // running.
  note(subscription.window, property, true);

  framework::ModelInspector inspector(*model);
  Variant value = inspector.CurrentValue(framework::Id(property));
  Spoil(value, dice);
  // Described before the send, which moves the value away.
  const std::string sent = std::to_string(property) + " of " + view_name + " = " +
                           framework::VariantToString(value).substr(0, 160);
  inspector.SendCommand(framework::Id(property), std::move(value));
  return sent;
}

}  // namespace monkey
