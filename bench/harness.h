// The client runs on the main thread, as it always does. Measurements run on another, and use it as
// a user would.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "hv/frame.h"

namespace bench {

// Prints the figure and, if it has one, the floor that it is to be divided by.
void Report(std::string_view name, double value, double floor = 1);

// For a figure that scripts/lib/bench.py reads from outside, as the memory of this process: says
// that it may, and returns when it has.
void AwaitReadingFromOutside(std::string_view name);

double NowMs();
double TimeMs(const std::function<void()>& work);
double Percentile(std::vector<double> samples, int percent);
// Of `count` runs, after one that warms up.
double MedianOf(int count, const std::function<double()>& sample);
// Reports the median of `item` over that of its `floor`, sampled in turn: after one sample of each
// that warms up, the item's first, `count` of each, the floor first in every other round. A machine
// whose speed drifts while they are measured, or a cache that favours the second, then weighs on
// both alike.
void ReportInTurn(std::string_view name, int count, const std::function<double()>& item,
                  const std::function<double()>& floor);

// Ends the benchmark, saying what it waited for, when the condition does not come true in time.
void WaitUntil(const std::function<bool()>& condition,
               std::string_view what = "the client to get where it should");

// The floor of a figure that opens a window there: a plain window of that place, the least that any
// window costs, made and shown on the main thread, asked for and awaited from the measuring thread
// as the figures are, after a pause that lets the machine settle.
double TimeEmptyWindow(const RECT& rect);

// A page that a click on `button` opens, until `painted` shows in it, over an empty window where
// its `window` lies; the page is closed after each opening.
struct Opening {
  std::wstring_view button;
  std::wstring_view painted;
  std::wstring_view window;
  std::string_view page;
};
void ReportOpening(std::string_view name, const Opening& opening);

// ---- For the measuring thread -----------------------------------------------------------------

// Returns when `work` has run; ends the benchmark when the main thread does not run it in time.
void OnMainThread(const std::function<void()>& work);
// Until an element of that name is on the screen and painted, or no longer there.
void WaitUntilShown(std::wstring_view name, bool shown = true);
void PointAt(std::wstring_view name);
void Click();
// Clicks the element until the other shows: a tip that passes over it may take a click.
void ClickUntilShown(std::wstring_view element, std::wstring_view shown);
void Press(WORD virtual_key);
void Type(std::wstring_view text);

// ---- For the main thread ----------------------------------------------------------------------

// A visible element or window; empty when there is none.
hv::Ref<IHVFrame> FindShown(std::wstring_view name);
// A shown window from the content of a skin whose root is named "root", where the skin puts it or
// at the top of the screen with its left edge at `left`, beside another that is measured in turn.
hv::Ref<IHVFrame> ShowSkin(const std::string& xml, std::optional<int> left = {});

}  // namespace bench
