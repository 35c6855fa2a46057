// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a file safely where the system speaks POSIX: the reasons a write fails come from
// errno, and each one a user meets is said in Russian.

#include "core/export/filewriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace graphexport {

namespace {

QString quoted(const QString &path)
{
    return QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»");
}

// What failed: making the new file in the target's folder, or writing into a file that is
// already there (a device such as a printer's or /dev/full).
enum class Step { InFolder, IntoFile };

// Why a write failed, for the error the system gave.
QString reasonFor(int error, Step step, const QString &folder)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота: места, отведённого вам на диске, "
                              "больше нет");
    case EFBIG:
        return QStringLiteral("файл больше, чем разрешает ограничение на размер файлов");
    case ENAMETOOLONG:
        return QStringLiteral("имя файла слишком длинное");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EACCES:
    case EPERM:
        return step == Step::InFolder
                   ? QStringLiteral("нет права создавать файлы в папке %1").arg(quoted(folder))
                   : QStringLiteral("нет права записывать в этот файл");
    case ENOENT:
        return QStringLiteral("папки %1 нет").arg(quoted(folder));
    case ENOTDIR:
        return QStringLiteral("часть пути к файлу — не папка");
    case EISDIR:
        return QStringLiteral("это имя папки, а не файла");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода: диск не принял данные");
    default:
        return QStringLiteral("ошибка системы: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Writes all of data to fd; errno is left set when it fails.
bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Writes straight into something that is not a plain file, a device or a pipe, which cannot
// be replaced.
std::optional<QString> writeInto(const QByteArray &target, const QByteArray &data,
                                 const QString &folder)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return reasonFor(errno, Step::IntoFile, folder);
    const bool written = writeAll(fd, data);
    const int error = errno;
    if (::close(fd) != 0 && written)
        return reasonFor(errno, Step::IntoFile, folder);
    if (!written)
        return reasonFor(error, Step::IntoFile, folder);
    return std::nullopt;
}

// A new file with a name of its own in folder, made with the permissions a new file gets
// (the user's umask applies) and open for writing, or -1 with errno set.
int createBeside(const QByteArray &folder, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder + "/.graph-" +
                QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        const int fd =
            ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

void prepareFileWriting()
{
    // A write past the user's file size limit then fails with EFBIG, which is reported,
    // instead of ending the program with every graph on its canvas.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<QString> writeFile(const QString &path, const QByteArray &data)
{
    // A symbolic link stays a link, and so does a link it names: the file at the end is
    // replaced (or made, where the link names none yet).
    const QFileInfo given(path);
    const QString finalPath = !given.isSymLink() ? given.absoluteFilePath()
                              : given.exists()   ? given.canonicalFilePath()
                                                 : given.symLinkTarget();
    const QString folder = QFileInfo(finalPath).absolutePath();
    const QByteArray target = QFile::encodeName(finalPath);
    const QByteArray folderName = QFile::encodeName(folder);

    // The file's own name: the part file beside it has a short name of its own, so that a
    // name too long is told as such and not as a failure of the part file.
    const long longestName = ::pathconf(folderName.constData(), _PC_NAME_MAX);
    if (longestName > 0 && QFile::encodeName(QFileInfo(finalPath).fileName()).size() > longestName)
        return reasonFor(ENAMETOOLONG, Step::InFolder, folder);

    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return reasonFor(EISDIR, Step::InFolder, folder);
    if (exists && !S_ISREG(existing.st_mode))
        return writeInto(target, data, folder);
    // A file that no one may write is kept, even where its folder would let it be replaced.
    if (exists && (::access(target.constData(), W_OK) != 0 || (existing.st_mode & 0222) == 0)) {
        if (errno == EROFS)
            return reasonFor(EROFS, Step::IntoFile, folder);
        return QStringLiteral("файл доступен только для чтения");
    }

    QByteArray part;
    const int fd = createBeside(folderName, &part);
    if (fd < 0)
        return reasonFor(errno, Step::InFolder, folder);
    // The new file keeps the permissions of the one it replaces.
    bool done = !exists || ::fchmod(fd, existing.st_mode & 07777) == 0;
    done = done && writeAll(fd, data) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(part.constData(), target.constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(part.constData());
        return reasonFor(error, Step::InFolder, folder);
    }
    return std::nullopt;
}

} // namespace graphexport
