/*
 * Keeps a number and its editable text in step, the text winning whenever it parses.
 */
#include "core/numbers/BigNumber.h"

#include "engine/base/Log.h"

namespace verdantOrb {

const Numerics::BigInteger& BigNumber::Value() {
  if (cachedString != bigInt.ToString()) {
    if (const auto parsed = Numerics::BigInteger::Parse(cachedString)) {
      bigInt = *parsed;
    } else {
      engine::Log::Warning("\"{}\" is no whole number; the amount stays {}", cachedString, bigInt.ToString());
    }
    // Also tidies accepted text, "007" to "7", so the next call finds the two equal and skips
    // parsing.
    cachedString = bigInt.ToString();
  }
  return bigInt;
}

void BigNumber::SetValue(Numerics::BigInteger value) {
  bigInt = std::move(value);
  cachedString = bigInt.ToString();
}

}  // namespace verdantOrb
