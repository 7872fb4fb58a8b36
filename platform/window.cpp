#include "platform/window.h"

#include <SDL2/SDL.h>

#include "platform/image.h"

namespace zeq::platform {

namespace {

std::function<void(const std::string&, const std::string&)>& MessageBoxHook() {
  static std::function<void(const std::string&, const std::string&)> hook;
  return hook;
}

// Division that rounds toward minus infinity, so a point one pixel left of the picture maps
// to -1 rather than 0.
int FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

}  // namespace

Letterbox ComputeLetterbox(int windowWidth, int windowHeight) {
  Letterbox box;
  if (windowWidth <= 0 || windowHeight <= 0) return box;
  // Compare aspects in integers: width / height against 800 / 600.
  if (static_cast<long long>(windowWidth) * kClientHeight >=
      static_cast<long long>(windowHeight) * kClientWidth) {
    box.height = windowHeight;
    box.width = static_cast<int>(static_cast<long long>(windowHeight) * kClientWidth / kClientHeight);
  } else {
    box.width = windowWidth;
    box.height = static_cast<int>(static_cast<long long>(windowWidth) * kClientHeight / kClientWidth);
  }
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

ClientPoint WindowToClient(const Letterbox& box, int windowX, int windowY) {
  if (box.width <= 0 || box.height <= 0) return {windowX, windowY};
  return {FloorDiv(static_cast<long long>(windowX - box.x) * kClientWidth, box.width),
          FloorDiv(static_cast<long long>(windowY - box.y) * kClientHeight, box.height)};
}

std::unique_ptr<Window> Window::Create(const std::string& title) {
  static const bool videoUp = [] {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Held for the whole run, so closing the last window does not unload the GL driver that
    // the next window (after Alt+Enter, or in the next test) would load again.
    SDL_GL_LoadLibrary(nullptr);
    return true;
  }();
  if (!videoUp) return nullptr;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kClientWidth, kClientHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return nullptr;
  return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() { SDL_DestroyWindow(window_); }

void Window::Show() { SDL_ShowWindow(window_); }

bool Window::SetFullScreen(bool fullScreen) {
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  // Back in a window the client area is 800x600 again; the position is left alone.
  if (!fullScreen) SDL_SetWindowSize(window_, kClientWidth, kClientHeight);
  fullScreen_ = fullScreen;
  return true;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::SetIcon(const Image& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  // Pixels are 0xAARRGGBB words, which SDL's ARGB8888 format reads as they are.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height,
                                         32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::GetSize(int* width, int* height) const { SDL_GetWindowSize(window_, width, height); }

void Window::GetDrawableSize(int* width, int* height) const {
  SDL_GL_GetDrawableSize(window_, width, height);
}

ClientPoint Window::MapToClient(int windowX, int windowY) const {
  int w = 0, h = 0;
  GetSize(&w, &h);
  return WindowToClient(ComputeLetterbox(w, h), windowX, windowY);
}

void ShowMessageBox(Window* owner, const std::string& text, const std::string& caption, MessageBoxIcon icon) {
  if (MessageBoxHook()) {
    MessageBoxHook()(text, caption);
    return;
  }
  Uint32 flags = icon == MessageBoxIcon::kError     ? SDL_MESSAGEBOX_ERROR
                 : icon == MessageBoxIcon::kWarning ? SDL_MESSAGEBOX_WARNING
                                                    : SDL_MESSAGEBOX_INFORMATION;
  SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(),
                           owner != nullptr ? owner->Native() : nullptr);
}

void OverrideMessageBox(std::function<void(const std::string&, const std::string&)> hook) {
  MessageBoxHook() = std::move(hook);
}

void ShowSystemCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

int DesktopBytesPerPixel() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
  return SDL_BYTESPERPIXEL(mode.format);
}

}  // namespace zeq::platform
