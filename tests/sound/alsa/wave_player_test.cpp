// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's player: wave files read, played on the player's thread
// one at a time, and a machine without a sound card left quiet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "sound/alsa/WaveFile.h"
#include "sound/alsa/WavePlayer.h"

using namespace std::chrono_literals;
using sound::ParseWave;
using sound::WaveFormat;

namespace {

// Tests reading wave files from bytes built in memory, and playing them through a device that only
// records what is asked of it. Chunk, Fmt and Riff put together valid or deliberately broken files
// for ParseWave; Tone makes a sound that can be recognised by its sample value. FakeDevice passes
// each call on to a DeviceLog shared with the test, which waits for steps to appear there instead
// of sleeping and then compares their order. One last test uses the real ALSA device code.
void Put32(QByteArray& b, quint32 v) {
  b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
}
// The value is converted in place in the parameter, a copy, and the assignment yields that
// variable, so its address can be taken at once.
void Put16(QByteArray& b, quint16 v) {
  b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
}

// The id must have at least four characters. The default of declared stands for the real body
// size; another value lets the header claim more than is there, such as 400 for six bytes.
QByteArray Chunk(const char* id, const QByteArray& body, quint32 declared = 0xffffffff) {
  QByteArray b(id, 4);
  Put32(b, declared == 0xffffffff ? static_cast<quint32>(body.size()) : declared);
  b += body;
  // Chunks are padded to an even length, but the size field leaves the pad byte out: "abc" is
  // declared as 3 and takes 4.
  if (body.size() & 1) b += '\0';
  return b;
}

QByteArray Fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
  QByteArray b;
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  // Bytes per second, then bytes per frame: mono 16-bit at 22050 gives 44100 and 2.
  Put32(b, rate * channels * bits / 8u);
  Put16(b, static_cast<quint16>(channels * bits / 8));
  Put16(b, bits);
  return Chunk("fmt ", b);
}

QByteArray Riff(const QByteArray& chunks) {
  QByteArray b("RIFF");
  // Counts the four bytes of "WAVE" and the chunks, but not the tag and this size field.
  Put32(b, static_cast<quint32>(4 + chunks.size()));
  return b + "WAVE" + chunks;
}

// A mono 16-bit sound of `frames` frames, every sample `value`.
QByteArray Tone(int frames, qint16 value) {
  QByteArray data;
  for (int i = 0; i < frames; ++i) Put16(data, static_cast<quint16>(value));
  return Riff(Fmt(1, 1, 22050, 16) + Chunk("data", data));
}

TEST(WaveFile, ReadsPlayablePcmAndRefusesTheRest) {
  // Six bytes make three frames of mono 16-bit or stereo 8-bit sound, at two bytes each. Stereo
  // 16-bit needs four, so one frame fits and two bytes are left over.
  const QByteArray sixBytes(6, '\x10');
  struct Case {
    const char* what;
    QByteArray bytes;
    long frames;  // -1: refused
    WaveFormat format;
  };
  // clang-format off
  const Case cases[] = {
      {"mono 16-bit",             Riff(Fmt(1, 1, 22050, 16) + Chunk("data", sixBytes)), 3, {1, 22050, 16}},
      {"stereo 8-bit",            Riff(Fmt(1, 2, 8000, 8) + Chunk("data", sixBytes)),   3, {2, 8000, 8}},
      {"odd chunk before fmt",    Riff(Chunk("LIST", "abc") + Fmt(1, 1, 44100, 16) + Chunk("data", sixBytes)), 3, {1, 44100, 16}},
      {"data longer than file",   Riff(Fmt(1, 2, 22050, 16) + Chunk("data", sixBytes, 400)), 1, {2, 22050, 16}},
      {"data before fmt",         Riff(Chunk("data", sixBytes) + Fmt(1, 1, 22050, 16)), -1, {}},
      {"no data",                 Riff(Fmt(1, 1, 22050, 16)),                           -1, {}},
      {"floating point",          Riff(Fmt(3, 1, 22050, 32) + Chunk("data", sixBytes)), -1, {}},
      {"24-bit",                  Riff(Fmt(1, 1, 22050, 24) + Chunk("data", sixBytes)), -1, {}},
      {"six channels",            Riff(Fmt(1, 6, 22050, 16) + Chunk("data", sixBytes)), -1, {}},
      {"no rate",                 Riff(Fmt(1, 1, 0, 16) + Chunk("data", sixBytes)),    -1, {}},
      {"fmt cut short",           Riff(Fmt(1, 1, 22050, 16).left(14)),                  -1, {}},
      {"not RIFF",                QByteArray("RIFX") + Riff({}).mid(4),                 -1, {}},
      {"empty",                   QByteArray(),                                         -1, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<sound::Wave> wave = ParseWave(c.bytes);
    // An assertion and not an expectation, since the lines below read the wave.
    ASSERT_EQ(wave.has_value(), c.frames >= 0);
    if (!wave) continue;
    EXPECT_EQ(wave->format, c.format);
    EXPECT_EQ(wave->Frames(), c.frames);
  }
}

TEST(WaveFile, TheGamesSoundsAreReadable) {
  const QDir sounds(QStringLiteral(GRAVOK_SOURCE_DIR "/assets/sounds"));
  for (const char* name : {"GameOver.wav", "clear.wav", "move.wav", "new.wav"}) {
    SCOPED_TRACE(name);
    QFile file(sounds.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<sound::Wave> wave = ParseWave(file.readAll());
    ASSERT_TRUE(wave);
    EXPECT_GT(wave->Frames(), 0);
  }
}

// What the player did to its device, one word per step: "open", the sample
// value of each sound written ("1"), "queued" (all of it written), "drop",
// "finish", "close". The test sets how long a sound stays queued, so a sound
// plays until the test lets it end.
struct DeviceLog {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> steps;
  bool opens = true;
  // Far longer than the 10 s waits, so by default a sound ends only when it is interrupted or
  // stopped.
  std::chrono::milliseconds queued = 1h;

  void Add(std::string step) {
    {
      std::lock_guard lock(mutex);
      // A sound may be written in several pieces, each logging the same sample value; these fold
      // into one word. Every "queued" is kept because WaitFor counts them.
      if (!steps.empty() && steps.back() == step && step != "queued") return;  // one word per sound
      steps.push_back(std::move(step));
    }
    // Called after the lock is released, so a woken waiter can take the mutex at once.
    changed.notify_all();
  }
  // Waits until `step` has happened `times` times.
  bool WaitFor(const std::string& step, int times = 1) {
    std::unique_lock lock(mutex);
    // Counts over the whole log, so times is a running total and not a number of new steps; a step
    // already logged returns at once. After 10 s the result is false.
    return changed.wait_for(lock, 10s, [&] { return std::count(steps.begin(), steps.end(), step) >= times; });
  }
  std::vector<std::string> Steps() {
    std::lock_guard lock(mutex);
    return steps;
  }
};

class FakeDevice final : public sound::PcmDevice {
 public:
  explicit FakeDevice(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}
  bool Open(const WaveFormat&) override {
    log_->Add(log_->opens ? "open" : "no device");
    return log_->opens;
  }
  long Write(const char* samples, long frames) override {
    // The first sample is enough to name the sound, as all samples of a Tone are equal: 2.wav logs
    // "2".
    log_->Add(std::to_string(qFromLittleEndian<qint16>(samples)));
    return frames;
  }
  std::chrono::milliseconds Queued() override {
    // Has to come before the lock below, because Add takes the same mutex and a std::mutex cannot
    // be locked twice by one thread.
    log_->Add("queued");
    std::lock_guard lock(log_->mutex);
    return log_->queued;
  }
  void Drop() override { log_->Add("drop"); }
  void Finish() override { log_->Add("finish"); }
  void Close() override { log_->Add("close"); }

 private:
  // Shared, so the test can still read the log after the player and its device are gone.
  std::shared_ptr<DeviceLog> log_;
};

using Steps = std::vector<std::string>;

class WavePlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The sample value equals the number in the file name, which is how the log tells the sounds
    // apart.
    for (int i = 1; i <= 3; ++i) Write(QStringLiteral("%1.wav").arg(i), Tone(2000, static_cast<qint16>(i)));
    // Just the tag with nothing after it, so it opens but does not parse.
    Write(QStringLiteral("bad.wav"), "RIFF");
    player_ = std::make_unique<sound::WavePlayer>(folder_.path() + '/', std::make_unique<FakeDevice>(log_));
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir folder_;
  std::shared_ptr<DeviceLog> log_ = std::make_shared<DeviceLog>();
  // Declared last and so destroyed first, while the log and the folder still exist.
  std::unique_ptr<sound::WavePlayer> player_;
};

TEST_F(WavePlayer, ANewSoundInterruptsUnlessAskedNotTo) {
  player_->Play(QStringLiteral("1.wav"), true);
  // By now the sound is written in full and counts as playing for the next hour, so the calls
  // below are sure to meet a busy player.
  ASSERT_TRUE(log_->WaitFor("queued"));
  EXPECT_TRUE(player_->Playing());

  player_->Play(QStringLiteral("2.wav"), false);  // skipped: 1 still plays
  player_->Play(QStringLiteral("3.wav"), true);
  ASSERT_TRUE(log_->WaitFor("queued", 2));
  EXPECT_EQ(log_->Steps(), (Steps{"open", "1", "queued", "drop", "open", "3", "queued"}));

  player_->Stop();
  // Silent well before the hour is over, because stopping drops what is queued.
  EXPECT_TRUE(player_->WaitUntilSilent(10s));
  EXPECT_EQ(log_->Steps().back(), "drop");

  // Ending the game while a sound plays stops it at once.
  player_->Play(QStringLiteral("2.wav"), false);
  ASSERT_TRUE(log_->WaitFor("queued", 3));
  // Destroying the player adds "drop" and then the only "close"; between sounds the log shows
  // "open" again without one.
  player_.reset();
  EXPECT_EQ(log_->Steps(), (Steps{"open", "1", "queued", "drop", "open", "3", "queued", "drop", "open", "2",
                                  "queued", "drop", "close"}));
}

TEST_F(WavePlayer, ASoundHeardToItsEndLeavesRoomForTheNext) {
  // Nothing stays queued, so each sound ends by itself with "finish".
  log_->queued = 0ms;
  player_->Play(QStringLiteral("1.wav"), false);
  ASSERT_TRUE(player_->WaitUntilSilent(10s));
  player_->Play(QStringLiteral("2.wav"), false);
  ASSERT_TRUE(player_->WaitUntilSilent(10s));
  // Played out, not dropped; the device stays open between sounds.
  EXPECT_EQ(log_->Steps(), (Steps{"open", "1", "queued", "finish", "open", "2", "queued", "finish"}));
}

TEST_F(WavePlayer, WithoutADeviceOrAFileNothingPlaysAndNothingWaits) {
  player_->Play(QStringLiteral("missing.wav"), true);
  player_->Play(QStringLiteral("bad.wav"), true);
  EXPECT_FALSE(player_->Playing());
  // Both files are refused before the device is touched, so not even "open" is logged.
  EXPECT_TRUE(log_->Steps().empty());

  log_->opens = false;
  player_->Play(QStringLiteral("1.wav"), true);
  ASSERT_TRUE(player_->WaitUntilSilent(10s));
  player_->Play(QStringLiteral("2.wav"), true);  // not tried again so soon
  ASSERT_TRUE(player_->WaitUntilSilent(10s));
  // A single entry for two calls: the second sound did not try the device again.
  EXPECT_EQ(log_->Steps(), (Steps{"no device"}));
}

// This machine's own ALSA, with a device that does not exist (as on a
// machine without a sound card): quiet, and done at once.
TEST(AlsaDevice, AMissingDeviceFailsQuietly) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("1.wav")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Tone(2000, 1));
  // Flushes the bytes to disk before the player reads the file.
  file.close();

  // Capturing starts before the device is opened, since the ALSA library prints its errors to
  // stderr by default. The inner block destroys the player before the captured text is read, so
  // output from its shutdown is included.
  testing::internal::CaptureStderr();
  {
    sound::WavePlayer player(folder.path() + '/', sound::OpenAlsaDevice("gravok_no_such_device"));
    player.Play(QStringLiteral("1.wav"), true);
    EXPECT_TRUE(player.WaitUntilSilent(10s));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
