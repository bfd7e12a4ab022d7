// The POSIX file operations' own cases: permissions, links, devices and pipes,
// a disk that fills up, and each late system call failing in turn.

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <sched.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <thread>

#include "FilesFixture.h"
#include "platform/os/posix/LateCalls.h"

namespace qw {
namespace {

using PosixFilesTest = FilesTest;

TEST_F(PosixFilesTest, KindOfPathFollowsLinksAndKnowsNoDevices) {
  Make(folder / "a.txt", "x");
  fs::create_symlink(folder / "a.txt", folder / "verweis.txt");
  EXPECT_EQ(KindOfPath(U8(folder / "verweis.txt")), PathKind::File);
  EXPECT_EQ(KindOfPath("/dev/null"), PathKind::None);
}

TEST_F(PosixFilesTest, ReplacesAnOldFileAndKeepsItsPermissions) {
  const fs::path target = folder / "stellung.txt";
  Make(target, "alt");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(WriteFileSafely(U8(target), fresh), Failure{});
  EXPECT_EQ(Content(target), fresh);
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PosixFilesTest, WritesThroughALinkToTheFileItNames) {
  Make(folder / "echt.txt", "alt");
  fs::create_symlink("echt.txt", folder / "verweis.txt");
  EXPECT_EQ(WriteFileSafely(U8(folder / "verweis.txt"), fresh), Failure{});
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "verweis.txt")));
  EXPECT_EQ(Content(folder / "echt.txt"), fresh);
}

// A link whose file does not exist yet: the file it names is made, the link stays.
TEST_F(PosixFilesTest, ADanglingLinkGetsItsFileAndStaysALink) {
  fs::create_directory(folder / "Ziele");
  fs::create_symlink("Ziele/echt.txt", folder / "verweis.txt");
  fs::create_symlink(folder / "verweis.txt", folder / "kette.txt");  // absolute, onto the other link
  EXPECT_EQ(WriteFileSafely(U8(folder / "kette.txt"), fresh), Failure{});
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "verweis.txt")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "kette.txt")));
  EXPECT_EQ(Content(folder / "Ziele" / "echt.txt"), fresh);
}

TEST_F(PosixFilesTest, LinksInACircleAreRefused) {
  fs::create_symlink("zwei.txt", folder / "eins.txt");
  fs::create_symlink("eins.txt", folder / "zwei.txt");
  EXPECT_EQ(WriteFileSafely(U8(folder / "eins.txt"), fresh).reason, "Die Verknuepfungen fuehren im Kreis.");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"eins.txt", "zwei.txt"}));
}

// Only a regular file is replaced. A device, a pipe or a socket, named
// directly or through a link, is refused and stays what it was: saving
// through a link to /dev/null must not cost the system its device. The device
// here is a null device of the test's own where the test may make one (as
// root), so that a broken save could not replace the system's.
TEST_F(PosixFilesTest, WhatIsNoRegularFileIsRefusedAndStaysAsItWas) {
  ASSERT_EQ(::mkfifo((folder / "rohr.txt").c_str(), 0644), 0);
  fs::create_symlink(folder / "rohr.txt", folder / "zum-rohr.txt");
  const bool ownDevice = ::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  const fs::path device = ownDevice ? folder / "null" : fs::path("/dev/null");
  fs::create_symlink(device, folder / "zum-geraet.txt");
  for (const char* name : {"rohr.txt", "zum-rohr.txt", "zum-geraet.txt"}) {
    EXPECT_EQ(WriteFileSafely(U8(folder / name), fresh).reason,
              "Dort liegt keine gewoehnliche Datei, sondern ein Geraet oder eine Verbindung.")
        << name;
  }
  EXPECT_TRUE(fs::is_fifo(folder / "rohr.txt"));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "zum-geraet.txt")));
}

// A name that another program swaps between a file and a pipe while the game
// opens it: opening must never wait for a writer that does not come. The
// loop runs in a thread of its own; should it block, the test says so and
// frees it by opening the pipe for writing.
TEST_F(PosixFilesTest, OpeningANameSwappedForAPipeNeverBlocks) {
  const fs::path name = folder / "wechsel.txt";
  const fs::path file = folder / "datei.txt";
  const fs::path pipe = folder / "rohr";
  Make(file, fresh);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

  std::atomic<bool> done{false};
  std::thread swapper([&] {
    const fs::path staged = folder / "neu";
    for (bool toPipe = false; !done; toPipe = !toPipe) {
      if (::link((toPipe ? pipe : file).c_str(), staged.c_str()) == 0) ::rename(staged.c_str(), name.c_str());
    }
  });
  int files = 0, refused = 0;
  auto opening = std::async(std::launch::async, [&] {
    for (int i = 0; i < 20000; ++i) {
      const auto stream = OpenFileForReading(U8(name));
      if (!stream) {
        ++refused;
        continue;
      }
      // Whatever opened is the whole file, never a pipe read empty.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), fresh);
      ++files;
    }
  });
  const bool finished = opening.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  EXPECT_TRUE(finished) << "opening blocked on the pipe";
  while (opening.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  done = true;
  swapper.join();
  EXPECT_GT(files, 0);
  EXPECT_GT(refused, 0);
}

// The disk filling up half way through, which is what a file size limit does
// to write(): the first part goes through, the rest fails.
TEST_F(PosixFilesTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  const fs::path target = folder / "stellung.txt";
  Make(target, "alt");
  const std::string large(64 * 1024, '1');

  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit narrow = before;
  narrow.rlim_cur = 1000;
  auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &narrow), 0);
  const Failure failure = WriteFileSafely(U8(target), large);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signalBefore);

  EXPECT_EQ(failure.reason, "Die Datei wird zu gross.");
  EXPECT_EQ(Content(target), "alt");
  EXPECT_EQ(Entries(), std::vector<std::string>{"stellung.txt"});
}

// Root writes into any folder, and the tests usually run as root: then the
// save runs in a child process that has given up root for "nobody".
std::string SaveWithoutRoot(const fs::path& target, const std::string& content) {
  if (::geteuid() != 0) return WriteFileSafely(target.string(), content).reason;
  int pipe[2];
  if (::pipe(pipe) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const std::string reason = WriteFileSafely(target.string(), content).reason;
    const bool written =
        ::write(pipe[1], reason.data(), reason.size()) == static_cast<ssize_t>(reason.size());
    ::_exit(written ? 0 : 3);
  }
  ::close(pipe[1]);
  std::string reason;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    reason.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the unprivileged child failed";
  return reason;
}

TEST_F(PosixFilesTest, AFolderWithoutWritePermissionIsReported) {
  Make(folder / "stellung.txt", "alt");
  // Open to everybody but for writing, so that "nobody" can reach the file.
  fs::permissions(Base(), fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder / "stellung.txt", fs::perms::all);
  EXPECT_EQ(SaveWithoutRoot(folder / "stellung.txt", fresh), "Es fehlt die Berechtigung, dort zu schreiben.");
  EXPECT_EQ(Content(folder / "stellung.txt"), "alt");
  EXPECT_EQ(Entries(), std::vector<std::string>{"stellung.txt"});
}

// A write-protected file in a writable folder: rename() would replace it, so
// the save refuses, for root as for anybody.
TEST_F(PosixFilesTest, AWriteProtectedFileIsRefusedAndStaysAsItWas) {
  const fs::path target = folder / "geschuetzt.txt";
  Make(target, "alt");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(WriteFileSafely(U8(target), fresh).reason, "Die Datei ist schreibgeschuetzt.");
  EXPECT_EQ(Content(target), "alt");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// An existing, writable file on a medium that is read-only as a whole: the
// medium is named, not the file. The medium is a small file system mounted
// read-only in a child of its own mount namespace (which needs root), so
// nothing outside the test sees it.
TEST_F(PosixFilesTest, AReadOnlyMediumIsNamedAsTheReason) {
  const fs::path medium = folder / "Medium";
  fs::create_directory(medium);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe[0]);
    std::string reason = "no read-only medium could be made (mount needs root)";
    if (::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("qw-medium", medium.c_str(), "tmpfs", 0, "size=64k") == 0) {
      Make(medium / "stellung.txt", "alt");
      fs::permissions(medium / "stellung.txt", fs::perms::all);
      if (::mount("qw-medium", medium.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
        reason = WriteFileSafely(U8(medium / "stellung.txt"), fresh).reason + "|" +
                 Content(medium / "stellung.txt");
      }
    }
    const bool written =
        ::write(pipe[1], reason.data(), reason.size()) == static_cast<ssize_t>(reason.size());
    ::_exit(written ? 0 : 3);
  }
  ::close(pipe[1]);
  std::string reason;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    reason.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (reason.find('|') == std::string::npos) {
    const char* ci = std::getenv("CI");
    if (ci && (std::string(ci) == "true" || std::string(ci) == "1")) FAIL() << reason;
    GTEST_SKIP() << reason;
  }
  EXPECT_EQ(reason, "Der Datentraeger ist schreibgeschuetzt.|alt");
}

// A save killed before its rename leaves its temporary file; a later save
// into the folder removes such leftovers of the game's own, and only those
// that no running save can own any more: ten minutes old, regular files,
// named as the save names them, the whole name and not its beginning alone.
TEST_F(PosixFilesTest, ASaveRemovesTheLeftoversOfKilledSaves) {
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto planted = [&](const std::string& name, const std::string& content,
                           std::chrono::minutes age = std::chrono::hours(1)) {
    Make(folder / name, content);
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
  };
  planted(".quarzwiesel-4242-1.tmp", fresh);                         // a whole one
  planted(".quarzwiesel-4243-17.tmp", "");                           // an empty one
  planted(".quarzwiesel-4245-3.tmp", "", std::chrono::minutes(11));  // past the ten minutes
  // Kept: a fresh one and one not yet ten minutes old (a running save may
  // own them), names the save never makes, a folder and a link by the right
  // name, the player's own files.
  Make(folder / ".quarzwiesel-4244-2.tmp", "");
  planted(".quarzwiesel-4246-4.tmp", "", std::chrono::minutes(9));
  planted(".quarzwiesel-x-1.tmp", "");
  planted(".quarzwiesel-1-.tmp", "");
  planted(".quarzwiesel-1-1.tmp.txt", "");
  planted(".quarzwiesel-1-1.txt", "");
  planted(".quarzwiesel-1-1abcd", "");
  planted("quarzwiesel-1-1.tmp", "");
  planted(".quarzwiesel-7.tmp", "");
  planted("Zug.txt", "alt");
  fs::create_directory(folder / ".quarzwiesel-5-5.tmp");
  Make(folder / ".quarzwiesel-5-5.tmp" / "drin.txt", "drin");
  fs::last_write_time(folder / ".quarzwiesel-5-5.tmp", hourAgo);
  planted("ziel.txt", "ziel");
  fs::create_symlink("ziel.txt", folder / ".quarzwiesel-6-6.tmp");
  const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder / ".quarzwiesel-6-6.tmp").c_str(), old, AT_SYMLINK_NOFOLLOW), 0);

  EXPECT_EQ(WriteFileSafely(U8(folder / "neu.txt"), fresh), Failure{});
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           ".quarzwiesel-1-.tmp", ".quarzwiesel-1-1.tmp.txt", ".quarzwiesel-1-1.txt",
                           ".quarzwiesel-1-1abcd", ".quarzwiesel-4244-2.tmp", ".quarzwiesel-4246-4.tmp",
                           ".quarzwiesel-5-5.tmp", ".quarzwiesel-6-6.tmp", ".quarzwiesel-7.tmp",
                           ".quarzwiesel-x-1.tmp", "Zug.txt", "neu.txt", "quarzwiesel-1-1.tmp", "ziel.txt"}));
  EXPECT_EQ(Content(folder / "ziel.txt"), "ziel");
  EXPECT_EQ(Content(folder / ".quarzwiesel-5-5.tmp" / "drin.txt"), "drin");
}

// A name right at the file system's limit of 255 bytes is saved; one byte
// more is refused by the system, with its reason.
TEST_F(PosixFilesTest, NamesUpToTheFileSystemsLimitAreSaved) {
  const std::string name = std::string(251, 'n') + ".txt";
  EXPECT_EQ(WriteFileSafely(U8(folder / name), fresh), Failure{});
  EXPECT_EQ(Content(folder / name), fresh);
  EXPECT_EQ(WriteFileSafely(U8(folder / ("x" + name)), fresh).reason, "Der Name ist zu lang.");
  EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

// The calls after the new file is written, each failing in turn: the reason
// is told, the old file stays whole, and no temporary file remains.
TEST_F(PosixFilesTest, EveryLateFailureKeepsTheOldFile) {
  struct Row {
    const char* what;
    LateCalls calls;
    const char* reason;
  };
  LateCalls fchmodFails;
  fchmodFails.fchmod = [](int, mode_t) { return errno = EPERM, -1; };
  LateCalls fsyncFails;
  fsyncFails.fsync = [](int) { return errno = EIO, -1; };
  LateCalls renameFails;
  renameFails.rename = [](const char*, const char*) { return errno = EDQUOT, -1; };
  const Row rows[] = {
      {"fchmod", fchmodFails, "Es fehlt die Berechtigung, dort zu schreiben."},
      {"fsync", fsyncFails, "Der Datentraeger meldet einen Schreibfehler."},
      {"rename", renameFails, "Auf dem Datentraeger ist kein Platz mehr frei."},
  };
  const fs::path target = folder / "stellung.txt";
  for (const Row& row : rows) {
    Make(target, "alt");
    EXPECT_EQ(WriteFileSafely(U8(target), fresh, row.calls).reason, row.reason) << row.what;
    EXPECT_EQ(Content(target), "alt") << row.what;
    EXPECT_EQ(Entries(), std::vector<std::string>{"stellung.txt"}) << row.what;
  }
}

}  // namespace
}  // namespace qw
