/*
 * Parses "ui/theme.json" into maps of colours, panel styles and text styles on the first call of
 * Current, then answers lookups by name. ThemeReader fills a local Theme through its private maps,
 * and the finished copy is const from then on. Mistakes in the file are refused while reading, and
 * names that it lacks throw at the lookup.
 */
#include "engine/ui/Theme.h"

#include <fmt/core.h>

#include "engine/files/Config.h"

namespace engine {

/// Reads the theme member by member, so that styles may name the colours declared above them.
struct ThemeReader {
  Theme& theme;

  Color ColorAt(const ConfigValue& value) const {
    const std::string text = value.String();
    // The theme's own names are tried first, so a colour whose name looks like a hex code would
    // win over the code. ColorOf keeps the same order.
    if (const auto found = theme.colors.find(text); found != theme.colors.end()) return found->second;
    const auto parsed = ParseColor(text);
    // The dereference below has no check of its own and relies on Refuse not returning.
    if (!parsed) value.Refuse(fmt::format("\"{}\" is neither a colour of the theme nor #rrggbb[aa]", text));
    return *parsed;
  }

  // Overwrites just the members present, so the rest keep the defaults of PanelStyle. Members
  // apply in the order visited: a "top" after "fill" replaces the upper colour, while a "fill"
  // after "top" replaces both.
  void ReadPanel(const ConfigValue& value, PanelStyle& style) const {
    value.ForEachMember([&](const std::string& key, const ConfigValue& member) {
      if (key == "top")
        style.paint.top = ColorAt(member);
      else if (key == "bottom")
        style.paint.bottom = ColorAt(member);
      else if (key == "fill")
        style.paint.top = style.paint.bottom = ColorAt(member);
      else if (key == "edge")
        style.paint.edge = ColorAt(member);
      else if (key == "edgeWidth")
        style.paint.edgeWidth = static_cast<float>(member.Number());
      else if (key == "radius")
        style.paint.radius = static_cast<float>(member.Number());
      else if (key == "shadow")
        style.shadow = static_cast<float>(member.Number());
      else if (key == "shadowColor")
        style.shadowColor = ColorAt(member);
      else if (key == "pressedShade")
        style.pressedShade = static_cast<float>(member.Number());
      else if (key == "pressedScale")
        style.pressedScale = static_cast<float>(member.Number());
      else if (key == "toWindowSides")
        style.toWindowSides = member.Bool();
      else
        member.Refuse("unknown key");
    });
  }

  void ReadText(const ConfigValue& value, TextLook& look) const {
    value.ForEachMember([&](const std::string& key, const ConfigValue& member) {
      if (key == "size")
        look.style.size = static_cast<float>(member.Number());
      else if (key == "bold")
        look.style.bold = member.Bool();
      else if (key == "color")
        look.style.color = ColorAt(member);
      else if (key == "lineSpacing")
        look.style.lineSpacing = static_cast<float>(member.Number());
      else if (key == "minSize")
        look.minSize = static_cast<float>(member.Number());
      else
        member.Refuse("unknown key");
    });
    // Checked after the loop, so "size" and "minSize" may come in either order. The default
    // minSize of 13 is checked too: a text of size 12 that names no minSize breaks the rule.
    value.Require(look.minSize >= 13 && look.minSize <= look.style.size,
                  "minSize must lie between 13 and the size");
  }

  void Read(const ConfigValue& value) const {
    value.ForEachMember([&](const std::string& key, const ConfigValue& member) {
      if (key == "touchSize") {
        theme.touchSize = static_cast<float>(member.Number());
      } else if (key == "clickSound") {
        theme.clickSound = member.String();
      } else if (key == "colors") {
        // Each colour is stored as soon as it is read, so one may name another before it: "accent"
        // as "#ff0000", then "button" as "accent". Panels and texts look up the same map, so
        // "colors" must come ahead of them.
        member.ForEachMember(
            [&](const std::string& name, const ConfigValue& color) { theme.colors[name] = ColorAt(color); });
      } else if (key == "panels") {
        member.ForEachMember(
            [&](const std::string& name, const ConfigValue& panel) { ReadPanel(panel, theme.panels[name]); });
      } else if (key == "texts") {
        member.ForEachMember(
            [&](const std::string& name, const ConfigValue& text) { ReadText(text, theme.texts[name]); });
      } else {
        member.Refuse("unknown key");
      }
    });
  }
};

const Theme& Theme::Current() {
  // A local static is built once, even when threads race to the first call. If reading throws, it
  // stays unbuilt and the next call reads again. Since it is never changed afterwards, references
  // from Panel and Text hold until the program's statics are destroyed, and a widget may keep a
  // pointer to its style.
  static const Theme theme = [] {
    Theme read;
    ConfigValue::Parse(ReadResource("ui/theme.json"), "ui/theme.json",
                       [&](const ConfigValue& value) { ThemeReader{read}.Read(value); });
    return read;
  }();
  return theme;
}

Color Theme::ColorOf(std::string_view nameOrHex) const {
  if (const auto found = colors.find(nameOrHex); found != colors.end()) return found->second;
  if (const auto parsed = ParseColor(nameOrHex)) return *parsed;
  throw ResourceError(fmt::format("ui/theme.json has no colour \"{}\"", nameOrHex));
}

const PanelStyle& Theme::Panel(std::string_view name) const {
  // The maps compare with std::less<>, so a string_view is looked up without building a string.
  const auto found = panels.find(name);
  if (found == panels.end()) throw ResourceError(fmt::format("ui/theme.json has no panel \"{}\"", name));
  return found->second;
}

const TextLook& Theme::Text(std::string_view name) const {
  const auto found = texts.find(name);
  if (found == texts.end()) throw ResourceError(fmt::format("ui/theme.json has no text \"{}\"", name));
  return found->second;
}

}  // namespace engine
