/*
 * Checks the live window thumbnails of the share picker against a fake set of DWM functions. A
 * test publishes lists of screens and windows through the model, the view registers and updates
 * thumbnails through the DwmApi table, and the fake writes those calls into static maps. The tests
 * then compare the maps with the tiles' places on screen. The fake has to be in the table before
 * the view is made and stay there until the view is gone.
 */
#include <gmock/gmock.h>

#include <map>

#include "share/test_windows.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/menu/screen_share_menu/screen_share_menu_view.h"
#include "ui/inmeeting/menu/screen_share_menu/window_item.h"
#include "ui/inmeeting/menu/screen_share_menu/window_list_view.h"
#include "util/dwm_api.h"

namespace {

using namespace contract::share_picker;
using framework::Variant;
using test::Text;
using util::DwmApi;

// A window manager that composes: each source window gets a thumbnail of 1280 x 720 pixels.
class FakeWindowManager {
 public:
  FakeWindowManager() {
    DwmApi::Get() = {.is_composition_enabled = IsEnabled,
                     .register_thumbnail = Register,
                     .unregister_thumbnail = Unregister,
                     .query_thumbnail_source_size = Query,
                     .update_thumbnail_properties = Update};
  }
  ~FakeWindowManager() { DwmApi::Get() = system_; }

  static inline std::map<HTHUMBNAIL, HWND> registered;
  static inline std::map<HTHUMBNAIL, DWM_THUMBNAIL_PROPERTIES> shown;
  static inline int registrations = 0;

  // Looks a thumbnail up by its source window, which the map does not index. With two thumbnails
  // of one window the lower handle wins; with none the result is null.
  static HTHUMBNAIL Of(HWND source) {
    for (const auto& [thumbnail, window] : registered) {
      if (window == source) return thumbnail;
    }
    return nullptr;
  }

 private:
  static HRESULT WINAPI IsEnabled(BOOL* enabled) {
    *enabled = TRUE;
    return S_OK;
  }
  // Handles are the running count, so the first is 1 and none is null. The count is not set back
  // on unregistering, so a handle does not come round again.
  static HRESULT WINAPI Register(HWND, HWND source, HTHUMBNAIL* thumbnail) {
    *thumbnail = reinterpret_cast<HTHUMBNAIL>(static_cast<uintptr_t>(++registrations));
    registered[*thumbnail] = source;
    return S_OK;
  }
  // The last properties stay in shown; registered alone tells which thumbnails are alive.
  static HRESULT WINAPI Unregister(HTHUMBNAIL thumbnail) {
    registered.erase(thumbnail);
    return S_OK;
  }
  static HRESULT WINAPI Query(HTHUMBNAIL, SIZE* size) {
    *size = {1280, 720};
    return S_OK;
  }
  // Each update replaces the whole record, whatever its flags say, so a test reads the fields of
  // the latest call.
  static HRESULT WINAPI Update(HTHUMBNAIL thumbnail, const DWM_THUMBNAIL_PROPERTIES* properties) {
    shown[thumbnail] = *properties;
    return S_OK;
  }

  // Initialised before the constructor's body runs, so it holds the table from before the fakes
  // went in, ready for the destructor to put back.
  const DwmApi system_ = DwmApi::Get();
};

class LiveThumbnailTest : public testing::Test {
 protected:
  LiveThumbnailTest() {
    host_->Init({}, nullptr);
    host_->Show(true);
    user_.MoveAway();
  }

  // Sends both lists as one property and runs the driver until idle, so the view has handled them
  // when this returns.
  void PublishWindows(int count, int screen_count = 0) {
    auto screens = Variant::Array();
    for (int i = 0; i < screen_count; ++i) {
      screens.Append(Variant::Object({{kType, static_cast<int>(EntryType::kScreen)},
                                      {kMonitorId, "DISPLAY" + std::to_string(i)},
                                      {kWindowName, "Screen " + std::to_string(i)}}));
    }
    auto windows = Variant::Array();
    for (int i = 0; i < count; ++i) {
      // There are two real windows, so the ids take turns: entries 0 and 2 would both name the
      // first window under different titles.
      windows.Append(Variant::Object({{kType, static_cast<int>(EntryType::kWindow)},
                                      {kWindowId, windows_.id(i % 2)},
                                      {kWindowName, "Window " + std::to_string(i)},
                                      {kProcessPath, "C:\\apps\\editor.exe"}}));
    }
    model_->Publish(Property::kLists,
                    Variant::Object({{kMonitorList, screens}, {kWindowList, windows}}));
    user_.RunUntilIdle();
  }

  // The record is packed, so its rectangles are read from a copy.
  DWM_THUMBNAIL_PROPERTIES ShownOf(size_t window) {
    // A window without a thumbnail looks up the null handle, and the map then adds a zeroed
    // record, so it reads as not visible.
    return FakeWindowManager::shown[FakeWindowManager::Of(windows_.hwnd(window))];
  }

  // Climbs from the title's text through its parents to the enclosing window tile, and measures
  // that tile's content. The rectangle is empty if the text is not found or lies in no such tile.
  RECT ContentOf(const wchar_t* name) {
    for (hv::Ref<IHVFrame> frame = user_.Find(Text(name)); frame; frame = frame->GetParent()) {
      if (const auto tile = ATL::QueryAs<IZRWindowItem>(frame)) {
        const CDPIScaleIgnoreHelper device_pixels;
        return tile->FindChild(L"thumnailContent")->GetRectInWindow();
      }
    }
    return {};
  }

  // Members are destroyed in reverse order, so the view in host_ goes while the fake still answers
  // its unregister calls. Declared after host_, the fake would miss the view's creation.
  FakeWindowManager window_manager_;
  test::TestWindows windows_{{{L"Report"}, {L"Budget"}}};
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<ScreenShareMenuView> host_ = MakeView<ScreenShareMenuView>(nullptr, model_);
  test::Driver user_;
};

TEST_F(LiveThumbnailTest, EachWindowIsRegisteredOnceAndFittedIntoItsTile) {
  PublishWindows(2);
  PublishWindows(2);
  EXPECT_EQ(FakeWindowManager::registered.size(), 2u);
  // The map's size would also be 2 if the second publishing had dropped and renewed both
  // thumbnails; the count of registrations tells the difference.
  EXPECT_EQ(FakeWindowManager::registrations, 2);

  const DWM_THUMBNAIL_PROPERTIES shown = ShownOf(1);
  EXPECT_TRUE(shown.fVisible);
  const RECT content = ContentOf(L"Window 1");
  const RECT destination = shown.rcDestination;
  // Relatively taller than its place: as high as the content, centred across, the whole source.
  EXPECT_EQ(destination.top, content.top);
  EXPECT_EQ(destination.bottom, content.bottom);
  // The source's shape sets the width: a content 90 pixels high gives 90 * 1280 / 720 = 160. The
  // checks below allow one pixel for rounding.
  const int width = (content.bottom - content.top) * 1280 / 720;
  EXPECT_NEAR(destination.right - destination.left, width, 1);
  EXPECT_NEAR(destination.left - content.left, content.right - destination.right, 1);
  EXPECT_THAT(RECT(shown.rcSource), testing::FieldsAre(0, 0, 1280, 720));
}

TEST_F(LiveThumbnailTest, ShowsOnlyWhileItsTileIsInViewAndGoesWithThePicker) {
  // Four rows of screens first, so that the windows lie below.
  PublishWindows(2, /*screen_count=*/16);
  EXPECT_FALSE(user_.IsShown(Text(L"Window 0")));

  user_.Wheel(Text(L"Screen 0"), -20);
  user_.WaitUntilShown(Text(L"Window 0"));
  user_.RunUntilIdle();
  ASSERT_EQ(FakeWindowManager::registered.size(), 2u);
  const RECT list = [&] {
    const CDPIScaleIgnoreHelper device_pixels;
    return user_.Find("windowListView")->GetRectInWindow();
  }();
  const DWM_THUMBNAIL_PROPERTIES first = ShownOf(0);
  EXPECT_TRUE(first.fVisible);
  const RECT destination = first.rcDestination;
  // DWM draws a thumbnail over the window by itself, so the list's edges do not clip it and the
  // destination must already lie within them.
  EXPECT_GE(destination.top, list.top);
  EXPECT_LE(destination.bottom, list.bottom);

  // The pointer needs a tile that is in view at the lower end: Screen 12 starts the last of the
  // four rows of screens, just above the windows.
  user_.Wheel(Text(L"Screen 12"), 20);
  user_.WaitUntilShown(Text(L"Screen 0"));
  user_.RunUntilIdle();
  // Holds whether the view hid the thumbnail or unregistered it.
  EXPECT_FALSE(ShownOf(0).fVisible);
  EXPECT_FALSE(ShownOf(1).fVisible);

  host_.Reset();
  EXPECT_TRUE(FakeWindowManager::registered.empty());
}

}  // namespace
