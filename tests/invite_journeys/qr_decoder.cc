/*
 * Decodes a QR code by handing a picture to a script outside Windows and polling for the text file
 * it leaves. The overload for pixels writes them to a temporary picture, goes through the overload
 * for paths and then removes the picture. Temporary names carry the process id, which keeps
 * processes apart, so calls within one process must come one after another.
 */
#include "invite_journeys/qr_decoder.h"

#include <windows.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "basalt/handles.h"
#include "basalt/resources.h"
#include "basalt/strings.h"
#include "support/programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Bounds the wait for the answer; once it has passed without a file, the result is empty.
constexpr auto kLongestDecoding = std::chrono::seconds(30);

fs::path BinaryFolder() { return fs::path(basalt::ModulePathOf(nullptr)).parent_path(); }

}  // namespace

std::string DecodeQrCode(const fs::path& picture) {
  const fs::path answer =
      fs::temp_directory_path() / ("qr_" + std::to_string(GetCurrentProcessId()) + ".txt");
  // An answer left from an earlier call would end the wait at once with the old text.
  std::error_code ignored;
  fs::remove(answer, ignored);
  const std::string script = UnixPath(BinaryFolder() / "decode_qr.sh");
  const basalt::UniqueHandle process = test::StartProgram(
      L"start.exe /wait /unix " + basalt::ToWide(script) + L" \"" +
          basalt::ToWide(UnixPath(picture)) + L"\" \"" + basalt::ToWide(UnixPath(answer)) + L"\"",
      CREATE_NO_WINDOW);
  if (!process) return {};
  // The host's program is not a child that Windows can wait for: its answer appears when done.
  const auto deadline = std::chrono::steady_clock::now() + kLongestDecoding;
  while (!fs::exists(answer, ignored) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::stringstream text;
  text << std::ifstream(answer).rdbuf();
  fs::remove(answer, ignored);
  std::string decoded = text.str();
  while (!decoded.empty() && (decoded.back() == '\n' || decoded.back() == '\r')) decoded.pop_back();
  return decoded;
}

// As a binary PPM, which zbar reads.
std::string DecodeQrCode(const xvisor::Texture& pixels) {
  const fs::path picture =
      fs::temp_directory_path() / ("qr_" + std::to_string(GetCurrentProcessId()) + ".ppm");
  {
    // Binary mode keeps a byte of value 10 from being written as two, which would shift the pixels
    // after it.
    std::ofstream file(picture, std::ios::binary);
    file << "P6\n" << pixels.width() << ' ' << pixels.height() << "\n255\n";
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        const xvisor::Pixel pixel = pixels.PixelAt(x, y);
        // Red, green and blue are taken from the high to the low byte: 0x00FF8040 is written as FF
        // 80 40.
        const char rgb[] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                            static_cast<char>(pixel)};
        file.write(rgb, sizeof rgb);
      }
    }
  }
  std::string decoded = DecodeQrCode(picture);
  std::error_code ignored;
  fs::remove(picture, ignored);
  return decoded;
}

}  // namespace test
