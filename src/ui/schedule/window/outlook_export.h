// The calendar export of a scheduled meeting: an Outlook appointment, made on a thread of the
// system's pool so that the window that asks never waits for Outlook.
#pragma once

#include <windows.h>

#include <string>

#include "framework/variant.h"
#include "uikit/view/app_view.h"

namespace schedule {

// What the export posts to the window that asked for it, with wParam and lParam 0.
inline constexpr UINT kMsgOutlookExportDone = 0x901;  // The appointment is shown to the user.
// No appointment could be made, or it lacked its subject or times, or it could not be shown.
inline constexpr UINT kMsgOutlookExportFailed = 0x902;

// The entry that a calendar share (contract::schedule_complete::Property::kShareToCalendar) asks to
// export, completed with the addresses and the text of its mail; null when the share is for another
// calendar than Outlook.
framework::Variant OutlookEntryOf(const framework::Variant& share);

// Queues the export of `entry`, a calendar entry of contract/schedule_complete.h (kSubject, kUrl,
// kBeginTime, kEndTime, kMessage, kToRecipients), and answers at once. False when the pool refused
// the work, in which case nothing will be posted.
bool ExportToOutlook(const framework::Variant& entry, HWND notify);

// Hands a calendar file to the program that the system opens calendar files with, and tells the
// user through `view` that the meeting is open there, or, where nothing opened it, that the file
// was made and where it lies.
void OpenCalendarFile(AppView& view, const std::wstring& path);

// A share for another calendar than Outlook opens the meeting's calendar file. False when the share
// is for Outlook or names no file.
bool OpenInOtherCalendar(AppView& view, const framework::Variant& share);

// The work item: takes the job that ExportToOutlook made, and deletes it when it ends. It enters a
// single-threaded apartment of its own and touches nothing of the views.
DWORD WINAPI OutlookExportProc(void* job);

}  // namespace schedule
