// Reads the screenplay form of a story (docs/content.md, "Stories") into blocks of commands.
// Lines are read one at a time; `if` ... `end` becomes jumps, so that running a block is a
// straight walk with a program counter.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/story/story.h"
#include "engine/story/story_text.h"

namespace sg {
namespace {

constexpr size_t kMaxAnswers = 4;

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}
// The empty string is refused, so callers need no separate test for a missing name.
bool IsName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsNameChar);
}
// Object paths and dotted names also take '/' and '.'.
bool IsPath(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(),
                                   [](char c) { return IsNameChar(c) || c == '/' || c == '.'; });
}

// Splits at spaces, keeping "quoted text" whole (quotes included).
std::vector<std::string> Words(std::string_view s, bool* unclosed = nullptr) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    size_t start = i;
    if (s[i] == '"') {
      ++i;
      while (i < s.size() && s[i] != '"') i += s[i] == '\\' ? 2 : 1;
      if (i >= s.size() && unclosed) *unclosed = true;
      i = std::min(i + 1, s.size());
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    }
    out.emplace_back(s.substr(start, i - start));
  }
  return out;
}

// `true`, `false`, a whole number or a "text"; nullopt for anything else.
std::optional<Value> Literal(std::string_view w) {
  if (w == "true") return Value(true);
  if (w == "false") return Value(false);
  if (w.size() >= 2 && w.front() == '"' && w.back() == '"') {
    std::string out;
    for (size_t i = 1; i + 1 < w.size(); ++i) {
      if (w[i] == '\\' && i + 2 < w.size()) {
        char n = w[++i];
        out += n == 'n' ? '\n' : n;
      } else {
        out += w[i];
      }
    }
    return Value(out);
  }
  int64_t i = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), i);
  // The whole word must be consumed, so `12a` and `1.5` are no integers. A number too large for 64
  // bits fails too, and becomes an error in `var` or a decimal in `call`.
  if (ec == std::errc() && p == w.data() + w.size()) return Value(i);
  return std::nullopt;
}

// An argument of `call`: a literal, a decimal number, or a bare word taken as text.
Value Argument(std::string_view w) {
  // The order matters: Literal goes first so that `3` stays an integer, and only what it refuses
  // is tried as a decimal. `0.5` becomes a double and `Left` a text.
  if (auto v = Literal(w)) return *v;
  std::string s(w);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (!s.empty() && end == s.c_str() + s.size()) return Value(d);
  return Value(s);
}

// "1.5s", "2s" or "0.3" (seconds).
std::optional<double> Duration(std::string_view w) {
  // One trailing s is dropped before the number is read. A lone `s` leaves nothing and is refused,
  // as are negative times and leftovers such as `2sec`.
  if (!w.empty() && w.back() == 's') w.remove_suffix(1);
  if (w.empty()) return std::nullopt;
  std::string s(w);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || d < 0) return std::nullopt;
  return d;
}

// Holds the state of one parse. Mistakes are collected in errors_ and reading goes on with the
// next line, so one run can report many. Run moves the story and the errors out at its end, so a
// parser serves one text only.
class Parser {
 public:
  Parser(std::string name, std::string file) {
    story_ = std::make_shared<Story>();
    story_->name = std::move(name);
    story_->file = std::move(file);
    story_->speakers = {{"he", {}, "他", "He"},
                        {"she", {}, "她", "She"},
                        {"think", {}, "", ""},
                        {"narrator", {}, "", ""}};
    PaletteColour("blue", story_->speakers[0].colour);
    PaletteColour("coral", story_->speakers[1].colour);
    PaletteColour("blue", story_->speakers[2].colour);
    PaletteColour("ink", story_->speakers[3].colour);
  }

  StoryParse Run(std::string_view text) {
    int number = 0;
    size_t pos = 0;
    // The `<=` lets an empty text, or the piece after a final line break, pass through as one more
    // blank line; the break below ends the loop once no newline is left.
    while (pos <= text.size()) {
      size_t nl = text.find('\n', pos);
      std::string_view raw = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
      ++number;
      line_ = number;
      Line(raw);
      if (nl == std::string_view::npos) break;
      pos = nl + 1;
    }
    // The last block has no `==` after it to close it, so open `if`s are reported here. This must
    // come before the move, as the messages are built through story_.
    EndBlock();
    return {std::move(story_), std::move(errors_)};
  }

 private:
  // One entry for each `if` not yet ended, innermost last. The jumps are kept as indexes into the
  // block's commands because pointers would dangle when the vector grows.
  struct OpenIf {
    int line;
    int pendingJump;            // the JumpUnless still waiting for its target, or -1
    std::vector<int> endJumps;  // the Jumps at the ends of branches
    bool hadElse = false;
  };

  void Fail(const std::string& message) {
    errors_.push_back(story_->Where(line_) + ": " + message);
  }

  void Line(std::string_view raw) {
    std::string_view s = Trim(raw);
    // Blank lines and comments return before inMenu_ is touched, so they may stand between the
    // answers of a menu.
    if (s.empty() || s.starts_with("//")) return;
    // Inside a menu a bracketed line holding "->" is an answer. Outside one, a colon makes it a
    // spoken line whose text may contain an arrow; without a colon it is reported as a stray
    // answer.
    bool arrow = s.starts_with("[") && s.find("->") != s.npos;
    if (arrow && inMenu_) return AnswerLine(s);
    if (arrow && s.find(':') == s.npos)
      return Fail("an answer outside a menu: write \"menu\" on the line above");
    // Any other line closes the menu. Answers therefore have to follow their `menu` directly, with
    // no command between.
    inMenu_ = false;
    if (s.starts_with("==")) return BlockLine(Trim(s.substr(2)));
    if (s.starts_with("[")) return SayLine(s);
    auto words = Words(s);
    const std::string& verb = words[0];
    // `var` and `speaker` are handled ahead of the block test, so they may stand before the first
    // block or inside one.
    if (verb == "var") return VarLine(s);
    if (verb == "speaker") return SpeakerLine(s);
    if (!block_) return Fail("\"" + verb + "\" outside a block: start one with \"== Name\"");
    CommandLine(verb, words, s);
  }

  void BlockLine(std::string_view name) {
    EndBlock();
    // A bad name leaves no block open, so the lines that follow are reported as outside a block
    // instead of landing in the previous one.
    if (!IsName(name)) return Fail("a block needs a name of letters, digits and _: \"== Name\"");
    // Reported but still added, so that its lines are parsed and checked for mistakes. Lookups by
    // name keep finding the first.
    if (story_->FindBlock(name)) Fail("a second block named \"" + std::string(name) + "\"");
    story_->blocks.push_back({std::string(name), line_, {}});
    block_ = true;
  }

  void EndBlock() {
    if (!block_) return;
    for (auto& open : ifs_)
      errors_.push_back(story_->Where(open.line) + ": this \"if\" has no \"end\"");
    // Must be emptied between blocks: the stored indexes refer to the commands of this block only,
    // and an `end` in the next one would patch the wrong list.
    ifs_.clear();
    block_ = false;
  }

  // Valid only while block_ is set, which Line and SayLine make sure of before they get here.
  std::vector<Command>& Commands() { return story_->blocks.back().commands; }
  // The returned reference points into the vector and holds only until the next Emit. Callers fill
  // it in at once, and most validate first so that a faulty line leaves no half-filled command.
  Command& Emit(Command::Kind kind) {
    Command c;
    c.kind = kind;
    c.line = line_;
    Commands().push_back(std::move(c));
    return Commands().back();
  }

  void VarLine(std::string_view s) {
    // var Name = value
    auto words = Words(s);
    // The four words are `var`, the name, `=` and the value, so the spaces around `=` are
    // required: `var Count=0` is refused.
    if (words.size() != 4 || words[2] != "=" || !IsName(words[1]))
      return Fail("write a variable as: var Name = false, 0 or \"text\"");
    auto value = Literal(words[3]);
    if (!value)
      return Fail("\"" + words[3] + "\" is not true, false, a whole number or a \"text\"");
    if (words[1] == "Language") return Fail("\"Language\" always exists; it needs no declaration");
    if (story_->FindVariable(words[1])) return Fail("a second variable named \"" + words[1] + "\"");
    // The initial value fixes the type; there is no way to write a type by itself.
    VariableType type = value->IsBool()  ? VariableType::Boolean
                        : value->IsInt() ? VariableType::Integer
                                         : VariableType::String;
    story_->variables.push_back({words[1], type, *value, line_});
  }

  void SpeakerLine(std::string_view s) {
    // speaker id colour: 名 | Name
    size_t colon = s.find(':');
    if (colon == s.npos) return Fail("write a speaker as: speaker id colour: 名 | Name");
    auto words = Words(s.substr(0, colon));
    if (words.size() != 3 || !IsName(words[1]))
      return Fail("write a speaker as: speaker id colour: 名 | Name");
    Speaker sp{words[1], {}, "", "", line_};
    if (!PaletteColour(words[2], sp.colour))
      return Fail("\"" + words[2] + "\" is not a palette colour (ink, paper, wall, blue, coral, " +
                  "mustard, sage, wood, dusk, night, skin) nor #rrggbb");
    if (!SplitTexts(Trim(s.substr(colon + 1)), sp.zh, sp.en)) return;
    for (auto& old : story_->speakers)
      if (old.id == sp.id) {
        if (old.line) return Fail("a second speaker named \"" + sp.id + "\"");
        old = sp;  // a story may rename or recolour a common speaker for itself
        // The dot keeps speaker ids apart from line ids, since IsName refuses a dot and so no line
        // can be called `speaker.he`.
        return AddText("speaker." + sp.id, sp.zh, sp.en);
      }
    story_->speakers.push_back(sp);
    AddText("speaker." + sp.id, sp.zh, sp.en);
  }

  bool SplitTexts(std::string_view s, std::string& zh, std::string& en) {
    // The first bar with a space on both sides separates the languages; a later one stays in the
    // English text.
    size_t bar = s.find(" | ");
    if (bar == s.npos) {
      Fail("write the text in both languages: 中文 | English");
      return false;
    }
    zh = UnescapeBreaks(Trim(s.substr(0, bar)));
    en = UnescapeBreaks(Trim(s.substr(bar + 3)));
    return true;
  }

  // "[id] rest": the id, or empty after reporting.
  std::string LineId(std::string_view& s) {
    size_t close = s.find(']');
    if (close == s.npos) {
      Fail("a line id is written in brackets: [id]");
      return {};
    }
    std::string id(Trim(s.substr(1, close - 1)));
    s = Trim(s.substr(close + 1));
    if (!IsName(id)) {
      Fail("a line id is letters, digits, _ and -: [" + id + "]");
      return {};
    }
    // Ids are shared by spoken lines and answers of all blocks, because each forms a text key in
    // the story.
    if (!ids_.insert(id).second) {
      Fail("a second line with the id [" + id + "] (" + story_->TextKey(id) + ")");
      return {};
    }
    return id;
  }

  void AddText(const std::string& id, const std::string& zh, const std::string& en) {
    story_->texts.push_back({story_->TextKey(id), zh, en, line_});
  }

  void SayLine(std::string_view s) {
    if (!block_) return Fail("a line outside a block: start one with \"== Name\"");
    std::string id = LineId(s);
    if (id.empty()) return;
    size_t colon = s.find(':');
    // With no colon this takes an empty piece and the test below reports the line. The first colon
    // splits, so later ones belong to the text.
    std::string speaker(Trim(s.substr(0, colon == s.npos ? 0 : colon)));
    if (colon == s.npos || !IsName(speaker))
      return Fail("write a line as: [id] speaker: 中文 | English");
    std::string zh, en;
    if (!SplitTexts(Trim(s.substr(colon + 1)), zh, en)) return;
    Command& c = Emit(Command::Kind::Say);
    c.id = id;
    c.speaker = speaker;
    c.zh = zh;
    c.en = en;
    AddText(id, zh, en);
  }

  void AnswerLine(std::string_view s) {
    // The last command is the open menu: emitting another one happens only after Line has cleared
    // inMenu_.
    Command& menu = Commands().back();
    std::string id = LineId(s);
    if (id.empty()) return;
    // The last arrow counts, so an answer's text may contain "->" itself. What follows is the
    // block, then optionally `if` and a condition.
    size_t arrow = s.rfind("->");
    Answer a;
    a.id = id;
    a.line = line_;
    if (!SplitTexts(Trim(s.substr(0, arrow)), a.zh, a.en)) return;
    auto words = Words(s.substr(arrow + 2));
    if (words.empty() || !IsName(words[0]))
      return Fail("an answer ends in the block it runs: -> Block");
    a.block = words[0];
    if (words.size() > 1) {
      if (words[1] != "if" || words.size() < 3)
        return Fail("after the block an answer takes only \"if <condition>\"");
      std::vector<std::string> rest(words.begin() + 2, words.end());
      if (!ParseCondition(rest, a.condition)) return;
    }
    AddText(id, a.zh, a.en);
    if (menu.answers.size() == kMaxAnswers)
      return Fail("a menu offers at most " + std::to_string(kMaxAnswers) + " answers");
    menu.answers.push_back(std::move(a));
  }

  // Reads comparisons joined by `and` until the words run out. For `Count >= 3 and not Seen` the
  // first pass takes words 0 to 2, finds `and` at 3, and the second takes `not` and `Seen`, ending
  // at 6, the size. After a failure `out` may hold the comparisons read so far.
  bool ParseCondition(const std::vector<std::string>& w, Condition& out) {
    static const std::map<std::string, Comparison::Op> kOps = {
        {"==", Comparison::Op::Equal},  {"!=", Comparison::Op::NotEqual},
        {"<", Comparison::Op::Less},    {"<=", Comparison::Op::LessEqual},
        {">", Comparison::Op::Greater}, {">=", Comparison::Op::GreaterEqual}};
    size_t i = 0;
    while (true) {
      Comparison c;
      if (i < w.size() && w[i] == "not") {
        c.op = Comparison::Op::IsFalse;
        ++i;
      }
      if (i >= w.size() || !IsName(w[i])) {
        Fail("a condition is Flag, not Flag or Name == value, joined by and");
        return false;
      }
      c.variable = w[i++];
      // `not` already fills the operator, so it cannot be combined with a comparison: in `not Flag
      // == true` the `==` is found where `and` is expected, and is reported.
      if (c.op != Comparison::Op::IsFalse && i < w.size() && kOps.count(w[i])) {
        c.op = kOps.at(w[i++]);
        auto v = i < w.size() ? Literal(w[i]) : std::nullopt;
        if (!v) {
          Fail("compare with true, false, a whole number or a \"text\"");
          return false;
        }
        c.value = *v;
        ++i;
      }
      out.all.push_back(std::move(c));
      if (i == w.size()) return true;
      if (w[i] != "and") {
        Fail("conditions are joined by \"and\"; found \"" + w[i] + "\"");
        return false;
      }
      ++i;
    }
  }

  bool NeedWords(const std::vector<std::string>& w, size_t min, size_t max, const char* form) {
    if (w.size() < min || w.size() > max) {
      Fail(std::string("write it as: ") + form);
      return false;
    }
    return true;
  }

  // An optional trailing time: "show Scarf 0.5s".
  bool OptionalTime(const std::vector<std::string>& w, size_t at, double& out) {
    if (w.size() <= at) return true;
    auto d = Duration(w[at]);
    if (!d) Fail("\"" + w[at] + "\" is not a time such as 0.5s");
    out = d.value_or(0);
    return d.has_value();
  }

  void CommandLine(const std::string& verb, const std::vector<std::string>& w, std::string_view s) {
    using K = Command::Kind;
    // These four share one form, a verb and a block name. Whether that block exists is left to the
    // story check, since it may be defined further down.
    static const std::map<std::string, K> kNamed = {
        {"run", K::Run}, {"do", K::Do}, {"goto", K::Goto}, {"stop", K::Stop}};
    if (verb == "menu") {
      if (!NeedWords(w, 1, 1, "menu, then its answers on the lines below")) return;
      Emit(K::Menu);
      inMenu_ = true;
    } else if (verb == "clear") {
      if (NeedWords(w, 1, 1, "clear")) Emit(K::Clear);
    } else if (verb == "if") {
      If(w, false);
    } else if (verb == "else") {
      if (w.size() >= 2 && w[1] == "if")
        If(w, true);
      else if (NeedWords(w, 1, 1, "else"))
        Else();
    } else if (verb == "end") {
      if (NeedWords(w, 1, 1, "end")) End();
    } else if (verb == "set") {
      Set(w);
    } else if (verb == "call") {
      // Gets the raw line instead of the split words, because it splits again to learn whether a
      // quote was left open.
      Call(s);
    } else if (kNamed.count(verb)) {
      if (!NeedWords(w, 2, 2, (verb + " Block").c_str())) return;
      if (!IsName(w[1])) return Fail("\"" + w[1] + "\" is not a block name");
      Emit(kNamed.at(verb)).name = w[1];
    } else if (verb == "wait") {
      if (!NeedWords(w, 2, 2, "wait 1.5s")) return;
      double d = 0;
      if (OptionalTime(w, 1, d)) Emit(K::Wait).seconds = d;
    } else if (verb == "show" || verb == "hide") {
      if (!NeedWords(w, 2, 3, (verb + " Object [0.5s]").c_str()) || !ObjectName(w[1])) return;
      double d = 0;
      if (!OptionalTime(w, 2, d)) return;
      Command& c = Emit(verb == "show" ? K::Show : K::Hide);
      c.name = w[1];
      c.seconds = d;
    } else if (verb == "swap") {
      if (!NeedWords(w, 3, 4, "swap Object Other [0.3s]") || !ObjectName(w[1]) || !ObjectName(w[2]))
        return;
      double d = 0;
      if (!OptionalTime(w, 3, d)) return;
      Command& c = Emit(K::Swap);
      c.name = w[1];
      c.other = w[2];
      c.seconds = d;
    } else if (verb == "sprite" || verb == "animate") {
      if (!NeedWords(w, 3, 3, verb == "sprite" ? "sprite Object name" : "animate Object State") ||
          !ObjectName(w[1]))
        return;
      Command& c = Emit(verb == "sprite" ? K::Sprite : K::Animate);
      c.name = w[1];
      c.other = w[2];
    } else if (verb == "music") {
      if (!NeedWords(w, 2, 3, "music name [2s], or music stop [2s]")) return;
      double d = 0;
      if (!OptionalTime(w, 2, d)) return;
      // `stop` is a reserved word here. It gives a command of its own with no name, so the check
      // for clips does not look for one called stop.
      Command& c = Emit(w[1] == "stop" ? K::MusicStop : K::Music);
      c.name = w[1] == "stop" ? "" : w[1];
      c.seconds = d;
    } else if (verb == "sound") {
      if (NeedWords(w, 2, 2, "sound name")) Emit(K::Sound).name = w[1];
    } else if (verb == "fade") {
      Fade(w);
    } else {
      Fail("unknown command \"" + verb + "\"");
    }
  }

  bool ObjectName(const std::string& w) {
    if (IsPath(w)) return true;
    Fail("\"" + w + "\" is not an object name");
    return false;
  }

  void Fade(const std::vector<std::string>& w) {
    if (!NeedWords(w, 3, 4, "fade in 1s, or fade out 1s [white]")) return;
    if (w[1] != "in" && w[1] != "out") return Fail("a fade goes \"in\" or \"out\"");
    double d = 0;
    if (!OptionalTime(w, 2, d)) return;
    glm::vec4 colour;
    // The colour is parsed only to validate the word; the command keeps the name, not the
    // components. `fade in` takes no colour, so a fourth word there is an error.
    if (w.size() == 4 &&
        (w[1] == "in" || !(PaletteColour(w[3], colour) || w[3] == "white" || w[3] == "black")))
      return Fail(w[1] == "in" ? "\"fade in\" takes only a time"
                               : "\"" + w[3] + "\" is not white, black or a palette colour");
    Command& c = Emit(w[1] == "in" ? Command::Kind::FadeIn : Command::Kind::FadeOut);
    c.seconds = d;
    c.other = w.size() == 4 ? w[3] : "black";
  }

  void Set(const std::vector<std::string>& w) {
    if (!NeedWords(w, 4, 4, "set Name = value, or set Name += 1")) return;
    if (!IsName(w[1])) return Fail("\"" + w[1] + "\" is not a variable name");
    static const std::map<std::string, Command::SetOp> kOps = {{"=", Command::SetOp::Assign},
                                                               {"+=", Command::SetOp::Add},
                                                               {"-=", Command::SetOp::Subtract}};
    if (!kOps.count(w[2])) return Fail("set takes =, += or -=");
    auto v = Literal(w[3]);
    if (!v) return Fail("\"" + w[3] + "\" is not true, false, a whole number or a \"text\"");
    // Adding and subtracting need an integer on the right. The variable itself is not looked up
    // here, as its `var` may come later in the file.
    if (w[2] != "=" && !v->IsInt()) return Fail("+= and -= take a whole number");
    Command& c = Emit(Command::Kind::Set);
    c.name = w[1];
    c.setOp = kOps.at(w[2]);
    c.value = *v;
  }

  void Call(std::string_view s) {
    bool unclosed = false;
    auto w = Words(s, &unclosed);
    if (unclosed) return Fail("a text argument has no closing quote");
    if (w.size() < 2 || !IsPath(w[1])) return Fail("write it as: call Operation [arguments]");
    Command& c = Emit(Command::Kind::Call);
    // The last dot splits, so `Room/Door.Open` calls Open on Room/Door. Without a dot the object
    // stays empty, meaning the flowchart's own.
    size_t dot = w[1].rfind('.');
    c.name = dot == std::string::npos ? w[1] : w[1].substr(dot + 1);
    c.object = dot == std::string::npos ? "" : w[1].substr(0, dot);
    if (c.name.empty() || (dot != std::string::npos && c.object.empty()))
      Fail("write it as: call Operation, or call Object.Operation");
    for (size_t i = 2; i < w.size(); ++i) c.args.push_back(Argument(w[i]));
  }

  // Handles both `if` and `else if`. With commands numbered from 0, `if A, x, else if B, y, else,
  // z, end` becomes 0 JumpUnless A, 1 x, 2 Jump, 3 JumpUnless B, 4 y, 5 Jump, 6 z. A failed test
  // at 0 goes to 3, one at 3 goes to 6, and both Jumps go to 7.
  void If(const std::vector<std::string>& w, bool elseIf) {
    size_t first = elseIf ? 2 : 1;
    // A condition that cannot be read is reported and left empty, so that its `end` still
    // closes it and the one mistake is reported once.
    Condition cond;
    if (w.size() <= first)
      Fail(elseIf ? "\"else if\" needs a condition" : "\"if\" needs a condition");
    else if (!ParseCondition({w.begin() + first, w.end()}, cond))
      cond = {};
    if (elseIf) {
      if (ifs_.empty() || ifs_.back().hadElse) return Fail("\"else if\" without an open \"if\"");
      // Must run before the new test is emitted: it points the earlier failed test at the next
      // free index, which is where this JumpUnless lands.
      CloseBranch();
    } else {
      ifs_.push_back({line_, -1, {}});
    }
    Command& c = Emit(Command::Kind::JumpUnless);
    c.condition = std::move(cond);
    ifs_.back().pendingJump = int(Commands().size()) - 1;
  }

  // The branch above ends: jump past the `end`, and let the failed test land here.
  void CloseBranch() {
    OpenIf& open = ifs_.back();
    Emit(Command::Kind::Jump);
    open.endJumps.push_back(int(Commands().size()) - 1);
    // The size is read after the Jump was added, so a failed test lands behind it. Taken earlier,
    // it would land on the Jump and skip the next branch.
    if (open.pendingJump >= 0) Commands()[open.pendingJump].target = int(Commands().size());
    open.pendingJump = -1;
  }

  void Else() {
    if (ifs_.empty() || ifs_.back().hadElse) return Fail("\"else\" without an open \"if\"");
    CloseBranch();
    // Makes a further `else` or `else if` an error; from here only `end` can close this entry.
    ifs_.back().hadElse = true;
  }

  void End() {
    if (ifs_.empty()) return Fail("\"end\" without an open \"if\"");
    OpenIf open = std::move(ifs_.back());
    ifs_.pop_back();
    int here = int(Commands().size());
    // Still pending only when there was no `else`: a failed last test then skips to the end. The
    // index equals the command count at this moment, so when `end` closes the block it is one past
    // the last command.
    if (open.pendingJump >= 0) Commands()[open.pendingJump].target = here;
    for (int j : open.endJumps) Commands()[j].target = here;
  }

  std::shared_ptr<Story> story_;
  std::vector<std::string> errors_;
  std::vector<OpenIf> ifs_;
  std::set<std::string> ids_;
  int line_ = 0;
  bool block_ = false;
  bool inMenu_ = false;
};

}  // namespace

// The pointer leads into the story's own vector, so it lasts only as long as the story does and
// its blocks are not added to. Of two equal names the first is found.
const Block* Story::FindBlock(std::string_view n) const {
  for (auto& b : blocks)
    if (b.name == n) return &b;
  return nullptr;
}
const Speaker* Story::FindSpeaker(std::string_view id) const {
  for (auto& s : speakers)
    if (s.id == id) return &s;
  return nullptr;
}
const VariableDecl* Story::FindVariable(std::string_view n) const {
  for (auto& v : variables)
    if (v.name == n) return &v;
  return nullptr;
}

bool PaletteColour(std::string_view name, glm::vec4& out) {
  static const std::map<std::string_view, const char*> kPalette = {
      {"ink", "#3b3049"},   {"paper", "#fffaf0"},   {"wall", "#f6e7cf"}, {"blue", "#5b84a8"},
      {"coral", "#e0786a"}, {"mustard", "#f2c14e"}, {"sage", "#a8bfa5"}, {"wood", "#a9714b"},
      {"dusk", "#8d86b5"},  {"night", "#39466b"},   {"skin", "#f8d3b4"}, {"white", "#ffffff"},
      {"black", "#000000"}};
  auto it = kPalette.find(name);
  // A name outside the table is tried as a colour itself, so `#rrggbb` and palette names share the
  // path below.
  std::string hex(it == kPalette.end() ? name : it->second);
  if (hex.size() != 7 || hex[0] != '#') return false;
  char* end = nullptr;
  unsigned long bits = std::strtoul(hex.c_str() + 1, &end, 16);
  if (*end != '\0') return false;
  // For `#e0786a` the bytes are 224, 120 and 106, each divided by 255; alpha is always 1. On the
  // false returns above `out` is left untouched.
  out = glm::vec4((bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff, 255) / 255.f;
  return true;
}

StoryParse ParseStory(std::string_view text, std::string name, std::string file) {
  return Parser(std::move(name), std::move(file)).Run(text);
}

StoryParse ParseStoryFile(const std::string& path, const std::string& shownAs) {
  std::ifstream in(path, std::ios::binary);
  // The story's name comes from the file: `stories/park/Intro.story` gives Intro. With no slash
  // npos + 1 wraps to 0, so the whole path is used.
  std::string stem = path.substr(path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.rfind('.'));
  if (!in) {
    // A story object is supplied even here, so callers may dereference the result without testing
    // it; the error list tells that reading failed.
    StoryParse failed{std::make_shared<Story>(), {shownAs + ": cannot be read"}};
    failed.story->name = stem;
    failed.story->file = shownAs;
    return failed;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseStory(text.str(), stem, shownAs);
}

}  // namespace sg
