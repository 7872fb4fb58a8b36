// The game's sound effects, synthesised: tile taps, clicks, blips and bell chimes. Every sound
// is mono 22.05 kHz; the player converts it to the device's format.
#include "tools/demo_sounds.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/wav_synth.h"

namespace zeq::tools {
namespace {

constexpr int kRate = 22050;

// A hard little knock: a short noise burst over a damped wooden resonance.
void AddTap(SynthBuffer& s, double at, double pitch, uint32_t seed) {
  s.AddNoise(at, 0.8, 0.6, 0.006, seed);
  s.AddTone(at, pitch, 0.9, 0.0005, 0.025);
  s.AddTone(at, pitch * 2.3, 0.35, 0.0005, 0.012);
}

void AddBlip(SynthBuffer& s, double at, double hz, double length, double endHz = 0) {
  s.AddTone(at, hz, 0.8, 0.003, length, endHz);
}

struct Recipe {
  const char* name;
  double seconds;
  std::function<void(SynthBuffer&)> build;
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      // Wins: a rising bell arpeggio, the player's own tsumo the brightest.
      {"zeq_wav01.wav", 1.6,
       [](SynthBuffer& s) {
         const double notes[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
         for (int i = 0; i < 5; ++i) s.AddBell(0.07 * i, notes[i], 0.7, 0.5);
       }},
      {"zeq_wav02.wav", 1.5,
       [](SynthBuffer& s) {
         AddTap(s, 0, 700, 2);
         const double notes[] = {440.0, 554.37, 659.25, 880.0};
         for (int i = 0; i < 4; ++i) s.AddBell(0.05 + 0.08 * i, notes[i], 0.7, 0.45);
       }},
      // Riichi: a stick set down, then a clear rising tone.
      {"zeq_wav03.wav", 0.9,
       [](SynthBuffer& s) {
         AddTap(s, 0, 1200, 3);
         s.AddTone(0.06, 587.33, 0.6, 0.01, 0.25, 880.0);
         s.AddBell(0.18, 1174.7, 0.35, 0.3);
       }},
      // Calls: pon two quick taps, chi a tap and a blip, kan a deep double knock with a gong.
      {"zeq_wav04.wav", 0.35,
       [](SynthBuffer& s) {
         AddTap(s, 0, 900, 4);
         AddTap(s, 0.09, 1000, 5);
       }},
      {"zeq_wav05.wav", 0.35,
       [](SynthBuffer& s) {
         AddTap(s, 0, 950, 6);
         AddBlip(s, 0.07, 880, 0.06, 1320);
       }},
      {"zeq_wav06.wav", 1.0,
       [](SynthBuffer& s) {
         AddTap(s, 0, 500, 7);
         AddTap(s, 0.1, 450, 8);
         s.AddBell(0.12, 196.0, 0.6, 0.5);
       }},
      // A tile drawn or discarded.
      {"zeq_wav09.wav", 0.15, [](SynthBuffer& s) { AddTap(s, 0, 1100, 9); }},
      // The action bar slides open.
      {"zeq_wav10.wav", 0.3,
       [](SynthBuffer& s) {
         s.AddNoise(0, 0.3, 0.15, 0.08, 10);
         AddBlip(s, 0.02, 400, 0.08, 800);
       }},
      // Refusal: a low double buzz.
      {"zeq_wav20.wav", 0.35,
       [](SynthBuffer& s) {
         AddBlip(s, 0, 180, 0.05);
         s.AddTone(0, 360, 0.3, 0.003, 0.05);
         AddBlip(s, 0.14, 160, 0.06);
         s.AddTone(0.14, 320, 0.3, 0.003, 0.06);
       }},
      // Pointing at something: a tiny tick.
      {"zeq_wav21.wav", 0.06,
       [](SynthBuffer& s) {
         s.AddNoise(0, 0.4, 0.9, 0.002, 21);
         s.AddTone(0, 2600, 0.5, 0.0005, 0.008);
       }},
      // A title-menu choice.
      {"zeq_wav22.wav", 0.7,
       [](SynthBuffer& s) {
         s.AddBell(0, 783.99, 0.6, 0.3);
         s.AddBell(0.08, 1174.7, 0.5, 0.35);
       }},
      // Options screens: tab change, a row's choice changed, OK and Cancel, reset.
      {"zeq_wav30.wav", 0.2,
       [](SynthBuffer& s) {
         s.AddNoise(0, 0.25, 0.4, 0.01, 30);
         AddBlip(s, 0, 1000, 0.03, 1400);
       }},
      {"zeq_wav31.wav", 0.12,
       [](SynthBuffer& s) {
         s.AddNoise(0, 0.3, 0.7, 0.003, 31);
         s.AddTone(0, 1500, 0.6, 0.001, 0.02);
       }},
      {"zeq_wav32.wav", 0.45,
       [](SynthBuffer& s) {
         AddBlip(s, 0, 659.25, 0.06);
         s.AddBell(0.07, 987.77, 0.6, 0.2);
       }},
      {"zeq_wav34.wav", 0.45, [](SynthBuffer& s) { AddBlip(s, 0, 1200, 0.12, 300); }},
      // Choosing a character, and letting one go again.
      {"zeq_wav41.wav", 0.8,
       [](SynthBuffer& s) {
         s.AddBell(0, 880.0, 0.6, 0.35);
         s.AddBell(0.06, 1318.5, 0.45, 0.4);
       }},
      {"zeq_wav42.wav", 0.3, [](SynthBuffer& s) { AddBlip(s, 0, 700, 0.07, 350); }},
  };
  return recipes;
}

}  // namespace

void AddDemoSoundEffects(DemoDataSet& data) {
  for (const Recipe& recipe : Recipes()) {
    SynthBuffer buffer(kRate, recipe.seconds);
    recipe.build(buffer);
    data.AddToArchive(DemoArchive::kBase, recipe.name, EncodeWav(buffer.Finish(), kRate, 1));
  }
}

}  // namespace zeq::tools
