/*
 * Collects screenshot requests and serves them while drawing, when the picture can be captured.
 * Key presses are counted and the high-resolution request is a flag; both go through Write, which
 * resizes, makes the picture opaque and saves it.
 */
#include "services/rateus/TakeScreenshot.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"

namespace verdantOrb {

using namespace engine;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int kOnTop = 1'000'000;

}  // namespace

TakeScreenshot::TakeScreenshot() : View(kOnTop) {}

void TakeScreenshot::OnUpdate() {
  // F is a key of the developer's keyboard; a player's build does not listen for it.
  if (Device().isDebugBuild && Input().WasPressed(Key::F)) ++pendingShots;
}

void TakeScreenshot::Draw(Graphics& graphics) {
  if (pendingShots == 0 && !isHiResAsked) return;
  // One capture serves all waiting requests, so two pending shots give two files of the same
  // picture.
  const Bitmap frame = graphics.Capture();
  const Path data = Device().dataFolder;
  for (; pendingShots > 0; --pendingShots) {
    // Raised before the write, so the first file is screenshot_1.png and a failed write still uses
    // up its number.
    ++counter;
    Write(frame, textureWidth, textureHeight, data / shotFolder / fmt::format("screenshot_{}.png", counter));
  }
  if (isHiResAsked) {
    isHiResAsked = false;
    Write(frame, textureWidth, textureHeight, data / TEXTURE_PATH);
  }
}

bool TakeScreenshot::Write(const Bitmap& frame, int width, int height, const Path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // An empty capture becomes a blank bitmap of the requested size.
  Bitmap shot = frame.width > 0 ? frame.Resized(width, height) : Bitmap(width, height);
  // Opaque, as the camera's picture is.
  for (size_t at = 3; at < shot.pixels.size(); at += 4) shot.pixels[at] = 255;
  // A path that ends in a slash names no file and is refused here, after its folders have been
  // created.
  if (error || !file.has_filename() || !shot.SavePng(file)) {
    Log::Error("Could not write a screenshot to: {}", file.string());
    return false;
  }
  Log::Info("Took screenshot to: {}", file.string());
  return true;
}

}  // namespace verdantOrb
