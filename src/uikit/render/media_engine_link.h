// What the render tells the media engine; contract/media_engine.h has the formats. Nothing is sent
// about a target that is not bound.
#pragma once

#include <d2d1.h>

#include <string_view>

#include "uikit/render/render_target.h"

namespace media_engine_link {

void Bind(const RenderTarget& target, ID2D1BitmapRenderTarget* surface);
void Rebind(const RenderTarget& target, std::string_view old_video_view_id);
void Unbind(const RenderTarget& target);
void Draw(const RenderTarget& target);

void SendSurface(const RenderTarget& target, ID2D1BitmapRenderTarget* surface);
void SendSize(const RenderTarget& target, SIZE size);
void SendScaleType(const RenderTarget& target);
void SendMirror(const RenderTarget& target);
void SendBackground(const RenderTarget& target);

bool IsDriverBlocked(std::string_view manufacture, std::string_view version);

}  // namespace media_engine_link
