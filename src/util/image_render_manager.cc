#include "util/image_render_manager.h"

#include <utility>

#include "basalt/never_destroyed.h"
#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "util/log.h"

namespace {

namespace image = contract::text_to_image_channel;
using framework::Variant;
using Job = ui_helper::BoxPaintTextToPic::Job;
using Picture = ui_helper::BoxPaintTextToPic::TextPaintInfo;

constexpr int kTextSize = 18;

framework::IChannel* TextToImageChannel() {
  return orvane::GetAppChannel(contract::Channel::kTextToImage);
}

Picture ReadRequest(const Variant& request) {
  const auto width = static_cast<uint64_t>(request.GetInt64(image::kWidth));
  const auto height = static_cast<uint64_t>(request.GetInt64(image::kHeight));
  std::string text = request.GetStr(image::kNickname);
  ORVANE_LOG(Trace) << "get text:" << text << ", width:" << width << ",height:" << height;
  return {.width = static_cast<uint32_t>(width),
          .height = static_cast<uint32_t>(height),
          .text_size = kTextSize,
          .text = std::move(text),
          .device_ext_num = request.GetInt32(image::kDeviceExtNum),
          .request = request};
}

Variant MakeResult(const Picture& picture) {
  Variant result = picture.request;
  result.Set(image::kBits, static_cast<const void*>(picture.pixels))
      .Set(image::kHeight, picture.height)
      .Set(image::kWidth, picture.width)
      .Set(image::kBytesPerPixel, picture.bytes_per_pixel)
      .Set(image::kTotalBytes, picture.pixel_bytes)
      .Set(image::kNickname, picture.text);
  return result;
}

void SendResults(const Job& job) {
  framework::IChannel* channel = TextToImageChannel();
  if (!channel) {
    ORVANE_LOG(Error) << "image_render_service is null";
    return;
  }
  // The back end expects them in reverse order.
  Variant results = Variant::Array();
  for (auto picture = job.rbegin(); picture != job.rend(); ++picture) {
    results.Append(MakeResult(*picture));
  }
  channel->Send(contract::text_to_image_channel::Code::kResults, results);
}

}  // namespace

ImageRenderManager* ImageRenderManager::GetInstance() {
  static basalt::NeverDestroyed<ImageRenderManager> instance;
  return instance.get();
}

bool ImageRenderManager::Init() {
  subscriptions_.Clear();
  framework::IChannel* channel = TextToImageChannel();
  subscriptions_.Add(channel, contract::text_to_image_channel::Event::kRequests,
                     [this](const Variant& requests) { OnEventStartConvertTextToImage(requests); });
  return channel != nullptr;
}

bool ImageRenderManager::Uninit() {
  subscriptions_.Clear();
  return TextToImageChannel() != nullptr;
}

void ImageRenderManager::OnEventStartConvertTextToImage(const Variant& requests) {
  if (!requests.IsArray()) {
    ORVANE_LOG(Error) << "must input an array";
    return;
  }
  Job job;
  for (const Variant& request : requests.AsArray()) job.push_back(ReadRequest(request));
  painter_.PaintTextToPicAsync(std::move(job),
                               [alive = std::weak_ptr(liveness_token_)](const Job& painted) {
                                 if (alive.expired()) {
                                   ORVANE_LOG(Trace) << "manager has released";
                                 } else {
                                   SendResults(painted);
                                 }
                               });
}
