#pragma once

#include "hv/text.h"

// A text and an icon, either of which may be missing, that raise event::kClick. It may hold
// children. Space clicks the focused button, and Enter too unless it toggles; Enter elsewhere
// clicks the skin's default="true" button, and Escape its cancel="true" one. <button>.
//
// Setting one state leaves the others as they are. Null or an empty path clears a state, which
// then looks like the normal one.
struct IHVButton : virtual IHVStatic {
  virtual void SetStateTextColor(hv::PointerState state, hv::Color color) = 0;
  virtual void SetStateImage(hv::PointerState state, IHVDrawing* image) = 0;
  virtual void SetStateImage(hv::PointerState state, std::wstring_view path) = 0;
  virtual void SetStateBackground(hv::PointerState state, IHVDrawing* background) = 0;
  virtual void SetStateBackground(hv::PointerState state, std::wstring_view path) = 0;
  // One image for all states.
  virtual void SetIcon(IHVDrawing* icon) = 0;
  virtual void SetIcon(std::wstring_view path) = 0;
  // The image of the present state.
  virtual IHVDrawing* GetIcon() = 0;
  // Moves the text down, or up when negative.
  virtual void SetTextOffset(int offset) = 0;

  // Shows the "checked" look. With toggle="true" a click flips it and raises event::kToggled.
  virtual void SetToggled(bool toggled) = 0;
  virtual bool IsToggled() = 0;
  virtual void SetToggledToolTip(std::wstring_view text) = 0;
};

// A button with a small arrow behind its text. <drop-button>.
struct IHVDropDownButton : virtual IHVButton {};

// <check>, <radio> and <switch>. Each draws its own mark unless it is given images. A click flips
// it (a radio button only turns on), unless the skin says toggle="false".
struct IHVCheckButton : virtual IHVButton {
  // A change raises event::kCheckChanged.
  virtual void SetChecked(bool checked) = 0;
  virtual bool IsChecked() = 0;
};

// Keeps at most one of the radio buttons below it checked; the arrow keys move the choice. A choice
// by the user raises event::kRadioSelectionChanged. <radio-group>.
struct IHVRadioGroup : virtual IHVControl {
  virtual void SelectButton(IHVCheckButton* button) = 0;
};

ATL_INTERFACE_ID(IHVButton, "70551436-19C4-4F25-BFC8-322D86AE1A9C");
ATL_INTERFACE_ID(IHVDropDownButton, "43A46F88-100E-47B9-A23E-9CD5D2D59069");
ATL_INTERFACE_ID(IHVCheckButton, "A51E769A-A00A-4164-93C4-E4042A97B3ED");
ATL_INTERFACE_ID(IHVRadioGroup, "64CC7C7B-4751-4EF6-B38F-4493647115B1");
