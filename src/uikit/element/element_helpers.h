// Finding and making the elements of skins. Whatever is missing, null or of another kind gives an
// empty hv::Ref, through which every call is harmless.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/variant.h"
#include "hv/button.h"
#include "hv/combo_box.h"
#include "hv/edit.h"
#include "hv/image.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "hv/panels.h"
#include "hv/range.h"
#include "hv/scroll.h"
#include "hv/tabs.h"
#include "hv/text.h"
#include "hv/window.h"

template <typename Interface>
hv::Ref<Interface> FindChild(IHVElement* root, std::wstring_view name) {
  return ATL::QueryAs<Interface>(root ? root->FindChild(name) : nullptr);
}

hv::Ref<IHVFrame> FindChildFrame(IHVElement* root, std::wstring_view name);
hv::Ref<IHVButton> FindChildButton(IHVElement* root, std::wstring_view name);
hv::Ref<IHVCheckButton> FindChildCheckButton(IHVElement* root, std::wstring_view name);
hv::Ref<IHVComboBox> FindChildComboBox(IHVElement* root, std::wstring_view name);
hv::Ref<IHVEdit> FindChildEdit(IHVElement* root, std::wstring_view name);
hv::Ref<IHVImage> FindChildImage(IHVElement* root, std::wstring_view name);
hv::Ref<IHVRadioGroup> FindChildRadioGroup(IHVElement* root, std::wstring_view name);
hv::Ref<IHVScrollView> FindChildScrollView(IHVElement* root, std::wstring_view name);
hv::Ref<IHVSlider> FindChildSlider(IHVElement* root, std::wstring_view name);
hv::Ref<IHVStackPanel> FindChildStackPanel(IHVElement* root, std::wstring_view name);
hv::Ref<IHVStatic> FindChildStatic(IHVElement* root, std::wstring_view name);
hv::Ref<IHVSysButtonBar> FindChildSysButton(IHVElement* root, std::wstring_view name);
hv::Ref<IHVTabButton> FindChildTabButton(IHVElement* root, std::wstring_view name);
hv::Ref<IHVTabControl> FindChildTabControl(IHVElement* root, std::wstring_view name);
hv::Ref<IHVTextView> FindChildTextView(IHVElement* root, std::wstring_view name);

// Builds `skin` ("platformxtml:JoinWnd.xml|JoinWnd") under `parent`, which may be null.
hv::Ref<IHVElement> CreateHVElementByXtml(std::wstring_view skin, IHVElement* parent = nullptr);

// An element of another kind is destroyed again.
template <typename Interface>
hv::Ref<Interface> CreateByXtml(std::wstring_view skin, IHVElement* parent = nullptr) {
  hv::Owned<IHVElement> element(CreateHVElementByXtml(skin, parent));
  hv::Ref<Interface> typed = ATL::QueryAs<Interface>(element.Get());
  if (typed) element.Forget();  // The typed reference keeps it.
  return typed;
}

hv::Ref<IHVFrame> CreateHVFrameByXtml(std::wstring_view skin, IHVElement* parent = nullptr);
hv::Ref<IHVControl> CreateHVControlByXtml(std::wstring_view skin, IHVElement* parent = nullptr);
hv::Ref<IHVButton> CreateHVButtonByXtml(std::wstring_view skin, IHVElement* parent = nullptr);
hv::Ref<IHVMenu> CreateHVMenuByXtml(std::wstring_view skin, IHVElement* parent = nullptr);
hv::Ref<IHVMenuItem> CreateHVMenuItemByXtml(std::wstring_view skin, IHVElement* parent = nullptr);
hv::Ref<IHVPopupWin> CreateHVPopupWinByXtml(std::wstring_view skin, IHVElement* parent = nullptr);
hv::Ref<IHVStackPanel> CreateHVStackPanelByXtml(std::wstring_view skin,
                                                IHVElement* parent = nullptr);
hv::Ref<IHVStandardWin> CreateHVStandardWinByXtml(std::wstring_view skin,
                                                  IHVElement* parent = nullptr);

// UTF-8; empty when there is no such edit.
std::string GetChildEditText(IHVElement* root, std::wstring_view name);
void SetChildStaticText(IHVElement* root, std::wstring_view name, std::string_view utf8);
void SetChildButtonText(IHVElement* root, std::wstring_view name, std::string_view utf8);
void SetChildStaticTextColor(IHVElement* root, std::wstring_view name, hv::Color color);
// Whether Tab stops at the frame. Null does nothing.
void SetTabStop(IHVFrame* frame, bool stop);
// `path` starts with "res:", or is empty to show nothing.
void SetChildImagePath(IHVElement* root, std::wstring_view name, std::wstring_view path);

// Each sets the text under `key`, which is empty when missing. A null Variant changes nothing.
void SetChildStaticTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                   std::wstring_view name, framework::Variant::Key key);
void SetChildButtonTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                   std::wstring_view name, framework::Variant::Key key);

// A static text of a skin and the key of its text in a model's object, for tables of them.
struct StaticTextKey {
  const wchar_t* element;
  const char* key;
};
// SetChildStaticTextFromVariant for each row of the table.
void SetChildStaticTextsFromVariant(IHVElement* root, const framework::Variant& texts,
                                    std::span<const StaticTextKey> table);
void SetChildCheckButtonTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                        std::wstring_view name, framework::Variant::Key key);
void SetChildEditTextFromVariant(IHVElement* root, const framework::Variant& texts,
                                 std::wstring_view name, framework::Variant::Key key);

// "res:app\logo.png" becomes "platformres:app\logo.png".
std::wstring MakePlatformResPath(std::wstring_view path);
