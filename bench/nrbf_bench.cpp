// Save and promotion files: encode and decode of the default record (5 vehicles,
// 3 environments) and of a 300-entry promotion record. dotnet_compare.sh runs the same
// graphs through .NET's BinaryFormatter for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "state/SaveCodec.h"

namespace {

// Builds two fixed records and times encoding and decoding each of them. The records, and for
// decoding the encoded bytes, are prepared before the timed loop, so only the codec call is
// measured. The decode benchmarks take their input from the matching encoder, so a change in the
// encoded format changes what they read as well.
game::PlayerDataSerializeable defaultRecord() {
  game::PlayerDataSerializeable r;
  r.PlayerGold = 500;
  r.PlayerCash = 2000;
  const int unlock[] = {0, 5000, 10000, 20000, 40000};
  for (int i = 0; i < 5; ++i) {
    // For i = 0 the values are 1, 0, 1000, 0, 100, 20, 50, 30, false, false; for i = 4 they are 5,
    // 40000, 5000, 0, 180, 40, 70, 50, true, false.
    r.CarsList.add(game::PlayerCar{i + 1, unlock[i], 1000 * (i + 1), 0, 100.0F + 20.0F * i,
                                   20.0F + 5.0F * i, 50.0F + 5.0F * i, 30.0F + 5.0F * i, i > 0,
                                   false});
  }
  r.envioronmentList.add({1, 0, false});
  r.envioronmentList.add({2, 3000, true});
  r.envioronmentList.add({3, 6000, true});
  return r;
}

game::PromoDataSrialized promotions() {
  game::PromoDataSrialized r;
  for (int i = 1; i <= 300; ++i) {
    r.PromoListList.add(
        {i, "https://store.example/store/apps/details?id=com.example.game" + std::to_string(i),
         i % 3 == 0});
  }
  return r;
}

void EncodeDefaultSave(benchmark::State& state) {
  const game::PlayerDataSerializeable record = defaultRecord();
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::encodeSave(record));
  }
}
BENCHMARK(EncodeDefaultSave);

void DecodeDefaultSave(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = game::encodeSave(defaultRecord());
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::decodeSave(bytes));
  }
  // Total bytes over all iterations, from which the library derives a throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeDefaultSave);

void EncodePromo300(benchmark::State& state) {
  const game::PromoDataSrialized record = promotions();
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::encodePromo(record));
  }
}
BENCHMARK(EncodePromo300);

void DecodePromo300(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = game::encodePromo(promotions());
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::decodePromo(bytes));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodePromo300);

}  // namespace
