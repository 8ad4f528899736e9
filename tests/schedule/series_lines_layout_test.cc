#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "basalt/strings.h"
#include "hv/button.h"
#include "hv/geometry.h"
#include "hv/text.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

// The lines that describe a series, in the card after scheduling and in the window of its dates,
// with their windows' widths. A line shows whole: on one line where it fits, else on more lines,
// and the card's "All dates" beside it keeps its whole text too.
constexpr wchar_t kCard[] =
    LR"(<window name="ScheduleWnd" size="600 680" layout="column">
                                    <use skin="ScheduleComplete.xml|scheduleCompleteView"/>
                                  </window>)";
constexpr wchar_t kSeries[] = L"platformxtml:PeroidMeetingInfoWnd.xml|PeriodMeetingInfoWnd";

struct Line {
  const wchar_t* window;
  const wchar_t* name;
  const wchar_t* text;
} const kLines[] = {
    {kCard, L"PeroidDateStatic",
     L"Every week on Friday, 09:00–10:00; 6 meetings, the last on Feb 5, 2027"},
    {kCard, L"PeroidDateStatic",
     L"Every two weeks on Wednesday, 09:00–10:00; 12 meetings, the last on Sep 29, 2027"},
    {kCard, L"PeroidDateStatic", L"每两周的周三 09:00–10:00，共 12 场，最后一场在 2027年9月29日"},
    {kSeries, L"MeetingInfo", L"Every week on Friday, 17:00–17:30"},
    {kSeries, L"MeetingInfo",
     L"Every two weeks on Wednesday, 09:00–10:00 (UTC+11:00) Sydney, Melbourne"},
    {kSeries, L"MeetingInfoRepeat", L"12 meetings, the last on Sep 29, 2027"},
    {kSeries, L"MeetingInfoRepeat", L"104 meetings, the last on Dec 27, 2028"},
};

TEST(SeriesLinesLayout, ALineShowsWholeOnTheRoomItHas) {
  for (const auto& [skin, name, text] : kLines) {
    SCOPED_TRACE(testing::Message() << name << ": " << testing::PrintToString(std::wstring(text)));
    const bool card = skin == kCard;
    std::unique_ptr<test::TestWindow> window =
        card ? std::make_unique<test::TestWindow>(basalt::ToUtf8(skin))
             : std::make_unique<test::TestWindow>(std::wstring_view(skin));
    test::Driver user;
    const hv::Ref<IHVStatic> line = window->Find<IHVStatic>(name);
    hv::Ref<IHVButton> all_dates;
    if (card) {
      window->Find<IHVFrame>(L"scheduleCompleteView")->SetHidden(false);
      window->Find<IHVFrame>(L"PeroidFrame")->SetHidden(false);
      all_dates = window->Find<IHVButton>(L"PeroidCountStatic");
      all_dates->SetText(L"All dates");
    }
    line->SetText(L"M");
    const int one_line = line->GetTextSize().cy;
    line->SetText(text);
    user.RunUntilIdle();

    const RECT box = line->GetRect();
    const SIZE whole = line->GetTextSize();
    if (whole.cx > hv::Width(box)) {
      // It does not fit one line of its room: it takes as many lines as its width needs.
      const int lines = (whole.cx + hv::Width(box) - 1) / hv::Width(box);
      EXPECT_GE(hv::Height(box), lines * one_line) << "in a width of " << hv::Width(box);
    }
    if (all_dates) {
      EXPECT_GE(hv::Width(all_dates->GetRect()), all_dates->GetTextSize().cx);
      EXPECT_GE(all_dates->GetRect().left, box.right) << "beside the line, not over it";
    }
  }
}

}  // namespace
