#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "basalt/handles.h"
#include "ltapi/types.h"

namespace ltapi {

// The transport: one WM_COPYDATA with a JSON envelope for each request and each reply. Held by
// std::shared_ptr.
class ClientIpc : public std::enable_shared_from_this<ClientIpc> {
 public:
  // `content` is a JSON object, or empty with an error.
  using Callback = std::function<void(const Status& status, const std::string& content)>;

  ClientIpc();
  ClientIpc(const ClientIpc&) = delete;
  ClientIpc& operator=(const ClientIpc&) = delete;
  ~ClientIpc();

  void SetKey(std::string key) { key_ = std::move(key); }
  bool HasKey() const { return !key_.empty(); }

  // The callback may run inside the call, and never runs when no reply comes. False when Lattix is
  // not there.
  bool Request(const std::string& command, const std::string& content, Callback callback);

  // Starts Lattix for that command. `handler` runs whenever it announces itself.
  bool OpenSchema(std::string_view command, std::function<void()> handler);

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  bool Send(int64_t request_id, const std::string& command, const std::string& content);
  void OnMessage(std::string_view text);

  basalt::UniqueWindow window_;
  std::string key_;
  std::map<int64_t, Callback> pending_;
  std::function<void()> schema_handler_;
};

bool IsLattixRunning();

}  // namespace ltapi
