/*
 * Shows the push targets that the model sends and turns the user's clicks and typing into actions.
 * Attach must come first, because the setters look their elements up in window_ or use list_.
 * SetTargets stores the targets and resets the list view, whose adapter calls back for the row
 * count and the row frames. FillRow stores a target's id and link on the row's buttons, and the
 * click handlers read them from there. SetForm loads one target into the form and remembers its
 * id, which Save and the delete button send back.
 */
#include "ui/inmeeting/view/live/live_push_targets.h"

#include <utility>

#include "basalt/data.h"
#include "hv/events.h"
#include "uikit/control/item_events.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::live;
using framework::Variant;

constexpr wchar_t kRowSkin[] = L"platformxtml:MeetingLiveWnd.xml|CustomPushListItem";
constexpr wchar_t kTitleEdit[] = L"CustomConfigName";
// FillRow writes these keys and BagString reads them; they name entries in the bag on a row's
// buttons.
constexpr wchar_t kBagPushId[] = L"push_id";
constexpr wchar_t kBagPlayUrl[] = L"play_url";

// A row's two heights: with and without the viewing link.
constexpr SIZE kRowWithLink = {436, 66};
constexpr SIZE kRowWithoutLink = {436, 42};

// Ties one edit to its error static and to the model's keys: `value` is the text in both
// directions, `hint` the placeholder, `error` the message, and `error_shown` the flag that decides
// whether the message and the danger border show.
struct Field {
  const wchar_t* edit;
  const wchar_t* error_static;
  const char* value;
  const char* hint;
  const char* error;
  const char* error_shown;
};
// Attach, SetTexts, SetForm and Save run over this table, so the edit and the error static of an
// entry must both exist in the skin.
constexpr Field kFields[] = {
    {kTitleEdit, L"CustomConfigNameErr", kPushTitle, kFormNameHint, kPushTitleError,
     kShowPushTitleError},
    {L"CustomConfigPushUrl", L"CustomConfigPushUrlErr", kPushUrl, kFormPushUrlHint, kPushUrlError,
     kShowPushUrlError},
    {L"CustomConfigPushSecret", L"CustomConfigPushSecretErr", kPushSecret, kFormPushSecretHint,
     kPushSecretError, kShowPushSecretError},
    {L"CustomConfigPlayUrl", L"CustomConfigPlayUrlErr", kPlayUrl, kFormPlayUrlHint, kPlayUrlError,
     kShowPlayUrlError},
};

// A null element and one without a bag both give an empty string, which OnRowClicked takes as no
// target.
std::string BagString(IHVFrame* element, const wchar_t* key) {
  IZRData* const bag = element ? element->GetData() : nullptr;
  return bag ? util::Utf16ToUtf8(bag->GetString(key)) : std::string();
}

}  // namespace

LivePushTargets::LivePushTargets(uikit::CallbackOwner owner, Send send)
    : events_(owner), row_events_(owner), send_(std::move(send)) {}

void LivePushTargets::Attach(IHVFrame* window) {
  window_ = window;
  list_ = FindChild<IOVListView>(window, L"CustomLiveListView");
  list_->SetAdapter(adapter_);
  events_.Add(FindChildFrame(window, L"CustomLiveAddBtn"), hv::event::kClick, hv::event::kClick,
              [this](int, IHVFrame*, IZRData*) {
                // The new target's id is made here, so the model receives it together with the
                // request to add.
                send_(Action::kAddTarget,
                      Variant::Object({{kPushId, util::app::CreateGuidString()}}));
              });
  // Back sends the same action as the save button, but with an empty argument in place of the
  // form, so the typed text does not go with it.
  events_.Add(FindChildFrame(window, L"Back"), hv::event::kClick, hv::event::kClick,
              [this](int, IHVFrame*, IZRData*) { send_(Action::kSaveTarget, {}); });
  events_.Add(FindChildFrame(window, L"CustomConfigSave"), hv::event::kClick, hv::event::kClick,
              [this](int, IHVFrame*, IZRData*) { Save(); });
  events_.Add(FindChildFrame(window, L"CustomConfigDel"), hv::event::kClick, hv::event::kClick,
              [this](int, IHVFrame*, IZRData*) {
                // The id is read at the click, so it is that of the form which SetForm loaded
                // last.
                send_(Action::kDeleteTarget, Variant::Object({{kPushId, edited_push_id_}}));
              });
  // The title edit gets two listeners: this one for its text and, as an entry of kFields, the one
  // for its focus below.
  events_.Add(FindChildFrame(window, kTitleEdit), hv::event::kTextChanged, hv::event::kTextChanged,
              [this](int, IHVFrame*, IZRData*) { OnTitleChanged(); });
  for (const Field& field : kFields) {
    events_.Add(FindChildFrame(window, field.edit), hv::event::kFocusChanged,
                hv::event::kFocusChanged,
                [this](int, IHVFrame* edit, IZRData* event) { OnFieldFocusChanged(edit, event); });
  }
}

void LivePushTargets::Detach() {
  events_.Clear();
  row_events_.Clear();
  // The adapter calls GetItemCount and GetItemFrame on this object, so the list gives it up before
  // list_ is released.
  if (list_) list_->SetAdapter(nullptr);
  list_.Reset();
  window_.Reset();
}

void LivePushTargets::SetTexts(const Variant& texts) {
  for (const Field& field : kFields) {
    const hv::Ref<IHVEdit> edit = FindChildEdit(window_, field.edit);
    edit->SetPlaceholder(texts.GetWStr(field.hint));
  }
  // A length of zero or less leaves the edit's own limit in place. OnTitleChanged reads the limit
  // back from the edit.
  const int max_length = texts.GetInt32(kFormNameMaxLength);
  if (max_length > 0) FindChildEdit(window_, kTitleEdit)->SetMaxLength(max_length);
}

void LivePushTargets::SetAvailable(bool available) {
  // The flag is kept as well as applied, since MeetingLiveView reads it through available() to
  // enable the check button of the meeting's own target.
  available_ = available;
  for (const wchar_t* name : {L"CustomLiveHeadFrame", L"CustomLiveListFrame"}) {
    FindChildFrame(window_, name)->SetHidden(!available);
  }
}

void LivePushTargets::SetTargets(const Variant& targets) {
  const hv::Ref<IHVButton> add = FindChildButton(window_, L"CustomLiveAddBtn");
  add->SetEnabled(targets.GetBool(kEnableAdd));
  add->SetToolTip(targets.GetWStr(kAddTooltip));
  targets_ = targets[kTargetList];
  if (!targets_.IsArray()) return;
  // The adapter takes its count and rows from targets_, so the new value is stored before the list
  // view is told to reset.
  list_->OnDataSetChanged(/*reset=*/true);
  FindChildFrame(window_, L"CustomLiveListFrame")->SetHidden(targets_.empty());
}

void LivePushTargets::SetForm(const Variant& form) {
  // The text that the form loads is accepted as it is, whatever the limit says.
  last_accepted_title_ = form.GetWStr(kPushTitle);
  for (const Field& field : kFields) {
    const hv::Ref<IHVEdit> edit = FindChildEdit(window_, field.edit);
    // If this raises kTextChanged, OnTitleChanged finds the title equal to last_accepted_title_
    // and leaves it alone, even when it is over the limit.
    edit->SetText(form.GetWStr(field.value));
    const bool error = form.GetBool(field.error_shown);
    SetChildStaticTextFromVariant(window_, form, field.error_static, field.error);
    FindChildFrame(window_, field.error_static)->SetHidden(!error);
    edit->SetStyle(error ? L"frame-border-danger" : L"frame-border-normal");
  }
  const bool can_delete = form.GetBool(kShowDelete);
  FindChildFrame(window_, L"CustomConfigDel")->SetHidden(!can_delete);
  // The save button moves with the delete button: its first margin is 32 while both show and 203
  // when it stands alone.
  FindChildFrame(window_, L"CustomConfigSave")->SetMargin({can_delete ? 32 : 203, 0, 0, 0});
  edited_push_id_ = form.GetStr(kPushId);
}

// ---- The list ---------------------------------------------------------------------------------

int LivePushTargets::GetItemCount() const { return static_cast<int>(targets_.AsArray().size()); }

ATL::CComPtr<IHVFrame> LivePushTargets::GetItemFrame(const uikit::ItemRequest& request) {
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  // A reused row may have shown another target, so FillRow sets the visible state of its controls
  // both ways, not just when something is on.
  if (row) FillRow(row, targets_[request.index]);
  return ATL::CComPtr<IHVFrame>(row.Get());
}

void LivePushTargets::FillRow(IHVFrame* row, const Variant& target) {
  const bool enabled = target.GetBool(kEnableOperate);
  const bool link_hidden = target.GetBool(kIsPlayUrlHidden);
  const ATL::CComPtr<IZRData> bag = Util::Data::CreateZRData();
  bag->SetString(kBagPushId, target.GetWStr(kPushId));
  // A hidden link stays out of the bag too, so the row's buttons carry only the id.
  if (!link_hidden) bag->SetString(kBagPlayUrl, target.GetWStr(kPlayUrl));

  SetChildStaticTextFromVariant(row, target, L"CustomLiveName", kTargetTitle);
  const hv::Ref<IHVButton> setting = FindChildButton(row, L"CustomLiveSettingBtn");
  setting->SetText(target.GetWStr(kSettingText));
  setting->SetEnabled(enabled);

  const hv::Ref<IHVStatic> status = FindChildStatic(row, L"CustomLiveStatus");
  status->SetHidden(!target.GetBool(kStatusVisible));
  status->SetText(target.GetWStr(kStatusText));
  const hv::Ref<IHVButton> error = FindChildButton(row, L"CustomLiveErr");
  error->SetHidden(!target.GetBool(kErrorVisible));
  error->SetToolTip(target.GetWStr(kErrorTooltip));
  const hv::Ref<IHVButton> retry = FindChildButton(row, L"CustomLiveRetry");
  retry->SetHidden(!target.GetBool(kRetryVisible));
  retry->SetText(target.GetWStr(kRetryText));
  retry->SetEnabled(enabled);

  const hv::Ref<IHVCheckButton> check = FindChildCheckButton(row, L"CustomLiveCheckBtn");
  check->SetChecked(target.GetBool(kIsChecked));
  check->SetText(target.GetWStr(kCheckText));
  check->SetEnabled(enabled);

  if (!link_hidden) SetChildStaticTextFromVariant(row, target, L"CustomLiveUrl", kPlayUrl);
  FindChildFrame(row, L"CustomLiveShareFrame")->SetHidden(link_hidden);
  // The row shrinks with its share frame: 66 high with the link, 42 without it.
  FindChildFrame(row, L"CustomLiveStack")->SetSize(link_hidden ? kRowWithoutLink : kRowWithLink);

  const hv::Ref<IHVFrame> copy = FindChildFrame(row, L"CustomLiveUrlCopyBtn");
  for (IHVFrame* element : std::initializer_list<IHVFrame*>{setting, retry, check, copy}) {
    if (element) element->SetData(bag);
  }
  // The returned handler holds `this` and the action by value, as it runs long after on_click has
  // gone. It gets the target from the clicked button's bag, not from a row index.
  const auto on_click = [this](Action action) {
    return [this, action](int, IHVFrame* button, IZRData*) { OnRowClicked(action, button); };
  };
  row_events_.Add(setting, hv::event::kClick, hv::event::kClick, on_click(Action::kEditTarget));
  row_events_.Add(retry, hv::event::kClick, hv::event::kClick, on_click(Action::kRetryTarget));
  row_events_.Add(check, hv::event::kClick, hv::event::kClick, on_click(Action::kToggleTarget));
  row_events_.Add(copy, hv::event::kClick, hv::event::kClick,
                  [this](int, IHVFrame* button, IZRData*) { OnCopyClicked(button); });
}

void LivePushTargets::OnRowClicked(Action action, IHVFrame* button) {
  const std::string push_id = BagString(button, kBagPushId);
  if (push_id.empty()) return;
  send_(action, Variant::Object({{kPushId, push_id}}));
}

void LivePushTargets::OnCopyClicked(IHVFrame* button) {
  hv::helper::CopyTextToClipboard(util::Utf8ToUtf16(BagString(button, kBagPlayUrl)));
  // True marks the link of one of the host's targets; MeetingLiveView sends the same action with
  // false for the meeting's own link.
  send_(Action::kCopied, true);
}

// ---- The form ---------------------------------------------------------------------------------

void LivePushTargets::OnTitleChanged() {
  const hv::Ref<IHVEdit> edit = FindChildEdit(window_, kTitleEdit);
  const std::wstring title = edit->GetText();
  const int limit = edit->GetMaxLength();
  // With a limit of 20, a title of weighted length 20 becomes the accepted one, and a title of 21
  // falls through to be undone. Without a positive limit, any title is accepted.
  if (limit <= 0 || util::WeightedLength(title, 2) <= static_cast<size_t>(limit)) {
    last_accepted_title_ = title;
    return;
  }
  // Setting the text can raise kTextChanged again. The comparison ends that round, since the edit
  // then already holds the accepted title.
  if (title != last_accepted_title_) edit->SetText(last_accepted_title_);
}

void LivePushTargets::OnFieldFocusChanged(IHVFrame* edit, IZRData* event) {
  const bool focused = event->GetBool(L"bFocus");
  // This replaces the danger border that SetForm may have set; the error text below the field is
  // left as it was.
  edit->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
  if (focused) return;
  // An edit that loses the focus drops its selection and puts the caret at the start.
  if (const hv::Ref<IHVEdit> text = ATL::QueryAs<IHVEdit>(edit)) text->SetSel(0, 0);
}

void LivePushTargets::Save() {
  auto form = Variant::Object({{kPushId, edited_push_id_}});
  // The texts go out unchecked, under the same keys that SetForm reads them from.
  for (const Field& field : kFields) form.Set(field.value, GetChildEditText(window_, field.edit));
  send_(Action::kSaveTarget, form);
}
