#pragma once

#include <d2d1.h>

// The section "render" of the settings file. What is missing or unreadable has its default.
struct RenderConfig {
  enum class ThreadMode { kMainThread = 0, kWorker = 1 };

  // Unless the file fixes the render type, this asks the back end about the graphics hardware.
  static RenderConfig Load();

  bool uses_worker() const { return thread_mode == ThreadMode::kWorker; }
  bool shows_frames() const { return render_off_level < 1; }
  bool follows_redraw_events() const { return render_off_level < 2; }

  bool traces_timing() const { return log_level > 0; }
  bool traces_frames() const { return log_level > 1; }
  bool traces_geometry() const { return log_level > 2; }

  bool use_debug_frame = false;
  ThreadMode thread_mode = ThreadMode::kWorker;
  int log_level = 0;
  int render_off_level = 0;
  D2D1_RENDER_TARGET_TYPE render_type = D2D1_RENDER_TARGET_TYPE_DEFAULT;
  int crash_count = 0;
  int crash_time = 0;
};

// Adds one to the stored count. After three, later renders leave the graphics hardware alone.
void RecordRenderCrash();
