// The module's own elements. Each wraps one of HV's, the inner element, and hands it every
// operation that it does not override. HV treats the wrapper as the element. A list row looks like
// this:
//
//   class CMeetingItem : public THVCustomControl<> {
//    public:
//     HRESULT Create(IHVElement* parent, IZRData*) override {
//       return LoadSkin(L"platformxtml:HomeView.xml|MeetingItemFrame", parent);
//     }
//     void SetSubject(std::wstring_view text) { FindChild<IHVStatic>(L"subject")->SetText(text); }
//   };
//
//   ATL::CComPtr<CMeetingItem> row = CreateElement<CMeetingItem>(parent);
//
// A class that skins make or code finds by name also has an interface, which derives virtually from
// IHVControl, and a REGISTER_CLASS line (object_map.h). Work that may call back into the object
// belongs in Create and FinalDestroy, not in the constructor or the destructor.
#pragma once

#include <utility>

#include "atl/object.h"
#include "hv/frame.h"
#include "hv/owned.h"
#include "uikit/element/element_helpers.h"

namespace uikit {

// The element, frame and control levels. An override that still wants HV's behaviour calls this
// class's operation of the same name.
class CustomControl : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                      public virtual IHVControl,
                      public IHVEventSupporter,
                      public IHVMessageSupporter,
                      public IHVMessageHandler,
                      public IHVCalcSizeSupporter {
 public:
  // A class changes these by declaring them again. Only one with a name enters the registry.
  static constexpr bool kAggregatable = false;
  static constexpr const wchar_t* kFriendlyName = nullptr;

  CustomControl();
  virtual ~CustomControl();

  // They tie and untie the inner element, so no class may hide them.
  virtual HRESULT FinalConstruct() final;
  virtual void FinalRelease() final;

  HRESULT InternalQueryInterface(REFIID iid, void** out);
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override = 0;
  ULONG STDMETHODCALLTYPE AddRef() override = 0;
  ULONG STDMETHODCALLTYPE Release() override = 0;

  // IHVElement
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  bool IsDestroyed() override;
  void OnRemoved() override;
  HRESULT SetMetadata(IZRData* attributes) override;
  void SetOuter(IHVElement* outer) override;
  hv::Element* GetImplementation() override;
  void SetName(std::wstring_view name) override;
  std::wstring GetName() override;
  void SetData(IZRData* data) override;
  IZRData* GetData() override;
  IHVFrame* FindChild(std::wstring_view name) override;
  IHVFrame* GetParent() override;
  std::vector<ATL::CComPtr<IHVFrame>> GetChildren() override;
  void AddDestroyListener(IHVElementDestroyListener* listener) override;
  void RemoveDestroyListener(IHVElementDestroyListener* listener) override;

  // IHVFrame
  HRESULT AddFrame(IHVFrame* child, IZRData* layout) override;
  HRESULT InsertFrame(IHVFrame* child, int index) override;
  HRESULT DelFrame(IHVFrame* child) override;
  void SetHidden(bool hidden) override;
  bool IsHidden() override;
  bool IsVisible() override;
  void Show(int command) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() override;
  void SetRect(const RECT& rect) override;
  RECT GetRect() override;
  void SetPosition(POINT position) override;
  void SetSize(SIZE size) override;
  RECT GetRectInWindow() override;
  RECT GetScreenRect() override;
  void SetMinSize(SIZE size) override;
  void SetMaxSize(SIZE size) override;
  void SetMargin(const hv::Insets& margin) override;
  hv::Insets GetMargin() override;
  void SetPadding(const hv::Insets& padding) override;
  hv::Insets GetPadding() override;
  void SetAlignment(std::wstring_view alignment) override;
  void SetContentAlignment(std::wstring_view alignment) override;
  void SetFillWidth(bool fill) override;
  void SetFillHeight(bool fill) override;
  void SetAutoSize(bool width, bool height) override;
  void SetZOrder(int z_order) override;
  void UpdateLayout() override;
  void Invalidate() override;
  void InvalidatePart(const RECT& rect) override;
  void SetBackground(IHVDrawing* drawing) override;
  IHVDrawing* GetBackground() override;
  void SetForeground(IHVDrawing* drawing) override;
  IHVDrawing* GetForeground() override;
  void SetBorder(IHVDrawing* drawing) override;
  void SetOpacity(int opacity) override;
  int GetOpacity() override;
  void SetRotation(float degrees) override;
  void SetStyle(std::wstring_view style) override;
  std::wstring GetStyle() override;
  void SetOwnCanvas(bool own_canvas) override;
  void SetToolTip(std::wstring_view text) override;
  std::wstring GetToolTip() override;
  void ShowToolTipBeside(const RECT& beside) override;
  void SetCursor(std::wstring_view cursor) override;
  void SetMouseTransparent(bool transparent) override;
  void SetTabPassesOver(bool passes_over) override;
  void SetTabStopBefore(IHVFrame* child) override;
  void SetCancelsByEscape(bool cancels) override;
  void SetPressedByEnter(bool pressed) override;
  void SetFocus() override;
  bool HasFocus() override;
  bool ShowsKeyboardFocus() override;
  IHVWin* GetWindow() override;
  HWND GetHwnd() override;
  IHVFrame* FrameFromPoint(POINT screen_point) override;

  // IHVControl
  bool IsHovered() override;

  // IHVEventSupporter
  void AddListener(int id, IHVEventListener* listener) override;
  void AddRangeListener(int first, int last, IHVEventListener* listener) override;
  void AddAllEventsListener(IHVEventListener* listener) override;
  void AddNameListener(std::string_view name, IHVEventListener* listener) override;
  void RemoveListener(IHVEventListener* listener) override;
  void RemoveListenerForId(int id, IHVEventListener* listener) override;
  void RemoveAllListeners() override;
  void FireEvent(int id, IZRData* data) override;
  void FireNameEvent(std::string_view name, IZRData* data) override;

  // IHVMessageSupporter
  void AddListener(IHVMessageListener* listener) override;
  void RemoveListener(IHVMessageListener* listener) override;

  // IHVMessageHandler
  void HandleMessage(hv::Message& message) override;

  // IHVCalcSizeSupporter
  SIZE CalcSize(int max_width, int max_height) override;

  // As ::FindChild, which reports a miss, and ::FindOptionalChild, which does not, in this
  // control's skin: empty, and harmless to call, when there is no such descendant of that kind.
  template <typename Interface>
  hv::Ref<Interface> FindChild(std::wstring_view name) {
    return ::FindChild<Interface>(inner_.Get(), name);
  }
  template <typename Interface>
  hv::Ref<Interface> FindOptionalChild(std::wstring_view name) {
    return ::FindOptionalChild<Interface>(inner_.Get(), name);
  }

  IHVControl* GetInnerFrame() const { return inner_; }

 protected:
  explicit CustomControl(ATL::CComPtr<IHVControl> inner);

  // In place of the inner element's Create: builds it from `skin` under `parent`.
  HRESULT LoadSkin(std::wstring_view skin, IHVElement* parent);

  template <typename Interface>
  ATL::CComPtr<Interface> InnerAs() const {
    return ATL::QueryAs<Interface>(inner_);
  }

 private:
  const ATL::CComPtr<IHVControl> inner_;
};

// Adds a class's own interface to one of the forwarding levels.
template <typename Level, typename Interface>
class WithInterface : public Level, public virtual Interface {
 public:
  BEGIN_COM_MAP(WithInterface)
    COM_INTERFACE_ENTRY(Interface)
    COM_INTERFACE_ENTRY_CHAIN(Level)
  END_COM_MAP()

 protected:
  template <typename... Args>
  WithInterface(const Args&... args) : Level(args...) {}
};

}  // namespace uikit

template <typename Interface = IHVControl>
using THVCustomControl = uikit::WithInterface<uikit::CustomControl, Interface>;

// Makes a T from `args` and creates it under `parent`. Null when that fails.
template <typename T, typename... Args>
ATL::CComPtr<T> CreateElement(IHVElement* parent, Args&&... args) {
  hv::Owned<T> element(ATL::MakeObject<T>(std::forward<Args>(args)...));
  if (!element || FAILED(element.Get()->Create(parent, nullptr))) return nullptr;
  return element.Release();
}
