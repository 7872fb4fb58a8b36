// One loaded picture scene: it registers the scene's pictures with the texture cache and its
// sounds with the sound player, keeps the steps and a current step, and draws picture steps.
// The screens' scenes (kept by the SceneManager) are only stepped picture by picture; the
// characters' picture scenes also run their command script through Update and are drawn with
// their texts by DrawMessageWindow (pg8_interpreter.cpp).
//
// A scene whose file is missing or fails a check has no steps: it draws nothing and is at its
// end. No step at or beyond the step count is ever read; the current step is held at the count.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/pg8_file.h"
#include "engine/pg8_message_slot.h"

namespace zeq {

// An offset in pixels added to every layer of a drawn picture.
struct Pg8Offset {
  float x = 0;
  float y = 0;
};

class Pg8Scene {
 public:
  // The slots are reset, which also ends any wait of the scene that ran before.
  Pg8Scene();

  // Loads a whole file image: pictures and sounds are registered, the caption is measured on
  // text surface 0, the steps are kept, then Restart(0). A malformed image leaves the scene
  // without steps. Result 0.
  int Parse(std::span<const uint8_t> image);
  // Reads the file's caption, opening text and picture number (plus one) without registering
  // anything; the scene keeps no steps. 0 when read; -1, with the outputs emptied and number 0,
  // when the file is missing or malformed.
  int ReadHeader(const std::filesystem::path& path, std::string& caption, std::string& openingText,
                 int& number);
  // Step 0 with the given loop flag, the opening text pending, text surfaces 0 and 1 emptied.
  void Restart(int loopFlag);
  void SetLoop(int loopFlag) { loop_ = loopFlag; }
  // Releases one reference of every picture and frees the steps.
  void ReleaseResources();

  // Draws picture step `step` (nothing for a command step or an index out of range): each layer
  // plays its sound or draws its picture at its place, at its opacity times alpha.
  void DrawPicture(int step, float alpha, const Pg8Offset* offset);
  // Draws the current step when it is a picture step, then Advance.
  void DrawAndAdvance();
  // To the next picture step; past the last step, to step 0 with the loop flag, else the index
  // stays.
  void Advance();

  // 1 when the current step is the last one or no picture step follows it.
  int IsAtEnd() const;
  // 1.0 at the end and for fewer than 2 steps, else current step / (step count - 1).
  float GetProgress() const;

  // The command interpreter (pg8_interpreter.cpp): one fixed 30 ms step of the script, and the
  // scene drawn with its texts and prompts.
  void Update();
  void DrawMessageWindow(float alpha);
  // The index after the n-th picture step (counted from 1); 0 for n <= 0; the step count when
  // there are fewer pictures.
  int StepIndexAfterNthPicture(int n) const;

  int stepCount() const { return static_cast<int>(steps_.size()); }
  int currentStep() const { return currentStep_; }
  int loopFlag() const { return loop_; }
  const std::vector<Pg8Step>& steps() const { return steps_; }
  const std::vector<Pg8Resource>& resources() const { return resources_; }
  const std::string& caption() const { return caption_; }
  const std::string& openingText() const { return openingText_; }
  int pictureNumber() const { return pictureNumber_; }
  int captionWidth() const { return captionWidth_; }
  int captionHeight() const { return captionHeight_; }
  int openingTextRunning() const { return openingRunning_; }
  int lastPictureIndex() const { return lastPicture_; }
  int commandStepIndex() const { return commandStep_; }
  int fillGauge() const { return fillGauge_; }
  int advanceGauge() const { return advanceGauge_; }
  int countdownDone() const { return countdownDone_; }
  int countdownActive() const { return countdownActive_; }
  const Pg8MessageSlot& slot(int code) const { return slots_[static_cast<size_t>(code)]; }

 private:
  void StepForward();
  // Clears the slot of the command that the step ends and moves on.
  void EndCommand(int code);
  void ServeSlots(int clicked, int& busy, bool& indexMoved);
  void ServeLoop();
  void ServeCountdown(int& busy, bool& indexMoved);
  void ServeAdvanceGauge(int clicked);
  void RunCommand(const Pg8Step& step);
  void RunCommandWhileBusy(const Pg8Step& step);
  void StartTimedMessage(const Pg8Step& step);
  Pg8MessageSlot& Slot(int code) { return slots_[static_cast<size_t>(code)]; }

  std::vector<Pg8Resource> resources_;  // names, kinds and offsets; no packed bytes
  // The pictures this scene holds a reference to: a picture it could not make holds none.
  std::vector<std::string> heldPictures_;
  std::string caption_;
  std::string openingText_;
  int pictureNumber_ = 0;
  int captionWidth_ = 0;
  int captionHeight_ = 0;
  int loop_ = 0;
  int currentStep_ = 0;
  std::vector<Pg8Step> steps_;
  // The last picture step, -1 when there is none: the scene is at its end from there on.
  int finalPicture_ = -1;

  int openingRunning_ = 0;
  int lastPicture_ = 0;
  int commandStep_ = 0;
  int typeTick_ = 0;
  uint32_t lastTickTime_ = 0;
  int fillGauge_ = 0;
  int advanceGauge_ = 0;
  int countdownDone_ = 0;
  int countdownActive_ = 0;
  std::array<Pg8MessageSlot, kPg8SlotCount> slots_;
};

}  // namespace zeq
