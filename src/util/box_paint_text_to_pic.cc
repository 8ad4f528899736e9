#include "util/box_paint_text_to_pic.h"

#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "basalt/threads.h"
#include "util/log.h"
#include "util/thread_pool.h"
#include "xvisor/box_visual.h"

namespace ui_helper {
namespace {

using Job = BoxPaintTextToPic::Job;
using Picture = BoxPaintTextToPic::TextPaintInfo;
using PixelBuffer = std::shared_ptr<std::vector<uint8_t>>;

constexpr uint32_t kMaxBufferBytes = std::numeric_limits<uint32_t>::max();
constexpr xvisor::Color kTextColor = 0xFFFFFFFF;
constexpr xvisor::Color kBackgroundColor = 0xFF000000;

// The picture's bytes, if they fit into a buffer behind `offset`.
std::optional<uint32_t> BytesOf(const Picture& picture, uint32_t offset) {
  const uint64_t area = uint64_t{picture.width} * picture.height;
  if (area > kMaxBufferBytes) return std::nullopt;
  const uint64_t bytes = area * picture.bytes_per_pixel;
  if (bytes > kMaxBufferBytes - offset) return std::nullopt;
  return static_cast<uint32_t>(bytes);
}

// One zeroed buffer for all pictures of the job; null when there is no memory for it.
PixelBuffer AllocatePixels(const Job& job) {
  uint32_t total = 0;
  for (const Picture& picture : job) total += BytesOf(picture, total).value_or(0);
  try {
    auto buffer = std::make_shared<std::vector<uint8_t>>(total);
    ORVANE_LOG(Trace) << "total alloc bytes:" << total << ", addr:" << buffer->data();
    return buffer;
  } catch (const std::exception& error) {
    ORVANE_LOG(Error) << "new err :" << error.what();
    return nullptr;
  }
}

bool IsPaintable(const Picture& picture) {
  // An earlier picture of another depth can leave these pixels at an odd address.
  const bool aligned = reinterpret_cast<uintptr_t>(picture.pixels) % alignof(xvisor::Pixel) == 0;
  return aligned && picture.bytes_per_pixel == BoxPaintTextToPic::kBytesPerPixel &&
         picture.pixel_bytes > 0 && picture.width <= xvisor::kMaxDimension &&
         picture.height <= xvisor::kMaxDimension;
}

void PaintText(const Picture& picture) {
  if (!IsPaintable(picture)) return;
  const auto width = static_cast<int>(picture.width);
  const auto height = static_cast<int>(picture.height);
  xvisor::BoxCanvas canvas(
      {reinterpret_cast<xvisor::Pixel*>(picture.pixels), width, height, width});
  canvas.SetColor(kTextColor);
  canvas.DrawColor({0, 0, width, height}, kBackgroundColor);
  canvas.SetTextSize(picture.text_size);

  const SIZE line = canvas.CalcTextSize(picture.text);
  if (line.cx <= width) {
    canvas.DrawTextAt(picture.text, {(width - line.cx) / 2, (height - line.cy) / 2});
  } else {
    const SIZE block = canvas.CalcTextSize(picture.text, width);
    canvas.DrawTextRect(picture.text, {0, (height - block.cy) / 2, width, height});
  }
}

void PaintJob(Job& job, uint8_t* buffer) {
  uint32_t offset = 0;
  bool complete = true;
  for (Picture& picture : job) {
    const std::optional<uint32_t> bytes = BytesOf(picture, offset);
    picture.pixels = bytes ? buffer + offset : nullptr;
    picture.pixel_bytes = bytes.value_or(0);
    if (!bytes) {
      ORVANE_LOG(Error) << "need more alloc size";
      complete = false;
      continue;
    }
    ORVANE_LOG(Trace) << "alloc bytes:" << *bytes << ", addr:" << picture.pixels;
    PaintText(picture);
    offset += *bytes;
  }
  if (!complete) ORVANE_LOG(Error) << "alloc size err";
}

}  // namespace

void BoxPaintTextToPic::PaintTextToPicAsync(Job job, Callback callback) {
  const uint32_t id = Store({std::move(job), std::move(callback)});
  ORVANE_LOG(Trace) << "post to async thread:  " << id;
  if (Util::Misc::IsInitAsyncMsgLoop()) {
    Util::Misc::GetLogicThreadLoop()->PostTask(
        method_factory_.NewRunnableMethod(&BoxPaintTextToPic::OnAsyncCall, id));
  } else {
    OnAsyncCall(id);
  }
}

uint32_t BoxPaintTextToPic::Store(PendingJob pending) {
  const std::lock_guard lock(mutex_);
  if (pending_jobs_.empty()) next_id_ = 0;
  pending_jobs_[next_id_] = std::move(pending);
  return next_id_++;
}

BoxPaintTextToPic::PendingJob BoxPaintTextToPic::Take(uint32_t id) {
  const std::lock_guard lock(mutex_);
  const auto node = pending_jobs_.extract(id);
  return node ? std::move(node.mapped()) : PendingJob();
}

void BoxPaintTextToPic::OnAsyncCall(uint32_t id) {
  ORVANE_LOG(Trace) << id;
  PendingJob pending = Take(id);
  if (pending.job.empty()) {
    ORVANE_LOG(Error) << "no params !";
    return;
  }
  const PixelBuffer buffer = AllocatePixels(pending.job);
  if (!buffer) return;
  PaintJob(pending.job, buffer->data());
  if (!pending.callback) return;

  try {
    ThreadPool::GetInstance()->enqueue(
        [done = std::move(pending), buffer] { done.callback(done.job); });
  } catch (const std::runtime_error& refusal) {
    ORVANE_LOG(Notice) << refusal.what();
  }
}

}  // namespace ui_helper
