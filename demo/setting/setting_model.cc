#include <array>
#include <string>

#include "contract/setting.h"
#include "demo/core/model.h"
#include "demo/core/text.h"

namespace demo {
namespace {

using namespace contract::setting;

struct TabText {
  Tab tab;
  const char* name;
};

// The tabs that the demo offers, in the order of the bar. It has no lab.
constexpr std::array<TabText, 10> kTabs = {{
    {Tab::kMeeting, "IDS_DEMO_SETTING_TAB_MEETING"},
    {Tab::kVideo, "IDS_DEMO_SETTING_TAB_VIDEO"},
    {Tab::kAudio, "IDS_DEMO_SETTING_TAB_AUDIO"},
    {Tab::kRecord, "IDS_DEMO_SETTING_TAB_RECORD"},
    {Tab::kVirtualBackground, "IDS_DEMO_SETTING_TAB_VIRTUAL_BACKGROUND"},
    {Tab::kAccount, "IDS_DEMO_SETTING_TAB_ACCOUNT"},
    {Tab::kNetworkDetect, "IDS_DEMO_SETTING_TAB_NETWORK"},
    {Tab::kQuality, "IDS_DEMO_SETTING_TAB_QUALITY"},
    {Tab::kProxy, "IDS_DEMO_SETTING_TAB_PROXY"},
    {Tab::kAbout, "IDS_DEMO_SETTING_TAB_ABOUT"},
}};

// The backgrounds are new to whoever has not looked at them yet.
constexpr char kVirtualBackgroundBadge[] = "setting.virtual_background";

// Lists the tabs with the chosen one selected, and answers a choice by selecting it.
class SettingModel : public ModelOf<Contract> {
 public:
  SettingModel() {
    On(Action::kSelectTab, [this](const Variant& choice) {
      const int type = choice.GetInt32(kType, -1);
      if (!Offers(type) || type == selected_) return;
      selected_ = type;
      PublishTabs();
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTitle, Text("IDS_DEMO_SETTING_TITLE"));
    PublishTabs();
  }

  static bool Offers(int type) {
    return std::ranges::any_of(
        kTabs, [type](const TabText& tab) { return static_cast<int>(tab.tab) == type; });
  }

  void PublishTabs() {
    auto tabs = Variant::Array();
    for (const TabText& text : kTabs) {
      auto tab = Variant::Object({{kType, text.tab},
                                  {kName, Text(text.name)},
                                  {kSelected, static_cast<int>(text.tab) == selected_}});
      if (text.tab == Tab::kVirtualBackground) {
        tab.Set(kRedDotPath, kVirtualBackgroundBadge);
        tab.Set(kIsShow, true);
        tab.Set(kIsSupport, true);
      }
      tabs.Append(std::move(tab));
    }
    Publish(Property::kTabs, tabs);
  }

  int selected_ = static_cast<int>(Tab::kMeeting);
};

const ModelRegistration<SettingModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
