/*
 * Looks up the consent window's widgets by name once, at construction, and keeps the pointers for
 * Style and for PolicyView, which test each for null before use.
 */
#include "services/consent/PolicyWindow.h"

namespace verdantOrb::PolicyPopup {
namespace {

// The cast passes null through and also gives null for a widget of another type.
template <class T>
T* Part(Node& node, std::string_view name) {
  return dynamic_cast<T*>(node.TryFind(name));
}

}  // namespace

PolicyWindow::PolicyWindow()
    : windowImage(Part<Panel>(node, "windowImage")),
      headerText(Part<Label>(node, "headerText")),
      mainText(Part<Label>(node, "mainText")),
      okButton(Part<Button>(node, "okButton")),
      okText(Part<Label>(node, "okText")) {}

void PolicyWindow::Style(const PolicyViewStyle& style) {
  if (windowImage) windowImage->SetStyle(style.windowImageSprite);
  if (headerText) headerText->SetColor(style.headerTextColor);
  if (mainText) mainText->SetColor(style.mainTextColor);
  if (okText) okText->SetColor(style.okTextColor);
  if (okButton) okButton->SetStyle(style.okButtonSprite);
}

}  // namespace verdantOrb::PolicyPopup
