// Rounding to steps and to parts of one, in single precision; halves go to the even neighbour.
#pragma once

namespace verdantOrb::MathfExt {

// The whole-number results are the float product truncated toward zero, saturated to the int range.
int RoundBy(float value, int step);
int CeilBy(float value, int step);
int FloorBy(float value, int step);

float CeilFloatBy(float value, int parts);
float RoundFloatBy(float value, int parts);

}  // namespace verdantOrb::MathfExt
