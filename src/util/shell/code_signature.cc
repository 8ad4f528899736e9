#include "util/shell/code_signature.h"

#include <windows.h>

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <iterator>
#include <string_view>

namespace util {
namespace {

// The common name in the certificate that our releases are signed with.
constexpr std::wstring_view kPublisher = L"Brovik";

class Verification {
 public:
  explicit Verification(const std::wstring& path) {
    file_.pcwszFilePath = path.c_str();
    data_.dwUIChoice = WTD_UI_NONE;
    data_.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data_.dwUnionChoice = WTD_CHOICE_FILE;
    data_.pFile = &file_;
    trusted_ = Run(WTD_STATEACTION_VERIFY) == ERROR_SUCCESS;
  }
  Verification(const Verification&) = delete;
  Verification& operator=(const Verification&) = delete;
  ~Verification() { Run(WTD_STATEACTION_CLOSE); }

  // Empty unless the signature is intact and its chain is trusted.
  std::wstring TrustedSigner() const {
    auto* provider = trusted_ ? WTHelperProvDataFromStateData(data_.hWVTStateData) : nullptr;
    auto* signer = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
    auto* certificate = signer ? WTHelperGetProvCertFromChain(signer, 0) : nullptr;
    if (!certificate) return {};
    wchar_t name[MAX_PATH] = {};
    CertGetNameStringW(certificate->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name,
                       std::size(name));
    return name;
  }

 private:
  LONG Run(DWORD state_action) {
    GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    data_.dwStateAction = state_action;
    return WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &policy, &data_);
  }

  WINTRUST_FILE_INFO file_{.cbStruct = sizeof(file_)};
  WINTRUST_DATA data_{.cbStruct = sizeof(data_)};
  bool trusted_ = false;
};

}  // namespace

bool IsSignedByPublisher(const std::wstring& path) {
  return Verification(path).TrustedSigner() == kPublisher;
}

}  // namespace util
