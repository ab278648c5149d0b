#include "platform/AtomicWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace platform {

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  if (info.exists() && !info.isWritable()) return WriteResult::NotOpened;
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows in the count: through
  // the buffer Qt drops the shortfall and commit() still reports success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteResult::NotOpened;
  // Leaving without commit() removes the temporary file.
  if (file.write(bytes) != bytes.size()) return WriteResult::WriteFailed;
  return file.commit() ? WriteResult::Written : WriteResult::WriteFailed;
}

}  // namespace platform
