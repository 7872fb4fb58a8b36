/*
 * Connects the match table to the rest of the game through two adapter objects. The table calls
 * their virtual methods, which forward to the scene manager, the character registry, the showcase
 * screen and the in-match options. InstallGameServices sets up the match drawing and then hands
 * over pointers to both objects.
 */
#include "app/match_services.h"

#include "app/options_screen.h"
#include "app/showcase_screen.h"
#include "engine/game_options.h"
#include "engine/scene_manager.h"
#include "table/character_registry.h"
#include "table/character_table_art.h"
#include "table/match_drawing.h"

namespace zeq {
namespace {

class GameTableServices : public MatchTableServices {
 public:
  void StartScene(const char* name) override { GetSceneManager()->Start(name); }
  bool IsSceneAtEnd(const char* name) override { return GetSceneManager()->IsAtEnd(name) != 0; }
  int PictureCount(int32_t characterId) override {
    return GetCharacterRegistry()->GetPictureCount(characterId);
  }
  void EnterRewardScreen(int count, const int32_t* characterIds) override {
    GetShowcaseScreen()->Enter(count, characterIds);
  }
  // The showcase's result is reduced to 1 for ended and 0 for anything else.
  int UpdateRewardScreen() override { return GetShowcaseScreen()->Update() == kShowcaseEnded ? 1 : 0; }
  void DrawRewardScreen(float alpha) override { GetShowcaseScreen()->Draw(alpha); }
  int UpdateInGameOptions() override { return UpdateInGameOptionsScreen(*GetGameOptions()); }
};

// The characters' art, with the match's options view drawn over the table.
class GameTableArt : public CharacterTableArt {
 public:
  void DrawRulesView(int alphaPercent) override { DrawInGameOptionsScreen(alphaPercent); }
};

// The table is given raw pointers to these two, so they need static storage to outlive its use of
// them.
GameTableServices gServices;
GameTableArt gArt;

}  // namespace

void InstallGameServices() {
  InstallMatchDrawing();
  SetTableServices(&gServices);
  SetTableArtHooks(&gArt);
}

void UninstallGameServices() { UninstallMatchDrawing(); }

}  // namespace zeq
