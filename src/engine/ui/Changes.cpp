#include "engine/ui/Changes.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// Past this many pieces come and gone, the frame is taken as changed throughout.
constexpr int kMostEdits = 256;

float AreaOf(const Rect& area) { return area.Size().x * area.Size().y; }

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Marks the pieces of each list that are not in the longest run the two hold in common, in order (the
/// shortest edit of one into the other). False when that takes more than kMostEdits.
bool MarkUnmatched(std::span<const DrawnPiece> a, std::span<const DrawnPiece> b, std::vector<bool>& aGone,
                   std::vector<bool>& bCame) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  const int most = std::min(n + m, kMostEdits);
  const int offset = most + 1;
  std::vector<int> reach(static_cast<size_t>(2 * most + 3), 0);
  // The furthest point of each diagonal before each round, to walk the edit back.
  std::vector<std::vector<int>> rounds;
  for (int d = 0; d <= most; ++d) {
    rounds.push_back(reach);
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && reach[offset + k - 1] < reach[offset + k + 1]);
      int x = down ? reach[offset + k + 1] : reach[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      reach[offset + k] = x;
      if (x < n || y < m) continue;
      // Found: walk back through the rounds, marking each step that is not along a diagonal.
      for (int back = d; back > 0; --back) {
        const std::vector<int>& before = rounds[back];
        const int kk = x - y;
        const bool wasDown = kk == -back || (kk != back && before[offset + kk - 1] < before[offset + kk + 1]);
        const int previousK = wasDown ? kk + 1 : kk - 1;
        const int previousX = before[offset + previousK];
        const int previousY = previousX - previousK;
        if (wasDown) {
          bCame[previousY] = true;
        } else {
          aGone[previousX] = true;
        }
        x = previousX;
        y = previousY;
      }
      return true;
    }
  }
  return false;
}

/// Whether the two could be one edit of at most kMostEdits apart, told from the pieces they share: far
/// quicker than finding the edit when they are not, as when every star of a sky twinkles.
bool MayMatch(std::span<const DrawnPiece> a, std::span<const DrawnPiece> b) {
  if (a.size() + b.size() <= static_cast<size_t>(kMostEdits)) return true;
  std::vector<uint64_t> hashes;
  hashes.reserve(a.size());
  for (const DrawnPiece& piece : a) hashes.push_back(piece.hash);
  std::ranges::sort(hashes);
  size_t shared = 0;
  for (const DrawnPiece& piece : b) shared += std::ranges::binary_search(hashes, piece.hash) ? 1 : 0;
  // Each piece not shared is one step of the edit at least.
  return a.size() + b.size() - 2 * std::min(shared, std::min(a.size(), b.size())) <=
         static_cast<size_t>(kMostEdits);
}

/// Takes out of a list the areas that meet one (overlap, or with `touching` also share an edge) and grows it
/// by them, until none does.
Rect Joined(std::vector<Rect>& areas, Rect area, bool touching) {
  for (size_t i = 0; i < areas.size();) {
    const bool meets = touching ? Touch(areas[i], area)
                                : area.min.x < areas[i].max.x && areas[i].min.x < area.max.x &&
                                      area.min.y < areas[i].max.y && areas[i].min.y < area.max.y;
    if (meets) {
      area = Union(area, areas[i]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return area;
}

/// Adds an area to a list of areas, joining those it touches, and keeps at most `most` by joining the two
/// whose union adds the fewest pixels.
void AddArea(std::vector<Rect>& areas, Rect area, int most) {
  area = Joined(areas, area, true);
  areas.push_back(area);
  while (static_cast<int>(areas.size()) > most) {
    size_t first = 0;
    size_t second = 1;
    float least = -1;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const float added = AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
        if (least < 0 || added < least) {
          least = added;
          first = i;
          second = j;
        }
      }
    }
    const Rect joined = Union(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    AddArea(areas, joined, most);
  }
}

}  // namespace

std::vector<Rect> CellsOf(const std::vector<Rect>& areas, float cell, Vec2 frame) {
  std::vector<Rect> cells;
  for (const Rect& area : areas) {
    const Rect grown =
        Rect{glm::floor(area.min / cell) * cell, glm::ceil(area.max / cell) * cell}.Within({Vec2(0), frame});
    const Rect joined = Joined(cells, grown, false);
    if (!joined.IsEmpty()) cells.push_back(joined);
  }
  return cells;
}

std::optional<std::vector<Rect>> ChangedAreas(const std::vector<DrawnPiece>& before,
                                              const std::vector<DrawnPiece>& now, int most) {
  // What both begin and end with is the same; the edit is looked for only in between.
  size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  const std::span<const DrawnPiece> a(before.data() + head, before.size() - head - tail);
  const std::span<const DrawnPiece> b(now.data() + head, now.size() - head - tail);
  if (!MayMatch(a, b)) return std::nullopt;
  std::vector<bool> gone(a.size());
  std::vector<bool> came(b.size());
  if (!MarkUnmatched(a, b, gone, came)) return std::nullopt;
  std::vector<Rect> areas;
  for (size_t i = 0; i < a.size(); ++i) {
    if (gone[i] && !a[i].pixels.IsEmpty()) AddArea(areas, a[i].pixels, most);
  }
  for (size_t i = 0; i < b.size(); ++i) {
    if (came[i] && !b[i].pixels.IsEmpty()) AddArea(areas, b[i].pixels, most);
  }
  return areas;
}

}  // namespace engine
