// The pictures of the match's 2D layer (centre panel, score panels, Latin-name glyphs, markers,
// speech-balloon window), as the CP932 byte strings the archives hold them under.
#pragma once

namespace zeq {

inline constexpr char kCentrePanelPicture[] =
    "\x83o\x83"
    "b\x83N\x83p\x83l\x83\x8B.png";  // バックパネル.png
inline constexpr char kScorePanelPicture[] =
    "\x83L\x83\x83\x83\x89\x83N\x83^\x81[\x93_\x90\x94\x83p\x83l\x83\x8B.png";  // キャラクター点数パネル.png
inline constexpr char kLatinGlyphPicture[] =
    "\x83L\x83\x83\x83\x89\x83N\x83^\x81[\x96\xBC\x97p\x89p\x95\xB6\x8E\x9A\x83t\x83H\x83\x93\x83g01."
    "png";  // キャラクター名用英文字フォント01.png
inline constexpr char kMarkerPicture[] = "zeqres53.png";
inline constexpr char kBalloonWindowPicture[] =
    "\x83L\x83\x83\x83\x89\x83N\x83^\x81[\x83\x81\x83"
    "b\x83Z\x81[\x83W\x83"
    "E\x83"
    "C\x83\x93\x83h\x83"
    "E.png";  // キャラクターメッセージウインドウ.png

// The named textures the match renders text into.
inline constexpr char kNameTexture[] = "NAMETEXTURE";
inline constexpr const char* kBalloonTextures[4] = {"MESSAGE256_128_1", "MESSAGE256_128_2",
                                                    "MESSAGE256_128_3", "MESSAGE256_128_4"};

}  // namespace zeq
