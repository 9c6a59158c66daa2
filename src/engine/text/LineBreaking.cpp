#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

/// Rounding in the advances must not push a word that fits exactly onto the next line.
constexpr float kTolerance = 1e-4f;

class LineBreaker {
 public:
  LineBreaker(const std::vector<ShapedItem>& items, float limit) : items(items), limit(limit + kTolerance) {}

  std::vector<TextLine> Run() {
    size_t at = 0;
    while (at < items.size()) {
      if (items[at].isBreak) {
        Finish(at, at + 1);
        ++at;
      } else if (items[at].isSpace) {
        pen += items[at++].advance;
      } else {
        at = PlaceWord(at);
      }
    }
    if (!items.empty()) Finish(items.size(), items.size());
    return std::move(lines);
  }

 private:
  size_t PlaceWord(size_t begin) {
    size_t end = begin;
    float width = 0;
    while (end < items.size() && !items[end].isBreak && !items[end].isSpace) width += items[end++].advance;
    if (pen + width <= limit) {
      Extend(width);
      return end;
    }
    if (hasWord) {
      Finish(begin, begin);  // On a line of its own, where it may fit.
      return begin;
    }
    // Longer than a line: broken between characters, at least one on each line.
    for (size_t at = begin; at < end;) {
      size_t next = at + 1;
      float part = items[at].advance;
      while (next < end && items[next].character == items[at].character) part += items[next++].advance;
      if (hasWord && pen + part > limit) Finish(at, at);
      Extend(part);
      at = next;
    }
    return end;
  }

  void Extend(float width) {
    pen += width;
    line.width = pen;
    hasWord = true;
  }

  void Finish(size_t end, size_t next) {
    line.end = end;
    lines.push_back(line);
    line = TextLine{next, next, 0};
    pen = 0;
    hasWord = false;
  }

  const std::vector<ShapedItem>& items;
  const float limit;
  std::vector<TextLine> lines;
  TextLine line;
  float pen = 0;
  bool hasWord = false;
};

}  // namespace

std::vector<TextLine> BrokenLines(const std::vector<ShapedItem>& items, float limit) {
  return LineBreaker(items, limit).Run();
}

}  // namespace engine
