// The fixture of tests that need a running engine: an empty scene on a virtual device.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"
#include "playtest/VirtualHost.h"
#include "support/TempFolder.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();

  /// A component on a new node of the scene.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return engine::Scenes().Root().AddChild().Add<T>(std::forward<Args>(args)...);
  }

  void RunFrames(int count = 1);
  /// In frames of 1/60 s.
  void RunSeconds(double seconds);
  /// Ends the program and starts an empty one on the same data folder.
  void RestartEngine();

  TempFolder dataFolder;
  playtest::VirtualHost host{dataFolder.path};
  std::optional<engine::Engine> runningEngine;
};

}  // namespace testing_support
