#include <gmock/gmock.h>

#include "framework/variant.h"
#include "support/problem_log.h"
#include "uikit/control/ov_flex_panel.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/control/ov_tab_page.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "uikit/element/standard_wnd_impl.h"

namespace {

constexpr wchar_t kCard[] = L"platformxtml:Wrappers.xml|Card";

class Card : public THVCustomControl<> {
 public:
  explicit Card(std::wstring_view skin = kCard) : skin_(skin) {}
  HRESULT Create(IHVElement* parent, IZRData*) override { return LoadSkin(skin_, parent); }

 private:
  std::wstring skin_;
};

class WrappersTest : public testing::Test {
 protected:
  WrappersTest() {
    hv::AddSkinSource(L"platformxtml:Wrappers.xml", R"(<skin>
      <column name="Card"><text name="title" text="Hello"/><image name="icon"/></column>
      <window name="Window" size="200 100"><text name="title"/></window></skin>)");
  }
  ~WrappersTest() override { parent_->FinalDestroy(); }

  ATL::CComPtr<IHVControl> parent_ = hv::Make<IHVControl>();
};

TEST_F(WrappersTest, HvKnowsOnlyTheWrapper) {
  const auto card = CreateElement<Card>(parent_);
  IHVFrame* const frame = card;
  EXPECT_EQ(parent_->FindChild(L"Card"), frame);
  EXPECT_EQ(card->FindChild(L"title")->GetParent(), frame);
  EXPECT_EQ(ATL::QueryAs<IUnknown>(ATL::QueryAs<IHVEventSupporter>(card)).Get(),
            static_cast<IUnknown*>(frame));

  IHVFrame* sender = nullptr;
  uikit::EventListeners events;
  events.Add(card->GetInnerFrame(), hv::event::kClick, hv::event::kClick,
             [&](int, IHVFrame* from, IZRData*) { sender = from; });
  hv::FireEvent(card, hv::event::kClick);
  EXPECT_EQ(sender, frame);
}

TEST_F(WrappersTest, AFailedCreationIsReportedAndLeavesNothingBehind) {
  test::ProblemLog problems;
  EXPECT_EQ(CreateElement<Card>(parent_, L"platformxtml:Wrappers.xml|Missing"), nullptr);
  EXPECT_THAT(problems.Take(), testing::ElementsAre(testing::HasSubstr("Missing")));
  EXPECT_EQ(CreateHVButtonByXtml(kCard, parent_), nullptr);
  EXPECT_THAT(parent_->GetChildren(), testing::IsEmpty());

  // A flex panel refuses children that come without a layout.
  const auto refusing = CreateElement<COVFlexPanel>(parent_);
  EXPECT_EQ(CreateElement<COVListView>(refusing), nullptr);
  EXPECT_EQ(CreateElement<COVFlexPanel>(refusing), nullptr);
}

TEST_F(WrappersTest, ChildrenAreFoundByNameAndKind) {
  const auto card = CreateHVFrameByXtml(kCard, parent_);
  test::ProblemLog problems;
  EXPECT_EQ(FindChildButton(card, L"title"), nullptr);
  EXPECT_THAT(problems.Take(), testing::ElementsAre(testing::HasSubstr("of the kind asked for")));
  EXPECT_EQ(FindChildStatic(nullptr, L"title")->GetText(), L"");

  constexpr char kKey[] = "key";  // The helper reads the member that it is told to.
  SetChildStaticTextFromVariant(card, {}, L"title", kKey);
  EXPECT_EQ(FindChildStatic(card, L"title")->GetText(), L"Hello");
  SetChildStaticTextFromVariant(card, framework::Variant::Object({{kKey, "会议"}}), L"title", kKey);
  EXPECT_EQ(FindChildStatic(card, L"title")->GetText(), L"会议");
  SetChildImagePath(card, L"icon", L"res:app\\logo.png");
  EXPECT_EQ(FindChildImage(card, L"icon")->GetImagePath(), L"platformres:app\\logo.png");
  SetChildImagePath(card, L"icon", L"");
  EXPECT_EQ(FindChildImage(card, L"icon")->GetImagePath(), L"");
}

TEST_F(WrappersTest, TheStandardWindowTakesItsContentFromTheNamedSkin) {
  const auto empty = hv::Make<IAppStandardWnd>();
  EXPECT_EQ(empty->Create(nullptr, nullptr), S_FALSE);
  EXPECT_EQ(empty->Create(nullptr, Util::Data::CreateZRData()), E_FAIL);
  EXPECT_EQ(empty->GetHwnd(), nullptr);

  const auto window = CreateStandardWnd(L"platformxtml:Wrappers.xml|Window");
  const HWND handle = window->GetHwnd();
  EXPECT_TRUE(IsWindow(handle));
  EXPECT_EQ(FindChildFrame(window, L"title")->GetWindow(), static_cast<IHVWin*>(window.Get()));
  window->Close(0);
  EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WrappersTest, TheObjectMapMakesTheFirstClassOfAnIdAndAggregatesOnlySome) {
  ATL::CComPtr<IOVListView> list;
  EXPECT_TRUE(CreateCoreObject(IOVListView::kClassId, __uuidof(IOVListView), list.ReceiveVoid()));
  ATL::CComPtr<IHVFont> font;
  EXPECT_TRUE(CreateCoreObject(__uuidof(IHVFont), __uuidof(IHVFont), font.ReceiveVoid()));

  const auto aggregate = [this](REFCLSID class_id, ATL::CComPtr<IUnknown>& inner) {
    ATL::CComPtr<IClassFactory> factory;
    const HRESULT result = uikit::GetObjectMap().GetClassObject(class_id, __uuidof(IClassFactory),
                                                                factory.ReceiveVoid());
    if (FAILED(result)) return result;
    return factory->CreateInstance(parent_, __uuidof(IUnknown), inner.ReceiveVoid());
  };
  ATL::CComPtr<IUnknown> inner;
  EXPECT_EQ(aggregate(GUID{}, inner), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(aggregate(IOVListView::kClassId, inner), CLASS_E_NOAGGREGATION);
  ASSERT_EQ(aggregate(IOVTabPage::kClassId, inner), S_OK);
  EXPECT_EQ(ATL::QueryAs<IHVControl>(ATL::QueryAs<IOVTabPage>(inner)), parent_);
}

TEST(ObjectMapTest, RegistersAndUnregistersTheStandardWindowsProgramIds) {
  ASSERT_EQ(uikit::GetObjectMap().RegisterServer(L"C:\\orvane.dll"), S_OK);
  CLSID class_id = {};
  EXPECT_EQ(CLSIDFromProgID(L"StandardWndImpl.StandardWndImpl.1", &class_id), S_OK);
  EXPECT_EQ(class_id, IAppStandardWnd::kClassId);
  EXPECT_EQ(uikit::GetObjectMap().UnregisterServer(), S_OK);
  EXPECT_TRUE(FAILED(CLSIDFromProgID(L"StandardWndImpl.StandardWndImpl", &class_id)));
}

}  // namespace
