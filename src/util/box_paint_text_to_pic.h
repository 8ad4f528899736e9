#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/variant.h"
#include "taskloom/scoped_runnable_method_factory.h"

namespace ui_helper {

// Paints short texts, white on opaque black and centred, on the logic thread.
class BoxPaintTextToPic {
 public:
  // The only depth that is painted.
  static constexpr uint32_t kBytesPerPixel = 4;

  struct TextPaintInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    int text_size = 150;
    uint32_t bytes_per_pixel = kBytesPerPixel;
    std::string text;
    int device_ext_num = 0;  // For the caller.
    // Filled in by the painter. They stay null and 0 for a picture whose bytes, together with those
    // before it, cannot be counted in 32 bits.
    uint8_t* pixels = nullptr;
    uint32_t pixel_bytes = 0;
    framework::Variant request;  // For the caller.
  };

  using Job = std::vector<TextPaintInfo>;
  // Runs on the main thread. The pixels are freed when it returns.
  using Callback = std::function<void(const Job& job)>;

  // The callback is not called for an empty job, when memory runs out, or when this object is
  // destroyed before it has started on the job.
  void PaintTextToPicAsync(Job job, Callback callback);

 private:
  struct PendingJob {
    Job job;
    Callback callback;
  };

  uint32_t Store(PendingJob pending);
  PendingJob Take(uint32_t id);
  void OnAsyncCall(uint32_t id);

  std::mutex mutex_;
  std::map<uint32_t, PendingJob> pending_jobs_;
  uint32_t next_id_ = 0;
  TaskLoom::ScopedRunnableMethodFactory<BoxPaintTextToPic> method_factory_{this};
};

}  // namespace ui_helper
