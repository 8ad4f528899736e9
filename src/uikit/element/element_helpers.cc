#include "uikit/element/element_helpers.h"

#include "basalt/diagnostics.h"
#include "basalt/strings.h"
#include "framework/variant.h"

namespace {

template <typename Interface>
void SetTextFromVariant(const hv::Ref<Interface>& element, const framework::Variant& texts,
                        framework::Variant::Key key) {
  if (element && !texts.IsNull()) element->SetText(texts.GetWStr(key));
}

}  // namespace

void ReportMissingChild(IHVElement* root, std::wstring_view name, bool of_another_kind) {
  if (!root || root->IsDestroyed()) return;
  basalt::ReportProblem("\"" + basalt::ToUtf8(root->GetName()) + "\" has no element \"" +
                        basalt::ToUtf8(name) + "\"" +
                        (of_another_kind ? " of the kind asked for" : ""));
}

hv::Ref<IHVFrame> FindChildFrame(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVFrame>(root, name);
}

hv::Ref<IHVButton> FindChildButton(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVButton>(root, name);
}

hv::Ref<IHVCheckButton> FindChildCheckButton(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVCheckButton>(root, name);
}

hv::Ref<IHVComboBox> FindChildComboBox(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVComboBox>(root, name);
}

hv::Ref<IHVRadioGroup> FindChildRadioGroup(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVRadioGroup>(root, name);
}

hv::Ref<IHVSlider> FindChildSlider(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVSlider>(root, name);
}

hv::Ref<IHVEdit> FindChildEdit(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVEdit>(root, name);
}

hv::Ref<IHVImage> FindChildImage(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVImage>(root, name);
}

hv::Ref<IHVScrollView> FindChildScrollView(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVScrollView>(root, name);
}

hv::Ref<IHVStackPanel> FindChildStackPanel(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVStackPanel>(root, name);
}

hv::Ref<IHVStatic> FindChildStatic(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVStatic>(root, name);
}

hv::Ref<IHVSysButtonBar> FindChildSysButton(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVSysButtonBar>(root, name);
}

hv::Ref<IHVTabButton> FindChildTabButton(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVTabButton>(root, name);
}

hv::Ref<IHVTabControl> FindChildTabControl(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVTabControl>(root, name);
}

hv::Ref<IHVTextView> FindChildTextView(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVTextView>(root, name);
}

hv::Ref<IHVElement> CreateHVElementByXtml(std::wstring_view skin, IHVElement* parent) {
  ATL::CComPtr<IHVElement> element;
  if (FAILED(Util::HV::RawCreateHVElementByXtml(skin, element, parent))) return nullptr;
  return element;
}

hv::Ref<IHVFrame> CreateHVFrameByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVFrame>(skin, parent);
}

hv::Ref<IHVControl> CreateHVControlByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVControl>(skin, parent);
}

hv::Ref<IHVButton> CreateHVButtonByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVButton>(skin, parent);
}

hv::Ref<IHVMenu> CreateHVMenuByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVMenu>(skin, parent);
}

hv::Ref<IHVMenuItem> CreateHVMenuItemByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVMenuItem>(skin, parent);
}

hv::Ref<IHVPopupWin> CreateHVPopupWinByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVPopupWin>(skin, parent);
}

hv::Ref<IHVStackPanel> CreateHVStackPanelByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVStackPanel>(skin, parent);
}

hv::Ref<IHVStandardWin> CreateHVStandardWinByXtml(std::wstring_view skin, IHVElement* parent) {
  return CreateByXtml<IHVStandardWin>(skin, parent);
}

void SetChildStaticText(IHVElement* root, std::wstring_view name, std::string_view utf8) {
  FindChildStatic(root, name)->SetText(basalt::ToWide(utf8));
}

std::string GetChildEditText(IHVElement* root, std::wstring_view name) {
  const hv::Ref<IHVEdit> edit = FindChildEdit(root, name);
  return edit ? basalt::ToUtf8(edit->GetText()) : std::string();
}

void SetChildButtonText(IHVElement* root, std::wstring_view name, std::string_view utf8) {
  FindChildButton(root, name)->SetText(basalt::ToWide(utf8));
}

void SetChildStaticTextColor(IHVElement* root, std::wstring_view name, hv::Color color) {
  FindChildStatic(root, name)->SetTextColor(color);
}

void SetTabStop(IHVFrame* frame, bool stop) {
  if (!frame) return;
  const auto attributes = Util::Data::CreateZRData();
  attributes->SetString(L"focusable", stop ? L"true" : L"false");
  frame->SetMetadata(attributes);
}

void SetChildImagePath(IHVElement* root, std::wstring_view name, std::wstring_view path) {
  FindChildImage(root, name)->SetImagePath(path.empty() ? L"" : MakePlatformResPath(path));
}

void SetChildStaticTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                   std::wstring_view name, framework::Variant::Key key) {
  SetTextFromVariant(FindChildStatic(root, name), texts, key);
}

void SetChildStaticTextsFromVariant(IHVElement* root, const framework::Variant& texts,
                                    std::span<const StaticTextKey> table) {
  for (const auto& [element, key] : table) SetChildStaticTextFromVariant(root, texts, element, key);
}

void SetChildButtonTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                   std::wstring_view name, framework::Variant::Key key) {
  SetTextFromVariant(FindChildButton(root, name), texts, key);
}

void SetChildCheckButtonTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                        std::wstring_view name, framework::Variant::Key key) {
  SetTextFromVariant(FindChildCheckButton(root, name), texts, key);
}

void SetChildEditTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                 std::wstring_view name, framework::Variant::Key key) {
  SetTextFromVariant(FindChildEdit(root, name), texts, key);
}

std::wstring MakePlatformResPath(std::wstring_view path) {
  return L"platform" + std::wstring(path);
}
