// A label and the key whose text it shows, for a tool that writes them all again in a new language.
#pragma once

#include <string>

#include "core/Common.h"
#include "engine/ui/Label.h"

namespace verdantOrb::QTools {

class Localized {
 public:
  virtual ~Localized() = default;
  virtual void Localize() = 0;

  std::string key;
};

/// Sets its label to the scene manager's text of `key`. Does nothing once the label is gone.
class LocalizedText : public Localized {
 public:
  void Localize() override;

  Handle<Label> text;
};

/// For a label that reads rich-text tags; the canvas has one label for both, so it writes as LocalizedText.
class LocalizedTextMP : public LocalizedText {};

}  // namespace verdantOrb::QTools
