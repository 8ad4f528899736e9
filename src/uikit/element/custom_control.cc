#include "uikit/element/custom_control.h"

namespace uikit {

CustomControl::CustomControl() : CustomControl(hv::Make<IHVControl>()) {}

CustomControl::CustomControl(ATL::CComPtr<IHVControl> inner) : inner_(std::move(inner)) {}

CustomControl::~CustomControl() = default;

HRESULT CustomControl::FinalConstruct() {
  if (!inner_) return E_FAIL;
  inner_->SetOuter(this);
  return S_OK;
}

void CustomControl::FinalRelease() {
  if (inner_) inner_->SetOuter(nullptr);
}

HRESULT CustomControl::InternalQueryInterface(REFIID iid, void** out) {
  COM_INTERFACE_ENTRY(IHVControl)
  COM_INTERFACE_ENTRY(IHVFrame)
  COM_INTERFACE_ENTRY(IHVElement)
  COM_INTERFACE_ENTRY(IHVMessageSupporter)
  COM_INTERFACE_ENTRY(IHVMessageHandler)
  COM_INTERFACE_ENTRY(IHVCalcSizeSupporter)
  COM_INTERFACE_ENTRY(IHVEventSupporter)
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT CustomControl::LoadSkin(std::wstring_view skin, IHVElement* parent) {
  ATL::CComPtr<IHVElement> element = inner_;
  return Util::HV::RawCreateHVElementByXtml(skin, element, parent);
}

// IHVElement
HRESULT CustomControl::Create(IHVElement* parent, IZRData* attributes) {
  return inner_->Create(parent, attributes);
}
void CustomControl::FinalDestroy() { inner_->FinalDestroy(); }
bool CustomControl::IsDestroyed() { return inner_->IsDestroyed(); }
void CustomControl::OnRemoved() { inner_->OnRemoved(); }
HRESULT CustomControl::SetMetadata(IZRData* attributes) { return inner_->SetMetadata(attributes); }
void CustomControl::SetOuter(IHVElement* outer) { inner_->SetOuter(outer); }
hv::Element* CustomControl::GetImplementation() { return inner_->GetImplementation(); }
void CustomControl::SetName(std::wstring_view name) { inner_->SetName(name); }
std::wstring CustomControl::GetName() { return inner_->GetName(); }
void CustomControl::SetData(IZRData* data) { inner_->SetData(data); }
IZRData* CustomControl::GetData() { return inner_->GetData(); }
IHVFrame* CustomControl::FindChild(std::wstring_view name) { return inner_->FindChild(name); }
IHVFrame* CustomControl::GetParent() { return inner_->GetParent(); }
std::vector<ATL::CComPtr<IHVFrame>> CustomControl::GetChildren() { return inner_->GetChildren(); }
void CustomControl::AddDestroyListener(IHVElementDestroyListener* listener) {
  inner_->AddDestroyListener(listener);
}
void CustomControl::RemoveDestroyListener(IHVElementDestroyListener* listener) {
  inner_->RemoveDestroyListener(listener);
}

// IHVFrame
HRESULT CustomControl::AddFrame(IHVFrame* child, IZRData* layout) {
  return inner_->AddFrame(child, layout);
}
HRESULT CustomControl::InsertFrame(IHVFrame* child, int index) {
  return inner_->InsertFrame(child, index);
}
HRESULT CustomControl::DelFrame(IHVFrame* child) { return inner_->DelFrame(child); }
void CustomControl::SetHidden(bool hidden) { inner_->SetHidden(hidden); }
bool CustomControl::IsHidden() { return inner_->IsHidden(); }
bool CustomControl::IsVisible() { return inner_->IsVisible(); }
void CustomControl::Show(int command) { inner_->Show(command); }
void CustomControl::SetEnabled(bool enabled) { inner_->SetEnabled(enabled); }
bool CustomControl::IsEnabled() { return inner_->IsEnabled(); }
void CustomControl::SetRect(const RECT& rect) { inner_->SetRect(rect); }
RECT CustomControl::GetRect() { return inner_->GetRect(); }
void CustomControl::SetPosition(POINT position) { inner_->SetPosition(position); }
void CustomControl::SetSize(SIZE size) { inner_->SetSize(size); }
RECT CustomControl::GetRectInWindow() { return inner_->GetRectInWindow(); }
RECT CustomControl::GetScreenRect() { return inner_->GetScreenRect(); }
void CustomControl::SetMinSize(SIZE size) { inner_->SetMinSize(size); }
void CustomControl::SetMaxSize(SIZE size) { inner_->SetMaxSize(size); }
void CustomControl::SetMargin(const hv::Insets& margin) { inner_->SetMargin(margin); }
hv::Insets CustomControl::GetMargin() { return inner_->GetMargin(); }
void CustomControl::SetPadding(const hv::Insets& padding) { inner_->SetPadding(padding); }
hv::Insets CustomControl::GetPadding() { return inner_->GetPadding(); }
void CustomControl::SetAlignment(std::wstring_view alignment) { inner_->SetAlignment(alignment); }
void CustomControl::SetContentAlignment(std::wstring_view alignment) {
  inner_->SetContentAlignment(alignment);
}
void CustomControl::SetFillWidth(bool fill) { inner_->SetFillWidth(fill); }
void CustomControl::SetFillHeight(bool fill) { inner_->SetFillHeight(fill); }
void CustomControl::SetAutoSize(bool width, bool height) { inner_->SetAutoSize(width, height); }
void CustomControl::SetZOrder(int z_order) { inner_->SetZOrder(z_order); }
void CustomControl::UpdateLayout() { inner_->UpdateLayout(); }
void CustomControl::Invalidate() { inner_->Invalidate(); }
void CustomControl::InvalidatePart(const RECT& rect) { inner_->InvalidatePart(rect); }
void CustomControl::SetBackground(IHVDrawing* drawing) { inner_->SetBackground(drawing); }
IHVDrawing* CustomControl::GetBackground() { return inner_->GetBackground(); }
void CustomControl::SetForeground(IHVDrawing* drawing) { inner_->SetForeground(drawing); }
IHVDrawing* CustomControl::GetForeground() { return inner_->GetForeground(); }
void CustomControl::SetBorder(IHVDrawing* drawing) { inner_->SetBorder(drawing); }
void CustomControl::SetOpacity(int opacity) { inner_->SetOpacity(opacity); }
int CustomControl::GetOpacity() { return inner_->GetOpacity(); }
void CustomControl::SetRotation(float degrees) { inner_->SetRotation(degrees); }
void CustomControl::SetStyle(std::wstring_view style) { inner_->SetStyle(style); }
std::wstring CustomControl::GetStyle() { return inner_->GetStyle(); }
void CustomControl::SetOwnCanvas(bool own_canvas) { inner_->SetOwnCanvas(own_canvas); }
void CustomControl::SetToolTip(std::wstring_view text) { inner_->SetToolTip(text); }
std::wstring CustomControl::GetToolTip() { return inner_->GetToolTip(); }
void CustomControl::ShowToolTipBeside(const RECT& beside) { inner_->ShowToolTipBeside(beside); }
void CustomControl::SetCursor(std::wstring_view cursor) { inner_->SetCursor(cursor); }
void CustomControl::SetTabPassesOver(bool passes_over) { inner_->SetTabPassesOver(passes_over); }
void CustomControl::SetTabStopBefore(IHVFrame* child) { inner_->SetTabStopBefore(child); }
void CustomControl::SetCancelsByEscape(bool cancels) { inner_->SetCancelsByEscape(cancels); }
void CustomControl::SetPressedByEnter(bool pressed) { inner_->SetPressedByEnter(pressed); }

void CustomControl::SetMouseTransparent(bool transparent) {
  inner_->SetMouseTransparent(transparent);
}
void CustomControl::SetFocus() { inner_->SetFocus(); }
bool CustomControl::HasFocus() { return inner_->HasFocus(); }
bool CustomControl::ShowsKeyboardFocus() { return inner_->ShowsKeyboardFocus(); }
IHVWin* CustomControl::GetWindow() { return inner_->GetWindow(); }
HWND CustomControl::GetHwnd() { return inner_->GetHwnd(); }
IHVFrame* CustomControl::FrameFromPoint(POINT screen_point) {
  return inner_->FrameFromPoint(screen_point);
}

// IHVControl
bool CustomControl::IsHovered() { return inner_->IsHovered(); }

// IHVEventSupporter
void CustomControl::AddListener(int id, IHVEventListener* listener) {
  InnerAs<IHVEventSupporter>()->AddListener(id, listener);
}
void CustomControl::AddRangeListener(int first, int last, IHVEventListener* listener) {
  InnerAs<IHVEventSupporter>()->AddRangeListener(first, last, listener);
}
void CustomControl::AddAllEventsListener(IHVEventListener* listener) {
  InnerAs<IHVEventSupporter>()->AddAllEventsListener(listener);
}
void CustomControl::AddNameListener(std::string_view name, IHVEventListener* listener) {
  InnerAs<IHVEventSupporter>()->AddNameListener(name, listener);
}
void CustomControl::RemoveListener(IHVEventListener* listener) {
  InnerAs<IHVEventSupporter>()->RemoveListener(listener);
}
void CustomControl::RemoveListenerForId(int id, IHVEventListener* listener) {
  InnerAs<IHVEventSupporter>()->RemoveListenerForId(id, listener);
}
void CustomControl::RemoveAllListeners() { InnerAs<IHVEventSupporter>()->RemoveAllListeners(); }
void CustomControl::FireEvent(int id, IZRData* data) {
  InnerAs<IHVEventSupporter>()->FireEvent(id, data);
}
void CustomControl::FireNameEvent(std::string_view name, IZRData* data) {
  InnerAs<IHVEventSupporter>()->FireNameEvent(name, data);
}

// IHVMessageSupporter
void CustomControl::AddListener(IHVMessageListener* listener) {
  InnerAs<IHVMessageSupporter>()->AddListener(listener);
}
void CustomControl::RemoveListener(IHVMessageListener* listener) {
  InnerAs<IHVMessageSupporter>()->RemoveListener(listener);
}

// IHVMessageHandler
void CustomControl::HandleMessage(hv::Message& message) {
  InnerAs<IHVMessageHandler>()->HandleMessage(message);
}

// IHVCalcSizeSupporter
SIZE CustomControl::CalcSize(int max_width, int max_height) {
  return InnerAs<IHVCalcSizeSupporter>()->CalcSize(max_width, max_height);
}

}  // namespace uikit
