/*
 * Turns the model's variants into plain structs and draws them as foldable rows with detail lines.
 * Create finds a row's elements and adds its listeners once; SetData may then be called again and
 * again, and each call restyles the row and rebuilds its lines. The listeners read data_ and sink_
 * at the moment of the event, so they report the row that was set last. A click on the fold arrow
 * only tells the sink: the lines change with the next SetData.
 */
#include "ui/setting/account/account_setting_item.h"

#include "contract/setting_account.h"
#include "hv/drawing.h"
#include "hv/events.h"
#include "uikit/element/object_map.h"
#include "util/app_text.h"

REGISTER_CLASS(CAccountSettingItem, IAccountSettingItem::kClassId);
REGISTER_CLASS(CAccountSettingItemDetail, IAccountSettingItemDetail::kClassId);

namespace {

using namespace contract::setting_account;

constexpr wchar_t kItemSkin[] = L"platformxtml:SettingAccount.xml|AccountSettingItem";
constexpr wchar_t kDetailSkin[] = L"platformxtml:SettingAccount.xml|AccountMoreInfoItem";
constexpr hv::Color kOpenPanel = 0xFFF8F8F8;
constexpr hv::Color kClosedPanel = 0xFFFFFFFF;
// A type-3 row's button, whose text is the row's content, centres it down its height: it keeps
// the size of the other rows' buttons.
constexpr int kContentButtonTextFormat = DT_VCENTER;

// "#RRGGBB"; black when missing.
hv::Color ColorOf(const framework::Variant& data, const char* key) {
  return util::app::ColorFromUtf8(data.GetStr(key), "#000000");
}

// Takes buttons too, as a detail line's title is one. An element that the skin lacks is passed
// over.
void SetText(IHVStatic* element, const std::wstring& text, hv::Color color) {
  if (!element) return;
  element->SetText(text);
  element->SetTextColor(color);
}

}  // namespace

AccountItemData ParseAccountItemData(const framework::Variant& row) {
  AccountItemData data{
      .type = row.GetInt32(kRowType),
      .title = row.GetWStr(kTitle),
      .desc = row.GetWStr(kTips),
      .content = row.GetWStr(kContent),
      .content_tips = row.GetWStr(kContentTips),
      .btn_title = row.GetWStr(kButtonTitle),
      .title_color = ColorOf(row, kTitleColor),
      .content_color = ColorOf(row, kContentColor),
      .btn_title_color = ColorOf(row, kButtonColor),
      .fold_btn_visibility = row.GetBool(kFoldShown),
      .show_detail = row.GetBool(kShowDetail),
  };
  // Details are optional: anything but an array leaves the row without lines.
  if (row[kDetails].IsArray()) {
    for (const framework::Variant& detail : row[kDetails].AsArray()) {
      data.details.push_back(ParseAccountDetailData(detail));
    }
  }
  // Done after all fields are read, because it overwrites some of them. With the content "Manage"
  // and the button title "Open", the button reads "Manage" in the content's colour, the content
  // becomes empty, and "Open" is dropped. Empty content leaves the button without a title, and
  // SetData then hides it.
  if (data.type == kContentButtonRow) {
    data.action_text_format = kContentButtonTextFormat;
    data.btn_title = std::exchange(data.content, std::wstring());
    data.btn_title_color = data.content_color;
  }
  return data;
}

std::wstring TextAlignOfFormat(UINT format) {
  // DT_LEFT and DT_TOP are 0 and cannot be tested for, so they are what remains when no other flag
  // is set. If both flags of a direction are set, centring wins.
  const wchar_t* across = (format & DT_CENTER)  ? L"center"
                          : (format & DT_RIGHT) ? L"right"
                                                : L"left";
  const wchar_t* down = (format & DT_VCENTER)  ? L"center"
                        : (format & DT_BOTTOM) ? L"bottom"
                                               : L"top";
  // The horizontal part comes first: DT_VCENTER alone gives "left center", and DT_CENTER |
  // DT_BOTTOM gives "center bottom".
  return std::wstring(across) + L" " + down;
}

AccountDetailData ParseAccountDetailData(const framework::Variant& detail) {
  return {.btn_title = detail.GetWStr(kButtonTitle),
          .date = detail.GetWStr(kDate),
          .title = detail.GetWStr(kTitle),
          .btn_title_color = ColorOf(detail, kButtonColor),
          .date_color = ColorOf(detail, kDateColor),
          .title_color = ColorOf(detail, kTitleColor),
          .freezed = detail.GetBool(kFrozen)};
}

// ---- A detail line ----------------------------------------------------------------------------

HRESULT CAccountSettingItemDetail::Create(IHVElement* parent, IZRData* /*attributes*/) {
  // On failure it returns before any element is looked up or any listener added.
  const HRESULT result = LoadSkin(kDetailSkin, parent);
  if (FAILED(result)) return result;
  title_frame_ = FindChild<IHVFrame>(L"titleFrame");
  title_ = FindChild<IHVButton>(L"Title");
  freeze_ = FindChild<IHVFrame>(L"Freeze");
  info_ = FindChild<IHVStatic>(L"Info");
  info_date_ = FindChild<IHVStatic>(L"InfoDate");
  // Calls a copy, so that the function stays alive to its end even if its own work clears or
  // replaces on_click_.
  events_.Add(title_, hv::event::kClick, hv::event::kClick, [this](int, IHVFrame*, IZRData*) {
    if (const auto on_click = on_click_) on_click();
  });
  return S_OK;
}

void CAccountSettingItemDetail::FinalDestroy() {
  // The listeners go first, so that no click arrives while the rest is taken down.
  events_.Clear();
  on_click_ = nullptr;
  CustomControl::FinalDestroy();
}

void CAccountSettingItemDetail::SetData(const AccountDetailData& data) {
  data_ = data;
  SetText(title_, data.btn_title, data.btn_title_color);
  SetText(info_date_, data.date, data.date_color);
  SetText(info_, data.title, data.title_color);
  if (freeze_) freeze_->SetHidden(!data.freezed);
  if (title_frame_) title_frame_->SetHidden(data.btn_title.empty());
}

// ---- A row -------------------------------------------------------------------------------------

HRESULT CAccountSettingItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  const HRESULT result = LoadSkin(kItemSkin, parent);
  if (FAILED(result)) return result;
  panel_ = FindChild<IHVFrame>(L"Panel");
  details_frame_ = FindChild<IHVFrame>(L"Details");
  more_ = FindChild<IHVButton>(L"More");
  tips_ = FindChild<IHVButton>(L"Tips");
  title_ = FindChild<IHVStatic>(L"Title");
  info_ = FindChild<IHVStatic>(L"Info");
  action_ = FindChild<IHVButton>(L"Action");
  namespace event = hv::event;
  // The focus is read now, while the arrow that was used still exists; the tab may make the rows
  // anew before the details are shown.
  events_.Add(more_, event::kToggled, event::kToggled, [this](int, IHVFrame*, IZRData*) {
    if (sink_) sink_->OnItemFoldClick(data_.type, more_->HasFocus());
  });
  events_.Add(action_, event::kClick, event::kClick, [this](int, IHVFrame*, IZRData*) {
    if (sink_) sink_->OnItemActionClick(data_.type);
  });
  // Each listener captures its own value of show: entering the icon asks for the help, leaving it
  // takes the help away.
  for (const bool show : {true, false}) {
    const int id = show ? event::kPointerEnter : event::kPointerLeave;
    events_.Add(tips_, id, id, [this, show](int, IHVFrame*, IZRData*) {
      if (sink_) sink_->OnItemTips(show, data_.desc, tips_);
    });
  }
  // The keyboard reads the help where the pointer cannot.
  events_.Add(tips_, event::kFocusChanged, event::kFocusChanged,
              [this](int, IHVFrame*, IZRData* data) {
                if (sink_) sink_->OnItemTips(data->GetBool(L"bFocus"), data_.desc, tips_);
              });
  return S_OK;
}

void CAccountSettingItem::FinalDestroy() {
  events_.Clear();
  // The lines' callbacks point at this row, so the lines are let go before it is.
  ClearDetails();
  CustomControl::FinalDestroy();
}

void CAccountSettingItem::SetData(const AccountItemData& data) {
  // Kept whole, since the listeners and RebuildDetails read the row from here and not from the
  // argument.
  data_ = data;
  if (more_) {
    // Hidden and toggled states are set both ways, because the list can hand a used frame the data
    // of another row.
    more_->SetHidden(!data.fold_btn_visibility);
    more_->SetToggled(data.show_detail);
  }
  if (tips_) tips_->SetHidden(data.desc.empty());
  SetText(title_, data.title, data.title_color);
  SetText(info_, data.content, data.content_color);
  if (action_) {
    action_->SetHidden(data.btn_title.empty());
    action_->SetText(data.btn_title);
    // The button has a text colour for each pointer state, while the model gives one; setting all
    // three keeps the text the same under the pointer.
    for (const auto state :
         {hv::PointerState::kNormal, hv::PointerState::kHover, hv::PointerState::kPressed}) {
      action_->SetStateTextColor(state, data.btn_title_color);
    }
    if (!data.content_tips.empty()) action_->SetToolTip(data.content_tips);
    // 0 means that no format was asked for. It is not passed on, as TextAlignOfFormat would turn
    // it into "left top" and override the skin.
    if (data.action_text_format != 0) {
      action_->SetTextAlign(TextAlignOfFormat(static_cast<UINT>(data.action_text_format)));
    }
  }
  if (panel_)
    panel_->SetBackground(hv::MakeColorDrawing(data.show_detail ? kOpenPanel : kClosedPanel));
  RebuildDetails();
}

void CAccountSettingItem::ClearDetails() {
  // The list is emptied before the first line is reset, so code that runs during a reset finds no
  // half-removed lines in details_.
  for (auto& line : std::exchange(details_, {})) line.Reset();
}

void CAccountSettingItem::RebuildDetails() {
  ClearDetails();
  // Comes after the clearing, so that folding a row removes its lines. A row with three details
  // shows three lines when it is unfolded and has its arrow, and otherwise none.
  if (!details_frame_ || !data_.fold_btn_visibility || !data_.show_detail) return;
  for (const AccountDetailData& detail : data_.details) {
    const auto line = CreateElement<CAccountSettingItemDetail>(details_frame_);
    // A line that cannot be made is left out, and the others still appear.
    if (!line) continue;
    line->SetData(detail);
    // Goes through the row and reads sink_ at the click, so a sink set after the lines were made
    // is still the one told.
    line->SetOnTitleClick([this] {
      if (sink_) sink_->OnItemDetailClick();
    });
    details_.emplace_back(line.Get());
  }
}

ATL::CComPtr<IAccountSettingItem> CreateAccountSettingItem(IHVElement* parent) {
  return ATL::CComPtr<IAccountSettingItem>(CreateElement<CAccountSettingItem>(parent).Get());
}
