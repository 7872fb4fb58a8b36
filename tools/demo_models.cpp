/*
 * Builds the demo models out of boxes, discs and a quad and turns them into the bytes of .x files.
 * A maker registers its materials first, because the shape calls refer to them by the index
 * AddMaterial returned, then adds geometry and passes the finished mesh to the writer. Makers
 * share no state, so they can be called in any order. The sizes of the tile and the die come from
 * the header, while the other models keep theirs here.
 */
#include "tools/demo_models.h"

#include "tools/shape_builder.h"
#include "tools/x_writer.h"

namespace zeq::tools {
namespace {

using platform::Vec2;
using platform::Vec3;
using platform::XColor;
using platform::XMaterial;

// A power above zero also switches the specular colour from black to grey, so the rim (power 8)
// gets a highlight and the felt (power 0) stays matt.
XMaterial Plain(float r, float g, float b, float power = 0) {
  XMaterial m;
  m.diffuse = XColor{r, g, b, 1};
  m.power = power;
  m.specular = power > 0 ? XColor{0.3f, 0.3f, 0.3f, 1} : XColor{0, 0, 0, 1};
  return m;
}

// The diffuse colour is white so that it doesn't tint the picture when the two are multiplied.
XMaterial Textured(const char* texture) {
  XMaterial m = Plain(1, 1, 1);
  m.textureFile = texture;
  return m;
}

Bytes WriteSingleMesh(const platform::XMesh& mesh) {
  XWriter writer;
  writer.AddHeader();
  writer.AddMesh(mesh);
  return writer.Finish();
}

// Stands in for a material index where a box face is to be left out.
constexpr uint32_t kNo = ShapeBuilder::kNoFace;

}  // namespace

Bytes MakeTableModel() {
  ShapeBuilder shape;
  uint32_t felt = shape.AddMaterial(Plain(0.08f, 0.36f, 0.2f));
  uint32_t wood = shape.AddMaterial(Plain(0.42f, 0.25f, 0.1f, 8));
  constexpr float kFelt = 44, kRim = 3;
  // Only the top and bottom are built: the rim boxes below stand against all four sides and hide
  // them.
  shape.AddBox({-kFelt, -1, -kFelt}, {kFelt, 0, kFelt}, {felt, felt, kNo, kNo, kNo, kNo});
  constexpr float kOut = kFelt + kRim;
  const std::array<uint32_t, 6> rim = {wood, wood, wood, wood, wood, wood};
  // The two bars along x run the full width, -47 to 47, and so own the corners. The two along z
  // stop at 44, which keeps the boxes from overlapping.
  shape.AddBox({-kOut, -1, kFelt}, {kOut, 0.8f, kOut}, rim);
  shape.AddBox({-kOut, -1, -kOut}, {kOut, 0.8f, -kFelt}, rim);
  shape.AddBox({kFelt, -1, -kFelt}, {kOut, 0.8f, kFelt}, rim);
  shape.AddBox({-kOut, -1, -kFelt}, {-kFelt, 0.8f, kFelt}, rim);
  return WriteSingleMesh(shape.Finish("table"));
}

Bytes MakeTileModel() {
  ShapeBuilder shape;
  uint32_t face = shape.AddMaterial(Textured("mjtx0201.png"));
  uint32_t body = shape.AddMaterial(Plain(0.94f, 0.92f, 0.84f, 12));
  uint32_t back = shape.AddMaterial(Plain(0.12f, 0.42f, 0.34f, 12));
  constexpr float w = kTileWidth / 2, t = kTileThickness / 2, l = kTileLength / 2;
  // An ivory front layer over a coloured back, as real tiles are made.
  constexpr float kSeam = -0.25f;
  // With t = 0.9 the front layer is 1.15 thick and the back 0.65. Both boxes leave out the face at
  // the seam, which would lie inside the tile.
  shape.AddBox({-w, kSeam, -l}, {w, t, l}, {face, kNo, body, body, body, body});
  shape.AddBox({-w, -t, -l}, {w, kSeam, l}, {kNo, back, back, back, back, back});
  return WriteSingleMesh(shape.Finish("tile"));
}

Bytes MakeRiichiStickModel() {
  ShapeBuilder shape;
  uint32_t face = shape.AddMaterial(Textured("mjtx0108.png"));
  uint32_t body = shape.AddMaterial(Plain(0.96f, 0.96f, 0.94f, 10));
  constexpr float kHalfLength = 5, kHalfWidth = 0.4f, kThickness = 0.3f;
  // The -z face, last in the list, is left out because the textured quad below fills the same
  // plane. Two surfaces there would flicker against each other.
  shape.AddBox({-kHalfWidth, -kHalfLength, -kThickness}, {kHalfWidth, kHalfLength, 0},
               {body, body, body, body, body, kNo});
  // The picture runs along the stick: u along y, v across it.
  shape.AddQuad({Vec3{-kHalfWidth, -kHalfLength, -kThickness}, Vec3{-kHalfWidth, kHalfLength, -kThickness},
                 Vec3{kHalfWidth, kHalfLength, -kThickness}, Vec3{kHalfWidth, -kHalfLength, -kThickness}},
                {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, {0, 0, -1}, face);
  return WriteSingleMesh(shape.Finish("stick"));
}

Bytes MakeDieModel() {
  ShapeBuilder shape;
  uint32_t body = shape.AddMaterial(Plain(0.97f, 0.96f, 0.92f, 16));
  uint32_t pip = shape.AddMaterial(Plain(0.08f, 0.08f, 0.1f));
  uint32_t ace = shape.AddMaterial(Plain(0.8f, 0.05f, 0.05f));
  constexpr float h = kDieSize / 2;
  shape.AddBox({-h, -h, -h}, {h, h, h}, {body, body, body, body, body, body});

  struct Face {
    Vec3 normal, u, v;
    int pips;
  };
  // Opposite faces add up to seven. The u and v axes span the face and carry the pip grid.
  const Face faces[6] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 6},
                         {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 4}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 3},
                         {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 2}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 5}};
  // Pip spots on a 3 x 3 grid (-1, 0, 1 in each direction) for each count.
  const std::vector<std::pair<int, int>> layouts[7] = {
      {},
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
  };
  // With h = 0.75 the grid lines lie at -0.375, 0 and 0.375. The lift keeps the discs just clear
  // of the body, so they don't fight with it for depth.
  constexpr float kSpacing = h * 0.5f, kLift = 0.004f;
  for (const Face& f : faces) {
    for (auto [a, b] : layouts[f.pips]) {
      // For the spot (-1, 1) on the +x face this gives (0.754, 0.375, -0.375), as u is z and v is
      // y there.
      Vec3 centre = f.normal * (h + kLift) + f.u * (kSpacing * static_cast<float>(a)) +
                    f.v * (kSpacing * static_cast<float>(b));
      // The one is a single red spot of twice the radius of the other pips.
      bool single = f.pips == 1;
      shape.AddDisc(centre, f.normal, f.u, f.v, single ? h * 0.3f : h * 0.15f, single ? ace : pip);
    }
  }
  return WriteSingleMesh(shape.Finish("die"));
}

Bytes MakeDealerMarkerModel() {
  ShapeBuilder shape;
  uint32_t face = shape.AddMaterial(Textured("mjtx0005.png"));
  uint32_t body = shape.AddMaterial(Plain(0.55f, 0.12f, 0.1f, 8));
  shape.AddBox({-2, -0.25f, -1}, {2, 0.25f, 1}, {face, body, body, body, body, body});
  return WriteSingleMesh(shape.Finish("marker"));
}

}  // namespace zeq::tools
