#pragma once

#include "contract/video_item.h"
#include "uikit/render/video_render.h"

// Has the render draw over the tile's video whatever may lie there: parts of the tile itself, of
// the layout `host` and of the window. What the skins do not have at this moment is left out.
void AddOverlappedFrames(VideoRender& render, RenderKey key, contract::video_item::Type type,
                         IHVFrame* tile, IHVFrame* host);
