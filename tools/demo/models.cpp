// The table, tile, riichi stick, die and starting-dealer marker models.
#include "engine/model_names.h"
#include "tools/demo_content.h"
#include "tools/demo_models.h"

// Each model is built in memory and stored in the base archive under a constant from
// engine/model_names.h, so its name is not spelled a second time here.
ZEQ_DEMO_CONTENT(models) {
  using namespace zeq;
  using tools::DemoArchive;
  data.AddToArchive(DemoArchive::kBase, kTableModel, tools::MakeTableModel());
  data.AddToArchive(DemoArchive::kBase, kTileModel, tools::MakeTileModel());
  data.AddToArchive(DemoArchive::kBase, kRiichiStickModel, tools::MakeRiichiStickModel());
  data.AddToArchive(DemoArchive::kBase, kDieModel, tools::MakeDieModel());
  data.AddToArchive(DemoArchive::kBase, kDealerMarkerModel, tools::MakeDealerMarkerModel());
}
