#include "title_steps.h"

namespace sg {

void EnterFromTitle(Driver& d, const std::string& spot, const std::string& scene) {
  d.Tap(spot);
  d.WaitForScene(scene, 3s);
  d.Wait(1s);
}

void BackToTitle(Driver& d) {
  d.Tap("Canvas/Close");
  d.WaitForScene("Title", 3s);
  d.Wait(1s);
}

}  // namespace sg
