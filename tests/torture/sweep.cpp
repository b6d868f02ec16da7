// SPDX-License-Identifier: LGPL-2.1-or-later
// The sweep's parent and its report. Each draw slot's cases run in a child
// process of their own (the parent never opens the display), so that a
// crash names its slot and its case; after a crash the slot goes on in a new
// child from the next case. Every case is run twice: first against a stock
// GtkStyle, which gives the messages, X errors and cairo contexts that GTK's
// own drawing has for that very call, then against the engine's style. The
// engine's call passes when it adds nothing to that baseline but the
// engine's own assertion lines.
//
// Environment: VERNISK_TORTURE_JOBS (children at once, default 2),
// VERNISK_TORTURE_STRIDE (run every n-th case only: the memcheck subset),
// VERNISK_TORTURE_SLOTS (comma-separated slot names), VERNISK_TORTURE_TIMEOUT
// (seconds per child, default 900), VERNISK_TORTURE_MAX_SIDE (leave out the
// cases with a wider or higher rectangle: under valgrind a circle of
// INT_MAX pixels takes seconds, on the same code paths as one of 100000),
// VERNISK_TORTURE_MAX_POSITION (leave out the cases with x or y farther
// from 0).
#include "sweep.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "child.h"

namespace {

using namespace torture;

struct Job {
  const Slot* slot = nullptr;
  std::string name;  // the slot's, or the slot's and its part's
  int part = 0, parts = 1;
  long stride = 1;
  long start = 0;
  bool started = false, done = false;
  pid_t pid = -1;
  Shared* shared = nullptr;
  FILE* out = nullptr;
  Tally total;
  int restarts = 0;
  std::vector<std::string> crashes;
  std::map<std::string, std::vector<std::string>> lines;  // by kind
};

// The slots whose sweep takes longest run in parts, a test each, so that no
// test runs much longer than the others; each part takes its share of every
// block.
int parts_of(const Slot& slot) {
  if (std::strcmp(slot.name, "option") == 0) return 6;
  if (std::strcmp(slot.name, "focus") == 0) return 2;
  return 1;
}

// The test of each part: the slot's name, and for a slot in parts
// "_part1", "_part2", ...
std::string part_name(const Slot& slot, int part, int parts) {
  return parts == 1 ? std::string(slot.name) : std::string(slot.name) + "_part" + std::to_string(part + 1);
}

std::string signal_text(int status) {
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

class Pool {
 public:
  static Pool& get() {
    static Pool pool;
    return pool;
  }

  // Runs children until the named slot's job is done; other queued jobs run
  // beside it.
  Job& finish(const std::string& name) {
    Job* job = find(name);
    while (!job->done) {
      while (running_ < max_) {
        Job* next = !job->started ? job : next_queued();
        if (next == nullptr) break;
        start(*next);
      }
      int status = 0;
      const pid_t pid = waitpid(-1, &status, 0);
      if (pid < 0) break;
      for (Job& j : jobs_)
        if (j.pid == pid) reap(j, status);
    }
    return *job;
  }

  std::vector<const Job*> finished() const {
    std::vector<const Job*> out;
    for (const Job& job : jobs_)
      if (job.done && std::strncmp(job.slot->name, "selftest", 8) != 0) out.push_back(&job);
    return out;
  }

 private:
  Pool() {
    max_ = int(std::max(1L, env_long("VERNISK_TORTURE_JOBS", 2)));
    const long stride = std::max(1L, env_long("VERNISK_TORTURE_STRIDE", 1));
    for (const Slot& slot : slots()) add(slot, stride);
    for (const Slot& slot : selftest_slots()) add(slot, 1);
  }

  void add(const Slot& slot, long stride) {
    const int parts = parts_of(slot);
    for (int part = 0; part < parts; ++part) {
      Job job;
      job.slot = &slot;
      job.name = part_name(slot, part, parts);
      job.part = part;
      job.parts = parts;
      job.stride = stride;
      jobs_.push_back(job);
    }
  }

  Job* find(const std::string& name) {
    for (Job& job : jobs_)
      if (name == job.name) return &job;
    std::abort();
  }
  Job* next_queued() {
    for (Job& job : jobs_)
      if (!job.started && is_selected(job.slot->name) && will_be_asked_for(job.name)) return &job;
    return nullptr;
  }

  // Whether gtest will run the sweep test of this slot (a --gtest_filter run
  // starts no other children beside the ones it asks for).
  static bool will_be_asked_for(const std::string& slot) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const std::string suffix = "/" + slot;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
      const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
      if (std::string(suite.name()) != "Slots/TortureSweep") continue;
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const std::string name = suite.GetTestInfo(j)->name();
        if (suite.GetTestInfo(j)->should_run() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
          return true;
      }
    }
    return false;
  }

  void start(Job& job) {
    job.started = true;
    if (job.shared == nullptr) {
      job.shared = static_cast<Shared*>(
          mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
      job.out = std::tmpfile();
    }
    *job.shared = Shared{};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) child_main(*job.slot, {job.start, job.stride, job.part, job.parts}, job.shared, job.out);
    job.pid = pid;
    ++running_;
  }

  void reap(Job& job, int status) {
    --running_;
    job.pid = -1;
    const Tally& tally = job.shared->tally;
    job.total.cases += tally.cases;
    job.total.messages += tally.messages;
    job.total.x_errors += tally.x_errors;
    job.total.contexts += tally.contexts;
    job.total.limits += tally.limits;
    job.total.left_out += tally.left_out;
    job.total.contexts_seen += tally.contexts_seen;
    for (int b = 0; b < 5; ++b) job.total.block_seconds[b] += tally.block_seconds[b];
    job.total.prints += tally.prints;
    job.total.planned = tally.planned;
    job.total.pairs = tally.pairs;
    job.total.probed = tally.probed;
    job.total.painting = tally.painting;
    collect_lines(job);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      job.done = true;
      return;
    }
    // The watchdog ended a call that ran past its limit; its line is in.
    const bool watchdog = WIFEXITED(status) && WEXITSTATUS(status) == 4;
    if (!watchdog) job.crashes.push_back(signal_text(status) + " in " + job.shared->description);
    // Go on after the case that crashed, unless the child never got to the
    // cases or has crashed too often.
    if (job.shared->index >= 0 && job.crashes.size() < 10 && ++job.restarts < 20) {
      job.start = job.shared->index + 1;
      start(job);
    } else {
      job.done = true;
    }
  }

  void collect_lines(Job& job) {
    std::fflush(job.out);
    std::rewind(job.out);
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, job.out) != nullptr) {
      std::string line(buffer);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      const size_t tab = line.find('\t');
      job.lines[line.substr(0, tab)].push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    // The file is reused by the next child of the same job.
    if (ftruncate(fileno(job.out), 0) != 0) std::perror("ftruncate");
    std::rewind(job.out);
  }

  std::vector<Job> jobs_;
  int running_ = 0;
  int max_ = 2;

 public:
  // Children started beside the tests that gtest ran are not needed once
  // it is done (a --gtest_filter run): stop them.
  void stop_children() {
    for (Job& job : jobs_)
      if (job.pid > 0) {
        kill(job.pid, SIGKILL);
        waitpid(job.pid, nullptr, 0);
        job.pid = -1;
      }
  }

  static bool is_selected(const std::string& name) {
    const char* only = std::getenv("VERNISK_TORTURE_SLOTS");
    if (only == nullptr || *only == '\0' || name.rfind("selftest", 0) == 0) return true;
    const std::string list = std::string(",") + only + ",";
    return list.find("," + name + ",") != std::string::npos;
  }
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

std::vector<std::string> slot_names() {
  std::vector<std::string> names;
  for (const Slot& slot : slots())
    for (int part = 0, parts = parts_of(slot); part < parts; ++part) names.push_back(part_name(slot, part, parts));
  return names;
}

class TortureSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(TortureSweep, NoCrashNoStrayMessageNoContextLeftNoXError) {
  // A part's test is selected with its slot.
  const std::string slot = GetParam().substr(0, GetParam().find("_part"));
  if (!Pool::is_selected(slot)) GTEST_SKIP() << "not in VERNISK_TORTURE_SLOTS";
  Job& job = Pool::get().finish(GetParam());
  auto& lines = job.lines;
  ASSERT_TRUE(lines["error"].empty()) << joined(lines["error"]);
  EXPECT_TRUE(job.crashes.empty()) << job.crashes.size() << " crash(es):" << joined(job.crashes);
  EXPECT_EQ(job.total.messages, 0) << "messages the stock drawing does not print:" << joined(lines["message"]);
  EXPECT_EQ(job.total.x_errors, 0) << joined(lines["xerror"]);
  EXPECT_EQ(job.total.contexts, 0) << joined(lines["context"]);
  EXPECT_EQ(job.total.limits, 0) << "cases over their limits against the stock drawing:" << joined(lines["limit"]);
  EXPECT_GT(job.total.cases, 0);
  std::printf(
      "[ figures  ] %s: %ld cases of %ld planned (stride %ld), %zu crashes, %ld stray messages, %ld X errors, "
      "%ld contexts left, %ld over a limit, %ld gdk_cairo_create calls, %ld marker-reading pairs\n",
      job.name.c_str(), job.total.cases, job.total.planned, job.stride, job.crashes.size(), job.total.messages,
      job.total.x_errors, job.total.contexts, job.total.limits, job.total.contexts_seen, job.total.pairs);
  const double* seconds = job.total.block_seconds;
  std::printf("[ figures  ] %s: seconds in the calls of blocks A-E: %.1f %.1f %.1f %.1f %.1f\n", job.name.c_str(),
              seconds[0], seconds[1], seconds[2], seconds[3], seconds[4]);
}

INSTANTIATE_TEST_SUITE_P(Slots, TortureSweep, ::testing::ValuesIn(slot_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Each check of the sweep fires on the fault it is there for, names the
// case, and lets through what the stock drawing shares and the engine's own
// assertion lines.
TEST(TortureHarness, EachCheckCatchesItsFault) {
  Pool& pool = Pool::get();
  Job& context = pool.finish("selftest_context");
  EXPECT_GT(context.total.contexts, 0);
  EXPECT_EQ(context.total.messages + context.total.x_errors, 0) << joined(context.lines["message"]);
  ASSERT_FALSE(context.lines["context"].empty());
  EXPECT_NE(context.lines["context"][0].find("detail=\"tab\""), std::string::npos) << context.lines["context"][0];

  Job& message = pool.finish("selftest_message");
  EXPECT_GT(message.total.messages, 0);
  for (const std::string& line : message.lines["message"])
    EXPECT_NE(line.find("WARNING -: stray message"), std::string::npos) << line;

  // Found by the pixels, with no marker read and no context made.
  Job& probe = pool.finish("selftest_probe");
  EXPECT_EQ(probe.total.messages + probe.total.x_errors + probe.total.contexts, 0) << joined(probe.lines["message"]);
  EXPECT_GT(probe.total.painting, 0);
  EXPECT_LT(probe.total.painting, probe.total.probed / 2) << "of " << probe.total.probed << " pairs probed";

  Job& xerror = pool.finish("selftest_xerror");
  EXPECT_GT(xerror.total.x_errors, 0);
  EXPECT_EQ(xerror.total.messages + xerror.total.contexts, 0);

  Job& crash = pool.finish("selftest_crash");
  ASSERT_EQ(crash.crashes.size(), 1u) << joined(crash.crashes);
  EXPECT_NE(crash.crashes[0].find("selftest_crash case"), std::string::npos) << crash.crashes[0];
  EXPECT_NE(crash.crashes[0].find("widget=NULL"), std::string::npos) << crash.crashes[0];
  // The sweep went on after the crash to the end of the slot.
  EXPECT_EQ(crash.total.cases + crash.total.left_out + 1, crash.total.planned);

  Job& limits = pool.finish("selftest_limits");
  EXPECT_TRUE(limits.crashes.empty()) << joined(limits.crashes);
  const auto& over = limits.lines["limit"];
  ASSERT_EQ(over.size(), 3u) << joined(over);
  EXPECT_NE(over[0].find("detail=\"tab\""), std::string::npos) << over[0];
  // The slow case sleeps 2.3 s; a loaded machine only adds to that.
  const size_t took = over[0].find("took ");
  ASSERT_NE(took, std::string::npos) << over[0];
  EXPECT_GE(std::stod(over[0].substr(took + 5)), 2.29) << over[0];
  EXPECT_NE(over[1].find("raised the resident peak by"), std::string::npos) << over[1];
  EXPECT_NE(over[2].find("detail=\"tab_x\""), std::string::npos) << over[2];
  EXPECT_NE(over[2].find("still running past the watchdog"), std::string::npos) << over[2];
  EXPECT_EQ(limits.total.limits, 3);
  EXPECT_EQ(limits.total.cases + limits.total.left_out + 1, limits.total.planned);
}

// The figures of the whole run, printed once at the end.
class Figures : public ::testing::Environment {
 public:
  void TearDown() override {
    Tally sum;
    size_t crashes = 0;
    const auto jobs = Pool::get().finished();
    for (const Job* job : jobs) {
      sum.cases += job->total.cases;
      sum.messages += job->total.messages;
      sum.x_errors += job->total.x_errors;
      sum.contexts += job->total.contexts;
      sum.limits += job->total.limits;
      sum.contexts_seen += job->total.contexts_seen;
      sum.prints += job->total.prints;
      crashes += job->crashes.size();
    }
    Pool::get().stop_children();
    if (jobs.empty()) return;
    std::printf(
        "torture sweep: %ld cases over %zu slots, %zu crashes, %ld stray messages, %ld X errors, %ld cairo "
        "contexts left (%ld created), %ld over a limit, %ld entry-progress lines\n",
        sum.cases, jobs.size(), crashes, sum.messages, sum.x_errors, sum.contexts, sum.contexts_seen, sum.limits,
        sum.prints);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Started by hand, outside ctest, the sweep still loads the module from
  // the build tree with the theme's gtkrc.
  setenv("GTK_PATH", VERNISK_GTK_PATH, 0);
  setenv("GTK2_RC_FILES", VERNISK_SOURCE_DIR "/themes/Vernisk/gtk-2.0/gtkrc", 0);
  setenv("G_SLICE", "always-malloc", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new Figures);
  return RUN_ALL_TESTS();
}
