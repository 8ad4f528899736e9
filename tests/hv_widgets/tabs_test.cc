/*
 * Drives a tab control whose pages come from a factory on first selection and live in a separate
 * container. The factory records every request, the event log records pushes and selections, and
 * the visible children of the container show which page is up. Together they prove that pages are
 * made once, that at most one shows, and that selecting or destroying from inside a callback
 * leaves a consistent state.
 */
#include "hv/tabs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event_log.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

using testing::ElementsAre;

// Names a page after its tab. The tab "empty" has none.
class Pages : public ATL::RefCounted<IHVTabPageFactory> {
 public:
  HRESULT CreatePage(IHVTabButton* tab, IHVFrame* container,
                     ATL::CComPtr<IHVFrame>& page) override {
    // The request is noted before the failure, so a tab without a page still shows up in the list.
    requests.push_back(tab->GetName());
    if (tab->GetName() == L"empty") return E_FAIL;
    // The hook is cleared before it runs, since it may select another tab and so enter CreatePage
    // again; otherwise it would call itself without end.
    if (while_creating) std::exchange(while_creating, nullptr)();
    page = hv::Make<IHVControl>();
    page->SetName(tab->GetName());
    return page->Create(container, nullptr);
  }

  std::vector<std::wstring> requests;
  std::function<void()> while_creating;
};

class TabControl : public testing::Test {
 protected:
  // The members below are already built when this body runs. Only two tabs are watched, so pushes
  // of the others never reach the log.
  TabControl() {
    tabs_->SetPageContainer(window_.Find(L"pages"));
    tabs_->SetPageFactory(pages_);
    log_->Watch({tabs_, Tab(L"a"), Tab(L"b")});
  }

  hv::Ref<IHVTabButton> Tab(std::wstring_view name) {
    return ATL::QueryAs<IHVTabButton>(tabs_->FindChild(name));
  }

  std::vector<std::wstring> ShownPages() {
    std::vector<std::wstring> names;
    for (const auto& page : window_.Find(L"pages")->GetChildren()) {
      if (!page->IsHidden()) names.push_back(page->GetName());
    }
    return names;
  }

  const test::TestWindow window_{R"(<window size="300 200"><column size="fill">
    <tabs name="tabs">
      <tab name="a" text="A"/><tab name="hidden" hidden="true"/>
      <tab name="b" text="B"/><tab name="empty" text="Empty"/>
    </tabs>
    <frame name="pages" height="fill"/>
  </column></window>)"};
  test::Driver user_;
  const hv::Ref<IHVTabControl> tabs_ = window_.Find<IHVTabControl>(L"tabs");
  const ATL::CComPtr<Pages> pages_ = ATL::MakeRef<Pages>();
  const ATL::CComPtr<test::EventLog> log_ = test::MakeEventLog(
      {{hv::event::kTabPushedChanged, "pushed"}, {hv::event::kTabSelectionChanged, "selected"}});
};

TEST_F(TabControl, MakesEachPageOnceAndShowsOnlyTheSelectedOne) {
  EXPECT_EQ(tabs_->GetSelectedIndex(), -1);
  // Only the first call has an effect. Selecting the same tab again, an index past the end and -1
  // are all ignored.
  for (const int index : {0, 0, 9, -1}) tabs_->SelectIndex(index);
  EXPECT_THAT(log_->Take(), ElementsAre("a:pushed", "tabs:selected"));

  user_.Click(Tab(L"b"));
  EXPECT_THAT(log_->Take(), ElementsAre("a:pushed", "b:pushed", "tabs:selected"));
  EXPECT_EQ(log_->DataOf("tabs:selected")->GetInterface<IHVTabButton>(L"pTabButton"), Tab(L"b"));
  // The hidden tab keeps its index, 1, so this one is 2.
  EXPECT_EQ(tabs_->GetSelectedIndex(), 2);
  EXPECT_THAT(ShownPages(), ElementsAre(L"b"));

  // Right selects the tab whose page fails, which leaves the container with nothing shown. Left
  // twice returns by way of "b" and skips the hidden tab. Pages made earlier are shown again
  // without a new request.
  user_.Press(VK_RIGHT);
  EXPECT_THAT(ShownPages(), ElementsAre());
  user_.Press(VK_LEFT);
  user_.Press(VK_LEFT);
  EXPECT_THAT(ShownPages(), ElementsAre(L"a"));
  EXPECT_THAT(pages_->requests, ElementsAre(L"a", L"b", L"empty"));
}

TEST_F(TabControl, APageMaySelectTabsWhileItIsBuilt) {
  pages_->while_creating = [&] {
    // The tab whose page is being built is already the selected one, so this asks for no second
    // page. The next call builds and shows "b" while the first page is still unfinished, and that
    // page must stay hidden once it is done.
    tabs_->SelectIndex(0);
    tabs_->SelectIndex(2);
  };
  tabs_->SelectIndex(0);
  EXPECT_THAT(pages_->requests, ElementsAre(L"a", L"b"));
  EXPECT_THAT(ShownPages(), ElementsAre(L"b"));
  EXPECT_FALSE(Tab(L"a")->IsPushed());
}

TEST_F(TabControl, SurvivesLosingItsTabsAndItself) {
  tabs_->SelectIndex(0);
  // Destroying the selected tab takes its page out of view and selects no neighbour.
  Tab(L"a")->FinalDestroy();
  EXPECT_EQ(tabs_->GetSelectedButton(), nullptr);
  EXPECT_THAT(ShownPages(), ElementsAre());

  // The window goes away between the push and the making of the page, so the factory must not be
  // asked for "b".
  log_->Once("b:pushed", [&] { window_->FinalDestroy(); });
  user_.Click(Tab(L"b"));
  EXPECT_THAT(pages_->requests, ElementsAre(L"a"));
}

}  // namespace
