// The main window: made hidden, then shown; desktop full screen with the 800x600 picture
// letterboxed into it, or a window whose client area is 800x600. Mouse positions reported in
// window pixels are mapped back to those 800x600 client pixels with WindowToClient.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace zeq::platform {

struct Image;

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;

// Where the 800x600 picture sits inside a window of a given size: the largest rectangle of the
// same aspect that fits, centred.
struct Letterbox {
  int x = 0, y = 0, width = kClientWidth, height = kClientHeight;
};
Letterbox ComputeLetterbox(int windowWidth, int windowHeight);

struct ClientPoint {
  int x = 0, y = 0;
};
// A point on the bars maps outside 0..799 x 0..599; callers' hit tests simply miss there.
ClientPoint WindowToClient(const Letterbox& box, int windowX, int windowY);

class Window {
 public:
  // Hidden, with an 800x600 client area; null when the video system or the window fails.
  static std::unique_ptr<Window> Create(const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Show();
  // False when the platform refused the change; the window then stays as it was.
  bool SetFullScreen(bool fullScreen);
  bool IsFullScreen() const { return fullScreen_; }
  void SetTitle(const std::string& title);
  void SetIcon(const Image& icon);

  // The window's size in window pixels (the units mouse events come in).
  void GetSize(int* width, int* height) const;
  // The size of the drawable surface in framebuffer pixels.
  void GetDrawableSize(int* width, int* height) const;
  ClientPoint MapToClient(int windowX, int windowY) const;

  SDL_Window* Native() const { return window_; }

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_ = nullptr;
  bool fullScreen_ = false;
};

enum class MessageBoxIcon { kError, kWarning, kInformation };

// A modal message box (UTF-8 texts); `owner` may be null.
void ShowMessageBox(Window* owner, const std::string& text, const std::string& caption, MessageBoxIcon icon);
// Tests watch message boxes instead of blocking on them; an empty function restores the real box.
void OverrideMessageBox(std::function<void(const std::string& text, const std::string& caption)> hook);

void ShowSystemCursor(bool show);

// Bytes per pixel of the desktop's display mode (3 for a 24-bit desktop, 4 for the ordinary
// 32-bit one); 0 when it cannot be read.
int DesktopBytesPerPixel();

}  // namespace zeq::platform
