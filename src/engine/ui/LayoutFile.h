// Builds widgets from a layout of "ui/<name>.xml".
//
//   <Panel name="window" anchor="center" w="460" h="560" style="sheet" layout="column" padding="24">
//     <Label name="headerText" look="title" h="48"/>
//     <Use src="PrimaryButton" name="okButton" key="button_ok"/>
//   </Panel>
//
// Elements: Widget, Panel, Label, Image, Ring, Button, Slider, Scroll, and Use, which builds the component of
// "ui/components/<src>.xml" with its own attributes laid over the component's and its children added.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

/// Lets layouts name a widget type of the game's own; its attributes are those of every widget.
void RegisterWidget(std::string elementName, std::function<Widget&(Node& parent)> make);

/// Adds the layout's top widget below `parent` and returns it. Throws ResourceError, naming the file, the
/// line and the rule, for an unknown element or attribute, a malformed value or a missing picture.
Widget& LoadLayout(std::string_view name, Node& parent);

}  // namespace engine
