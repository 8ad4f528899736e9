#include <optional>

#include "core/registry.h"
#include "hv/window.h"
#include "window/system_button.h"
#include "window/window.h"

namespace hv {
namespace {

using Glyph = SystemButton::Glyph;

struct Command {
  int event;
  UINT system_command;
};

Command CommandOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::kMinimize:
      return {event::kSysMinimize, SC_MINIMIZE};
    case Glyph::kMaximize:
      return {event::kSysMaximize, SC_MAXIMIZE};
    case Glyph::kRestore:
      return {event::kSysRestore, SC_RESTORE};
    case Glyph::kClose:
      break;
  }
  return {event::kSysClose, SC_CLOSE};
}

// <system-buttons>.
class SystemButtonBar : public Kind<IHVSysButtonBar> {
 public:
  SystemButtonBar()
      : minimize_(AddButton(L"minimizebutton", [] { return Glyph::kMinimize; })),
        maximize_(AddButton(L"maximizebutton", [this] { return MaximizeGlyph(); })),
        close_(AddButton(L"closebutton", [] { return Glyph::kClose; })) {
    SetLayout(RowLayout());
    maximize_->SetHidden(true);
    SetDark(false);
  }

  ~SystemButtonBar() override {
    for (SystemButton* button : {minimize_, maximize_, close_}) button->Bind(nullptr, nullptr);
  }

  // IHVSysButtonBar
  void SetMaximizedLook() override { SetLook(/*maximized=*/true); }
  void SetNormalLook() override { SetLook(/*maximized=*/false); }

  // Element
  // The bar stands for its close button.
  void SetCancelsByEscape(bool cancels) override { close_->SetCancelsByEscape(cancels); }
  bool ApplyAttribute(const Attribute& attribute) override {
    if (attribute.Is("minimize")) {
      minimize_->SetHidden(!attribute.AsBool());
    } else if (attribute.Is("maximize")) {
      maximize_->SetHidden(!attribute.AsBool());
    } else if (attribute.Is("cancel")) {
      // Escape closes the window as its close button does.
      close_->SetKeyRole(attribute.AsBool() ? KeyRole::kCancel : KeyRole::kNone);
    } else if (attribute.Is("look")) {
      SetDark(attribute.AsChoice<bool>({{"light", false}, {"dark", true}}));
    } else {
      return Element::ApplyAttribute(attribute);
    }
    return true;
  }

 protected:
  void OnStatesChanged() override {}

  // In the top right corner of a window with round corners, the close button's hover and focus
  // ring follow the window's corner, which would otherwise cut them.
  void ArrangeChildren() override {
    Element::ArrangeChildren();
    auto* const window = dynamic_cast<Window*>(root());
    if (!window) return;
    const RECT button = close_->GetScreenRect();
    const RECT edges = Deflate(window->GetScreenRect(), window->band());
    if (button.right == edges.right && button.top == edges.top) close_->TakeCornerRadiusOf(*window);
  }

 private:
  Held<SystemButton> AddButton(std::wstring_view name, std::function<Glyph()> glyph) {
    const Held<SystemButton> button = MakePart<SystemButton>("system-button");
    button->SetName(name);
    button->Bind(std::move(glyph), [this](Glyph clicked) { CarryOut(CommandOf(clicked)); });
    AddPart(button);
    return button;
  }

  void SetDark(bool dark) {
    const std::wstring style = dark ? L"stage-system-button" : L"system-button";
    minimize_->SetStyle(style);
    maximize_->SetStyle(style);
    close_->SetStyle(style + L"-close");
  }

  void SetLook(bool maximized) {
    maximized_look_ = maximized;
    Invalidate();
  }

  Glyph MaximizeGlyph() {
    return maximized_look_.value_or(IsZoomed(GetHwnd())) ? Glyph::kRestore : Glyph::kMaximize;
  }

  void CarryOut(Command command) {
    const Held<> alive(this);
    // The bar may have come into its window after the window was shown.
    if (command.event == event::kSysMinimize) {
      if (auto* const window = dynamic_cast<Window*>(root())) window->OfferMinimizing();
    }
    const bool cancelled = hv::FireEvent(this, command.event)->GetBool(event::kCancelCommand);
    if (const HWND hwnd = cancelled || IsDestroyed() ? nullptr : GetHwnd()) {
      PostMessageW(hwnd, WM_SYSCOMMAND, command.system_command, 0);
    }
  }

  const Held<SystemButton> minimize_;
  const Held<SystemButton> maximize_;
  const Held<SystemButton> close_;
  std::optional<bool> maximized_look_;  // Without one, it is the window's state.
};

const KindRegistration kSystemButtons =
    RegisterKind<SystemButtonBar, IHVSysButtonBar>("system-buttons");

}  // namespace
}  // namespace hv
