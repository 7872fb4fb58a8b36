// Reading a model: the die is the largest demo model (a cube and 21 pip discs).
#include <benchmark/benchmark.h>

#include "platform/mesh_builder.h"
#include "platform/xfile_reader.h"
#include "tools/demo_models.h"

namespace {

void BM_ReadAndBuildDieModel(benchmark::State& state) {
  const zeq::tools::Bytes bytes = zeq::tools::MakeDieModel();
  for (auto _ : state) {
    auto file = zeq::platform::ParseXFile(bytes);
    auto mesh = zeq::platform::ReadXMesh(*file, *file->TopLevel()[1]);
    zeq::platform::BuiltMesh built = zeq::platform::BuildMesh(*mesh);
    benchmark::DoNotOptimize(built.indices.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadAndBuildDieModel);

}  // namespace
