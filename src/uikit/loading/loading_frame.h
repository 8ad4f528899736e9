#pragma once

#include <string>
#include <string_view>

#include "basalt/timer.h"
#include "uikit/element/custom_control.h"

// Plays a numbered series of pictures while it is not hidden. <animation> in a skin, with the
// attributes fileFormat, upperBound, fileCount, time and reversePlay.
struct ILoadingFrame : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("8C615BC7-B2A4-48E7-9194-05DE841D14FC");

  // A picture's path, in which "$index$" stands for its number from 1.
  virtual void SetFileFormat(std::wstring_view format) = 0;
  virtual std::wstring GetFileFormat() = 0;
  // Also the upper bound.
  virtual void SetFileCount(int count) = 0;
  virtual int GetFileCount() = 0;
  // How long each picture stays; at least 50 ms.
  virtual void SetTime(int interval_ms) = 0;
  virtual int GetTime() = 0;

  // In place of looping, rises to the upper bound and falls back once, like a level meter.
  virtual void SetReversePlay(bool reverse) = 0;
  virtual bool GetReversePlay() = 0;
  virtual void SetUpperBound(int index) = 0;
  virtual int GetUpperBound() = 0;
  virtual void SetSteps(int forward, int back) = 0;
};
ATL_INTERFACE_ID(ILoadingFrame, "E539611C-FC21-4E96-AB5C-8ECC460B4432");

// Which picture of a series is shown, and which comes next.
struct FrameSequence {
  void SetUpperBound(int bound);
  void Advance();

  int index = 0;
  int count = 0;
  int upper_bound = 0;
  int forward_step = 2;
  int back_step = 2;
  bool reverse_play = false;
  bool falling = false;
};

class CLoadingFrame : public THVCustomControl<ILoadingFrame> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  HRESULT SetMetadata(IZRData* attributes) override;
  SIZE CalcSize(int max_width, int max_height) override;
  void HandleMessage(hv::Message& message) override;

  void SetFileFormat(std::wstring_view format) override;
  std::wstring GetFileFormat() override { return file_format_; }
  void SetFileCount(int count) override;
  int GetFileCount() override { return sequence_.count; }
  void SetTime(int interval_ms) override;
  int GetTime() override { return interval_ms_; }
  void SetReversePlay(bool reverse) override { sequence_.reverse_play = reverse; }
  bool GetReversePlay() override { return sequence_.reverse_play; }
  void SetUpperBound(int index) override;
  int GetUpperBound() override { return sequence_.upper_bound; }
  void SetSteps(int forward, int back) override;

 private:
  IHVDrawing* PictureAt(int index);
  void StartTimer();
  void OnTimer();

  FrameSequence sequence_;
  std::wstring file_format_;
  int interval_ms_ = 100;
  ATL::CComPtr<IHVImageDrawing> picture_ = hv::MakeImageDrawing({}, hv::ImageMode::kFit);
  basalt::Timer timer_;
};

hv::Ref<ILoadingFrame> FindChildLoadingFrame(IHVElement* root, std::wstring_view name);

// The two usual spinners, 16 px and centred in `parent`: an arc, and slower grey spokes.
hv::Ref<ILoadingFrame> CreateLoadingFrame(IHVElement* parent);
hv::Ref<ILoadingFrame> CreateWaitingFrame(IHVElement* parent);
