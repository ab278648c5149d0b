// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_checks.h"

#include <variant>

#include "replay/Format.h"
#include "replay/Identity.h"
#include "replay/verify/Replayer.h"
#include "replay/verify/Verify.h"

namespace fuzz {
namespace {

// Small enough that an input the fuzzer grows stays quick.
constexpr replay::ReadLimits kLimits{.MaxBytes = 1u << 20, .MaxSteps = 50000};

}  // namespace

// Reads and verifies the same bytes under the same limits, then compares the two outcomes. Input
// that does not read ends at the error branch; a replay that reads goes on through writing,
// reading again and re-playing.
std::string CheckReplay(const QByteArray& data) {
  const auto read = replay::Read(data, kLimits);
  const replay::verify::Verdict verdict =
      replay::verify::Verify(data, {0, 1}, {.MaxBytes = kLimits.MaxBytes, .MaxSteps = kLimits.MaxSteps});
  // Verified and an empty reason must go together, so the check fails when just one of them holds.
  if (verdict.Verified != verdict.Reason.isEmpty())
    return "a verdict verified with a reason, or refused without";
  if (const auto* error = std::get_if<replay::ReadError>(&read)) {
    if (verdict.Verified) return "bytes that do not read were verified";
    if (!verdict.Reason.contains(error->Text())) return "the verdict does not give the reader's reason";
    return {};
  }
  const replay::Replay& replay = std::get<replay::Replay>(read);
  const QByteArray text = replay::Write(replay);
  // The written text must fit the same limits as the input did.
  const auto again = replay::Read(text, kLimits);
  if (!std::holds_alternative<replay::Replay>(again)) return "a replay's own text does not read";
  if (std::get<replay::Replay>(again) != replay) return "a replay's own text reads as another replay";
  if (replay::Identity(std::get<replay::Replay>(again)) != replay::Identity(replay))
    return "the identity changed";
  // Checked for refused replays too: once the bytes read, the verdict must name the same identity.
  if (verdict.Identity != replay::Identity(replay)) return "the verdict gives another identity";

  // The result is ignored because a mismatch is a valid end; what counts is that the run finishes.
  replay::verify::Replayer replayer(replay);
  (void)replayer.Run();
  return {};
}

}  // namespace fuzz
