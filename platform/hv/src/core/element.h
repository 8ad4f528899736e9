#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basalt/diagnostics.h"
#include "core/attribute.h"
#include "core/host.h"
#include "core/inline_list.h"
#include "core/layout.h"
#include "core/listener_lists.h"
#include "core/state.h"
#include "hv/frame.h"
#include "xvisor/canvas.h"

namespace hv {

// Keeps an element and its wrapper alive. Whoever calls out to listeners holds one, and asks
// IsDestroyed before going on.
template <typename T = Element>
class Held {
 public:
  Held() = default;
  Held(T* element) : element_(element), self_(element ? element->self() : nullptr) {}

  T* get() const { return element_; }
  operator T*() const { return element_; }
  T* operator->() const { return element_; }

 private:
  T* element_ = nullptr;
  ATL::CComPtr<IHVFrame> self_;  // A wrapper holds its inner element.
};

// What Enter or Escape does to an element when no control with the focus takes the key: a skin's
// default="true" or cancel="true", as on a dialog's OK and Cancel.
enum class KeyRole { kNone, kDefault, kCancel };

// The plain control, and the base of every kind. A kind derives as
//   class Button : public Kind<IHVButton>
// and overrides the protected hooks. Everything but the public interface is in device pixels.
class Element : public virtual IHVControl,
                public IHVEventSupporter,
                public IHVMessageSupporter,
                public IHVMessageHandler,
                public IHVCalcSizeSupporter {
 public:
  Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  // Null for null.
  static Element* From(IHVElement* element);

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) final;
  ULONG STDMETHODCALLTYPE AddRef() final;
  ULONG STDMETHODCALLTYPE Release() final;

  // IHVElement
  HRESULT Create(IHVElement* parent, IZRData* attributes) final;
  void FinalDestroy() final;
  bool IsDestroyed() final { return destroyed_; }
  void OnRemoved() override {}
  HRESULT SetMetadata(IZRData* attributes) final;
  void SetOuter(IHVElement* outer) final;
  Element* GetImplementation() final { return this; }
  void SetName(std::wstring_view name) final { name_ = name; }
  std::wstring GetName() final { return name_; }
  void SetData(IZRData* data) final { data_ = data; }
  IZRData* GetData() final { return data_; }
  IHVFrame* FindChild(std::wstring_view name) final;
  IHVFrame* GetParent() final;
  std::vector<ATL::CComPtr<IHVFrame>> GetChildren() final;
  void AddDestroyListener(IHVElementDestroyListener* listener) final;
  void RemoveDestroyListener(IHVElementDestroyListener* listener) final;

  // IHVFrame
  HRESULT AddFrame(IHVFrame* child, IZRData* layout) override;
  HRESULT InsertFrame(IHVFrame* child, int index) override;
  HRESULT DelFrame(IHVFrame* child) override;
  void SetHidden(bool hidden) override;
  bool IsHidden() final { return hidden_; }
  bool IsVisible() final;
  void Show(int command) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() final { return enabled_; }
  void SetRect(const RECT& rect) final;
  RECT GetRect() final;
  void SetPosition(POINT position) final;
  void SetSize(SIZE size) final;
  RECT GetRectInWindow() final;
  RECT GetScreenRect() final;
  void SetMinSize(SIZE size) final;
  void SetMaxSize(SIZE size) final;
  void SetMargin(const Insets& margin) final;
  Insets GetMargin() final;
  void SetPadding(const Insets& padding) final;
  Insets GetPadding() final;
  void SetAlignment(std::wstring_view alignment) final;
  void SetContentAlignment(std::wstring_view alignment) final;
  void SetFillWidth(bool fill) final;
  void SetFillHeight(bool fill) final;
  void SetAutoSize(bool width, bool height) final;
  void SetZOrder(int z_order) final;
  void UpdateLayout() final { EnsureLayout(); }
  void Invalidate() final;
  void InvalidatePart(const RECT& rect) final;
  void SetBackground(IHVDrawing* drawing) final;
  IHVDrawing* GetBackground() final { return background_.Get(); }
  void SetForeground(IHVDrawing* drawing) final;
  IHVDrawing* GetForeground() final { return foreground_.Get(); }
  void SetBorder(IHVDrawing* drawing) final;
  void SetOpacity(int opacity) override;
  int GetOpacity() override { return opacity_; }
  void SetRotation(float degrees) final;
  void SetStyle(std::wstring_view style) final;
  std::wstring GetStyle() final { return style_; }
  void SetOwnCanvas(bool own_canvas) final { own_canvas_ = own_canvas; }
  void SetToolTip(std::wstring_view text) final;
  std::wstring GetToolTip() override { return tool_tip_; }
  void ShowToolTipBeside(const RECT& beside) final;
  void SetCursor(std::wstring_view cursor) final;
  void SetMouseTransparent(bool transparent) final { mouse_transparent_ = transparent; }
  void SetTabPassesOver(bool passes_over) final { tab_passes_over_ = passes_over; }
  bool tab_passes_over() const { return tab_passes_over_; }
  // Tab comes here before the siblings that lie earlier in the tree, as a bar drawn over the
  // content that it reads before.
  bool tab_first() const { return tab_first_; }
  void SetTabStopBefore(IHVFrame* child) final;
  // The child before which Tab stops here, while it is still a child; null for before all.
  Element* tab_stop_before() const;
  void SetCancelsByEscape(bool cancels) override;
  void SetPressedByEnter(bool pressed) override;
  void SetFocus() override;
  bool HasFocus() override;
  bool ShowsKeyboardFocus() override;
  IHVWin* GetWindow() final;
  HWND GetHwnd() final;
  IHVFrame* FrameFromPoint(POINT screen_point) final;

  // IHVControl
  bool IsHovered() final { return (states_ & kHover) != 0; }

  // IHVEventSupporter
  void AddListener(int id, IHVEventListener* listener) final;
  void AddRangeListener(int first, int last, IHVEventListener* listener) final;
  void AddAllEventsListener(IHVEventListener* listener) final;
  void AddNameListener(std::string_view name, IHVEventListener* listener) final;
  void RemoveListener(IHVEventListener* listener) final;
  void RemoveListenerForId(int id, IHVEventListener* listener) final;
  void RemoveAllListeners() final { event_listeners_.Clear(); }
  void FireEvent(int id, IZRData* data = nullptr) final;
  void FireNameEvent(std::string_view name, IZRData* data) final;

  // IHVMessageSupporter
  void AddListener(IHVMessageListener* listener) final;
  void RemoveListener(IHVMessageListener* listener) final;

  // IHVMessageHandler. Own handling leaves pointer messages unhandled, so that they bubble on; a
  // wheel turn or a key that it uses is marked.
  void HandleMessage(Message& /*message*/) override {}

  // IHVCalcSizeSupporter
  SIZE CalcSize(int max_width, int max_height) final;

  // ---- The tree -------------------------------------------------------------------------------

  // The wrapper if there is one: the only pointer that may leave HV.
  IHVFrame* self() { return outer_ ? outer_ : this; }
  Element* parent() const { return parent_; }
  const std::vector<Held<>>& children() const { return children_; }
  // For a window, the frame that it was made under.
  Element* owner() const { return owner_; }
  Element* root();
  // Null while the element lies in no window.
  Host* host() { return root()->AsHost(); }
  // That of `other`, as of a window whose corner this element fills.
  void TakeCornerRadiusOf(const Element& other) { corner_radius_ = other.corner_radius_; }
  // A window answers itself. It is never a child: made under a frame, it is that frame's pop-up.
  virtual Host* AsHost() { return nullptr; }
  // True for the element itself too.
  bool Contains(const Element* other) const;

  // ---- Skins ----------------------------------------------------------------------------------

  // False for an attribute that this kind does not have. The caller invalidates.
  virtual bool ApplyAttribute(const Attribute& attribute);
  // SetStyle with the theme's style of that name, found already.
  void ApplyStyle(std::wstring_view style_name, const std::vector<Attribute>& style);
  // A skin has given the element its attributes and children.
  virtual void OnSkinLoaded() {}
  // Room for that many more children, which a skin is about to add.
  void ReserveChildren(size_t count) {
    Element* container = ChildContainer();
    container->children_.reserve(container->children_.size() + count);
  }

  // ---- Layout ---------------------------------------------------------------------------------

  // In the parent's coordinates, as of the last layout.
  const RECT& bounds() const { return bounds_; }
  RECT local_bounds() const { return MakeRect({}, SizeOf(bounds_)); }
  RECT content_bounds() const { return Deflate(local_bounds(), ContentInsets()); }
  RECT BoundsInWindow() const;
  POINT ScreenToLocal(POINT screen_point);

  const LayoutParams& layout_params() const { return layout_params_; }
  // Invalidates the layout.
  LayoutParams& EditLayoutParams();

  // The natural size without margins. Cached until InvalidateLayout.
  SIZE Measure(SIZE limit);
  // Gives the element its place and lays out its subtree. Only for use during layout.
  void Arrange(const RECT& bounds);
  // The content has changed in a way that may change its size; also repaints.
  void InvalidateLayout();
  // Lays out the whole tree if it is stale, then sends the size and position messages.
  void EnsureLayout();
  // Whether a row that is too narrow may take width from it.
  virtual bool CanShrink() const;
  // Whether such a row cuts it, down to its least width, before it cuts the others.
  virtual bool GivesWayFirst() const { return false; }

  // ---- Painting -------------------------------------------------------------------------------

  // Paints the subtree. The canvas's origin is the element's.
  void Paint(xvisor::Canvas& canvas);
  void InvalidateRect(const RECT& local_rect);
  // The subtree's own opacity as painted, dimming included.
  virtual int PaintOpacity() const;

  // With kDisabled from its ancestors, and with its parent's states if it follows them.
  States states() const;
  void SetState(State state, bool on);
  bool IsEnabledInTree() const;

  // ---- Input ----------------------------------------------------------------------------------

  // Sends `message` along its route, with this element as the sender.
  void Send(Message& message);
  void Send(Message&& message) { Send(message); }
  // The two halves of the route, for a sender that acts between them. Preview answers whether the
  // message may go on; Bubble starts at this element and stops short of `until`.
  bool Preview(Message& message);
  void Bubble(Message& message, const Element* until = nullptr);
  // True for a listener that asked for this id or its range, not for all events.
  bool HasListenerFor(int id) const;

  // The deepest element that takes the pointer there, disabled ones included.
  virtual Element* HitTest(POINT local_point);
  // A click is the business of the nearest element, from the one hit upwards, that accepts it.
  virtual bool AcceptsClick() const { return HasListenerFor(event::kClick); }
  virtual void PerformClick(POINT screen_point);
  // Enter presses it when it has the focus. Other controls that Space presses or toggles, such as
  // check boxes, leave Enter to the window's default button.
  virtual bool IsPushButton() const { return AcceptsClick() && !TakesText(); }
  KeyRole key_role() const { return key_role_; }
  void SetKeyRole(KeyRole role) { key_role_ = role; }
  // A skin's escape-hides="true": a pop-up that lies in its window, which Escape hides before it
  // cancels the window, or a pop-up window that Escape hides; either raises kPopupAutoHidden.
  bool hides_by_escape() const { return hides_by_escape_; }
  // True for what is dragged: it stays pressed when the held pointer leaves it.
  virtual bool FollowsDrag() const { return false; }
  virtual bool IsFocusable() const { return focusable_; }
  // Tab stops here. A control that lies in a group that takes one stop, as a radio button among
  // others does, stops Tab only where the group does.
  virtual bool StopsTab() { return IsFocusable(); }
  // False for a stop of Tab that a press leaves the focus alone for, as a title bar's buttons.
  virtual bool FocusedByPointer() const { return true; }
  virtual std::wstring CursorAt(POINT /*local_point*/) { return cursor_; }
  // A skin's drag="true": the window is moved by pressing here.
  bool is_drag_area() const { return drag_area_; }
  // The user can type into it.
  virtual bool TakesText() const { return false; }
  // As the first control of a window, it takes the keyboard when the window does: a field or a
  // strip of tabs, not a button that Enter would press unasked, nor rows that wait for the user.
  virtual bool TakesFocusFirst() const { return TakesText(); }
  // Enter types into it, rather than pressing the default button.
  virtual bool TakesReturn() const { return false; }
  // Where the input method's window belongs; none switches the input method off.
  virtual std::optional<RECT> InputMethodCaret() { return std::nullopt; }
  // What the input method composes in there; none for a font as high as the caret.
  virtual std::optional<LOGFONTW> InputMethodFont() { return std::nullopt; }
  // An element that shows what is being composed in its own text takes the input method's
  // messages (WM_IME_*) itself while it has the focus: its answer, or none to leave the message to
  // the system, which then composes in a window of its own.
  virtual std::optional<LRESULT> ComposeInline(UINT, WPARAM, LPARAM) { return std::nullopt; }
  // The text that it shows itself, for tools that read the screen.
  virtual std::wstring DisplayedText() { return {}; }
  // True when its text does not fit and no ellipsis says so.
  virtual bool HasClippedText() { return false; }

 protected:
  virtual void* FindInterface(REFIID id);

  // Before the element joins its parent. A window makes its native window here.
  virtual HRESULT OnCreate() { return S_OK; }
  // After the destroy listeners have run and the children have gone.
  virtual void OnDestroy() {}
  virtual void OnChildrenChanged() {}
  // The container that AddFrame and InsertFrame put children in.
  virtual Element* ChildContainer() { return this; }
  // Adds a child that is part of this kind, bypassing wrappers and ChildContainer.
  void AddPart(Element* part);

  // Writes the flag and sends the messages; a window calls it when its native visibility changes.
  void UpdateHiddenFlag(bool hidden);

  // The size of what PaintContent draws, within `limit`, which excludes the padding.
  virtual SIZE MeasureContent(SIZE /*limit*/) { return {}; }
  virtual SIZE MeasureChildren(SIZE limit);
  virtual void ArrangeChildren();
  virtual Insets ContentInsets() const { return padding_; }
  // The bounds of an element without a parent. A window brings its native rectangle in line here.
  virtual RECT ResolveRootBounds();
  // Code has set the size or the position. A window applies that at once.
  virtual void OnGeometrySet() {}
  // During layout, when the bounds have changed. Must not call out to listeners.
  virtual void OnBoundsChanged() {}
  void SetLayout(const Layout& layout);
  const Layout& layout() const { return *layout_; }
  void SetGap(int gap);

  virtual void PaintBackground(xvisor::Canvas& canvas);
  virtual void PaintContent(xvisor::Canvas& /*canvas*/) {}
  // Over the children: the foreground, the border and the focus ring.
  virtual void PaintOverlay(xvisor::Canvas& canvas);
  // What the background and the border cover.
  virtual RECT BodyRect() const { return local_bounds(); }
  virtual void OnStatesChanged() { Invalidate(); }
  bool HasStatefulFrame() const;
  float corner_radius() const;
  Stateful<ATL::CComPtr<IHVDrawing>>& background() { return background_; }

 private:
  struct Measurement {
    SIZE limit;
    SIZE size;
  };

  bool ApplyLayoutAttribute(const Attribute& attribute);
  bool ApplyLookAttribute(const Attribute& attribute);
  bool ApplyBehaviorAttribute(const Attribute& attribute);

  HRESULT Adopt(Element* child, size_t index);
  void AdoptPopup(Element* popup);
  void Detach();
  IHVFrame* FindInPopups(std::wstring_view name);
  // The element and its ancestors, upwards, stopping short of `until`, each held while a message
  // passes it. A message goes this way for every element that moves.
  using HeldRoute = InlineList<Held<>, 24>;
  HeldRoute Route(const Element* until);
  bool PreviewAlong(Message& message, const HeldRoute& route);
  void BubbleAlong(Message& message, const HeldRoute& route);
  // Counts the changes of any element's parent, after which a route may have to be found anew.
  static inline std::atomic<uint64_t> tree_changes_{0};
  void NotifyHostChanged();
  void NotifyVisibility(bool visible);

  void MarkLayoutStale();
  // Shown, and neither floating nor pinned: placed by its parent's layout.
  bool IsArranged() const;
  using ArrangedList = InlineList<Element*, 16>;
  ArrangedList ArrangedChildren(const Element* also = nullptr) const;
  RECT PlaceOutsideLayout(Element& child);
  SIZE MeasureUncached(SIZE limit);
  SIZE Balance(SIZE limit, SIZE size);
  void NotifyBoundsChanged();

  std::vector<Held<>> ChildrenBottomToTop() const;
  void PaintChild(xvisor::Canvas& canvas, Element& child);
  void NotifyStatesChanged(bool whole_subtree);

  basalt::LiveObject live_{"element"};
  ULONG references_ = 1;  // The maker's, so that a constructor may hold the element.
  IHVFrame* outer_ = nullptr;
  bool created_ = false;
  bool destroyed_ = false;
  std::wstring name_;
  ATL::CComPtr<IZRData> data_;

  Element* parent_ = nullptr;
  Element* owner_ = nullptr;
  std::vector<Held<>> children_;
  std::vector<Held<>> popups_;

  ListenerList<EventSubscription> event_listeners_;
  ListenerList<ATL::CComPtr<IHVMessageListener>> message_listeners_;
  ListenerList<ATL::CComPtr<IHVElementDestroyListener>> destroy_listeners_;

  LayoutParams layout_params_;
  const Layout* layout_ = &AnchorLayout();
  Alignment content_alignment_;
  Insets padding_;
  int gap_ = 0;
  RECT bounds_ = {};
  RECT notified_bounds_ = {};
  // The last few, oldest first: measuring alternates between a few limits, such as the parent's
  // natural width and the one it got. Kept in place, since every element of a new tree is measured.
  std::array<Measurement, 4> measurements_{};
  size_t measurement_count_ = 0;
  bool needs_layout_ = true;

  Stateful<ATL::CComPtr<IHVDrawing>> background_;
  Stateful<ATL::CComPtr<IHVDrawing>> foreground_;
  Stateful<ATL::CComPtr<IHVDrawing>> border_;
  ATL::CComPtr<IHVDrawing> focus_ring_;
  std::wstring style_;
  int corner_radius_ = 0;
  int opacity_ = 255;
  int disabled_opacity_ = 102;
  int z_order_ = 0;
  float rotation_ = 0;
  bool own_canvas_ = false;

  States states_ = kNormal;
  std::wstring tool_tip_;
  std::wstring cursor_;
  bool hidden_ = false;
  bool enabled_ = true;
  bool follows_parent_states_ = false;
  bool mouse_transparent_ = false;
  Held<> tab_stop_before_;
  bool tab_passes_over_ = false;
  bool tab_first_ = false;
  bool focusable_ = false;
  bool drag_area_ = false;
  KeyRole key_role_ = KeyRole::kNone;
  bool hides_by_escape_ = false;
};

// Adds the interface of a kind to `Base`.
template <typename Interface, typename Base = Element>
class Kind : public Base, public virtual Interface {
 protected:
  void* FindInterface(REFIID id) override {
    return id == __uuidof(Interface) ? static_cast<Interface*>(this) : Base::FindInterface(id);
  }
};

}  // namespace hv
