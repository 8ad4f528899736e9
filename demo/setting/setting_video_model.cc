/*
 * Shows the cameras and the picture options of the video tab and applies what the user picks
 * there. Choices go to the shared device list or to the preferences, never straight back to the
 * page; the changed signals of those two lead to PublishCameras and PublishItems. A camera chosen
 * elsewhere therefore reaches this tab by the same way as one chosen here.
 */
#include <algorithm>
#include <string>

#include "contract/setting_video.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/devices.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::setting_video;

constexpr char kHdVideo[] = "hd_video";
// Change tells the rows apart by id, so this one must differ from kBeautyRow and kTipsRow. All
// three are labels of one switch, and a clash would not compile.
constexpr int kMirrorRow = 1;
constexpr int kMostBeauty = 100;

// The video tab. The cameras are the world's, so that the toolbar's camera menu agrees; mirroring
// is the preference that the menu and the meeting's own tile follow too.
class SettingVideoModel : public ModelOf<Contract> {
 public:
  SettingVideoModel() {
    On(Action::kSelectCamera, &SettingVideoModel::SelectCamera);
    On(Action::kChange, &SettingVideoModel::Change);
    Follow(cameras_.changed, &SettingVideoModel::PublishCameras);
    Follow(preferences_.changed, &SettingVideoModel::PublishItems);
  }

 private:
  // Mirroring counts as on until something is stored. Display and toggle both go through this
  // function, so the first click on an untouched row stores false.
  bool mirrors() const { return preferences_.Get(kMirrorVideo).AsBool(/*fallback=*/true); }
  bool hd() const { return preferences_.Get(kHdVideo).AsBool(); }
  int beauty() const { return preferences_.Get(kBeautyLevel).AsInt32(0); }

  void SelectCamera(const Variant& name) {
    // The page sends a name rather than an id. If two cameras share a name, the first in the list
    // is selected; a name that is not in the list changes nothing.
    const auto camera = std::ranges::find(cameras_.all(), name.AsStr(), &Device::name);
    if (camera != cameras_.all().end()) cameras_.Select(camera->id);
  }

  void Change(const Variant& change) {
    switch (change.GetInt32(kId, -1)) {
      case kBeautyRow:
        // A level that is not an integer is dropped here. The others are clamped as 64-bit values,
        // so that a huge number is limited and not cut short first: 150 is stored as 100, and -5
        // as 0.
        if (!change[kBeautyLevel].IsInteger()) return;
        return preferences_.Set(
            kBeautyLevel, std::clamp<int64_t>(change[kBeautyLevel].AsInt64(), 0, kMostBeauty));
      case kMirrorRow:
        // The switches are flipped from their stored state; the message only has to name the row.
        return preferences_.Set(kMirrorVideo, !mirrors());
      case kTipsRow:
        return preferences_.Set(kHdVideo, !hd());
      default:
        return;
    }
  }

  void PublishCameras() {
    auto names = Variant::Array();
    for (const Device& camera : cameras_.all()) names.Append(camera.name);
    // Without a selected camera an empty name is published, which replaces the name shown before.
    const Device* selected = cameras_.selected();
    Publish(Property::kCameras, names);
    Publish(Property::kCurrentCamera, selected ? selected->name : std::string());
  }

  void PublishItems() {
    Publish(
        Property::kItems,
        Variant::Array({Variant::Object({{kId, kBeautyRow},
                                         {kName, Text("IDS_DEMO_SETTING_BEAUTY")},
                                         {kLevel, beauty()},
                                         {kHoverTips, Text("IDS_DEMO_SETTING_BEAUTY_TIPS")}}),
                        Variant::Object({{kId, kMirrorRow},
                                         {kName, Text("IDS_DEMO_SETTING_MIRROR")},
                                         {kChecked, mirrors()}}),
                        Variant::Object({{kId, kTipsRow},
                                         {kName, Text("IDS_DEMO_SETTING_HD_VIDEO")},
                                         {kChecked, hd()},
                                         {kTipButtonText, Text("IDS_DEMO_SETTING_HD_TIPS")}})}));
  }

  DeviceList& cameras_ = World::Get<Devices>().cameras;
  Preferences& preferences_ = World::Get<Preferences>();
};

const ModelRegistration<SettingVideoModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
