/*
 * Holds one command slot's state and works out the loop's next step from a wait flag that all
 * slots share.
 */
#include "engine/pg8_message_slot.h"

namespace zeq {

int Pg8WaitFlag = 0;
int Pg8WaitingStep = 0;

void Pg8MessageSlot::Clear() {
  kind = 0;
  startTime = 0;
  parameter = 0;
  last = 0;
  text.clear();
}

void Pg8MessageSlot::Reset() {
  Clear();
  Pg8WaitFlag = 0;
}

int Pg8MessageSlot::GetKind() const { return kind == kPg8Loop && Pg8WaitFlag == 0 ? 0 : kind; }

int Pg8MessageSlot::StepLoop() {
  if (kind == 0) return -1;
  if (Pg8WaitFlag == 0) return position;
  if (finished != 0) {
    Clear();
    Pg8WaitFlag = 0;
    return Pg8WaitingStep + 1;
  }
  ++position;
  // With origin 9 and last 4, position 8 reaches 9 and wraps to 3.
  if (position == origin) position = last - 1;
  return position;
}

}  // namespace zeq
