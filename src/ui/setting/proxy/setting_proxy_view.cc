/*
 * Binds the proxy form to its model in both directions. Published properties set the texts, the
 * type list, the four fields, the information line and the button, while edits, a chosen type and
 * a click on the button go back as actions. The view keeps no copy of the input and decides
 * nothing about it. Types and fields travel as plain indices, so the order of the type list and of
 * the field tables is part of the agreement with the model. The type list has to be filled before
 * a selected index can take effect.
 */
#include "ui/setting/proxy/setting_proxy_view.h"

#include "hv/events.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/dialog/custom_dialog.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/ui_helper.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::setting_proxy;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingProxy.xml|TabFrameProxy";
// The first picture of the spinner that plays over it.
constexpr wchar_t kWaitingIcon[] = L"res:app\\UIKit\\Waiting\\loading_1.png";

// By Field.
constexpr std::array<const wchar_t*, 4> kFieldFrames = {L"ServerEdit", L"PortEdit", L"UsernameEdit",
                                                        L"PasswordEdit"};

// Holds the keys under which the model's texts carry a field's title and placeholder, not the
// texts themselves.
struct FieldTexts {
  const char* title;
  const char* placeholder;
};
// Runs in the same order as kFieldFrames, since one index reads both: index 1 is PortEdit there
// and the port's title and placeholder here.
constexpr std::array<FieldTexts, 4> kFieldTexts = {{{kServerTitle, kServerPlaceholder},
                                                    {kPortTitle, kPortPlaceholder},
                                                    {kUsernameTitle, kUsernamePlaceholder},
                                                    {kPasswordTitle, kPasswordPlaceholder}}};

// The constructor of this otherwise unused object registers the factory for the proxy tab.
const SettingPageRegistration kPage(contract::setting::Tab::kProxy, [](SettingView& window,
                                                                       IHVFrame* container) {
  return window.CreateTabPage<SettingProxyView>(kModelId, container);
});

}  // namespace

hv::Ref<IHVFrame> SettingProxyView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(kTabSkin, host);
  type_title_ = Find<IHVStatic>(L"ProxyTypeStatic");
  type_list_ = Find<IHVComboBox>(L"ProxyType");
  main_button_ = Find<IHVButton>(L"MainButton");
  information_ = Find<IHVStatic>(L"Information");
  restart_tips_ = Find<IHVStatic>(L"RestartTips");
  loading_frame_ = Find(L"LoadingFrame");
  // The position in fields_ is the field's number, both for Field() and in the actions sent to the
  // model, so reordering kFieldFrames alone would mix up the inputs.
  for (size_t index = 0; index < kFieldCount; ++index) {
    fields_[index] = MakeChild<EditInputView>(nullptr, Find(kFieldFrames[index]), {}, this);
  }
  // Has to follow the loop, because Field() returns null until the slot is filled.
  Field(Field::kPassword)->SetPasswordStyle();
  return main_wnd_;
}

void SettingProxyView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &SettingProxyView::OnUIData);
  // The four fields share one handler, and each lambda adds which field its property stands for.
  Subscribe(model, Property::kServer,
            [this](const Variant& state) { OnFieldState(Field::kServer, state); });
  Subscribe(model, Property::kPort,
            [this](const Variant& state) { OnFieldState(Field::kPort, state); });
  Subscribe(model, Property::kUsername,
            [this](const Variant& state) { OnFieldState(Field::kUsername, state); });
  Subscribe(model, Property::kPassword,
            [this](const Variant& state) { OnFieldState(Field::kPassword, state); });
  Subscribe(model, Property::kButtonStyle, &SettingProxyView::OnButtonStyle);
  Subscribe(model, Property::kButton, &SettingProxyView::OnMainButtonState);
  Subscribe(model, Property::kInformation, &SettingProxyView::OnInformation);
  // Takes no value: the notification by itself makes the application quit for a restart.
  Subscribe(model, Property::kRestart, [] { util::app::QuitForRestart(); });
  Subscribe(model, Property::kTypeEnabled, &SettingProxyView::OnUpdateProxyTypeStatus);
  Subscribe(model, Property::kSelectedType, &SettingProxyView::OnUpdateSelectedProxyTypeIndex);
}

void SettingProxyView::OnActivate() {
  OnClick(main_button_, [this] { SendAction(Action::kApply); });
  On(type_list_, hv::event::kComboSelectionChanged, &SettingProxyView::OnTypeChosen);
}

// Finds the sender by comparing pointers and reports its position as the field's number. Typing
// 8080 into the port's input sends kChangeFrom 1 with "8080" as the content. A view that is not
// one of the four sends nothing.
void SettingProxyView::OnEditInputChanged(EditInputView* view, const std::string& text) {
  for (size_t index = 0; index < kFieldCount; ++index) {
    if (fields_[index].get() != view) continue;
    SendAction(Action::kChangeField,
               Variant::Object({{kChangeFrom, static_cast<int>(index)}, {kContent, text}}));
    return;
  }
}

void SettingProxyView::OnUIData(const Variant& texts) {
  if (!texts.IsObject()) return;
  SetTextFromVariant(type_title_, texts, kTypeTitle);
  SetTextFromVariant(restart_tips_, texts, kRestartTips);
  // Clearing first keeps a second set of texts from doubling the entries. The order in which they
  // are added matters, because the selected type is exchanged as a position in this list.
  type_list_->ClearItems();
  if (texts[kTypeList].IsArray()) {
    for (const Variant& type : texts[kTypeList].AsArray()) {
      type_list_->AddItem(util::Utf8ToUtf16(type.GetStr(kTypeDesc)));
    }
  }
  for (size_t index = 0; index < kFieldCount; ++index) {
    fields_[index]->SetTitle(texts.GetStr(kFieldTexts[index].title));
    fields_[index]->SetPlaceholder(texts.GetStr(kFieldTexts[index].placeholder));
  }
}

// Writes the text as well as the enabled state each time, so a state meant only to enable or
// disable a field must still carry its current content.
void SettingProxyView::OnFieldState(contract::setting_proxy::Field field, const Variant& state) {
  if (!state.IsObject()) return;
  EditInputView* const input = Field(field);
  input->SetText(state.GetStr(kContent));
  input->SetEditEnabled(state.GetBool(kEnable));
}

void SettingProxyView::OnInformation(const Variant& information) {
  information_->SetText(util::Utf8ToUtf16(information.GetStr(kText)));
  information_->SetTextColor(ui_helper::GetColorFromVariant(information, kColor));
  // An empty text hides the line.
  information_->SetHidden(information.GetStr(kText).empty());
}

void SettingProxyView::OnButtonStyle(const Variant& style) {
  // A value that is not an integer keeps the present style, while any integer other than kDanger
  // gives the main style.
  if (!style.IsInteger()) return;
  main_button_->SetStyle(style.AsEnum<ButtonStyle>() == ButtonStyle::kDanger ? L"button-danger-opt"
                                                                             : L"button_main_opt");
}

void SettingProxyView::OnMainButtonState(const Variant& state) {
  if (!state.IsObject()) return;
  // Loading drives only the spinner and the icon. Whether the button can be clicked comes from
  // kEnable alone, so the model has to clear that too if it wants no clicks while loading.
  const bool loading = state.GetBool(kLoading);
  main_button_->SetEnabled(state.GetBool(kEnable));
  main_button_->SetText(util::Utf8ToUtf16(state.GetStr(kTitle)));
  // The spinner plays over the icon's place.
  main_button_->SetIcon(loading ? MakePlatformResPath(kWaitingIcon) : std::wstring());
  loading_frame_->SetHidden(!loading);
}

void SettingProxyView::OnUpdateProxyTypeStatus(const Variant& enabled) {
  if (!type_list_ || enabled.IsNull()) {
    ORVANE_LOG(Error) << "OnUpdateProxyTypeStatus Exception !!!";
    return;
  }
  type_list_->SetEnabled(enabled.AsBool());
}

void SettingProxyView::OnUpdateSelectedProxyTypeIndex(const Variant& index) {
  if (!type_list_ || index.IsNull()) {
    ORVANE_LOG(Error) << "OnUpdateSelectedProxyTypeIndex Exception !!!";
    return;
  }
  // The fallback of -1 ends up as no selection. The value stays 64 bits wide until its range is
  // checked, since a cast to int first could turn a huge index into a valid one. With three
  // entries, 2 selects the last and 3 selects none; with an empty list every index selects none.
  const int64_t selected = index.AsInt64(-1);
  // An index beyond the entries selects none.
  type_list_->SetCurSel(
      selected >= 0 && selected < type_list_->GetItemCount() ? static_cast<int>(selected) : -1);
}

// No selection is a negative index, which would wrap to a huge number as uint32_t, so it is sent
// as kNoType instead.
void SettingProxyView::OnTypeChosen() {
  const int selected = type_list_->GetCurSel();
  SendAction(Action::kSelectType, selected < 0 ? kNoType : static_cast<uint32_t>(selected));
}

// The pointer stays owned by fields_. The index is not checked, so the field must be one of the
// four.
EditInputView* SettingProxyView::Field(contract::setting_proxy::Field field) const {
  return fields_[static_cast<size_t>(field)].get();
}
