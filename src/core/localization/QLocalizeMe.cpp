/*
 * Works out a label's text on start, by a plain lookup or by filling a template, and writes it if
 * the component sits on a label. Text() reads the source anew on each call.
 */
#include "core/localization/QLocalizeMe.h"

#include <algorithm>

#include "core/localization/QLocalizationManager.h"

namespace verdantOrb::QTools {
namespace {

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

/// Every occurrence, from the left; what was put in is not searched again.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

void QLocalizeMe::Substitute::RegisterSpecial(std::string match, Special callback) {
  if (callback) {
    SpecialResults.insert_or_assign(std::move(match), std::move(callback));
  } else {
    SpecialResults.erase(match);
  }
}

std::string QLocalizeMe::Text() {
  if (substitutes.empty()) return Source().GetLocalText(code);
  std::string text = code;
  // Each substitute works on the text left by the one before, so a placeholder inside an inserted
  // value is replaced too if its substitute comes later.
  for (const auto& substitute : substitutes) {
    // An empty placeholder would match at every position, and ReplaceAll would never end.
    if (IsBlank(substitute.code)) continue;
    // A registered name wins over a text key of the same spelling.
    const auto special = Substitute::SpecialResults.find(substitute.result);
    const std::string value = special != Substitute::SpecialResults.end()
                                  ? special->second()
                                  : Source().GetLocalText(substitute.result);
    ReplaceAll(text, substitute.code, value);
  }
  return text;
}

void QLocalizeMe::OnStart() {
  if (!testedForTextComponent) {
    localizedText = dynamic_cast<Label*>(&node);
    testedForTextComponent = true;
  }
  if (localizedText) localizedText->SetText(Text());
}

QTextSource& QLocalizeMe::Source() {
  return textSource ? *textSource : static_cast<QTextSource&>(QLocalizationManager::Instance());
}

}  // namespace verdantOrb::QTools
