// The newcomer's guide, docs/SESSIONS.md, runs as printed: every indented excerpt is a session
// script's lines (the host's command line stands in a fenced block of its own), the excerpts of
// a section are one session, and a section whose excerpt does not begin with `start` goes on
// with the session of the section before it, as the guide says. Each session runs in the
// command-line host on install/ in a working folder of its own and must end without a script
// error, its expectations of the mold check and the clash check met.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "support/temp_dir.h"

namespace sessions_guide_test {

namespace {

// A session of the guide: the headings of its sections, and its script.
struct GuideSession {
  std::string sections;
  std::string script;
};

// The sessions of a guide's text. A line indented by four blanks outside a fenced block is a
// line of its section's excerpt; an excerpt before the first section fails the test.
std::vector<GuideSession> GuideSessions(const std::string& text) {
  std::vector<GuideSession> sessions;
  std::istringstream lines(text);
  std::string section;
  bool fenced = false, section_started = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("```", 0) == 0) {
      fenced = !fenced;
      continue;
    }
    if (fenced) continue;
    if (line.rfind("## ", 0) == 0) {
      section = line.substr(3);
      section_started = false;
      continue;
    }
    if (line.rfind("    ", 0) != 0) continue;
    const std::string step = line.substr(4);
    if (section.empty()) {
      ADD_FAILURE() << "an excerpt before the guide's first section: " << step;
      continue;
    }
    if (!section_started) {
      section_started = true;
      if (step == "start" || sessions.empty())
        sessions.push_back({section, ""});
      else
        sessions.back().sections += " + " + section;
    }
    sessions.back().script += step + "\n";
  }
  return sessions;
}

// The guide's reading of its own text: a section of a session that begins with `start` opens
// one, the others go on with it, fenced blocks and prose are no excerpt.
TEST(SessionsGuide, TheExcerptsOfASectionAreOneSessionThatTheNextSectionsGoOnWith) {
  const std::vector<GuideSession> sessions = GuideSessions(
      "intro\n```sh\n    not a step\n```\n## One\ntext\n    start\n    run A\nmore text\n    click 1\n"
      "## Two\n    open b\n## Three\nno excerpt\n## Four\n    start\n    run C\n");
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[0].sections, "One + Two");
  EXPECT_EQ(sessions[0].script, "start\nrun A\nclick 1\nopen b\n");
  EXPECT_EQ(sessions[1].sections, "Four");
  EXPECT_EQ(sessions[1].script, "start\nrun C\n");
}

// Every excerpt of docs/SESSIONS.md runs as printed, each session from its `start`; the session
// that gives the project a new prefix and back leaves the other prefix's files in the folder,
// as the guide says.
TEST(SessionsGuide, EveryExcerptRunsAsPrinted) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/docs/SESSIONS.md");
  ASSERT_TRUE(in) << "docs/SESSIONS.md";
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<GuideSession> sessions = GuideSessions(text.str());
  ASSERT_GE(sessions.size(), 3u);
  bool renamed = false;
  for (const GuideSession& session : sessions) {
    SCOPED_TRACE(session.sections);
    EXPECT_EQ(session.script.rfind("start\n", 0), 0u) << session.script;
    testing_support::TempDir work;
    int status = 1;
    const std::string output = testing_support::RunSession(session.script, work, &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("script error"), std::string::npos) << output;
    if (session.sections.find("A new prefix") != std::string::npos) {
      renamed = true;
      EXPECT_TRUE(work.Exists("spe.asm"));
      EXPECT_TRUE(work.Exists("spe2.asm"));
      EXPECT_TRUE(work.Exists("spe2_a_plate.prt"));
    }
  }
  EXPECT_TRUE(renamed) << "no session of the guide changes the prefix";
}

}  // namespace

}  // namespace sessions_guide_test
