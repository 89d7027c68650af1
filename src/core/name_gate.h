// What a screen that takes typed names asks of the check they go through first: whether the
// names may be used now. The check itself talks to a service the game core does not know of.
#pragma once

namespace sg {

class NameGate {
 public:
  virtual ~NameGate() = default;
  // False while a name was refused or its check has not answered yet.
  virtual bool IsCanSend() const = 0;
};

}  // namespace sg
