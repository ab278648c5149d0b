// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole scenarios pinned as gravok-sim scripts: sim/NAME.gsim runs through
// the real executable, each in a fresh process (the hexagonal zigzag phase
// lives as long as the process), and must print exactly sim/NAME.out. A
// script with a sim/NAME.err must fail with status 2 and print that instead.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(GRAVOK_TEST_DATA) / "sim";

// The build lists the scripts (comma separated), so ctest knows them all.
std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  std::istringstream list(GRAVOK_SIM_SCRIPTS);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SimScript : public ::testing::TestWithParam<std::string> {};

TEST_P(SimScript, PrintsItsExpectedOutput) {
  const fs::path base = kScripts / GetParam();
  const fs::path errFile = fs::path(base).replace_extension(".err");
  const bool fails = fs::exists(errFile);

  QProcess sim;
  sim.start(QStringLiteral(GRAVOK_SIM_EXE), {});
  ASSERT_TRUE(sim.waitForStarted()) << GRAVOK_SIM_EXE;
  const fs::path scriptFile = fs::path(base).replace_extension(".gsim");
  ASSERT_TRUE(fs::exists(scriptFile)) << scriptFile;
  const std::string script = ReadFile(scriptFile);
  sim.write(script.data(), static_cast<qint64>(script.size()));
  sim.closeWriteChannel();
  ASSERT_TRUE(sim.waitForFinished(120000));
  ASSERT_EQ(sim.exitStatus(), QProcess::NormalExit);

  EXPECT_EQ(sim.readAllStandardOutput().toStdString(), ReadFile(fs::path(base).replace_extension(".out")));
  EXPECT_EQ(sim.readAllStandardError().toStdString(), fails ? ReadFile(errFile) : "");
  EXPECT_EQ(sim.exitCode(), fails ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SimScript, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& param) { return param.param; });

}  // namespace
