/*
 * Checks how texts get into a TextCatalogue and how Localisation serves them. The first three
 * tests feed PO and .texts sources straight to a catalogue and compare the stored entries and the
 * returned errors, which carry the given path and a line number. The fixture tests use the
 * application's own table instead: the constructor fills its catalogue, then SetLanguage changes
 * what Text returns and tells the listeners. Warnings arrive through a log subscription, so their
 * order and count are compared too.
 */
#include <gtest/gtest.h>

#include "../test_app.h"
#include "engine/scene/log.h"
#include "engine/story/localisation.h"

namespace sg {
namespace {

using Strings = std::vector<std::string>;

TEST(PoCatalogue, ReadsEscapesMultiLineStringsAndContexts) {
  TextCatalogue texts;
  Strings errors = texts.AddPo("fr", R"(# The header entry says nothing we need.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. Title.Start
msgctxt "Title.Start"
msgid "开始 | Begin"
msgstr "Commencer"

msgid "Title.Quote"
msgstr "Elle dit : \"Il pleut\"\tet\\ puis\n"
"s'en va."

msgid "Title.Octal"
msgstr "\101\x42\u"

#, fuzzy
msgid "Title.Unsure"
msgstr "Peut-être"

msgid "Title.Empty"
msgstr ""

msgid "Title.Cups"
msgid_plural "Title.Cups"
msgstr[0] "tasse"
msgstr[1] "tasses"

msgid "Title.Last"
msgstr "Fin"
)",
                               "locale/fr.po");
  EXPECT_EQ(texts.Find("fr", "Title.Start"), "Commencer");  // msgctxt is the key
  // The two quoted pieces are joined with nothing between them: the line break in the result comes
  // from the \n escape, not from the source's own line end.
  EXPECT_EQ(texts.Find("fr", "Title.Quote"), "Elle dit : \"Il pleut\"\tet\\ puis\ns'en va.");
  EXPECT_FALSE(texts.Has("fr", "Title.Octal"));  // a bad escape leaves the entry unread
  EXPECT_FALSE(texts.Has("fr", "Title.Unsure"));
  EXPECT_FALSE(texts.Has("fr", "Title.Empty"));
  EXPECT_FALSE(texts.Has("fr", "Title.Cups"));
  EXPECT_FALSE(texts.Has("fr", ""));
  // An entry after the faulty ones still reads, so a mistake costs its own entry and not the rest
  // of the catalogue.
  EXPECT_EQ(texts.Find("fr", "Title.Last"), "Fin");
  EXPECT_EQ(errors, (Strings{"locale/fr.po:16: unknown escape \\u",
                             "locale/fr.po:26: plural forms are not used in this game; the entry "
                             "is left out"}));
}

TEST(PoCatalogue, OctalAndHexEscapes) {
  TextCatalogue texts;
  // Octal 101 is 65, "A", and hex 42 is 66, "B". The hex escape must stop after two digits, since
  // the "C" behind it is a hex digit as well.
  EXPECT_TRUE(texts.AddPo("de", "msgid \"K\"\nmsgstr \"\\101\\x42C\"\n", "de.po").empty());
  EXPECT_EQ(texts.Find("de", "K"), "ABC");
  Strings errors = texts.AddPo("de", "msgstr \"x\"\nmsgid \"L\"\nmsgstr \"broken\n", "de.po");
  EXPECT_EQ(errors,
            (Strings{"de.po:1: msgstr without a msgid", "de.po:3: expected a \"quoted\" string"}));
}

TEST(TextsFile, ReadsBothLanguagesAndReportsBadLines) {
  TextCatalogue texts;
  Strings errors = texts.AddTexts(R"(// Shown on the title.
Title.Start: 开始 | Begin
Title.Reminder: 适度游戏\n益脑 | Play in moderation\nfor a clear mind
Title.Broken 没有冒号
Title.Start: 又一个 | Again
Title.OneSide: 只有中文
)",
                                  "locale/source/title.texts");
  EXPECT_EQ(texts.Find("zh-CN", "Title.Start"), "开始");
  EXPECT_EQ(texts.Find("en", "Title.Start"), "Begin");
  EXPECT_EQ(texts.Find("en", "Title.Reminder"), "Play in moderation\nfor a clear mind");
  EXPECT_EQ(errors, (Strings{"locale/source/title.texts:4: write a text as: Key: 中文 | English",
                             "locale/source/title.texts:5: a second text with the key "
                             "\"Title.Start\"",
                             "locale/source/title.texts:6: write the text in both languages: "
                             "中文 | English"}));
}

class LocalisationTest : public ::testing::Test {
 protected:
  LocalisationTest() {
    log::SetEcho(false);
    table.catalogue().AddTexts("A: 甲 | A-en\nB: 乙 | B-en\n", "t.texts");
    table.catalogue().AddPo("zh-TW", "msgid \"A\"\nmsgstr \"甲-tw\"\n", "zh-TW.po");
    table.catalogue().Add("zh-CN", "OnlyChinese", "只有中文");
  }
  ~LocalisationTest() override { log::SetEcho(true); }
  test::TestApp t;
  // Declared after t because members are built in order and the table belongs to the application,
  // which must exist by then.
  Localisation& table = Localisation::Get();
  Strings warnings;
  log::Subscription listening = log::Listen([this](const LogLine& l) {
    if (l.level != LogLevel::Info) warnings.push_back(l.text);
  });
};

TEST_F(LocalisationTest, ARunStartsInChineseAndFallsBackToEnglishThenChineseOnce) {
  EXPECT_EQ(table.language(), "zh-CN");
  EXPECT_EQ(table.Text("A"), "甲");
  table.SetLanguage("zh-TW");
  EXPECT_EQ(table.Text("A"), "甲-tw");
  // zh-TW lacks B, so English is tried before Chinese. Asking twice must give the same text but a
  // single warning.
  EXPECT_EQ(table.Text("B"), "B-en");
  EXPECT_EQ(table.Text("B"), "B-en");
  EXPECT_EQ(table.Text("OnlyChinese"), "只有中文");
  EXPECT_EQ(table.Text("Nothing"), "Nothing");
  EXPECT_EQ(table.Text("Nothing"), "Nothing");
  EXPECT_EQ(warnings, (Strings{"text \"B\" has no zh-TW translation; English is shown",
                               "text \"OnlyChinese\" has no zh-TW translation; Chinese is shown",
                               "no text with the key \"Nothing\""}));
  EXPECT_EQ(&Localisation::Get(), &table);  // one table per application
}

TEST_F(LocalisationTest, ListenersHearEachChangeUntilRemovedOrTheirOwnerGoes) {
  Strings heard;
  int id = table.AddListener([&] { heard.push_back("plain " + table.language()); });
  Object& title = t.app.CreateObject("Title");
  auto& owner = title.Add<Component>();
  table.AddListener([&] { heard.push_back("owned " + table.language()); }, &owner);

  table.SetLanguage("en");
  table.SetLanguage("en");  // no change, nothing heard
  Destroy(&title);
  // A frame runs between Destroy and the next change, so that the title and the listener owned by
  // its component are gone before "ja" is announced.
  t.Frames(1);
  table.SetLanguage("ja");
  table.RemoveListener(id);
  table.SetLanguage("ko");
  EXPECT_EQ(heard, (Strings{"plain en", "owned en", "plain ja"}));

  table.AddListener([&] { heard.push_back("again"); });
  table.RemoveAllListeners();
  table.SetLanguage("de");
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(table.language(), "de");
}

}  // namespace
}  // namespace sg
