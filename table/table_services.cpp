/*
 * Holds the two process-wide pointers through which table code reaches its services and its
 * frames. Both start at built-in default objects and the setters turn null back into those, so the
 * getters can return references without a check.
 */
#include "table/table_services.h"

#include "platform/random.h"

namespace zeq {
namespace {

TableServices gDefaultServices;
TableServices* gServices = &gDefaultServices;
TableFrames gNoFrames;
TableFrames* gFrames = &gNoFrames;

int ThrowDie() { return platform::NextRandom() % 6 + 1; }

}  // namespace

void TableServices::ThrowDice() {
  faces_[1] = ThrowDie();
  faces_[0] = ThrowDie();
}

int TableServices::StepDice() { return 1; }

int TableServices::DiceTotal() { return faces_[0] + faces_[1]; }

TableServices& GetTableServices() { return *gServices; }

void SetTableServices(TableServices* services) { gServices = services ? services : &gDefaultServices; }

TableFrames& GetTableFrames() { return *gFrames; }

void SetTableFrames(TableFrames* frames) { gFrames = frames ? frames : &gNoFrames; }

}  // namespace zeq
