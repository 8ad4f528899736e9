/*
 * Declares the heading row as an interface of setters for finished texts, with the control that
 * implements it; the caller does the formatting of dates.
 */
#pragma once

#include <string_view>

#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// The row that heads a day of the meeting list. Its history link raises home::kRowEvent.
struct IMeetingItemSplit : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("53B1D7FE-61E9-4B2C-A5AE-6F01B0A8324A");

  virtual void SetDay(std::wstring_view text) = 0;
  virtual void SetWeek(std::wstring_view text) = 0;
  virtual void SetMonth(std::wstring_view text) = 0;
  // The text is set even when the link is hidden. The list passes false for its first row alone,
  // and only when there is a history.
  virtual void SetHistory(bool hidden, std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IMeetingItemSplit, "66196BDA-39B1-408D-84FF-931A3ACC9D13");

class CMeetingItemSplit : public THVCustomControl<IMeetingItemSplit> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetDay(std::wstring_view text) override;
  void SetWeek(std::wstring_view text) override;
  void SetMonth(std::wstring_view text) override;
  void SetHistory(bool hidden, std::wstring_view text) override;

 private:
  CHVEventListenerHelper<CMeetingItemSplit> events_{this};
};
