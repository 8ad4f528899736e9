#pragma once

#include <string>

#include "uikit/control/search_list.h"
#include "uikit/element/custom_window.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"

// The members found for what the user types as an invitee, one nickname a row, in a pop-up that
// leaves the keyboard with the search edit. The arrow keys move the highlight and Enter or a click
// takes it: the search-list template then reports the nickname to its observers.
class CScheduleInviteSearchListWindow
    : public TOVCustomSearchList<THVCustomPopupWin<IOVSearchList>> {
 public:
  static constexpr CLSID kClassId = ATL::ParseGuid("2C8E1572-EA75-461B-A535-AB6C1530C60B");

  // "xmluri" of `attributes` names the skin, whose "Container" holds the rows. The data source
  // holds the array "query_list" of members.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  // The nickname of the row taken last.
  const std::wstring& chosen_text() const { return chosen_text_; }

 private:
  // SearchResults
  int TableViewGetItemCount() override;
  ATL::CComPtr<IHVFrame> TableViewCreateItem(int index, IHVFrame* parent) override;
  void TableViewUpdateItem(int index, bool selected, IHVFrame* row) override;
  std::optional<std::wstring> TableViewSelectItem(int index) override;
  void ShowListWindow(bool show) override { Show(show ? SW_SHOWNOACTIVATE : SW_HIDE); }

  void CreateTable(IHVFrame* container);
  // Null, after a log line, when there is no such member.
  ATL::CComPtr<IZRData> MemberAt(int index);
  void OnRowClicked(IZRData* data);
  void PreMessage(hv::Message& message);

  std::wstring chosen_text_;
  CHVEventListenerHelper<CScheduleInviteSearchListWindow> events_{this};
  CHVMessageListenerHelper<CScheduleInviteSearchListWindow> messages_{this};
};
