// Minor protection: the cloud service pushes instructions to a signed-in player (a reminder, a
// forced exit, a web page); the receiver carries each out and reports it back. The same pop-up
// tells of a lost network for the reconnect side.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/skiff/extend_service.h"

namespace sg {

class UIText;
class SkiffReconnectHandler;

// The pop-up on the root of "Canvas_ViglaInstructionPopUp" (and its portrait twin).
class ViglaInstructionPopUp : public Component {
 public:
  static void Describe(Schema<ViglaInstructionPopUp>& s);
  void Awake() override;
  void Init(const std::string& title, const std::string& content, bool quitAfterConfirm);
  void OnConfirm();

  Ref<UIText> text_title, text_content;
  bool IsQuitAfterConfirm = false;
  std::string title, content;  // what it shows, also without its texts
};

// Shows a pop-up from the template that fits the screen; it outlives the scene.
ViglaInstructionPopUp& ShowViglaPopUp(const std::string& title, const std::string& content,
                                      bool quitAfterConfirm);

class ViglaInstructionController : public Component {
 public:
  static void Describe(Schema<ViglaInstructionController>&) {}
  // The one receiver: the cached one, else one in the scene, else a new one; set up at once.
  static ViglaInstructionController& instance();

  void Init();
  void OnViglaInstruction(const skiff::ViglaResponse& response);

  bool Inited = false;

 private:
  Ref<SkiffReconnectHandler> reconnectHandler;
};

// The risk web view's configuration for a page instruction.
std::string SentroWebViewConfig(const std::string& url, int modal);

}  // namespace sg
