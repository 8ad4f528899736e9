// An element's identity, its life and its place in the tree.
#include "core/element.h"

#include "hv/window.h"
#include "skin/skin_builder.h"

namespace hv {

Element::Element() = default;

Element::~Element() {
  if (!children_.empty()) tree_changes_.fetch_add(1, std::memory_order_relaxed);
  for (Element* child : children_) child->parent_ = nullptr;
  for (Element* popup : popups_) popup->owner_ = nullptr;
}

Element* Element::From(IHVElement* element) {
  return element ? element->GetImplementation() : nullptr;
}

HRESULT Element::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = FindInterface(id);
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG Element::AddRef() { return ++references_; }

ULONG Element::Release() {
  if (--references_ > 0) return references_;
  references_ = 1;  // A destructor may hold the element for a moment.
  delete this;
  return 0;
}

void* Element::FindInterface(REFIID id) {
  if (id == __uuidof(IHVControl) || id == __uuidof(IHVFrame) || id == __uuidof(IHVElement) ||
      id == __uuidof(IUnknown)) {
    return static_cast<IHVControl*>(this);
  }
  if (id == __uuidof(IHVEventSupporter)) return static_cast<IHVEventSupporter*>(this);
  if (id == __uuidof(IHVMessageSupporter)) return static_cast<IHVMessageSupporter*>(this);
  if (id == __uuidof(IHVMessageHandler)) return static_cast<IHVMessageHandler*>(this);
  if (id == __uuidof(IHVCalcSizeSupporter)) return static_cast<IHVCalcSizeSupporter*>(this);
  return nullptr;
}

void Element::SetOuter(IHVElement* outer) { outer_ = static_cast<IHVFrame*>(outer); }

HRESULT Element::Create(IHVElement* parent, IZRData* attributes) {
  if (destroyed_) return E_FAIL;
  if (attributes && attributes->Has(L"xmluri")) {
    return LoadSkinInto(attributes->GetString(L"xmluri"), *this, parent);
  }

  const Held<> alive(this);
  if (parent && AsHost()) From(parent)->AdoptPopup(this);
  if (!std::exchange(created_, true)) {
    if (const HRESULT result = OnCreate(); FAILED(result)) return result;
  }
  if (!parent || AsHost()) return S_OK;

  const HRESULT result = static_cast<IHVFrame*>(parent)->AddFrame(self(), attributes);
  return FAILED(result) ? result : S_OK;
}

void Element::FinalDestroy() {
  if (std::exchange(destroyed_, true)) return;
  const Held<> alive(this);
  const CDPIScaleIgnoreResetHelper logical_units;

  FireEvent(event::kDestroying);
  destroy_listeners_.ForEach([this](const auto& entry) { entry->OnHVElementDestroy(self()); });

  for (auto* dependants : {&popups_, &children_}) {
    for (Element* dependant : std::vector(*dependants)) dependant->self()->FinalDestroy();
  }
  Detach();
  OnDestroy();

  // Listeners and data often lead back to this element's holder.
  event_listeners_.Clear();
  message_listeners_.Clear();
  destroy_listeners_.Clear();
  data_.Reset();
  tab_stop_before_ = {};
}

void Element::AddDestroyListener(IHVElementDestroyListener* listener) {
  if (listener && !destroyed_) destroy_listeners_.Add(listener);
}

void Element::RemoveDestroyListener(IHVElementDestroyListener* listener) {
  destroy_listeners_.RemoveIf([listener](const auto& entry) { return entry == listener; });
}

IHVFrame* Element::FindChild(std::wstring_view name) {
  if (name.empty()) return nullptr;
  // Breadth first, so that the shallowest of that name is found. Most subtrees that views search
  // fit in the list without an allocation.
  InlineList<Element*, 64> pending;
  pending.push_back(this);
  for (size_t next = 0; next < pending.items().size(); ++next) {
    const Element* parent = pending.items()[next];
    for (Element* child : parent->children_) {
      if (child->name_ == name) return child->self();
      pending.push_back(child);
    }
  }
  return FindInPopups(name);
}

IHVFrame* Element::FindInPopups(std::wstring_view name) {
  for (Element* popup : popups_) {
    if (popup->name_ == name) return popup->self();
    if (IHVFrame* found = popup->FindChild(name)) return found;
  }
  for (Element* child : children_) {
    if (IHVFrame* found = child->FindInPopups(name)) return found;
  }
  return nullptr;
}

IHVFrame* Element::GetParent() { return parent_ ? parent_->self() : nullptr; }

std::vector<ATL::CComPtr<IHVFrame>> Element::GetChildren() {
  std::vector<ATL::CComPtr<IHVFrame>> frames;
  for (Element* child : ChildContainer()->children_) frames.emplace_back(child->self());
  return frames;
}

Element* Element::root() {
  Element* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

bool Element::Contains(const Element* other) const {
  while (other && other != this) other = other->parent_;
  return other != nullptr;
}

HRESULT Element::AddFrame(IHVFrame* child, IZRData* layout) {
  Element* element = From(child);
  if (!element) return E_POINTER;
  if (layout) {
    LayoutParams& params = element->EditLayoutParams();
    params.row = layout->GetInt(L"row", params.row);
    params.column = layout->GetInt(L"column", params.column);
  }
  Element* container = ChildContainer();
  if (element->parent_ == container) return S_OK;
  return container->Adopt(element, container->children_.size());
}

HRESULT Element::InsertFrame(IHVFrame* child, int index) {
  if (!child) return E_POINTER;
  return ChildContainer()->Adopt(From(child), static_cast<size_t>(std::max(index, 0)));
}

HRESULT Element::DelFrame(IHVFrame* child) {
  const Held<> element = From(child);
  if (!element || (element->parent_ != this && element->parent_ != ChildContainer())) return E_FAIL;
  element->Detach();
  element->self()->OnRemoved();
  return S_OK;
}

void Element::AddPart(Element* part) { Adopt(part, children_.size()); }

HRESULT Element::Adopt(Element* child, size_t index) {
  if (destroyed_ || child->destroyed_ || child->Contains(this)) return E_FAIL;
  if (child->AsHost()) {
    AdoptPopup(child);
    return S_OK;
  }

  const Held<> alive(this);
  const Held<> held_child(child);
  const Host* old_host = child->host();
  // Through the wrapper, because a panel of the module keeps records of its children.
  if (child->parent_ && child->parent_ != this) child->parent_->self()->DelFrame(child->self());
  child->Detach();

  children_.insert(children_.begin() + std::min(index, children_.size()), held_child);
  child->parent_ = this;
  tree_changes_.fetch_add(1, std::memory_order_relaxed);
  child->InvalidateLayout();
  OnChildrenChanged();
  if (host() && host() != old_host) child->NotifyHostChanged();
  return S_OK;
}

void Element::AdoptPopup(Element* popup) {
  if (destroyed_ || popup->owner_ == this) return;
  const Held<> held_popup(popup);
  popup->Detach();
  popups_.push_back(held_popup);
  popup->owner_ = this;
}

void Element::Detach() {
  const Held<> alive(this);
  const auto is_this = [this](const Held<>& element) { return element == this; };
  if (Element* owner = std::exchange(owner_, nullptr)) std::erase_if(owner->popups_, is_this);

  // Losing the focus calls listeners, which may move the element themselves.
  if (Host* window = parent_ ? host() : nullptr) window->ReleaseInput(this);
  const Held<> parent = std::exchange(parent_, nullptr);
  if (!parent) return;
  tree_changes_.fetch_add(1, std::memory_order_relaxed);

  std::erase_if(parent->children_, is_this);
  parent->InvalidateRect(rotation_ == 0 ? bounds_ : parent->local_bounds());
  parent->MarkLayoutStale();
  MarkLayoutStale();
  if (!parent->destroyed_) parent->OnChildrenChanged();
}

void Element::NotifyHostChanged() {
  if (!message_listeners_.empty()) Send({.id = MessageId::kHostWindowChanged});
  for (Element* child : std::vector(children_)) child->NotifyHostChanged();
}

void Element::SetHidden(bool hidden) { UpdateHiddenFlag(hidden); }

void Element::Show(int command) { SetHidden(command == SW_HIDE); }

void Element::SetTabStopBefore(IHVFrame* child) { tab_stop_before_ = From(child); }

Element* Element::tab_stop_before() const {
  Element* child = tab_stop_before_.get();
  return child && !child->IsDestroyed() && child->parent() == this ? child : nullptr;
}

bool Element::IsVisible() {
  if (hidden_ || destroyed_) return false;
  return parent_ ? parent_->IsVisible() : AsHost() != nullptr;
}

void Element::UpdateHiddenFlag(bool hidden) {
  if (hidden == hidden_) return;
  const Held<> alive(this);
  const bool was_visible = IsVisible();

  // A root paints either way, and its window starts a new picture when it is shown again.
  if (parent_) Invalidate();
  hidden_ = hidden;
  if (parent_) Invalidate();
  if (parent_) parent_->MarkLayoutStale();
  if (Host* window = hidden && parent_ ? host() : nullptr) window->ReleaseInput(this);

  Send({.id = MessageId::kHiddenChanged, .shown = !hidden});
  if (IsVisible() != was_visible) NotifyVisibility(!was_visible);
}

void Element::NotifyVisibility(bool visible) {
  Send({.id = MessageId::kVisibilityChanged, .shown = visible});
  for (Element* child : std::vector(children_)) {
    if (!child->hidden_) child->NotifyVisibility(visible);
  }
}

IHVWin* Element::GetWindow() {
  return ATL::QueryAs<IHVWin>(root()->self());  // The tree keeps it alive.
}

HWND Element::GetHwnd() {
  const Host* window = host();
  return window ? window->hwnd() : nullptr;
}

void DestroyChildren(IHVFrame* parent, size_t kept) {
  if (!parent) return;
  const auto children = parent->GetChildren();
  for (size_t i = kept; i < children.size(); ++i) {
    parent->DelFrame(children[i]);
    children[i]->FinalDestroy();
  }
}

}  // namespace hv
