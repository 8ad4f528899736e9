// The video tab of the settings window, on recording models and the real render.

#include "contract/setting_video.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "contract/channels.h"
#include "contract/media_engine.h"
#include "contract/render_view.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/range.h"
#include "setting_tab_fixture.h"
#include "ui/setting/video/setting_video_view.h"

namespace {

namespace window = contract::setting;
namespace media = contract::media_engine;
namespace preview = contract::render_view;
using namespace contract::setting_video;
using framework::Variant;
using test::Names;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens the video tab and watches three logs: the tab's own model, the preview's model, and the
// media engine's channel, where binding and unbinding of streams arrive.
class SettingVideoTab : public test::SettingTabTest {
 protected:
  void Open(std::function<void(test::RecordingViewModel&)> first_values) {
    OpenTab(window::Tab::kVideo, kModelId, "TabFrameVideo", std::move(first_values));
  }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
  test::RecordingRuntime::ModelPtr Preview() { return runtime_.Model(preview::kModelId); }

  // What the preview told the media engine of its stream since the last call.
  std::vector<Sent> TakeBindings() {
    std::vector<Sent> bindings;
    // Taking empties the channel, so messages with other codes are dropped here and cannot be
    // checked afterwards.
    for (const Sent& sent : engine_.Take()) {
      const auto code = static_cast<media::Code>(sent.id);
      if (code == media::Code::kBind) {
        // Keeps just the stream's id from the argument, so that a test can compare against Bound
        // and Unbound without building the full message.
        bindings.push_back(Bound(sent.argument.GetStr(media::kVideoViewId)));
      } else if (code == media::Code::kUnbind) {
        bindings.push_back(Unbound());
      }
    }
    return bindings;
  }
  static Sent Bound(const std::string& stream) { return Sent(media::Code::kBind, stream); }
  static Sent Unbound() { return Sent(media::Code::kUnbind); }
  // The stream that the preview's view last asked its model to show; an empty id means that it was
  // cleared.
  std::string ShownStream() {
    return Preview()->actions.Last(preview::Action::kSetStream).GetStr(preview::kStreamId);
  }

  // Refers into runtime_, which the base class constructs first and destroys last.
  test::RecordingChannel& engine_ = runtime_.Channel(contract::Channel::kMediaEngine);
};

TEST_F(SettingVideoTab, ThePreviewFollowsTheModelsCamera) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kCameras, Names({"Built-in", "USB"}));
    model.Publish(Property::kCurrentCamera, "USB");
  });
  const auto cameras = user_.Find<IHVComboBox>("CameraList");
  ASSERT_EQ(cameras->GetItemCount(), 2);
  // The model names its camera, and the box finds the position: USB is the second entry, so 1.
  EXPECT_EQ(cameras->GetCurSel(), 1);
  EXPECT_TRUE(user_.IsShown("VideoFrame"));
  EXPECT_FALSE(user_.IsShown("VideoNoDeviceFrame"));
  // The list and the current camera are published separately, yet the stream is bound once.
  EXPECT_THAT(TakeBindings(), ElementsAre(Bound("USB")));
  EXPECT_EQ(ShownStream(), "USB");

  // The choice goes to the model; the preview waits for its answer.
  user_.Click(cameras);
  // The list opens at USB, entry 1, so one step up reaches Built-in, and Return confirms it.
  user_.Press(VK_UP);
  user_.Press(VK_RETURN);
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kSelectCamera, "Built-in")));
  EXPECT_THAT(TakeBindings(), IsEmpty());
  Tab()->Publish(Property::kCurrentCamera, "Built-in");
  // The old stream is released before the new one is bound, and the order is part of the check.
  EXPECT_THAT(TakeBindings(), ElementsAre(Unbound(), Bound("Built-in")));
  EXPECT_EQ(ShownStream(), "Built-in");

  // The same camera again rebinds nothing; one that is not listed is shown all the same.
  Preview()->actions.Take();
  // The preview's log is emptied first, so that the single action counted below belongs to this
  // publish.
  Tab()->Publish(Property::kCurrentCamera, "Built-in");
  EXPECT_THAT(TakeBindings(), IsEmpty());
  EXPECT_EQ(Preview()->actions.Take().size(), 1u);
  Tab()->Publish(Property::kCurrentCamera, "Virtual");
  // The box has no entry for Virtual and stays on Built-in, while the preview moves on to the
  // model's camera. The selection is therefore not a source for what is shown.
  EXPECT_EQ(cameras->GetCurSel(), 0);
  EXPECT_THAT(TakeBindings(), ElementsAre(Unbound(), Bound("Virtual")));
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
}

TEST_F(SettingVideoTab, WithoutCamerasTheNoDeviceFrameShows) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kCameras, Names({"Built-in"}));
    model.Publish(Property::kCurrentCamera, "Built-in");
  });
  // Drops the binding made while opening, so that the unbinding stands alone below.
  TakeBindings();
  // The current camera is still Built-in in the model; the empty list by itself is enough to end
  // the preview.
  Tab()->Publish(Property::kCameras, Variant::Array());
  const auto cameras = user_.Find<IHVComboBox>("CameraList");
  // The empty list is shown as one entry, which says that there is no device. It is selected but
  // the box is disabled, so it cannot be sent as a choice.
  ASSERT_EQ(cameras->GetItemCount(), 1);
  EXPECT_EQ(cameras->GetItemText(0), ZRLoadString(L"IDS_NO_DEVICE"));
  EXPECT_EQ(cameras->GetCurSel(), 0);
  EXPECT_FALSE(cameras->IsEnabled());
  EXPECT_FALSE(user_.IsShown("VideoFrame"));
  EXPECT_TRUE(user_.IsShown("VideoNoDeviceFrame"));
  EXPECT_THAT(TakeBindings(), ElementsAre(Unbound()));
  EXPECT_EQ(ShownStream(), "");
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
}

TEST(BeautySliderSize, TheTitleTakesItsPartOfTheScaledRow) {
  // At scale 1 the row is 414 wide and 25 high. The title's width is already scaled, so it is
  // subtracted after scaling: 414 times 1.25 is 517.5, cut to 517, and less 50 leaves 467. Heights
  // are cut too, 37.5 to 37. A title wider than the row leaves 0, never a negative width.
  const struct {
    float scale;
    int title;
    SIZE size;
  } kCases[] = {{1.0f, 40, {374, 25}},
                {1.5f, 60, {561, 37}},
                {1.25f, 50, {467, 31}},
                {2.0f, 0, {828, 50}},
                {1.0f, 500, {0, 25}}};
  for (const auto& [scale, title, size] : kCases) {
    const SIZE sized = setting_video::BeautySliderSize(scale, title);
    EXPECT_EQ(sized.cx, size.cx) << scale << " " << title;
    EXPECT_EQ(sized.cy, size.cy) << scale << " " << title;
  }
}

TEST_F(SettingVideoTab, RowsAreTheBeautySliderAndSwitches) {
  Open([](test::RecordingViewModel& model) {
    model.Publish(Property::kCameras, Names({"Built-in"}));
    model.Publish(
        Property::kItems,
        Variant::Array(
            {Variant::Object({{kId, kBeautyRow}, {kName, "Beauty"}, {kLevel, 50}}),
             Variant::Object({{kId, 1}, {kName, "Mirror"}, {kChecked, true}}),
             Variant::Object(
                 {{kId, kTipsRow}, {kName, "HD"}, {kTipButtonText, "Needs a fast network"}}),
             Variant::Object({{kId, 5}, {kName, "HD"}})}));
  });
  EXPECT_EQ(user_.TextOf("SliderTitle"), L"Beauty");
  const auto slider = user_.Find<IHVSlider>("Slider");
  EXPECT_EQ(slider->GetPos(), 50);
  // The slider and its title together take the row's design width.
  const SIZE sized = setting_video::BeautySliderSize(1.0f, user_.Find("SliderTitle")->GetWidth());
  EXPECT_EQ(slider->GetSize().cx, sized.cx);
  EXPECT_EQ(slider->GetSize().cy, 25);
  // Only the row of that id has its tips button.
  EXPECT_TRUE(user_.IsShown("TipsButton"));

  user_.Click(test::Text(L"Mirror"));
  // Two rows of one name: the first one's id goes.
  user_.Click(test::Text(L"HD"));
  // A switch sends its row's id and not the state it should take.
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kChange, Variant::Object({{kId, 1}})),
                          Sent(Action::kChange, Variant::Object({{kId, kTipsRow}}))));

  // A press in its middle leaves it at 50.
  user_.Drag(slider, {0, 0});
  // The later drag is measured against this position, so the test stops if the press has moved it.
  ASSERT_EQ(slider->GetPos(), 50);
  EXPECT_THAT(Tab()->actions.Take(), IsEmpty());
  user_.Drag(slider, {80, 0});
  // How far 80 pixels carry the slider depends on its width, so the position is read back and the
  // sent level must equal it.
  const int position = slider->GetPos();
  ASSERT_NE(position, 50);
  // The whole drag yields one change, not one for each position passed.
  EXPECT_THAT(
      Tab()->actions.Take(),
      ElementsAre(Sent(
          Action::kChange,
          Variant::Object({{kId, kBeautyRow}, {kBeautyLevel, static_cast<uint32_t>(position)}}))));
}

TEST(SettingVideoRow, TakesDefaultsForWhatIsMissing) {
  // A row without the enabled key can be used; were the default false, a model that leaves the key
  // out would get dead rows.
  const VideoSettingItem row = ParseVideoSettingItem(Variant::Object({{kId, 3}, {kName, "A"}}));
  EXPECT_TRUE(row.enabled);
  EXPECT_FALSE(row.checked);
  EXPECT_EQ(row.level, 0);
  EXPECT_EQ(row.red_dot_path, "");
}

}  // namespace
