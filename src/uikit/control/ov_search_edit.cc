#include "uikit/control/ov_search_edit.h"

#include <utility>

#include "uikit/element/object_map.h"
#include "uikit/helper/hv_helper_func.h"

REGISTER_CLASS(COVSearchEdit, "33DDEA50-FFFB-4836-B49C-04E4E67EAB93");

template <>
ATL::CComPtr<IOVSearchEdit> hv::Make<IOVSearchEdit>() {
  return ATL::MakeObject<COVSearchEdit>();
}

// The edit takes it off its list before it goes.
class COVSearchEdit::ListObserver : public ATL::RefCounted<IOVSearchListListner> {
 public:
  explicit ListObserver(COVSearchEdit* edit) : edit_(edit) {}

  void OnItemSelected(int index, const std::wstring& text) override {
    ATL::CComPtr<COVSearchEdit>(edit_)->OnItemSelected(index, text);
  }

 private:
  COVSearchEdit* const edit_;
};

COVSearchEdit::COVSearchEdit() : list_observer_(ATL::MakeRef<ListObserver>(this)) {}

COVSearchEdit::~COVSearchEdit() { Attach(nullptr, /*is_popup=*/false); }

HRESULT COVSearchEdit::Create(IHVElement* parent, IZRData* attributes) {
  if (const HRESULT result = CustomEdit::Create(parent, attributes); FAILED(result)) return result;
  events_.AddEventHandler(this, hv::event::kTextChanged, &COVSearchEdit::OnTextChanged);
  own_messages_.AddPreListener(this, &COVSearchEdit::PreOwnMessage);
  own_messages_.AddListener(this, &COVSearchEdit::OnOwnMessage);
  ListenToRoot();
  return S_OK;
}

void COVSearchEdit::ListenToRoot() {
  IHVFrame* const root = hv::helper::GetRootFrame(this);
  root_messages_.Clear();
  root_messages_.AddPreListener(root, &COVSearchEdit::PreRootMessage);
  root_messages_.AddListener(root, &COVSearchEdit::OnRootMessage);
}

void COVSearchEdit::SetSearchList(IOVSearchList* list) {
  if (list || list_is_popup_) Attach(list, /*is_popup=*/true);
}

void COVSearchEdit::SetSearchListControl(IOVSearchListControl* control) {
  if (control || !list_is_popup_) Attach(control, /*is_popup=*/false);
}

void COVSearchEdit::Attach(IOVSearchResults* list, bool is_popup) {
  if (list == list_) return;
  if (list_) list_->RemoveObserver(list_observer_);
  list_ = list;
  list_is_popup_ = is_popup;
  if (list_) list_->AddObserver(list_observer_);
}

void COVSearchEdit::SetSearchText(std::wstring_view text) {
  const ATL::CComPtr<COVSearchEdit> alive(this);
  const bool was_setting = std::exchange(setting_text_, true);
  SetText(text);
  setting_text_ = was_setting;
}

void COVSearchEdit::OnItemSelected(int index, const std::wstring& text) {
  const auto data = Util::Data::CreateZRData();
  data->SetString(L"selectedText", text);
  data->SetInt(L"selectedIndex", index);
  data->SetBool(L"setSearchText", true);
  FireEvent(uikit::search_event::kResultConfirmed, data);
  if (data->GetBool(L"setSearchText", /*fallback=*/true)) {
    SetSearchText(data->GetString(L"selectedText"));
  }
}

void COVSearchEdit::OnTextChanged(IZRData* data) {
  if (!setting_text_) FireEvent(uikit::search_event::kTextChanged, data);
}

void COVSearchEdit::PreOwnMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kKeyDown) {
    message.handled = OnKeyDown(message.key);
  } else if (message.id == hv::MessageId::kWheel && IsPopupShown()) {
    ScrollList(message);
    message.handled = true;
  }
}

bool COVSearchEdit::OnKeyDown(UINT key) {
  const ATL::CComPtr<IOVSearchResults> list = list_;
  if (key == VK_RETURN) {
    if (list) list->ConfirmSelection();
    return true;
  }
  // Only the list goes; a second Escape is the window's.
  if (key == VK_ESCAPE && IsPopupShown()) {
    list->ShowList(false);
    return true;
  }
  if (!list || (key != VK_UP && key != VK_DOWN)) return false;

  key == VK_UP ? list->SelectPrevious() : list->SelectNext();
  if (!list_is_popup_) return true;
  list->EnsureSelectedVisible();
  return list->IsVisible();
}

void COVSearchEdit::OnOwnMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kWheel && list_) ScrollList(message);
  if (message.id == hv::MessageId::kPaint) ReportRectChange();
  if (message.id == hv::MessageId::kHostWindowChanged) ListenToRoot();
}

// The wheel goes to the window with the keyboard, even while the pointer is on the pop-up.
void COVSearchEdit::PreRootMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kWheel || !HasFocus() || !IsPopupShown()) return;
  if (!hv::Contains(list_->GetScreenRect(), message.point)) return;
  ScrollList(message);
  message.handled = true;
}

void COVSearchEdit::OnRootMessage(hv::Message& message) {
  if (!HasPopup()) return;
  const bool click =
      message.id == hv::MessageId::kClick || message.id == hv::MessageId::kDoubleClick;
  const bool click_elsewhere = click && message.sender != static_cast<IHVFrame*>(this) &&
                               !hv::helper::IsDescendantFrame(this, message.sender);
  if (click_elsewhere || message.id == hv::MessageId::kWindowMovedOrSized) {
    ATL::CComPtr(list_)->ShowList(false);
  }
}

void COVSearchEdit::ScrollList(hv::Message wheel) {
  if (IOVTableView* table = list_->GetTableView()) Util::HV::DispatchFrameMsg(table, wheel);
}

void COVSearchEdit::ReportRectChange() {
  const RECT rect = GetRect();
  const RECT last = std::exchange(last_rect_, rect);
  if (!hv::IsEmpty(last) && rect != last) FireEvent(uikit::search_event::kRectChanged, nullptr);
}
