#pragma once

#include <string>

#include "atl/object.h"
#include "ui/inmeeting/im/richedit/rich_ole_object.h"
#include "uikit/element/timer_callback.h"
#include "xvisor/text.h"
#include "xvisor/texture.h"

// The send status at the end of a message in the list: a spinner once a send has taken a
// second, the error mark of a failed one (a click on it resends), and in a record the words.
class COVRichStatusObj : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                         public CZRRichMsgObject<IOVRichStatusObj>,
                         public CZRRichOleObjSelectExt<IOVRichOleObjSelectExt>,
                         public ATL::IProvideClassInfoImpl {
 public:
  static constexpr CLSID kClassId = ATL::ParseGuid("4AAB9036-0313-48F2-8D89-EAA4F021CEE8");
  static constexpr ZRTimerId kLoadingDelayTimer = 1001;
  static constexpr int kLoadingDelayMs = 1000;
  static constexpr int kIconSide = 14;  // Logical pixels.
  static constexpr wchar_t kLoadingIcon[] = L"res:app\\im_wnd\\icon_msg_loading.png";
  static constexpr wchar_t kErrorIcon[] = L"res:app\\im_wnd\\icon_msg_error.png";
  static constexpr wchar_t kErrorDisabledIcon[] = L"res:app\\im_wnd\\icon_msg_error_disable.png";

  BEGIN_COM_MAP(COVRichStatusObj)
    COM_INTERFACE_ENTRY(IZRRichOleObj)
    COM_INTERFACE_ENTRY(IOleObject)
    COM_INTERFACE_ENTRY(IViewObject)
    COM_INTERFACE_ENTRY(IOleInPlaceObjectWindowless)
    COM_INTERFACE_ENTRY(IOleInPlaceObject)
    COM_INTERFACE_ENTRY2(IOleWindow, IOleInPlaceObjectWindowless)
    COM_INTERFACE_ENTRY(IOVRichStatusObj)
    COM_INTERFACE_ENTRY(IOVRichBaseObj)
    COM_INTERFACE_ENTRY(IOVRichOleObjSelectExt)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IProvideClassInfo)
  END_COM_MAP()

  COVRichStatusObj() = default;
  ~COVRichStatusObj() override = default;

  void FinalRelease();

  // IOVRichBaseObj
  HRESULT STDMETHODCALLTYPE ReleaseResource() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE CheckVisible() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetStatus(LONGLONG status) override;

  // IOVRichStatusObj
  HRESULT STDMETHODCALLTYPE SetResendEnable(BOOL enabled) override;
  HRESULT STDMETHODCALLTYPE SetShowLoading(BOOL show) override;
  HRESULT STDMETHODCALLTYPE SetShowFailText(BOOL show) override;

  // What the mark shows now: an icon path or nothing, and the words.
  const std::wstring& icon_path() const { return icon_path_; }
  const std::wstring& text() const { return text_.text(); }
  // In device pixels.
  SIZE size() const { return size_; }

 protected:
  HRESULT OnDraw(HDC dc, const RECT* bounds) override;
  LRESULT OnMessage(hv::Message* message, BOOL* handled) override;
  std::wstring ToolTip() const override;

 private:
  void UpdateStatusShow();
  void OnTimer(ZRTimerId id);
  bool ResendsOnClick() const { return resend_enabled_ && status_ == 3; }

  BOOL resend_enabled_ = TRUE;
  BOOL show_loading_ = FALSE;
  BOOL loading_delay_passed_ = FALSE;
  BOOL show_fail_text_ = FALSE;
  LONGLONG status_ = 0;
  std::wstring icon_path_;
  xvisor::TexturePtr icon_;
  xvisor::TextLayout text_;
  bool text_made_ = false;
  SIZE size_ = {};
  CZRTimerCallbackPtr<COVRichStatusObj> timer_{this, &COVRichStatusObj::OnTimer};
};
