#include "ui/setting/record/setting_record_view.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "basalt/i18n.h"
#include "hv/button.h"
#include "hv/events.h"
#include "hv/text.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/dialog/progress_bar_dialog.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/number.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

using namespace contract::setting_record;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingRecord.xml|TabFrameRecord";
constexpr wchar_t kFolderSkin[] = L"platformxtml:SettingRecord.xml|MeetingSettingItemDirPath";
constexpr wchar_t kCloudSkin[] = L"platformxtml:SettingRecord.xml|MeetingSettingItemCloudSpace";

// The longest path that the system takes at all, in characters with its terminating zero.
constexpr size_t kLongestPath = 32767;

// The bar counts hundredths of a percent.
constexpr int kProgressRange = 10000;

// Frames are reused only within a type; a row of another kind has none.
enum ItemType { kCloud = 0, kFolder = 1, kOther = 2 };

const SettingPageRegistration kPage(contract::setting::Tab::kRecord, [](SettingView& window,
                                                                        IHVFrame* container) {
  return window.CreateTabPage<SettingRecordView>(kModelId, container);
});

}  // namespace

std::wstring SettingRecordView::WithTrailingBackslash(std::wstring path) {
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path.push_back(L'\\');
  return path;
}

bool SettingRecordView::EnsureDirectory(const std::wstring& path) {
  if (path.empty() || path.size() >= kLongestPath) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0;
  }
  // A trailing separator names the same folder.
  std::wstring folder = path;
  while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  // Each level from the outermost in, ended in place: only the last one's answer counts.
  for (size_t end = folder.find_first_of(L"\\/", 1); end != std::wstring::npos;
       end = folder.find_first_of(L"\\/", end + 1)) {
    const wchar_t separator = std::exchange(folder[end], L'\0');
    CreateDirectoryW(folder.c_str(), nullptr);
    folder[end] = separator;
  }
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

void SettingRecordView::OnSettingItemClick(const std::string& name) {
  const auto found = std::ranges::find(rows_, name, &RecordSettingItem::name);
  if (found != rows_.end()) SendAction(Action::kClickItem, Variant::Object({{kId, found->id}}));
}

hv::Ref<IHVFrame> SettingRecordView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  if (const hv::Ref<IHVFrame> list = FindChildFrame(main_wnd_, L"ListViewFrame")) {
    CreateListView(list);
    NotifyDataChanged(true);
  }
  return main_wnd_;
}

void SettingRecordView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRows, &SettingRecordView::OnRowsChanged);
  Subscribe(model, Property::kFolder, &SettingRecordView::OnFolderChanged);
  Subscribe(model, Property::kFolderChangeable, &SettingRecordView::OnFolderChangeableChanged);
  Subscribe(model, Property::kOpenFolder, &SettingRecordView::OpenRecordFolder);
}

void SettingRecordView::OnActivate() {
  // The rows bind their own elements when they are filled; these are the ones filled already.
  BindFolderClicks(main_wnd_);
  BindClick(FindOptionalChild<IHVButton>(main_wnd_, L"LinkPrivacy"), Action::kManageCloud);
}

void SettingRecordView::BindFolderClicks(IHVFrame* frame) {
  BindClick(FindChildButton(frame, L"OpenButton"), Action::kOpenFolder);
  if (arrow_) {
    events_.Add(arrow_, hv::event::kClick, hv::event::kClick,
                [this](int, IHVFrame*, IZRData*) { ChooseRecordFolder(); });
  }
  if (path_edit_) {
    events_.Add(path_edit_, hv::event::kClick, hv::event::kClick,
                [this](int, IHVFrame*, IZRData*) { OnDirPathClicked(); });
  }
}

void SettingRecordView::OnDeactivate() {
  messages_.Clear();
  events_.Clear();
}

int SettingRecordView::GetItemType(int index) {
  if (index < 0 || index >= GetItemCount()) return kOther;
  switch (rows_[index].id) {
    case kFolderRow:
      return kFolder;
    case kCloudRow:
      return kCloud;
    default:
      return kOther;
  }
}

ATL::CComPtr<IHVFrame> SettingRecordView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const RecordSettingItem row = rows_[request.index];
  if (row.id != kFolderRow && row.id != kCloudRow) return nullptr;
  const hv::Ref<IHVFrame> frame =
      request.ReuseOrLoad(row.id == kFolderRow ? kFolderSkin : kCloudSkin);
  if (!frame) return nullptr;
  if (row.id == kFolderRow) {
    FillDirPathRow(frame, row);
  } else {
    FillCloudSpaceRow(frame, row);
  }
  return ATL::CComPtr<IHVFrame>(frame.Get());
}

void SettingRecordView::OnRowsChanged(const Variant& rows) {
  if (!rows.IsArray()) return;
  rows_.clear();
  for (const Variant& item : rows.AsArray()) {
    RecordSettingItem row;
    row.name = item.GetStr(kName);
    row.desc = item.GetStr(kDesc);
    row.id = item.GetInt32(kId);
    row.checked = item.GetBool(kChecked);
    if (row.id == kFolderRow) {
      row.record_audio_checked = item.GetBool(kRecordAudioChecked);
      row.keep_file_checked = item.GetBool(kKeepFileChecked);
      row.small_video_text = item.GetStr(kSmallVideoText);
      row.audio_text = item.GetStr(kAudioText);
      row.keep_files_text = item.GetStr(kKeepFilesText);
      keep_files_tips_ = util::Utf8ToUtf16(item.GetStr(kKeepFilesTips));
    } else if (row.id == kCloudRow) {
      row.tips = item.GetStr(kTips);
      row.manage_text = item.GetStr(kManageText);
      row.used_percent_visible = item.GetBool(kUsedPercentVisible);
      row.used_percent_value = item.GetDouble(kUsedPercentValue);
    }
    rows_.push_back(std::move(row));
  }
  // Before the frame is built, the list asks for the rows when it is made.
  if (root_frame()) NotifyDataChanged(true);
}

void SettingRecordView::OnFolderChanged(const Variant& folder) {
  SetDirPathText(util::Utf8ToUtf16(folder.AsStr()));
}

void SettingRecordView::OnFolderChangeableChanged(const Variant& changeable) {
  folder_changeable_ = changeable.AsBool();
  if (arrow_) arrow_->SetHidden(!folder_changeable_);
}

void SettingRecordView::FillDirPathRow(IHVFrame* frame, const RecordSettingItem& row) {
  // A list that is filled anew may give the row another frame, whose elements are the ones shown.
  path_edit_ = FindChildEdit(frame, L"DirPathEdit");
  SetChildStaticText(frame, L"title", row.name);
  SetDirPathText(util::Utf8ToUtf16(row.desc));
  arrow_ = FindChildImage(frame, L"DirPathArrowImg");

  BindFolderClicks(frame);
  if (arrow_) arrow_->SetHidden(!folder_changeable_);

  struct Switch {
    const wchar_t* name;
    bool checked;
    const std::string& text;
    Action action;
  };
  const Switch switches[] = {
      {L"RecordOnSideButtonSwitch", row.checked, row.small_video_text, Action::kSmallVideoClicked},
      {L"SameTimeRecordAudioFileSwitch", row.record_audio_checked, row.audio_text,
       Action::kRecordAudioClicked},
      {L"RecordKeepTempRecordFilesSwitch", row.keep_file_checked, row.keep_files_text,
       Action::kKeepFilesClicked},
  };
  for (const Switch& item : switches) {
    const hv::Ref<IHVCheckButton> button = FindChildCheckButton(frame, item.name);
    if (!button) continue;
    // Set before binding, so that only the user's clicks are sent.
    events_.RemoveElement(button);
    button->SetChecked(item.checked);
    button->SetText(util::Utf8ToUtf16(item.text));
    events_.Add(button, hv::event::kCheckChanged, hv::event::kCheckChanged,
                [this, action = item.action](int, IHVFrame*, IZRData*) { SendAction(action); });
  }

  keep_tips_button_ = FindChildButton(frame, L"ButtonKeepTipsInfo");
  if (keep_tips_button_) {
    messages_.RemoveFrame(keep_tips_button_);
    messages_.AddForSender(keep_tips_button_, hv::MessageId::kPointerEnter,
                           [this](hv::Message&) { ShowTips(keep_tips_button_); });
    messages_.AddForSender(keep_tips_button_, hv::MessageId::kPointerLeave,
                           [this](hv::Message&) { HideTipsBubble(); });
  }
}

void SettingRecordView::FillCloudSpaceRow(IHVFrame* frame, const RecordSettingItem& row) {
  SetChildStaticText(frame, L"title", row.name);
  SetChildStaticText(frame, L"cloudinfo", row.desc);
  SetChildStaticText(frame, L"spaceinfo", row.tips);
  SetChildButtonText(frame, L"LinkPrivacy", row.manage_text);
  progress_ = FindChildProgressBar(frame, L"ProgressBar");
  if (progress_) progress_->SetRange(0, kProgressRange);
  if (progress_) {
    // Hidden, the bar leaves its place to the line below it.
    progress_->SetHidden(!row.used_percent_visible);
    if (row.used_percent_visible) {
      const double position = util::ClampNumber(row.used_percent_value, 0, 100, 0) * 100.0;
      progress_->SetPos(static_cast<int>(std::trunc(position)));
    }
  }
  BindClick(FindChildButton(frame, L"LinkPrivacy"), Action::kManageCloud);
}

void SettingRecordView::SetDirPathText(const std::wstring& path) {
  if (!path_edit_) return;
  // About one unit of width for every 8 pixels, less a reserve. In logical pixels, as the text's
  // size is: counted in the screen's, the budget would outgrow the box on a screen above 100 %.
  const hv::Insets margin = path_edit_->GetMargin();
  const int units = (path_edit_->GetWidth() + margin.left + margin.right) / 8 - 8;
  const size_t budget = static_cast<size_t>(std::max(units, 0));
  folder_path_ = path;
  std::wstring shown = util::app::CutTextByWidth(path, budget);
  if (shown != path) shown += L"...";
  path_edit_->SetText(shown);
  path_edit_->SetToolTip(path);
}

void SettingRecordView::ChooseRecordFolder() {
  // It opens at the folder now set, unless that has gone.
  const DWORD attributes = GetFileAttributesW(folder_path_.c_str());
  const bool exists = !folder_path_.empty() && attributes != INVALID_FILE_ATTRIBUTES &&
                      (attributes & FILE_ATTRIBUTE_DIRECTORY);
  const std::optional<std::wstring> chosen =
      util::shell().browse_for_folder({.owner = GetForegroundWindow(),
                                       .title = ZRLoadString(L"IDS_SETTING_RECORD_FOLDER_TITLE"),
                                       .start = exists ? folder_path_ : std::wstring()});
  if (!chosen || chosen->empty()) return;
  // A network path keeps the two backslashes that begin it.
  const std::wstring folder = WithTrailingBackslash(*chosen);
  SetDirPathText(folder);
  SendAction(Action::kFolderChosen, util::Utf16ToUtf8(folder));
}

void SettingRecordView::OnDirPathClicked() {
  if (!folder_changeable_) return;
  SendAction(Action::kPathClicked);
  ChooseRecordFolder();
}

void SettingRecordView::OpenRecordFolder() {
  if (folder_path_.empty()) return;
  // A folder that cannot be made is still handed to the shell, which says so.
  EnsureDirectory(folder_path_);
  util::shell().open({.directory = folder_path_, .show = SW_SHOWNORMAL});
}

std::wstring SettingRecordView::GetTipsText(IHVFrame* element) const {
  return element && element == keep_tips_button_.Get() ? keep_files_tips_ : std::wstring();
}

void SettingRecordView::ShowTips(IHVFrame* anchor) {
  const std::wstring text = GetTipsText(anchor);
  if (text.empty() || !hv::helper::IsFrameWindowActive(main_wnd_)) return;
  ShowTipsBubble(text, anchor, {.only_in_foreground = true});
}

void SettingRecordView::BindClick(IHVElement* element, Action action) {
  if (!element) return;
  events_.Add(element, hv::event::kClick, hv::event::kClick,
              [this, action](int, IHVFrame*, IZRData*) { SendAction(action); });
}
