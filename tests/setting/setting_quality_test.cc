// The statistics tab of the settings window, its pages and cards, on recording models.

#include "contract/setting_quality.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "contract/pages.h"
#include "contract/setting.h"
#include "hv/button.h"
#include "hv/tabs.h"
#include "setting_tab_fixture.h"
#include "ui/setting/quality/setting_quality_item_view_chart.h"
#include "ui/setting/quality/setting_quality_item_view_sys.h"
#include "uikit/element/element_helpers.h"

namespace {

namespace window = contract::setting;
namespace quality = contract::setting_quality;
namespace general = contract::quality_general;
namespace audio_video = contract::quality_audio_video;
using namespace contract::quality_card;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// app and total are percentages, and the two bars are the client's share and the rest of the
// total. With a width of 200, 30 and 75 give 200 * 30 / 100 = 60 and 200 * 45 / 100 = 90.
// Fractions are dropped: 33 percent of 199 is 65.67, so 65.
TEST(QualityUsageBars, AreTheSharesOfTheTrack) {
  const struct {
    int width, app, total;
    quality_card::UsageBars bars;
  } kCases[] = {
      {200, 30, 75, {60, 90}},
      {200, 40, 40, {80, 0}},
      {199, 33, 33, {65, 0}},
      {200, 50, 20, {100, 0}},  // A total below the client's own gives the rest no bar.
      {0, 30, 75, {0, 0}},
      {200, 150, 250, {200, 0}},
      {200, -20, 50, {0, 100}},  // Shares beyond a whole are cut.
      {200, INT_MAX, INT_MIN, {200, 0}},
      {200, INT_MIN, INT_MAX, {0, 200}},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(quality_card::MeasureUsageBars(test.width, test.app, test.total), test.bars)
        << test.width << " " << test.app << " " << test.total;
  }
}

TEST(QualityGridLayouts, StandInSixColumns) {
  for (const Card card : {Card::kInternet, Card::kAudio, Card::kVideo, Card::kScreenSharing}) {
    // The cards that show a grid agree on six columns, although their layouts are separate.
    EXPECT_EQ(quality_card::ColumnCountOf(quality_card::GridLayoutOf(card)), 6)
        << static_cast<int>(card);
  }
  EXPECT_EQ(quality_card::GridLayoutOf(Card::kInternet).size(), 4U);
  // The processor card has no grid, and an empty layout is how this is told.
  EXPECT_TRUE(quality_card::GridLayoutOf(Card::kCpu).empty());
}

// The devices' names share what the rest leaves them as their lengths do: both are whole whenever
// the room holds both.
TEST(QualityGridLayouts, TheDevicesShareTheirRoomByTheirLengths) {
  // The share is the microphone's length divided by the sum of both: 120 / (120 + 40) = 0.75,
  // which leaves 0.25 for the speaker. A negative length counts as 0. When both are 0 the sum
  // can't be divided by, so each gets half.
  const struct {
    int microphone, speaker;
    double microphone_share;
  } kCases[] = {
      {120, 40, 0.75}, {50, 50, 0.5},  {0, 0, 0.5},  // Nothing known yet: halves.
      {0, 80, 0.0},    {-10, 30, 0.0},
  };
  for (const auto& test : kCases) {
    const std::vector<hv::GridTrack> tracks =
        quality_card::ColumnsOf(Card::kAudio, test.microphone, test.speaker);
    ASSERT_EQ(tracks.size(), 6U);
    // Tracks 3 and 5 hold the names of the microphone and the speaker, and their fractions add up
    // to 1. Track 2, ahead of the first name, takes its width from its content and has no part in
    // the sharing.
    EXPECT_DOUBLE_EQ(tracks[3].fraction, test.microphone_share) << test.microphone;
    EXPECT_DOUBLE_EQ(tracks[5].fraction, 1 - test.microphone_share) << test.microphone;
    EXPECT_TRUE(tracks[2].IsByContent());
  }
}

// An entry given std::nullopt gets no id key at all, which lets a test show which page such an
// entry becomes.
Variant Tabs(std::vector<std::pair<const char*, std::optional<int>>> entries) {
  auto tabs = Variant::Array();
  for (const auto& [title, id] : entries) {
    auto tab = Variant::Object({{quality::kTitle, title}});
    if (id) tab.Set(quality::kId, *id);
    tabs.Append(std::move(tab));
  }
  return tabs;
}

class QualityTab : public test::SettingTabTest {
 protected:
  QualityTab() {
    // The hook publishes nothing, so the tab opens without sub-tabs. Each test sends the ones it
    // needs through ShowTabs.
    OpenTab(window::Tab::kQuality, quality::kModelId, "TabFrameQuality",
            [](test::RecordingViewModel&) {});
  }

  void ShowTabs(Variant tabs, int selected = 0, bool detect_visible = true) {
    auto data = Variant::Object({{quality::kNetworkDetectTips, "Check your network"},
                                 {quality::kDetectButtonTitle, "Check network"},
                                 {quality::kTabs, std::move(tabs)},
                                 {quality::kSelectIndex, selected}});
    // When the panel should be hidden, the key is left out and not set to false, so the tests also
    // cover that a missing key hides it.
    if (detect_visible) data.Set(quality::kNetworkDetectVisible, true);
    Tab()->Publish(quality::Property::kUiData, data);
    user_.RunUntilIdle();
  }
  // The audio card with the figures of its bit rate and its two devices.
  void ShowAudioCard(const char* bitrate_up, const char* bitrate_down) {
    // The bit rates are arguments because one test sends real figures and another the sign for
    // "not measured". The names of the devices are fixed, since the tests find these cells by
    // their text.
    AudioVideo()->Publish(audio_video::Property::kAudio,
                          Variant::Object({{kTitle, "Audio"},
                                           {kCardType, 80207},
                                           {kBitrateTitle, "Bitrate"},
                                           {kBitrateUp, bitrate_up},
                                           {kBitrateDown, bitrate_down},
                                           {kMicTitle, "Microphone"},
                                           {kMic, "Built-in microphone"},
                                           {kSpeakerTitle, "Speaker"},
                                           {kSpeaker, "Built-in speakers"}}));
  }
  size_t TabCount() { return user_.Find<IHVTabControl>("qualityTabctrl")->GetChildren().size(); }
  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(quality::kModelId); }
  test::RecordingRuntime::ModelPtr General() { return runtime_.Model(general::kModelId); }
  test::RecordingRuntime::ModelPtr AudioVideo() { return runtime_.Model(audio_video::kModelId); }
};

// Each update reuses the sub-tabs of the last, so that they are never doubled.
TEST_F(QualityTab, KeepsOneSubTabForEachEntry) {
  ShowTabs(Tabs({{"General", 0}, {"Audio and video", 1}}));
  EXPECT_EQ(TabCount(), 2U);
  ShowTabs(Tabs({{"General", 0}, {"Audio and video", 1}}));
  EXPECT_EQ(TabCount(), 2U);
  // One entry after two: the sub-tab that is no longer needed must leave the control.
  ShowTabs(Tabs({{"Figures", std::nullopt}}));
  EXPECT_EQ(TabCount(), 1U);
  // An entry without an id is the audio-video page.
  EXPECT_EQ(user_.TextOf("audioVideoTabBtn"), L"Figures");
  EXPECT_FALSE(user_.IsShown("generalTabBtn"));
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
}

TEST_F(QualityTab, TheCheckButtonAsksTheModel) {
  ShowTabs(Tabs({{"General", 0}}));
  user_.Click("detectNetworkButton");
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(quality::Action::kDetectNetwork)));
  // Goes through the same tab again, now without the visible flag, so a panel that was shown must
  // be hidden by the update.
  ShowTabs(Tabs({{"General", 0}}), 0, /*detect_visible=*/false);
  EXPECT_FALSE(user_.IsShown("detectNetworkPanel"));
}

TEST_F(QualityTab, PagesAreMadeOnceAndFeedTheirCards) {
  ShowTabs(Tabs({{"General", 0}, {"Audio and video", 1}}));
  // ShowTabs selects index 0, so the general page comes up without a click.
  user_.WaitUntilShown("TabFrameQualityGeneral");
  General()->Publish(general::Property::kCpu, Variant::Object({{kTitle, "Processor"},
                                                               {kAppUsageText, "12%"},
                                                               {kErrorIconVisible, true},
                                                               {kAppUsage, 12},
                                                               {kTotalUsage, 85}}));
  General()->Publish(general::Property::kInternet, Variant::Object({{kTitle, "Network"},
                                                                    {kCardType, 80206},
                                                                    {kRttValue, "28 ms"},
                                                                    {kBandwidthSend, "1.2 Mbps"}}));
  user_.RunUntilIdle();
  EXPECT_EQ(user_.TextOf("appSysUsageStatic"), L"12%");
  EXPECT_TRUE(user_.IsShown("tipsImage"));
  user_.WaitUntilShown(test::Text(L"1.2 Mbps"));
  // A later value without a cell's key leaves the cell as it was.
  General()->Publish(general::Property::kInternet,
                     Variant::Object({{kTitle, "Network"}, {kCardType, 80206}}));
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.IsShown(test::Text(L"1.2 Mbps")));
  user_.Click("openChartButton");
  // The chart button hands back the card type of the card's own value, which is how the model
  // knows which chart is meant.
  EXPECT_THAT(General()->actions.Take(), ElementsAre(Sent(general::Action::kOpenChart,
                                                          Variant::Object({{kCardType, 80206}}))));

  user_.Click("audioVideoTabBtn");
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  user_.Click("generalTabBtn");
  user_.WaitUntilShown("TabFrameQualityGeneral");
  // Going to the other page and back must not build the general page again, and one model for it
  // proves that the first is kept.
  EXPECT_EQ(runtime_.Models(general::kModelId).size(), 1U);
}

// The names of the devices are whole where the labels and the figures leave room for them.
TEST_F(QualityTab, TheAudioCardShowsItsDevicesWhole) {
  ShowTabs(Tabs({{"Audio and video", 1}}));
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  ShowAudioCard("32 kbps", "48 kbps");
  user_.RunUntilIdle();
  for (const wchar_t* text : {L"Bitrate", L"32 kbps", L"Microphone", L"Built-in microphone",
                              L"Speaker", L"Built-in speakers"}) {
    SCOPED_TRACE(text);
    // Found by the text itself, so the cell can be any element with that text; the cast then gives
    // access to its text size.
    const auto shown = ATL::QueryAs<IHVStatic>(user_.Find(test::Text(text)));
    ASSERT_TRUE(shown);
    const RECT place = shown->GetRect();
    // A cell at least as wide as its text shows it whole, while a narrower one would cut it.
    EXPECT_GE(place.right - place.left, shown->GetTextSize().cx);
  }
}

// A figure stands farther from the label after it than a label from its own figure, so that each
// label reads with its figure, also where nothing is measured ("–").
TEST_F(QualityTab, AFigureKeepsItsDistanceFromTheNextLabel) {
  ShowTabs(Tabs({{"Audio and video", 1}}));
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  // Both figures are the same sign, so a search by this text has two cells to match.
  ShowAudioCard("–", "–");
  AudioVideo()->Publish(audio_video::Property::kVideo,
                        Variant::Object({{kTitle, "Video"},
                                         {kCardType, 80208},
                                         {kResolutionTitle, "Resolution"},
                                         {kResolutionUp, "1280×720"},
                                         {kFpsTitle, "Frame rate"},
                                         {kFpsUp, "30"},
                                         {kBitrateTitle, "Video bitrate"},
                                         {kBitrateUp, "1.2 Mbps"}}));
  user_.RunUntilIdle();
  // From the end of one text to the start of the next, in the window. The first "–" is the
  // figure sent.
  const auto Gap = [&](const wchar_t* before, const wchar_t* after) {
    const auto first = user_.Find<IHVStatic>(test::Text(before));
    const auto second = user_.Find<IHVStatic>(test::Text(after));
    if (!first || !second) return 0L;
    return second->GetRectInWindow().left -
           (first->GetRectInWindow().left + first->GetTextSize().cx);
  };
  // The yardstick: the distance between a label and its own figure on the audio card. It must be
  // above zero, or the comparison below would prove little.
  const long own = Gap(L"Microphone", L"Built-in microphone");
  EXPECT_GT(own, 0);
  // Pairs from both cards, each a figure followed by the label of the next one. The video pairs
  // are held to the audio card's distance as well.
  const std::pair<const wchar_t*, const wchar_t*> figure_then_label[] = {
      {L"–", L"Microphone"},
      {L"Built-in microphone", L"Speaker"},
      {L"1280×720", L"Frame rate"},
      {L"30", L"Video bitrate"},
  };
  for (const auto& [figure, label] : figure_then_label) {
    SCOPED_TRACE(label);
    EXPECT_GT(Gap(figure, label), own);
  }
}

TEST_F(QualityTab, CardsStandInOrderAndAChartButtonSendsZeroBeforeAValue) {
  ShowTabs(Tabs({{"Audio and video", 1}}));
  user_.WaitUntilShown("TabFrameQualityAudioVideo");
  // Called on the spot, so the vector holds the icon paths of the page's cards in the order of its
  // children. The icons identify the cards here because no titles have been sent.
  const auto buttons = [&] {
    std::vector<std::wstring> titles;
    const auto page = user_.Find("TabFrameQualityAudioVideo");
    for (const auto& card : page->GetChildren()) {
      titles.push_back(FindChildImage(card, L"iconImage")->GetImagePath());
    }
    return titles;
  }();
  // Nothing has been published for any card, so the page makes its three cards up front.
  ASSERT_EQ(buttons.size(), 3U);
  EXPECT_THAT(buttons[0], testing::EndsWith(L"audio.png"));
  EXPECT_THAT(buttons[2], testing::EndsWith(L"screensharing.png"));
  // Looked for inside the middle card, because the cards share the button's name and a search of
  // the whole page could not choose between them.
  user_.Click(FindChildButton(user_.Find("TabFrameQualityAudioVideo")->GetChildren()[1],
                              L"openChartButton"));
  // With no value received, the card has no type to send, so the action carries 0.
  EXPECT_THAT(AudioVideo()->actions.Take(), ElementsAre(Sent(audio_video::Action::kOpenChart,
                                                             Variant::Object({{kCardType, 0}}))));
}

}  // namespace
