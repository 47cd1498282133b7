// Audio library files: entries with their defaults, clips loaded by path, and the faults a file
// is refused for.
#include <gtest/gtest.h>

#include "data/AudioLibraryReader.h"
#include "data/DataWorld.h"

namespace {

using quibbo::AudioDataHolder;
using quibbo::Language;

// Each test gets its own world with the real content folder, so clip paths in the texts below
// refer to the repository's files.
class AudioLibraryReader : public ::testing::Test {
 protected:
  test::DataWorld d;
};

// The first entry leaves out whatever it may, to show the defaults; the second sets the same
// fields, to show that the file's values win.
TEST_F(AudioLibraryReader, FillsEntriesWithTheirDefaultsAndLoadsTheClips) {
  AudioDataHolder library;
  const auto errors = d.ReadText(R"({ "data": { "list": [
      { "id": "button_click", "audios": { "list": [ { "clips": ["audio/sfx/button_click_0.ogg"] } ] } },
      { "id": "mm_intro", "playInSequence": false, "repeatThreshold": 0.5,
        "audios": { "list": [ { "_name": "English", "language": "ENGLISH", "clips": ["audio/voice/en/mm_intro_0.ogg"] },
                              { "language": 2, "clips": [] } ] } } ] } })",
                                 library);
  // The message after the assert is evaluated only when it fails, so front() is never called on an
  // empty list.
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(library.data.list.size(), 2u);
  const auto& click = library.data.list[0];
  EXPECT_EQ(click.id, "button_click");
  // These three values are absent from the text: playing in sequence, a repeat threshold of 0.2
  // and a last index of 0 are what an entry starts with.
  EXPECT_TRUE(click.playInSequence);
  EXPECT_FLOAT_EQ(click.repeatThreshold, 0.2f);
  EXPECT_EQ(click.lastIndex, 0);
  const auto& none = click.audios.list.at(0);
  EXPECT_EQ(none.language, Language::NONE);
  EXPECT_EQ(none._name, "NONE");  // the label is the language's name when the file leaves it out
  ASSERT_EQ(none.clips.size(), 1u);
  // A clip that fails to load does not refuse the file, so its pointer has to be checked before
  // the path and length are read.
  ASSERT_TRUE(none.clips[0]);
  EXPECT_EQ(none.clips[0]->path(), "audio/sfx/button_click_0.ogg");
  EXPECT_GT(none.clips[0]->length(), 0);
  const auto& intro = library.data.list[1];
  EXPECT_FALSE(intro.playInSequence);
  EXPECT_FLOAT_EQ(intro.repeatThreshold, 0.5f);
  EXPECT_EQ(intro.audios.list.at(0)._name, "English");
  // A language may be given by name or by number, and 2 is PUNJABI here. Its empty clip list is
  // accepted without a fault.
  EXPECT_EQ(intro.audios.list.at(1).language, Language::PUNJABI);
  EXPECT_TRUE(intro.audios.list.at(1).clips.empty());
}

TEST_F(AudioLibraryReader, BrokenFilesNameTheFileThePlaceAndTheFault) {
  // Wraps the text of one or more entries as a whole library, so a fault in the first has its
  // place under /data/list/0.
  const auto entry = [](const std::string& fields) { return R"({ "data": { "list": [ )" + fields + " ] } }"; };
  // Goes one level deeper, into the language groups of a valid entry "k". Faults here are placed
  // under /data/list/0/audios/list/0, and nothing else in the entry can add a message.
  const auto group = [&](const std::string& fields) { return entry(R"({ "id": "k", "audios": { "list": [ )" + fields + " ] } }"); };
  struct Case { const char* name; std::string text; std::string message; };
  // Each text has a single fault. In the case of the missing clip the first path is good, so the
  // place must end in clips/1 and not merely name the list.
  const Case cases[] = {
      {"missing id", entry(R"({ "audios": { "list": [] } })"), "data/test.json: /data/list/0/id: missing"},
      {"empty id", entry(R"({ "id": "", "audios": { "list": [] } })"), "data/test.json: /data/list/0/id: must not be empty"},
      {"missing audios", entry(R"({ "id": "k" })"), "data/test.json: /data/list/0/audios: missing"},
      {"unknown language", group(R"({ "language": "KLINGON", "clips": [] })"),
       "data/test.json: /data/list/0/audios/list/0/language: \"KLINGON\" is not one of NONE, ENGLISH, PUNJABI"},
      {"language number that is no language", group(R"({ "language": 7, "clips": [] })"),
       "data/test.json: /data/list/0/audios/list/0/language: 7 is not one of NONE, ENGLISH, PUNJABI"},
      {"clip that is not there", group(R"({ "clips": ["audio/sfx/button_click_0.ogg", "audio/sfx/no_such_clip.ogg"] })"),
       "data/test.json: /data/list/0/audios/list/0/clips/1: audio/sfx/no_such_clip.ogg: no such file"},
      {"clip that is not a sound", group(R"({ "clips": ["data/audio/sfx.json"] })"),
       "data/test.json: /data/list/0/audios/list/0/clips/0: data/audio/sfx.json: is not a sound SDL_mixer can decode: "},
      {"clip outside content", group(R"({ "clips": ["../README.md"] })"),
       "data/test.json: /data/list/0/audios/list/0/clips/0: ../README.md: a path that leaves content/"},
      {"null clip", group(R"({ "clips": [null] })"),
       "data/test.json: /data/list/0/audios/list/0/clips/0: expected the path of an audio clip, found null"},
      {"unknown field", entry(R"({ "id": "k", "audios": { "list": [] }, "repeatTreshold": 0.3 })"),
       "data/test.json: /data/list/0/repeatTreshold: unknown field"},
      {"text for a bool", entry(R"({ "id": "k", "audios": { "list": [] }, "playInSequence": "yes" })"),
       "data/test.json: /data/list/0/playInSequence: expected true or false, found a string"},
      {"list of entries not in a list", R"({ "data": [ { "id": "k" } ] })", "data/test.json: /data: expected an object"},
  };
  for (const Case& c : cases) {
    AudioDataHolder library;
    // Has to exist before ReadText runs, since clip faults are only logged. A new capture for each
    // case keeps earlier messages out of the count.
    test::LogCapture logs;
    const auto errors = d.ReadText(c.text, library);
    // A clip that does not load is said, with its place, and the library goes on without it:
    // one bad file must not silence the game. Every other fault refuses the file.
    const bool clipFault = c.message.find("/clips/") != std::string::npos && c.message.find("found null") == std::string::npos;
    // The list to inspect follows from the expected message: "no such file" under /clips/ is
    // looked for in the log, while "found null", though also under /clips/, is a wrong type that
    // refuses the file and is looked for in the returned errors.
    const std::vector<std::string>& said = clipFault ? logs.lines() : errors;
    // Exactly one message is required, so a fault reported twice or causing a second one fails as
    // well. The assert also guards front() below, and it ends the whole test, leaving later cases
    // unrun.
    ASSERT_EQ(said.size(), 1u) << c.name << (said.empty() ? "" : ": " + said.front());
    // An empty error list is what shows that the library was accepted in spite of the bad clip.
    if (clipFault) {
      EXPECT_TRUE(errors.empty()) << c.name;
    }
    // A decoder's own words follow some messages; the place and the fault come first.
    EXPECT_EQ(said.front().substr(0, c.message.size()), c.message) << c.name;
  }
}

}  // namespace
