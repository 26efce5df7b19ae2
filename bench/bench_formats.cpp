// How long it takes to write an amount on a label, for short, long and past-the-suffixes amounts.
#include <benchmark/benchmark.h>

#include <string>

#include "game/economy/BigInteger.h"
#include "game/economy/StringFormats.h"

namespace {

// An amount in hundredths whose decimal text has `digits` digits.
BigInteger AmountOfDigits(int digits) {
  std::string text;
  for (int i = 0; i < digits; ++i) text += static_cast<char>('1' + i % 9);
  return BigInteger::Parse(text);
}

void BM_FormatBigInt(benchmark::State& state) {
  const BigInteger amount = AmountOfDigits(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string shown = StringFormats::FormatBigInt(amount, 3);
    benchmark::DoNotOptimize(shown);
  }
  state.SetLabel(StringFormats::FormatBigInt(amount, 3));
}
BENCHMARK(BM_FormatBigInt)->Arg(3)->Arg(30)->Arg(400);

}  // namespace
