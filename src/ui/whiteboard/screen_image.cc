/*
 * Copies a rectangle of the screen to a canvas and saves that as a PNG, giving up at the first
 * step that fails.
 */
#include "ui/whiteboard/screen_image.h"

#include "basalt/handles.h"
#include "xvisor/canvas.h"
#include "xvisor/texture.h"

bool SaveScreenImage(const RECT& area, const std::filesystem::path& file) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  xvisor::Canvas canvas(width, height);
  const HDC target = canvas.Handle();
  if (!target) return false;
  const basalt::WindowDC screen(GetDesktopWindow(), basalt::WindowDC::Area::kWholeWindow);
  if (!screen.Get() || !BitBlt(target, 0, 0, width, height, screen.Get(), area.left, area.top,
                               SRCCOPY | CAPTUREBLT)) {
    return false;
  }
  // BitBlt does not write a meaningful alpha channel, so without this step the saved picture could
  // come out transparent.
  canvas.RestoreAlpha({0, 0, width, height});
  const xvisor::TexturePtr picture = canvas.ToTexture();
  return picture && xvisor::SavePng(*picture, file);
}
