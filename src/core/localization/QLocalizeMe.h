// Puts a text into the label it sits on, once, when the label first shows: a key's text, or a template with
// its placeholders replaced.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/localization/QTextSource.h"
#include "engine/ui/Label.h"

namespace verdantOrb::QTools {

/// Does not follow later changes of language.
class QLocalizeMe : public Component {
 public:
  /// Replaces a placeholder with a key's text, or with what a special result gives.
  struct Substitute {
    using Special = std::function<std::string()>;

    /// Adds or replaces the callback under the name; no callback removes the name.
    static void RegisterSpecial(std::string match, Special callback);
    static inline std::map<std::string, Special, std::less<>> SpecialResults;

    /// The placeholder; empty or white space replaces nothing.
    std::string code;
    /// A text key, or the name of a special result.
    std::string result;
  };

  /// The text for the label: `code`'s text, or with substitutes `code` itself with every substitute applied
  /// in order.
  std::string Text();

  /// None takes the scene's manager.
  Handle<QTextSource> textSource;
  /// A text key, or a template when there are substitutes.
  std::string code;
  std::vector<Substitute> substitutes;

 protected:
  void OnStart() override;

 private:
  QTextSource& Source();

  bool testedForTextComponent = false;
  Handle<Label> localizedText;
};

}  // namespace verdantOrb::QTools
