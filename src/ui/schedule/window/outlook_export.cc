/*
 * Exports a scheduled meeting to a calendar: as an Outlook appointment made through automation on
 * a pool thread, or as a file handed to the system. For Outlook, ExportToOutlook passes a job to
 * OutlookExportProc, which owns it from then on, runs Export and posts the result to the window
 * named in the job.
 */
#include "ui/schedule/window/outlook_export.h"

#include <objbase.h>
#include <oleauto.h>

#include <memory>

#include "atl/automation.h"
#include "basalt/i18n.h"
#include "contract/schedule_complete.h"
#include "util/date_time.h"
#include "util/log.h"
#include "util/outlook.h"
#include "util/shell/shell.h"

namespace schedule {
namespace {

using namespace contract::schedule_complete;
using framework::Variant;
using util::outlook::OutlookItem;

// What the pool thread owns: the entry, and the window that hears the outcome.
struct ExportJob {
  Variant entry;
  HWND notify = nullptr;
};

// Leaves the apartment after everything made in it has been released.
class ApartmentScope {
 public:
  // S_FALSE, for a thread already in such an apartment, counts as success and needs its own
  // CoUninitialize; a failed call must not be paired with one.
  ApartmentScope() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ApartmentScope(const ApartmentScope&) = delete;
  ApartmentScope& operator=(const ApartmentScope&) = delete;
  ~ApartmentScope() {
    if (entered_) CoUninitialize();
  }

 private:
  bool entered_;
};

// An automation date counts days from 30 December 1899, so the start of 1970 is 25569.0 and noon
// that day 25569.5. A VT_DATE owns no memory, so nobody has to clear it.
VARIANT DateOf(int64_t seconds) {
  VARIANT value = {};
  value.vt = VT_DATE;
  value.date = util::UnixTimeToVariantTime(static_cast<uint64_t>(seconds));
  return value;
}

// Without the collection the appointment simply gets no recipients, and an address that cannot be
// added does not stop the next.
void AddRecipients(OutlookItem& item, const Variant& addresses) {
  const std::unique_ptr<OutlookItem> recipients = item.GetItemProperty(L"Recipients");
  if (!recipients) return;
  for (const Variant& address : addresses.AsArray()) {
    const ATL::CComVariant argument(address.AsWStr());
    recipients->InvokeMethod(L"Add", argument);
  }
}

// The appointment with the entry's values, shown to the user without waiting for them. One
// without its subject or times would be a wrong one, so it is not shown.
bool ShowAppointment(OutlookItem& item, const Variant& entry) {
  item.SetProperty(L"MeetingStatus", 1);
  // Only the subject and the two times count towards this flag; a place or text that could not be
  // set does not keep the appointment back.
  bool complete = item.SetProperty(L"Subject", entry.GetWStr(kSubject));
  item.SetProperty(L"Location", entry.GetWStr(kEntryUrl));
  complete &= item.SetProperty(L"StartUTC", DateOf(entry.GetInt64(kEntryBegin)));
  complete &= item.SetProperty(L"EndUTC", DateOf(entry.GetInt64(kEntryEnd)));
  item.SetProperty(L"Body", entry.GetWStr(kMessage));
  if (!complete) {
    ORVANE_LOG(Failure) << "the appointment lacks its subject or times, and is not shown";
    return false;
  }
  AddRecipients(item, entry[kToRecipients]);

  // With VARIANT_TRUE, Display would return only after the user closed the appointment, and the
  // result would be posted that late.
  VARIANT modal = {};
  modal.vt = VT_BOOL;
  modal.boolVal = VARIANT_FALSE;
  return item.InvokeMethod(L"Display", modal);
}

UINT Export(const Variant& entry) {
  // Declared first so that it is destroyed last, after the item and the Outlook object.
  const ApartmentScope apartment;
  const std::unique_ptr<util::outlook::OutlookInterface> outlook =
      util::outlook::CreateOutlookInterface();
  const std::unique_ptr<OutlookItem> item =
      outlook->CreateItem(util::outlook::ItemKind::kAppointment);
  if (!item) return kMsgOutlookExportFailed;
  return ShowAppointment(*item, entry) ? kMsgOutlookExportDone : kMsgOutlookExportFailed;
}

}  // namespace

Variant OutlookEntryOf(const Variant& share) {
  if (share.GetEnum<CalendarType>(kCalendarType) != CalendarType::kOutlook) return {};
  Variant entry = share[kShareToCalendar];
  const Variant& mail = share[kShareToEmail];
  return entry.Set(kToRecipients, mail[kToRecipients]).Set(kMessage, mail[kMessage]);
}

void OpenCalendarFile(AppView& view, const std::wstring& path) {
  if (util::shell().open({.target = path}))
    return view.ShowToastText(ZRLoadString(L"IDS_SCHEDULE_CALENDAR_OPENED"));
  view.ShowPathToast(ZRLoadString(L"IDS_SCHEDULE_CALENDAR_NOT_OPENED"),
                     ZRLoadString(L"IDS_SCHEDULE_CALENDAR_FILE_SAVED"), path);
}

// True means that the share was dealt with, not that the file opened; OpenCalendarFile tells the
// user which.
bool OpenInOtherCalendar(AppView& view, const Variant& share) {
  if (share.GetEnum<CalendarType>(kCalendarType) != CalendarType::kOther) return false;
  const std::wstring path = share.GetWStr(kIcsFilePath);
  if (path.empty()) return false;
  OpenCalendarFile(view, path);
  return true;
}

bool ExportToOutlook(const Variant& entry, HWND notify) {
  auto job = std::make_unique<ExportJob>(ExportJob{.entry = entry, .notify = notify});
  // The job may be finished and deleted before this call returns, so nothing below may read it. If
  // queueing fails, the unique_ptr still owns the job and frees it.
  if (!QueueUserWorkItem(&OutlookExportProc, job.get(), WT_EXECUTELONGFUNCTION)) {
    ORVANE_LOG(Failure) << "QueueUserWorkItem failed: " << GetLastError();
    return false;
  }
  job.release();  // The work item's now.
  return true;
}

DWORD WINAPI OutlookExportProc(void* job) {
  const std::unique_ptr<ExportJob> owned(static_cast<ExportJob*>(job));
  // The result is itself the message number to post.
  const UINT result = Export(owned->entry);
  // A window that has gone meanwhile loses the message, which is harmless.
  PostMessageW(owned->notify, result, 0, 0);
  return 0;
}

}  // namespace schedule
