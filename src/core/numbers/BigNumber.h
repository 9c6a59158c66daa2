// An amount that a widget shows in short form, kept as decimal text so that a record can hold it.
#pragma once

#include <string>

#include "core/numbers/BigInteger.h"
#include "engine/base/Reflection.h"

namespace verdantOrb {

class BigNumber {
 public:
  /// Reads the value again from `cachedString` when that text was changed from outside.
  const Numerics::BigInteger& Value();
  void SetValue(Numerics::BigInteger value);
  /// Worked out afresh on each call.
  std::string Short() { return Value().Short(); }

  /// The value's decimal text.
  std::string cachedString = "0";

  RECORD_FIELDS(cachedString)

 private:
  Numerics::BigInteger bigInt;
};

}  // namespace verdantOrb
