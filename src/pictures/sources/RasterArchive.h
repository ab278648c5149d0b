// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace pictures {

// Pictures rendered ahead of time, packed for the executable: a header
// naming each picture and its size, then each one's premultiplied ARGB
// pixels as LZ4 blocks (packed hard at build time; unpacked straight into
// the picture at a gigabyte a second and more, several times faster than
// inflating), each with a check word of what it unpacks to. A large picture
// is cut into horizontal bands of rows, one block each, which are unpacked
// side by side on the machine's cores.
//
//   "GRVKRAS4", u32 count,
//   count x { u16 name length, name (Latin-1), u32 width, u32 height,
//             u32 offset from the archive's start, u32 stream length },
//   the streams, each { u32 bands n, n x { u32 block length, u64 check },
//                       the n blocks },
//   band i holding rows [height * i / n, height * (i + 1) / n).
//
// Numbers are little-endian; the pixels are 32-bit words in the machine's
// own order, as the build machine wrote them (the archive is built for the
// architecture it ships in).
class RasterArchive {
 public:
  struct Picture {
    QString Name;
    QImage Image;  // premultiplied ARGB
  };
  static QByteArray Pack(const std::vector<Picture>& pictures);

  // Reads the header of an archive that outlives this object (the
  // executable's own resource). A damaged header leaves it empty.
  explicit RasterArchive(QByteArrayView data);

  // The picture of that name at exactly that size in pixels (device pixel
  // ratio 1), or a null image when it is not in the archive or its stream is
  // damaged.
  QImage Find(const QString& name, QSize size) const;
  // Unpacks the picture of that name at the image's size into it, which
  // must be premultiplied ARGB (device pixel ratio 1); false, with the pixels
  // undefined, when it is not in the archive or its stream is damaged. The
  // image's memory is allocated by the caller, on whichever thread that is.
  bool UnpackInto(const QString& name, QImage& image) const;
  bool Contains(const QString& name, QSize size) const;
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    QString Name;
    QSize Size;
    QByteArrayView Stream;
  };
  const Entry* Lookup(const QString& name, QSize size) const;
  // Into an image of the entry's size, premultiplied ARGB.
  static bool Unpack(const Entry& entry, QImage& image);

  std::vector<Entry> entries_;
};

}  // namespace pictures
