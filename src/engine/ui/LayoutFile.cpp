/*
 * Turns a parsed XML tree into widgets: Build makes one widget for an element through the Makers
 * table, applies its attributes and recurses into its children. Attributes go first to ApplyCommon
 * and then to ApplyOwn, and a name that neither knows is refused. A Use element goes through
 * BuildUse, which loads the component's file and hands its own attributes and children to Build as
 * an Overlay. Values are parsed by Reader, which knows the place they were written at, so that a
 * ResourceError points into the layout. A button's caption is gathered during the attributes and
 * becomes child widgets only after them.
 */
#include "engine/ui/LayoutFile.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/files/Resources.h"
#include "engine/files/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"

namespace engine {
namespace {

// Fractions of the parent, with y growing downwards: 0 is the left or top edge, 1 the right or
// bottom. On an axis where min equals max the widget hangs at a point, elsewhere it spans. So
// top-fill, min (0, 0) and max (1, 0), spans the width and sits on the top edge.
struct PointAnchor {
  std::string_view name;
  Vec2 min;
  Vec2 max;
  Vec2 pivot;
};

// Keywords of `anchor`: a point of the parent, or an edge that the widget spans.
constexpr PointAnchor kAnchors[] = {
    {"top-left", {0, 0}, {0, 0}, {0, 0}},
    {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"top-right", {1, 0}, {1, 0}, {1, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 1}, {0, 1}, {0, 1}},
    {"bottom", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom-right", {1, 1}, {1, 1}, {1, 1}},
    {"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top-fill", {0, 0}, {1, 0}, {0.5f, 0}},
    {"bottom-fill", {0, 1}, {1, 1}, {0.5f, 1}},
    {"left-fill", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-fill", {1, 0}, {1, 1}, {1, 0.5f}},
    {"middle-fill", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
};

/// Reads the values of attributes written at one place, and refuses them naming it.
class Reader {
 public:
  // Keeps only a view: the string of the place must outlive the reader.
  explicit Reader(std::string_view place) : place(place) {}

  // Being noreturn, it lets the value-returning methods below end in a refusal without a return.
  [[noreturn]] void Refuse(std::string_view rule) const {
    throw ResourceError(fmt::format("{}: {}", place, rule));
  }

  // Splits at whitespace and parses without the locale, so the decimal sign is a point. Empty text
  // gives an empty list rather than a refusal; the callers check the count.
  std::vector<float> Numbers(const std::string& text, std::string_view attribute) const {
    std::vector<float> numbers;
    std::istringstream stream(text);
    std::string part;
    while (stream >> part) {
      float value = 0;
      const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      // The second test refuses leftovers, as in "12px" or "1,2", where parsing stops early. The
      // last refuses "inf" and "nan", which from_chars accepts, so callers need not test for them.
      if (error != std::errc() || end != part.data() + part.size() || !std::isfinite(value))
        Refuse(fmt::format("{}=\"{}\" must hold numbers", attribute, text));
      numbers.push_back(value);
    }
    return numbers;
  }

  float Number(const std::string& text, std::string_view attribute) const {
    const auto numbers = Numbers(text, attribute);
    if (numbers.size() != 1) Refuse(fmt::format("{}=\"{}\" must be one number", attribute, text));
    return numbers[0];
  }

  // One number serves both axes: "1.5" gives (1.5, 1.5).
  Vec2 Pair(const std::string& text, std::string_view attribute) const {
    const auto numbers = Numbers(text, attribute);
    if (numbers.size() == 1) return Vec2(numbers[0]);
    if (numbers.size() != 2) Refuse(fmt::format("{}=\"{}\" must be one or two numbers", attribute, text));
    return {numbers[0], numbers[1]};
  }

  /// One number for all four sides, two for across and along, or four: left, top, right, bottom.
  Vec4 Sides(const std::string& text, std::string_view attribute) const {
    const auto n = Numbers(text, attribute);
    if (n.size() == 1) return Vec4(n[0]);
    // "24 16" becomes left 24, top 16, right 24, bottom 16.
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    Refuse(fmt::format("{}=\"{}\" must be one, two or four numbers", attribute, text));
  }

  bool Flag(const std::string& text, std::string_view attribute) const {
    if (text == "true") return true;
    if (text == "false") return false;
    Refuse(fmt::format("{}=\"{}\" must be true or false", attribute, text));
  }

  Color ColorOf(const std::string& text) const {
    try {
      return Theme::Current().ColorOf(text);
    } catch (const ResourceError& error) {
      // The theme's message lacks the place in the layout, so it is thrown anew behind it.
      Refuse(error.what());
    }
  }

  // Callers must name T, because it cannot be deduced from a nested braced list.
  template <class T>
  T OneOf(const std::string& text, std::string_view attribute,
          std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [word, value] : choices) {
      if (word == text) return value;
    }
    Refuse(fmt::format("{}=\"{}\" is not known", attribute, text));
  }

  // The accepted words are the enum's own member names in lower case, so renaming a member changes
  // what layouts must write. Text with capitals never matches, since only the member's name is
  // lowered.
  template <NamedEnum E>
  E Member(const std::string& text, std::string_view attribute) const {
    for (const E value : MembersOf<E>()) {
      std::string lower = NameOf(value);
      // Taken as unsigned char because tolower is undefined for negative values.
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
      if (lower == text) return value;
    }
    Refuse(fmt::format("{}=\"{}\" is not known", attribute, text));
  }

  std::string_view place;
};

/// Sets what every widget has; false when the attribute is not one of those.
bool ApplyCommon(Widget& widget, const Reader& read, const std::string& name, const std::string& value) {
  if (name == "name") {
    widget.name = value;
  } else if (name == "anchor") {
    // A keyword sets the pivot as well, while four numbers leave it alone. Attributes apply in
    // order, so a pivot written before a keyword anchor is overwritten and one written after it
    // stays.
    const auto* known = std::ranges::find(kAnchors, value, &PointAnchor::name);
    if (known != std::end(kAnchors)) {
      widget.anchorMin = known->min;
      widget.anchorMax = known->max;
      widget.pivot = known->pivot;
    } else {
      const auto n = read.Numbers(value, name);
      if (n.size() != 4)
        read.Refuse(fmt::format("anchor=\"{}\" is neither a keyword nor four numbers", value));
      // The four numbers are min x, min y, max x, max y: "0 0 1 0.5" spans the upper half of the
      // parent.
      widget.anchorMin = {n[0], n[1]};
      widget.anchorMax = {n[2], n[3]};
    }
  } else if (name == "pivot") {
    widget.pivot = read.Pair(value, name);
  } else if (name == "x") {
    widget.offset.x = read.Number(value, name);
  } else if (name == "y") {
    widget.offset.y = read.Number(value, name);
  } else if (name == "w") {
    widget.size.x = read.Number(value, name);
  } else if (name == "h") {
    widget.size.y = read.Number(value, name);
  } else if (name == "margin") {
    widget.margin = read.Sides(value, name);
  } else if (name == "layout") {
    widget.arrange = read.Member<Arrange>(value, name);
  } else if (name == "spacing") {
    widget.spacing = read.Number(value, name);
  } else if (name == "padding") {
    widget.padding = read.Sides(value, name);
  } else if (name == "align") {
    widget.crossAlign = read.Member<Align>(value, name);
  } else if (name == "justify") {
    widget.mainAlign = read.Member<Align>(value, name);
  } else if (name == "columns") {
    const float count = read.Number(value, name);
    // Checked as a float before the cast, so that 2.5 is refused rather than cut to 2.
    if (count < 1 || count > 100 || count != std::floor(count))
      read.Refuse(fmt::format("columns=\"{}\" must be a whole number from 1 to 100", value));
    widget.columns = static_cast<int>(count);
  } else if (name == "grow") {
    widget.grow = read.Number(value, name);
  } else if (name == "fit") {
    widget.fitsContent = read.Flag(value, name);
  } else if (name == "safe") {
    widget.keepsSafe = read.Flag(value, name);
  } else if (name == "alpha") {
    widget.alpha = read.Number(value, name);
  } else if (name == "visible") {
    widget.SetActive(read.Flag(value, name));
  } else if (name == "interactable") {
    widget.interactable = read.Flag(value, name);
  } else if (name == "blocks") {
    widget.blocksPointer = read.Flag(value, name);
  } else if (name == "scope") {
    widget.startsScope = read.Flag(value, name);
  } else if (name == "scale") {
    // One number scales both axes alike; z stays 1.
    widget.scale = Vec3(read.Pair(value, name), 1);
  } else {
    // Only names not taken above reach ApplyOwn. Thus align on a label sets crossAlign, and its
    // text is aligned by textAlign.
    return false;
  }
  return true;
}

/// A text look's name or a key, for the label that buttons make of their `text` or `key`.
struct Caption {
  // Filled while a button's attributes are read, in whatever order they come, and read once by
  // AddCaption.
  std::string text;
  std::string key;
  std::string look = "button";
  std::string icon;
};

// Applies straight to the label, in the order written: a text after a key makes the label forget
// the key.
bool ApplyLabel(Label& label, const Reader& read, const std::string& name, const std::string& value) {
  if (name == "text")
    label.SetText(value);
  else if (name == "key")
    label.SetKey(value);
  else if (name == "look")
    label.SetLook(value);
  else if (name == "color")
    label.SetColor(read.ColorOf(value));
  else if (name == "textAlign")
    label.align = read.OneOf<TextStyle::Align>(value, name,
                                               {{"left", TextStyle::Align::Left},
                                                {"center", TextStyle::Align::Center},
                                                {"right", TextStyle::Align::Right}});
  else if (name == "valign")
    label.verticalAlign = read.OneOf<Label::VerticalAlign>(value, name,
                                                           {{"top", Label::VerticalAlign::Top},
                                                            {"center", Label::VerticalAlign::Center},
                                                            {"bottom", Label::VerticalAlign::Bottom}});
  else if (name == "wrap")
    label.wraps = read.Flag(value, name);
  else if (name == "shrink")
    label.shrinks = read.Flag(value, name);
  else
    return false;
  return true;
}

// The first cast that succeeds decides, and its branch answers false for names it does not know. A
// cast also succeeds for derived types, so a registered widget derived from one of these takes its
// attributes too.
bool ApplyOwn(Widget& widget, const Reader& read, const std::string& name, const std::string& value,
              Caption& caption) {
  if (auto* label = dynamic_cast<Label*>(&widget)) return ApplyLabel(*label, read, name, value);
  if (auto* button = dynamic_cast<Button*>(&widget)) {
    if (name == "style") {
      button->SetStyle(value);
    } else if (name == "sound") {
      button->sound = value;
    } else if (name == "text") {
      caption.text = value;
    } else if (name == "key") {
      caption.key = value;
    } else if (name == "look") {
      Theme::Current().Text(value);  // Refused here, where the place is known, not with the caption.
      caption.look = value;
    } else if (name == "icon") {
      caption.icon = value;
    } else {
      return false;
    }
    return true;
  }
  if (auto* panel = dynamic_cast<Panel*>(&widget)) {
    if (name != "style") return false;
    panel->SetStyle(value);
    return true;
  }
  if (auto* image = dynamic_cast<Image*>(&widget)) {
    if (name == "src") {
      // Tested before the picture is set, while the place in the layout is at hand for the
      // message.
      if (!FileExists(ResourcePath(value))) read.Refuse(fmt::format("there is no picture {}", value));
      image->SetPicture(value);
    } else if (name == "icon") {
      image->SetIcon(value);
    } else if (name == "tint") {
      image->tint = read.ColorOf(value);
    } else if (name == "aspect") {
      image->keepsAspect = read.Flag(value, name);
    } else {
      return false;
    }
    return true;
  }
  if (auto* ring = dynamic_cast<Ring*>(&widget)) {
    if (name == "fill")
      ring->fill = read.Number(value, name);
    else if (name == "thickness")
      ring->thickness = read.Number(value, name);
    else if (name == "color")
      ring->filled = read.ColorOf(value);
    else if (name == "track")
      ring->track = read.ColorOf(value);
    else
      return false;
    return true;
  }
  if (auto* slider = dynamic_cast<Slider*>(&widget)) {
    if (name == "value")
      slider->SetValue(read.Number(value, name));
    else if (name == "color")
      slider->fill = read.ColorOf(value);
    else if (name == "track")
      slider->track = read.ColorOf(value);
    else if (name == "knob")
      slider->knob = read.ColorOf(value);
    else
      return false;
    return true;
  }
  return false;
}

// The table is made on the first call, so RegisterWidget works even from a static initializer of
// another source file.
std::map<std::string, std::function<Widget&(Node&)>, std::less<>>& Makers() {
  static std::map<std::string, std::function<Widget&(Node&)>, std::less<>> makers = {
      {"Widget", [](Node& parent) -> Widget& { return parent.AddChild<Widget>(); }},
      {"Panel", [](Node& parent) -> Widget& { return parent.AddChild<Panel>(); }},
      {"Label", [](Node& parent) -> Widget& { return parent.AddChild<Label>(); }},
      {"Image", [](Node& parent) -> Widget& { return parent.AddChild<Image>(); }},
      {"Ring", [](Node& parent) -> Widget& { return parent.AddChild<Ring>(); }},
      {"Button", [](Node& parent) -> Widget& { return parent.AddChild<Button>(); }},
      {"Slider", [](Node& parent) -> Widget& { return parent.AddChild<Slider>(); }},
      {"Scroll", [](Node& parent) -> Widget& { return parent.AddChild<ScrollArea>(); }},
  };
  return makers;
}

// Adds the icon first and then the label, both sized from the button's height as it is now; a
// later change of that height does not move them.
void AddCaption(Button& button, const Caption& caption) {
  if (!caption.icon.empty()) {
    auto& icon = button.AddChild<Image>("icon");
    icon.SetIcon(caption.icon);
    const bool isAlone = caption.text.empty() && caption.key.empty();
    icon.anchorMin = {0, 0};
    // Beside a caption the icon stands at the left edge over the full height, as wide as the
    // button is high. Without one its anchors span the whole button.
    icon.anchorMax = isAlone ? Vec2(1) : Vec2(0, 1);
    icon.pivot = {0, 0.5f};
    icon.size.x = button.size.y;
    icon.margin = Vec4(8);
  }
  // A button with only an icon, or with nothing, gets no label child.
  if (caption.text.empty() && caption.key.empty()) return;
  auto& label = button.AddChild<Label>("label");
  label.SetLook(caption.look);
  // The caption stays on one line; as shrinks keeps its default of true, a long one shrinks before
  // it overflows.
  label.wraps = false;
  // The left margin clears the icon: with h="56" it is 56 beside an icon and 14 without.
  label.margin = {caption.icon.empty() ? 14 : button.size.y, 4, 14, 4};
  // When both are given the key wins, whichever was written last.
  caption.key.empty() ? label.SetText(caption.text) : label.SetKey(caption.key);
}

/// An attribute and where it was written: in the element, or in a Use of its component.
struct Setting {
  // Both pointers lead into parsed elements, which must stay alive until Build has applied the
  // settings.
  const XmlElement::Attribute* attribute;
  const std::string* place;
};

/// What the uses of a component lay over it: their attributes, which win, and their children.
struct Overlay {
  // In the order they are applied, so that a later entry wins over an earlier one of the same
  // name.
  std::vector<Setting> settings;
  std::vector<const XmlElement*> children;
};

// Declared ahead because Build and BuildUse call each other.
Widget& Build(const XmlElement& element, const Overlay& overlay, Node& parent, int depth);

// Builds the component's top element in place of the Use, so the returned widget is the
// component's own, with no wrapper around it.
Widget& BuildUse(const XmlElement& use, const Overlay& outer, Node& parent, int depth) {
  const std::string* source = use.Find("src");
  const Reader read(use.place);
  if (!source) read.Refuse("Use needs src");
  // Depth counts nested uses, not nested elements. It starts at 0, so a chain of 17 uses passes
  // and the next is refused; without this a component that uses itself would recurse until the
  // stack ran out.
  if (depth > 16) read.Refuse("components use each other without end");
  const std::string file = fmt::format("ui/components/{}.xml", *source);
  if (!FileExists(ResourcePath(file))) read.Refuse(fmt::format("there is no component {}", *source));
  // The overlay and the settings made from it point into this element, the use and the outer ones.
  // All of them live on the stack until Build returns, and nothing may keep those pointers longer.
  const XmlElement component = LoadXml(file);
  Overlay overlay;
  for (const auto& attribute : use.attributes) {
    // Here src names the component and is not passed on, so a use cannot replace the src of a
    // component that is an Image.
    if (attribute.name != "src") overlay.settings.push_back({&attribute, &use.place});
  }
  // A component that uses another passes on what its own users lay over it.
  overlay.settings.insert(overlay.settings.end(), outer.settings.begin(), outer.settings.end());
  // The use's own children come before those laid over it from outside.
  for (const XmlElement& child : use.children) overlay.children.push_back(&child);
  overlay.children.insert(overlay.children.end(), outer.children.begin(), outer.children.end());
  return Build(component, overlay, parent, depth + 1);
}

Widget& Build(const XmlElement& element, const Overlay& overlay, Node& parent, int depth) {
  // Tested before the table, so a widget registered as "Use" would never be made.
  if (element.name == "Use") return BuildUse(element, overlay, parent, depth);
  const auto maker = Makers().find(element.name);
  if (maker == Makers().end())
    Reader(element.place).Refuse(fmt::format("unknown element <{}>", element.name));
  // The widget joins its parent before its attributes are read, and a refusal further on does not
  // take it out again.
  Widget& widget = maker->second(parent);
  Caption caption;
  std::vector<Setting> settings;
  for (const auto& attribute : element.attributes) settings.push_back({&attribute, &element.place});
  // Laid-over settings go last and so win: with w="200" in the component and w="300" in the use,
  // both are applied and 300 remains.
  settings.insert(settings.end(), overlay.settings.begin(), overlay.settings.end());
  for (const auto& [attribute, place] : settings) {
    // A reader for each setting, since an overlaid one must be reported at its Use and not in the
    // component.
    const Reader read(*place);
    const auto& [name, value] = *attribute;
    try {
      if (!ApplyCommon(widget, read, name, value) && !ApplyOwn(widget, read, name, value, caption)) {
        read.Refuse(fmt::format("<{}> has no attribute {}", element.name, name));
      }
    } catch (const ResourceError& error) {
      const std::string_view what = error.what();
      // Errors from Reader already begin with the place and pass on as they are. Those thrown by
      // the theme or a widget get it in front here, so it appears once.
      if (what.starts_with(*place + ": ")) throw;
      read.Refuse(what);
    }
  }
  // After all attributes, so that a button's caption follows its size.
  if (auto* button = dynamic_cast<Button*>(&widget)) {
    // Only now is it known that neither the component nor a use gave a style.
    if (!button->Style()) button->SetStyle("button");
    AddCaption(*button, caption);
  }
  // The order of children is a button's icon and label, the element's own, then those laid over
  // it. They start with an empty overlay, since attributes of a Use concern only the component's
  // top element.
  for (const XmlElement& child : element.children) Build(child, {}, widget, depth);
  for (const XmlElement* child : overlay.children) Build(*child, {}, widget, depth);
  return widget;
}

}  // namespace

// Must come before the loading of a layout that names the element. A name already in the table,
// even a built-in one, gets the new maker.
void RegisterWidget(std::string elementName, std::function<Widget&(Node& parent)> make) {
  Makers()[std::move(elementName)] = std::move(make);
}

Widget& LoadLayout(std::string_view name, Node& parent) {
  // The parsed file is a temporary that lives until Build returns, as long as the pointers into it
  // are used.
  return Build(LoadXml(fmt::format("ui/{}.xml", name)), {}, parent, 0);
}

}  // namespace engine
