/*
 * Runs the blocks of a story as coroutines and holds the story's variables. ExecuteBlock adds an
 * Execution to runs_ and starts RunBlock, which walks the commands, waits where a command takes
 * time and hands the immediate ones to Step. Say and Menu look up texts, fill in variables and
 * pass them to the dialogs; a chosen answer comes back through AnswerChosen, which starts a block.
 * Stop ends a run and takes down the line it waits on. Without a story no block is found; SetStory
 * gives one, after stopping the runs, and resets the variables.
 */
#include "engine/story/flowchart.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/story/localisation.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/say_dialog.h"
#include "engine/story/story_library.h"

namespace sg {
namespace {

// A block that runs this many commands without once waiting is taken to loop for ever.
constexpr int kMaxStepsWithoutWait = 10000;

// Object names in a call's arguments resolve in the running scene; failures name the line.
class LineResolver : public Resolver {
 public:
  explicit LineResolver(std::string where) : where_(std::move(where)) {}
  Object* FindObject(std::string_view path) override { return app().Find(path); }
  const Template* FindTemplate(std::string_view name) override { return sg::FindTemplate(name); }
  void Fail(const Value&, std::string message) override { log::Error(where_ + ": " + message); }

 private:
  std::string where_;
};

// The words complete a log sentence, as in: holds a whole number, not a text.
const char* TypeName(VariableType t) {
  switch (t) {
    case VariableType::Boolean:
      return "true or false";
    case VariableType::Integer:
      return "a whole number";
    case VariableType::String:
      return "a text";
  }
  return "";
}

// No conversion is made: the number 1 does not fit a Boolean, nor true an Integer.
bool Fits(VariableType t, const Value& v) {
  return (t == VariableType::Boolean && v.IsBool()) || (t == VariableType::Integer && v.IsInt()) ||
         (t == VariableType::String && v.IsString());
}

// The dialog keeps a finished line up while the block goes straight on to another line or a
// menu, so that the last words stay readable under the answers.
// An `else` jumps past the other branch: what decides is the command the jump lands on, or a
// line that ends a branch would stay up after the block has gone on to something else.
bool KeepsDialogUp(const Block& block, size_t next) {
  using K = Command::Kind;
  // With a Jump at 4 that leads to a Menu at 9, next goes from 4 to 9 and the result is true; a
  // jump past the end gives false. The limit on hops ends the walk when jumps form a circle.
  for (size_t hops = 0; next < block.commands.size() && hops <= block.commands.size(); ++hops) {
    const Command& c = block.commands[next];
    // A JumpUnless keeps the line up without its condition being evaluated, and a Set does so
    // without a look at what follows it.
    if (c.kind != K::Jump)
      return c.kind == K::Say || c.kind == K::Menu || c.kind == K::Set || c.kind == K::JumpUnless;
    next = size_t(c.target);
  }
  return false;
}

// An object of that name is preferred; if it lacks the component, the scene's roots are searched
// in order for the first T.
template <class T>
T* FindComponentNamed(const char* name) {
  if (Object* o = app().Find(name))
    if (T* c = o->Get<T>()) return c;
  for (auto& root : app().scene().roots())
    if (T* c = root->GetInChildren<T>(true)) return c;
  return nullptr;
}

}  // namespace

// One running block. A `goto` changes its block; the say line it waits on is remembered so that
// stopping it takes the line away too.
struct Flowchart::Execution {
  std::string block;
  // Set by Stop. A block can be stopped during its first stretch, before handle is assigned, and
  // then this flag is what ends the loop in RunBlock.
  bool stopped = false;
  bool finished = false;
  bool started = false;  // the handle is set (the routine has reached its first wait)
  RoutineHandle handle;
  Ref<SayDialog> dialog;
  // Nonzero only while the block waits on its say line; RunBlock and Stop set it back to 0.
  int ticket = 0;
  // Until started is set, the handle tells nothing, so the flags alone decide; otherwise
  // IsExecuting would deny a block during its first stretch.
  bool Alive() const { return !finished && !stopped && (!started || handle.Running()); }
};

void Flowchart::Describe(Schema<Flowchart>& s) {
  s.Field("Story", &Flowchart::Story);
  s.Field("SayDialog", &Flowchart::sayDialog);
  s.Field("MenuDialog", &Flowchart::menuDialog);
  s.Operation("ExecuteBlock", &Flowchart::ExecuteBlock);
  s.Operation("StopBlock", &Flowchart::StopBlock);
  s.Operation("StopAllBlocks", &Flowchart::StopAllBlocks);
  s.Operation("SetBooleanVariable", &Flowchart::SetBooleanVariable);
  s.Operation("SetIntegerVariable", &Flowchart::SetIntegerVariable);
  s.Operation("SetStringVariable", &Flowchart::SetStringVariable);
}

void Flowchart::Awake() {
  // A story set before Awake is kept. With no story, or when loading fails, Language is still
  // added below so that it can be read.
  if (!story_ && !Story.empty()) {
    if (auto loaded = LoadStory(Story)) return SetStory(loaded);
  }
  if (!Find("Language")) Set("Language", VariableType::String, Localisation::Get().language());
}

void Flowchart::Start() {
  if (HasBlock("Start")) ExecuteBlock("Start");
}

void Flowchart::OnDisable() {
  // Only the object going off ends the routines; a flowchart merely disabled plays on.
  if (!object().activeInHierarchy()) StopAllBlocks();
}

void Flowchart::SetStory(std::shared_ptr<const sg::Story> story) {
  // Runs are stopped first, because Say and Menu read story_ and the variables, which are about to
  // be replaced.
  StopAllBlocks();
  story_ = std::move(story);
  variables_.clear();
  Localisation& texts = Localisation::Get();
  // Language goes in before the story's own variables, so a story that declares it as a text
  // replaces the value, while a declaration of another type is refused by Set.
  Set("Language", VariableType::String, texts.language());
  if (!story_) return;
  Story = story_->name;
  for (auto& v : story_->variables) Set(v.name, v.type, v.initial);
  AddStoryTexts(*story_, texts.catalogue());
}

std::string Flowchart::Where(int line) const {
  return story_ ? story_->Where(line) : object().Path() + ":" + std::to_string(line);
}

// ---- Blocks ---------------------------------------------------------------------------------

bool Flowchart::HasBlock(std::string_view name) const { return story_ && story_->FindBlock(name); }

bool Flowchart::ExecuteBlock(const std::string& name) {
  if (!HasBlock(name)) {
    log::Error(object().Path() + ": the story \"" + Story + "\" has no block named \"" + name +
               "\"");
    return false;
  }
  if (IsExecuting(name)) {
    log::Warning(object().Path() + ": the block \"" + name + "\" is already running");
    return false;
  }
  if (!object().activeInHierarchy()) {
    log::Warning(object().Path() + " is switched off: the block \"" + name + "\" does not run");
    return false;
  }
  // Ended runs stay listed until the next start, which is why the readers of runs_ test Alive.
  std::erase_if(runs_, [](auto& r) { return !r->Alive(); });
  auto run = std::make_shared<Execution>();
  run->block = name;
  runs_.push_back(run);
  // The run is listed before its routine starts, since the routine goes to its first wait inside
  // this call and may itself ask IsExecuting or stop blocks. A block without waits has already
  // ended when true is returned.
  run->handle = StartRoutine(RunBlock(run, story_));
  run->started = true;
  return true;
}

void Flowchart::Stop(Execution& run) {
  run.stopped = true;
  run.handle.Stop();
  // The tickets are compared so that a line another block has since put on the same dialog stays
  // up.
  if (SayDialog* d = run.dialog.get(); d && run.ticket && d->ticket() == run.ticket) d->Clear();
  run.ticket = 0;
}

void Flowchart::StopBlock(const std::string& name) {
  // The loop walks a copy, so it stays valid should runs_ change meanwhile, and the shared
  // pointers in the copy keep the runs alive.
  auto runs = runs_;
  for (auto& r : runs)
    if (r->block == name && r->Alive()) Stop(*r);
}

void Flowchart::StopAllBlocks() {
  auto runs = runs_;
  for (auto& r : runs)
    if (r->Alive()) Stop(*r);
}

bool Flowchart::IsExecuting(std::string_view name) const {
  return std::any_of(runs_.begin(), runs_.end(),
                     [&](auto& r) { return r->block == name && r->Alive(); });
}

bool Flowchart::HasExecutingBlocks() const {
  return std::any_of(runs_.begin(), runs_.end(), [](auto& r) { return r->Alive(); });
}

std::vector<std::string> Flowchart::ExecutingBlocks() const {
  std::vector<std::string> out;
  for (auto& r : runs_)
    if (r->Alive()) out.push_back(r->block);
  return out;
}

// Both pointers are taken by value, so the coroutine frame shares ownership: the command that c
// refers to stays valid across waits even when story_ is replaced. pc moves on before a command
// runs, so a jump simply overwrites it.
Routine Flowchart::RunBlock(std::shared_ptr<Execution> run,
                            std::shared_ptr<const sg::Story> story) {
  // Marks the run over however it ends: at its last command, stopped, or with its object.
  struct Finish {
    std::shared_ptr<Execution> run;
    ~Finish() { run->finished = true; }
  } finish{run};
  using K = Command::Kind;
  const Block* block = story->FindBlock(run->block);
  size_t pc = 0;
  int busy = 0;
  while (block && pc < block->commands.size() && !run->stopped) {
    const Command& c = block->commands[pc++];
    // Counts commands since the last wait. A goto does not reset it, so two blocks that go to each
    // other without waiting are caught as well: the 10001st command in a row ends the run.
    if (++busy > kMaxStepsWithoutWait) {
      log::Error(story->Where(c.line) + ": the block \"" + run->block +
                 "\" goes round without ever waiting; it is stopped");
      break;
    }
    switch (c.kind) {
      case K::JumpUnless:
        // The jump is taken when the condition fails. Holds also returns false on an error, so a
        // faulty condition skips the branch.
        if (!Holds(c.condition, story->Where(c.line))) pc = c.target;
        break;
      case K::Jump:
        pc = c.target;
        break;
      case K::Goto:
        // The run takes the new block's name, so IsExecuting and StopBlock find it under that name
        // from now on. An unknown block leaves the pointer null, which ends the loop.
        block = story->FindBlock(c.name);
        pc = 0;
        if (block)
          run->block = block->name;
        else
          log::Error(story->Where(c.line) + ": goto a block that does not exist: " + c.name);
        break;
      case K::Wait:
        co_await Wait(c.seconds);
        busy = 0;
        break;
      case K::Do: {
        // A block that is already running is joined, not restarted; one that cannot start is
        // skipped without a wait.
        if (!IsExecuting(c.name) && !ExecuteBlock(c.name)) break;
        std::string name = c.name;
        co_await Until([this, name] { return !IsExecuting(name); });
        busy = 0;
        break;
      }
      case K::FadeIn:
      case K::FadeOut: {
        // Opaque black serves when PaletteColour leaves the colour as it is.
        glm::vec4 colour(0, 0, 0, 1);
        PaletteColour(c.other, colour);
        Stage().Fade(c.kind == K::FadeOut, c.seconds, colour);
        co_await Wait(c.seconds);
        busy = 0;
        break;
      }
      case K::Say: {
        int ticket = Say(*run, c);
        // Ticket 0 means that no line was put up, so there is nothing to wait for.
        if (!ticket) break;
        Ref<SayDialog> dialog = run->dialog;
        // The wait also ends when the dialog is gone, or the block would hang on a line nobody can
        // finish.
        co_await Until([dialog, ticket] { return !dialog || dialog->Finished(ticket); });
        busy = 0;
        // From here the run no longer counts as speaking: neither Stop nor Clear acts on this line
        // through it, and a block can run a clear command without stopping itself.
        run->ticket = 0;
        // The dialog may have gone or taken another block's line during the wait, so both are
        // tested first. pc already points past the say command, as KeepsDialogUp expects.
        if (SayDialog* d = dialog.get(); d && d->ticket() == ticket && !KeepsDialogUp(*block, pc))
          d->Clear();
        break;
      }
      default:
        Step(*run, c);
    }
  }
}

// Takes the commands that do not hold the block up: their seconds are passed to the stage and the
// next command follows at once. Those that wait or change pc stay in RunBlock.
bool Flowchart::Step(Execution& run, const Command& c) {
  using K = Command::Kind;
  switch (c.kind) {
    case K::Set:
      SetVariable(c);
      break;
    case K::Call:
      Call(c);
      break;
    case K::Run:
      ExecuteBlock(c.name);
      break;
    case K::Stop:
      StopBlock(c.name);
      break;
    case K::Menu:
      Menu(c);
      break;
    case K::Clear:
      Clear();
      break;
    case K::Show:
    case K::Hide:
      if (Object* o = FindObject(c.name, c.line))
        c.kind == K::Show ? Stage().Show(*o, c.seconds) : Stage().Hide(*o, c.seconds);
      break;
    case K::Swap: {
      // The two are looked up separately, so when one is missing it is logged and the other half
      // of the swap still takes place.
      Object* a = FindObject(c.name, c.line);
      Object* b = FindObject(c.other, c.line);
      if (a) Stage().Hide(*a, c.seconds);
      if (b) Stage().Show(*b, c.seconds);
      break;
    }
    case K::Sprite:
      if (Object* o = FindObject(c.name, c.line)) Stage().SetSprite(*o, c.other);
      break;
    case K::Animate:
      if (Object* o = FindObject(c.name, c.line)) Stage().Animate(*o, c.other);
      break;
    case K::Music:
      Stage().PlayMusic(c.name, c.seconds);
      break;
    case K::MusicStop:
      Stage().StopMusic(c.seconds);
      break;
    case K::Sound:
      Stage().PlaySound(c.name);
      break;
    default:
      log::Error(Where(c.line) + ": a command that cannot run here");  // the parser's fault
      return false;
  }
  return true;
}

// ---- Commands -------------------------------------------------------------------------------

StoryStage& Flowchart::Stage() {
  // Looked up at each use, so a stage that appears or goes during play is noticed; the fallback
  // stands in while there is none.
  StoryStage* stage = StoryStage::Find();
  return stage ? *stage : fallbackStage_;
}

Object* Flowchart::FindObject(const std::string& name, int line) const {
  Object* o = app().Find(name);
  if (!o) log::Error(Where(line) + ": no object named \"" + name + "\" in the scene");
  return o;
}

void Flowchart::Call(const Command& c) {
  // A call without an object name goes to the flowchart's own object.
  Object* target = c.object.empty() ? &object() : FindObject(c.object, c.line);
  if (!target) return;
  LineResolver resolver(Where(c.line));
  if (!SendMessage(*target, c.name, c.args, &resolver))
    log::Error(Where(c.line) + ": " + target->Path() + " offers no operation \"" + c.name + "\"");
}

SayDialog* Flowchart::FindSayDialog() {
  // The dialog found is remembered, and the search is repeated only while the reference is empty.
  if (!sayDialog) sayDialog = FindComponentNamed<SayDialog>("SayDialog");
  return sayDialog.get();
}

MenuDialog* Flowchart::FindMenuDialog() {
  if (!menuDialog) menuDialog = FindComponentNamed<MenuDialog>("MenuDialog");
  return menuDialog.get();
}

int Flowchart::Say(Execution& run, const Command& c) {
  SayDialog* dialog = FindSayDialog();
  if (!dialog) {
    log::Error(Where(c.line) + ": no say dialog in the scene for the line [" + c.id + "]");
    return 0;
  }
  Localisation& texts = Localisation::Get();
  SayLine line;
  const Speaker* sp = story_->FindSpeaker(c.speaker);
  if (!sp) {
    log::Error(Where(c.line) + ": no speaker named \"" + c.speaker + "\"");
    sp = story_->FindSpeaker("narrator");
  }
  line.colour = sp->colour;
  // The name on the line stays unset for a speaker with neither a zh nor an en name.
  if (!sp->zh.empty() || !sp->en.empty()) line.speaker = texts.Text(story_->SpeakerKey(*sp));
  // Variables go in after the text for the language is chosen, so each translation can place them
  // where it needs. Their values are those of this moment; a later change does not alter the line.
  line.text = Interpolate(texts.Text(story_->TextKey(c.id)));
  run.dialog = Ref<SayDialog>(dialog);
  run.ticket = dialog->Say(std::move(line));
  return run.ticket;
}

void Flowchart::Menu(const Command& c) {
  MenuDialog* menu = FindMenuDialog();
  if (!menu) {
    log::Error(Where(c.line) + ": no menu dialog in the scene for this menu");
    return;
  }
  menu->Clear();  // a new menu replaces answers still on offer
  Localisation& texts = Localisation::Get();
  for (const Answer& a : c.answers) {
    // Conditions are judged once, as the menu is filled; a variable changed later neither adds nor
    // removes an answer.
    if (!a.condition.empty() && !Holds(a.condition, Where(a.line))) continue;
    MenuOption option;
    option.text = Interpolate(texts.Text(story_->TextKey(a.id)));
    option.block = a.block;
    option.flowchart = Ref<Flowchart>(this);
    menu->AddOption(std::move(option));
  }
}

void Flowchart::Clear() {
  if (MenuDialog* menu = FindMenuDialog()) {
    menu->Clear();
    menu->Hide();
  }
  // A block whose line was tapped past, and resumes this frame, is no longer speaking.
  auto runs = runs_;
  for (auto& r : runs)
    if (SayDialog* d = r->dialog.get(); r->Alive() && r->ticket && d && !d->Finished(r->ticket))
      Stop(*r);
  // A finished line left up under the answers goes with them.
  if (SayDialog* d = sayDialog.get(); d && d->Finished(d->ticket())) d->Clear();
}

void Flowchart::AnswerChosen(const std::string& block) {
  // The old line goes before the block starts, since ExecuteBlock may put up a new one before it
  // returns.
  if (SayDialog* d = sayDialog.get(); d && d->visible() && d->Finished(d->ticket())) d->Clear();
  ExecuteBlock(block);
}

// In "Hi {$name}!" open is 3 and close is 9, so the name is the 4 characters from 5 and the scan
// goes on at 10. Inserted values are not scanned again. An unclosed {$ is kept as written, and so
// is an unknown name, with an error logged.
std::string Flowchart::Interpolate(const std::string& text) const {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t open = text.find("{$", pos);
    size_t close = open == text.npos ? text.npos : text.find('}', open);
    if (close == text.npos) break;
    std::string name = text.substr(open + 2, close - open - 2);
    out += text.substr(pos, open - pos);
    if (Find(name)) {
      out += VariableText(name);
    } else {
      log::Error(object().Path() + ": a line shows {$" + name + "}, but there is no such variable");
      out += text.substr(open, close + 1 - open);
    }
    pos = close + 1;
  }
  return out + text.substr(pos);
}

// ---- Variables ------------------------------------------------------------------------------

const Flowchart::Variable* Flowchart::Find(std::string_view name) const {
  for (auto& v : variables_)
    if (v.name == name) return &v;
  return nullptr;
}

Flowchart::Variable* Flowchart::Find(std::string_view name) {
  // The pointer is good only until variables_ grows or is cleared, so it must not be held across a
  // Set that may add a variable.
  for (auto& v : variables_)
    if (v.name == name) return &v;
  return nullptr;
}

void Flowchart::Set(const std::string& name, VariableType type, Value value) {
  if (Variable* v = Find(name)) {
    // A variable's type is fixed when it is first set; a later call with another type is refused
    // and the old value kept. The value itself is not checked against type, so callers must pass a
    // matching pair.
    if (v->type != type) {
      log::Error(object().Path() + ": the variable \"" + name + "\" holds " + TypeName(v->type) +
                 ", not " + TypeName(type));
      return;
    }
    v->value = std::move(value);
    return;
  }
  variables_.push_back({name, type, std::move(value)});
}

bool Flowchart::GetBooleanVariable(std::string_view name) const {
  const Variable* v = Find(name);
  // An absent variable and one of another type get the same warning and the same false; nothing is
  // converted or created.
  if (v && v->type == VariableType::Boolean) return v->value.AsBool();
  log::Warning(object().Path() + ": no boolean variable \"" + std::string(name) + "\"");
  return false;
}

int Flowchart::GetIntegerVariable(std::string_view name) const {
  const Variable* v = Find(name);
  if (v && v->type == VariableType::Integer) return int(v->value.AsInt());
  log::Warning(object().Path() + ": no integer variable \"" + std::string(name) + "\"");
  return 0;
}

std::string Flowchart::GetStringVariable(std::string_view name) const {
  const Variable* v = Find(name);
  if (v && v->type == VariableType::String) return v->value.AsString();
  log::Warning(object().Path() + ": no text variable \"" + std::string(name) + "\"");
  return {};
}

void Flowchart::SetBooleanVariable(const std::string& name, bool value) {
  // An unknown name is created all the same after the warning; a known one of another type is left
  // alone by Set.
  if (!Find(name))
    log::Warning(object().Path() + ": a new variable \"" + name + "\", not in the story");
  Set(name, VariableType::Boolean, value);
}

void Flowchart::SetIntegerVariable(const std::string& name, int value) {
  if (!Find(name))
    log::Warning(object().Path() + ": a new variable \"" + name + "\", not in the story");
  Set(name, VariableType::Integer, value);
}

void Flowchart::SetStringVariable(const std::string& name, std::string value) {
  if (!Find(name))
    log::Warning(object().Path() + ": a new variable \"" + name + "\", not in the story");
  Set(name, VariableType::String, std::move(value));
}

std::string Flowchart::VariableText(std::string_view name) const {
  // An unknown name gives an empty text without a log, so Interpolate calls Find first to tell it
  // from a variable that is empty.
  const Variable* v = Find(name);
  return v ? v->value.AsString() : std::string();
}

void Flowchart::SetVariable(const Command& c) {
  Variable* v = Find(c.name);
  if (!v) {
    log::Error(Where(c.line) + ": set of a variable the story does not declare: " + c.name);
    // The undeclared variable is still created, with its type taken from the value, so that later
    // commands find it.
    VariableType t = c.value.IsBool()  ? VariableType::Boolean
                     : c.value.IsInt() ? VariableType::Integer
                                       : VariableType::String;
    return Set(c.name, t, c.value);
  }
  if (c.setOp != Command::SetOp::Assign) {
    if (v->type != VariableType::Integer) {
      log::Error(Where(c.line) + ": " + c.name + " is not a whole number; += and -= need one");
      return;
    }
    int64_t d = c.value.AsInt();
    // With 5 stored, += 3 gives 8 and -= 3 gives 2.
    v->value = Value(v->value.AsInt() + (c.setOp == Command::SetOp::Add ? d : -d));
    return;
  }
  if (!Fits(v->type, c.value)) {
    log::Error(Where(c.line) + ": " + c.name + " holds " + TypeName(v->type) + ", not " +
               c.value.Describe());
    return;
  }
  v->value = c.value;
}

// All comparisons must hold, so an empty condition is true. The first that fails ends the check,
// and an unknown variable or a type that does not fit is logged and counts as failed.
bool Flowchart::Holds(const Condition& condition, const std::string& where) const {
  using Op = Comparison::Op;
  for (const Comparison& c : condition.all) {
    const Variable* v = Find(c.variable);
    if (!v) {
      log::Error(where + ": no variable named \"" + c.variable + "\"");
      return false;
    }
    if (c.op == Op::IsTrue || c.op == Op::IsFalse) {
      if (v->type != VariableType::Boolean) {
        log::Error(where + ": " + c.variable + " is not true or false; compare it with a value");
        return false;
      }
      // A false variable passes under IsFalse, as both sides are false, and fails under IsTrue.
      if (v->value.AsBool() != (c.op == Op::IsTrue)) return false;
      continue;
    }
    if (!Fits(v->type, c.value)) {
      log::Error(where + ": " + c.variable + " holds " + TypeName(v->type) + ", compared with " +
                 c.value.Describe());
      return false;
    }
    int order = 0;  // <0, 0, >0 as the variable is below, at or above the value
    if (v->type == VariableType::Integer) {
      int64_t a = v->value.AsInt(), b = c.value.AsInt();
      // A variable of 3 against 5 gives -1, so Less, LessEqual and NotEqual hold. Comparing avoids
      // the overflow that a subtraction could meet.
      order = a < b ? -1 : a > b ? 1 : 0;
    } else if (v->type == VariableType::String) {
      // Texts compare character by character, not as numbers: "10" comes before "9".
      order = v->value.AsString().compare(c.value.AsString());
    } else {
      if (c.op != Op::Equal && c.op != Op::NotEqual) {
        log::Error(where + ": true and false have no order; use == or !=");
        return false;
      }
      // The 1 means only that they differ; operators that need an order were refused above.
      order = v->value.AsBool() == c.value.AsBool() ? 0 : 1;
    }
    bool holds = false;
    switch (c.op) {
      case Op::Equal:
        holds = order == 0;
        break;
      case Op::NotEqual:
        holds = order != 0;
        break;
      case Op::Less:
        holds = order < 0;
        break;
      case Op::LessEqual:
        holds = order <= 0;
        break;
      case Op::Greater:
        holds = order > 0;
        break;
      case Op::GreaterEqual:
        holds = order >= 0;
        break;
      // IsTrue and IsFalse were dealt with above and do not get this far.
      default:
        break;
    }
    if (!holds) return false;
  }
  return true;
}

}  // namespace sg
