#include "ltapi/client_ipc.h"

#include "ltapi/json.h"
#include "ltapi/payload_cipher.h"
#include "util/shell/shell.h"

namespace ltapi {
namespace {

constexpr wchar_t kOwnWindowClass[] = L"Brovik.Lattix.IPC-APP";
constexpr wchar_t kContactPickerUrl[] = L"lattix://thirdapp?action=selectcontact";

// Far more than any list of contacts.
constexpr size_t kLongestContent = 512 << 10;

int64_t g_last_request_id = 0;

HWND FindIpcWindow() { return FindWindowW(L"Brovik.Lattix.IPC-Lattix", nullptr); }
HWND FindMainWindow() { return FindWindowW(L"LattixWindow", L"Lattix"); }

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

bool BelongsToLattix(HWND window) {
  const DWORD process = ProcessOf(window);
  return process != 0 && process == ProcessOf(FindIpcWindow());
}

Status ReadStatus(const rapidjson::Value& object, const Status& fallback = {}) {
  return {GetInt64(object, "error_code", fallback.error_code),
          GetString(object, "error_message", fallback.error_message)};
}

}  // namespace

ClientIpc::ClientIpc() {
  const WNDCLASSW window_class = {.lpfnWndProc = WndProc,
                                  .hInstance = GetModuleHandleW(nullptr),
                                  .lpszClassName = kOwnWindowClass};
  [[maybe_unused]] static const ATOM registered = RegisterClassW(&window_class);
  window_.Reset(CreateWindowW(kOwnWindowClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              window_class.hInstance, nullptr));
  SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ClientIpc::~ClientIpc() {
  SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, 0);
  window_.Reset();
}

bool ClientIpc::Request(const std::string& command, const std::string& content, Callback callback) {
  if (FindMainWindow() && !FindIpcWindow()) {
    callback({kUnreachable}, {});
    return true;
  }
  // Before sending, because the reply may arrive while the send is still waiting.
  const int64_t request_id = ++g_last_request_id;
  pending_[request_id] = std::move(callback);
  return Send(request_id, command, content);
}

bool ClientIpc::Send(int64_t request_id, const std::string& command, const std::string& content) {
  constexpr UINT kNoTimeLimit = 0x7FFFFFFF;
  const HWND peer = FindIpcWindow();
  if (!peer) return false;

  const std::string payload =
      command == command::kGetKeyCode
          ? content
          : PayloadCipher(key_, ReadPayloadIv()).Encrypt(content).value_or("");
  std::string envelope = JsonToString(JsonObject()
                                          .AddInt64("reqid", request_id)
                                          .AddString("command", command)
                                          .AddString("content", payload));
  COPYDATASTRUCT data = {.cbData = static_cast<DWORD>(envelope.size()), .lpData = envelope.data()};
  // Lattix may take as long as its user does, but one that hangs must not take us with it.
  SendMessageTimeoutW(peer, WM_COPYDATA, reinterpret_cast<WPARAM>(window_.Get()),
                      reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kNoTimeLimit, nullptr);
  return true;
}

bool ClientIpc::OpenSchema(std::string_view command, std::function<void()> handler) {
  if (command != command::kSchemaSelectContacts) return false;
  schema_handler_ = std::move(handler);
  return util::shell().open({.target = kContactPickerUrl});
}

LRESULT ClientIpc::WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* const self = reinterpret_cast<ClientIpc*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const auto* const data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
  if (message != WM_COPYDATA || !self || !data || !data->lpData ||
      !BelongsToLattix(reinterpret_cast<HWND>(wparam))) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  self->shared_from_this()->OnMessage({static_cast<const char*>(data->lpData), data->cbData});
  return TRUE;
}

void ClientIpc::OnMessage(std::string_view text) {
  const rapidjson::Document envelope = ParseJson(text);
  const int64_t request_id = GetInt64(envelope, "respid");
  if (request_id == 0) return;

  const std::string command = GetString(envelope, "command");
  if (command == command::kSchemaSelectContacts) {
    if (const auto handler = schema_handler_) handler();
    return;
  }
  const auto request = pending_.extract(request_id);
  if (!request) return;

  std::string content = GetString(envelope, "content");
  if (content.size() > kLongestContent) content.clear();
  if (command != command::kGetKeyCode) {
    content = PayloadCipher(key_, ReadPayloadIv()).Decrypt(content).value_or("");
  }

  Status status = ReadStatus(envelope);
  const rapidjson::Document payload = ParseJson(content);
  if (!payload.IsObject()) status.error_code = kBadSession;
  if (status.ok()) status = ReadStatus(payload, status);
  request.mapped()(status, status.ok() ? content : "");
}

bool IsLattixRunning() { return FindIpcWindow() || FindMainWindow(); }

}  // namespace ltapi
