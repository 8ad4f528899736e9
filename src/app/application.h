#pragma once

#include <string_view>

#include "app/launch_arguments.h"
#include "atl/com_ptr.h"
#include "basalt/boot.h"
#include "taskloom/thread.h"
#include "util/log.h"

// The application object. Its constructor is the whole start-up and its destructor the teardown. A
// step that fails is logged and the rest go on; only a damaged installation ends the process.
class ZazozaDov {
 public:
  explicit ZazozaDov(Arguments arguments);
  ZazozaDov(const ZazozaDov&) = delete;
  ZazozaDov& operator=(const ZazozaDov&) = delete;
  ~ZazozaDov();

 private:
  void StartLogicThread();
  void InitCoreCenter();
  static void InitPlatform();
  static void InitPlatformCoreConfig();
  static void InitPlatformHVConfig();
  static void InitPlatformI18NConfig(std::string_view language);
  static void CheckResourceFiles();
  static bool CheckFileAttribute(const std::wstring& path);
  static bool CheckFileShareMode(const std::wstring& path);

  static void ReleaseViews();
  void ShutDownPlatform();

  util::PlatformLogForwarder log_forwarder_;
  TaskLoom::Thread logic_thread_{"orvane_logic"};
  TaskLoom::MessageLoopForUI ui_loop_;
  ATL::CComPtr<IZRCoreCenter> core_center_;
};
