// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RasterArchive.h"

#include "platform/FreshImage.h"

#include <lz4frame.h>
#include <lz4hc.h>

#include <QtEndian>
#include <cstring>
#include <future>
#include <memory>

namespace platform {
namespace {

constexpr char kMagic[] = "GRVKRAS3";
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

// Reads little-endian numbers from the front of a view; any read past its
// end marks the reader failed and gives 0.
class Reader {
 public:
  explicit Reader(QByteArrayView data) : data_(data) {}
  bool Failed() const { return failed_; }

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
constexpr qsizetype kBandedSize = 512 * 1024;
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

// One LZ4 frame with its content checksum, packed hard (this runs at build
// time); empty on failure.
QByteArray PackFrame(const uchar* bytes, std::size_t length) {
  LZ4F_preferences_t preferences{};
  // Small blocks, linked: each is unpacked straight into the picture but the
  // last, which goes through a buffer of its size.
  preferences.frameInfo.blockSizeID = LZ4F_max64KB;
  preferences.frameInfo.blockMode = LZ4F_blockLinked;
  preferences.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
  preferences.frameInfo.contentSize = length;
  preferences.compressionLevel = LZ4HC_CLEVEL_MAX;
  QByteArray frame(static_cast<qsizetype>(LZ4F_compressFrameBound(length, &preferences)), Qt::Uninitialized);
  const std::size_t packed =
      LZ4F_compressFrame(frame.data(), static_cast<std::size_t>(frame.size()), bytes, length, &preferences);
  if (LZ4F_isError(packed)) return {};
  frame.truncate(static_cast<qsizetype>(packed));
  return frame;
}

// Unpacks a frame into exactly length bytes at out, mapping their pages in
// first; false unless the frame fills them, ends there and its checksum is
// good.
bool UnpackFrame(QByteArrayView frame, uchar* out, std::size_t length) {
  MapPagesIn(out, length);
  LZ4F_dctx* context = nullptr;
  if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION))) return false;
  const std::unique_ptr<LZ4F_dctx, decltype(&LZ4F_freeDecompressionContext)> owner(
      context, &LZ4F_freeDecompressionContext);
  LZ4F_decompressOptions_t options{};
  options.stableDst = 1;  // everything goes straight to out, nothing is kept aside
  std::size_t written = length;
  auto read = static_cast<std::size_t>(frame.size());
  const std::size_t left = LZ4F_decompress(context, out, &written, frame.data(), &read, &options);
  return left == 0 && written == length && read == static_cast<std::size_t>(frame.size());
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
    std::vector<QByteArray> frames;
    for (int band = 0; band < bands; ++band) {
      const BandRows rows = RowsOfBand(image.height(), bands, band);
      frames.push_back(
          PackFrame(image.constScanLine(rows.First),
                    static_cast<std::size_t>(image.bytesPerLine()) * static_cast<std::size_t>(rows.Count)));
      if (frames.back().isEmpty()) return {};
      AppendU32(stream, static_cast<quint32>(frames.back().size()));
    }
    for (const QByteArray& frame : frames) stream.append(frame);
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
  // The band table, then the frames, which must fill the stream exactly.
  Reader in(e->Stream);
  const quint32 bands = in.U32();
  if (bands == 0 || bands > kMostBands || bands > static_cast<quint32>(size.height())) return {};
  std::vector<qsizetype> lengths;
  for (quint32 band = 0; band < bands; ++band) lengths.push_back(static_cast<qsizetype>(in.U32()));
  std::vector<QByteArrayView> frames;
  for (const qsizetype length : lengths) frames.push_back(in.Bytes(length));
  if (in.Failed() || frames.back().end() != e->Stream.end()) return {};

  // Each band is unpacked straight into its rows of the image, the first on
  // this thread and the others beside it.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  uchar* const pixels = image.bits();
  const auto rowLength = static_cast<std::size_t>(image.bytesPerLine());
  const auto unpack = [&frames, pixels, rowLength, bands, height = size.height()](int band) {
    const BandRows rows = RowsOfBand(height, static_cast<int>(bands), band);
    return UnpackFrame(frames[static_cast<std::size_t>(band)],
                       pixels + rowLength * static_cast<std::size_t>(rows.First),
                       rowLength * static_cast<std::size_t>(rows.Count));
  };
  // Where no thread can be started, a band is unpacked when its result is
  // asked for.
  std::vector<std::future<bool>> others;
  for (int band = 1; band < static_cast<int>(bands); ++band)
    others.push_back(std::async(std::launch::async | std::launch::deferred, unpack, band));
  bool good = unpack(0);
  for (std::future<bool>& other : others) good = other.get() && good;
  return good ? image : QImage();
}

}  // namespace platform
