// Sheets to sprites: crop and place, shared defs, settings, previews and content errors.
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "art.hpp"
#include "bake/fixture.hpp"
#include "sheet.hpp"
#include "sprite.hpp"

namespace {

using namespace bake_test;
using Json = nlohmann::json;

Json SpriteNamed(const Json& sheet, const std::string& name) {
  for (const auto& s : sheet["sprites"])
    if (s["name"] == name) return s;
  ADD_FAILURE() << "no sprite " << name;
  return Json::object();
}

TEST(BakeSheet, CropsEachGroupToItsInkAndRemembersWhereItLies) {
  TempDir dir;
  auto sheet = dir.Write("art/kitchen/morning.svg", Sheet(R"~(
<rect width="1920" height="1080" fill="#f6e7cf"/>
<g id="cup" transform="translate(100 200)"><rect x="10" y="20" width="50" height="40" fill="#e0786a"/></g>
<g id="lamp" data-pivot="960 150" data-hidden=""><circle cx="960" cy="214" r="20" fill="#fff3cf"/></g>
<g id="street"><rect x="1800" y="900" width="400" height="100" fill="#39466b"/></g>
<g id="fence" data-clip=""><rect x="1800" y="700" width="400" height="100" fill="#a9714b"/></g>
<g id="sky" data-scale="0.5"><rect x="0" y="0" width="400" height="200" fill="#8d86b5"/></g>
)~"));
  bake::Diagnostics diag;
  auto out = dir.path() / "out/art/kitchen/morning";
  auto written = bake::BakeSheet(sheet, dir.path() / "art", out, diag);
  ASSERT_FALSE(diag.HasErrors()) << diag.Lines().front();
  ASSERT_EQ(written.size(), 2u);  // one page and the table
  // The loose backdrop rect is not in any group: reported, not baked.
  EXPECT_TRUE(diag.Mentions("morning.svg:3: warning: <rect> is drawn outside any <g id>"));

  Json j = ReadJson(dir.path() / "out/art/kitchen/morning.json");
  EXPECT_EQ(j["orientation"], "landscape");
  EXPECT_EQ(j["alpha"], "straight");
  ASSERT_EQ(j["sprites"].size(), 5u);

  // Crop = ink (110, 220, 50, 40) and 2 px of padding; default pivot = crop centre.
  Json cup = SpriteNamed(j, "kitchen/morning/cup");
  EXPECT_EQ(cup["order"], 0);
  EXPECT_EQ(cup["rect"], Json::array({108, 218, 54, 44}));
  EXPECT_EQ(cup["pivot"], Json::array({135, 240}));
  EXPECT_EQ(cup["hidden"], false);
  // Its wholly opaque part is the rect itself, inside the clear padding.
  EXPECT_EQ(cup["solid"], Json::array({110, 220, 50, 40}));

  Json lamp = SpriteNamed(j, "kitchen/morning/lamp");
  EXPECT_EQ(lamp["order"], 1);
  EXPECT_EQ(lamp["pivot"], Json::array({960, 150}));
  EXPECT_EQ(lamp["hidden"], true);

  // A group may reach past the sheet; data-clip cuts it at the sheet's edge.
  Json street = SpriteNamed(j, "kitchen/morning/street");
  EXPECT_EQ(street["rect"], Json::array({1798, 898, 404, 104}));
  Json fence = SpriteNamed(j, "kitchen/morning/fence");
  EXPECT_EQ(fence["rect"][0], 1798);
  EXPECT_EQ(fence["rect"][0].get<double>() + fence["rect"][2].get<double>(), 1920);

  // Baked at half resolution: half the pixels for the same stretch of sheet.
  Json sky = SpriteNamed(j, "kitchen/morning/sky");
  EXPECT_EQ(sky["scale"], 0.5);
  EXPECT_EQ(sky["atlas"][2].get<double>(), sky["rect"][2].get<double>() * 0.5);
  EXPECT_NEAR(sky["rect"][2].get<double>(), 400 + 2 * 2 / 0.5, 1e-9);
  EXPECT_EQ(sky["solid"], Json::array({0, 0, 400, 200}));
  // A round lamp is nowhere opaque edge to edge in a way that hides a rectangle it names.
  EXPECT_TRUE(!lamp.contains("solid") || lamp["solid"][2].get<double>() < 40);

  // In the atlas, the cup's pixels are the cup: coral inside, clear in the padding.
  Png page(dir.path() / "out/art/kitchen/morning.png");
  ASSERT_TRUE(page.ok());
  int ax = cup["atlas"][0], ay = cup["atlas"][1];
  EXPECT_EQ(page.at(ax + 27, ay + 22), 0xffe0786au);
  EXPECT_EQ(page.alpha(ax, ay), 0);
  EXPECT_EQ(cup["atlas"][2], 54);
  EXPECT_EQ(cup["atlas"][3], 44);
}

TEST(BakeSheet, KeepsTheWholeSoftShadowOfTheLiftFilter) {
  // librsvg's ink rectangle stops at the shape; the shadow falls 5 px lower and blurs beyond.
  TempDir dir;
  auto sheet = dir.Write("art/a/s.svg", Sheet(R"~(
<defs><filter id="lift" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur in="SourceAlpha" stdDeviation="5"/><feOffset dy="5"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter></defs>
<g id="box" filter="url(#lift)"><rect x="500" y="500" width="100" height="100" fill="#f2c14e"/></g>
)~"));
  bake::Diagnostics diag;
  auto loaded = bake::LoadSheet(sheet, dir.path() / "art", diag);
  ASSERT_TRUE(loaded);
  auto sprites = bake::RenderSprites(*loaded, diag);
  ASSERT_EQ(sprites.size(), 1u);
  const auto& r = sprites[0].sheet_rect;
  EXPECT_GT(r.y + r.h, 600 + 5 + 8);  // offset plus most of the blur
  EXPECT_LT(r.x, 500 - 8);
  // The crop still ends in clear pixels on every side.
  const auto& img = sprites[0].image;
  for (int x = 0; x < img.width; ++x) {
    EXPECT_EQ(img.alpha(x, 0), 0);
    EXPECT_EQ(img.alpha(x, img.height - 1), 0);
  }
}

TEST(BakeSheet, SharesTheDefsOfUnderscoreFilesWithTheirFolderAndBelow) {
  TempDir dir;
  dir.Write("art/_cast.svg",
            Sheet(R"~(<defs><g id="dot"><circle r="10" fill="#5b84a8"/></g></defs>)~"));
  dir.Write("art/ch1/_props.svg",
            Sheet(R"~(<defs><rect id="tile" width="30" height="30" fill="#a8bfa5"/></defs>)~"));
  auto room = dir.Write("art/ch1/room.svg", Sheet(R"~(
<g id="him"><use href="#dot" x="500" y="400"/></g>
<g id="floor"><use href="#tile" x="100" y="100"/></g>)~"));
  auto street = dir.Write("art/ch2/street.svg", Sheet(R"~(
<g id="her"><use href="#dot" x="700" y="400"/></g>
<g id="floor"><use href="#tile" x="100" y="100"/></g>)~"));

  EXPECT_EQ(bake::SharedDefsFor(room, dir.path() / "art").size(), 2u);
  bake::Diagnostics diag;
  auto sheet = bake::LoadSheet(room, dir.path() / "art", diag);
  ASSERT_TRUE(sheet) << diag.Lines().front();
  auto sprites = bake::RenderSprites(*sheet, diag);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_NEAR(sprites[0].sheet_rect.x, 490 - 2, 1);
  EXPECT_NEAR(sprites[0].sheet_rect.w, 20 + 4, 1);
  EXPECT_EQ(sprites[0].image.at(12, 12), 0xff5b84a8u);
  EXPECT_EQ(sprites[1].sheet_rect.w, 34);

  // ch2 sees the cast but not ch1's props.
  bake::Diagnostics other;
  EXPECT_FALSE(bake::LoadSheet(street, dir.path() / "art", other));
  ASSERT_EQ(other.Errors(), 1);
  EXPECT_TRUE(other.Mentions("street.svg:4: nothing has the id \"tile\"")) << other.Lines()[0];
}

TEST(BakeSheet, ReportsContentFaultsWithFileAndLine) {
  struct Case {
    const char* body;
    const char* expected;  // after "s.svg:"
  };
  const Case cases[] = {
      {"<g id=\"a\"><rect width=\"5\" height=\"5\"/></g>\n<g id=\"a\"><circle r=\"4\"/></g>",
       "3: duplicate id \"a\", first given at"},
      {"<g id=\"a\"></g>", "2: group \"a\" is empty"},
      {"<g id=\"a\"><use href=\"#nobody\"/></g>", "2: nothing has the id \"nobody\""},
      {"<g id=\"a\" fill=\"url(#nogradient)\"><rect width=\"5\" height=\"5\"/></g>",
       "2: nothing has the id \"nogradient\""},
      {"<g id=\"a\"><use href=\"parts.svg#door\"/></g>", "2: there is no file \"parts.svg\""},
      {"<g id=\"a\"><use href=\"../x.svg#door\"/></g>",
       "2: \"../x.svg\" is outside the sheet's folder"},
      {"<g id=\"a\" data-scale=\"half\"><rect width=\"5\" height=\"5\"/></g>",
       "2: group \"a\": data-scale=\"half\""},
      {"<g id=\"a\" data-pivot=\"10\"><rect width=\"5\" height=\"5\"/></g>",
       "2: group \"a\": data-pivot=\"10\""},
      {"<g id=\"a\" data-hidden=\"yes\"><rect width=\"5\" height=\"5\"/></g>",
       "2: group \"a\": data-hidden=\"yes\""},
      {"<g id=\"a\" data-slice=\"40\"><rect width=\"50\" height=\"50\"/></g>",
       "2: group \"a\" has data-slice=\"40\""},
      {"<g id=\"a\"><rect width=\"5\" height=\"5\" opacity=\"0\"/></g>",
       "2: group \"a\" draws nothing"},
      {"<g id=\"a\"><rect width=\"5\" height=\"5\"></g>", "2: not well-formed XML"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    auto file = dir.Write("art/a/s.svg", Sheet(c.body));
    bake::Diagnostics diag;
    auto written = bake::BakeSheet(file, dir.path() / "art", dir.path() / "out/a/s", diag);
    EXPECT_TRUE(written.empty()) << c.body;
    EXPECT_FALSE(fs::exists(dir.path() / "out/a/s.json")) << c.body;
    EXPECT_TRUE(diag.Mentions(file.string() + ":" + c.expected))
        << c.body << "\n  got: " << (diag.Lines().empty() ? "nothing" : diag.Lines()[0]);
  }

  TempDir dir;
  auto tall = dir.Write("art/a/t.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 800 600\">\n"
                        "<g id=\"a\"><rect width=\"5\" height=\"5\"/></g></svg>");
  bake::Diagnostics diag;
  EXPECT_FALSE(bake::LoadSheet(tall, dir.path() / "art", diag));
  EXPECT_TRUE(diag.Mentions("t.svg:1: viewBox must be"));
}

TEST(BakeSheet, WarnsWhereFeDropShadowWouldMakeADrawingVanish) {
  TempDir dir;
  dir.Write("art/_cast.svg",
            Sheet("<defs>\n<filter id=\"drop\"><feDropShadow dy=\"4\"/></filter></defs>"));
  auto file = dir.Write("art/a/s.svg", Sheet("<g id=\"a\"><rect width=\"5\" height=\"5\"/></g>"));
  bake::Diagnostics diag;
  EXPECT_TRUE(bake::LoadSheet(file, dir.path() / "art", diag));
  EXPECT_FALSE(diag.HasErrors());
  EXPECT_TRUE(diag.Mentions("_cast.svg:3: warning: librsvg drops")) << diag.Lines().at(0);
}

TEST(Preview, DrawsTheSheetAsAWholeRenderWouldAndHonoursShowAndHide) {
  TempDir dir;
  std::string body = R"~(
<defs><filter id="lift" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur in="SourceAlpha" stdDeviation="5"/><feOffset dy="5"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter></defs>
<g id="backdrop"><rect width="1920" height="1080" fill="#f6e7cf"/><rect y="790" width="1920" height="290" fill="#d3a276"/></g>
<g id="table" filter="url(#lift)"><rect x="756" y="610" width="440" height="24" rx="12" fill="#a9714b"/></g>
<g id="cat" transform="translate(1660 846)" opacity="0.8"><ellipse rx="60" ry="90" fill="#efab63"/></g>
)~";
  auto file = dir.Write("art/a/s.svg", Sheet(body));
  auto hidden = dir.Write(
      "art/a/h.svg",
      Sheet(
          body +
          R"~(<g id="note" data-hidden=""><rect x="100" y="100" width="50" height="50" fill="#3b3049"/></g>)~"));

  // The reference: librsvg drawing the whole document at once.
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_file(file.c_str(), &err);
  ASSERT_TRUE(h);
  cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
  cairo_t* cr = cairo_create(whole);
  RsvgRectangle vp{0, 0, 1920, 1080};
  ASSERT_TRUE(rsvg_handle_render_document(h, cr, &vp, &err));
  cairo_destroy(cr);
  g_object_unref(h);
  auto ref_png = dir.path() / "whole.png";
  cairo_surface_write_to_png(whole, ref_png.c_str());
  cairo_surface_destroy(whole);

  bake::Diagnostics diag;
  auto shot = dir.path() / "preview.png";
  ASSERT_TRUE(bake::Preview(file, shot, {}, {}, diag));
  Png a(shot), b(ref_png);
  ASSERT_EQ(a.width(), 1920);
  int worst = 0;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x)
      for (int c = 0; c < 32; c += 8)
        worst =
            std::max(worst, std::abs(int((a.at(x, y) >> c) & 255) - int((b.at(x, y) >> c) & 255)));
  EXPECT_LE(worst, 2);

  ASSERT_TRUE(bake::Preview(hidden, shot, {}, {}, diag));
  EXPECT_EQ(Png(shot).at(120, 120), 0xfff6e7cfu);  // the note starts hidden
  ASSERT_TRUE(bake::Preview(hidden, shot, {"note"}, {"backdrop"}, diag));
  EXPECT_EQ(Png(shot).at(120, 120), 0xff3b3049u);
  EXPECT_EQ(Png(shot).alpha(10, 10), 0);  // no backdrop
  EXPECT_FALSE(bake::Preview(hidden, shot, {"nobody"}, {}, diag));
  EXPECT_TRUE(diag.Mentions("no group \"nobody\""));
}

}  // namespace

// The solid rectangle the game leaves out what lies under: every pixel of it opaque, and none
// larger. Pictures drawn as rows of text, '#' opaque, '+' nearly so, '.' clear.
TEST(SolidRect, IsTheLargestWhollyOpaqueRectangle) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    bake::Rect want;
  } cases[] = {
      {"a backdrop in its clear border", {"......", ".####.", ".####.", "......"}, {1, 1, 4, 2}},
      {"a frame open in the middle",
       {"########", "########", "##....##", "##....##", "########"},
       {0, 0, 8, 2}},
      {"a hole inside solid edges", {"#####", "#####", "##.##", "#####", "#####"}, {0, 0, 5, 2}},
      {"an edge nearly opaque", {"+++", "###", "###"}, {0, 1, 3, 2}},
      {"an L", {"##...", "##...", "#####", "#####"}, {0, 2, 5, 2}},
      {"nothing opaque", {"...", ".+."}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    bake::Image image;
    image.height = int(c.rows.size());
    image.width = int(c.rows[0].size());
    for (const std::string& row : c.rows)
      for (char p : row)
        image.pixels.push_back(p == '#' ? 0xff806040u : p == '+' ? 0xfe806040u : 0u);
    bake::Rect r = bake::SolidRect(image);
    EXPECT_EQ(r.x, c.want.x) << c.what;
    EXPECT_EQ(r.y, c.want.y) << c.what;
    EXPECT_EQ(r.w, c.want.w) << c.what;
    EXPECT_EQ(r.h, c.want.h) << c.what;
  }
}

TEST(SolidRect, AFramesOtherSidesFollowTheLargest) {
  bake::Image frame;
  frame.width = 10;
  frame.height = 10;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      bool side = x < 2 || x >= 8 || y < 2 || y >= 8;
      frame.pixels.push_back(side ? 0xff806040u : 0u);
    }
  bake::Rect first = bake::SolidRect(frame);
  EXPECT_EQ(first.w * first.h, 20);
  std::vector<bake::Rect> more = bake::MoreSolidRects(frame, first, 3, 0.05);
  ASSERT_EQ(more.size(), 3u);
  // Together the four cover every opaque pixel once, and no clear one.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      int held = 0;
      for (const bake::Rect& r : more)
        held += x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      held += x >= first.x && x < first.x + first.w && y >= first.y && y < first.y + first.h;
      EXPECT_EQ(held, frame.alpha(x, y) == 255 ? 1 : 0) << x << "," << y;
    }
  // Too small a share of the picture: none.
  EXPECT_TRUE(bake::MoreSolidRects(frame, first, 3, 0.5).empty());
}
