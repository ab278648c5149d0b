// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Determinism: games recorded as replays and re-played headless with the
// engine give the same wells, events and scores as when they were played
// (drawing on): every scenario of the headless driver, thousands of
// autoplay games, and re-plays on many threads at once.
#include <gtest/gtest.h>

#include <QImage>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <variant>

#include "ScenarioRecorder.h"
#include "engine/Factory.h"
#include "engine/RulesState.h"
#include "engine/kit/Autoplay.h"
#include "engine/kit/Placement.h"
#include "replay/Format.h"
#include "replay/Recorder.h"
#include "replay/verify/Replayer.h"

namespace {

namespace fs = std::filesystem;
using engine::CellShape;
using replay::Op;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Through the text: what the session keeps is what the verifier reads.
replay::Replay ThroughText(const replay::Replay& r) {
  auto read = replay::Read(replay::Write(r));
  if (const auto* e = std::get_if<replay::ReadError>(&read)) ADD_FAILURE() << e->Text().toStdString();
  return std::get<replay::Replay>(read);
}

// A transcript's lines that a headless re-play can give too: events
// without their rectangles, and the engine's states.
std::string Comparable(const std::string& transcript) {
  std::istringstream in(transcript);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("event EvRepaint", 0) == 0) line = "event EvRepaint";
    const bool kept = line.rfind("event ", 0) == 0 || line.rfind("score ", 0) == 0 ||
                      line.rfind("cells", 0) == 0 ||
                      (!line.empty() && line.find_first_not_of(".#@ ") == std::string::npos);
    if (kept) out << line << '\n';
  }
  return out.str();
}

// The re-play of one segment, printed as the scenario printed it.
std::string Replayed(const ScenarioRecorder::Segment& segment, CellShape grid) {
  const replay::Replay r = ThroughText(segment.Replay);
  replay::verify::Replayer replayer(r);
  std::ostringstream out;
  if (!segment.Quiet)
    replayer.OnEvent = [&](EventCode code, std::int32_t argument) {
      static const char* const kNames[] = {"EvRepaint", "",          "",         "EvLinesRemoved",
                                           "EvShift",   "EvFall",    "EvRotate", "EvNewPiece",
                                           "EvNewGame", "EvGameOver"};
      out << "event " << kNames[static_cast<int>(code)];
      if (code != EventCode::EvRepaint && code != EventCode::EvNewGame && code != EventCode::EvGameOver)
        out << ' ' << argument;
      out << '\n';
    };
  std::size_t next = 0;
  const auto print = [&](std::size_t steps) {
    for (; next < segment.Checkpoints.size() && segment.Checkpoints[next].Steps == steps; ++next)
      out << ScenarioRecorder::State(replayer.Engine(), grid, segment.Checkpoints[next].Command);
  };
  print(0);
  replayer.AfterStep = [&](std::size_t last) { print(last + 1); };
  const auto mismatch = replayer.Run();
  EXPECT_FALSE(mismatch) << mismatch->Text().toStdString();
  return out.str();
}

class DriverScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(DriverScenario, ReplaysToTheSameWellsEventsAndScores) {
  const fs::path base = fs::path(GRAVOK_SOURCE_DIR) / "tests/tools/sim" / GetParam();
  ScenarioRecorder recorder;
  recorder.Run(ReadFile(fs::path(base).replace_extension(".gsim")));
  // The recorded run is the driver's run.
  ASSERT_EQ(recorder.Transcript(), ReadFile(fs::path(base).replace_extension(".out")));

  std::string replayed;
  for (const ScenarioRecorder::Segment& segment : recorder.Segments()) {
    const auto grid = engine::kGameTypes[static_cast<std::size_t>(segment.Replay.Start.GameType)].Grid;
    replayed += Replayed(segment, grid);
  }
  EXPECT_EQ(replayed, Comparable(recorder.Transcript()));
}

std::vector<std::string> Scenarios() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(GRAVOK_SOURCE_DIR) / "tests/tools/sim"))
    if (entry.path().extension() == ".gsim") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DriverScenario, ::testing::ValuesIn(Scenarios()),
                         [](const auto& param) { return param.param; });

}  // namespace

namespace {

using Events = std::vector<std::pair<EventCode, std::int32_t>>;

// One autoplay game, drawn as the game draws, recorded from its new game to
// its game over, with every event it sent.
struct PlayedGame {
  replay::Replay Replay;
  Events Sent;
  std::vector<std::int32_t> Cells;
  std::int32_t Score = 0, Lines = 0;
};

std::vector<std::int32_t> CellsOf(const GravokRoot& e) {
  std::vector<std::int32_t> cells;
  for (int c = 0; c < e.Cols; ++c)
    for (int r = 0; r < e.Rows; ++r) cells.push_back(e.Cells[c][r]);
  return cells;
}

class RecordedMoves final : public engine::kit::AutoplayMoves {
 public:
  RecordedMoves(GravokRoot& e, replay::Recorder& r) : e_(e), r_(r) {}
  void NewGame() override {
    r_.Record(Op::NewGame, 0, [&] {
      e_.NewGame();
      return 1;
    });
  }
  int Rotate(int n) override {
    return r_.Record(Op::Rotate, n, [&] { return e_.Rotate(n); });
  }
  int MoveSideways(int dx) override {
    return r_.Record(Op::Side, dx, [&] { return e_.MoveSideways(dx); });
  }
  int MoveDown(int n) override {
    return r_.Record(Op::Down, n, [&] { return e_.MoveDown(n); });
  }

 private:
  GravokRoot& e_;
  replay::Recorder& r_;
};

// Autoplay's game, or with planned placements (engine::kit::Planner) a long
// one that removes many lines, ended after `planned` pieces by dropping each
// piece at once.
PlayedGame PlayAutoplay(int type, int size, std::uint32_t clock, bool flipDiagonal, int planned = 0) {
  const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(type)];
  const engine::WellSize well = engine::WellSizeOf(setup.Grid, size);
  const engine::kit::CellPictures pictures = engine::kit::CellPictures::For(setup.Grid);
  QImage image(engine::kit::BoardSize(setup.Grid, well.Cols, well.Rows), QImage::Format_ARGB32_Premultiplied);
  image.fill(engine::kit::kCanvasColour);
  canvas::Canvas canvas(image);
  replay::Recorder recorder;
  PlayedGame game;
  auto e = engine::MakeEngine({.Clock =
                                   [&] {
                                     recorder.ClockRead(clock);
                                     return clock;
                                   },
                               .Pause = {}},
                              canvas,
                              {setup.Grid,
                               well.Cols,
                               well.Rows,
                               setup.CellCount,
                               setup.KindCount,
                               {&pictures.Filled, &pictures.Empty, &pictures.Deleted}});
  if (flipDiagonal) e->Diagonal = !e->Diagonal;
  e->OnEvent = [&](GravokRoot& sender, EventCode code, std::int32_t argument) {
    game.Sent.emplace_back(code, argument);
    if (code == EventCode::EvNewPiece) recorder.Note(Op::Piece, sender.Kind, sender.NextKind);
    if (code == EventCode::EvLinesRemoved) recorder.Note(Op::Lines, argument);
    if (code == EventCode::EvGameOver) recorder.Finish(sender.Score, sender.Lines);
  };
  replay::Header start{.GameType = type, .Cols = well.Cols, .Rows = well.Rows, .Diagonal = e->Diagonal};
  const engine::RulesState rules = engine::RulesState::Current();
  start.RandomState = rules.Random;
  start.ZigzagPhase = rules.ZigzagPhase;
  game.Sent.clear();
  recorder.Begin(start, [&] { return clock; });
  RecordedMoves moves(*e, recorder);
  moves.NewGame();
  engine::kit::Planner planner(setup.Grid, well.Cols, well.Rows, setup.CellCount, setup.KindCount);
  for (std::int64_t i = 0; !e->GameOver; ++i) {
    clock += 17;
    if (i >= planned) {
      engine::kit::AutoplayPiece(*e, moves, setup.Grid, i);
      continue;
    }
    const engine::kit::Placement p = planner.Best(*e);
    for (int t = 0; t < p.Turns; ++t) moves.Rotate(1);
    for (int step = 0; step < e->Cols && e->PieceX != p.Column; ++step)
      if (moves.MoveSideways(e->PieceX < p.Column ? 1 : -1) == 0) break;
    while (moves.MoveDown(1) != 0) clock += 3;
  }
  game.Replay = *recorder.Finished();
  game.Cells = CellsOf(*e);
  game.Score = e->Score;
  game.Lines = e->Lines;
  return game;
}

// Every game of the table: types and sizes in turn, diagonal moves off in
// every fifth, a start of the clock of its own.
void ExpectGamesReplay(int games, int planned, int minimumLines) {
  int lines = 0;
  for (int g = 0; g < games; ++g) {
    const int type = g % 4;
    const int size = (g / 4) % 3;
    const PlayedGame played =
        PlayAutoplay(type, size, 1000u + 7919u * static_cast<std::uint32_t>(g), g % 5 == 0, planned);
    lines += played.Lines;
    const replay::Replay r = ThroughText(played.Replay);
    replay::verify::Replayer replayer(r);
    Events sent;
    replayer.OnEvent = [&](EventCode code, std::int32_t argument) { sent.emplace_back(code, argument); };
    const auto mismatch = replayer.Run();
    ASSERT_FALSE(mismatch) << "game " << g << ": " << mismatch->Text().toStdString();
    const GravokRoot& e = replayer.Engine();
    ASSERT_EQ(sent, played.Sent) << "game " << g;
    ASSERT_EQ(CellsOf(e), played.Cells) << "game " << g;
    ASSERT_EQ(e.Score, played.Score) << "game " << g;
    ASSERT_EQ(e.Lines, played.Lines) << "game " << g;
    ASSERT_TRUE(e.GameOver);
    ASSERT_EQ(replayer.GameOverAt(), r.Body.size() - 1) << "the game ends with its replay";
  }
  EXPECT_GE(lines, minimumLines) << "lines removed in all";
}

TEST(AutoplayGames, ThousandsReplayToTheSameWellsEventsAndScores) { ExpectGamesReplay(2400, 0, 50); }

// Long games that remove lines by the hundred, settle floating cells and
// reach the five-cell shapes: the landings' aftermath re-plays too.
TEST(AutoplayGames, LongPlannedGamesReplayToTheSameWellsEventsAndScores) {
  ExpectGamesReplay(24, 200, 24 * 40);
}

// The cup re-plays on several threads at once. Each re-play has the rules'
// state of its own replay; none disturbs another, nor a game played
// meanwhile on the main thread, nor that thread's state.
TEST(AutoplayGames, ReplaysOnManyThreadsAtOnceDisturbNothing) {
  std::vector<PlayedGame> games;
  games.reserve(8);
  for (int g = 0; g < 8; ++g)
    games.push_back(PlayAutoplay(g % 4, 1, 5000u + 104729u * static_cast<std::uint32_t>(g), g % 2 == 0));
  const engine::RulesState marker{.Random = 0xC0FFEEu, .ZigzagPhase = -1};
  marker.Apply();
  const PlayedGame alone = PlayAutoplay(1, 2, 777, true);
  std::atomic<int> failures = 0;
  std::atomic<bool> stop = false;
  std::vector<std::thread> threads;
  threads.reserve(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      engine::RulesState{.Random = static_cast<std::uint32_t>(t), .ZigzagPhase = 0}.Apply();
      for (int round = 0; round < 30 || !stop; ++round) {
        const PlayedGame& g = games[static_cast<std::size_t>((t + round) % 8)];
        replay::verify::Replayer replayer(g.Replay);
        if (replayer.Run() || CellsOf(replayer.Engine()) != g.Cells || replayer.Engine().Score != g.Score)
          ++failures;
      }
      if (engine::RulesState::Current() != engine::RulesState{static_cast<std::uint32_t>(t), 0}) ++failures;
    });
  }
  // A game played here meanwhile deals what it deals alone.
  std::vector<PlayedGame> meanwhile;
  for (int i = 0; i < 20; ++i) {
    marker.Apply();
    meanwhile.push_back(PlayAutoplay(1, 2, 777, true));
  }
  stop = true;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures, 0);
  for (const PlayedGame& g : meanwhile) {
    EXPECT_EQ(g.Cells, alone.Cells);
    EXPECT_EQ(g.Sent, alone.Sent);
  }
}

}  // namespace
