// The scene's text source, through which every text of the game is looked up.
#pragma once

#include "core/localization/QTextSource.h"

namespace verdantOrb::QTools {

/// One per scene, so each scene loads its own tables. Labels of the canvas that name a key read it here.
class QLocalizationManager : public QTextSource {
 public:
  static constexpr std::string_view kAutoName = "Auto_QLocalizationManager";

  /// Reads "Localization" and "LocalizationNews".
  QLocalizationManager();

  /// The known manager, else the first in the scene, else a new one, loaded at once, on a new object.
  static QLocalizationManager& Instance();

 protected:
  /// Labels that name a key read it again.
  void OnLoaded() override;

 private:
  static inline Handle<QLocalizationManager> instance;
};

}  // namespace verdantOrb::QTools
