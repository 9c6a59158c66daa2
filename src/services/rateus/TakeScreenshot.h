// A developer tool of debug builds: F writes what the screen shows as a 512 by 512 PNG file.
#pragma once

#include <string>

#include "engine/files/Files.h"
#include "engine/scene/View.h"

namespace engine {
struct Bitmap;
}

namespace verdantOrb {

/// Draws nothing: as the topmost view it sees the finished picture.
class TakeScreenshot : public engine::View {
 public:
  TakeScreenshot();

  /// One capture to `TEXTURE_PATH` at the end of the next drawn frame.
  void TakeHiResShot() { isHiResAsked = true; }

  /// Writes the picture at that size; false, and a logged error, when it could not be written.
  static bool Write(const engine::Bitmap& frame, int width, int height, const engine::Path& file);

  void Draw(engine::Graphics& graphics) override;
  engine::PointerTarget* Pick(engine::Vec2) override { return nullptr; }

  int textureWidth = 512;
  int textureHeight = 512;
  /// Below the data folder; must name a file before TakeHiResShot is used.
  std::string TEXTURE_PATH = "Assets/Textures/";
  /// Below the data folder; the shots of F are numbered inside it.
  std::string shotFolder = "TakeScreenshot";
  int counter = 0;

 protected:
  void OnUpdate() override;

 private:
  int pendingShots = 0;
  bool isHiResAsked = false;
};

}  // namespace verdantOrb
