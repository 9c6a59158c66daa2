// The face of the fortune wheel: eight coloured sectors under a golden rim with its pegs, turned as a whole,
// with the sector tiles riding on it. A tick sounds each time a peg passes the pointer at the top.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace verdantOrb {

class WheelFace : public engine::Widget {
 public:
  explicit WheelFace(std::string name = {}) : Widget(std::move(name)) {}

  /// The rotation about the axis toward the viewer, in degrees; a falling value turns the wheel clockwise.
  float RotationZ() const { return rotationZ; }
  void SetRotationZ(float degrees);
  void ResetRotation() { SetRotationZ(0); }

  /// The tiles, in sector order: tile i sits in the sector centred at i sectors clockwise from the top.
  void SetSectors(std::vector<engine::Widget*> tiles) { sectors = std::move(tiles); }
  int SectorCount() const { return static_cast<int>(sectors.size()); }
  float SectorDegrees() const;
  /// The rotation of sector i as a whole, from 0 to 360: 0 when it stands under the pointer.
  float SectorRotationZ(int index) const;
  /// How far sector i's centre is from the pointer, clockwise, from -180 to 180.
  float SectorOffsetFromPointer(int index) const;

  std::string tickAudioClip = "spin";

 protected:
  void Paint(engine::Painter& painter, float alpha) override;
  void PaintOver(engine::Painter& painter, float alpha) override;
  void ArrangeChildren(const engine::Rect& safeArea) override;

 private:
  engine::Rect Disc() const;

  float rotationZ = 0;
  engine::Rect lastSafeArea;
  std::vector<engine::Widget*> sectors;
};

}  // namespace verdantOrb
