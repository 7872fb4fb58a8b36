/*
 * Hands the table services' reward screen to DrawWholeFrame as a callback.
 */
#include "table/reward_frame.h"

#include "table/table_services.h"
#include "table/whole_frame.h"

namespace zeq {

void DrawRewardFrame() {
  DrawWholeFrame([] { GetTableServices().DrawRewardScreen(1.0f); });
}

}  // namespace zeq
