// Hands the on-device game service's answers back some real time later, across scene loads, as a
// platform's callbacks arrive.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

class LocalAnswers : public Component {
 public:
  void Later(double realSeconds, Action answer) { StartRoutine(Deliver(realSeconds, std::move(answer))); }

 protected:
  void OnCreate() override { node.KeepAcrossScenes(); }

 private:
  static Routine Deliver(double realSeconds, Action answer);
};

}  // namespace verdantOrb
