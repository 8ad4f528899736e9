#include <gmock/gmock.h>

#include "contract/image.h"
#include "contract/pages.h"
#include "contract/red_dot.h"
#include "picture_files.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/common/image_view.h"
#include "ui/common/screen_share_button_view.h"
#include "ui/red_dot/common_red_dot_view.h"
#include "uikit/view/hv_list_view.h"

namespace {

using framework::Variant;
using testing::Contains;

class SmallView : public testing::Test {
 protected:
  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(<window size="200 100"><frame name="host" size="fill"/></window>)"};
  hv::Ref<IHVControl> host_ = window_.Find(L"host");
};

TEST_F(SmallView, TheRedDotIsAPointOrAThirdOfAPicture) {
  using namespace contract::red_dot;
  const PictureFiles files;
  const auto view = MakeView<CommonRedDotView>(runtime_.GetViewModel(kModelId));
  view->Init(
      {}, nullptr,
      Variant::Object({{contract::param::kParentFrame, static_cast<IHVFrame*>(host_.Get())}}));
  const auto model = runtime_.Model(kModelId);
  const auto image = window_.Find(L"redDotImage");
  EXPECT_FALSE(image->IsVisible());

  const struct {
    int style;
    std::string path;
    SIZE size;
  } steps[] = {{1, files.Write("new.png", PlainPng(0xFFFF0000, 30, 20)), {10, 6}},
               {1, "", {10, 6}},
               {2, "", {10, 6}},
               {0, files.PathOf("new.png"), {8, 8}}};
  for (const auto& [style, path, size] : steps) {
    model->Publish(Property::kStatus,
                   Variant::Object({{kIsShown, true},
                                    {kStyle, style},
                                    {kContent, Variant::Object({{kLocalPath, path}})}}));
    EXPECT_TRUE(image->IsVisible());
    EXPECT_EQ(image->GetSize(), size);
    EXPECT_EQ(view->root_frame()->GetSize(), size);
  }
  EXPECT_THAT(runtime_.TakeLog(), Contains("red dot style is invalid"));

  model->Publish(Property::kStatus, Variant::Object());
  EXPECT_FALSE(image->IsVisible());
}

TEST_F(SmallView, AnImageShowsWhatItsModelHasFetched) {
  using namespace contract::image;
  const auto view =
      MakeView<ImageView>(runtime_.GetViewModel(kModelId), "https://example.com/logo.png");
  view->Init({}, host_);
  const auto model = runtime_.Model(kModelId);
  EXPECT_EQ(model->actions.Last(Action::kLoad)[kUrl], "https://example.com/logo.png");

  model->EnterState(State::kReady, Variant::Object({{kPath, "platformres:app\\logo.png"}}));
  constexpr auto kUnnamedState = static_cast<State>(2);  // The view changes nothing for it.
  model->EnterState(kUnnamedState, Variant::Object({{kPath, "other.png"}}));
  EXPECT_EQ(window_.Find<IHVImage>(L"ImageStatic")->GetImagePath(), L"platformres:app\\logo.png");

  std::make_shared<ImageView>(std::string())->SetzOrder(99);
  EXPECT_THAT(runtime_.TakeLog(), Contains("iamge view is null"));
}

TEST_F(SmallView, TheShareButtonAddsNothingToItsHost) {
  const auto view = std::make_shared<ScreenShareButtonView>();
  view->Init({}, host_);
  EXPECT_TRUE(view->is_active());
  EXPECT_TRUE(host_->GetChildren().empty());
}

class NameList : public HVListView {
 public:
  void SetNames(std::vector<std::wstring> names) {
    names_ = std::move(names);
    NotifyDataChanged(/*reset=*/true);
  }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:NameRow.xml", R"(<skin><text name="row"/></skin>)");
    return CreateListView(host).Get();
  }
  int GetItemCount() override { return static_cast<int>(names_.size()); }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override {
    const auto row = request.ReuseOrLoad(L"platformxtml:NameRow.xml|row");
    ATL::QueryAs<IHVStatic>(row.Get())->SetText(names_[request.index]);
    return row;
  }

  std::vector<std::wstring> names_;
};

TEST_F(SmallView, AListViewShowsTheRowsOfItsSubclass) {
  const auto view = std::make_shared<NameList>();
  view->Init({}, host_);
  test::Driver user;
  view->SetNames({L"Ada", L"Grace"});
  user.WaitUntilShown(test::Text(L"Grace"));
  EXPECT_EQ(view->root_frame()->GetSize(), host_->GetSize());
  view->SetNames({L"Ada"});
  user.WaitUntilGone(test::Text(L"Grace"));
}

}  // namespace
