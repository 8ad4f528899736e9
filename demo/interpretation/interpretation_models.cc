#include "contract/interpretation.h"
#include "contract/toolbar_menus.h"
#include "demo/core/model.h"
#include "demo/interpretation/interpretation.h"

namespace demo {
namespace {

using namespace contract::interpretation;
using namespace contract::toolbar_menu;
using State = Interpretation::State;

// A channel's row has its index as id.
constexpr const char* kChannels[] = {"IDS_DEMO_INTERPRETATION_ORIGINAL",
                                     "IDS_DEMO_INTERPRETATION_ENGLISH",
                                     "IDS_DEMO_INTERPRETATION_CHINESE"};
constexpr int kInterpretRow = std::ssize(kChannels);

class InterpretationModel : public Model {
 protected:
  Observable<State>& state_ = World::Get<Interpretation>().state;
};

class IconModel : public InterpretationModel {
 public:
  IconModel() {
    Follow(state_.changed, [this] {
      const bool tuned = state_->channel != 0;
      const char* title = tuned ? kChannels[state_->channel] : "IDS_TOOLBAR_INTERPRETATION";
      Publish(Property::kIcon,
              Variant::Object(
                  {{"title", Text(title)}, {"enable", state_->running}, {"colorful", tuned}}));
    });
  }
};

class ChannelMenuModel : public InterpretationModel {
 public:
  ChannelMenuModel() {
    On(Action::kChoose, [this](const Variant& choice) {
      const int id = choice.GetInt32(kId);
      if (id == kInterpretRow) state_.Set(&State::interpreting, !state_->interpreting);
      if (id >= 0 && id < kInterpretRow) state_.Set(&State::channel, id);
    });
    Follow(state_.changed, [this] { Publish(Property::kRows, DescribeRows()); });
  }

 private:
  Variant DescribeRows() const {
    Variant rows = Variant::Array();
    const auto add_check = [&rows](int id, const char* text_id, bool checked) {
      rows.Append(Variant::Object(
          {{kRowType, kCheck}, {kId, id}, {"text", Text(text_id)}, {kChecked, checked}}));
    };
    rows.Append(
        Variant::Object({{kRowType, kTitle}, {"text", Text("IDS_DEMO_INTERPRETATION_LISTEN")}}));
    for (int id = 0; id < kInterpretRow; ++id) add_check(id, kChannels[id], id == state_->channel);
    rows.Append(Variant::Object({{kRowType, kSeparator}}));
    add_check(kInterpretRow, "IDS_DEMO_INTERPRETATION_INTERPRET", state_->interpreting);
    return rows;
  }
};

class SpeakSwitchModel : public InterpretationModel {
 public:
  SpeakSwitchModel() {
    On(Action::kSpeakSwitchClick, [this](const Variant& choice) {
      state_.Set(&State::spoken_index, choice.GetInt32(kSelectedIndex));
    });
    Follow(state_.changed, [this] {
      Variant languages = Variant::Array();
      languages.Append(Text("IDS_DEMO_INTERPRETATION_ENGLISH"));
      languages.Append(Text("IDS_DEMO_INTERPRETATION_CHINESE"));
      Publish(Property::kSpeakSwitch, Variant::Object({{"visible", state_->interpreting},
                                                       {kSelectedIndex, state_->spoken_index},
                                                       {"list", languages}}));
    });
  }
};

const ModelRegistration<IconModel> kIconRegistration(kIconModelId);
const ModelRegistration<ChannelMenuModel> kMenuRegistration(kMenuModelId);
const ModelRegistration<SpeakSwitchModel> kSwitchRegistration(kSwitchModelId);

}  // namespace
}  // namespace demo
