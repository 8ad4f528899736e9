#pragma once

#include <memory>
#include <string>

#include "atl/object.h"
#include "hv/images.h"
#include "ui/inmeeting/im/richedit/rich_ole_object.h"
#include "uikit/element/timer_callback.h"
#include "xvisor/text.h"

namespace chat_richedit {

// What a picture's display and extent sizes come to, in device pixels.
struct PictureSizes {
  SIZE display;  // The picture is drawn at this size, centred in the object.
  SIZE extent;   // The object's size in the text: the display size cut to the max side.
};

// Fits a picture of `image` pixels between `min_side` and `max_side`; an image whose size is
// unknown takes `unknown`.
PictureSizes FitPicture(SIZE image, int max_side, int min_side, SIZE unknown);

// The percentage that a progress from 0 to 1 shows: "0%" to "100%", rounded down.
std::wstring ProgressText(double progress);

}  // namespace chat_richedit

// A picture in a chat rich edit: a sent or received picture in the message list, or one being
// written in the input. While its message is being sent it shows dimmed with a spinner and the
// percentage; while it is being downloaded, or has no file, a placeholder. Far out of view it
// gives its frames' memory back.
class COVRichPicObj : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                      public CZRRichMsgObject<IOVRichPicObj>,
                      public CZRRichOleObjSelectExt<IOVRichOleObjSelectExt>,
                      public ATL::IProvideClassInfoImpl {
 public:
  static constexpr CLSID kClassId = ATL::ParseGuid("541B6C7C-EDDC-48CE-87C8-B42565CD5CD0");
  static constexpr ZRTimerId kWaitingTimer = 1000;
  static constexpr ZRTimerId kReloadTimer = 1001;
  static constexpr ZRTimerId kEmptyTimer = 1002;
  static constexpr int kWaitingIntervalMs = 200;
  static constexpr int kEmptyDelayMs = 10000;
  static constexpr int kWaitingFrames = 12;
  // Logical pixels.
  static constexpr int kMaxSide = 128;
  static constexpr int kMaxSideLarge = 158;
  static constexpr int kMinSide = 60;
  static constexpr SIZE kUnknownSize = {100, 60};
  static constexpr int kWaitingSize = 20;

  // Where the object lies against the rich edit's view.
  enum VisibleState { kNeverChecked = 0, kVisible = 1, kNear = 2, kFar = 3 };

  BEGIN_COM_MAP(COVRichPicObj)
    COM_INTERFACE_ENTRY(IZRRichOleObj)
    COM_INTERFACE_ENTRY(IOleObject)
    COM_INTERFACE_ENTRY(IViewObject)
    COM_INTERFACE_ENTRY(IOleInPlaceObjectWindowless)
    COM_INTERFACE_ENTRY(IOleInPlaceObject)
    COM_INTERFACE_ENTRY2(IOleWindow, IOleInPlaceObjectWindowless)
    COM_INTERFACE_ENTRY(IOVRichPicObj)
    COM_INTERFACE_ENTRY(IOVRichBaseObj)
    COM_INTERFACE_ENTRY(IOVRichOleObjSelectExt)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IProvideClassInfo)
  END_COM_MAP()

  COVRichPicObj();
  ~COVRichPicObj() override;

  HRESULT FinalConstruct();
  void FinalRelease();

  // IOVRichBaseObj
  HRESULT STDMETHODCALLTYPE ReleaseResource() override;
  HRESULT STDMETHODCALLTYPE CheckVisible() override;
  HRESULT STDMETHODCALLTYPE SetStatus(LONGLONG status) override;

  // IOVRichPicObj
  HRESULT STDMETHODCALLTYPE GetShowFilePath(BSTR* path) override;
  HRESULT STDMETHODCALLTYPE GetCurrentTexture(xvisor::TexturePtr* texture) override;
  HRESULT STDMETHODCALLTYPE SetImagePath(BSTR path) override;
  HRESULT STDMETHODCALLTYPE GetImagePath(BSTR* path) override;
  HRESULT STDMETHODCALLTYPE SetDownloadState(BOOL local_file_expected,
                                             LONG download_status) override;
  HRESULT STDMETHODCALLTYPE SetProgress(double progress) override;
  HRESULT STDMETHODCALLTYPE SetMaxSizeLarge(BOOL large) override;
  HRESULT STDMETHODCALLTYPE FitHeight(LONG pixels) override;

  // For tests and the list: what is drawn, and at what size.
  const std::wstring& shown_path() const { return shown_path_; }
  SIZE display_size() const { return display_size_; }
  SIZE extent_size() const { return extent_size_; }
  const std::wstring& progress_text() const { return progress_text_.text(); }
  int waiting_frame() const { return waiting_frame_; }
  bool resources_released() const { return resources_released_; }
  VisibleState GetVisibleState();

 protected:
  HRESULT OnDraw(HDC dc, const RECT* bounds) override;
  LRESULT OnMessage(hv::Message* message, BOOL* handled) override;

 private:
  void UpdateShowPath();
  void CalcShowSize();
  void NextWaitingFrame();
  void EnsurePlayer();
  void OnPlayerFrame();
  void OnTimer(ZRTimerId id);

  bool path_changed_ = false;
  LONGLONG status_ = 0;
  BOOL local_file_expected_ = FALSE;
  LONG download_status_ = 0;
  std::wstring image_path_;
  std::wstring shown_path_;
  double progress_ = 0;
  SIZE display_size_ = {};
  SIZE extent_size_ = {};
  SIZE waiting_size_ = {};
  std::unique_ptr<Util::HV::ImagePlayer> player_;
  xvisor::TexturePtr waiting_image_;
  xvisor::TextLayout progress_text_;
  int waiting_frame_ = 0;
  CZRTimerCallbackPtr<COVRichPicObj> timer_{this, &COVRichPicObj::OnTimer};
  VisibleState visible_state_ = kNeverChecked;
  bool resources_released_ = false;
  int max_side_;
  int min_side_;
  int fit_height_ = 0;  // 0: none.
};
