// A dictionary of dictionaries: values under a pair of keys.
#pragma once

#include <map>

namespace verdantOrb {

template <class T1, class T2, class T3>
class MultiKeyDictionary {
 public:
  /// Makes the inner dictionary when it is missing.
  std::map<T2, T3>& operator[](const T1& key1) { return outer[key1]; }

  bool ContainsKey(const T1& key1, const T2& key2) const {
    const auto inner = outer.find(key1);
    return inner != outer.end() && inner->second.contains(key2);
  }

 private:
  std::map<T1, std::map<T2, T3>> outer;
};

}  // namespace verdantOrb
