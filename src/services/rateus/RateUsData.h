// The store identifiers and contact address that the rate-us window needs, from "config/rateus.json".
#pragma once

#include <string>

#include "engine/base/Reflection.h"

namespace verdantOrb {

struct RateUsData {
  const std::string& GetIosId() const { return iosId; }
  const std::string& GetAndroidBunlde() const { return _androidBundle; }
  const std::string& GetEmail() const { return e_Mail; }
  /// The game's store page: "{0}" stands for the Android identifier.
  const std::string& GetStorePage() const { return storePage; }

  std::string iosId;
  std::string _androidBundle;
  std::string e_Mail;
  std::string storePage;

  RECORD_FIELDS(iosId, _androidBundle, e_Mail, storePage)
};

}  // namespace verdantOrb
