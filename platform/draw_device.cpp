/*
 * Keeps the state of a fixed-function device in plain members and turns it into GL calls when
 * something is drawn. Setters store a value and mark the state dirty; each draw goes through
 * Prepare, which sends the stored state if it is dirty, then sets what depends on the draw itself
 * and binds the texture. Textures, buffers and meshes start as data in memory and get their GL
 * names at their first draw, while names to be deleted wait in a shared queue that drawing and
 * presenting empty. Drawing lands in an off-screen framebuffer that Present copies to the window.
 * Methods that issue GL calls need the device's context current on the calling thread.
 */
#include "platform/draw_device.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/gl_program.h"
#include "platform/window.h"

namespace zeq::platform {

namespace {

// Every device alive, so a texture that goes away can be unbound from all of them and GL
// objects are deleted only while some context exists. Contexts share their objects.
std::vector<DrawDevice*>& LiveDevices() {
  static std::vector<DrawDevice*> devices;
  return devices;
}

// Textures, buffers and meshes may go away on any thread (the loading thread draws while the
// main thread fills the caches), but GL calls belong to the thread that holds the context. So
// their GL names wait here until the device next draws or presents.
struct PendingDeletes {
  // Guards both lists, which one thread may be filling while another empties them.
  std::mutex mutex;
  std::vector<GLuint> textures;
  std::vector<GLuint> buffers;
};
PendingDeletes& Pending() {
  static PendingDeletes pending;
  return pending;
}

// A name outlives its context only on paper: with the last context gone it is dropped.
void DeleteLater(std::vector<GLuint> PendingDeletes::*list, GLuint name) {
  // Name 0 marks an object that was not drawn yet, so GL holds nothing for it.
  if (name == 0 || LiveDevices().empty()) return;
  std::lock_guard<std::mutex> lock(Pending().mutex);
  (Pending().*list).push_back(name);
}
void DeleteTextureLater(GLuint name) { DeleteLater(&PendingDeletes::textures, name); }
void DeleteBufferLater(GLuint name) { DeleteLater(&PendingDeletes::buffers, name); }

// Needs a current context. The lists are cleared under the same lock that covers the delete calls:
// a name left behind would be deleted again later, when GL may have given the number to a new
// object.
void FlushPendingDeletes() {
  PendingDeletes& pending = Pending();
  std::lock_guard<std::mutex> lock(pending.mutex);
  if (!pending.textures.empty()) {
    glDeleteTextures(static_cast<GLsizei>(pending.textures.size()), pending.textures.data());
    pending.textures.clear();
  }
  if (!pending.buffers.empty()) {
    glDeleteBuffers(static_cast<GLsizei>(pending.buffers.size()), pending.buffers.data());
    pending.buffers.clear();
  }
}

// Takes a colour packed as 0xAARRGGBB and writes it in the order red, green, blue, alpha:
// 0x80FF0000 becomes 1, 0, 0 and about 0.502.
void UnpackColour(Colour c, float out[4]) {
  out[0] = ((c >> 16) & 0xFF) / 255.0f;
  out[1] = ((c >> 8) & 0xFF) / 255.0f;
  out[2] = (c & 0xFF) / 255.0f;
  out[3] = ((c >> 24) & 0xFF) / 255.0f;
}

GLenum GlCompare(uint32_t func) {
  switch (static_cast<CompareFunc>(func)) {
    case CompareFunc::kNever: return GL_NEVER;
    case CompareFunc::kLess: return GL_LESS;
    case CompareFunc::kEqual: return GL_EQUAL;
    case CompareFunc::kLessEqual: return GL_LEQUAL;
    case CompareFunc::kGreater: return GL_GREATER;
    case CompareFunc::kNotEqual: return GL_NOTEQUAL;
    case CompareFunc::kGreaterEqual: return GL_GEQUAL;
    case CompareFunc::kAlways: return GL_ALWAYS;
  }
  // Render states are stored as raw numbers, so a value outside the enum can get here; it lets
  // everything pass.
  return GL_ALWAYS;
}

GLenum GlBlend(uint32_t factor) {
  switch (static_cast<BlendFactor>(factor)) {
    case BlendFactor::kZero: return GL_ZERO;
    case BlendFactor::kOne: return GL_ONE;
    case BlendFactor::kSourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::kInvSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

// In a strip each triangle after the first adds one vertex, in a list each has three of its own:
// two triangles take 4 vertices as a strip and 6 as a list.
GLsizei VertexCountOf(PrimitiveType type, int primitiveCount) {
  return type == PrimitiveType::kTriangleStrip ? primitiveCount + 2 : primitiveCount * 3;
}

GLenum GlPrimitive(PrimitiveType type) {
  return type == PrimitiveType::kTriangleStrip ? GL_TRIANGLE_STRIP : GL_TRIANGLES;
}

// The 3x3 that carries normals: the inverse transpose of the world's rotation part, laid out
// so that the shader's column-major read applies it to row-vector normals.
void NormalMatrix(const Mat4& world, float out[9]) {
  Mat4 rotation = world;
  // Translation must not move a normal, so the fourth row and column are made those of the
  // identity before inverting.
  for (int i = 0; i < 3; ++i) rotation.m[i][3] = rotation.m[3][i] = 0;
  rotation.m[3][3] = 1;
  Mat4 inverse;
  // For a pure rotation the result equals the rotation. With x scaled by 2 the normal's x is
  // scaled by 0.5, which keeps it perpendicular to the stretched surface. A world matrix that
  // flattens an axis has no inverse, so it is used as it is.
  const Mat4 n = MatrixInverse(rotation, &inverse) ? MatrixTranspose(inverse) : rotation;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r * 3 + c] = n.m[r][c];
}

// An attribute's place in the bound buffer: GL takes the byte offset in the pointer argument.
const void* BufferOffset(uintptr_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

VertexBuffer::~VertexBuffer() { DeleteBufferLater(glName_); }

// DrawSubset makes both names together, so either both are 0 or both are queued.
IndexedMesh::~IndexedMesh() {
  DeleteBufferLater(vertexName_);
  DeleteBufferLater(indexName_);
}

// Once the device object exists, each early return runs its destructor, which takes it off the
// live list and deletes the context. Names not generated by then are still 0, and GL ignores 0 in
// its delete calls.
std::unique_ptr<DrawDevice> DrawDevice::Create(Window& window, Kind kind) {
  // SDL reads these attributes while creating the context, so they have to be set before that
  // call.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  // 1 demands an accelerated renderer; -1 leaves the choice to SDL.
  SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, kind == Kind::kHardware ? 1 : -1);
  // Sharing is with the context current on this thread at this moment. It is what lets a texture
  // or buffer first drawn by one device be used and deleted by another.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext context = SDL_GL_CreateContext(window.Native());
  if (context == nullptr) return nullptr;
  std::unique_ptr<DrawDevice> device(new DrawDevice());
  device->window_ = &window;
  device->context_ = context;
  device->ownerThread_ = std::this_thread::get_id();
  LiveDevices().push_back(device.get());
  device->MakeCurrent();
  // epoxy reports the version as ten times the major number plus the minor, so 3.3 reads as 33. It
  // asks the current context, hence the MakeCurrent before it.
  if (epoxy_gl_version() < 33) return nullptr;

  device->program_ = std::make_unique<GlProgram>();
  if (!device->program_->Build()) return nullptr;

  glGenRenderbuffers(1, &device->colourBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, device->colourBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kClientWidth, kClientHeight);
  glGenRenderbuffers(1, &device->depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, device->depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kClientWidth, kClientHeight);
  // Framebuffers and vertex arrays are not shared between contexts, so each device has its own.
  glGenFramebuffers(1, &device->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, device->framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, device->colourBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, device->depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return nullptr;

  // A core profile refuses to draw without a vertex array bound. One serves all draws, and each
  // draw sets its attribute pointers anew.
  glGenVertexArrays(1, &device->vertexArray_);
  glBindVertexArray(device->vertexArray_);
  glGenBuffers(1, &device->streamBuffer_);
  // A sampler object on unit 0 overrides the wrap and filter settings of the texture bound there,
  // so these follow the device's texture stage and not the texture.
  glGenSamplers(1, &device->sampler_);
  glBindSampler(0, device->sampler_);
  glActiveTexture(GL_TEXTURE0);
  // Stays on for good except inside Present; Prepare and Clear merely move the rectangle.
  glEnable(GL_SCISSOR_TEST);

  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  device->caps_ = {maxSize, maxSize};
  device->SetDefaultStates();
  // Presenting does not wait for the display's refresh.
  SDL_GL_SetSwapInterval(0);
  return device;
}

// The order matters: GL objects go while their context is current, the device leaves the list, and
// the context goes last.
DrawDevice::~DrawDevice() {
  // GL objects exist only once the context proved to be 3.3 and the program was made.
  if (context_ != nullptr && program_) {
    MakeCurrent();
    FlushPendingDeletes();
    program_.reset();
    glDeleteSamplers(1, &sampler_);
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colourBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
  }
  auto& devices = LiveDevices();
  // Done before the list is looked at again, so that back() below names a different device.
  devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
  if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  // Shared objects stay usable through whichever device is left.
  if (!devices.empty()) {
    devices.back()->MakeCurrent();
  } else {
    // GL freed the shared objects with the last context. Names kept here would be deleted in a
    // context created later, where the same numbers may belong to new objects.
    std::lock_guard<std::mutex> lock(Pending().mutex);
    Pending().textures.clear();
    Pending().buffers.clear();
  }
}

// Marking the state dirty makes the next Prepare send everything again, whatever the context held
// before.
void DrawDevice::MakeCurrent() {
  SDL_GL_MakeCurrent(window_->Native(), static_cast<SDL_GLContext>(context_));
  stateDirty_ = true;
}

bool DrawDevice::IsCurrent() const {
  return SDL_GL_GetCurrentContext() == static_cast<SDL_GLContext>(context_);
}

// A context can be current on one thread at a time, so the holder calls this before another thread
// calls MakeCurrent. ownerThread_ is the thread that ran Create.
void DrawDevice::ReleaseCurrent() {
  SDL_GL_MakeCurrent(window_->Native(), nullptr);
  // SDL keeps per-thread state (the current context, the error text) that it frees itself only
  // for threads it started; a borrowing thread gives it back with the context.
  if (std::this_thread::get_id() != ownerThread_) SDL_TLSCleanup();
}

// Devices hold plain pointers to textures, so each one pointing at this texture is set to null
// first; its next draw then runs untextured. The GL name is only queued, which needs no context on
// this thread.
void DrawDevice::ForgetTexture(DrawTexture* texture) {
  for (DrawDevice* device : LiveDevices()) {
    if (device->texture_ == texture) device->texture_ = nullptr;
  }
  DeleteTextureLater(texture->glName_);
}

// Changes members alone; GL learns of it at the next Prepare. Create and Reset share it, and since
// it also drops the texture and the stream source, both must be set again before they are used.
void DrawDevice::SetDefaultStates() {
  viewport_ = Viewport{};
  for (Mat4& m : transforms_) m = Mat4::Identity();
  auto set = [&](RenderState s, uint32_t v) { renderStates_[static_cast<int>(s)] = v; };
  set(RenderState::kCullMode, static_cast<uint32_t>(CullMode::kCounterClockwise));
  set(RenderState::kLighting, 1);
  set(RenderState::kDepthEnable, 1);
  set(RenderState::kDepthWrite, 1);
  set(RenderState::kDepthFunc, static_cast<uint32_t>(CompareFunc::kLessEqual));
  set(RenderState::kAlphaBlend, 0);
  set(RenderState::kSourceBlend, static_cast<uint32_t>(BlendFactor::kOne));
  set(RenderState::kDestBlend, static_cast<uint32_t>(BlendFactor::kZero));
  set(RenderState::kAlphaTest, 0);
  set(RenderState::kAlphaRef, 0);
  set(RenderState::kAlphaFunc, static_cast<uint32_t>(CompareFunc::kAlways));
  set(RenderState::kSpecular, 0);
  set(RenderState::kAmbient, 0);
  stage_ = TextureStage{};
  texture_ = nullptr;
  stream_ = nullptr;
  for (int i = 0; i < kLightCount; ++i) {
    lights_[i] = Light{};
    lightEnabled_[i] = false;
  }
  material_ = Material{};
  stateDirty_ = true;
}

bool DrawDevice::Reset() {
  // Tested first, so a refused reset leaves state and status alone. A successful one keeps caps_
  // and failResets_, so overridden capabilities outlive it.
  if (failResets_) return false;
  SetDefaultStates();
  status_ = DeviceStatus::kOk;
  inScene_ = false;
  return true;
}

// The rectangle counts y from the top of the target; Prepare and Clear convert it to GL's upward
// rows. Clear reads it too, so it limits clearing as well as drawing.
void DrawDevice::SetViewport(const Viewport& viewport) {
  viewport_ = viewport;
  stateDirty_ = true;
}

// The kind is the slot number. Prepare multiplies slots 0, 1 and 2 in that order and takes normals
// from slot 0, so the enum's values are tied to it.
void DrawDevice::SetTransform(TransformKind kind, const Mat4& matrix) {
  transforms_[static_cast<int>(kind)] = matrix;
  stateDirty_ = true;
}

void DrawDevice::SetRenderState(RenderState state, uint32_t value) {
  // kCount is one past the last slot of the array.
  if (state == RenderState::kCount) return;
  renderStates_[static_cast<int>(state)] = value;
  stateDirty_ = true;
}

void DrawDevice::SetTextureStage(int stage, const TextureStage& value) {
  if (stage != 0) return;
  stage_ = value;
  stateDirty_ = true;
}

// Does not mark the state dirty, because BindTexture runs on each draw anyway. The device does not
// own the texture; ForgetTexture clears the pointer when it goes away.
void DrawDevice::SetTexture(int stage, DrawTexture* texture) {
  if (stage == 0) texture_ = texture;
}

void DrawDevice::SetLight(int index, const Light& light) {
  if (index < 0 || index >= kLightCount) return;
  lights_[index] = light;
  stateDirty_ = true;
}

// Independent of SetLight: a light's values are kept while it is off and apply again once it is
// enabled.
void DrawDevice::EnableLight(int index, bool enable) {
  if (index < 0 || index >= kLightCount) return;
  lightEnabled_[index] = enable;
  stateDirty_ = true;
}

void DrawDevice::SetMaterial(const Material& material) {
  material_ = material;
  stateDirty_ = true;
}

std::unique_ptr<DrawTexture> DrawDevice::CreateTexture(int width, int height) {
  // The limits come from caps_, so OverrideCaps changes what is accepted here: with a maximum
  // width of 256, a width of 257 gives null.
  if (width < 1 || height < 1 || width > caps_.maxTextureWidth || height > caps_.maxTextureHeight)
    return nullptr;
  return std::unique_ptr<DrawTexture>(new DrawTexture(width, height));
}

std::unique_ptr<VertexBuffer> DrawDevice::CreateVertexBuffer(VertexFormat format, int vertexCount) {
  if (vertexCount < 1) return nullptr;
  // The constructor is private, which rules out make_unique. Both formats take 32 bytes a vertex,
  // so 4 vertices make 128 bytes. The buffer starts dirty, so its first draw uploads it even if it
  // was not locked.
  return std::unique_ptr<VertexBuffer>(new VertexBuffer(format, vertexCount));
}

std::unique_ptr<IndexedMesh> DrawDevice::CreateMesh(std::vector<MeshVertex> vertices,
                                                    const std::vector<uint32_t>& indices,
                                                    const std::vector<uint32_t>& faceAttributes) {
  const size_t faces = faceAttributes.size();
  if (indices.size() != faces * 3) return nullptr;
  // DrawSubset hands the indices to GL without looking at them, so this is where they are checked
  // against the vertex count.
  for (uint32_t index : indices) {
    if (index >= vertices.size()) return nullptr;
  }
  std::unique_ptr<IndexedMesh> mesh(new IndexedMesh());
  // Faces sorted by attribute, keeping their order within one attribute, so each subset is
  // one run of indices.
  std::vector<size_t> order(faces);
  std::iota(order.begin(), order.end(), 0);
  // Sorts face numbers and leaves the faces in place. Attributes 1, 0, 1 give the order 1, 0, 2:
  // subset 0 starts at index 0 with 3 indices, subset 1 at index 3 with 6.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return faceAttributes[a] < faceAttributes[b]; });
  // Subsets are numbered by attribute, so the highest one sets the count. Attributes 0 and 3 make
  // four subsets, of which 1 and 2 stay empty and DrawSubset skips them. A mesh without faces has
  // none.
  uint32_t subsetCount = 0;
  for (uint32_t a : faceAttributes) subsetCount = std::max(subsetCount, a + 1);
  mesh->subsets_.resize(subsetCount);
  mesh->indices_.reserve(indices.size());
  for (size_t i = 0; i < faces; ++i) {
    const size_t face = order[i];
    IndexedMesh::Subset& subset = mesh->subsets_[faceAttributes[face]];
    // A count of 0 means this is the subset's first face. Its start has to be noted before the
    // indices are appended; the sort makes its other faces follow directly.
    if (subset.indexCount == 0) subset.firstIndex = static_cast<uint32_t>(mesh->indices_.size());
    subset.indexCount += 3;
    for (int k = 0; k < 3; ++k) mesh->indices_.push_back(indices[face * 3 + k]);
  }
  mesh->vertices_ = std::move(vertices);
  return mesh;
}

// Runs before each draw, with the context current. Deletes go first, then the off-screen target is
// bound, then the stored state is sent if it changed, and last the parts that can differ from draw
// to draw.
void DrawDevice::Prepare(VertexFormat format) {
  FlushPendingDeletes();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const GlProgram& p = *program_;
  // GL keeps uniforms and switches between draws, so unchanged state needs no second upload. A
  // setter that forgot to mark the state dirty would have no effect until some other one did.
  if (stateDirty_) {
    stateDirty_ = false;
    glUseProgram(p.program);
    glBindVertexArray(vertexArray_);
    glBindSampler(0, sampler_);
    const auto rs = [&](RenderState s) { return renderStates_[static_cast<int>(s)]; };

    switch (static_cast<CullMode>(rs(RenderState::kCullMode))) {
      case CullMode::kNone: glDisable(GL_CULL_FACE); break;
      // Winding as seen on screen is the same for both APIs, so "drop counter-clockwise"
      // means: clockwise faces are the front ones.
      case CullMode::kCounterClockwise:
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        break;
      case CullMode::kClockwise:
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
        break;
    }
    if (rs(RenderState::kDepthEnable)) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GlCompare(rs(RenderState::kDepthFunc)));
    } else {
      // With the test off GL writes no depth either, whatever the depth mask says.
      glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(rs(RenderState::kDepthWrite) ? GL_TRUE : GL_FALSE);
    if (rs(RenderState::kAlphaBlend)) {
      glEnable(GL_BLEND);
      glBlendFunc(GlBlend(rs(RenderState::kSourceBlend)), GlBlend(rs(RenderState::kDestBlend)));
    } else {
      glDisable(GL_BLEND);
    }
    glDepthRange(viewport_.minZ, viewport_.maxZ);

    glUniform2f(p.targetSize, static_cast<float>(kClientWidth), static_cast<float>(kClientHeight));
    // Clip space is 2 units wide, so 1/width is half a pixel: 0.00125 for 800. The y part is
    // negative because clip space points up while pixel rows run down. The max keeps an empty
    // viewport from dividing by zero.
    glUniform2f(p.pixelShift, 1.0f / std::max(viewport_.width, 1), -1.0f / std::max(viewport_.height, 1));
    // Matrices are written for row vectors, so the world comes first. The rows are sent
    // untransposed and GL reads them as columns, which is the form a column-vector shader needs.
    const Mat4 wvp = transforms_[0] * transforms_[1] * transforms_[2];
    glUniformMatrix4fv(p.worldViewProjection, 1, GL_FALSE, &wvp.m[0][0]);
    float normal[9];
    NormalMatrix(transforms_[0], normal);
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal);
    glUniform1i(p.lighting, rs(RenderState::kLighting) ? 1 : 0);
    // These sizes and the counts of 3 passed below are tied to kLightCount; raising it alone would
    // write past the arrays.
    float directions[9], diffuse[12];
    GLint enabled[3];
    for (int i = 0; i < kLightCount; ++i) {
      directions[i * 3] = lights_[i].direction.x;
      directions[i * 3 + 1] = lights_[i].direction.y;
      directions[i * 3 + 2] = lights_[i].direction.z;
      const ColourValue& d = lights_[i].diffuse;
      diffuse[i * 4] = d.r, diffuse[i * 4 + 1] = d.g, diffuse[i * 4 + 2] = d.b, diffuse[i * 4 + 3] = d.a;
      enabled[i] = lightEnabled_[i] ? 1 : 0;
    }
    glUniform3fv(p.lightDirection, 3, directions);
    glUniform4fv(p.lightDiffuse, 3, diffuse);
    glUniform1iv(p.lightEnabled, 3, enabled);
    const auto colour = [](GLint at, const ColourValue& c) { glUniform4f(at, c.r, c.g, c.b, c.a); };
    colour(p.materialDiffuse, material_.diffuse);
    colour(p.materialAmbient, material_.ambient);
    colour(p.materialEmissive, material_.emissive);
    float ambient[4];
    UnpackColour(rs(RenderState::kAmbient), ambient);
    glUniform4fv(p.ambient, 1, ambient);
    // The operations and the alpha function travel as bare enum numbers, so the shader has to use
    // the same numbering.
    glUniform1i(p.colourOp, static_cast<GLint>(stage_.colourOp));
    glUniform1i(p.alphaOp, static_cast<GLint>(stage_.alphaOp));
    glUniform1i(p.alphaTest, rs(RenderState::kAlphaTest) ? 1 : 0);
    glUniform1i(p.alphaFunc, static_cast<GLint>(rs(RenderState::kAlphaFunc)));
    // Only the low byte counts, and it stays on the 0 to 255 scale: 0x180 arrives as 128.
    glUniform1f(p.alphaRef, static_cast<float>(rs(RenderState::kAlphaRef) & 0xFF));
    const GLint wrapS = stage_.addressU == TextureAddress::kWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint wrapT = stage_.addressV == TextureAddress::kWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = stage_.filter == TextureFilter::kLinear ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, wrapS);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, wrapT);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, filter);
  }
  // Set on each draw since the format is not part of the stored state. It acts on the program in
  // use, which is the one bound when the state was last sent.
  glUniform1i(p.screenSpace, format == VertexFormat::kScreen ? 1 : 0);
  // Screen vertices are placed on the whole target; only the viewport's rectangle is drawn.
  const int vy = kClientHeight - (viewport_.y + viewport_.height);
  if (format == VertexFormat::kScreen) {
    glViewport(0, 0, kClientWidth, kClientHeight);
  } else {
    glViewport(viewport_.x, vy, viewport_.width, viewport_.height);
  }
  glScissor(viewport_.x, vy, viewport_.width, viewport_.height);
  BindTexture();
}

// Without a texture the shader is told so and GL's old binding is left in place. Otherwise the
// name is made on first use and the texels are uploaded only when they changed.
void DrawDevice::BindTexture() {
  glUniform1i(program_->hasTexture, texture_ != nullptr ? 1 : 0);
  if (texture_ == nullptr) return;
  DrawTexture& t = *texture_;
  if (t.glName_ == 0) {
    glGenTextures(1, &t.glName_);
    glBindTexture(GL_TEXTURE_2D, t.glName_);
    // There is just one level; without this limit GL could treat the texture as incomplete for
    // lack of mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // A new name has no storage yet, so the upload below must happen.
    t.dirty_ = true;
  } else {
    glBindTexture(GL_TEXTURE_2D, t.glName_);
  }
  if (t.dirty_) {
    t.dirty_ = false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // This format and type pair reads each texel as a 32-bit number 0xAARRGGBB, whatever the
    // machine's byte order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 t.texels_.pixels.data());
  }
}

void DrawDevice::DrawVertices(VertexFormat format, PrimitiveType type, int first, int primitiveCount,
                              unsigned buffer) {
  // glVertexAttribPointer records the buffer bound at the time of the call, so this must come
  // before the pointers are set.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  constexpr GLsizei stride = 32;
  glEnableVertexAttribArray(kAttribPosition);
  glEnableVertexAttribArray(kAttribUv);
  // Both layouts are 32 bytes with the texture coordinates at 24. Screen vertices have four
  // position floats and a packed colour at 16; mesh vertices have three position floats and a
  // normal at 12.
  if (format == VertexFormat::kScreen) {
    glVertexAttribPointer(kAttribPosition, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(0));
    glEnableVertexAttribArray(kAttribColour);
    glVertexAttribPointer(kAttribColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(16));
    glDisableVertexAttribArray(kAttribNormal);
  } else {
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(0));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(12));
    glDisableVertexAttribArray(kAttribColour);
    // With the colour array off, each mesh vertex takes this constant white.
    glVertexAttrib4f(kAttribColour, 1, 1, 1, 1);
  }
  glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(24));
  glDrawArrays(GlPrimitive(type), first, VertexCountOf(type, primitiveCount));
}

void DrawDevice::DrawPrimitive(PrimitiveType type, int firstVertex, int primitiveCount) {
  VertexBuffer* vb = stream_;
  // The last vertex must lie inside the buffer. With 6 vertices, a strip of 2 triangles from
  // vertex 2 needs 2 + 4 = 6 and is drawn; 3 triangles need 7, so nothing is.
  if (vb == nullptr || primitiveCount < 1 || firstVertex < 0 ||
      firstVertex + VertexCountOf(type, primitiveCount) > vb->count_) {
    return;
  }
  Prepare(vb->format_);
  if (vb->glName_ == 0) glGenBuffers(1, &vb->glName_);
  glBindBuffer(GL_ARRAY_BUFFER, vb->glName_);
  // The whole buffer is sent again after an Unlock; bytes written without one stay unseen by GL.
  if (vb->dirty_) {
    vb->dirty_ = false;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb->bytes_.size()), vb->bytes_.data(),
                 GL_DYNAMIC_DRAW);
  }
  DrawVertices(vb->format_, type, firstVertex, primitiveCount, vb->glName_);
}

// The caller must supply as many vertices as the type and count imply, at 32 bytes each: a strip
// of 2 triangles reads 128 bytes.
void DrawDevice::DrawFromMemory(VertexFormat format, PrimitiveType type, int primitiveCount,
                                const void* vertices) {
  if (vertices == nullptr || primitiveCount < 1) return;
  Prepare(format);
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
  // GL copies the data during this call, so the caller may reuse its memory at once. Specifying
  // the buffer anew lets earlier draws finish with the old contents.
  glBufferData(GL_ARRAY_BUFFER, VertexCountOf(type, primitiveCount) * 32, vertices, GL_STREAM_DRAW);
  DrawVertices(format, type, 0, primitiveCount, streamBuffer_);
}

// The vertex type picks the overload, and the overload fixes the format, so the two cannot
// disagree.
void DrawDevice::DrawPrimitiveUP(PrimitiveType type, int primitiveCount, const ScreenVertex* vertices) {
  DrawFromMemory(VertexFormat::kScreen, type, primitiveCount, vertices);
}

void DrawDevice::DrawPrimitiveUP(PrimitiveType type, int primitiveCount, const MeshVertex* vertices) {
  DrawFromMemory(VertexFormat::kMesh, type, primitiveCount, vertices);
}

void DrawDevice::DrawSubset(const IndexedMesh& constMesh, int subset) {
  if (subset < 0 || subset >= constMesh.SubsetCount() || constMesh.subsets_[subset].indexCount == 0) return;
  // The GL names are filled in on first draw; that is the only thing that changes.
  auto& mesh = const_cast<IndexedMesh&>(constMesh);
  Prepare(VertexFormat::kMesh);
  // Vertices and indices do not change after CreateMesh, so one upload lasts for the mesh's life
  // and serves all its subsets.
  if (mesh.vertexName_ == 0) {
    glGenBuffers(1, &mesh.vertexName_);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexName_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices_.size() * sizeof(MeshVertex)),
                 mesh.vertices_.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexName_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexName_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices_.size() * 4),
                 mesh.indices_.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexName_);
  // This binding is kept in the vertex array and not in the context, so it relies on the array
  // that Prepare binds.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexName_);
  glEnableVertexAttribArray(kAttribPosition);
  glEnableVertexAttribArray(kAttribUv);
  glEnableVertexAttribArray(kAttribNormal);
  glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 32, BufferOffset(0));
  glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, 32, BufferOffset(12));
  glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, 32, BufferOffset(24));
  glDisableVertexAttribArray(kAttribColour);
  glVertexAttrib4f(kAttribColour, 1, 1, 1, 1);
  const IndexedMesh::Subset& s = mesh.subsets_[subset];
  // GL wants the start as a byte offset, at 4 bytes an index: a subset starting at index 3 begins
  // at byte 12.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
                 BufferOffset(uintptr_t{s.firstIndex} * 4));
}

void DrawDevice::Clear(uint32_t flags, Colour colour, float z, const RectI* rects, int rectCount) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  float c[4];
  UnpackColour(colour, c);
  glClearColor(c[0], c[1], c[2], c[3]);
  glClearDepth(z);
  // glClear obeys the depth mask, so with depth writes off the depth buffer would stay as it was.
  glDepthMask(GL_TRUE);
  GLbitfield mask = 0;
  if (flags & kClearTarget) mask |= GL_COLOR_BUFFER_BIT;
  if (flags & kClearDepth) mask |= GL_DEPTH_BUFFER_BIT;
  // glClear ignores the viewport but obeys the scissor, so each clear is cut to the viewport
  // through the scissor. Rectangles are in target coordinates, not relative to the viewport: 700,
  // 500, 900, 700 against the full 800x600 target becomes 700, 500, 800, 600.
  const RectI view{viewport_.x, viewport_.y, viewport_.x + viewport_.width, viewport_.y + viewport_.height};
  const auto clearRect = [&](const RectI& r) {
    const RectI clipped{std::max(r.left, view.left), std::max(r.top, view.top), std::min(r.right, view.right),
                        std::min(r.bottom, view.bottom)};
    // A rectangle wholly outside the viewport gives a zero or negative size, and glScissor rejects
    // negative ones.
    if (clipped.Width() <= 0 || clipped.Height() <= 0) return;
    glScissor(clipped.left, kClientHeight - clipped.bottom, clipped.Width(), clipped.Height());
    glClear(mask);
  };
  if (rects == nullptr || rectCount <= 0) {
    clearRect(view);
  } else {
    for (int i = 0; i < rectCount; ++i) clearRect(rects[i]);
  }
  // The depth mask and scissor belong to the draw state again.
  stateDirty_ = true;
}

// The target itself is only read, so its picture is still there for ReadTarget or for further
// drawing afterwards.
void DrawDevice::Present() {
  FlushPendingDeletes();
  int w = 0, h = 0;
  window_->GetDrawableSize(&w, &h);
  const Letterbox box = ComputeLetterbox(w, h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor would cut both the clear and the copy to the last viewport, leaving old pixels in
  // the bars.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The bars are symmetric, so the box's top gap is also its bottom gap in GL's upward rows.
  glBlitFramebuffer(0, 0, kClientWidth, kClientHeight, box.x, box.y, box.x + box.width, box.y + box.height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glEnable(GL_SCISSOR_TEST);
  SDL_GL_SwapWindow(window_->Native());
  // Binds the target for reading and drawing again, undoing the split made above.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// Needs the context current. glReadPixels returns once the drawing issued so far is in the pixels.
Image DrawDevice::ReadTarget() {
  Image image(kClientWidth, kClientHeight);
  std::vector<uint32_t> rows(image.pixels.size());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, kClientWidth, kClientHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
  for (int y = 0; y < kClientHeight; ++y) {
    // GL delivers the bottom row first, so the rows are turned over: image row 0 comes from row
    // 599 and row 599 from row 0.
    std::copy_n(&rows[static_cast<size_t>(kClientHeight - 1 - y) * kClientWidth], kClientWidth,
                &image.At(0, y));
  }
  return image;
}

}  // namespace zeq::platform
