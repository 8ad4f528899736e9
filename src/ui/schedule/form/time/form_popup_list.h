#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "hv/frame.h"
#include "uikit/control/drop_down_box.h"
#include "uikit/control/item_adapter.h"
#include "uikit/control/ov_list_view.h"

class ScheduleMeetingView;

// A list that drops down under a button of the schedule form: a frame of its own skin laid over
// the form's root, with the program's list control in it. It is made on first use and goes with
// the form's elements. Sizes are logical.
class FormPopupList {
 public:
  struct Setup {
    std::wstring skin;       // The pop-up's frame.
    std::wstring list_name;  // The list control's name.
    SIZE list_size;
    bool centred = false;  // Rows in the middle of the list.
    IOVListViewAdpater* adapter = nullptr;
  };
  // Told of a row that the user chose, by the pointer or by Enter; not of one that the list or the
  // arrow keys mark.
  using Chosen = std::function<void(int index)>;

  FormPopupList(ScheduleMeetingView& form, Setup setup, Chosen chosen);
  FormPopupList(const FormPopupList&) = delete;
  FormPopupList& operator=(const FormPopupList&) = delete;

  // Makes the pop-up, hidden, unless it exists. False when the skin lacks it.
  bool Ensure();
  bool exists() const { return popup_ != nullptr; }
  void SetHidden(bool hidden);
  void Resize(SIZE popup, SIZE list);
  // As wide as the setup says, or wider to reach past the button that it drops from, and as tall
  // as `rows` whole rows, up to kMostRows: no row is cut.
  void ResizeToRows(int rows, std::wstring_view button_name);
  static constexpr int kMostRows = 5;
  void Reload();
  void Select(int index);
  // 5 px left of the button and 5 px above its bottom, in the form's coordinates.
  void PlaceUnder(std::wstring_view button_name);
  // True when `element` lies in the list, where a press does not close it.
  bool Holds(IHVElement* element) const;
  // Forgets the pop-up, which is made again when it is needed.
  void Release();
  // Gives the button that the list drops down from the keys of a closed box: the arrows, Home
  // and End choose a row at once, as a click on it would, and F4 and Alt+Down open the list as a
  // click on the button does. `chosen` answers the row chosen, or -1.
  void AttachBox(std::wstring_view button_name, std::function<int()> chosen);

  // A row for the adapter: the recycled frame or a new one of `skin`, as wide as the pop-up.
  ATL::CComPtr<IHVFrame> FillRow(const uikit::ItemRequest& request, std::wstring_view skin,
                                 std::wstring_view label_name, const std::string& text) const;

 private:
  void TakeKeyboard();

  ScheduleMeetingView& form_;
  Setup setup_;
  Chosen chosen_;
  hv::Ref<IHVFrame> popup_;
  hv::Ref<IOVListView> list_;
  hv::Ref<IHVFrame> opener_;  // The button that the list drops down from.
  uikit::DropDownBox box_;
};
