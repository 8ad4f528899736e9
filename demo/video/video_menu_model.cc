#include <string_view>

#include "contract/pages.h"
#include "contract/setting.h"
#include "contract/video_connect_menu.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::video_connect_menu;

constexpr int kMirrorId = 1;
constexpr int kBackgroundId = kHintedItemId;
constexpr int kSettingsId = 3;
constexpr int kFirstCameraId = 100;

Variant DescribeChoice(int id, std::string_view text, bool checked) {
  return Variant::Object({{item::kType, item::kContent},
                          {item::kId, id},
                          {item::kText, text},
                          {item::kChecked, checked}});
}

class VideoMenuModel : public ModelOf<Contract> {
 public:
  VideoMenuModel() {
    On(Action::kChoose, &VideoMenuModel::Choose);
    Follow(cameras_.changed, &VideoMenuModel::PublishItems);
  }

 private:
  bool mirrors() const { return preferences_.Get(kMirrorVideo).AsBool(/*fallback=*/true); }

  void PublishItems() {
    auto items =
        Variant::Array({Variant::Object({{item::kType, item::kTitle},
                                         {item::kTitleType, item::kCameraTitle},
                                         {item::kText, Text("IDS_DEMO_VIDEO_SELECT_CAMERA")}})});
    for (int id = kFirstCameraId; const Device& camera : cameras_.all()) {
      items.Append(DescribeChoice(id++, camera.name, &camera == cameras_.selected()));
    }
    items.Append(Variant::Object({{item::kType, item::kSplit}}));
    items.Append(DescribeChoice(kMirrorId, Text("IDS_DEMO_VIDEO_MIRROR"), mirrors()));
    items.Append(DescribeChoice(kBackgroundId, Text("IDS_DEMO_VIDEO_CHOOSE_BACKGROUND"),
                                /*checked=*/false));
    items.Append(DescribeChoice(kSettingsId, Text("IDS_DEMO_VIDEO_SETTINGS"), /*checked=*/false));
    Publish(Property::kItems, items);
  }

  void Choose(const Variant& choice) {
    const int id = choice.GetInt32(kSelectedId);
    if (id == kMirrorId) return preferences_.Set(kMirrorVideo, !mirrors());
    if (id == kBackgroundId) return OpenSettings(contract::setting::Tab::kVirtualBackground);
    if (id == kSettingsId) return OpenSettings(contract::setting::Tab::kVideo);
    const int index = id - kFirstCameraId;
    if (index >= 0 && index < std::ssize(cameras_.all())) cameras_.Select(cameras_.all()[index].id);
  }

  void OpenSettings(contract::setting::Tab tab) {
    namespace setting = contract::setting;
    OpenPage(contract::page::kSetting, Variant::Object({{setting::kSelectedTabId, tab},
                                                        {setting::kSelectedTabFromMenu, true}}));
  }

  DeviceList& cameras_ = World::Get<Devices>().cameras;
  Preferences& preferences_ = World::Get<Preferences>();
  const std::shared_ptr<void> toolbars_pin_ = World::Get<ToolbarVisibility>().Pin();
};

const ModelRegistration<VideoMenuModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
