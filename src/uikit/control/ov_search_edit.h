#pragma once

#include <string>
#include <string_view>

#include "uikit/control/search_list.h"
#include "uikit/element/custom_edit.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"

namespace uikit::search_event {

// The text has changed, other than by SetSearchText.
inline constexpr int kTextChanged = 70536;
inline constexpr int kRectChanged = 70537;
// "selectedIndex"; in and out: "selectedText" and "setSearchText", which puts it into the edit.
inline constexpr int kResultConfirmed = 70538;

}  // namespace uikit::search_event

// An edit whose arrow keys, Enter and wheel work a list of results, which its owner fills. It has
// one list at a time: attaching one of either kind detaches the other. <search-edit>.
struct IOVSearchEdit : virtual IHVEdit {
  virtual void SetSearchList(IOVSearchList* list) = 0;
  virtual void SetSearchListControl(IOVSearchListControl* control) = 0;
  virtual void SetSearchText(std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IOVSearchEdit, "6BCB0F95-C73A-43AE-A955-9A7307D1ED49");

template <>
ATL::CComPtr<IOVSearchEdit> hv::Make<IOVSearchEdit>();

class COVSearchEdit : public THVCustomEdit<IOVSearchEdit> {
 public:
  COVSearchEdit();
  ~COVSearchEdit() override;

  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  // IOVSearchEdit
  void SetSearchList(IOVSearchList* list) override;
  void SetSearchListControl(IOVSearchListControl* control) override;
  void SetSearchText(std::wstring_view text) override;

 private:
  class ListObserver;

  void Attach(IOVSearchResults* list, bool is_popup);
  bool HasPopup() const { return list_ && list_is_popup_; }
  bool IsPopupShown() const { return HasPopup() && list_->IsVisible(); }

  void OnItemSelected(int index, const std::wstring& text);
  void OnTextChanged(IZRData* data);
  void PreOwnMessage(hv::Message& message);
  void OnOwnMessage(hv::Message& message);
  void PreRootMessage(hv::Message& message);
  void OnRootMessage(hv::Message& message);

  void ListenToRoot();
  // Answers whether the key is used up.
  bool OnKeyDown(UINT key);
  void ScrollList(hv::Message wheel);
  void ReportRectChange();

  ATL::CComPtr<IOVSearchResults> list_;
  bool list_is_popup_ = false;
  bool setting_text_ = false;
  RECT last_rect_ = {};
  const ATL::CComPtr<ListObserver> list_observer_;
  CHVEventListenerHelper<COVSearchEdit> events_{this};
  CHVMessageListenerHelper<COVSearchEdit> own_messages_{this};
  CHVMessageListenerHelper<COVSearchEdit> root_messages_{this};
};
