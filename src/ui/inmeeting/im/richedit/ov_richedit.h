#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hv/menu.h"
#include "hv/owned.h"
#include "ui/inmeeting/im/richedit/rich_edit_ctrl.h"
#include "ui/inmeeting/im/richedit/rich_ole.h"
#include "uikit/element/custom_rich_edit.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/element/timer_callback.h"

// The chat's rich edit: the input box and the message lists. It has the chat's look, copies and
// pastes through the chat's clipboard codecs, has a menu of edit commands, tries a paste again
// while another program holds the clipboard, and tells its pictures when they are selected and
// when they may have scrolled into or out of view.
class COVRichEditCtrl : public uikit::WithInterface<uikit::CustomSystemRichEdit, IOVRichEditCtrl>,
                        public IOVRichText {
 public:
  static constexpr CLSID kClassId = ATL::ParseGuid("BC359A9A-EAE7-43A6-99A0-2D5767D3A184");
  static constexpr UINT kCutCommand = 0xE123;
  static constexpr UINT kCopyCommand = 0xE122;
  static constexpr UINT kPasteCommand = 0xE125;
  static constexpr UINT kSelectAllCommand = 0xE12A;
  static constexpr ZRTimerId kRetryPasteTimer = 101;
  static constexpr ZRTimerId kCheckVisibleTimer = 102;
  static constexpr int kRetryPasteIntervalMs = 50;
  static constexpr int kRetryPasteLimit = 20;
  // Between the baselines of its paragraphs, at least (the paragraph format's rule 3).
  static constexpr LONG kLineSpacingTwips = 330;
  static constexpr BYTE kLineSpacingAtLeast = 3;

  COVRichEditCtrl();

  // How many pastes are being tried again, over all rich edits.
  static int paste_retries();

  // IHVElement
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  // IOVRichEditCtrl
  HRESULT STDMETHODCALLTYPE SetParaAlignment(WORD alignment) override;
  HRESULT STDMETHODCALLTYPE GetTextLength(LONG* length) override;
  HRESULT STDMETHODCALLTYPE EnableContextMenu(BOOL enabled) override;
  HRESULT STDMETHODCALLTYPE ShowContextMenu(int x, int y) override;
  HRESULT STDMETHODCALLTYPE TryToPaste() override;
  HRESULT STDMETHODCALLTYPE InsertOleObject(IZRRichOleObj* object) override;
  HRESULT STDMETHODCALLTYPE HitTestOleObject(int x, int y, IZRRichOleObj** object) override;

  // IOVRichText, for the codecs
  CHARRANGE GetSelection() override;
  void SetSelection(CHARRANGE range) override;
  WORD GetSelectionType() override;
  std::wstring GetTextRange(LONG start, LONG end) override;
  std::wstring GetSelectedText() override;
  void ReplaceSelection(std::wstring_view text, bool can_undo) override;
  LONG GetLimitText() override;
  LONG GetTextLength() override;
  ATL::CComPtr<IUnknown> GetOleObjectAt(LONG position) override;
  std::vector<PlacedObject> GetOleObjectsIn(LONG start, LONG end) override;
  void HideSelection(bool hide) override;
  DWORD GetEventMask() override;
  void SetEventMask(DWORD mask) override;
  void NotifyChanged() override;
  bool IsReadOnly() override { return CustomSystemRichEdit::IsReadOnly(); }
  HWND GetNativeWindow() override { return GetHwnd(); }
  bool InsertPicture(const std::wstring& path) override;
  void RefusePictureNotLocal() override { FireEvent(chat_richedit::kPictureNotLocal, nullptr); }
  size_t PictureRoom() override;
  void RefusePicturesOverLimit() override { FireEvent(chat_richedit::kPicturesLeftOut, nullptr); }
  // The most objects that a paste or a drop fills it to; without a limit they bring any number.
  void SetPictureLimit(size_t limit) { picture_limit_ = limit; }

  // Tells of a scroll that the text services made while their notices were off.
  void NotifyScrolled() { FireEvent(hv::event::kRichEditScrolled, nullptr); }

  // The links of the text are told by whoever wrote them: the id of the link that holds a
  // character position, or empty. Over a link the pointer is the hand, and a click raises
  // chat_richedit::kLinkClicked with its id. The text services draw a link of their own in a
  // colour that no format changes, so the writer gives its runs their look itself.
  using LinkFinder = std::function<std::wstring(LONG position)>;
  void SetLinkFinder(LinkFinder finder) { link_finder_ = std::move(finder); }
  // The id of the link under a point of the window's client area, or empty.
  std::wstring LinkAt(POINT point);

 private:
  void ApplyLook();
  ATL::CComPtr<IRichEditOle> RichEditOle();
  void OnRightClick(hv::Message& message);
  void OnPasteKey(hv::Message& message);
  // In a text that is only read: the context-menu key and Shift+F10 open the menu at the caret,
  // and Enter or Space press the object beside it, as a click does.
  void OnReadingKey(hv::Message& message);
  // The menu of a right click at `screen`, a point of the screen in device pixels.
  void OpenMenuAt(POINT screen);
  // Where the character at `cp` begins, in the window's client area.
  POINT ClientPointOf(LONG cp);
  // Where the caret's line ends below, in the window's client area.
  POINT CaretLineFoot();
  bool PressObjectBesideCaret();
  // The keyboard reaches an object as the pointer does: its tip shows beside it.
  void ShowTipBesideCaret();
  void OnReadingKeyUp(hv::Message& message);
  void AddMenuItem(IHVMenu* menu, UINT command, const wchar_t* text_id, bool enabled);
  void OnMenuCommand(int id, IHVFrame* item, IZRData* data);
  void OnTimer(ZRTimerId id);
  HRESULT PasteAndLog();
  void OnNotify(int id, IHVFrame* sender, IZRData* data);
  void OnViewChanged();
  void CheckObjectsVisible();
  // Gives the object under the pointer its clicks and its cursor.
  void ForwardToObject(hv::Message& message);
  // Gives the link under the pointer the hand and its clicks.
  void ForwardToLink(hv::Message& message, POINT point);
  void ShowObjectTip(IZRRichOleObj* object);

  CHVMessageListenerHelper<COVRichEditCtrl> messages_{this};
  CHVEventListenerHelper<COVRichEditCtrl> events_{this};
  ATL::CComPtr<COVRichOle> rich_ole_;
  bool context_menu_enabled_ = true;
  CHARRANGE selected_range_ = {};  // As the objects were last told.
  CZRTimerCallbackPtr<COVRichEditCtrl> timer_{this, &COVRichEditCtrl::OnTimer};
  hv::OwnedMenu menu_;
  // The objects in the text, which are told when they may have come into or gone out of view.
  std::vector<ATL::CComPtr<IOVRichBaseObj>> objects_;
  LONG object_count_ = 0;    // Of all objects, those of the text services' own among them.
  std::wstring object_tip_;  // Lent by the object under the pointer.
  bool visibility_check_due_ = false;
  LinkFinder link_finder_;
  size_t picture_limit_ = SIZE_MAX;
};

// The chat rich edit of that name under `root`, with what its text can do; null, and reported,
// when there is none.
inline COVRichEditCtrl* FindChildChatRichEdit(IHVElement* root, std::wstring_view name) {
  return dynamic_cast<COVRichEditCtrl*>(FindChildRichEditCtrl(root, name).Get());
}
