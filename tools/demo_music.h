// The demo data's music: one original track per screen, composed here for the sequencer and
// encoded as Ogg Vorbis (44.1 kHz stereo, VBR about 128 kbps). Each is one seamless loop.
#pragma once

#include <string>
#include <vector>

#include "tools/demo_content.h"
#include "tools/music_sequencer.h"

namespace zeq::tools {

// libvorbisenc's quality for the tracks: about 128 kbps on average over the four.
constexpr float kDemoMusicQuality = 0.55f;

struct DemoTrack {
  std::string name;  // as the game asks for it
  Song song;
};

// "title.ogg", "select.ogg", "config.ogg" and "play.ogg", each in its own key, tempo and mood.
std::vector<DemoTrack> DemoTracks();

// Renders and encodes every demo track (in parallel) into the base archive.
void AddDemoMusic(DemoDataSet& data);

}  // namespace zeq::tools
