#include "util/thumbnails.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "support/gui/driver.h"
#include "util/dwm_api.h"

namespace util {
namespace {

using testing::FieldsAre;

constexpr COLORREF kWindowColor = RGB(200, 100, 50);
constexpr size_t kPixelOffset = 54;

COLORREF FirstPixel(const ThumnailInfo& thumbnail) {
  const std::vector<uint8_t>& file = *thumbnail.data;
  return RGB(file.at(kPixelOffset + 2), file.at(kPixelOffset + 1), file.at(kPixelOffset));
}

void CloseTestWindow(HWND window) { DestroyWindow(window); }

// Like a window of another process, which cannot draw into this process's DC.
LRESULT CALLBACK IgnorePrinting(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return message == WM_PRINT ? 0 : DefWindowProcW(window, message, wparam, lparam);
}

basalt::Unique<HWND, CloseTestWindow> ShowColoredWindow(int width, int height,
                                                        WNDPROC procedure = DefWindowProcW) {
  static const basalt::UniqueBrush brush(CreateSolidBrush(kWindowColor));
  const wchar_t* name = procedure == DefWindowProcW ? L"Colored" : L"ColoredUnprintable";
  const WNDCLASSW window_class = {
      .lpfnWndProc = procedure, .hbrBackground = brush.Get(), .lpszClassName = name};
  RegisterClassW(&window_class);
  const HWND window = CreateWindowExW(WS_EX_TOPMOST, name, nullptr, WS_POPUP | WS_VISIBLE, 40, 40,
                                      width, height, nullptr, nullptr, nullptr, nullptr);
  UpdateWindow(window);
  return basalt::Unique<HWND, CloseTestWindow>(window);
}

TEST(ThumbnailsTest, FitsWithoutEnlarging) {
  EXPECT_THAT(FitSizeKeepAspect(1920, 1080, 142, 80), FieldsAre(142, 79));
  EXPECT_THAT(FitSizeKeepAspect(600, 800, 142, 80), FieldsAre(60, 80));
  EXPECT_THAT(FitSizeKeepAspect(100, 50, 142, 80), FieldsAre(100, 50));
  EXPECT_THAT(FitSizeKeepAspect(0, 0, 0, 0), FieldsAre(0, 0));
}

TEST(ThumbnailsTest, PlacesTheVisiblePart) {
  const RECT destination = {0, 10, 200, 110};
  EXPECT_THAT(CalcVisibleThumbnailRect({-100, 0, 300, 200}, {0, 0, 300, 150}, destination),
              FieldsAre(50, 10, 200, 85));
  EXPECT_THAT(CalcVisibleThumbnailRect({}, {5, 5, -5, -5}, destination),
              FieldsAre(0, 10, 200, 110));
}

TEST(ThumbnailsTest, CapturesAWindowAtEachSize) {
  const auto window = ShowColoredWindow(400, 200);
  const struct {
    SIZE limits, expected;
  } kCases[] = {{{142, 80}, {142, 71}},
                {{0, 0}, {400, 200}},
                {{400, 200}, {400, 200}},
                {{800, 800}, {400, 200}},
                {{1, 80}, {1, 1}}};
  for (const auto& [limits, expected] : kCases) {
    const auto thumbnail = CaptureWindowThumbnail(window.Get(), {}, limits.cx, limits.cy);
    EXPECT_EQ(thumbnail->width, expected.cx);
    EXPECT_EQ(thumbnail->height, expected.cy);
    EXPECT_EQ(FirstPixel(*thumbnail), kWindowColor) << "limit " << limits.cx;
  }
}

// What a window draws reaches the screen a moment later, and later still on a busy machine.
void WaitUntilOnScreen(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  const basalt::WindowDC screen(nullptr);
  test::Driver user;
  user.WaitUntil([&] { return GetPixel(screen.Get(), rect.left, rect.top) == kWindowColor; });
}

TEST(ThumbnailsTest, TakesFromTheScreenAWindowThatDoesNotPrintItself) {
  const auto window = ShowColoredWindow(400, 200, IgnorePrinting);
  WaitUntilOnScreen(window.Get());
  const auto thumbnail = CaptureWindowThumbnail(window.Get(), {}, 142, 80);
  EXPECT_EQ(thumbnail->width, 142);
  EXPECT_EQ(FirstPixel(*thumbnail), kWindowColor);
}

TEST(ThumbnailsTest, AScreenAreaBecomesAWholeBmpFile) {
  const auto thumbnail = CaptureWindowThumbnail(nullptr, {10, 10, 13, 12}, 0, 0);
  const uint8_t header[kPixelOffset] = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40,
                                        0,   0,   0,  3, 0, 0, 0, 2, 0, 0, 0,  1, 0, 24};
  ASSERT_EQ(thumbnail->data->size(), 78u);
  EXPECT_EQ(std::memcmp(thumbnail->data->data(), header, sizeof(header)), 0);
}

TEST(ThumbnailsTest, WhatHasNoAreaGivesNoData) {
  const HWND gone = ShowColoredWindow(10, 10).Get();
  EXPECT_TRUE(CaptureWindowThumbnail(gone, {0, 0, 9, 9}, 142, 80)->data->empty());
  EXPECT_TRUE(CaptureWindowThumbnail(nullptr, {9, 9, 0, 0}, 142, 80)->data->empty());
}

class LiveThumbnailTest : public testing::Test {
 protected:
  ~LiveThumbnailTest() override { DwmApi::Get() = system_; }

  static HRESULT WINAPI Register(HWND, HWND, HTHUMBNAIL* thumbnail) {
    *thumbnail = &registered_;
    ++registered_;
    return S_OK;
  }
  static HRESULT WINAPI Unregister(HTHUMBNAIL) {
    --registered_;
    return S_OK;
  }
  static HRESULT WINAPI Update(HTHUMBNAIL, const DWM_THUMBNAIL_PROPERTIES* properties) {
    properties_ = *properties;
    return S_OK;
  }

  const DwmApi system_ = DwmApi::Get();
  static inline int registered_ = 0;
  static inline DWM_THUMBNAIL_PROPERTIES properties_;
};

TEST_F(LiveThumbnailTest, IsEmptyWhenRefusedOrUnavailable) {
  EXPECT_NE(system_.register_thumbnail, nullptr);
  EXPECT_FALSE(RegisterThumbnail(nullptr, nullptr));
  DwmApi::Get() = {};
  EXPECT_FALSE(RegisterThumbnail(nullptr, nullptr));
  EXPECT_THAT(QueryThumbnailSourceSize(&registered_), FieldsAre(0, 0));
}

TEST_F(LiveThumbnailTest, SendsRectanglesOnlyWhileVisibleAndEndsWithItsHolder) {
  DwmApi::Get() = {.register_thumbnail = Register,
                   .unregister_thumbnail = Unregister,
                   .update_thumbnail_properties = Update};
  UniqueThumbnail thumbnail = RegisterThumbnail(nullptr, nullptr);
  UpdateThumbnailProperties({0, 0, 8, 6}, {1, 2, 3, 4}, thumbnail.Get(), true);
  EXPECT_EQ(DWORD{properties_.dwFlags},
            DWORD{DWM_TNP_VISIBLE | DWM_TNP_RECTSOURCE | DWM_TNP_RECTDESTINATION});
  EXPECT_THAT(RECT(properties_.rcDestination), FieldsAre(1, 2, 3, 4));

  UpdateThumbnailProperties({0, 0, 8, 6}, {1, 2, 3, 4}, thumbnail.Get(), false);
  EXPECT_EQ(DWORD{properties_.dwFlags}, DWORD{DWM_TNP_VISIBLE});
  EXPECT_FALSE(BOOL{properties_.fVisible});

  EXPECT_EQ(registered_, 1);
  thumbnail.Reset();
  EXPECT_EQ(registered_, 0);
}

}  // namespace
}  // namespace util
