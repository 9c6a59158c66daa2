/*
 * Fills the consent window chosen by orientation, with texts from the text source and a link to
 * the policy page, and passes its OK click to OnUserAcceptsPolicy. Init does this in one go, while
 * OnUpdate raises the canvas's opacity frame by frame until it is full.
 */
#include "services/consent/PolicyView.h"

#include <fmt/core.h>

#include "core/localization/LocalisedPage.h"
#include "engine/host/Host.h"

namespace verdantOrb::PolicyPopup {

// A locale without an entry gets the default code in Init. MainText compares against these values,
// so Japanese must be spelled "JP" both here and there.
const std::map<std::string, std::string, std::less<>> PolicyView::SystemLanguagesToCodes = {
    {"en", "EN"}, {"ru", "RU"}, {"ja", "JP"}, {"de", "DE"}, {"pt", "PT"}, {"ko", "KO"}};

PolicyView::PolicyView(PolicyWindow* windowLandscape, PolicyWindow* windowPortrait, Widget& transitionCanvas,
                       float transitionsDuration)
    : windowLandscape(windowLandscape),
      windowPortrait(windowPortrait),
      transitionCanvas(transitionCanvas),
      transitionsDuration(transitionsDuration) {
  transitionCanvas.alpha = 0;
}

// Korean and Japanese put the link first. With text T and link L, KO gives "L T", JP gives "LT"
// without a space, and other codes give "T L".
std::string PolicyView::MainText(std::string_view code, std::string_view text, std::string_view policyWords,
                                 std::string_view url) {
  const std::string link = fmt::format("<link={}><#0099ff>{}</color></link>", url, policyWords);
  if (code == "KO") return fmt::format("{} {}", link, text);
  if (code == "JP") return fmt::format("{}{}", link, text);
  return fmt::format("{} {}", text, link);
}

void PolicyView::Init(PolicyViewOrientation orientation, const PolicyViewStyle& viewStyle,
                      const std::string& urlLink, QTools::QTextSource& textSource) {
  if (orientation == PolicyViewOrientation::Landscape) window = windowLandscape;
  if (orientation == PolicyViewOrientation::Portrait) window = windowPortrait;
  if (!window) return;
  for (PolicyWindow* each : {windowLandscape, windowPortrait}) {
    if (each) each->node.SetActive(each == window);
  }
  window->Style(viewStyle);

  const auto code = SystemLanguagesToCodes.find(Device().locale);
  language = code == SystemLanguagesToCodes.end() ? std::string(QTools::DEFAULT_LANGUAGE_CODE) : code->second;

  if (window->headerText) window->headerText->SetText(textSource.GetLocalText("header_text"));
  if (window->mainText) {
    // The page is read in the language of the window's texts.
    textSource.Init(false);
    window->mainText->SetText(MainText(language, textSource.GetLocalText("main_text"),
                                       textSource.GetLocalText("main_text_policy"),
                                       QTools::LocalisedPage(urlLink, textSource.Language())));
  }
  if (window->okText) window->okText->SetText(textSource.GetLocalText("button_ok"));
  if (window->okButton) {
    // Clearing earlier handlers keeps a second Init from making one click report twice.
    window->okButton->onClick.DisconnectAll();
    // The action is looked up at the click, so PolicyManager can set it after Init.
    window->okButton->onClick.Connect(*this, [this] {
      if (OnUserAcceptsPolicy) OnUserAcceptsPolicy();
    });
  }
  window->node.SetActive(true);
}

void PolicyView::OnUpdate() {
  if (transitionCanvas.alpha >= 1) return;
  // With a duration of 0.6, a delta of 0.03 adds 0.05, so about 20 such frames complete the fade;
  // a zero duration completes it in one step and avoids the division.
  const float step = transitionsDuration > 0 ? Clock().Delta() / transitionsDuration : 1;
  transitionCanvas.alpha = Clamp01(transitionCanvas.alpha + step);
}

}  // namespace verdantOrb::PolicyPopup
