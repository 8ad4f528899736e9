#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/variant.h"
#include "hv/geometry.h"
#include "hv/menu.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

class TipsBubble;

// The rows of a meeting's detail list. A click on a row's value or buttons raises kItemEvent on
// the row, with kActionKey and, for kAction, kActionIndexKey; the list hands it to the window as
// its item event. The sub row's buttons are its view's, which binds them.
namespace meeting_detail {

inline constexpr int kItemEvent = 0x10000;
inline constexpr wchar_t kActionKey[] = L"action_id";
inline constexpr wchar_t kActionIndexKey[] = L"action_index";  // Array of int.

enum class ItemAction {
  kOpen = 1,    // The value of a key/value row, or the button of a one-button row.
  kAction = 4,  // A button of an action row: [0] or [1], or [1, j] for entry j of its menu.
};

// A button's text, colour and whether it may be pressed. A colour of std::nullopt keeps the skin's.
struct ButtonLook {
  std::wstring text;
  std::optional<hv::Color> color;
  bool enabled = false;
};

// One entry of an action row's menu.
struct MenuEntry {
  std::wstring text;
  std::optional<hv::Color> color;
};

// The colour of "#RRGGBB"; std::nullopt for an empty text, which leaves the skin's colour.
std::optional<hv::Color> ColorOf(std::string_view text);

// The name of a sub row: cut where it reaches `kSubNameWidth` (capitals and all beyond ASCII count
// two), with "..." when something was cut.
inline constexpr size_t kSubNameWidth = 23;
std::wstring ShortenedSubName(std::wstring_view name);

}  // namespace meeting_detail

// A key and its value. A green value is shown in its own panel, and cannot be clicked.
struct IMeetingDetailNormalItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("2B10790E-FDA7-452B-8A26-174E389551D1");

  virtual void SetKey(std::wstring_view text) = 0;
  // "CENTER" or "LEFTCENTER".
  virtual void SetKeyAlign(std::wstring_view alignment) = 0;
  virtual void SetKeyPadding(const hv::Insets& padding) = 0;
  virtual void SetValue(std::wstring_view text, bool green) = 0;
  // The value as plain text in place of either.
  virtual void SetPlainValue(std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IMeetingDetailNormalItem, "0A33E672-119B-4A86-A4CA-EA6237320E32");

class CMeetingDetailNormalItem : public THVCustomControl<IMeetingDetailNormalItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetKey(std::wstring_view text) override;
  void SetKeyAlign(std::wstring_view alignment) override;
  void SetKeyPadding(const hv::Insets& padding) override;
  void SetValue(std::wstring_view text, bool green) override;
  void SetPlainValue(std::wstring_view text) override;

 private:
  CHVEventListenerHelper<CMeetingDetailNormalItem> events_{this};
};

// A name, a value and one button at the end of the row.
struct IMeetingDetailMoreItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("2B10790E-FDA7-452B-8A26-174E389551D3");

  virtual void SetTitle(std::wstring_view text) = 0;
  virtual void SetValue(std::wstring_view text) = 0;
  // The button's enabled state stays the skin's; `look.enabled` gives it the hand cursor.
  virtual void SetButton(const meeting_detail::ButtonLook& look) = 0;
};
ATL_INTERFACE_ID(IMeetingDetailMoreItem, "0A33E672-119B-4A86-A4CA-EA6237320E34");

class CMeetingDetailMoreItem : public THVCustomControl<IMeetingDetailMoreItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetTitle(std::wstring_view text) override;
  void SetValue(std::wstring_view text) override;
  void SetButton(const meeting_detail::ButtonLook& look) override;

 private:
  CHVEventListenerHelper<CMeetingDetailMoreItem> events_{this};
};

// A name, a value and two buttons; the second opens a menu of further actions when it has them.
struct IMeetingDetailMuchMoreItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("C4CAECEE-917E-49D8-AB6A-EBFC91FCBE46");

  virtual void SetTitle(std::wstring_view text) = 0;
  virtual void SetValue(std::wstring_view text) = 0;
  virtual void SetFirstButton(const meeting_detail::ButtonLook& look) = 0;
  virtual void SetSecondButton(const meeting_detail::ButtonLook& look) = 0;
  // std::nullopt: the second button raises its own action instead of opening a menu.
  virtual void SetMoreActions(std::optional<std::vector<meeting_detail::MenuEntry>> entries) = 0;
};
ATL_INTERFACE_ID(IMeetingDetailMuchMoreItem, "1C63C3DD-F45A-4B82-A7CD-4177CA9D3AB8");

class CMeetingDetailMuchMoreItem : public THVCustomControl<IMeetingDetailMuchMoreItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetTitle(std::wstring_view text) override;
  void SetValue(std::wstring_view text) override;
  void SetFirstButton(const meeting_detail::ButtonLook& look) override;
  void SetSecondButton(const meeting_detail::ButtonLook& look) override;
  void SetMoreActions(std::optional<std::vector<meeting_detail::MenuEntry>> entries) override;

 private:
  void OnSecondButtonClick();
  void ShowMoreMenu();

  CHVEventListenerHelper<CMeetingDetailMuchMoreItem> events_{this};
  std::optional<std::vector<meeting_detail::MenuEntry>> more_actions_;
  hv::Ref<IHVMenu> menu_;
};

// A sub row: a name, a value, an icon whose tip shows while the pointer is on it, and three
// operation buttons, hidden while their text is empty.
struct IMeetingDetailSubItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("2B10790E-FDA7-452B-8A26-174E389551D2");

  virtual void SetTitle(std::wstring_view text) = 0;
  virtual void SetShowIcon(bool show) = 0;
  virtual void SetIconTip(std::wstring_view text) = 0;
  virtual void SetValue(std::wstring_view text) = 0;
  // `index` 0 to 2; any other changes nothing.
  virtual void SetOperation(int index, const meeting_detail::ButtonLook& look) = 0;
};
ATL_INTERFACE_ID(IMeetingDetailSubItem, "0A33E672-119B-4A86-A4CA-EA6237320E33");

class CMeetingDetailSubItem : public THVCustomControl<IMeetingDetailSubItem> {
 public:
  static constexpr const wchar_t* kOperationButtons[] = {
      L"SubListItemOperation", L"SubListItemOperation1", L"SubListItemOperation2"};

  CMeetingDetailSubItem();
  ~CMeetingDetailSubItem() override;

  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetTitle(std::wstring_view text) override;
  void SetShowIcon(bool show) override;
  void SetIconTip(std::wstring_view text) override;
  void SetValue(std::wstring_view text) override;
  void SetOperation(int index, const meeting_detail::ButtonLook& look) override;

 private:
  void OnIconPointer(bool inside);
  void ShowIconTip();
  void HideIconTip();

  CHVEventListenerHelper<CMeetingDetailSubItem> events_{this};
  hv::Ref<IHVFrame> icon_;
  std::wstring tip_;
  std::shared_ptr<TipsBubble> bubble_;
  bool tip_shown_ = false;
  bool icon_shown_ = false;
};

// A separator line between groups of rows.
struct IMeetingDetailSplitItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("2B10790E-FDA7-452B-8A26-174E389551D0");
};
ATL_INTERFACE_ID(IMeetingDetailSplitItem, "0A33E672-119B-4A86-A4CA-EA6237320E31");

class CMeetingDetailSplitItem : public THVCustomControl<IMeetingDetailSplitItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
};
