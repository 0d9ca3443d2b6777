#pragma once
// Frame times of a windowed run, for the window benchmark (tools/bench_window.sh). Asked for
// with HEROTRIO_FRAME_TIMES=FILE; HEROTRIO_FRAME_WATCH lists object paths (split by ';') whose
// first showing is reported. One line per event:
//   renderer NAME                      the SDL render driver, first
//   scene NAME frame N ms T rast R total S epoch E
//                                      the first frame of a scene, E its end (Unix seconds)
//   frame N ms T rast R                every frame after the first of a scene
//   shown PATH frame N ms T rast R     the first frame that draws a watched object
// R counts the SVG rasterisations of that frame, S those of the whole run so far.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class FrameTimer final {
 public:
  // Null unless HEROTRIO_FRAME_TIMES names a file that can be written.
  static std::unique_ptr<FrameTimer> FromEnvironment(const std::string& rendererName);
  FrameTimer(std::FILE* out, std::vector<std::string> watch);
  ~FrameTimer();
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;

  void BeginFrame();
  // After the frame was drawn and shown.
  void EndFrame(const engine::World& world);

 private:
  struct Watch {
    std::string path;
    bool shown = false;
  };
  std::FILE* out_;
  std::vector<Watch> watch_;
  std::chrono::steady_clock::time_point begin_;
  std::string scene_;
  long frame_ = 0;
  long rasterised_ = 0;
};

}  // namespace app
