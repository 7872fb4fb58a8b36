// The offers after a discard: the human is asked, a computer decides at once by its aim.
#include "mahjong/calls.h"
#include "mahjong/cpu_player.h"
#include "mahjong/hand_helpers.h"

namespace zeq {

int OfferPon(Player& p) {
  p.canPon = CanPon(p);
  if (!p.canPon) return 0;
  if (!p.isComputer) return 1;
  if (!CpuWantsPon(p)) return 0;
  ExecutePon(p);
  return 1;
}

int OfferChi(Player& p) {
  p.canChi = CanChi(p);
  if (!p.canChi) return 0;
  if (!p.isComputer) return 1;
  if (!CpuWantsChi(p)) return 0;
  // Option 0 is the first run CanChi listed: holding 3, 4 and 6 against a discarded 5, it takes
  // 3-4 before 4-6.
  ExecuteChi(p, 0);
  return 1;
}

int OfferKan(Player& p) {
  // CanAddedKan and CanConcealedKan append to this list, so it restarts here; CanOpenKan writes
  // the first entry's kind but leaves the count at 0.
  p.kanOptionCount = 0;
  p.canOpenKan = CanOpenKan(p);
  return p.canOpenKan && !p.isComputer ? 1 : 0;
}

int FillCallPrompt(CallPrompt& prompt, const Player& p) {
  const int nineTerminals = HasNineTerminalKinds(p);
  // The three kan tests share one button, lit from their stored results, so they must have run
  // before.
  const int kan = p.canConcealedKan || p.canAddedKan || p.canOpenKan ? 1 : 0;
  prompt.flags = {1,           1,          0,        p.canPon, p.canChi,      kan,
                  p.canRiichi, p.canTsumo, p.canRon, 1,        nineTerminals, nineTerminals};
  return nineTerminals;
}

}  // namespace zeq
