// Stands in for Lattix. It shares no code with the client, so that the two really have to agree.
// The "appid" of a request names the way in which it misbehaves. It ends with its window.
#include <windows.h>

#include <bcrypt.h>
#include <rapidjson/document.h>
#include <wincrypt.h>

#include <string>

namespace {

// Answers requests that arrive as WM_COPYDATA with a JSON envelope sent back the same way to the
// window named in wparam. WndProc hands each request to Serve, which decrypts its content unless
// the command is GET_KEYCODE, and Answer picks the reply by command and mode. Encrypt and Decrypt
// join the cipher to Base64, so that encrypted content can stand inside a JSON string. The reply
// is sent before the handler of the request returns.
constexpr wchar_t kWindowClass[] = L"Brovik.Lattix.IPC-Lattix";

// With the session key "secret" and the vector 00 01 ... 0F.
std::string Aes(std::string bytes, decltype(BCryptEncrypt)* transform) {
  // The session key over and over, up to the 32 bytes of an AES-256 key. The array also holds the
  // literal's null, so 32 is passed below and not sizeof.
  UCHAR secret[] = "secretsecretsecretsecretsecretse";
  // BCrypt writes to this buffer as it chains the blocks, so each call needs a fresh one.
  UCHAR iv[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  BCRYPT_ALG_HANDLE aes = nullptr;
  BCRYPT_KEY_HANDLE key = nullptr;
  BCryptOpenAlgorithmProvider(&aes, BCRYPT_AES_ALGORITHM, nullptr, 0);
  BCryptGenerateSymmetricKey(aes, &key, nullptr, 0, secret, 32, 0);

  // Without a padding flag the cipher takes only whole 16-byte blocks. Zero bytes fill the text up
  // to a multiple of 64: 51 bytes become 64, and 65 become 128.
  bytes.resize((bytes.size() + 63) / 64 * 64);
  std::string result = bytes;
  ULONG size = static_cast<ULONG>(bytes.size());
  transform(key, reinterpret_cast<PUCHAR>(bytes.data()), size, nullptr, iv, sizeof(iv),
            reinterpret_cast<PUCHAR>(result.data()), size, &size, 0);
  BCryptDestroyKey(key);
  BCryptCloseAlgorithmProvider(aes, 0);
  return result;
}

std::string Encrypt(const std::string& text) {
  const std::string bytes = Aes(text, BCryptEncrypt);
  // Base64 makes four characters of three bytes, so double is enough: 64 bytes need 88 characters
  // and a null, and get 128.
  std::string encoded(bytes.size() * 2, '\0');
  DWORD size = static_cast<DWORD>(encoded.size());
  CryptBinaryToStringA(reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size()), CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF,
                       encoded.data(), &size);
  return encoded.substr(0, size);
}

std::string Decrypt(const std::string& encoded) {
  std::string bytes(encoded.size(), '\0');
  DWORD size = static_cast<DWORD>(bytes.size());
  CryptStringToBinaryA(encoded.c_str(), 0, CRYPT_STRING_BASE64,
                       reinterpret_cast<BYTE*>(bytes.data()), &size, nullptr, nullptr);
  return Aes(bytes.substr(0, size), BCryptDecrypt);
}

// The envelope that answers, without its first members; empty for no answer at all.
std::string Answer(const std::string& command, const std::string& mode, const std::string& user) {
  const auto content = [](const std::string& text) { return R"("content":")" + text + R"("})"; };
  if (mode == "silent") return {};
  if (mode == "truncated") return R"("content":"{\"co)";
  if (mode == "nested") return R"("content":)" + std::string(1 << 19, '[');
  // The modes above spoil this reply too; those below reach only the other commands.
  if (command == "GET_KEYCODE") return content(R"({\"code\":\"code for )" + user + R"(\"})");

  // The id in the middle is a number, so even the good reply holds one entry of another type.
  const std::string contacts = Encrypt(R"({"contacts":[{"id":"ada"},{"id":7},{"id":"grace"}]})");
  if (mode == "refused") return content(Encrypt(R"({"error_code":5,"error_message":"no"})"));
  if (mode == "bad json") return content(Encrypt("{contacts"));
  // 44 characters decode to 33 bytes, one more than two whole blocks.
  if (mode == "bad padding") return content(contacts.substr(0, 44));
  if (mode == "bad base64") return content("*" + contacts);
  if (mode == "wrong type") return R"("content":7,"error_code":"none"})";
  if (mode == "oversized") return content(Encrypt("{" + std::string(600 << 10, ' ') + "}"));
  return content(contacts);
}

void Send(HWND from, HWND to, std::string envelope) {
  COPYDATASTRUCT data = {.cbData = static_cast<DWORD>(envelope.size()), .lpData = envelope.data()};
  // This returns only once the receiver has handled the message, so the envelope may be a local
  // string.
  SendMessageW(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&data));
}

void Serve(HWND window, HWND client, const COPYDATASTRUCT& data) {
  rapidjson::Document envelope;
  envelope.Parse(static_cast<const char*>(data.lpData), data.cbData);
  const std::string command = envelope["command"].GetString();
  const std::string content = envelope["content"].GetString();
  const bool plain = command == "GET_KEYCODE";

  rapidjson::Document request;
  // The text ends at its first null for c_str(), which drops the zero bytes that fill the last
  // block.
  request.Parse((plain ? content : Decrypt(content)).c_str());
  const std::string rest = Answer(command, request["appid"].GetString(),
                                  request[plain ? "loginid" : "open_userid"].GetString());
  // WndProc still returns TRUE, so the client sees its request taken and no reply to it.
  if (rest.empty()) return;
  Send(window, client,
       R"({"respid":)" + std::to_string(envelope["reqid"].GetInt64()) + R"(,"command":")" +
           command + R"(",)" + rest);
}

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  if (message != WM_COPYDATA) return DefWindowProcW(window, message, wparam, lparam);
  Serve(window, reinterpret_cast<HWND>(wparam), *reinterpret_cast<COPYDATASTRUCT*>(lparam));
  return TRUE;
}

}  // namespace

// With an argument it announces itself, as when it has been started through its URL.
int main(int argc, char**) {
  const WNDCLASSW window_class = {.lpfnWndProc = WndProc, .lpszClassName = kWindowClass};
  RegisterClassW(&window_class);
  const HWND window =
      CreateWindowW(kWindowClass, L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (argc > 1) {
    // Message-only windows are found only with HWND_MESSAGE as the parent.
    Send(window, FindWindowExW(HWND_MESSAGE, nullptr, L"Brovik.Lattix.IPC-APP", nullptr),
         R"({"respid":1,"command":"SCHEMA_SELECT_CONTACTS"})");
  }
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}
