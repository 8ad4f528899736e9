/*
 * Puts the shared model into a state, acts as the user on the announcement bar, and reads the two
 * sides that the bar talks to. Its host records whether it is shown and how high it is; the model
 * records what the user asked for. Take empties a log between steps, so that the next check sees
 * only newer entries.
 */
#include "ui/tips/announcement_view.h"

#include "contract/announcement.h"
#include "host_view.h"
#include "support/gui/screenshots.h"

namespace {

using namespace contract::announcement;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
using Event = AnnouncementView::Event;

class AnnouncementTest : public HostTest {
 protected:
  void Announce(Variant run, Variant options = {}) {
    // One run becomes a content list of one, set beside whatever options the test gave.
    model_->EnterState(State::kShown, options.Set(kContent, Variant::Array({run})));
  }

  void ClickText() {
    const RECT text = RectOf("announcementText");
    // Close to the start of the text, because a short one need not reach the middle of its frame.
    user_.ClickAt({text.left + 5, text.top + 10});
  }

  ViewHolder<AnnouncementView> view_ = Make<AnnouncementView>();
};

TEST_F(AnnouncementTest, ReportsItsHeightWhileItHasContent) {
  Announce(Variant::Object({{kText, "Short"}}));
  EXPECT_EQ(host_->events.Last(Event::kShown)[AnnouncementView::kHeight], 40);
  EXPECT_FALSE(user_.IsShown("Cancel"));

  Announce(Variant::Object({{kText, std::string(200, 'w')}}));
  // 200 letters need more than one line, so the bar must outgrow the 40 of a short text.
  EXPECT_GT(host_->events.Last(Event::kShown).GetInt32(AnnouncementView::kHeight), 40);
  EXPECT_EQ(user_.TextOf("announcementText"), std::wstring(200, L'w'));

  host_->events.Take();
  // An icon alone is no content: the bar hides although the state is still kShown.
  model_->EnterState(State::kShown, Variant::Object({{kIcon, kErrorIcon}}));
  EXPECT_THAT(host_->events.Take(), ElementsAre(Sent(Event::kHidden)));
  EXPECT_FALSE(user_.IsShown("announcementFrameBar"));
}

TEST_F(AnnouncementTest, OnlyLinksAndTheCloseButtonReachTheModel) {
  Announce(Variant::Object({{kText, "Plain"}}));
  ClickText();
  EXPECT_THAT(model_->actions.Take(), IsEmpty());

  constexpr char kLinkMember[] = "web_inner_app";  // Any: the link is reported as it is.
  // The run has a member that the bar need not know, and the whole run is expected back as the
  // action's argument.
  const auto link = Variant::Object({{kText, "Read"}, {kScheme, "x://y"}, {kLinkMember, 1}});
  Announce(link, Variant::Object({{kClosable, true}, {kIcon, kReminderIcon}}));
  ClickText();
  user_.Click("Cancel");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kOpenLink, link), Sent(Action::kClose)));

  model_->EnterState(State::kHidden);
  EXPECT_FALSE(user_.IsShown("announcementFrameBar"));
  // This test never empties the host's log, so the count covers it from the start.
  EXPECT_EQ(host_->events.Count(Event::kHidden), 1);
}

using AnnouncementGallery = AnnouncementTest;

// Expects nothing by itself: it lays out a plain run and a link in their own colours and takes the
// picture.
TEST_F(AnnouncementGallery, Bar) {
  const auto runs = Variant::Array(
      {Variant::Object({{kText, test::InRunLanguage("Maintenance on Saturday from 02:00. ",
                                                    "本周六 02:00 起系统维护。")},
                        {kFontColor, "#323650"}}),
       Variant::Object({{kText, test::InRunLanguage("Details", "查看详情")},
                        {kFontColor, "#006FFF"},
                        {kScheme, "x://y"}})});
  model_->EnterState(State::kShown, Variant::Object({{kIcon, kAnnouncementIcon},
                                                     {kBackgroundColor, "#EBF4FF"},
                                                     {kClosable, true},
                                                     {kContent, runs}}));
  user_.Shoot("tips_announcement");
}

}  // namespace
