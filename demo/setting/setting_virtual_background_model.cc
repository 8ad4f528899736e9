/*
 * Runs the virtual-background tab: it publishes the tiles, the camera preview, the mirror switch
 * and the green screen's controls, and passes the user's actions to the shared VirtualBackgrounds,
 * device list and preferences. Their signals bring the results back, so most handlers publish
 * nothing. The model itself remembers the paths of the tiles it last published, since the page
 * reports seen tiles by index, and whether the pointer still wants the tips.
 */
#include <string>
#include <vector>

#include "contract/setting_virtual_background.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/virtual_backgrounds.h"
#include "demo/video/stage.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::setting_virtual_background;

// The tips over the green screen's icon stay this long after the pointer has left, so that it can
// reach the bubble.
constexpr int kTipsLingerMs = 300;
constexpr char kPickCursor[] = "res:app\\setting\\virtual_background\\pick.cur";

// The virtual-background tab: the preview of the chosen camera, the backgrounds of
// VirtualBackgrounds, the mirror preference and the green screen.
class SettingVirtualBackgroundModel : public ModelOf<Contract> {
 public:
  SettingVirtualBackgroundModel() {
    On(Action::kAddFile, &SettingVirtualBackgroundModel::AddFile);
    On(Action::kApply, &SettingVirtualBackgroundModel::Apply);
    On(Action::kDelete, [this](const Variant& item) { backgrounds_.Remove(item.GetStr(kPath)); });
    On(Action::kAddClicked, &SettingVirtualBackgroundModel::AskForFile);
    // The page sends the state it wants, not a click, so receiving the same message twice leaves
    // the same preference.
    On(Action::kMirror, [this](const Variant& mirror) {
      preferences_.Set(kMirrorVideo, mirror.GetBool(kSwitchEnable));
    });
    On(Action::kExposure, &SettingVirtualBackgroundModel::MarkSeen);
    On(Action::kTipsHover, &SettingVirtualBackgroundModel::OnTipsHover);
    On(Action::kChromaKey,
       [this](const Variant& on) { backgrounds_.SetChromaKey(on.GetBool(kSwitchEnable)); });
    OnDo(Action::kColorPicked, &SettingVirtualBackgroundModel::PickColor);
    On(Action::kResetColor, [this] { backgrounds_.ResetKeyColor(); });
    // The tiles are brought up to date first; only then is the user told about a saved picture
    // that was refused.
    Watch(backgrounds_.changed, [this] {
      PublishAll();
      TellSavedRefusal();
    });
    Watch(backgrounds_.refused, &SettingVirtualBackgroundModel::TellRefusal);
    Watch(cameras_.changed, &SettingVirtualBackgroundModel::PublishStream);
    Watch(preferences_.changed, &SettingVirtualBackgroundModel::PublishMirror);
  }

 private:
  // The texts of the green screen do not change afterwards and are sent only here. The other parts
  // are sent once now and again whenever their source changes.
  void OnAttach() override {
    Publish(Property::kChromaKeyTexts,
            Variant::Object({{kChromaKeyTitle, Text("IDS_DEMO_SETTING_VBG_CHROMA_KEY")},
                             {kChooseColorTip, Text("IDS_DEMO_SETTING_VBG_PICK_TIP")},
                             {kColorPickTooltip, Text("IDS_DEMO_SETTING_VBG_PICK")},
                             {kColorResetTooltip, Text("IDS_DEMO_SETTING_VBG_RESET")},
                             {kTitleTips, Text("IDS_DEMO_SETTING_VBG_CHROMA_KEY_TIPS")},
                             {kMoreTips, Text("IDS_DEMO_SETTING_VBG_LEARN_MORE")},
                             {kMoreUrl, WebSite::kHelpUrl},
                             {kMoreTipsShow, true},
                             {kCursorPath, kPickCursor}}));
    Publish(Property::kChromaKeyShown, true);
    PublishStream();
    PublishMirror();
    PublishAll();
    // A refusal may already be waiting when the tab attaches, with no further change to announce
    // it, so it is asked for here as well.
    TellSavedRefusal();
  }

  void PublishStream() {
    // The preview is identified by the camera's name; an empty string means that no camera is
    // selected.
    const Device* camera = cameras_.selected();
    Publish(Property::kStreamId, camera ? camera->name : std::string());
  }

  void PublishMirror() {
    Publish(Property::kMirror, preferences_.Get(kMirrorVideo).AsBool(/*fallback=*/true));
  }

  void PublishAll() {
    Publish(Property::kChromaKeyOn, backgrounds_.chroma_key());
    Publish(Property::kColorPanelShown, backgrounds_.chroma_key());
    // An empty path means that no background is applied, and then the first tile, the one for
    // none, is the selected one.
    const std::string& applied = backgrounds_.applied();
    auto list = Variant::Array({Variant::Object({{kType, TileType::kText},
                                                 {kText, Text("IDS_DEMO_SETTING_VBG_NONE")},
                                                 {kIsSelected, applied.empty()}})});
    // This list runs in step with the published tiles. Entry 0 is the tile for none and has an
    // empty path, so the first background has index 1. A new tile placed before the backgrounds
    // needs an entry here too, or MarkSeen would mark the wrong picture.
    listed_.assign(1, std::string());
    for (const VirtualBackgrounds::Background& background : backgrounds_.all()) {
      auto item = Variant::Object({{kType, background.own ? TileType::kOwn : TileType::kBundled},
                                   {kPath, background.path},
                                   {kIsSelected, background.path == applied},
                                   {kIsNew, background.is_new}});
      // The tooltip for deleting goes only to pictures the user has added; bundled ones are
      // published without it.
      if (background.own) {
        item.Set(kTooltips, Text("IDS_DEMO_SETTING_VBG_OWN"));
        item.Set(kDelTooltips, Text("IDS_DEMO_SETTING_VBG_DELETE"));
      }
      list.Append(std::move(item));
      listed_.push_back(background.path);
    }
    // The add tile gets no entry in listed_. It has to stay last: with two backgrounds listed_
    // holds three entries, and the add tile's index 3 falls outside them, so MarkSeen passes over
    // it.
    list.Append(Variant::Object({{kType, TileType::kAdd},
                                 {kText, Text("IDS_DEMO_SETTING_VBG_ADD")},
                                 {kTooltips, Text("IDS_DEMO_SETTING_VBG_ADD_TIPS")}}));
    Publish(Property::kBackgrounds, list);
  }

  // Only asks the page to let the user choose a picture, starting in the folder used last. The
  // chosen file arrives later as a separate action, which AddFile handles.
  void AskForFile() {
    SendCommand(Property::kOpenFile,
                Variant::Object({{kTitleText, Text("IDS_DEMO_SETTING_VBG_ADD")},
                                 {kLastDir, backgrounds_.last_folder()},
                                 {kEnableVideo, false},
                                 {kEnablePic, true}}));
  }

  void AddFile(const Variant& file) { backgrounds_.Add(file.GetStr(kPath)); }

  void Apply(const Variant& item) {
    // An item without a type is treated like the tile for none and takes the current background
    // away.
    if (item.GetEnum(kType, TileType::kText) == TileType::kText) return backgrounds_.ApplyNone();
    backgrounds_.Apply(item.GetStr(kPath));
  }

  void TellRefusal(VirtualBackgrounds::Verdict verdict) {
    // The verdicts are listed without a default; a value not named here would show no message.
    switch (verdict) {
      case VirtualBackgrounds::Verdict::kUnreadable:
        return Toast(Text("IDS_DEMO_SETTING_VBG_UNREADABLE"));
      case VirtualBackgrounds::Verdict::kTooLarge:
        return Toast(Text("IDS_DEMO_SETTING_VBG_TOO_LARGE"));
      case VirtualBackgrounds::Verdict::kNotLocal:
        return Toast(Text("IDS_DEMO_SETTING_VBG_NOT_LOCAL"));
    }
  }

  // A picture of the last run that could not be used is told once, as when it was chosen.
  void TellSavedRefusal() {
    if (const auto verdict = backgrounds_.TakeSavedRefusal()) TellRefusal(*verdict);
  }

  void MarkSeen(const Variant& indices) {
    for (const Variant& index : indices.AsArray()) {
      // An index that is not a number becomes -1 and fails the range check. The empty path of the
      // tile for none is skipped as well, as it stands for no picture.
      const int64_t at = index.AsInt64(-1);
      if (at >= 0 && at < std::ssize(listed_) && !listed_[at].empty()) {
        backgrounds_.MarkSeen(listed_[at]);
      }
    }
  }

  void OnTipsHover(const Variant& hover) {
    // The timer looks at this flag when it fires, not when it is set. If the pointer leaves and is
    // back over the icon 100 ms later, the flag is true again at 300 ms and the tips stay.
    tips_wanted_ = hover.GetBool(kHoverFlag);
    if (tips_wanted_) return Publish(Property::kChromaKeyTips, true);
    After(kTipsLingerMs, [this] {
      if (!tips_wanted_) Publish(Property::kChromaKeyTips, false);
    });
  }

  // The demo's green screen takes the colour that lies under the point in the picture behind the
  // person; without a background, the usual green.
  void PickColor(const Variant& pick) {
    const int width = pick.GetInt32(kFrameWidth);
    const int height = pick.GetInt32(kFrameHeight);
    // Both sizes are divisors below, so a frame without an extent is ignored and the key colour
    // stays as it is.
    if (width <= 0 || height <= 0) return;
    // The point is passed on as a fraction of the frame, which makes it independent of the
    // preview's size: x 480 in a width of 640 gives 0.75. The cast comes before the division
    // because whole numbers would give 0 there.
    backgrounds_.SetKeyColor(
        backgrounds_.ColorAt(static_cast<float>(pick.GetInt32(kPointX)) / width,
                             static_cast<float>(pick.GetInt32(kPointY)) / height));
  }

  VirtualBackgrounds& backgrounds_ = World::Get<VirtualBackgrounds>();
  DeviceList& cameras_ = World::Get<Devices>().cameras;
  Preferences& preferences_ = World::Get<Preferences>();
  std::vector<std::string> listed_;  // The paths of the tiles published last, by index.
  bool tips_wanted_ = false;
};

const ModelRegistration<SettingVirtualBackgroundModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
