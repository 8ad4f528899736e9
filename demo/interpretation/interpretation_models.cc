/*
 * Shows one shared Interpretation in three places: the toolbar icon, the channel menu and the
 * switch for the spoken language. A user's choice is written to the shared state, and the models
 * publish again from its change signal instead of updating one another. The menu and the switch
 * also watch the interpreter list, because the user's language pair comes from there.
 */
#include "contract/interpretation.h"
#include "contract/toolbar_menus.h"
#include "demo/core/model.h"
#include "demo/interpretation/interpretation.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

namespace interpretation = contract::interpretation;
using contract::interpretation::kCheck;
using contract::interpretation::kChecked;
using contract::interpretation::kId;
using contract::interpretation::kSelectedIndex;
using contract::toolbar_menu::kRowType;
using contract::toolbar_menu::kSeparator;
using contract::toolbar_menu::kText;
using contract::toolbar_menu::kTitle;

// A channel's row has its index as id.
constexpr const char* kChannels[] = {"IDS_DEMO_INTERPRETATION_ORIGINAL",
                                     "IDS_DEMO_INTERPRETATION_ENGLISH",
                                     "IDS_DEMO_INTERPRETATION_CHINESE"};
// With three channels the ids 0 to 2 are channels and 3 is the interpret row. Being the array's
// size, it moves along when a channel is added and never collides with one.
constexpr int kInterpretRow = std::ssize(kChannels);

template <class Contract>
class InterpretationModel : public ModelOf<Contract> {
 protected:
  // The languages of the user's pair, when the host named them an interpreter.
  Variant UsersPair() const { return interpretation_.PairOf(World::Get<Meeting>().roster.me().id); }

  Interpretation& interpretation_ = World::Get<Interpretation>();
  // Initialised from the field above, so the two must keep this order.
  Observable<Interpretation::State>& state_ = interpretation_.state;
};

class IconModel : public InterpretationModel<interpretation::IconContract> {
 public:
  IconModel() {
    Follow(state_.changed, [this] {
      // Channel 0 keeps the general title and a plain icon, while channel 2 shows the Chinese
      // title in colour. The channel is used as an index without a check here; ChannelMenuModel
      // keeps it in range when it stores it.
      const bool tuned = state_->channel != 0;
      const char* title = tuned ? kChannels[state_->channel] : "IDS_TOOLBAR_INTERPRETATION";
      Publish(Property::kIcon, Variant::Object({{interpretation::kTitle, Text(title)},
                                                {interpretation::kEnabled, state_->running},
                                                {interpretation::kColorful, tuned}}));
    });
  }
};

class ChannelMenuModel : public InterpretationModel<interpretation::MenuContract> {
 public:
  ChannelMenuModel() {
    On(Action::kChoose, [this](const Variant& choice) {
      const int id = choice.GetInt32(kId);
      // The pair is looked up again at the click, since the host's list may have changed after the
      // client drew its rows. Without a pair the click has no effect.
      if (id == kInterpretRow && !UsersPair().IsNull())
        state_.Set(&Interpretation::State::interpreting, !state_->interpreting);
      // Other ids are dropped, the interpret row's among them, because the stored channel later
      // indexes kChannels.
      if (id >= 0 && id < kInterpretRow) state_.Set(&Interpretation::State::channel, id);
    });
    Follow(state_.changed, [this] { Publish(Property::kRows, DescribeRows()); });
    Watch(interpretation_.interpreters_changed,
          [this] { Publish(Property::kRows, DescribeRows()); });
  }

 private:
  Variant DescribeRows() const {
    Variant rows = Variant::Array();
    const auto add_check = [&rows](int id, const char* text_id, bool checked) {
      rows.Append(Variant::Object(
          {{kRowType, kCheck}, {kId, id}, {kText, Text(text_id)}, {kChecked, checked}}));
    };
    rows.Append(
        Variant::Object({{kRowType, kTitle}, {kText, Text("IDS_DEMO_INTERPRETATION_LISTEN")}}));
    // The channel rows behave as one choice, each being compared with the single stored channel.
    // The interpret row further down is a toggle of its own and can be checked alongside any of
    // them.
    for (int id = 0; id < kInterpretRow; ++id) add_check(id, kChannels[id], id == state_->channel);
    // Only an interpreter whom the host named speaks into a channel.
    if (UsersPair().IsNull()) return rows;
    rows.Append(Variant::Object({{kRowType, kSeparator}}));
    add_check(kInterpretRow, "IDS_DEMO_INTERPRETATION_INTERPRET", state_->interpreting);
    return rows;
  }
};

class SpeakSwitchModel : public InterpretationModel<interpretation::SwitchContract> {
 public:
  SpeakSwitchModel() {
    On(Action::kSpeakSwitchClick, [this](const Variant& choice) {
      state_.Set(&Interpretation::State::spoken_index, choice.GetInt32(kSelectedIndex));
    });
    Follow(state_.changed, [this] { PublishSwitch(); });
    // A new list can bring other languages for the user while the state stays as it was, so
    // following the state alone could leave old names in the switch.
    Watch(interpretation_.interpreters_changed, [this] { PublishSwitch(); });
  }

 private:
  // The two languages of the user's pair, from and to.
  void PublishSwitch() {
    Variant languages = Variant::Array();
    // The local keeps the pair alive while the loop walks its array. The order of the names must
    // stay that of the pair, as spoken_index counts along it.
    const Variant pair = UsersPair();
    for (const Variant& language : pair.AsArray())
      languages.Append(language.GetStr(interpretation::kName));
    Publish(Property::kSpeakSwitch,
            Variant::Object({{interpretation::kVisible, state_->interpreting},
                             {kSelectedIndex, state_->spoken_index},
                             {interpretation::kLanguages, languages}}));
  }
};

const ModelRegistration<IconModel> kIconRegistration(interpretation::kIconModelId);
const ModelRegistration<ChannelMenuModel> kMenuRegistration(interpretation::kMenuModelId);
const ModelRegistration<SpeakSwitchModel> kSwitchRegistration(interpretation::kSwitchModelId);

}  // namespace
}  // namespace demo
