/*
 * Turns an SVG art sheet into a checked list of groups and one composed document. LoadSheet parses
 * the sheet and its shared defs, collects the ids of them all, and only then resolves references,
 * since a reference may come before the id it names. Faults pile up in the Diagnostics so that one
 * run can report several, and the document is composed only if none was an error. SheetInputs
 * answers the cheaper question of what a sheet depends on by matching text, without parsing XML.
 * Node pointers are borrowed throughout from documents held in a DocPtr, which must outlive them.
 */
#include "sheet.hpp"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "files.hpp"

namespace bake {

namespace {

constexpr const char* kXlinkNs = "http://www.w3.org/1999/xlink";

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// Takes ownership of a string allocated by libxml2: copies it, then frees it. Null becomes
// nullopt, which keeps a missing attribute apart from an empty one; data-hidden="" relies on that.
std::optional<std::string> TakeXmlString(xmlChar* s) {
  if (!s) return std::nullopt;
  std::string out(reinterpret_cast<const char*>(s));
  xmlFree(s);
  return out;
}

std::optional<std::string> Attr(xmlNode* node, const char* name) {
  return TakeXmlString(xmlGetNoNsProp(node, BAD_CAST name));
}

// A plain href wins over xlink:href when an element carries both.
std::optional<std::string> Href(xmlNode* node) {
  if (auto h = Attr(node, "href")) return h;
  return TakeXmlString(xmlGetNsProp(node, BAD_CAST "href", BAD_CAST kXlinkNs));
}

std::string Name(xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

long Line(xmlNode* node) { return xmlGetLineNo(node); }

bool IsElement(xmlNode* n) { return n && n->type == XML_ELEMENT_NODE; }

// Every element from `node` down, in document order.
void Walk(xmlNode* node, const std::function<void(xmlNode*)>& fn) {
  // Text and comment nodes end the walk here. Siblings of the starting node are not visited, only
  // its descendants.
  if (!IsElement(node)) return;
  fn(node);
  for (xmlNode* c = node->children; c; c = c->next) Walk(c, fn);
}

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

// libxml2 reports the last fault by default; the first one is where the writer went wrong.
struct FirstXmlError {
  bool have = false;
  long line = 0;
  std::string message;
};

// libxml2 passes the parser context as `user`, and its _private field leads back to the
// FirstXmlError that ParseXml put there. Warnings are skipped, so they cannot take the place of
// the first real error.
void KeepFirstError(void* user, xmlError* e) {
  auto* ctxt = static_cast<xmlParserCtxt*>(user);
  auto* first = ctxt ? static_cast<FirstXmlError*>(ctxt->_private) : nullptr;
  if (!first || first->have || !e || e->level < XML_ERR_ERROR) return;
  first->have = true;
  first->line = e->line;
  first->message = e->message ? Trim(e->message) : "unknown fault";
}

DocPtr ParseXml(const fs::path& file, const std::string& text, Diagnostics& diag) {
  xmlParserCtxt* ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    diag.Error(Where(file), "out of memory");
    return nullptr;
  }
  // The context keeps a pointer to this local, so the context must be freed before the function
  // returns.
  FirstXmlError first;
  ctxt->_private = &first;
  ctxt->sax->serror = KeepFirstError;
  // No network, no entity expansion from outside: a sheet is only what is written in it.
  xmlDoc* doc = xmlCtxtReadMemory(
      ctxt, text.data(), static_cast<int>(text.size()), file.c_str(), nullptr,
      XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    const xmlError* e = xmlCtxtGetLastError(ctxt);
    // The handler's record comes first; the context's last error only fills in when the handler
    // kept nothing.
    long line = first.have ? first.line : (e ? e->line : 0);
    std::string message =
        first.have ? first.message : (e && e->message ? Trim(e->message) : "unknown fault");
    diag.Error(Where(file, line), "not well-formed XML: " + message);
  }
  // Freeing the context leaves the document alone; the returned DocPtr owns it.
  xmlFreeParserCtxt(ctxt);
  return DocPtr(doc);
}

// Reads numbers separated by spaces or commas: "0 0 1920,1080" gives four values. One bad piece
// rejects the whole text, so "12px" gives nullopt, while empty text gives an empty list. Callers
// therefore check the size as well.
std::optional<std::vector<double>> Numbers(const std::string& text) {
  std::vector<double> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (true) {
    while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    if (p == end) break;
    double v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    // from_chars accepts "inf" and "nan", so those have to be turned away separately.
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    p = next;
    out.push_back(v);
  }
  return out;
}

struct Place {
  fs::path file;
  long line = 0;
};

// Local ids (`#him-head`) and file references (`parts.svg#door`, `paper.png`) in one element.
void ForEachReference(xmlNode* node,
                      const std::function<void(const std::string& target, long line)>& fn) {
  // Captures the bare target with or without quotes: url(#a) and url( '#a' ) both give #a.
  static const std::regex url(R"(url\(\s*['"]?([^'"\)\s]+)['"]?\s*\))");
  if (auto h = Href(node)) fn(Trim(*h), Line(node));
  auto scan = [&](const std::string& text) {
    for (std::sregex_iterator it(text.begin(), text.end(), url), e; it != e; ++it)
      fn((*it)[1].str(), Line(node));
  };
  // All attributes are scanned, not a chosen few, because fill, filter, clip-path and style can
  // each hold a url().
  for (xmlAttr* a = node->properties; a; a = a->next) {
    if (auto v = TakeXmlString(xmlNodeListGetString(node->doc, a->children, 1))) scan(*v);
  }
  if (Name(node) == "style") {
    if (auto t = TakeXmlString(xmlNodeGetContent(node))) scan(*t);
  }
}

// True for paper.png and parts.svg#door; false for #him-head, for data: URIs and for anything
// containing "://".
bool IsExternal(const std::string& target) {
  return !target.empty() && target[0] != '#' && target.rfind("data:", 0) != 0 &&
         target.find("://") == std::string::npos;
}

// The shared defs of one `_` file, and where each of their ids was written.
struct SharedFile {
  // `defs` points into `doc`. Moving a SharedFile keeps those pointers valid, because only
  // ownership of the document changes hands and its nodes stay where they are.
  fs::path file;
  DocPtr doc;
  std::vector<xmlNode*> defs;  // the <defs> elements directly under its <svg>
};

// Compares the paths as text, without touching the disk. Seen from /art, /art/a.svg is "a.svg" and
// passes, while /other/a.svg is "../other/a.svg" and fails. The folder itself gives "." and counts
// as within.
bool WithinFolder(const fs::path& target, const fs::path& folder) {
  auto rel = target.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}

fs::path Absolute(const fs::path& p) {
  std::error_code ec;
  auto a = fs::absolute(p, ec);
  return (ec ? p : a).lexically_normal();
}

}  // namespace

bool IsSharedDefs(const fs::path& file) {
  auto name = file.filename().string();
  return !name.empty() && name[0] == '_';
}

std::vector<fs::path> SharedDefsFor(const fs::path& sheet, const fs::path& art_root) {
  auto folder = Absolute(sheet).parent_path();
  auto root = Absolute(art_root);
  std::vector<fs::path> chain;
  // With the root /p/art and the sheet /p/art/town/inn/bar.svg, the chain is /p/art, /p/art/town,
  // /p/art/town/inn.
  if (WithinFolder(folder, root) || folder == root) {
    chain.push_back(root);
    auto rel = folder.lexically_relative(root);
    auto dir = root;
    for (const auto& part : rel) {
      // A sheet directly in the root has the relative folder "."; adding it would list the root
      // twice and make each of its shared ids a duplicate.
      if (part == ".") continue;
      dir /= part;
      chain.push_back(dir);
    }
  } else {
    chain.push_back(folder);
  }

  std::vector<fs::path> out;
  for (const auto& dir : chain) {
    std::vector<fs::path> here;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      const auto& p = entry.path();
      if (entry.is_regular_file() && p.extension() == ".svg" && IsSharedDefs(p)) here.push_back(p);
    }
    // Directory iteration has no defined order. Sorting fixes the order in which defs are folded
    // in, and so the composed document.
    std::sort(here.begin(), here.end());
    out.insert(out.end(), here.begin(), here.end());
  }
  return out;
}

std::vector<fs::path> SheetInputs(const fs::path& sheet, const fs::path& art_root) {
  // The capture stops at '#', so href="parts.svg#door" yields parts.svg, and a target that begins
  // with '#' does not match at all.
  static const std::regex ref(R"((?:href\s*=\s*["']|url\(\s*['"]?)([^"'#\)\s][^"'#\)]*))");
  std::vector<fs::path> out = SharedDefsFor(sheet, art_root);
  std::set<fs::path> seen(out.begin(), out.end());
  auto scan = [&](const fs::path& file) {
    auto text = ReadFile(file);
    if (!text) return;
    for (std::sregex_iterator it(text->begin(), text->end(), ref), e; it != e; ++it) {
      std::string target = (*it)[1].str();
      if (!IsExternal(target)) continue;
      // Names found in shared defs are also resolved against the sheet's folder, because those
      // defs become part of the sheet's document.
      auto p = (sheet.parent_path() / target).lexically_normal();
      if (seen.insert(p).second) out.push_back(p);
    }
  };
  scan(sheet);
  // `n` is fixed before the loop because scan appends to `out`: the shared defs are scanned, the
  // files found on the way are not. scan must finish with `file` before it pushes, since growing
  // `out` can move the element that `file` refers to.
  for (size_t i = 0, n = out.size(); i < n; ++i) scan(out[i]);
  return out;
}

std::string SheetName(const fs::path& sheet, const fs::path& art_root) {
  auto abs = Absolute(sheet);
  auto root = Absolute(art_root);
  // art/town/inn.svg under the root art becomes "town/inn"; a sheet outside the root keeps only
  // its file name, without the extension.
  fs::path rel = WithinFolder(abs, root) ? abs.lexically_relative(root) : abs.filename();
  rel.replace_extension();
  return rel.generic_string();
}

std::optional<Sheet> LoadSheet(const fs::path& file, const fs::path& art_root, Diagnostics& diag) {
  // `diag` may already hold errors from elsewhere, so success is judged by whether the count has
  // grown.
  int errors_before = diag.Errors();
  auto text = ReadFile(file);
  if (!text) {
    diag.Error(Where(file), "cannot read the sheet");
    return std::nullopt;
  }
  DocPtr doc = ParseXml(file, *text, diag);
  if (!doc) return std::nullopt;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!IsElement(root) || Name(root) != "svg") {
    diag.Error(Where(file, root ? Line(root) : 0), "a sheet is an <svg> document");
    return std::nullopt;
  }

  Sheet sheet;
  sheet.file = file;
  sheet.name = SheetName(file, art_root);

  auto view_box = Attr(root, "viewBox");
  auto vb = view_box ? Numbers(*view_box) : std::nullopt;
  if (vb && vb->size() == 4 && (*vb)[0] == 0 && (*vb)[1] == 0 &&
      (((*vb)[2] == 1920 && (*vb)[3] == 1080) || ((*vb)[2] == 1080 && (*vb)[3] == 1920))) {
    sheet.width = static_cast<int>((*vb)[2]);
    sheet.height = static_cast<int>((*vb)[3]);
    sheet.portrait = sheet.height > sheet.width;
  } else {
    // Checking goes on with the default size, so that the sheet's other faults are reported in the
    // same run.
    diag.Error(Where(file, Line(root)),
               "viewBox must be \"0 0 1920 1080\" (landscape) or \"0 0 1080 1920\" (portrait)");
  }

  // The ids that a reference may name: the sheet's own and those of the shared defs.
  std::map<std::string, Place> ids;
  auto add_id = [&](xmlNode* n, const fs::path& where) {
    auto id = Attr(n, "id");
    if (!id) return;
    // emplace leaves an existing entry alone, so the map keeps the first place. Shared defs are
    // registered before the sheet, so a clash between the two is reported at the sheet's line.
    auto [it, fresh] = ids.emplace(*id, Place{where, Line(n)});
    if (!fresh)
      diag.Error(Where(where, Line(n)), "duplicate id \"" + *id + "\", first given at " +
                                            Where(it->second.file, it->second.line));
  };
  auto warn_drop_shadow = [&](xmlNode* n, const fs::path& where) {
    if (Name(n) == "feDropShadow")
      diag.Warning(Where(where, Line(n)),
                   "librsvg drops an element whose filter uses feDropShadow, so it vanishes; "
                   "use the lift filter (feGaussianBlur and feOffset) instead");
  };

  std::vector<SharedFile> shared;
  for (const auto& path : SharedDefsFor(file, art_root)) {
    auto shared_text = ReadFile(path);
    if (!shared_text) {
      diag.Error(Where(path), "cannot read these shared defs");
      continue;
    }
    SharedFile sf{path, ParseXml(path, *shared_text, diag), {}};
    if (!sf.doc) continue;
    xmlNode* sroot = xmlDocGetRootElement(sf.doc.get());
    for (xmlNode* c = sroot ? sroot->children : nullptr; c; c = c->next)
      if (IsElement(c) && Name(c) == "defs") sf.defs.push_back(c);
    for (xmlNode* d : sf.defs)
      Walk(d, [&](xmlNode* n) {
        // The id of the <defs> element itself is left out, because only its children are copied
        // into the sheet and nothing could refer to it there.
        if (n != d) add_id(n, path);
        warn_drop_shadow(n, path);
      });
    shared.push_back(std::move(sf));
  }
  Walk(root, [&](xmlNode* n) {
    add_id(n, file);
    warn_drop_shadow(n, file);
  });

  auto check_ref = [&](const std::string& target, long line, const fs::path& where,
                       bool files_allowed) {
    if (target.empty()) return;
    if (target[0] == '#') {
      if (!ids.count(target.substr(1)))
        diag.Error(Where(where, line), "nothing has the id \"" + target.substr(1) +
                                           "\", neither in the sheet nor in its shared defs");
      return;
    }
    if (!IsExternal(target) || !files_allowed) return;
    // "parts.svg#door" is checked as parts.svg; whether that file has the id "door" is not looked
    // up.
    auto name = target.substr(0, target.find('#'));
    auto path = (file.parent_path() / name).lexically_normal();
    // This test precedes the existence test, so a file that exists but lies outside the folder
    // still gets the message that explains the problem.
    if (!WithinFolder(Absolute(path), Absolute(file.parent_path())))
      diag.Error(Where(where, line), "\"" + name +
                                         "\" is outside the sheet's folder, where librsvg "
                                         "will not look; move it beside or below the sheet");
    else if (!fs::exists(path))
      diag.Error(Where(where, line), "there is no file \"" + name + "\" beside the sheet");
  };
  for (auto& sf : shared)
    for (xmlNode* d : sf.defs)
      Walk(d, [&](xmlNode* n) {
        ForEachReference(
            n, [&](const std::string& t, long line) { check_ref(t, line, sf.file, false); });
      });
  Walk(root, [&](xmlNode* n) {
    ForEachReference(n, [&](const std::string& t, long line) { check_ref(t, line, file, true); });
  });

  // The groups directly under <svg>, in draw order.
  static const std::set<std::string> kNotDrawn = {"defs", "style", "title", "desc", "metadata"};
  static const std::set<std::string> kKnown = {"data-hidden", "data-pivot", "data-scale",
                                               "data-slice", "data-clip"};
  for (xmlNode* c = root->children; c; c = c->next) {
    if (!IsElement(c) || kNotDrawn.count(Name(c))) continue;
    auto id = Attr(c, "id");
    if (Name(c) != "g" || !id) {
      diag.Warning(Where(file, Line(c)),
                   "<" + Name(c) + "> is drawn outside any <g id> and is not baked");
      continue;
    }
    Group g;
    g.id = *id;
    g.line = Line(c);
    // Taken before the push, so it equals the group's index in sheet.groups; skipped elements use
    // up no number.
    g.order = static_cast<int>(sheet.groups.size());
    auto where = Where(file, g.line);
    auto bad = [&](const std::string& attr, const std::string& value, const std::string& want) {
      diag.Error(where, fmt::format("group \"{}\": {}=\"{}\": {}", g.id, attr, value, want));
    };

    for (xmlAttr* a = c->properties; a; a = a->next) {
      std::string name = reinterpret_cast<const char*>(a->name);
      if (name.rfind("data-", 0) == 0 && !kKnown.count(name))
        diag.Warning(where, "group \"" + g.id + "\": unknown attribute " + name +
                                " (known: data-hidden, data-pivot, data-scale, data-slice, "
                                "data-clip)");
    }
    // A missing attribute leaves the default in place. An empty value or "true" sets the flag,
    // "false" clears it, and anything else is an error.
    auto flag = [&](const char* attr, bool& out) {
      auto v = Attr(c, attr);
      if (!v) return;
      auto t = Trim(*v);
      if (t.empty() || t == "true")
        out = true;
      else if (t == "false")
        out = false;
      else
        bad(attr, *v, "takes no value (write " + std::string(attr) + "=\"\")");
    };
    flag("data-hidden", g.hidden);
    flag("data-clip", g.clip);
    if (auto v = Attr(c, "data-scale")) {
      auto n = Numbers(*v);
      if (n && n->size() == 1 && (*n)[0] > 0 && (*n)[0] <= 4)
        g.scale = (*n)[0];
      else
        bad("data-scale", *v, "expected one number above 0 and at most 4");
    }
    if (auto v = Attr(c, "data-pivot")) {
      auto n = Numbers(*v);
      if (n && n->size() == 2) {
        // Tells a pivot written as "0 0" from no pivot at all, as both leave the coordinates at
        // zero.
        g.has_pivot = true;
        g.pivot_x = (*n)[0];
        g.pivot_y = (*n)[1];
      } else {
        bad("data-pivot", *v, "expected a sheet point \"x y\"");
      }
    }
    if (auto v = Attr(c, "data-slice")) {
      auto n = Numbers(*v);
      if (n && n->size() == 1 && (*n)[0] >= 0)
        g.slice = (*n)[0];
      else
        bad("data-slice", *v, "expected a border width in pixels");
    }
    bool has_child = false;
    // Only elements count, so a group holding nothing but white space or comments is still empty.
    for (xmlNode* k = c->children; k; k = k->next) has_child = has_child || IsElement(k);
    if (!has_child) diag.Error(where, "group \"" + g.id + "\" is empty");
    sheet.groups.push_back(g);
  }
  if (sheet.groups.empty() && diag.Errors() == errors_before)
    diag.Warning(Where(file, Line(root)), "no <g id> directly under <svg>: nothing to bake");

  // From here on the document is modified, so a sheet with errors stops first. Warnings alone do
  // not stop it.
  if (diag.Errors() != errors_before) return std::nullopt;

  // Fold the shared defs in, ahead of everything the sheet draws.
  if (!shared.empty()) {
    // The new element takes the root's namespace; without it, it would not be an SVG <defs>.
    xmlNode* defs = xmlNewDocNode(doc.get(), root->ns, BAD_CAST "defs", nullptr);
    if (root->children)
      xmlAddPrevSibling(root->children, defs);
    else
      xmlAddChild(root, defs);
    // Deep copies are made because each shared document still owns its nodes and frees them later.
    // Copying also leaves k->next intact for the loop.
    for (auto& sf : shared)
      for (xmlNode* d : sf.defs)
        for (xmlNode* k = d->children; k; k = k->next)
          if (IsElement(k)) xmlAddChild(defs, xmlDocCopyNode(k, doc.get(), 1));
    // Copied nodes may still point at namespaces declared in the shared file, such as xlink; this
    // gives them declarations within the sheet's own tree.
    xmlReconciliateNs(doc.get(), defs);
  }
  xmlChar* mem = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc.get(), &mem, &size);
  if (!mem) {
    diag.Error(Where(file), "out of memory while composing the sheet");
    return std::nullopt;
  }
  sheet.svg.assign(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
  xmlFree(mem);
  return sheet;
}

}  // namespace bake
