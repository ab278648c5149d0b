// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/PlayerName.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/utypes.h>
#include <unicode/uversion.h>

#include <QChar>
#include <QList>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cup {
namespace {

// Bumped when the rules of NameKey change.
constexpr int kNameKeyRules = 1;

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsJoiner(char32_t c) { return c == kZeroWidthJoiner || c == kZeroWidthNonJoiner; }

// Characters that show nothing themselves, or that rearrange or hide what
// is around them: they could make one name look like another or garble
// the standings. The joiners are judged by their neighbours.
bool Invisible(char32_t c) {
  const auto c32 = static_cast<UChar32>(c);
  switch (u_charType(c32)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED: return !IsJoiner(c);
    default: break;
  }
  // Letters that show as blank, such as the Hangul fillers. (Marks that
  // change their neighbour, such as the variation selectors of emoji, are
  // ignored by the key instead.)
  return u_hasBinaryProperty(c32, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
         u_charType(c32) != U_NON_SPACING_MARK;
}

bool Visible(char32_t c) { return !Invisible(c) && !IsJoiner(c) && !QChar::isSpace(c); }

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

[[noreturn]] void IcuFailed(const char* what, UErrorCode status) {
  throw std::runtime_error(std::string("ICU: ") + what + ": " + u_errorName(status));
}

// Runs one of ICU's functions that write UTF-16 into a buffer, growing the
// buffer when the first guess is too small.
template <typename Write>
QString IcuText(const char* what, qsizetype guess, Write write) {
  QString out(guess, Qt::Uninitialized);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = write(reinterpret_cast<char16_t*>(out.data()), static_cast<int32_t>(out.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(length);
    status = U_ZERO_ERROR;
    length = write(reinterpret_cast<char16_t*>(out.data()), static_cast<int32_t>(out.size()), &status);
  }
  if (U_FAILURE(status)) IcuFailed(what, status);
  out.resize(length);
  return out;
}

// NFKC with case folded and default-ignorable characters removed.
QString FoldCompatibleCaseless(const QString& text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* fold = unorm2_getNFKCCasefoldInstance(&status);
  if (U_FAILURE(status)) IcuFailed("NFKC_Casefold", status);
  const std::u16string_view in = View(text);
  return IcuText("NFKC_Casefold", text.size() + 8, [&](char16_t* out, int32_t capacity, UErrorCode* error) {
    return unorm2_normalize(fold, in.data(), static_cast<int32_t>(in.size()), out, capacity, error);
  });
}

// The spoof checker of ICU holds Unicode's confusable mappings and its
// sets of scripts; once made it may be used by many threads at once. Its
// checks: letters of scripts that look alike mixed (Latin with Cyrillic,
// Greek or Cherokee; Latin with one other script, or the scripts a CJK
// language mixes, are fine), digits of several number systems, and a
// combining mark repeated, which shows as one.
const USpoofChecker& Checker() {
  static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status), uspoof_close);
    uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_MIXED_NUMBERS | USPOOF_INVISIBLE, &status);
    uspoof_setRestrictionLevel(made.get(), USPOOF_MODERATELY_RESTRICTIVE);
    if (U_FAILURE(status)) IcuFailed("uspoof_open", status);
    return made;
  }();
  return *checker;
}

// Whether the name fails the checker's checks.
bool MixesLookAlikes(const QString& name) {
  const std::u16string_view in = View(name);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t failed =
      uspoof_check2(&Checker(), in.data(), static_cast<int32_t>(in.size()), nullptr, &status);
  if (U_FAILURE(status)) IcuFailed("uspoof_check2", status);
  return failed != 0;
}

QString Skeleton(const QString& text) {
  const std::u16string_view in = View(text);
  return IcuText("uspoof_getSkeleton", text.size() * 2 + 8,
                 [&](char16_t* out, int32_t capacity, UErrorCode* error) {
                   return uspoof_getSkeleton(&Checker(), 0, in.data(), static_cast<int32_t>(in.size()), out,
                                             capacity, error);
                 });
}

}  // namespace

PlayerName CheckPlayerName(const QString& typed) {
  PlayerName result;
  // Line breaks and tabs become spaces before anything else is judged.
  result.name = typed.normalized(QString::NormalizationForm_C).simplified();
  const auto codePoints = result.name.toUcs4();
  bool visible = false;
  bool hidden = false;
  for (qsizetype i = 0; i < codePoints.size(); ++i) {
    const char32_t c = codePoints[i];
    visible = visible || Visible(c);
    if (IsJoiner(c)) {
      hidden = hidden || i == 0 || i + 1 == codePoints.size() || !Visible(codePoints[i - 1]) ||
               !Visible(codePoints[i + 1]);
    } else {
      hidden = hidden || Invisible(c);
    }
  }
  if (!visible && !hidden) {
    result.problem = QStringLiteral("Please type a name.");
  } else if (codePoints.size() > kMaxNameLength) {
    result.problem = QStringLiteral("A name has at most %1 characters.").arg(kMaxNameLength);
  } else if (hidden) {
    result.problem = QStringLiteral("A name cannot hold control characters or invisible marks.");
  } else if (MixesLookAlikes(result.name)) {
    result.problem = QStringLiteral(
        "A name cannot mix letters of alphabets that look alike (such as Latin with Cyrillic or Greek), "
        "digits of several kinds, or one accent twice.");
  } else {
    result.key = NameKey(result.name);
  }
  return result;
}

QString NameKey(const QString& name) {
  // Folded first, as Unicode advises for a comparison that ignores case: a
  // skeleton taken first would map the I of "ALICE" to l and part it from
  // "alice". A skeleton may hold capitals (some scripts fold to them), so it
  // is folded again, and its skeleton taken once more in case that folding
  // made a character the confusables map.
  QString key = FoldCompatibleCaseless(name);
  for (int round = 0; round < 2; ++round) key = FoldCompatibleCaseless(Skeleton(key));
  return key;
}

QString NameKeyVersion() {
  UVersionInfo unicode;
  u_getUnicodeVersion(unicode);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(unicode, text);
  return QStringLiteral("skeleton %1, Unicode %2").arg(kNameKeyRules).arg(QLatin1String(text));
}

QString NameLengthPattern() { return QStringLiteral("\\s*\\S(.{0,%1}\\S)?\\s*").arg(kMaxNameLength - 2); }

}  // namespace cup
