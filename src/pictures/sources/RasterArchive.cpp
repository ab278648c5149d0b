// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/sources/RasterArchive.h"

#include "canvas/Pages.h"

#include <lz4.h>
#include <lz4hc.h>

#include <QtEndian>
#include <cstring>
#include <future>

namespace pictures {
namespace {

constexpr char kMagic[] = "GRVKRAS4";
constexpr qsizetype kMagicLength = 8;
// Larger than any picture the game shows, at any ratio it is built for.
constexpr int kLargestSide = 8192;

void AppendU16(QByteArray& out, quint16 v) {
  const quint16 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}
void AppendU32(QByteArray& out, quint32 v) {
  const quint32 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}
void AppendU64(QByteArray& out, quint64 v) {
  const quint64 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Reads little-endian numbers from the front of a view; any read past its
// end marks the reader failed and gives 0.
class Reader {
 public:
  explicit Reader(QByteArrayView data) : data_(data) {}
  bool Failed() const { return failed_; }

  quint64 U64() { return Take<quint64>(); }
  quint32 U32() { return Take<quint32>(); }
  quint16 U16() { return Take<quint16>(); }
  QByteArrayView Bytes(qsizetype n) {
    if (failed_ || n < 0 || n > data_.size() - position_) {
      failed_ = true;
      return {};
    }
    const QByteArrayView bytes = data_.sliced(position_, n);
    position_ += n;
    return bytes;
  }

 private:
  template <typename T>
  T Take() {
    const QByteArrayView bytes = Bytes(sizeof(T));
    if (failed_) return 0;
    T v;
    std::memcpy(&v, bytes.data(), sizeof v);
    return qFromLittleEndian(v);
  }

  QByteArrayView data_;
  qsizetype position_ = 0;
  bool failed_ = false;
};

// Pictures this large are packed in horizontal bands, unpacked side by side
// on the machine's cores: the window's background is the one that counts.
constexpr qsizetype kBandedSize = qsizetype{512} * 1024;
constexpr int kBandsOfLargePictures = 2;
constexpr quint32 kMostBands = 16;

struct BandRows {
  int First;
  int Count;
};
BandRows RowsOfBand(int height, int bands, int band) {
  const int first = height * band / bands;
  return {first, height * (band + 1) / bands - first};
}

// The check word of a band's pixels, to tell a damaged stream: FNV-1a over
// 64-bit words (then over the odd bytes left), several bytes a cycle.
quint64 CheckWord(const uchar* bytes, std::size_t length) {
  constexpr quint64 kPrime = 0x100000001b3;
  quint64 h = 0xcbf29ce484222325;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    quint64 word;
    std::memcpy(&word, bytes + i, sizeof word);
    h = (h ^ word) * kPrime;
  }
  for (; i < length; ++i) h = (h ^ bytes[i]) * kPrime;
  return h;
}

// One LZ4 block, packed hard (this runs at build time); empty on failure.
QByteArray PackBlock(const uchar* bytes, std::size_t length) {
  const auto raw = static_cast<int>(length);
  QByteArray block(LZ4_compressBound(raw), Qt::Uninitialized);
  const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(bytes), block.data(), raw,
                                     static_cast<int>(block.size()), LZ4HC_CLEVEL_MAX);
  if (packed <= 0) return {};
  block.truncate(packed);
  return block;
}

// Unpacks a block straight into exactly length bytes at out, mapping their
// pages in first; false unless it fills them and they give the check word.
bool UnpackBlock(QByteArrayView block, quint64 check, uchar* out, std::size_t length) {
  canvas::MapPagesIn(out, length);
  const auto expected = static_cast<int>(length);
  return LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(out), static_cast<int>(block.size()),
                             expected) == expected &&
         CheckWord(out, length) == check;
}

}  // namespace

QByteArray RasterArchive::Pack(const std::vector<Picture>& pictures) {
  std::vector<QByteArray> streams;
  qsizetype headerLength = kMagicLength + 4;
  for (const Picture& p : pictures) {
    const QImage image = p.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int bands = image.sizeInBytes() >= kBandedSize ? kBandsOfLargePictures : 1;
    QByteArray stream;
    AppendU32(stream, static_cast<quint32>(bands));
    std::vector<QByteArray> blocks;
    for (int band = 0; band < bands; ++band) {
      const BandRows rows = RowsOfBand(image.height(), bands, band);
      const std::size_t length =
          static_cast<std::size_t>(image.bytesPerLine()) * static_cast<std::size_t>(rows.Count);
      blocks.push_back(PackBlock(image.constScanLine(rows.First), length));
      if (blocks.back().isEmpty()) return {};
      AppendU32(stream, static_cast<quint32>(blocks.back().size()));
      AppendU64(stream, CheckWord(image.constScanLine(rows.First), length));
    }
    for (const QByteArray& block : blocks) stream.append(block);
    streams.push_back(stream);
    headerLength += 2 + p.Name.toLatin1().size() + 16;
  }

  QByteArray out(kMagic, kMagicLength);
  AppendU32(out, static_cast<quint32>(pictures.size()));
  auto offset = static_cast<quint32>(headerLength);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const QByteArray name = pictures[i].Name.toLatin1();
    AppendU16(out, static_cast<quint16>(name.size()));
    out.append(name);
    AppendU32(out, static_cast<quint32>(pictures[i].Image.width()));
    AppendU32(out, static_cast<quint32>(pictures[i].Image.height()));
    AppendU32(out, offset);
    AppendU32(out, static_cast<quint32>(streams[i].size()));
    offset += static_cast<quint32>(streams[i].size());
  }
  for (const QByteArray& s : streams) out.append(s);
  return out;
}

RasterArchive::RasterArchive(QByteArrayView data) {
  Reader in(data);
  if (in.Bytes(kMagicLength) != QByteArrayView(kMagic, kMagicLength)) return;
  const quint32 count = in.U32();
  std::vector<Entry> entries;
  for (quint32 i = 0; i < count && !in.Failed(); ++i) {
    const QByteArrayView name = in.Bytes(in.U16());
    const quint32 width = in.U32();
    const quint32 height = in.U32();
    const quint32 offset = in.U32();
    const quint32 length = in.U32();
    if (in.Failed() || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        offset > static_cast<quint64>(data.size()) ||
        static_cast<qsizetype>(length) > data.size() - static_cast<qsizetype>(offset))
      return;
    entries.push_back({QString::fromLatin1(name), QSize(static_cast<int>(width), static_cast<int>(height)),
                       data.sliced(offset, length)});
  }
  if (!in.Failed()) entries_ = std::move(entries);
}

const RasterArchive::Entry* RasterArchive::Lookup(const QString& name, QSize size) const {
  for (const Entry& e : entries_)
    if (e.Size == size && e.Name == name) return &e;
  return nullptr;
}

bool RasterArchive::Contains(const QString& name, QSize size) const { return Lookup(name, size) != nullptr; }

QImage RasterArchive::Find(const QString& name, QSize size) const {
  const Entry* e = Lookup(name, size);
  if (!e) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  return !image.isNull() && Unpack(*e, image) ? image : QImage();
}

bool RasterArchive::UnpackInto(const QString& name, QImage& image) const {
  const Entry* e = Lookup(name, image.size());
  return e && image.format() == QImage::Format_ARGB32_Premultiplied && Unpack(*e, image);
}

bool RasterArchive::Unpack(const Entry& entry, QImage& image) {
  const QSize size = image.size();
  // The band table, then the blocks, which must fill the stream exactly.
  Reader in(entry.Stream);
  const quint32 bands = in.U32();
  if (bands == 0 || bands > kMostBands || bands > static_cast<quint32>(size.height())) return false;
  struct Band {
    qsizetype Length;
    quint64 Check;
    QByteArrayView Block;
  };
  std::vector<Band> table;
  for (quint32 band = 0; band < bands; ++band) {
    const quint32 length = in.U32();
    table.push_back({static_cast<qsizetype>(length), in.U64(), {}});
  }
  for (Band& band : table) band.Block = in.Bytes(band.Length);
  if (in.Failed() || table.back().Block.end() != entry.Stream.end()) return false;

  // Each band is unpacked straight into its rows of the image, the first on
  // this thread and the others beside it.
  uchar* const pixels = image.bits();
  const auto rowLength = static_cast<std::size_t>(image.bytesPerLine());
  const auto unpack = [&table, pixels, rowLength, bands, height = size.height()](int band) {
    const BandRows rows = RowsOfBand(height, static_cast<int>(bands), band);
    const Band& b = table[static_cast<std::size_t>(band)];
    return UnpackBlock(b.Block, b.Check, pixels + rowLength * static_cast<std::size_t>(rows.First),
                       rowLength * static_cast<std::size_t>(rows.Count));
  };
  // Where no thread can be started, a band is unpacked when its result is
  // asked for.
  std::vector<std::future<bool>> others;
  for (int band = 1; band < static_cast<int>(bands); ++band)
    others.push_back(std::async(std::launch::async | std::launch::deferred, unpack, band));
  bool good = unpack(0);
  for (std::future<bool>& other : others) good = other.get() && good;
  return good;
}

}  // namespace pictures
