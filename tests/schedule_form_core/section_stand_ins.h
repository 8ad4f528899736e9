/*
 * Replaces three section layouts of the schedule form with short skins, and checks which element
 * lookups went unanswered while they were in use. Constructing a SectionStandIns registers the
 * skins under the sections' resource names. Its log then holds the problems that come up, and the
 * destructor compares them with the list of names left out. An object therefore has to live as
 * long as the form it serves, since the comparison happens at its end.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "hv/factory.h"
#include "support/problem_log.h"

namespace test {

// The elements of the real sections that the stand-ins leave out. The sections look them up and
// miss them; any other miss fails the test.
inline constexpr std::string_view kLeftOutOfTheStandIns[] = {
    "AddSimultaneousBtn",
    "BeginTimeErrorStatic",
    "BeginTimeSelectBtn",
    "CalendarTitleStatic",
    "CheckCalendarTipsContent",
    "DocStackPanel",
    "DocTitleStatic",
    "EndDate",
    "EndTimeErrorStatic",
    "EndTimeSelectBtn",
    "EndTitleStatic",
    "FaceRecpgnitionStatic",
    "FaceRecpgnitiontBtn",
    "InternalMeetingTipBtn",
    "InternalMeetingTitle",
    "LocationFrame",
    "MeetingLiveStatic",
    "PasswordFrame",
    "PasswordNoteStatic",
    "PasswordVisibleButton",
    "PayTipsStatic",
    "SimEnable",
    "SimultaneousList",
    "StackPanelPrivateHead",
    "StartDate",
    "StartTitleStatic",
    "StaticBeginWeek",
    "StaticEndWeek",
    "StaticPrivateHead",
    "StaticPrivateHeadSendInvite",
    "TimeZoneSelectBtn",
    "TimeZoneSelectFrame",
    "TimeZoneSelectStatic",
    "TimeZoneStatic",
    "VoteFrame",
    "VoteStatic",
    "calendarRadioGroup",
};

// Stands in for the rows of the form's sections with the elements that the form itself reads and
// binds, so that the form's own behaviour is tested whatever the sections lay out. Made before the
// form's window, once in this program.
struct SectionStandIns {
  SectionStandIns() {
    // A function-local static is initialised once per process, so a second SectionStandIns
    // registers nothing again, though it has a log of its own. The lambda's result exists just to
    // give the static a value.
    static const bool added = [] {
      // An element added to these skins should leave the list above, or a later miss of it would
      // still be accepted. The raw string ends at the first closing parenthesis followed by a
      // double quote, so the markup must not contain that pair.
      hv::AddSkinSource(L"platformxtml:ScheduleFormOptions.xml", R"(<skin>
          <column name="ScheduleFormLocation" width="fill">
            <text name="LocationTitleStatic"/>
            <edit name="LocationEdit" width="fill"/>
          </column>
          <column name="ScheduleFormOptions" width="fill">
            <text name="PasswordTitleStatic"/>
            <check name="PasswordButton"/>
            <edit name="PasswordEdit" width="fill"/>
            <text name="SettingsTitleStatic"/>
            <check name="muteBtn"/>
            <check name="watermarkBtn"/>
            <button name="ScheduleWaterMarkBtn" hidden="true"/>
            <check name="loginUserOnlyBtn"/>
            <check name="allowAutoEnterWaitingRoomBtn"/>
            <check name="allowEnterBeforeHost"/>
            <check name="MeetingLiveBtn"/>
            <check name="DocumentUpdateBtn"/>
            <row name="InternalMeetingPanel"><check name="InternalMeetingButton"/></row>
            <text name="MeetingMemberStatic"/>
            <row>
              <radio name="allMemberRadioButton"/>
              <radio name="OnlyLoginRadioButton"/>
              <radio name="EnterpriseRadioButton"/>
            </row>
            <button name="VoteInfoBtn"/>
            <button name="ScheduleDocumentBtn"/>
            <button name="ExternalHostTooptipBtn"/>
            <button name="CapacityCardBtnChange"/>
            <button name="CapacityCardBtnCancel"/>
          </column>
          <column name="ScheduleFormCalendar" width="fill">
            <radio name="calendarOutlookButton"/>
            <radio name="calendarOtherButton"/>
          </column>
        </skin>)");
      hv::AddSkinSource(L"platformxtml:ScheduleFormTime.xml", R"(<skin>
          <row name="ScheduleFormTime" width="fill">
            <edit name="StartHourEdit" width="40"/>
            <edit name="StartMinEdit" width="40"/>
            <edit name="EndHourEdit" width="40"/>
            <edit name="EndMinEdit" width="40"/>
          </row>
        </skin>)");
      hv::AddSkinSource(L"platformxtml:ScheduleFormInterpretation.xml", R"(<skin>
          <column name="ScheduleFormInterpretation" width="fill">
            <check name="SimultaneousBtn"/>
            <button name="SimTipBtn" text="?"/>
          </column>
        </skin>)");
      return true;
    }();
    (void)added;
  }
  ~SectionStandIns() {
    for (const std::string& problem : left_out_.Take()) {
      // EXPECT lets the loop go on, so one run reports all the unexpected problems, with their
      // full text.
      EXPECT_TRUE(std::ranges::any_of(kLeftOutOfTheStandIns, [&](std::string_view name) {
        // The quotes are part of the suffix, so a name has to match whole: a problem ending in
        // "EndDate" within its quotes passes, while one ending in "WeekEndDate" fails.
        return problem.ends_with("has no element \"" + std::string(name) + "\"");
      })) << problem;
    }
  }

 private:
  // As a member it exists before the constructor's body runs and until after the destructor's,
  // which reads it.
  ProblemLog left_out_;
};

}  // namespace test
